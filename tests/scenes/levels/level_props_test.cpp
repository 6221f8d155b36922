// A checkpoint's banner carries its words on both faces: dark lettering on the yellow board,
// different for a checkpoint to pass and one to stop at.
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/levels/level_props.h"
#include "scenes/town/town_fixture.h"

namespace scenes::levels {
namespace {

// Dark pixels along the middle row of the face's picture, inside its rim.
int inkAcrossTheMiddle(const engine::Image& image) {
  constexpr int kRim = 16;  // px kept clear of the board's dark rim
  constexpr int kDark = 80;
  const int y = image.height / 2;
  int dark = 0;
  for (int x = kRim; x < image.width - kRim; ++x) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    dark += p[0] < kDark && p[1] < kDark ? 1 : 0;
  }
  return dark;
}

TEST(CheckpointBanner, ShowsItsWordsOnTheBoard) {
  town::test::TownWorld town(town::kDayScene);
  engine::Scene& scene = town.world().persistentScene();
  const engine::Image* faces[2] = {};
  const char* words[2] = {"CHECKPOINT 2", "STOP HERE"};
  for (int i = 0; i < 2; ++i) {
    engine::Object& spot = scene.create("Spot");
    engine::Object& banner = addCheckpointMarker(spot, 6, i == 1, words[i]);
    engine::Object* face = banner.findChild("Face");
    ASSERT_NE(face, nullptr);
    const auto* renderer = face->get<engine::MeshRenderer>();
    ASSERT_TRUE(renderer != nullptr && renderer->parts.size() == 1);
    ASSERT_NE(renderer->parts[0].material->texture, nullptr) << words[i];
    faces[i] = renderer->parts[0].material->texture.get();
    EXPECT_GT(inkAcrossTheMiddle(*faces[i]), 40) << words[i] << ": a blank board";
    EXPECT_EQ(renderer->parts[0].mesh->indices.size(), 12u) << "a face each way";
  }
  EXPECT_NE(faces[0]->rgba, faces[1]->rgba);
}

}  // namespace
}  // namespace scenes::levels
