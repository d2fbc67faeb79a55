#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/feeds/AdEntry.h"
#include "engine/core/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/ports/FilePort.h"

// Where a list keeps its pictures in the data folder, and how long a side it shows them at.
struct PictureShelf {
  // The list's name in the log.
  std::string_view list;
  std::string_view prefix;
  std::string_view suffix;
  FilePort::PictureFormat format;
  int largestSide;

  std::string FileName(const AdEntry& entry) const { return std::string(prefix) + entry.id + std::string(suffix); }
};

inline constexpr PictureShelf kIconShelf{"icon", "icon_ad", ".png", FilePort::PictureFormat::Png, 512};
inline constexpr PictureShelf kSideShelf{"side", "left", "Pause.png", FilePort::PictureFormat::Png, 1024};
inline constexpr PictureShelf kMoreGamesShelf{"more-games", "more", ".jpg", FilePort::PictureFormat::Jpeg, 2048};
inline constexpr PictureShelf kBigShelf{"big-picture", "bigad", "_h.png", FilePort::PictureFormat::Png, 2048};

// The picture of one entry, which every list loads alike: from its file when that decodes, or else downloaded and
// written there; scaled down to the list's side when it is longer, and then written again. A file is never compared
// with the server. A picture that does not decode is none, and an entry left without one says why in the log.
class AdPicture {
 public:
  AdPicture(const PictureShelf& shelf, AdEntry entry) : shelf_(shelf), entry_(std::move(entry)) {}

  Sequence Load();
  // Empty when there is none.
  const Sprite& Result() const { return result_; }
  // Appends the picture and the entry's store address to a list's two halves, when there is a picture.
  void AddTo(std::vector<Sprite>& sprites, std::vector<std::string>& marketUrls) const;

 private:
  bool Fits(const Picture& picture) const;
  // Shows the picture, scaled down to the list's side when it is longer, and writes it to its file if asked.
  void Take(Picture picture, bool write);
  void LeaveOut(std::string_view why) const;

  const PictureShelf& shelf_;
  AdEntry entry_;
  Sprite result_;
};
