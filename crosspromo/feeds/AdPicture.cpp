#include "crosspromo/feeds/AdPicture.h"

#include "crosspromo/feeds/AdFetch.h"
#include "engine/core/Runtime.h"

Sequence AdPicture::Load() {
  FilePort& files = CurrentPorts().files;
  const std::string file = shelf_.FileName(entry_);
  if (const std::optional<std::string> cached = files.ReadData(file)) {
    if (std::optional<Picture> picture = Decode(*cached)) {
      result_ = Sprite(std::move(*picture));
      co_return;
    }
  }
  AdFetch fetch(entry_.pictureUrl);
  co_await fetch.Finished();
  const std::optional<std::string> body = fetch.Body();
  if (!body) co_return;
  std::optional<Picture> picture = Decode(*body);
  if (!picture) co_return;
  files.WriteData(file, files.EncodePicture(*picture, shelf_.format));
  result_ = Sprite(std::move(*picture));
}

std::optional<Picture> AdPicture::Decode(std::string_view bytes) const {
  std::optional<Picture> picture = CurrentPorts().files.DecodePicture(bytes);
  if (picture && std::max(picture->width, picture->height) > shelf_.largestSide) return std::nullopt;
  return picture;
}

void AdPicture::AddTo(std::vector<Sprite>& sprites, std::vector<std::string>& marketUrls) const {
  if (!result_) return;
  sprites.push_back(result_);
  marketUrls.push_back(entry_.marketUrl);
}
