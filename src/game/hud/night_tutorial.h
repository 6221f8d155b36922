#pragma once
// The headlight tutorial of night levels: the instructor asks for the headlights, then for the
// high beam, then says well done; done once a third beam press reaches it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class NightTutorial : public engine::Component {
 public:
  static constexpr double kWellDoneSeconds = 4.0;

  engine::Ref<engine::UiImage> instructorImage;
  engine::Ref<engine::UiImage> instructorImage2;
  engine::Ref<engine::UiText> instructionsText;
  engine::Ref<engine::UiText> instructionsText2;
  engine::Ref<engine::Object> panel1;  // wheel-left arrangement
  engine::Ref<engine::Object> panel2;  // wheel-right arrangement
  int textCounter = 0;

  // The stored "nightTutorialDone": read as the int 1, written as a bool with a save.
  static bool nightTutorialDone();
  static void setNightTutorialDone(bool done);

  NightTutorial();
  void awake() override;
  void start() override;
  void update() override;

  void UpdateText();
  void UpdateNightTutorial();
  void HidePopUp();
  void HideNotification();

 private:
  void setTexts(const std::string& text);
};

}  // namespace game
