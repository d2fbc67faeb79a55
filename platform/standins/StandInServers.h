#pragma once

class HttpRouter;
struct Ports;

// Has in-process servers answer the default server addresses, so that the whole game works offline.
void ServeStandIns(HttpRouter& router, const Ports& ports);
