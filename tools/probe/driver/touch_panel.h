#pragma once
// The test driver's fingers: presses, drags and releases on the HUD's own widgets, found by
// name and hit where they are drawn, through the same input path a player's touches take.
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace app {
class GameHost;
}

namespace probe {

class TouchPanel {
 public:
  // One finger each, so the wheel, a pedal and a button can be held at once.
  enum Finger { kWheelFinger = 1, kPedalFinger = 2, kButtonFinger = 3 };

  explicit TouchPanel(app::GameHost& game) : game_(game) {}

  // The centre of a shown, active widget in window pixels; nothing when it is not on screen.
  std::optional<glm::vec2> centreOf(std::string_view name) const;
  // Half the smaller side of a widget, in pixels.
  float radiusOf(std::string_view name) const;

  void down(int finger, glm::vec2 pixels);
  void move(int finger, glm::vec2 pixels);
  void up(int finger, glm::vec2 pixels);

  // The centre of a tappable button by its action name ("SeatBelt", "OKOnFullNotification"),
  // in window pixels; nothing when no such button can be tapped now.
  std::optional<glm::vec2> buttonAt(std::string_view action) const;
  // Puts the button finger down on a button; `release` lifts it on the next frame.
  bool press(std::string_view action);
  void release();

 private:
  void send(int type, int finger, glm::vec2 pixels);

  app::GameHost& game_;
  std::optional<glm::vec2> pressed_;
};

}  // namespace probe
