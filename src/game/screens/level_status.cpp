/*
 * Gives each level button its look from the saved stars and unlock state, and reveals a
 * container's buttons one by one. A button finds its level from its object's name; an unlocked
 * level without stars counts as the next one to play, pulses, and moves the shared
 * "LevelSelectContainer" so that it comes into view. The container's position depends on the
 * current chapter mode, so the mode must be set before the buttons start.
 */
#include <charconv>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/screens/level_select.h"
#include "game/screens/screen_helpers.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
constexpr glm::vec4 kDimmed{0, 0, 0, 0.58f};
// Levels 1 to 3 put the list at its start, level 4 leaves it where it is, and later ones shift it
// by one button spacing each.
constexpr int kFirstMovingLevel = 4;
// The list's container, its x when the first levels show, and the last level that moves it.
constexpr float kLessonsStart = 4179;
constexpr int kLessonsLimit = 100;
constexpr float kShortStart = 812;
constexpr int kShortLimit = 45;

}  // namespace

// Skips leading letters and underscores and reads the first run of digits, so "Level_1_12" gives
// 1. "Level (3)" gives nothing because the space stops the skip, and so does a number too large
// for 16 bits.
std::optional<int> LevelStatus::NumberOf(std::string_view name) {
  std::size_t at = 0;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  while (at < name.size() && alpha(name[at])) {
    ++at;
  }
  std::size_t end = at;
  while (end < name.size() && name[end] >= '0' && name[end] <= '9') {
    ++end;
  }
  std::int16_t number = 0;
  auto result = std::from_chars(name.data() + at, name.data() + end, number);
  if (end == at || result.ec != std::errc()) {
    return std::nullopt;
  }
  return number;
}

float LevelStatus::ContainerY(ZelGameConstants::ChapterMode mode) {
  // Offsets as a y-up layout gives them; the canvas runs y downward.
  const float y = mode == Mode::PRAVEL ? -10.0f : (mode == Mode::NIGHT ? 10.0f : 20.0f);
  return -y;
}

float LevelStatus::ContainerStartX(ZelGameConstants::ChapterMode mode) {
  return mode == Mode::PRAVEL ? kLessonsStart : kShortStart;
}

std::optional<glm::vec2> LevelStatus::ContainerFor(int n) {
  const Mode mode = ZelGameConstants::run.curMode;
  const bool lessons = mode == Mode::PRAVEL;
  const float start = ContainerStartX(mode);
  const int limit = lessons ? kLessonsLimit : kShortLimit;
  if (n == kFirstMovingLevel) {
    return std::nullopt;
  }
  float x = start;
  if (n > kFirstMovingLevel && n <= limit) {
    // In the lessons, level 6 is two steps past the fourth: 4179 - 90 * 2 = 3999. In the shorter
    // lists it gives 812 - 180 = 632.
    x = start - kButtonSpacing * static_cast<float>(n - kFirstMovingLevel);
  } else if (n > limit) {
    x = lessons ? start : -start;
  }
  return glm::vec2(x, ContainerY(mode));
}

void LevelStatus::start() {
  std::optional<int> number = NumberOf(object().name());
  // An object without a level number in its name keeps the look it has in the scene.
  if (!number) {
    return;
  }
  if (!LockImg) {
    LockImg = object().findChild("lock");
  }
  // Both fields must be filled before unlockLook(), which takes the stars and the scroll position
  // from them.
  stars = ScoreManager::GetStarsFor(*number);
  CurrentLevelNumber = *number;
  if (ScoreManager::IsLevelUnlocked(*number)) {
    unlockLook();
  } else {
    lockLook();
  }
}

void LevelStatus::lockLook() {
  show(LockImg, true);
  if (auto* button = object().get<engine::Button>()) {
    button->setInteractable(false);
  }
  show(pulse, false);
  if (auto* image = object().get<engine::UiImage>()) {
    image->color = kDimmed;
  }
  for (auto& icon : star) {
    show(icon, false);
  }
}

void LevelStatus::unlockLook() {
  if (auto* button = object().get<engine::Button>()) {
    button->setInteractable(true);
  }
  show(LockImg, false);
  for (auto& icon : star) {
    show(icon, true);
  }
  auto paint = [this](int lit) {
    for (int i = 0; i < 3; ++i) {
      if (auto* image = star[i] ? star[i]->get<engine::UiImage>() : nullptr) {
        image->spritePath = i < lit ? StarON : StarOff;
      }
    }
  };
  // One to three stars mean the level is finished: it gets its stars and the dimmed tint, but
  // stays clickable. The early return keeps it from pulsing or moving the list.
  if (stars >= 1 && stars <= 3) {
    paint(stars);
    show(pulse, false);
    if (auto* image = object().get<engine::UiImage>()) {
      image->color = kDimmed;
    }
    return;
  }
  if (stars != 0) {
    return;
  }
  paint(0);
  show(pulse, true);
  engine::Object* container = world().find("LevelSelectContainer");
  // No position means level 4, for which the container stays put. If several unlocked levels have
  // no stars, each sets the position and the last one to start decides it.
  std::optional<glm::vec2> at = ContainerFor(CurrentLevelNumber);
  if (container != nullptr && at) {
    if (auto* rect = container->get<engine::UiRect>()) {
      rect->anchoredPosition = *at;
    }
  }
}

void AnimatedLevels::onEnable() {
  std::size_t slot = 0;
  // Emptied first, so that appear() does not find buttons from an earlier enable behind a shorter
  // new list.
  levels = {};
  for (engine::Object* child : object().children()) {
    // Children named "Image" and those beyond the tenth button are not hidden, so they are visible
    // from the start and take no part in the sequence.
    if (child->name() == "Image" || slot >= kSlots) {
      continue;
    }
    levels[slot++] = child;
    child->setActive(false);
  }
  startRoutine(appear());
}

engine::Routine AnimatedLevels::appear() {
  for (auto& level : levels) {
    if (!level) {
      // Slots are filled from the front, so the first empty one ends the list.
      break;
    }
    co_await engine::WaitSeconds{kStepSeconds};
    // Checked again because the button may have been destroyed during the wait. Each wait adds
    // 0.06 seconds, so the third button appears after about 0.18.
    if (level) {
      level->setActive(true);
    }
  }
}

}  // namespace game
