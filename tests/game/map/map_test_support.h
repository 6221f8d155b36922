#pragma once
// The shipped district, loaded once for every map test that only reads it.
#include <filesystem>

#include "game/map/map_model.h"

namespace game::map::testing_support {

inline const MapModel& town() {
  static const MapModel model =
      MapModel::load(std::filesystem::path(KB_ASSET_DIR) / MapModel::kTownFile);
  return model;
}

}  // namespace game::map::testing_support
