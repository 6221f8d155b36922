/*
 * Turns the frame's pointer events into calls on PointerTarget components, and the laid-out tree
 * into a draw list. The steps of beginFrame depend on their order: canvases get their size, the
 * dialog layer is arranged, the back key is answered, and then events are hit-tested against that
 * state. What a finger did earlier lives in fingers_, keyed by event id, so a drag or release goes
 * to the object that took the press. An open modal dialog diverts new presses to layer_, and
 * buildDrawList paints that layer last, above the canvases.
 */
#include "engine/ui/ui_system.h"

#include <spdlog/spdlog.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_painter.h"
#include "platform/host_dialogs.h"

namespace engine {

namespace {

// Every component of an object that takes pointers, gathered first: a handler may add or
// remove components.
std::vector<PointerTarget*> targetsOf(Object* object) {
  std::vector<PointerTarget*> out;
  // Null and destroyed objects yield no targets, so callers can send to whatever a hit test or a
  // finger holds without checking it first.
  if (object == nullptr || object->destroyed()) {
    return out;
  }
  for (const auto& component : object->components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target != nullptr && component->isActiveAndEnabled()) {
      out.push_back(target);
    }
  }
  return out;
}

template <typename Call>
void send(Object* object, Call call) {
  for (PointerTarget* target : targetsOf(object)) {
    call(*target);
  }
}

}  // namespace

UiSystem::UiSystem(World* world)
    : world_(world),
      fonts_(std::make_unique<FontRegistry>()),
      layouter_(std::make_unique<TextLayouter>(*fonts_)),
      atlas_(std::make_unique<UiAtlas>(*fonts_)) {}

UiSystem::~UiSystem() = default;

void UiSystem::beginFrame(World& world) {
  world_ = &world;
  syncCanvases();
  arrangeDialogs();
  answerBack();
  Input* in = input();
  if (in == nullptr) {
    return;
  }
  for (const PointerEvent& event : in->pointerEvents()) {
    route(event);
  }
}

void UiSystem::arrangeDialogs() {
  if (dialogs_ != nullptr) {
    layer_.arrange(*dialogs_, canvasSize(), *fonts_, *layouter_, pixelsPerUnit());
  } else {
    // Starting over with an empty layer drops the boxes of dialogs arranged earlier, which could
    // otherwise still be hit.
    layer_ = DialogLayer();
  }
}

const DialogLayer& UiSystem::dialogLayer() {
  arrangeDialogs();
  return layer_;
}

void UiSystem::answerBack() {
  // With a dialog open the back key is the dialog's: it presses its last button, and the game
  // underneath never sees the press.
  Input* in = input();
  if (in == nullptr || dialogs_ == nullptr || !in->backPressed()) {
    return;
  }
  std::vector<platform::DialogView> open = dialogs_->openDialogs();
  if (!open.empty()) {
    in->consumeBack();
    dialogs_->dismiss(open.back().id);
    // The pointer events routed next in this frame must not be tested against the dialog that was
    // just dismissed.
    arrangeDialogs();
  }
}

void UiSystem::route(const PointerEvent& event) {
  Finger& finger = fingers_[event.id];
  PointerData data;
  data.id = event.id;
  data.position = event.position;
  data.delta = event.position - finger.last;
  data.pressPosition = finger.pressPosition;
  // Overwritten only after the delta above has been taken from the previous position.
  finger.last = event.position;
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      routeDown(event, finger, data);
      break;
    case PointerEvent::Kind::Move:
      // A press that began on the dialog layer stays there: it neither drags nor hovers world
      // widgets, even if the dialog closes before the finger lifts.
      if (finger.onLayer) {
        break;
      }
      if (finger.down && finger.pressed) {
        // The drag goes to the pressed object even after the finger has slid off it; over tells
        // the widget which of the two it is.
        data.over = handlerAt(event.position) == finger.pressed.get();
        send(finger.pressed.get(), [&](PointerTarget& t) { t.pointerDrag(data); });
      }
      // Under a modal dialog a mouse that merely moves changes no hover, while a finger that was
      // already down when the dialog opened still causes enter and leave calls.
      if (!layer_.modal() || finger.down) {
        hover(finger, handlerAt(event.position), data);
      }
      break;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      routeUp(event, finger, data, event.kind == PointerEvent::Kind::Cancel);
      break;
  }
}

void UiSystem::routeDown(const PointerEvent& event, Finger& finger, PointerData& data) {
  finger.down = true;
  finger.pressPosition = event.position;
  data.pressPosition = event.position;
  finger.onLayer = layer_.modal();
  if (finger.onLayer) {
    // A modal dialog swallows the press; only its own buttons answer.
    const DialogButtonBox* button = layer_.buttonAt(event.position);
    finger.dialogId = button != nullptr ? button->dialogId : 0;
    finger.dialogLabel = button != nullptr ? button->label : std::string();
    return;
  }
  Object* target = handlerAt(event.position);
  blurInputs(target);
  hover(finger, target, data);
  finger.pressed = target;
  data.over = true;
  send(target, [&](PointerTarget& t) { t.pointerDown(data); });
}

void UiSystem::routeUp(const PointerEvent& event, Finger& finger, PointerData& data, bool cancel) {
  if (finger.onLayer) {
    const DialogButtonBox* button = layer_.buttonAt(event.position);
    // The release must be on the button that was pressed. Id and label are compared instead of the
    // box's address, because the layer may have been arranged anew in between.
    bool same = button != nullptr && button->dialogId == finger.dialogId &&
                button->label == finger.dialogLabel;
    if (same && !cancel && dialogs_ != nullptr) {
      dialogs_->press(finger.dialogId, finger.dialogLabel);
      arrangeDialogs();
    }
    fingers_.erase(event.id);
    return;
  }
  Object* pressed = finger.pressed.get();
  // Worked out before pointerUp runs, so whatever that handler moves or hides cannot change
  // whether this release is a click.
  data.over = pressed != nullptr && handlerAt(event.position) == pressed;
  send(pressed, [&](PointerTarget& t) { t.pointerUp(data); });
  // A cancelled press has had its pointerUp, so the widget can end its pressed state, but it never
  // becomes a click.
  if (data.over && !cancel) {
    send(pressed, [&](PointerTarget& t) { t.pointerClick(data); });
  }
  // A lifted finger is nowhere; the mouse stays where it is.
  bool mouse = event.id == 0 && !cancel;
  if (!mouse) {
    hover(finger, nullptr, data);
    // finger refers into this map, so the hover call has to come before the erase and nothing may
    // touch finger after it.
    fingers_.erase(event.id);
    return;
  }
  finger.pressed.reset();
  finger.down = false;
}

void UiSystem::hover(Finger& finger, Object* target, const PointerData& data) {
  Object* previous = finger.hovered.get();
  if (previous == target) {
    return;
  }
  finger.hovered = target;
  send(previous, [&](PointerTarget& t) { t.pointerLeave(data); });
  send(target, [&](PointerTarget& t) { t.pointerEnter(data); });
}

// A press on empty space passes null, which matches no field and so blurs the focused one; a press
// on the focused field itself leaves it alone.
void UiSystem::blurInputs(Object* target) {
  for (InputField* field : world().findComponents<InputField>()) {
    if (field->focused() && &field->object() != target) {
      field->blur();
    }
  }
}

void UiSystem::buildDrawList(UiDrawList& out) {
  out.clear();
  syncCanvases();
  glm::vec2 size = canvasSize();
  out.canvasWidth = size.x;
  out.canvasHeight = size.y;
  UiPainter painter(out, *atlas_, *layouter_, pixelsPerUnit());
  painter.setImages(&images_);
  for (const UiNode& node : nodes()) {
    if (node.alpha <= 0) {
      continue;
    }
    painter.setGroup(node.alpha, node.grey);
    painter.setClip(node.clip);
    for (const auto& component : node.object->components()) {
      auto* graphic = dynamic_cast<UiGraphic*>(component.get());
      if (graphic != nullptr && graphic->isActiveAndEnabled()) {
        graphic->draw(painter, node.laidOut, node.screen);
      }
    }
  }
  // Dialogs may have opened or closed since beginFrame, and the picture has to show the present
  // ones.
  arrangeDialogs();
  layer_.draw(painter);
}

}  // namespace engine
