#pragma once

#include <string_view>

// What the big-picture panel and its widget share.

// The show test: nothing while `boughtKey` is set, the list lacks its three pictures or fewer than three levels are
// open. The exit dialog opens at once; a plain advert on every third try that passes, counted in `tries`.
bool TryToShowBigAd(std::string_view boughtKey, bool isShowExit, int& tries);
// A tap on the picture or its download button.
void DownloadFromBigAd();
// A tap on the exit button.
void QuitFromBigAd();
