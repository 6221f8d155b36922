#pragma once
// The new-car offer over the win screen: one catalogue car, named by its garage number, shown
// turning and offered for coins. Drive now pays, unlocks it, makes it the current car and starts
// the next level; later goes back to the win screen and flags the car in the menus.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class NewCarUnlocked : public engine::Component {
 public:
  static inline NewCarUnlocked* instance = nullptr;
  static constexpr float kSmallScale = 0.2f;  // the buses and trucks
  static constexpr float kScale = 0.3f;
  static constexpr float kPoliceScale = 0.4f;  // the development aid's 1969 police car
  static constexpr int kLastForcedCar = 24;

  engine::Ref<engine::Object> popup1, popup2;
  bool CarUnlockPopUpActive = true;
  engine::Ref<engine::Object> CarPos_Ros;
  engine::Ref<engine::UiText> NewCarCoinsText;
  engine::Ref<engine::Object> interimCanvas;
  engine::Ref<engine::Object> CarToDisplay;
  int CarNoToinstantiate = 0;
  int forced_CarNumb = 0;

  ~NewCarUnlocked() override;
  void awake() override;
  void start() override;

  void OK();
  void DriveNow();
  void Home();
  void StartLevel(const std::string& levelScene);
  void ForceDisplayCar();
  // The chapter prefix of the offer's events.
  static std::string ChapterPrefix();
  static float ScaleFor(const std::string& carName);

 private:
  void display(std::size_t index, bool forced);
  engine::Routine StartSceneCo(std::string levelScene);
};

}  // namespace game
