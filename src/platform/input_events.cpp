/*
 * Turns SDL events into the program's own input events, with pointer positions in drawable pixels.
 * pollEvents() drains SDL's queue through one long-lived InputTranslator, whose translate() picks
 * a handler by event type and returns false for events to be dropped. The translator remembers
 * what single events do not tell: which fingers are down, whether the left mouse button is held
 * and whether the program is in the foreground. Events therefore have to reach the same translator
 * in the order they arrived.
 */
#include "platform/input_events.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

const char* inputEventTypeName(InputEvent::Type type) {
  switch (type) {
    case InputEvent::Type::KeyDown:
      return "keyDown";
    case InputEvent::Type::KeyUp:
      return "keyUp";
    case InputEvent::Type::PointerDown:
      return "pointerDown";
    case InputEvent::Type::PointerMove:
      return "pointerMove";
    case InputEvent::Type::PointerUp:
      return "pointerUp";
    case InputEvent::Type::Wheel:
      return "wheel";
    case InputEvent::Type::Text:
      return "text";
    case InputEvent::Type::Tilt:
      return "tilt";
    case InputEvent::Type::ForegroundLost:
      return "foregroundLost";
    case InputEvent::Type::ForegroundGained:
      return "foregroundGained";
    case InputEvent::Type::Resize:
      return "resize";
    case InputEvent::Type::Quit:
      return "quit";
  }
  return "?";
}

namespace {

struct Scale {
  // The defaults leave mouse coordinates unchanged when no window is found; a drawable size of 0
  // marks that case.
  float x = 1, y = 1;
  int drawableW = 0, drawableH = 0;
};

// Window coordinates to drawable pixels, for the window an event belongs to.
Scale scaleFor(Uint32 windowId) {
  Scale s;
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  // An event may carry no window id, or one whose window is gone; the window under the mouse then
  // stands in.
  if (!window)
    window = SDL_GetMouseFocus();
  if (!window)
    return s;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &s.drawableW, &s.drawableH);
  // Falls back to the window size when no GL drawable size is reported, which gives a scale of 1.
  if (s.drawableW <= 0 || s.drawableH <= 0)
    SDL_GetWindowSize(window, &s.drawableW, &s.drawableH);
  if (w > 0 && h > 0 && s.drawableW > 0 && s.drawableH > 0) {
    // On a high-density display a window of 800 by 600 may have a drawable of 1600 by 1200; both
    // factors are then 2, and a click at (100, 50) lands on pixel (200, 100).
    s.x = static_cast<float>(s.drawableW) / static_cast<float>(w);
    s.y = static_cast<float>(s.drawableH) / static_cast<float>(h);
  }
  return s;
}

std::string keyName(SDL_Keycode key) {
  // Android's back key is reported under the name of the desktop Escape key, so one binding serves
  // both.
  if (key == SDLK_AC_BACK)
    return "Escape";
  const char* name = SDL_GetKeyName(key);
  return name ? name : "";
}

}  // namespace

int InputTranslator::fingerFor(long long touchId, long long fingerId, bool create) {
  // Matches on device and finger together, since finger ids are only distinct within one touch
  // device.
  for (const Finger& f : fingers_) {
    if (f.touchId == touchId && f.fingerId == fingerId)
      return f.id;
  }
  if (!create)
    return -1;
  // Picks the lowest free id, starting at 1 because 0 is the mouse. With fingers 1 and 2 down,
  // lifting 1 makes the next touch 1 again while the other keeps 2.
  int id = 1;
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) {
    ++id;
  }
  fingers_.push_back({touchId, fingerId, id});
  return id;
}

void InputTranslator::releaseFinger(long long touchId, long long fingerId) {
  std::erase_if(fingers_,
                [&](const Finger& f) { return f.touchId == touchId && f.fingerId == fingerId; });
}

bool InputTranslator::setForeground(bool foreground, InputEvent& out) {
  // SDL reports one switch through several events, such as focus lost followed by minimized. Only
  // the first changes the state, so the receiver gets losses and gains strictly in turn.
  if (foreground == foreground_)
    return false;
  foreground_ = foreground;
  out.type = foreground ? InputEvent::Type::ForegroundGained : InputEvent::Type::ForegroundLost;
  return true;
}

bool InputTranslator::translate(const SDL_Event& e, InputEvent& out) {
  // Starts from a fresh event, so no field survives from the previous one; pollEvents() depends on
  // this, as it reuses an object it has moved from.
  out = InputEvent{};
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.type = InputEvent::Type::Quit;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      out.key = keyName(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      // A key for which SDL has no name is dropped, as receivers could not tell it from another.
      return !out.key.empty();
    case SDL_TEXTINPUT:
      out.type = InputEvent::Type::Text;
      out.text = e.text.text;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return translateMouse(e, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return translateFinger(e, out);
    case SDL_SENSORUPDATE: {
      SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.sensor.which);
      // Other sensors use the same event type, so only an accelerometer passes.
      if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL)
        return false;
      out.type = InputEvent::Type::Tilt;
      // Converts metres per second squared to units of gravity: a reading of 4.9 becomes about
      // 0.5.
      out.tiltX = e.sensor.data[0] / SDL_STANDARD_GRAVITY;
      return true;
    }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      return setForeground(false, out);
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return setForeground(true, out);
    case SDL_WINDOWEVENT:
      return translateWindow(e, out);
    default:
      return false;
  }
}

// The mouse is finger 0; the mouse events SDL makes up from touches are dropped.
bool InputTranslator::translateMouse(const SDL_Event& e, InputEvent& out) {
  if (e.type == SDL_MOUSEWHEEL) {
    if (e.wheel.which == SDL_TOUCH_MOUSEID)
      return false;
    // With the flipped direction SDL delivers the wheel values negated; multiplying by -1 restores
    // the usual sign.
    float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    out.type = InputEvent::Type::Wheel;
    out.wheelX = e.wheel.preciseX * sign;
    out.wheelY = e.wheel.preciseY * sign;
    return true;
  }
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID)
      return false;
    Scale s = scaleFor(e.motion.windowID);
    out.type = InputEvent::Type::PointerMove;
    out.finger = 0;
    out.x = static_cast<float>(e.motion.x) * s.x;
    out.y = static_cast<float>(e.motion.y) * s.y;
    // A motion event is reported with the left button's state as the last button event left it,
    // which lets receivers tell a drag from a hover.
    out.pressed = mouseDown_;
    return true;
  }
  // Other buttons are dropped before mouseDown_ changes, so a right click cannot start or end a
  // drag.
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
    return false;
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  mouseDown_ = down;
  Scale s = scaleFor(e.button.windowID);
  out.type = down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
  out.finger = 0;
  out.x = static_cast<float>(e.button.x) * s.x;
  out.y = static_cast<float>(e.button.y) * s.y;
  out.pressed = down;
  return true;
}

bool InputTranslator::translateFinger(const SDL_Event& e, InputEvent& out) {
  // SDL can also make touches up from the mouse. The mouse is already handled as finger 0, so
  // these would count it twice.
  if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
    return false;
  bool down = e.type == SDL_FINGERDOWN;
  // Only a touch going down may create an id; moves and lifts must find an existing one.
  int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, down);
  if (id < 0)
    return false;  // a finger we never saw go down
  // The id was read above, so the lift event still carries it although it is free for the next
  // touch from here on.
  if (e.type == SDL_FINGERUP)
    releaseFinger(e.tfinger.touchId, e.tfinger.fingerId);
  Scale s = scaleFor(e.tfinger.windowID);
  out.type =
      down ? InputEvent::Type::PointerDown
           : (e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove);
  out.finger = id;
  // Touch positions are fractions of the window from 0 to 1, so they are multiplied by the
  // drawable size and not by the scale: 0.25 across 1600 pixels is 400.
  out.x = e.tfinger.x * static_cast<float>(s.drawableW);
  out.y = e.tfinger.y * static_cast<float>(s.drawableH);
  out.pressed = e.type != SDL_FINGERUP;
  return true;
}

bool InputTranslator::translateWindow(const SDL_Event& e, InputEvent& out) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return setForeground(false, out);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return setForeground(true, out);
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      Scale s = scaleFor(e.window.windowID);
      out.type = InputEvent::Type::Resize;
      // The size is given in drawable pixels, like pointer positions; the event's own window size
      // serves only when the drawable size is unknown.
      out.width = s.drawableW > 0 ? s.drawableW : e.window.data1;
      out.height = s.drawableH > 0 ? s.drawableH : e.window.data2;
      return true;
    }
    default:
      return false;
  }
}

void pollEvents(std::vector<InputEvent>& out) {
  // Static because held fingers, the mouse button and the foreground state must carry over from
  // one call to the next.
  static InputTranslator translator;
  SDL_Event event;
  InputEvent translated;
  while (SDL_PollEvent(&event)) {
    // Events are appended, so whatever out already holds stays in front.
    if (translator.translate(event, translated))
      out.push_back(std::move(translated));
  }
}

bool openTiltSensor() {
  // The sensor subsystem is started on first use, and a failure to start it means no tilt input.
  if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
    return false;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    // Only the first accelerometer is tried. It is left open on success, because SDL sends updates
    // only for opened sensors.
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
      return SDL_SensorOpen(i) != nullptr;
  }
  return false;
}

}  // namespace platform
