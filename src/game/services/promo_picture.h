#pragma once
// Pictures the promotion server names (cross-promotion and the sale banner), kept as files in
// the app's private storage so that a screen shows them without waiting for the network.
//
// A download counts only when it is a whole PNG or JPEG picture within PictureLimits: anything
// else (an error page, a truncated file, a picture of absurd size) is a failed download and the
// file cached before stays. Files are replaced atomically, and a cached file that no longer
// reads as a whole picture is skipped, never shown.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "game/services/service_fetch.h"
#include "game/services/services_config.h"

namespace game {

struct PictureInfo {
  enum class Format { kPng, kJpeg };
  Format format = Format::kPng;
  int width = 0;
  int height = 0;
};

// What the bytes are, when they are one whole PNG (every chunk and its checksum, up to the end
// chunk) or JPEG (its segments, a frame header and the end marker) within the limits.
std::optional<PictureInfo> InspectPicture(std::string_view bytes, const PictureLimits& limits);

// The picture in a finished download, or nothing (with the reason logged) when the download
// failed or is no acceptable picture.
std::optional<std::string> PictureOf(const FetchResult& download);

// A cached picture file by name in the private storage.
class CachedPicture {
 public:
  explicit CachedPicture(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& fileName() const { return fileName_; }

  // The file's bytes when it exists and reads as a whole picture; a damaged file is skipped
  // (logged) and reads as nothing.
  std::optional<std::string> Read() const;
  bool Exists() const;
  // The file's full path for a picture widget; empty when there is no private storage.
  std::string Path() const;
  // The file decoded as it is now, for a picture widget; null when it is missing or damaged.
  // Widgets get the picture itself rather than the path: a path-keyed picture cache would keep
  // showing the old picture after a changed address rewrote the file in the same run.
  engine::ImagePtr Decode() const;
  // Replaces the file atomically.
  bool Write(std::string_view bytes) const;

 private:
  std::string fileName_;
};

}  // namespace game
