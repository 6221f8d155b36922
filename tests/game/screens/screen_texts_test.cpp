// Every text of every menu screen, in both languages: a Chinese run shows no English (except
// what stays English by design), an English run no Chinese, and every character has a glyph
// in the game's fonts.
#include <set>

#include "engine/scene/object.h"
#include "engine/ui/font_registry.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/utf8.h"
#include "game/screens/menu_fixture.h"
#include "game/state/zel_game_constants.h"

namespace game::testing_support {
namespace {

// Only the screens named here are checked, so a new menu screen has to be added to this list.
const char* const kScreens[] = {"Intro",
                                "ChapterSelect",
                                "LevelSelect",
                                "LevelSelect_missions",
                                "LevelSelect_night",
                                "LevelSelect_fog",
                                "LevelSelect_snow",
                                "LevelSelect_Seasons",
                                "LevelSelect_FreeMode",
                                "Loading",
                                "Pause",
                                "Settings",
                                "InterimScreen",
                                "GameOver",
                                "Introduction",
                                "Chapters",
                                "GamePlay",
                                "LevelEnd"};

// Texts that are the same in both languages: names, numbers and the keys of a keyboard.
bool allowedInChinese(const std::string& text) {
  // The whole text must match, capitals included: "Esc" passes, but a sentence that contains it
  // still needs its Chinese twin.
  static const std::set<std::string> kSame = {
      "Kerbside", "Katie", "Owen", "Beckie", "Lucas", "Esc", "W", "A", "S", "D",
      "B",        "I",     "Q",    "E",      "L",     "H",   "G", "C", "V", "M"};
  return kSame.count(text) > 0;
}

bool englishOnly(const engine::Object& object) {
  // The walk starts at the object and goes up to the root, so one tag on a container exempts every
  // text beneath it.
  for (const engine::Object* at = &object; at != nullptr; at = at->parent()) {
    if (at->tag() == "EnglishOnly") {
      return true;
    }
  }
  return false;
}

bool hasLatinLetter(const std::u32string& text) {
  for (char32_t c : text) {
    // Only the unaccented letters count; a text of digits and signs such as "3/10" passes in a
    // Chinese run.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      return true;
    }
  }
  return false;
}

bool hasHan(const std::u32string& text) {
  for (char32_t c : text) {
    // The range starts at the CJK punctuation, so a lone ideographic full stop (U+3002) already
    // counts as Chinese. Full-width forms such as U+FF01 lie above it and do not.
    if (c >= 0x3000 && c <= 0x9FFF) {
      return true;
    }
  }
  return false;
}

// Whether `face` itself draws `c`: a stand-in face that cannot open falls back to it.
bool provides(engine::FontRegistry& fonts, const std::string& face, char32_t c) {
  // The probe is a face whose file cannot open, with the tested face as its fallback. Asked for a
  // character, the registry answers with another index if the fallback has it, and with the
  // probe's own index if not.
  const std::string probe = "probe-" + face;
  // Each probe is registered once per registry; later calls find it by name.
  if (fonts.find(probe) < 0) {
    fonts.setPath(probe, "/nonexistent/font.ttf", face);
  }
  const int index = fonts.find(probe);
  return fonts.faceFor(index, c) != index;
}

class ScreenTextsTest : public MenuTest, public ::testing::WithParamInterface<Language> {};

TEST_P(ScreenTextsTest, EveryTextHasItsLanguageAndItsGlyphs) {
  const Language language = GetParam();
  // The language is set before the first screen opens, so that every screen is opened in it.
  speak(language);
  ZelGameConstants::run.Level_win_lose = true;
  // Problems are collected instead of failing at the first, so one run lists the gaps of all
  // screens.
  std::vector<std::string> problems;
  for (const char* screen : kScreens) {
    open(screen);
    for (engine::UiText* text : world->findComponents<engine::UiText>(true)) {
      // Decoding to code points lets the checks below look at whole characters, not UTF-8 bytes.
      // They examine the text as shown, while the list of allowed words is compared with the
      // component's own text.
      const std::u32string shown = engine::decodeUtf8(text->shownText());
      const std::string where =
          std::string(screen) + "/" + text->object().name() + ": '" + text->text + "'";
      if (language == Language::Chinese && hasLatinLetter(shown) && !allowedInChinese(text->text) &&
          !englishOnly(text->object())) {
        problems.push_back("no Chinese twin: " + where);
      }
      if (language == Language::English && hasHan(shown)) {
        problems.push_back("Chinese in the English run: " + where);
      }
      for (char32_t c : shown) {
        // Spaces and control characters such as line breaks need no glyph. For the rest, one of
        // the two faces is enough; a character is reported only when both lack it.
        if (c > ' ' && !provides(ui->fonts(), "ui", c) && !provides(ui->fonts(), "cjk", c)) {
          problems.push_back("no glyph U+" + std::to_string(static_cast<unsigned>(c)) + ": " +
                             where);
          // One missing glyph is enough to report a text, so a long one doesn't fill the list.
          break;
        }
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest,
                         ::testing::Values(Language::English, Language::Chinese));

}  // namespace
}  // namespace game::testing_support
