/*
 * Gives the shared grid this widget's button scales and answers a tap with sound, statistics, the
 * entry's page and a redraw.
 */
#include "crosspromo/views/MoreAdContent.h"

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"

MoreAdContent::MoreAdContent() : MoreGamesGrid({{1, 1}, {1, 1}, {1.05f, 0.95f}, {1.05f, 0.95f}}) {}

void MoreAdContent::OnButtonMoreGamesTaped(int index) {
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::SendStatisticsToAndroid("_ad_more_taped");
  OpenEntry(index);
  RefreshContent();
}
