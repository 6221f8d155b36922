#pragma once
// Builds one mode's three unlock pop-ups ("locked", "can afford", "congratulations") as one
// widget, for the home screen's modes and the seasons chooser's fog and snow.
#include <string>

#include "engine/scene/object.h"
#include "game/screens/mode_unlock_popups.h"

namespace scenes::menu {

struct UnlockPopupSetup {
  std::string name;                     // object names start with it: "Challenge", "Fog"
  std::string modeName;                 // as the player reads it: "Challenges", "挑战模式"
  std::string cardPicture;              // the mode's illustration
  engine::Component* target = nullptr;  // the screen whose operations the buttons call
  std::string videoHandler;             // empty: no free unlock
  std::string storeHandler;
  std::string laterLockedHandler;
  std::string unlockHandler;
  std::string laterUnlockedHandler;
  std::string driveNowHandler;
  std::string laterCongratsHandler;
  bool englishOnly = false;  // the offer texts the screen writes are English only (fog, snow)
};

game::ModeUnlockPopups& buildUnlockPopups(engine::Object& canvas, const UnlockPopupSetup& setup);

}  // namespace scenes::menu
