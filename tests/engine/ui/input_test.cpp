/*
 * Feeds made-up platform events to Input and checks the state it reports. push() queues an event
 * and apply() turns the queue into one frame's state, so each apply() in these tests stands for a
 * frame. States of one frame, such as key presses, typed text and ended touches, are gone after
 * the next apply(), while held keys and tilt stay. Pointer positions go in as window pixels and
 * come out in units of a canvas 600 high.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine::test {
namespace {

using Type = platform::InputEvent::Type;

platform::InputEvent key(Type type, const char* name, bool repeat = false) {
  platform::InputEvent event;
  event.type = type;
  event.key = name;
  event.repeat = repeat;
  return event;
}

platform::InputEvent pointer(Type type, int finger, float x, float y) {
  platform::InputEvent event;
  event.type = type;
  event.finger = finger;
  event.x = x;
  event.y = y;
  return event;
}

TEST(InputTest, KeysAreDownForOneFrameHeldUntilUpAndIgnoreCase) {
  Input input;
  input.push(key(Type::KeyDown, "W"));
  input.apply();
  // Pushed as "W" but asked for as "w", which covers the case folding in lookups.
  EXPECT_TRUE(input.keyDown("w"));
  EXPECT_TRUE(input.keyHeld("W"));

  input.push(key(Type::KeyDown, "W", true));  // the key repeating while held
  input.apply();
  EXPECT_FALSE(input.keyDown("W")) << "a repeat is not a new press";
  EXPECT_TRUE(input.keyRepeated("W"));
  EXPECT_TRUE(input.keyHeld("W"));

  input.push(key(Type::KeyUp, "W"));
  input.apply();
  EXPECT_TRUE(input.keyUp("W"));
  EXPECT_FALSE(input.keyHeld("W"));
  // An empty queue still counts as a frame, and that is what clears the release.
  input.apply();
  EXPECT_FALSE(input.keyUp("W"));
}

TEST(InputTest, BackKeyIsOnePressThatOneLayerCanTake) {
  Input input;
  input.push(key(Type::KeyDown, "Escape"));
  input.apply();
  EXPECT_TRUE(input.backPressed());
  // Consuming hides the press at once, within the same frame, so a layer asked later does not
  // react to it as well.
  input.consumeBack();
  EXPECT_FALSE(input.backPressed());
  input.push(key(Type::KeyDown, "Escape", true));
  input.apply();
  EXPECT_FALSE(input.backPressed()) << "holding back does not press it again";
}

TEST(InputTest, TouchesMoveThroughTheirPhasesInCanvasUnits) {
  Input input;  // 1280x720 until told otherwise: 1.2 pixels per unit
  input.push(pointer(Type::PointerDown, 1, 120, 240));
  input.apply();
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
  // 120 / 1.2 = 100 and 240 / 1.2 = 200.
  EXPECT_NEAR(input.touches()[0].position.x, 100, 1e-3);
  EXPECT_NEAR(input.touches()[0].position.y, 200, 1e-3);

  input.push(pointer(Type::PointerMove, 1, 132, 240));
  input.apply();
  EXPECT_EQ(input.touch(1)->phase, TouchPhase::Moved);
  // The move is 12 pixels, or 10 units; delta is scaled like the position.
  EXPECT_NEAR(input.touch(1)->delta.x, 10, 1e-4);

  input.apply();
  EXPECT_EQ(input.touch(1)->phase, TouchPhase::Stationary);

  input.push(pointer(Type::PointerUp, 1, 132, 240));
  input.apply();
  EXPECT_EQ(input.touch(1)->phase, TouchPhase::Ended);
  // An ended touch is reported for one frame and then forgotten, so a lookup by finger gives null.
  input.apply();
  EXPECT_EQ(input.touch(1), nullptr);

  // A tap within one frame still shows as a touch that began and ended.
  input.push(pointer(Type::PointerDown, 2, 10, 10));
  input.push(pointer(Type::PointerUp, 2, 10, 10));
  input.apply();
  ASSERT_NE(input.touch(2), nullptr);
  EXPECT_TRUE(input.touch(2)->beganThisFrame);
  EXPECT_EQ(input.touch(2)->phase, TouchPhase::Ended);
  // The touch shows its last phase, but both events stay in the list, in case a reader needs the
  // press as well as the release.
  EXPECT_EQ(input.pointerEvents().size(), 2u);
}

TEST(InputTest, LosingTheForegroundReleasesKeysAndFingers) {
  Input input;
  input.push(key(Type::KeyDown, "Up"));
  input.push(pointer(Type::PointerDown, 1, 50, 50));
  input.apply();
  platform::InputEvent lost;
  lost.type = Type::ForegroundLost;
  input.push(lost);
  input.apply();
  EXPECT_FALSE(input.foreground());
  EXPECT_FALSE(input.keyHeld("Up"));
  // The key was never released by an event; losing the foreground makes up the release, so code
  // waiting for keyUp is not left hanging.
  EXPECT_TRUE(input.keyUp("Up"));
  ASSERT_EQ(input.pointerEvents().size(), 1u);
  EXPECT_EQ(input.pointerEvents()[0].kind, PointerEvent::Kind::Cancel);
  input.push(pointer(Type::PointerUp, 1, 50, 50));  // the late up of a cancelled finger
  input.apply();
  // The cancel already ended this finger. Passing the late up on would give a release without a
  // press.
  EXPECT_TRUE(input.pointerEvents().empty());
}

TEST(InputTest, TextWheelTiltAndResizeArrive) {
  Input input;
  platform::InputEvent text;
  text.type = Type::Text;
  text.text = "路";
  platform::InputEvent wheel;
  wheel.type = Type::Wheel;
  wheel.wheelY = 1;
  platform::InputEvent tilt;
  tilt.type = Type::Tilt;
  tilt.tiltX = -0.25f;
  platform::InputEvent resize;
  resize.type = Type::Resize;
  resize.width = 2400;
  resize.height = 1080;
  // Events of one frame combine by kind: the two texts join, the two wheel steps add up to 2, and
  // tilt is a plain reading.
  for (const auto& event : {text, text, wheel, wheel, tilt, resize}) {
    input.push(event);
  }
  input.apply();
  EXPECT_EQ(input.text(), "路路");
  EXPECT_EQ(input.wheel(), glm::vec2(0, 2));
  EXPECT_FLOAT_EQ(input.tiltX(), -0.25f);
  // 1080 pixels for 600 units is a scale of 1.8, and 2400 / 1.8 = 1333.333.
  EXPECT_NEAR(input.canvasSize().x, 1333.333f, 0.01f);
  input.apply();
  EXPECT_TRUE(input.text().empty());
  EXPECT_FLOAT_EQ(input.tiltX(), -0.25f) << "tilt holds its last reading";
}

}  // namespace
}  // namespace engine::test
