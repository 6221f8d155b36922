#pragma once
// The services that start with the first scene and live for the whole run, each on its own
// object: the first instance is kept across scene loads, a later duplicate destroys its own
// object when it is created. These components host the plain classes of the game state.
#include <filesystem>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/kept_single.h"
#include "game/garage/car_catalogue.h"
#include "game/state/date_master.h"
#include "game/state/game_constants.h"

namespace game {

using engine::keepFirstInstance;

class GameConstantsHolder : public engine::Component {
 public:
  void awake() override;
  void start() override;
  GameConstants& constants() { return constants_; }

 private:
  GameConstants constants_;
  bool held_ = false;
};

class DateMasterHolder : public engine::Component {
 public:
  DateMasterHolder();
  void awake() override;
  void start() override;
  void update() override;
  DateMaster& dates() { return dates_; }

 private:
  DateMaster dates_;
  bool held_ = false;
};

class CarCatalogueHolder : public engine::Component {
 public:
  std::filesystem::path assetDir;  // where the catalogue file is read from

  void awake() override;
  CarDynamicData& catalogue() { return catalogue_; }

 private:
  CarDynamicData catalogue_;
};

// The language of the run; the device's language (or the option that overrides it) decides.
class LanguageHolder : public engine::Component {
 public:
  void awake() override;
};

}  // namespace game
