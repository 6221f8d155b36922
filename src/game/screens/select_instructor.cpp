/*
 * Stores the chosen instructor, moves the tick to it and tells every object in the world about the
 * change. On the Intro scene a choice also leads on to the level list; elsewhere the player stays
 * where they are.
 */
#include "game/screens/select_instructor.h"

#include <charconv>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
constexpr const char* kFtueSelectInstructor = "FTUE_selectInstructor";

int indexOf(const std::string& name) {
  for (size_t i = 0; i < SelectInstructor::kInstructors.size(); ++i) {
    if (name == SelectInstructor::kInstructors[i]) {
      return static_cast<int>(i);
    }
  }
  return -1;  // a stored name that is not one of ours shows no tick
}
}  // namespace

void SelectInstructor::awake() {
  action("SelectCharacter", [this](std::string_view argument) {
    // The action's text is the index, so "2" picks Beckie. Text that does not start with a number
    // leaves -1, which stores nothing and clears the ticks.
    int index = -1;
    std::from_chars(argument.data(), argument.data() + argument.size(), index);
    SelectCharacter(index);
  });
}

void SelectInstructor::start() {
  // With nothing stored yet, the ticks stay as the scene set them.
  if (Prefs::store().has(ZelGameConstants::CurrentlyChosenCharacter.key)) {
    showTick(indexOf(ZelGameConstants::CurrentlyChosenCharacter.get()));
  }
}

// At most one tick stays on; an index outside the list, such as -1, turns all of them off.
void SelectInstructor::showTick(int index) {
  for (size_t i = 0; i < Chosen_CharacterTick.size(); ++i) {
    if (Chosen_CharacterTick[i]) {
      Chosen_CharacterTick[i]->setActive(static_cast<int>(i) == index);
    }
  }
}

void SelectInstructor::SelectCharacter(int TickNo) {
  // The name is stored before the message below goes out, so a receiver that reads the setting
  // gets the new choice.
  if (TickNo >= 0 && TickNo < static_cast<int>(kInstructors.size())) {
    ZelGameConstants::CurrentlyChosenCharacter.set(kInstructors[static_cast<size_t>(TickNo)]);
  }
  showTick(TickNo);
  // The HUD reloads the instructor's pictures itself when it is open.
  world().forEachObject([](engine::Object& object) { object.sendMessage("UpdateCharacter"); });
  auto& store = Prefs::store();
  // The stored marker limits this event to the first choice, across runs too.
  if (!store.has(kFtueSelectInstructor)) {
    store.setString(kFtueSelectInstructor, "oneTime");
    GAHelper::LogEvent("Select Instructor", "Tapped");
  }
  if (world().activeScene() == "Intro") {
    AdShow::AdLevelChoose();
    ZelGameConstants::run.gameState = GameStates::LEVEL_SELECT;
    world().loadScene("LevelSelect");
  }
  GAHelper::LogEvent("Select Instructor", "Instrcutor Name",
                     ZelGameConstants::CurrentlyChosenCharacter.get(), 1);
}

}  // namespace game
