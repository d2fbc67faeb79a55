/*
 * Turns PNG and JPEG bytes into pictures and back, in memory. Decoding first reads the dimensions
 * straight from the header bytes and holds them against the limits, and only then hands the data
 * to SDL_image; the format recognised on the way also picks the decoder. Encoding wraps the
 * picture's pixels in a surface and collects the output through a stream that appends to a string.
 */
#include "platform/files/PictureCodec.h"

#include <SDL_image.h>

#include "platform/video/Sdl.h"

namespace {

constexpr int kJpegQuality = 75;

struct Dimensions {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The bytes 01 02 give 1 << 8 | 2 = 258. The callers make sure that the range lies within the
// data.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::int64_t value = 0;
  for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
  return value;
}

std::optional<Dimensions> PngDimensions(std::string_view bytes) {
  // The length is spelled out because of the zero bytes. The start ends just before the width, so
  // width and height lie at 16 and 20; start and end together take 24 bytes, so both fields are
  // there once both are found.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr std::string_view kEnd = "IEND\xae\x42\x60\x82";
  if (!bytes.starts_with(kStart) || bytes.find(kEnd) == std::string_view::npos) return {};
  return Dimensions{BigEndian(bytes, kStart.size(), 4), BigEndian(bytes, kStart.size() + 4, 4)};
}

// The decoder fills a cut JPEG up with grey and calls it good, so the end marker is looked for here.
std::optional<Dimensions> JpegDimensions(std::string_view bytes) {
  constexpr std::size_t kFrameHeaderBytes = 9;
  constexpr int kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
  constexpr int kFirstSegment = 0xffc4, kLastSegment = 0xfffe;
  constexpr int kFirstOfImageData = 0xffd0, kLastOfImageData = 0xffda;
  if (!bytes.starts_with("\xff\xd8")) return {};
  // A segment's length counts its own two bytes but not the marker: one at 2 with length 16 is
  // followed by the next at 20. Even a length of 0 moves on by two, so the walk ends.
  for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::int64_t marker = BigEndian(bytes, at, 2);
    // Tested before the range check below, since the frame markers lie under `kFirstSegment`.
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      if (bytes.find("\xff\xd9", at) == std::string_view::npos) return {};
      // Marker, length and one byte of precision come first, then the height, and the width after
      // it.
      return Dimensions{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    if (marker < kFirstSegment || marker > kLastSegment) return {};
    // Markers up to ffd9 carry no length to step over, and after ffda the compressed data begins,
    // so a frame header must have come by now.
    if (marker >= kFirstOfImageData && marker <= kLastOfImageData) return {};
  }
  return {};
}

bool WithinLimits(Dimensions size) {
  // A PNG side can be as large as 4294967295, which 64 bits hold without turning negative. The
  // sides are tested first, which keeps the product small. 4096 by 1024 just fits, 4096 by 1025
  // does not.
  return size.width <= kMaxPictureSide && size.height <= kMaxPictureSide &&
         size.width * size.height <= kMaxPicturePixels;
}

// A stream that the encoders write to, and that grows `bytes`.
SDL_RWops AppendingTo(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Answers with the end whatever is asked, which is the true position for a stream that only
  // appends.
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  return stream;
}

}  // namespace

std::optional<Picture> DecodeUntrustedPicture(std::string_view bytes) {
  // Also keeps the size within the int that SDL takes below.
  if (bytes.size() > kMaxPictureBytes) return {};
  const std::optional<Dimensions> png = PngDimensions(bytes);
  const std::optional<Dimensions> size = png ? png : JpegDimensions(bytes);
  if (!size || !WithinLimits(*size)) return {};

  // The stream reads the caller's bytes in place, so they must stay put until decoding is done.
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface surface = AsRgba(Surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
  if (!surface) return {};
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return Picture{surface->w, surface->h, {pixels, pixels + surface->h * surface->pitch}};
}

std::string EncodePictureAs(const Picture& picture, FilePort::PictureFormat format) {
  // The surface borrows the picture's pixels without copying them; the cast is there because SDL
  // asks for a mutable pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                           picture.width, picture.height, 8 * kBytesPerPixel,
                                                           picture.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (!surface || picture.rgba.empty()) ThrowSdlError("cannot encode an empty picture");
  std::string bytes;
  SDL_RWops stream = AppendingTo(bytes);
  // The 0 tells the encoder not to close the stream, which lives on the stack.
  const int result = format == FilePort::PictureFormat::Png ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                                                            : IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality);
  if (result != 0) ThrowSdlError("cannot encode a picture");
  return bytes;
}
