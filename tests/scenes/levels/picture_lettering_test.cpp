// Level sign faces keep their words: the picture loader draws an SVG's shapes but leaves out its
// text, which left every speed board a blank white plate.
#include "scenes/levels/picture_lettering.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/image_cache.h"

namespace {

// The path is relative to the asset root. ImageCache adds the root itself, while sourceOf and
// withWords need it in front, so the tests below join KB_ASSET_DIR on by hand for withWords.
const std::string kSpeedBoard = "pictures/signs/speed_20.svg";

// A picture that can't be opened gives an empty string, not an error, so it shows up in the
// line-count assertions of the caller.
std::string sourceOf(const std::string& picture) {
  std::ifstream in(std::string(KB_ASSET_DIR) + "/" + picture);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Dark pixels where a speed board's figure stands: the lower middle of the face.
int darkInFigure(const engine::Image& image) {
  int dark = 0;
  // The band is a share of the picture's size: in a 256 by 256 image it covers rows 158 to 224 and
  // columns 64 to 191.
  for (int y = image.height * 62 / 100; y < image.height * 88 / 100; ++y) {
    for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
      const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
      // The alpha test keeps transparent pixels, whose colour may well be black, from counting as
      // ink.
      dark += (p[3] > 128 && p[0] < 80 && p[1] < 80 && p[2] < 80) ? 1 : 0;
    }
  }
  return dark;
}

TEST(PictureLettering, ReadsTheViewBoxAndEveryLineOfABoard) {
  const scenes::levels::PictureText text = scenes::levels::pictureText(sourceOf(kSpeedBoard));
  EXPECT_FLOAT_EQ(text.width, 128);
  EXPECT_FLOAT_EQ(text.height, 160);
  // An assertion, not an expectation: the checks below index into the lines and would read past
  // the end of a shorter list.
  ASSERT_EQ(text.lines.size(), 3u);
  EXPECT_EQ(text.lines[0].text, "SPEED");
  EXPECT_EQ(text.lines[2].text, "20");
  EXPECT_FLOAT_EQ(text.lines[2].x, 64);
  // 138 of 160 is about 86 percent of the height, inside the 62 to 88 percent band that
  // darkInFigure searches.
  EXPECT_FLOAT_EQ(text.lines[2].y, 138);
  EXPECT_FLOAT_EQ(text.lines[2].size, 62);
  EXPECT_EQ(text.lines[2].colour.r, 0x14);

  const auto fire = scenes::levels::pictureText(sourceOf("pictures/menu/sign_fire_house.svg"));
  ASSERT_EQ(fire.lines.size(), 4u);
  EXPECT_EQ(fire.lines[0].colour.r, 0xc8);  // red words
  EXPECT_EQ(fire.lines[3].colour.g, 0xff);  // white words on the red panel
}

TEST(PictureLettering, TheLimitStandsOnTheFaceAndTheCachedPictureStaysAsLoaded) {
  engine::ImageCache cache(KB_ASSET_DIR);
  const engine::ImagePtr face = cache.load(kSpeedBoard, {256, 256});
  ASSERT_TRUE(face);
  // The bare face must have no ink in the band, otherwise the count after lettering would prove
  // nothing about the words.
  ASSERT_EQ(darkInFigure(*face), 0) << "the loader now draws text: drop the lettering";
  const engine::ImagePtr lettered =
      scenes::levels::withWords(face, std::string(KB_ASSET_DIR) + "/" + kSpeedBoard);
  ASSERT_TRUE(lettered);
  // A different image has to come back, and the recount of the old one below shows that the words
  // were not drawn into the picture the cache handed out.
  EXPECT_NE(lettered, face);
  EXPECT_GT(darkInFigure(*lettered), 500);
  EXPECT_EQ(darkInFigure(*face), 0);
}

TEST(PictureLettering, APictureWithoutWordsComesBackAsItIs) {
  engine::ImageCache cache(KB_ASSET_DIR);
  const std::string stop = "pictures/menu/sign_stop.svg";
  const engine::ImagePtr face = cache.load(stop, {256, 256});
  ASSERT_TRUE(face);
  // The very same image is expected here, not an equal copy, and a null face must come back as
  // null.
  EXPECT_EQ(scenes::levels::withWords(face, std::string(KB_ASSET_DIR) + "/" + stop), face);
  EXPECT_EQ(scenes::levels::withWords(nullptr, std::string(KB_ASSET_DIR) + "/" + stop), nullptr);
}

}  // namespace
