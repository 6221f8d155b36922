#pragma once
// The garage's category tabs and the column that holds them.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiRect;
}  // namespace engine

namespace game {

// One tab: shows its category in the open garage; nothing without one.
class CategoryButton : public engine::Component {
 public:
  std::string CarCategory;
  void awake() override;
  void SelectCategory();
};

// The column of tabs: snaps to a tab and scrolls by steps of a tab's height.
class CarCategoryScrolling : public engine::Component {
 public:
  static constexpr float kStepsPerTab = 1.2f;  // a scroll moves the column by a tab over this

  engine::Ref<engine::UiRect> carCategoryScrollingPanel;
  std::vector<engine::Ref<engine::UiRect>> categoryButtons;
  std::vector<engine::Ref<engine::UiRect>> _arrayOfElements;

  void awake() override;
  void SnapToElement(int element);
  void CategoryScrollDown();
  void CategoryScrollUp();

 private:
  float tabHeight() const;
};

}  // namespace game
