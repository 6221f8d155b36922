/*
 * Draws one mode card from the integer stored under playerprefs_name, where 1 means open and
 * anything else, or no entry, means locked. Start draws the first look, and update keeps reading
 * the store until the card has been drawn open. Licence cards skip the lock and show only their
 * star count.
 */
#include "game/screens/chapter_status.h"

#include <charconv>

#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"
#include "game/screens/screen_helpers.h"
#include "game/state/prefs.h"

namespace game {

namespace {
void write(const engine::Ref<engine::UiText>& text, const std::string& words) {
  if (text) {
    text->text = words;
  }
}
}  // namespace

void ChapterStatus::awake() {
  action("HideToast", [this](std::string_view) { HideToast(); });
  action("showtoast", [this](std::string_view seconds) {
    float value = 2;
    // On text that is not a number from_chars leaves the value alone, so an empty argument gives a
    // toast of 2 seconds and "5" gives 5.
    std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    showtoast(value);
  });
}

void ChapterStatus::start() {
  if (isLicence) {
    write(lockcondition[0], count());
    return;
  }
  showLook(Prefs::store().getInt(playerprefs_name, 0) == 1);
  show(toast, false);
}

void ChapterStatus::update() {
  // A mode unlocked while the screen is up (on its pop-up, or by XP) shows open at once, not
  // only when the screen is next entered.
  if (!isLicence && !shownOpen_ && Prefs::store().getInt(playerprefs_name, 0) == 1) {
    showLook(true);
  }
}

std::string ChapterStatus::count() const {
  return std::to_string(Stars_achived) + "/" + std::to_string(totalStarsForThisChapter);
}

void ChapterStatus::showLook(bool open) {
  shownOpen_ = open;
  if (open) {
    show(lockImage, false);
    write(lockcondition[0], count());
    show(starImage, true);
    show(lockStar, false);
    // Only the free-drive card hides its lockStatus object on opening.
    if (playerprefs_name == "unlockFree") {
      show(lockStatus, false);
    }
  } else {
    show(lockImage, true);
    show(starImage, false);
    // A card that needs 40 stars shows "NEED 40" in the second text and plain "40" in the first,
    // which holds the star count once open.
    write(lockcondition[1], "NEED " + std::to_string(stars_required));
    write(lockcondition[0], std::to_string(stars_required));
    show(lockStar, true);
  }
}

void ChapterStatus::showtoast(float time) {
  startRoutine(toastFor(time));
}

engine::Routine ChapterStatus::toastFor(float seconds) {
  show(toast, true);
  toastShowing = true;
  co_await engine::WaitSeconds{seconds};
  show(toast, false);
  toastShowing = false;
}

void ChapterStatus::HideToast() {
  toastShowing = false;
  show(toast, false);
}

}  // namespace game
