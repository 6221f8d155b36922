/*
 * Sends a tab press to the open garage as a category choice, and moves the column of tabs by
 * setting its panel's vertical position. Every move is measured in heights of the first tab, so
 * the tabs are taken to be equally tall.
 */
#include "game/garage/category_tabs.h"

#include <cstdlib>

#include "engine/ui/ui_rect.h"
#include "game/garage/base_garage.h"
#include "game/screens/actions.h"

namespace game {

void CategoryButton::awake() {
  action("SelectCategory", [this](std::string_view) { SelectCategory(); });
}

void CategoryButton::SelectCategory() {
  if (BaseGarage::_inst != nullptr) {
    BaseGarage::_inst->SetCarCategory(CarCategory);
  }
}

void CarCategoryScrolling::awake() {
  // This is a copy made at awake; later changes to categoryButtons do not reach it.
  _arrayOfElements = categoryButtons;
  bindActions<CarCategoryScrolling>(
      *this, {{"CategoryScrollDown", &CarCategoryScrolling::CategoryScrollDown},
              {"CategoryScrollUp", &CarCategoryScrolling::CategoryScrollUp}});
  action("SnapToElement", [this](std::string_view argument) {
    // A text without a leading number becomes 0, which snaps to the first tab.
    SnapToElement(std::atoi(std::string(argument).c_str()));
  });
}

float CarCategoryScrolling::tabHeight() const {
  const engine::UiRect* first = categoryButtons.empty() ? nullptr : categoryButtons.front().get();
  // With no tab the height is 0, so scroll steps leave the column where it is.
  return first != nullptr ? first->box().height : 0;
}

void CarCategoryScrolling::SnapToElement(int element) {
  if (engine::UiRect* panel = carCategoryScrollingPanel.get()) {
    // With tabs 120 high, element 3 puts the panel at -360.
    panel->anchoredPosition.y = -tabHeight() * static_cast<float>(element);
  }
}

// Canvas y grows downward: scrolling down moves the column up the screen.
void CarCategoryScrolling::CategoryScrollDown() {
  if (engine::UiRect* panel = carCategoryScrollingPanel.get()) {
    // A tab 120 high gives a step of 100.
    panel->anchoredPosition.y -= tabHeight() / kStepsPerTab;
  }
}

void CarCategoryScrolling::CategoryScrollUp() {
  if (engine::UiRect* panel = carCategoryScrollingPanel.get()) {
    panel->anchoredPosition.y += tabHeight() / kStepsPerTab;
  }
}

}  // namespace game
