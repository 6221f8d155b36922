#pragma once
// A world with input and UI, a canvas, and helpers that act as fingers and keys do.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  UiFixture() : world(clock, random, scenes) {
    input = &world.addSystem<Input>();
    ui = &world.addSystem<UiSystem>(&world);
    canvas = &world.create("Canvas");
    canvas->add<Canvas>();
  }

  void resize(int width, int height) {
    platform::InputEvent event;
    event.type = platform::InputEvent::Type::Resize;
    event.width = width;
    event.height = height;
    input->push(event);
    frame();
  }

  void frame() {
    clock.advance(kFrame);
    world.frame(kFrame);
  }

  // A finger event at a canvas position (the app hands pixels; convert as it would).
  void finger(platform::InputEvent::Type type, int id, glm::vec2 canvasPoint) {
    glm::vec2 pixels = input->toPixels(canvasPoint);
    platform::InputEvent event;
    event.type = type;
    event.finger = id;
    event.x = pixels.x;
    event.y = pixels.y;
    input->push(event);
  }
  void down(int id, glm::vec2 p) { finger(platform::InputEvent::Type::PointerDown, id, p); }
  void move(int id, glm::vec2 p) { finger(platform::InputEvent::Type::PointerMove, id, p); }
  void up(int id, glm::vec2 p) { finger(platform::InputEvent::Type::PointerUp, id, p); }

  // A rect placed by its top-left corner in its parent.
  UiRect& rectAt(Object& object, glm::vec2 topLeft, glm::vec2 size) {
    auto& rect = object.add<UiRect>();
    rect.place({0, 0}, topLeft, size);
    return rect;
  }

  // A button with a panel and a label, its handler answered by a recorder component.
  Button& button(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                 Object* parent = nullptr) {
    Object& object = world.create(name, parent != nullptr ? parent : canvas);
    rectAt(object, topLeft, size);
    object.add<UiImage>().cornerRadius = 12;
    auto& b = object.add<Button>();
    b.handler = name;
    Object& label = world.create("label", &object);
    label.add<UiRect>().stretch();
    label.add<UiText>().text = name;
    return b;
  }

  SimulatedClock clock{0};
  Random random;
  SceneRegistry scenes;
  World world;
  Input* input = nullptr;
  UiSystem* ui = nullptr;
  Object* canvas = nullptr;
};

// Records the named actions it receives.
class Recorder : public Component {
 public:
  void listen(const std::string& name) {
    action(name, [this, name](std::string_view argument) {
      calls.push_back(name + "(" + std::string(argument) + ")");
    });
  }
  std::vector<std::string> calls;
};

}  // namespace engine::test
