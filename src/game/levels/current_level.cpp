#include "game/levels/current_level.h"

#include <map>
#include <memory>
#include <optional>

namespace game::levels {

namespace {

std::optional<LevelLayout>& current() {
  static std::optional<LevelLayout> layout;
  return layout;
}

}  // namespace

std::vector<glm::vec2> currentRoute() {
  if (!current()) {
    return {};
  }
  return current()->route.groundPoints();
}

const LevelLayout* currentLevel() {
  return current() ? &*current() : nullptr;
}

void setCurrentLevel(LevelLayout layout) {
  current() = std::move(layout);
}

const map::MapModel& townMap(const std::filesystem::path& assetRoot) {
  // One model per assets folder: the map is read once and shared by every level scene.
  static std::map<std::filesystem::path, std::unique_ptr<map::MapModel>> maps;
  auto& slot = maps[assetRoot];
  if (!slot) {
    slot =
        std::make_unique<map::MapModel>(map::MapModel::load(assetRoot / map::MapModel::kTownFile));
  }
  return *slot;
}

void resetCurrentLevel() {
  current().reset();
}

}  // namespace game::levels
