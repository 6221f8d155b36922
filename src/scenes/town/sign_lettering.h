#pragma once
// Road-sign lettering drawn into pictures with the signs' own typeface; text is UTF-8, and
// characters the typeface lacks (Chinese) come from the fallback face.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/render/image.h"
#include "scenes/town/texture_paint.h"

namespace engine {
class FontRegistry;
}

namespace scenes::town {

class SignLettering {
 public:
  SignLettering();
  ~SignLettering();
  SignLettering(const SignLettering&) = delete;
  SignLettering& operator=(const SignLettering&) = delete;

  bool usable() const { return usable_; }
  int width(std::string_view text, int pixels, bool wide = false);
  // Draws `text` centred on `centreX` with its capitals' tops at `top`, shrinking the size until
  // it fits `maxWidth` pixels (0: no limit).
  void draw(engine::Image& image, std::string_view text, int pixels, int centreX, int top,
            Rgba colour, int maxWidth = 0, bool wide = false);

 private:
  int face(bool wide) const { return wide ? wide_ : narrow_; }
  std::unique_ptr<engine::FontRegistry> fonts_;
  int narrow_ = -1;
  int wide_ = -1;
  bool usable_ = false;
};

}  // namespace scenes::town
