// Meshes of a level's own props, built by code: signs with their pictures, paint, bay frames,
// checkpoint banners and the guidance arrow.
#include "scenes/levels/level_props.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <memory>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image_cache.h"
#include "game/rules/sign_manager.h"
#include "scenes/levels/picture_lettering.h"
#include "scenes/town/sign_lettering.h"
#include "scenes/town/texture_paint.h"

namespace scenes::levels {

namespace {

using game::levels::Paint;

constexpr float kPoleHeight = 2.6f;    // m to the plate's middle
constexpr float kPoleRadius = 0.04f;   // m
constexpr float kPlateSize = 0.9f;     // m: readable from 30 m in the chase view
constexpr float kPlateDepth = 0.03f;   // m
constexpr int kSignPixels = 256;       // texture size of a sign face
constexpr float kLineWidth = 0.12f;    // m of a painted line
constexpr float kDoubleGap = 0.12f;    // m between the two lines of a double line
constexpr float kHatchStep = 2.0f;     // m between the stripes of a hatched area
constexpr float kFrameWidth = 0.12f;   // m of a bay's painted frame
constexpr float kBannerWidth = 3.2f;   // m
constexpr float kBannerHeight = 0.9f;  // m
constexpr float kBannerLift = 2.8f;    // m from the ground to the banner's middle
constexpr float kArrowLength = 1.6f;   // m
// The banner's painted face: as wide for its height as the banner, a dark rim round a yellow
// board, and words in capitals tall enough to read from 30 m.
constexpr int kFaceWidth = 512;        // px
constexpr int kFaceHeight = 144;       // px
constexpr int kFaceRim = 8;            // px
constexpr int kFaceMargin = 28;        // px left and right of the words
constexpr int kWordPixels = 88;        // px font size
constexpr int kWordTop = 34;           // px from the top to the capitals' tops
constexpr float kFaceInset = 0.005f;   // m in front of the banner's box
constexpr float kBannerDepth = 0.08f;  // m

const glm::vec4 kYellow{0.96f, 0.85f, 0.0f, 1};
const glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1};
const glm::vec4 kMetal{0.62f, 0.64f, 0.66f, 1};
const glm::vec4 kInk{0.08f, 0.08f, 0.09f, 1};

engine::MaterialPtr material(const glm::vec4& color, bool unlit = false, float gloss = 0.2f) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  m->unlit = unlit;
  m->gloss = gloss;
  return m;
}

const engine::MaterialPtr& paintMaterial(const glm::vec4& color) {
  static std::map<std::tuple<float, float, float>, engine::MaterialPtr> made;
  auto& slot = made[{color.r, color.g, color.b}];
  if (!slot) {
    slot = material(color, false, 0.05f);
    slot->castShadows = false;
  }
  return slot;
}

const engine::MaterialPtr& signFace(const std::filesystem::path& root, const std::string& picture) {
  static std::map<std::string, engine::MaterialPtr> faces;
  static engine::ImageCache cache((root).string());
  auto& slot = faces[picture];
  if (!slot) {
    slot = material({1, 1, 1, 1}, true, 0);
    slot->blend = engine::BlendMode::Cutout;
    const std::string file = "pictures/" + picture + ".svg";
    slot->texture = withWords(cache.load(file, {kSignPixels, kSignPixels}), root / file);
  }
  return slot;
}

// A checkpoint banner's face with `words` on it, painted once per text.
const engine::MaterialPtr& bannerFace(const std::string& words) {
  static std::map<std::string, engine::MaterialPtr> faces;
  static town::SignLettering lettering;
  auto& slot = faces[words];
  if (!slot) {
    const town::Rgba ink{20, 20, 23};
    town::TexturePainter paint(kFaceWidth, kFaceHeight, ink);
    paint.rect(kFaceRim, kFaceRim, kFaceWidth - kFaceRim, kFaceHeight - kFaceRim, {245, 217, 0});
    engine::ImagePtr image = paint.finish();
    lettering.draw(*image, words, kWordPixels, kFaceWidth / 2, kWordTop, ink,
                   kFaceWidth - 2 * kFaceMargin);
    image->touch();
    slot = material({1, 1, 1, 1}, true, 0);
    slot->texture = image;
  }
  return slot;
}

void show(engine::Object& object, const engine::MeshBuilder& mesh, const engine::MaterialPtr& look,
          bool shadows = true) {
  auto& renderer = object.add<engine::MeshRenderer>(mesh.build(), look);
  renderer.castShadows = shadows;
}

glm::mat4 at(const glm::vec3& position, float yawDegrees = 0) {
  return glm::rotate(glm::translate(glm::mat4(1), position), glm::radians(yawDegrees),
                     glm::vec3(0, 1, 0));
}

void stripe(engine::MeshBuilder& b, const std::vector<glm::vec3>& path, float left, float right) {
  std::vector<glm::vec3> lifted = path;
  for (auto& p : lifted) {
    p.y += kPaintLift;
  }
  b.strip(lifted, left, right);
}

void hatch(engine::MeshBuilder& b, const game::levels::PaintLine& line) {
  const glm::vec3 a = line.path.front();
  const glm::vec3 z = line.path.back();
  const float half = line.width / 2;
  stripe(b, line.path, -half, -half + kLineWidth);
  stripe(b, line.path, half - kLineWidth, half);
  const glm::vec3 along = glm::normalize(z - a);
  const glm::vec3 across{along.z, 0, -along.x};
  const float length = glm::length(z - a);
  for (float s = 0; s + line.width < length; s += kHatchStep) {
    const glm::vec3 from = a + along * s - across * half;
    const glm::vec3 to = a + along * (s + line.width) + across * half;
    stripe(b, {from, to}, -kLineWidth, kLineWidth);
  }
}

}  // namespace

engine::Object& addSign(engine::Object& parent, const game::levels::SignPost& post,
                        const std::filesystem::path& assetRoot) {
  engine::Object& sign = parent.scene()->create("Sign " + post.picture, &parent);
  sign.add<game::RoadSigns>();
  sign.setPosition(post.base);
  // The face looks along the sign's -z, toward the traffic it speaks to.
  sign.setEulerAngles({0, post.facing + 180.0f, 0});
  engine::MeshBuilder metal;
  metal.setTransform(at({0, kPoleHeight / 2, kPlateDepth}))
      .cylinder(kPoleRadius, kPoleHeight + kPlateSize / 2, 10);
  metal.setTransform(at({0, kPoleHeight, 0})).box({kPlateSize, kPlateSize, kPlateDepth});
  show(sign, metal, paintMaterial(kMetal));
  engine::Object& face = parent.scene()->create("Face", &sign);
  engine::MeshBuilder plate;
  plate
      .setTransform(glm::rotate(at({0, kPoleHeight, -kPlateDepth / 2 - 0.005f}),
                                glm::radians(-90.0f), glm::vec3(1, 0, 0)))
      .plane({kPlateSize, kPlateSize});
  show(face, plate, signFace(assetRoot, post.picture), false);
  return sign;
}

void addPaint(engine::Object& parent, const game::levels::PaintLine& line) {
  if (line.path.size() < 2) {
    return;
  }
  engine::Object& paint = parent.scene()->create("Paint", &parent);
  engine::MeshBuilder b;
  glm::vec4 color = kWhite;
  switch (line.paint) {
    case Paint::DoubleYellow:
      color = kYellow;
      stripe(b, line.path, -kDoubleGap / 2 - kLineWidth, -kDoubleGap / 2);
      stripe(b, line.path, kDoubleGap / 2, kDoubleGap / 2 + kLineWidth);
      break;
    case Paint::SolidWhite:
    case Paint::EdgeLine:
      stripe(b, line.path, -kLineWidth / 2, kLineWidth / 2);
      break;
    case Paint::Hatched:
      color = kYellow;
      hatch(b, line);
      break;
    case Paint::None:
      return;
  }
  show(paint, b, paintMaterial(color), false);
}

void addBayFrame(engine::Object& spot, const glm::vec2& size) {
  engine::Object& frame = spot.scene()->create("BayFrame", &spot);
  engine::MeshBuilder b;
  const float w = size.x / 2;
  const float l = size.y / 2;
  const float y = kPaintLift + 0.005f;
  b.setTransform(at({-w, y, 0})).plane({kFrameWidth, size.y});
  b.setTransform(at({w, y, 0})).plane({kFrameWidth, size.y});
  b.setTransform(at({0, y, -l})).plane({size.x, kFrameWidth});
  b.setTransform(at({0, y, l})).plane({size.x, kFrameWidth});
  auto look = material({kYellow.r, kYellow.g, kYellow.b, 1}, true, 0);
  show(frame, b, look, false);
  engine::Object& fill = spot.scene()->create("BayFill", &spot);
  engine::MeshBuilder f;
  f.setTransform(at({0, y - 0.002f, 0})).plane(size);
  auto glow = material({kYellow.r, kYellow.g, kYellow.b, 0.28f}, true, 0);
  glow->blend = engine::BlendMode::Transparent;
  show(fill, f, glow, false);
}

engine::Object& addCheckpointMarker(engine::Object& spot, float across, bool stop,
                                    const std::string& words) {
  engine::Object& line = spot.scene()->create("Line", &spot);
  engine::MeshBuilder paint;
  paint.setTransform(at({0, kPaintLift, 0})).plane({across, stop ? 0.45f : 0.3f});
  show(line, paint, paintMaterial(stop ? kWhite : kYellow), false);
  engine::Object& banner = spot.scene()->create("CheckPoint", &spot);
  engine::MeshBuilder b;
  b.setColor(kInk)
      .setTransform(at({0, kBannerLift, 0}))
      .box({kBannerWidth, kBannerHeight, kBannerDepth});
  b.setColor(kMetal)
      .setTransform(at({0, kBannerLift / 2, 0}))
      .cylinder(kPoleRadius * 1.5f, kBannerLift, 10);
  show(banner, b, material({1, 1, 1, 1}, false, 0.3f));
  // The words face both ways: the approaching car reads the -z face, a car coming back the other.
  engine::Object& face = spot.scene()->create("Face", &banner);
  engine::MeshBuilder boards;
  const float offset = kBannerDepth / 2 + kFaceInset;
  for (float yaw : {0.0f, 180.0f}) {
    const float z = yaw == 0 ? -offset : offset;
    boards.setTransform(
        glm::rotate(at({0, kBannerLift, z}, yaw), glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    boards.plane({kBannerWidth, kBannerHeight});
  }
  show(face, boards, bannerFace(words), false);
  return banner;
}

engine::Object& addGuidanceArrow(engine::Scene& scene) {
  engine::Object& arrow = scene.create("Arrow");
  engine::MeshBuilder b;
  // A shaft and a head pointing down at the spot.
  b.setTransform(at({0, kArrowLength * 0.35f, 0})).box({0.35f, kArrowLength * 0.7f, 0.35f});
  b.setTransform(at({0, 0, 0}));
  b.lathe({{0, -0.55f}, {0.7f, 0}, {0, 0}}, 16);
  auto look = material(kYellow, false, 0.6f);
  look->emission = glm::vec3(0.35f, 0.3f, 0.0f);
  show(arrow, b, look);
  return arrow;
}

}  // namespace scenes::levels
