/*
 * Uploads the UI's vertices and indices afresh on each draw and then issues its batches in list
 * order, so later ones cover earlier ones. build() must have succeeded first, since it makes the
 * three programs and the vertex array that draw() relies on. Canvas units are turned into clip
 * space by the vertex shader and into pixels for scissor boxes here, both from the same canvas
 * size.
 */
#include "engine/render/gl/ui_pass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::gl {

namespace {

// Used only when the draw list gives no canvas height of its own.
constexpr float kCanvasHeight = 600.0f;  // units, at any window size
constexpr int kTextureUnit = 0;
// The values index programs_ and are also the UI_MODE numbers in kUiFragment, so the two must
// change together.
enum UiMode { kPlain = 0, kTextured = 1, kCoverage = 2 };

void describeLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
}

// A canvas rectangle (top-left origin, y down) as a scissor box in pixels (bottom-left origin).
void setScissor(const glm::vec4& clip, const glm::vec2& unitsToPixels, int height) {
  // Edges round outwards so a partly covered pixel is kept. At 1.5 pixels per unit and height 900,
  // y 100 with height 51 gives top 150 and bottom 227, hence a box 77 high starting at 673.
  auto left = static_cast<GLint>(std::floor(clip.x * unitsToPixels.x));
  auto right = static_cast<GLint>(std::ceil((clip.x + clip.z) * unitsToPixels.x));
  auto top = static_cast<GLint>(std::floor(clip.y * unitsToPixels.y));
  auto bottom = static_cast<GLint>(std::ceil((clip.y + clip.w) * unitsToPixels.y));
  // glScissor rejects negative sizes and would keep the previous box; zero draws nothing instead.
  GLsizei w = right > left ? right - left : 0;
  GLsizei h = bottom > top ? bottom - top : 0;
  glScissor(left, height - bottom, w, h);
}

}  // namespace

// GL ignores the name 0, so a pass that was never built can be destroyed too.
UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

bool UiPass::build(std::string& error) {
  for (int mode = 0; mode < kModes; ++mode) {
    std::string fragment = uiFragmentSource(mode);
    Program& program = programs_[mode];
    if (!program.build(kUiVertex, fragment.c_str(), error)) {
      return false;
    }
    // glUniform calls act on the program in use, so this has to come first.
    program.use();
    glUniform1i(program.uniform("uTexture"), kTextureUnit);
    canvasAt_[mode] = program.uniform("uCanvas");
  }
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array records this binding, so draw() gets the index buffer back by binding the
  // array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  describeLayout();
  glBindVertexArray(0);
  return true;
}

void UiPass::draw(const UiDrawList& list, int width, int height, TextureCache& textures,
                  PassStats& stats) {
  if (list.indices.empty() || list.vertices.empty() || width <= 0 || height <= 0) {
    return;
  }
  float canvasHeight = list.canvasHeight > 0 ? list.canvasHeight : kCanvasHeight;
  float pixelsPerUnit = static_cast<float>(height) / canvasHeight;
  // A width left unset follows the window's shape: 1200 by 900 pixels at 600 units high is 1.5
  // pixels per unit, so 800 units wide.
  float canvasWidth =
      list.canvasWidth > 0 ? list.canvasWidth : static_cast<float>(width) / pixelsPerUnit;
  glm::vec2 unitsToPixels(static_cast<float>(width) / canvasWidth, pixelsPerUnit);

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);

  for (int mode = 0; mode < kModes; ++mode) {
    programs_[mode].use();
    glUniform2f(canvasAt_[mode], canvasWidth, canvasHeight);
  }
  // Matches no mode, so the first batch drawn selects its program.
  int current = -1;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Straight alpha for colour; the stored alpha still builds up as coverage.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const UiBatch& batch : list.batches) {
    std::size_t end = static_cast<std::size_t>(batch.firstIndex) + batch.indexCount;
    // A batch that runs past the uploaded indices is skipped whole, which keeps the GPU from
    // reading beyond the buffer.
    if (batch.indexCount == 0 || end > list.indices.size()) {
      continue;
    }
    int mode = kPlain;
    // If the image cannot be bound, the batch is still drawn, in its vertex colours alone.
    if (batch.texture && textures.bind(batch.texture, kTextureUnit, Wrap::Clamp)) {
      mode = batch.alphaTexture ? kCoverage : kTextured;
    }
    if (mode != current) {
      programs_[mode].use();
      current = mode;
    }
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      setScissor(batch.clip, unitsToPixels, height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    auto offset = static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    stats.triangles += static_cast<int>(batch.indexCount / 3);
    ++stats.drawCalls;
  }
  // Depth testing, depth writes and face culling stay off on return, so a later pass that needs
  // them must enable them itself.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine::gl
