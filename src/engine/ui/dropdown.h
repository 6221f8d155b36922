#pragma once
// A choice among a few options. A tap opens a list of them under the dropdown, on top of its
// canvas; choosing one closes it and calls `handler` with the option's index, on the target or
// on its own object. The probe taps an option as "Handler:index".
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_style.h"
#include "engine/ui/ui_text.h"

namespace engine {

struct DropdownStyle {
  float itemHeight = 44;  // canvas units
  float textSize = style::kTextBody;
  glm::vec4 background = style::kAsphaltRaised;
  glm::vec4 text = style::kWhite;
  glm::vec4 chosen = style::kSignalYellow;  // text of the current option
};

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  std::string handler;
  Ref<Component> target;
  Ref<UiText> caption;  // shows the current option
  std::function<void(int)> onChanged;
  DropdownStyle listStyle;

  int value() const { return value_; }
  void setValue(int index, bool notify = true);
  bool isOpen() const { return static_cast<bool>(list_); }
  void open();
  void close();
  std::string actionName() const override { return handler; }
  void start() override;
  void onDisable() override;

 protected:
  void clicked(const PointerData&) override { isOpen() ? close() : open(); }

 private:
  Object* buildItem(Object& panel, int index, float width);
  int value_ = 0;
  Ref<Object> list_;  // the open list, with a full-canvas catcher behind it
};

}  // namespace engine
