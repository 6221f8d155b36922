/*
 * Opens font files on demand, one SDL_ttf font per face and pixel size, and answers questions
 * about metrics, glyph coverage and glyph bitmaps from them. Faces are known by their index in a
 * list, which find() looks up by name. Every font comes from Impl::open(), which caches failures
 * as well as successes; callers turn a missing font into a fallback value. Advances and kernings
 * have caches of their own, which must be emptied when a face changes its file.
 */
#include "engine/ui/font_registry.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr const char* kInterDir = "/usr/share/fonts/opentype/inter/";
constexpr const char* kCjkPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kSignsDir = "/usr/share/fonts/truetype/roadgeek/";
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;

struct Face {
  std::string name;
  std::string path;
  std::string fallback;
  bool failed = false;
};

// The face takes the upper 32 bits and the size the lower 32. setPath reads the face back with a
// shift by 32, so the two must change together.
std::uint64_t sizeKey(int face, int pixels) {
  return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(pixels);
}

// A Unicode code point needs at most 21 bits (the highest is 0x10FFFF), so shifting the size key
// by 21 keeps the character clear of the size.
std::uint64_t glyphKey(int face, int pixels, char32_t c) {
  return (sizeKey(face, pixels) << 21) ^ c;
}

}  // namespace

struct FontRegistry::Impl {
  std::vector<Face> faces;
  std::unordered_map<std::uint64_t, TTF_Font*> fonts;
  std::unordered_map<std::uint64_t, int> advances;
  std::map<std::tuple<int, int, char32_t, char32_t>, int> kernings;
  bool ready = false;

  // Fonts must be closed before TTF_Quit, which shuts down the library they belong to. Quit is
  // called only if the start-up succeeded.
  ~Impl() {
    for (auto& [key, font] : fonts) {
      if (font != nullptr) {
        TTF_CloseFont(font);
      }
    }
    if (ready) {
      TTF_Quit();
    }
  }

  // The returned font belongs to the cache; callers must not close it. Null means an index out of
  // range or a face that failed to open. Sizes are clamped first, so a request for 600 pixels
  // shares the font of 512.
  TTF_Font* open(int face, int pixels) {
    if (face < 0 || face >= static_cast<int>(faces.size()) || faces[face].failed) {
      return nullptr;
    }
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    // Insert null before opening, so that one lookup both finds an existing entry and reserves a
    // new one.
    auto [it, inserted] = fonts.try_emplace(sizeKey(face, pixels), nullptr);
    if (!inserted) {
      return it->second;
    }
    it->second = TTF_OpenFontIndex(faces[face].path.c_str(), pixels, 0);
    if (it->second == nullptr) {
      spdlog::warn("font {} ({}) does not open: {}", faces[face].name, faces[face].path,
                   TTF_GetError());
      // One failure writes off the whole face, so other sizes don't retry the file and the warning
      // isn't repeated. Only setPath clears the mark.
      faces[face].failed = true;
    }
    return it->second;
  }
};

FontRegistry::FontRegistry() : impl_(std::make_unique<Impl>()) {
  impl_->ready = TTF_Init() == 0;
  if (!impl_->ready) {
    spdlog::error("text is unavailable: {}", TTF_GetError());
  }
  std::string inter = kInterDir;
  std::string signs = kSignsDir;
  // Registered first, so this is face 0, the one that callers clamping a failed find() to 0 end up
  // with.
  setPath("cjk", kCjkPath, "");
  setPath("ui", inter + "Inter-Regular.otf");
  setPath("ui-bold", inter + "Inter-Bold.otf");
  setPath("ui-semibold", inter + "Inter-SemiBold.otf");
  setPath("signs", signs + "RG2014D.ttf");
  setPath("signs-wide", signs + "RG2014EM.ttf");
}

FontRegistry::~FontRegistry() = default;

void FontRegistry::setPath(const std::string& name, std::string path, std::string fallback) {
  // A known name keeps its index, so face numbers already handed out stay valid and now refer to
  // the new file.
  int existing = find(name);
  Face face{name, std::move(path), std::move(fallback), false};
  if (existing < 0) {
    impl_->faces.push_back(std::move(face));
    return;
  }
  // Repointing drops the sizes opened from the old file.
  std::erase_if(impl_->fonts, [&](auto& entry) {
    bool match = static_cast<int>(entry.first >> 32) == existing;
    if (match && entry.second != nullptr) {
      TTF_CloseFont(entry.second);
    }
    return match;
  });
  // The new entry starts with failed unset, which gives a face that didn't open before another
  // try.
  impl_->faces[existing] = std::move(face);
  // These are cleared for all faces, not just this one; the entries are simply measured again when
  // next needed.
  impl_->advances.clear();
  impl_->kernings.clear();
}

int FontRegistry::find(std::string_view name) const {
  for (size_t i = 0; i < impl_->faces.size(); ++i) {
    if (impl_->faces[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool FontRegistry::usable(int face) {
  constexpr int kProbePixels = 16;
  return impl_->ready && impl_->open(face, kProbePixels) != nullptr;
}

// Tries the face itself, then its one fallback, without following the fallback's own. If neither
// has the character, the original face is returned, so the result doesn't prove that the glyph
// exists.
int FontRegistry::faceFor(int face, char32_t c) {
  constexpr int kProbePixels = 16;
  TTF_Font* font = impl_->open(face, kProbePixels);
  if (font != nullptr && TTF_GlyphIsProvided32(font, c) != 0) {
    return face;
  }
  int fallback = find(impl_->faces[std::max(face, 0)].fallback);
  if (fallback >= 0 && fallback != face) {
    TTF_Font* other = impl_->open(fallback, kProbePixels);
    if (other != nullptr && TTF_GlyphIsProvided32(other, c) != 0) {
      return fallback;
    }
  }
  return face;
}

FontRegistry::LineMetrics FontRegistry::line(int face, int pixels) {
  TTF_Font* font = impl_->open(face, pixels);
  if (font == nullptr) {
    // With no font, pretend a line as high as the size, all of it ascent, so lines of text still
    // get a height.
    return {pixels, 0, pixels};
  }
  // SDL_ttf reports the descent as a negative number below the baseline; it is returned here as a
  // positive distance.
  return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

// A glyph that can't be measured is cached as 0 wide and stays so until setPath empties the cache.
int FontRegistry::advance(int face, int pixels, char32_t c) {
  auto [it, inserted] = impl_->advances.try_emplace(glyphKey(face, pixels, c), 0);
  if (inserted) {
    TTF_Font* font = impl_->open(face, pixels);
    int advance = 0;
    if (font != nullptr &&
        TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      it->second = advance;
    }
  }
  return it->second;
}

int FontRegistry::kerning(int face, int pixels, char32_t first, char32_t second) {
  auto key = std::make_tuple(face, pixels, first, second);
  auto it = impl_->kernings.find(key);
  if (it != impl_->kernings.end()) {
    return it->second;
  }
  // The kerning table of these fonts lives where only the shaper reads it, so measure the
  // shaped pair against the pair's second glyph alone.
  TTF_Font* font = impl_->open(face, pixels);
  // With a pair 45 wide, a second glyph of 22 and an advance of 25 for the first, the kerning is
  // 45 - 22 - 25 = -2. At 40 pixels the result is held between -10 and 0, so a pair is never
  // pushed apart. If measuring fails, 0 is kept and cached.
  int kern = 0;
  int pairWidth = 0;
  int secondWidth = 0;
  std::string pair = encodeUtf8(std::u32string{first, second});
  std::string single = encodeUtf8(std::u32string{second});
  if (font != nullptr && TTF_SizeUTF8(font, pair.c_str(), &pairWidth, nullptr) == 0 &&
      TTF_SizeUTF8(font, single.c_str(), &secondWidth, nullptr) == 0) {
    // Kerning only ever moves a pair by a fraction of the size; anything more is an artefact
    // of overhanging glyphs, not kerning.
    kern = std::clamp(pairWidth - secondWidth - advance(face, pixels, first), -pixels / 4, 0);
  }
  impl_->kernings.emplace(key, kern);
  return kern;
}

// On false, out is left as it was. A glyph without ink, such as a space, still returns true, with
// an empty bitmap.
bool FontRegistry::rasterise(int face, int pixels, char32_t c, Bitmap& out) {
  TTF_Font* font = impl_->open(face, pixels);
  if (font == nullptr) {
    return false;
  }
  int minX = 0;
  if (TTF_GlyphMetrics32(font, c, &minX, nullptr, nullptr, nullptr, nullptr) != 0) {
    return false;
  }
  // Drawn in white because only the alpha is kept; the colour is lost in the crop below.
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    return false;
  }
  // In this format the alpha is the top byte of each 32-bit pixel, which alphaAt relies on. The
  // conversion makes a new surface, so the first can be freed at once.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (argb == nullptr) {
    return false;
  }
  SDL_LockSurface(argb);
  auto alphaAt = [&](int x, int y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its visible width.
    const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
    std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    return static_cast<std::uint8_t>(pixel >> 24);
  };
  // Crop to the inked pixels so the atlas holds no empty margins.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (alphaAt(x, y) != 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  out = Bitmap{};
  // x1 is still -1 if no pixel had ink. Otherwise both ends are included, hence the + 1: columns 3
  // to 9 make a width of 7.
  if (x1 >= x0) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    // The surface starts at the pen, or at the glyph's left edge when it reaches behind the pen.
    out.left = x0 + std::min(minX, 0);
    out.top = y0;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        out.alpha[static_cast<size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
      }
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return true;
}

}  // namespace engine
