/*
 * Registers the time and ad servers under the addresses of a default-made RunOptions, so an
 * address set otherwise is not registered here.
 */
#include "platform/standins/StandInServers.h"

#include "engine/core/Runtime.h"
#include "platform/net/HttpRouter.h"
#include "platform/standins/StandInAdServer.h"
#include "platform/standins/StandInTimeServer.h"

void ServeStandIns(HttpRouter& router, const Ports& ports) {
  const RunOptions defaults;
  router.Serve(defaults.timeServer, StandInTimeServer(ports.clock));
  router.Serve(defaults.adServer, StandInAdServer(defaults.adServer, ports.files));
}
