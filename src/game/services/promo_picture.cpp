/*
 * Accepts picture bytes only when their structure shows a whole PNG or JPEG within the configured
 * limits, without decoding pixels. InspectPicture picks the format by the leading bytes and
 * applies the limits to the size its parser reports. Downloads pass through it in PictureOf, and
 * cached files pass through it again on each Read, so a damaged file is treated like a missing
 * one. CachedPicture reaches the disk through the host's private files and reports failure when
 * there are none.
 */
#include "game/services/promo_picture.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/ui/image_cache.h"
#include "game/host/platform_services.h"
#include "platform/private_files.h"

namespace game {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kPngHeaderBytes = 13;
constexpr std::size_t kChunkFrameBytes = 12;  // length, type, checksum

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The bytes 00 00 01 02 give 258. The cast to an unsigned byte keeps values from 0x80 up from
    // being sign-extended over the higher bits.
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 8) |
         static_cast<std::uint8_t>(bytes[at + 1]);
}

// The CRC-32 that PNG uses, lowest bit first. The table is built on the first call and shared
// afterwards.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char byte : bytes) {
    crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

// Every chunk with a good checksum, the header first, at least one data chunk, up to the end.
std::optional<PictureInfo> InspectPng(std::string_view bytes) {
  PictureInfo info;
  bool sawData = false;
  std::size_t at = kPngSignature.size();
  // The condition guarantees room for an empty chunk, so the reads of length and type, and the
  // subtraction below, stay in range.
  for (bool first = true; at + kChunkFrameBytes <= bytes.size(); first = false) {
    const std::uint32_t length = BigEndian32(bytes, at);
    // Subtracting from the size avoids adding an untrusted length, which could wrap where size_t
    // has 32 bits.
    if (length > bytes.size() - at - kChunkFrameBytes) {
      return std::nullopt;  // cut short
    }
    const std::string_view type = bytes.substr(at + 4, 4);
    // The checksum covers type and data but not the length field, and is stored right behind the
    // data.
    const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
    if (Crc32(typeAndData) != BigEndian32(bytes, at + 8 + length)) {
      return std::nullopt;
    }
    // Refuses both a file that does not begin with the header chunk and one that has a second
    // header later.
    if (first != (type == "IHDR")) {
      return std::nullopt;
    }
    if (first) {
      if (length != kPngHeaderBytes) {
        return std::nullopt;
      }
      // Width and height are the first two fields of the header data. Capping them at 2^30 keeps
      // the conversion to int positive.
      info.width = static_cast<int>(std::min<std::uint32_t>(BigEndian32(bytes, at + 8), 1u << 30));
      info.height =
          static_cast<int>(std::min<std::uint32_t>(BigEndian32(bytes, at + 12), 1u << 30));
    }
    sawData = sawData || type == "IDAT";
    if (type == "IEND") {
      return sawData ? std::optional(info) : std::nullopt;
    }
    // With the signature taking 8 bytes and the header chunk 12 + 13, the second chunk starts at
    // 33.
    at += kChunkFrameBytes + length;
  }
  return std::nullopt;  // no end chunk
}

bool IsFrameHeader(std::uint8_t marker) {
  // The excluded markers lie in the same range but do not start a frame: C4 defines Huffman
  // tables, C8 is reserved and CC sets arithmetic coding.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments up to the first scan, a frame header among them, and the end marker last.
std::optional<PictureInfo> InspectJpeg(std::string_view bytes) {
  constexpr std::uint8_t kStartOfScan = 0xDA;
  PictureInfo info;
  info.format = PictureInfo::Format::kJpeg;
  // Skips the two-byte start marker, which has no length field.
  std::size_t at = 2;
  bool sawFrame = false;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) {
      return std::nullopt;
    }
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {
      ++at;  // fill byte
      continue;
    }
    const std::uint32_t length = BigEndian16(bytes, at + 2);
    // The length counts its own two bytes but not the marker, so less than 2 is impossible and a
    // segment ends at at + 2 + length.
    if (length < 2 || at + 2 + length > bytes.size()) {
      return std::nullopt;
    }
    // Behind marker and length comes one precision byte, then height and width. Seven bytes of
    // length are enough to keep both reads inside the segment.
    if (IsFrameHeader(marker) && length >= 7) {
      info.height = static_cast<int>(BigEndian16(bytes, at + 5));
      info.width = static_cast<int>(BigEndian16(bytes, at + 7));
      sawFrame = true;
    }
    if (marker == kStartOfScan) {
      // The compressed data behind the scan header is not walked. The last two bytes must be the
      // end marker, and the size test keeps them apart from the scan's own marker and length.
      const bool ended = bytes.size() >= at + 4 + 2 &&
                         bytes.substr(bytes.size() - 2) == std::string_view("\xFF\xD9", 2);
      return sawFrame && ended ? std::optional(info) : std::nullopt;
    }
    at += 2 + length;
  }
  return std::nullopt;
}

platform::PrivateFiles* Files() {
  return platformServices().files;
}

}  // namespace

std::optional<PictureInfo> InspectPicture(std::string_view bytes, const PictureLimits& limits) {
  if (bytes.size() > limits.maxBytes) {
    return std::nullopt;
  }
  std::optional<PictureInfo> info;
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
    info = InspectPng(bytes);
  } else if (bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3)) {
    info = InspectJpeg(bytes);
  }
  // The sides are tested before they are multiplied, so the product is formed only for sizes
  // within maxSide.
  if (!info || info->width < 1 || info->height < 1 || info->width > limits.maxSide ||
      info->height > limits.maxSide ||
      static_cast<long>(info->width) * info->height > limits.maxPixels) {
    return std::nullopt;
  }
  return info;
}

std::optional<std::string> PictureOf(const FetchResult& download) {
  if (!download.ok()) {
    spdlog::warn("picture download failed: {}", download.response.error);
    return std::nullopt;
  }
  const std::string& body = download.response.body;
  if (!InspectPicture(body, ServicesConfig::current().pictures)) {
    spdlog::warn("{} is not a whole picture within the limits ({} bytes)",
                 download.response.finalUrl, body.size());
    return std::nullopt;
  }
  return body;
}

std::optional<std::string> CachedPicture::Read() const {
  platform::PrivateFiles* files = Files();
  if (files == nullptr) {
    return std::nullopt;
  }
  auto bytes = files->read(fileName_);
  if (!bytes) {
    return std::nullopt;
  }
  // Checked again on each read, as the file may have changed since it was written or the limits
  // may now be different.
  if (!InspectPicture(*bytes, ServicesConfig::current().pictures)) {
    spdlog::warn("the cached picture {} is damaged; skipped", fileName_);
    return std::nullopt;
  }
  return bytes;
}

bool CachedPicture::Exists() const {
  platform::PrivateFiles* files = Files();
  // Tells only that the file is there; Read can still refuse its content.
  return files != nullptr && files->exists(fileName_);
}

std::string CachedPicture::Path() const {
  platform::PrivateFiles* files = Files();
  return files == nullptr ? std::string{} : (files->folder() / fileName_).string();
}

engine::ImagePtr CachedPicture::Decode() const {
  // Read serves as the check here and its bytes are dropped; the image is then loaded through the
  // path.
  if (!Read()) {
    return nullptr;
  }
  engine::ImageCache once("");  // a cache of its own, so the file is read afresh
  return once.load(Path());
}

bool CachedPicture::Write(std::string_view bytes) const {
  platform::PrivateFiles* files = Files();
  // The bytes are stored as given, so callers should pass what PictureOf accepted; otherwise Read
  // refuses them later.
  return files != nullptr && files->writeAtomically(fileName_, bytes);
}

}  // namespace game
