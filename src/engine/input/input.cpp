/*
 * Turns queued platform events into the state that the rest of the frame reads. Each apply first
 * clears what lasts one frame, then replays the queue in arrival order, so a resize or focus
 * change affects the events behind it. Held keys, live touches, tilt, focus and the quit flag
 * carry over between frames. Keys and touches outlast their press until an up event or a loss of
 * focus ends them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Key names are matched without case: "w" and "W" are the same key.
std::string folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

constexpr std::string_view kBackKey = "escape";

}  // namespace

void Input::apply() {
  startFrame();
  // A handler may push while we apply (the probe does not, but be safe): take the queue first.
  std::vector<platform::InputEvent> events;
  // The swap leaves queue_ empty, so anything pushed during the loop waits for the next apply.
  events.swap(queue_);
  for (const platform::InputEvent& event : events) {
    applyOne(event);
  }
}

void Input::startFrame() {
  down_.clear();
  up_.clear();
  repeated_.clear();
  back_ = false;
  wheel_ = glm::vec2(0);
  text_.clear();
  pointerEvents_.clear();
  // An ended touch stays listed for the frame it ended in, so readers can see the Ended phase, and
  // goes here.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = glm::vec2(0);
    touch.beganThisFrame = false;
  }
}

void Input::applyOne(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  switch (event.type) {
    case Type::KeyDown:
      applyKey(event.key, true, event.repeat);
      break;
    case Type::KeyUp:
      applyKey(event.key, false, false);
      break;
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
      applyPointer(event);
      break;
    case Type::Wheel:
      wheel_ += glm::vec2(event.wheelX, event.wheelY);
      break;
    case Type::Text:
      text_ += event.text;
      break;
    case Type::Tilt:
      tiltX_ = event.tiltX;
      break;
    case Type::ForegroundLost:
      foreground_ = false;
      // Nothing stays held while the game is away: no stuck accelerator on return.
      releaseEverything();
      break;
    case Type::ForegroundGained:
      foreground_ = true;
      break;
    case Type::Resize:
      setWindowSize(event.width, event.height);
      break;
    case Type::Quit:
      quit_ = true;
      break;
  }
}

// A press and release within one frame leaves the name in both down_ and up_ but not in held_, so
// a quick tap is still seen.
void Input::applyKey(const std::string& key, bool down, bool repeat) {
  std::string name = folded(key);
  if (!down) {
    // An up for a key not held is dropped, such as the real release after a focus loss has already
    // released it.
    if (held_.erase(name) > 0) {
      up_.insert(name);
    }
    return;
  }
  repeated_.insert(name);
  // A repeat for a key not held counts as a new press, as when a key is still down after focus
  // returns.
  if (repeat && held_.contains(name)) {
    return;
  }
  held_.insert(name);
  down_.insert(name);
  if (name == kBackKey) {
    back_ = true;
  }
}

void Input::applyPointer(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  glm::vec2 position = toCanvas({event.x, event.y});
  Touch* touch = findTouch(event.finger);
  PointerEvent out;
  out.id = event.finger;
  out.position = position;
  if (event.type == Type::PointerDown) {
    // An entry that ended earlier this frame is found too and overwritten, so an id never has two
    // entries.
    if (touch == nullptr) {
      touches_.push_back({});
      touch = &touches_.back();
    }
    *touch = Touch{event.finger, position, glm::vec2(0), TouchPhase::Began, true};
    out.kind = PointerEvent::Kind::Down;
  } else if (event.type == Type::PointerMove) {
    out.kind = PointerEvent::Kind::Move;
    // A move without a live touch is a hover: it is reported with pressed false and creates no
    // touch.
    out.pressed = touch != nullptr && touch->phase != TouchPhase::Ended;
    if (out.pressed) {
      // Deltas add up over the frame: moves from x 100 to 110 and then 125 give 25.
      touch->delta += position - touch->position;
      touch->position = position;
      // A touch that began this frame stays Began even when it moves.
      if (touch->phase == TouchPhase::Stationary) {
        touch->phase = TouchPhase::Moved;
      }
    }
  } else {
    if (touch == nullptr || touch->phase == TouchPhase::Ended) {
      return;  // an up without a down: a finger that was cancelled when the game lost focus
    }
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Ended;
    out.kind = PointerEvent::Kind::Up;
  }
  pointerEvents_.push_back(out);
}

void Input::releaseEverything() {
  for (const std::string& name : held_) {
    up_.insert(name);
  }
  held_.clear();
  for (Touch& touch : touches_) {
    // A touch already ended has had its Up or Cancel, so it gets no second ending.
    if (touch.phase != TouchPhase::Ended) {
      touch.phase = TouchPhase::Ended;
      pointerEvents_.push_back({PointerEvent::Kind::Cancel, touch.id, touch.position, false});
    }
  }
}

Touch* Input::findTouch(int id) {
  for (Touch& touch : touches_) {
    if (touch.id == id) {
      return &touch;
    }
  }
  return nullptr;
}

const Touch* Input::touch(int id) const {
  for (const Touch& touch : touches_) {
    if (touch.id == id) {
      return &touch;
    }
  }
  return nullptr;
}

bool Input::keyHeld(std::string_view name) const {
  return held_.contains(folded(name));
}

bool Input::keyDown(std::string_view name) const {
  return down_.contains(folded(name));
}

bool Input::keyUp(std::string_view name) const {
  return up_.contains(folded(name));
}

bool Input::keyRepeated(std::string_view name) const {
  return repeated_.contains(folded(name));
}

void Input::setWindowSize(int width, int height) {
  // A minimised window reports zero; keep the last real size so positions stay finite.
  if (width > 0 && height > 0) {
    window_ = {width, height};
  }
}

glm::vec2 Input::canvasSize() const {
  // The height is never zero, as it starts at the default and setWindowSize refuses zero. A 1280
  // by 720 window gives a canvas about 1066.7 wide and 600 high.
  float aspect = static_cast<float>(window_.x) / static_cast<float>(window_.y);
  return {kCanvasHeight * aspect, kCanvasHeight};
}

}  // namespace engine
