// What the probe asks of the UI: the texts on screen, the buttons a finger can reach, and taps
// by handler name through the same pointer path a finger takes.
#include <algorithm>
#include <cctype>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "platform/host_dialogs.h"

namespace engine {

namespace {

// tappableActions puts this before a dialog button's label and tap strips it again, so a listed
// action can be passed back as it is.
constexpr std::string_view kDialogPrefix = "dialog:";

// Compares without regard to case. The four-iterator form of equal also rejects labels of
// different lengths, and the casts matter because tolower is undefined for negative char values.
bool sameLabel(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool overlaps(const UiBox& a, const UiBox& b) {
  UiBox common = a.intersect(b);
  // Boxes that merely touch share an area of zero and do not count.
  return common.width > 0 && common.height > 0;
}

}  // namespace

// Collects canvas texts first, then dialog texts, which carry a null object because no scene
// object stands behind them. An open video card drops the canvas texts but not the dialog ones.
std::vector<VisibleText> UiSystem::visibleTexts() {
  std::vector<VisibleText> out;
  glm::vec2 size = canvasSize();
  UiBox screen{0, 0, size.x, size.y};
  // Under a full-screen card nothing else can be read.
  bool covered = false;
  if (dialogs_ != nullptr) {
    for (const platform::DialogView& view : dialogs_->openDialogs()) {
      covered = covered || view.kind == platform::DialogKind::VideoCard;
    }
  }
  if (!covered) {
    for (const UiNode& node : nodes()) {
      auto* text = node.object->get<UiText>();
      if (text == nullptr || !text->isActiveAndEnabled() || text->text.empty()) {
        continue;
      }
      // A text counts when its group alpha times its own is above zero and its box shares some
      // area with both the screen and its clip. A partly scrolled-out text is therefore still
      // listed.
      bool seen = node.alpha * text->drawnColor().a > 0 && overlaps(node.screen, screen) &&
                  (!node.clip || overlaps(node.screen, *node.clip));
      if (seen) {
        out.push_back({text->text, text->shownText(), node.screen, node.object});
      }
    }
  }
  // The layer must be arranged before its items, buttons or modal state are read; the other
  // queries here do the same.
  arrangeDialogs();
  for (const DialogLayer::Item& item : layer_.items()) {
    if (item.kind == DialogLayer::Item::Kind::Text && !item.text.text.empty()) {
      out.push_back({item.text.text, item.text.text, item.box, nullptr});
    }
  }
  return out;
}

// Dialog buttons come first, and under a modal dialog they are the whole list. Scene widgets pass
// through the same refusal check that tap uses, so the two agree on what can be reached.
std::vector<TappableAction> UiSystem::tappableActions() {
  std::vector<TappableAction> out;
  arrangeDialogs();
  for (const DialogButtonBox& button : layer_.buttons()) {
    out.push_back({std::string(kDialogPrefix) + button.label, button.box});
  }
  if (layer_.modal()) {
    return out;  // the dialog covers everything else
  }
  for (const UiNode& node : nodes()) {
    for (const auto& component : node.object->components()) {
      auto* widget = dynamic_cast<Selectable*>(component.get());
      if (widget == nullptr) {
        continue;
      }
      std::string action = widget->actionName();
      if (!action.empty() && !refusal(*node.object, action)) {
        out.push_back({action, node.screen});
      }
    }
  }
  return out;
}

// Says why a tap on the widget would fail, or nothing when it would land. Everything positional is
// judged at the centre of the screen box, because that is the point tap sends. The covering test
// comes last, so a disabled or hidden widget is reported as such and not as covered by whatever
// lies there.
std::optional<std::string> UiSystem::refusal(Object& widget, std::string_view action) {
  auto* rect = widget.get<UiRect>();
  Selectable* selectable = nullptr;
  for (const auto& component : widget.components()) {
    auto* candidate = dynamic_cast<Selectable*>(component.get());
    if (candidate != nullptr && candidate->actionName() == action) {
      selectable = candidate;
    }
  }
  if (rect == nullptr || selectable == nullptr) {
    return "'" + std::string(action) + "' has no rect";
  }
  if (!selectable->usable()) {
    return "'" + std::string(action) + "' is disabled";
  }
  // The walk starts at the widget itself, so a hidden canvas on it or on a parent at whatever
  // height refuses the tap.
  for (Object* at = &widget; at != nullptr; at = at->parent()) {
    if (auto* canvas = at->get<Canvas>(); canvas != nullptr && canvas->hidden()) {
      return "'" + std::string(action) + "' is hidden";
    }
  }
  if (rect->effectiveAlpha() <= 0) {
    return "'" + std::string(action) + "' is invisible";
  }
  UiBox box = rect->screenBox();
  glm::vec2 size = canvasSize();
  glm::vec2 center = box.center();
  if (!UiBox{0, 0, size.x, size.y}.contains(center)) {
    return "'" + std::string(action) + "' is off screen";
  }
  // Starts at the parent, since a rect clips its children and not itself. Each clipping rect up
  // the chain must contain the centre.
  for (UiRect* viewport = rect->parentRect(); viewport != nullptr;
       viewport = viewport->parentRect()) {
    if (viewport->clipChildren && !viewport->screenBox().contains(center)) {
      return "'" + std::string(action) + "' is scrolled out of view";
    }
  }
  Object* handler = handlerAt(center);
  if (handler != &widget) {
    std::string by = handler != nullptr ? handler->name() : std::string("nothing that takes taps");
    // When no handler is found but the raycast hits something, that object is named, so the
    // message points at what is in the way.
    if (Object* hit = raycast(center); handler == nullptr && hit != nullptr) {
      by = hit->name();
    }
    return "'" + std::string(action) + "' is covered by '" + by + "'";
  }
  return std::nullopt;
}

// Names with the dialog prefix go to tapDialog; others are looked up among active scene widgets,
// unless a modal dialog is up. Candidates are tried in the order found, and the first one not
// refused gets the tap.
TapResult UiSystem::tap(std::string_view action) {
  if (action.substr(0, kDialogPrefix.size()) == kDialogPrefix) {
    return tapDialog(action.substr(kDialogPrefix.size()));
  }
  arrangeDialogs();
  if (layer_.modal()) {
    return {false, "'" + std::string(action) + "' is covered by a dialog"};
  }
  // Among widgets with this name, a usable one wins; otherwise the first says why not.
  std::vector<Object*> found;
  world().forEachObject([&](Object& object) {
    for (const auto& component : object.components()) {
      auto* widget = dynamic_cast<Selectable*>(component.get());
      if (widget != nullptr && widget->actionName() == action && object.activeInHierarchy()) {
        found.push_back(&object);
      }
    }
  });
  if (found.empty()) {
    return {false, "no button '" + std::string(action) + "'"};
  }
  std::string reason;
  for (Object* widget : found) {
    // The hook runs before the check, so refusal judges the widget as the hook has left it.
    if (revealHook) {
      revealHook(*widget);
    }
    std::optional<std::string> refused = refusal(*widget, action);
    if (!refused) {
      // refusal has already turned away widgets without a rect, so the pointer is not null here.
      return inject(widget->get<UiRect>()->screenBox().center());
    }
    if (reason.empty()) {
      reason = *refused;
    }
  }
  return {false, reason};
}

TapResult UiSystem::tapDialog(std::string_view label) {
  arrangeDialogs();
  if (!layer_.modal()) {
    return {false, "no dialog is open"};
  }
  // Exact labels get a full pass before case is ignored. With buttons 'ok' and 'OK' in that order,
  // asking for 'OK' takes the second one.
  for (const DialogButtonBox& button : layer_.buttons()) {
    if (button.label == label) {
      return inject(button.box.center());
    }
  }
  for (const DialogButtonBox& button : layer_.buttons()) {
    if (sameLabel(button.label, label)) {
      return inject(button.box.center());
    }
  }
  return {false, "the dialog has no button '" + std::string(label) + "'"};
}

// Pushes a press and a release at one point, given in canvas units and converted to pixels for the
// input system. Success means that both events were handed over, not that a handler has run.
TapResult UiSystem::inject(glm::vec2 point) {
  Input* in = input();
  if (in == nullptr) {
    return {false, "there is no input system"};
  }
  // A finger no one is holding, so a tap never disturbs a finger on the wheel or a pedal.
  int finger = 1;
  // A number is free when neither the input system nor this UI tracks it: with 1 and 2 in use, the
  // tap takes 3.
  while (in->touch(finger) != nullptr || fingers_.contains(finger)) {
    ++finger;
  }
  glm::vec2 pixels = in->toPixels(point);
  platform::InputEvent event;
  event.finger = finger;
  event.x = pixels.x;
  event.y = pixels.y;
  event.type = platform::InputEvent::Type::PointerDown;
  in->push(event);
  event.type = platform::InputEvent::Type::PointerUp;
  in->push(event);
  return {true, {}, point};
}

}  // namespace engine
