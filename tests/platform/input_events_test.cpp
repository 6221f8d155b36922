/*
 * Feeds hand-made SDL events to an InputTranslator and checks the InputEvent that comes out.
 * translate() returns true when it filled the event and false when there is nothing to report. The
 * translator keeps state between calls, namely which fingers are down and whether the game is in
 * the foreground, so the order of events within a test matters. The last test goes through the
 * real SDL queue with pollEvents() instead.
 */
#include "platform/input_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using platform::InputEvent;
using platform::InputTranslator;
using Type = InputEvent::Type;

namespace {
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
// The touch device is the same for all events made here, so fingers differ only by their fingerId.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x = 0.5f, float y = 0.5f) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event windowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}
}  // namespace

TEST(InputEvents, KeysUseSdlNamesAndBackIsEscape) {
  InputTranslator t;
  InputEvent out;
  ASSERT_TRUE(t.translate(keyEvent(SDL_KEYDOWN, SDLK_UP), out));
  EXPECT_EQ(out.type, Type::KeyDown);
  EXPECT_EQ(out.key, "Up");
  ASSERT_TRUE(t.translate(keyEvent(SDL_KEYDOWN, SDLK_w, true), out));
  // The name is the capital letter although the keycode is the lower-case one, so key bindings
  // have to be written as "W".
  EXPECT_EQ(out.key, "W");
  EXPECT_TRUE(out.repeat);
  ASSERT_TRUE(t.translate(keyEvent(SDL_KEYUP, SDLK_ESCAPE), out));
  EXPECT_EQ(out.type, Type::KeyUp);
  EXPECT_EQ(out.key, "Escape");
  // The back key of a phone is reported as Escape, so the game has one key to handle for going
  // back.
  ASSERT_TRUE(t.translate(keyEvent(SDL_KEYDOWN, SDLK_AC_BACK), out));
  EXPECT_EQ(out.key, "Escape");
}

TEST(InputEvents, MouseIsFingerZeroAndTouchFingersCountFromOne) {
  InputTranslator t;
  InputEvent out;
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 50;
  ASSERT_TRUE(t.translate(down, out));
  EXPECT_EQ(out.type, Type::PointerDown);
  EXPECT_EQ(out.finger, 0);
  EXPECT_EQ(out.x, 100);
  EXPECT_EQ(out.y, 50);

  SDL_Event emulated = down;
  // SDL marks such events with this id. Letting them through would report one touch twice, once as
  // finger 0 and once as a touch finger.
  emulated.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse made from a touch
  EXPECT_FALSE(t.translate(emulated, out));

  // SDL's finger ids can be large and in no order, so they are mapped to small numbers: 9001
  // becomes 1 and 42 becomes 2, while 0 stays with the mouse.
  ASSERT_TRUE(t.translate(fingerEvent(SDL_FINGERDOWN, 9001), out));
  EXPECT_EQ(out.type, Type::PointerDown);
  EXPECT_EQ(out.finger, 1);
  ASSERT_TRUE(t.translate(fingerEvent(SDL_FINGERDOWN, 42), out));
  EXPECT_EQ(out.finger, 2);
  ASSERT_TRUE(t.translate(fingerEvent(SDL_FINGERMOTION, 9001), out));
  EXPECT_EQ(out.type, Type::PointerMove);
  EXPECT_EQ(out.finger, 1);
  ASSERT_TRUE(t.translate(fingerEvent(SDL_FINGERUP, 9001), out));
  EXPECT_EQ(out.type, Type::PointerUp);
  EXPECT_EQ(out.finger, 1);
  // Finger 9001 has gone up and freed 1, while 42 still holds 2.
  ASSERT_TRUE(t.translate(fingerEvent(SDL_FINGERDOWN, 5), out));
  EXPECT_EQ(out.finger, 1);                                            // the lowest free id again
  EXPECT_FALSE(t.translate(fingerEvent(SDL_FINGERMOTION, 777), out));  // never went down
}

TEST(InputEvents, ForegroundChangesOnlyOnce) {
  InputTranslator t;
  InputEvent out;
  ASSERT_TRUE(t.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), out));
  EXPECT_EQ(out.type, Type::ForegroundLost);
  // The foreground is already lost, so a second cause for the same state gives no event. Otherwise
  // the game would be told to pause twice for one gain.
  EXPECT_FALSE(t.translate(windowEvent(SDL_WINDOWEVENT_MINIMIZED), out));
  SDL_Event app{};
  app.type = SDL_APP_DIDENTERFOREGROUND;
  ASSERT_TRUE(t.translate(app, out));
  EXPECT_EQ(out.type, Type::ForegroundGained);
  app.type = SDL_APP_WILLENTERBACKGROUND;
  ASSERT_TRUE(t.translate(app, out));
  EXPECT_EQ(out.type, Type::ForegroundLost);
}

TEST(InputEvents, WheelTextQuit) {
  InputTranslator t;
  InputEvent out;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  ASSERT_TRUE(t.translate(wheel, out));
  EXPECT_EQ(out.type, Type::Wheel);
  EXPECT_EQ(out.wheelY, 2);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "驾");
  ASSERT_TRUE(t.translate(text, out));
  EXPECT_EQ(out.type, Type::Text);
  EXPECT_EQ(out.text, "驾");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_TRUE(t.translate(quit, out));
  EXPECT_EQ(out.type, Type::Quit);
}

TEST(InputEvents, PollEventsDrainsTheQueue) {
  // The event queue needs this subsystem, and the matching SDL_QuitSubSystem call at the end gives
  // it back.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::vector<InputEvent> events;
  platform::pollEvents(events);  // whatever was queued before
  events.clear();
  SDL_Event key = keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  platform::pollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].key, "Escape");
  EXPECT_EQ(events[1].type, Type::Quit);
  // The queue is empty now, and the count staying at two shows that pollEvents() adds to the
  // vector without clearing it. A caller that reuses the vector has to clear it itself.
  platform::pollEvents(events);
  EXPECT_EQ(events.size(), 2u);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
