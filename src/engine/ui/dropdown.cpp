/*
 * Keeps a chosen index and builds the option list as temporary objects while it is open. open()
 * creates a full-canvas catcher under the canvas root with the panel and its items as children, so
 * destroying the catcher in close() removes the lot. Choosing an item goes through setValue(),
 * which updates the caption and then notifies, before the list closes.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

constexpr glm::vec4 kClear{0, 0, 0, 0};
constexpr float kTextInset = 16;  // canvas units from the item's left edge

}  // namespace

void Dropdown::start() {
  Selectable::start();
  // Brings the preset value into range and fills the caption without reporting a change to anyone.
  setValue(value_, false);
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  // The list hangs from the canvas root, not from this object, so it would stay on screen after
  // the dropdown is disabled.
  close();
}

void Dropdown::setValue(int index, bool notify) {
  if (options.empty()) {
    return;
  }
  // An index out of range is clamped, not refused: with 3 options, 7 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  bool changed = index != value_;
  value_ = index;
  if (UiText* shown = caption.get()) {
    shown->text = options[index];
  }
  if (!changed || !notify) {
    return;
  }
  if (onChanged) {
    // Call a copy, since the callback may replace onChanged while it runs.
    std::function<void(int)> copy = onChanged;
    copy(index);
  }
  callHandler(handler, target, std::to_string(index));
}

void Dropdown::open() {
  if (isOpen() || options.empty() || !usable()) {
    return;
  }
  auto* rect = object().get<UiRect>();
  Canvas* canvas = object().getInParent<Canvas>();
  if (rect == nullptr || canvas == nullptr) {
    return;
  }
  // The list hangs from the canvas root, drawn after everything else in it; a clear catcher
  // under it closes the list on a tap anywhere else.
  Object& root = canvas->object();
  Object& catcher = world().create(object().name() + " list", &root);
  catcher.add<UiRect>().stretch();
  catcher.add<UiImage>().color = kClear;
  // The catcher lives outside this dropdown's object, so its click can come after the dropdown is
  // gone; the Ref tells, where a bare pointer would dangle.
  Ref<Dropdown> self(this);
  catcher.add<Button>().onClick = [self] {
    if (self) {
      self->close();
    }
  };
  list_ = &catcher;

  UiBox anchor = rect->screenBox();
  float height = listStyle.itemHeight * static_cast<float>(options.size());
  float top = anchor.y + anchor.height;
  // On a canvas 600 high, a dropdown at 500 with height 44 and four options of 44 would end at
  // 720, so the list starts at 500 - 176 = 324 instead.
  if (top + height > canvas->size().y) {
    top = std::max(0.0f, anchor.y - height);  // no room below: open upward
  }
  Object& panel = world().create("options", &catcher);
  auto& panelRect = panel.add<UiRect>();
  panelRect.place({0, 0}, {anchor.x, top}, {anchor.width, height});
  auto& background = panel.add<UiImage>();
  background.color = listStyle.background;
  background.cornerRadius = style::kCorner;
  background.shadow.enabled = true;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    buildItem(panel, i, anchor.width);
  }
}

Object* Dropdown::buildItem(Object& panel, int index, float width) {
  Object& item = world().create(options[index], &panel);
  item.add<UiRect>().place({0, 0}, {0, listStyle.itemHeight * static_cast<float>(index)},
                           {width, listStyle.itemHeight});
  item.add<UiImage>().color = kClear;
  auto& button = item.add<Button>();
  // The button's onClick runs in place of this handler; handler and argument are set so that
  // actionName() yields "Handler:index".
  button.handler = handler;
  button.argument = std::to_string(index);
  Ref<Dropdown> self(this);
  button.onClick = [self, index] {
    if (self) {
      self->setValue(index);
      self->close();
    }
  };
  Object& label = world().create("text", &item);
  label.add<UiRect>().stretch();
  label.get<UiRect>()->sizeDelta.x = -2 * kTextInset;
  auto& text = label.add<UiText>();
  text.text = options[index];
  text.size = listStyle.textSize;
  text.align = TextAlign::Left;
  text.bestFit = true;
  text.wrap = false;
  text.color = index == value_ ? listStyle.chosen : listStyle.text;
  return &item;
}

void Dropdown::close() {
  if (Object* list = list_.get()) {
    world().destroy(list);
  }
  // Makes isOpen() false right away, so the list can be opened again.
  list_.reset();
}

}  // namespace engine
