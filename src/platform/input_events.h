#pragma once
// SDL's events translated into one plain struct the engine can read without SDL.
//
// Keys carry SDL's key names ("Up", "W", "Escape", "Return", "Space"). Escape is the back key;
// Android's AC Back arrives as "Escape" too. Pointers carry a finger id and a position in
// drawable pixels: the mouse (left button) is finger 0, touch fingers get ids from 1 up
// (the lowest free one). SDL's emulated mouse-from-touch and touch-from-mouse are dropped.
// Foreground lost/gained comes from focus, minimise and SDL_APP_* events, only on change.
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

struct InputEvent {
  enum class Type {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Text,
    Tilt,
    ForegroundLost,
    ForegroundGained,
    Resize,
    Quit,
  };
  Type type = Type::Quit;
  std::string key;      // KeyDown/KeyUp: SDL key name
  bool repeat = false;  // KeyDown held down
  std::string text;     // Text: UTF-8
  int finger = 0;       // Pointer*: 0 mouse, 1.. touch
  float x = 0;          // Pointer*: drawable pixels
  float y = 0;
  bool pressed = false;  // PointerMove: a button or finger is down
  float wheelX = 0;      // Wheel: + right
  float wheelY = 0;      // Wheel: + away from the player
  float tiltX = 0;       // Tilt: accelerometer x in g (-1..1 when still)
  int width = 0;         // Resize: drawable pixels
  int height = 0;
};

const char* inputEventTypeName(InputEvent::Type type);

class InputTranslator {
 public:
  // False when the event means nothing to the game.
  bool translate(const SDL_Event& event, InputEvent& out);

 private:
  bool translateMouse(const SDL_Event& event, InputEvent& out);
  bool translateFinger(const SDL_Event& event, InputEvent& out);
  bool translateWindow(const SDL_Event& event, InputEvent& out);
  int fingerFor(long long touchId, long long fingerId, bool create);
  void releaseFinger(long long touchId, long long fingerId);
  bool setForeground(bool foreground, InputEvent& out);

  struct Finger {
    long long touchId;
    long long fingerId;
    int id;
  };
  std::vector<Finger> fingers_;
  bool foreground_ = true;
  bool mouseDown_ = false;
};

// Drains SDL's queue into `out` (appends) through one shared translator.
void pollEvents(std::vector<InputEvent>& out);

// Opens the first accelerometer, if the device has one (none on a desktop), so that Tilt
// events arrive. Needs SDL_INIT_SENSOR.
bool openTiltSensor();

}  // namespace platform
