/*
 * Gets one entry's picture from its file or from the network and keeps it as a sprite. Load
 * chooses the source, Take scales, stores and keeps the picture, and AddTo appends it to a list;
 * after a failure the result stays empty.
 */
#include "crosspromo/feeds/AdPicture.h"

#include "crosspromo/feeds/AdFetch.h"
#include "engine/core/Runtime.h"

Sequence AdPicture::Load() {
  FilePort& files = CurrentPorts().files;
  const std::string file = shelf_.FileName(entry_);
  // A file that is missing or does not decode falls through to the download, which then overwrites
  // it.
  if (const std::optional<std::string> cached = files.ReadData(file)) {
    if (std::optional<Picture> picture = files.DecodePicture(*cached)) {
      // Measured before the move below hands the picture away.
      const bool fits = Fits(*picture);
      Take(std::move(*picture), !fits);
      co_return;
    }
  }
  AdFetch fetch(entry_.pictureUrl);
  co_await fetch.Finished();
  const std::optional<std::string> body = fetch.Body();
  if (!body) {
    LeaveOut("could not be downloaded: " + fetch.Failure());
    co_return;
  }
  std::optional<Picture> picture = files.DecodePicture(*body);
  if (!picture) {
    LeaveOut("is no whole PNG or JPEG of a size that the game takes");
    co_return;
  }
  Take(std::move(*picture), true);
}

// Scaled once, as it is written, so that the file holds the picture as it is shown and the next run reads it as it is.
void AdPicture::Take(Picture picture, bool write) {
  FilePort& files = CurrentPorts().files;
  Picture fitted = files.FitPicture(std::move(picture), shelf_.largestSide);
  // Written before the next line moves the picture into the sprite.
  if (write) files.WriteData(shelf_.FileName(entry_), files.EncodePicture(fitted, shelf_.format));
  result_ = Sprite(std::move(fitted));
}

bool AdPicture::Fits(const Picture& picture) const {
  return std::max(picture.width, picture.height) <= shelf_.largestSide;
}

void AdPicture::LeaveOut(std::string_view why) const {
  // The id is already limited to plain characters, but the picture address is not, hence
  // ForTheLog.
  Log("left out " + entry_.id + " from the " + std::string(shelf_.list) + " list: its picture " +
      AdEntry::ForTheLog(entry_.pictureUrl) + " " + std::string(why));
}

void AdPicture::AddTo(std::vector<Sprite>& sprites, std::vector<std::string>& marketUrls) const {
  // Adds to both lists or to neither, which keeps their indices matched.
  if (!result_) return;
  sprites.push_back(result_);
  marketUrls.push_back(entry_.marketUrl);
}
