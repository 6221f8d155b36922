#pragma once
// Draws the UI's triangles over the frame: straight alpha, one draw per batch, clip rectangles
// as scissor boxes.
#include <GLES3/gl3.h>

#include <string>

#include "engine/render/gl/program.h"

namespace engine {
struct UiDrawList;
}

namespace engine::gl {

class TextureCache;
struct PassStats;

class UiPass {
 public:
  UiPass() = default;
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  bool build(std::string& error);
  // Draws over the whole of the bound framebuffer of `width` x `height` pixels.
  void draw(const UiDrawList& list, int width, int height, TextureCache& textures,
            PassStats& stats);

 private:
  static constexpr int kModes = 3;  // plain colour, texture, coverage (see kUiFragment)
  Program programs_[kModes];
  GLint canvasAt_[kModes] = {};
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
};

}  // namespace engine::gl
