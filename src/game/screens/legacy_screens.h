#pragma once
// The older screens' components that some scenes still carry: the end panel inside a level and
// its pause controller, the first chapter menu and splash, the paged level panel and its level
// buttons, and the home screen's two show/hide panels. The shipped flow does not pass through
// them; a scene that carries them gets their whole behaviour.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Object;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace game {

class LevelEnd : public engine::Component {
 public:
  engine::Ref<engine::Object> winScreen, loseScreen, garage, rateus, share;
  std::vector<engine::Ref<engine::Object>> hideText;
  engine::Ref<engine::UiText> starCount;

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;
  void GotoChapterSelect();
  void Home();
  void Next() {}
  void UpdateStars() {}
};

class GamePlay : public engine::Component {
 public:
  engine::Ref<engine::Object> pauseScreenPanel;

  void awake() override;
  void update() override;
  void PauseGame();
  void ResumeGame();
  void GameOverWin();
  void GameOverLose();
  void OpenLevelSelect();
  void Retry();
};

class Chapters : public engine::Component {
 public:
  void awake() override;
  void Parking();
  void Racing();
  void TimeTrial();
  void Settings() {}

 private:
  void loadBehindLoading(const char* scene);
};

class Introduction : public engine::Component {
 public:
  static constexpr double kSplashSeconds = 2.0;
  void start() override;
};

class LevelSelectionAnim : public engine::Component {
 public:
  static inline bool canSwitch = true;
  static inline bool swipeenable = false;
  static constexpr double kSlideSeconds = 0.3;

  std::vector<engine::Ref<engine::Object>> panels;
  int currentPanel = 0;
  int panelNum = 0;
  engine::Ref<engine::Button> left, right;
  bool isBasement = false, isCartest = false, isCity = false, isSnow = false, isRain = false,
       isRoadSigns = false, isNewCity1 = false, isNewCity2 = false, isNewCity3 = false;

  void awake() override;
  void onEnable() override;
  void Leftbutton();
  void RightBtn();
  void OpenPanel(int n);
  // The stored key of the panel shown last, by the first set flag.
  std::string StoredKey() const;

 private:
  engine::Routine slide(int from, int to, bool toRight);
  void arrows();
};

class SelectLevelButtons : public engine::Component {
 public:
  int myButtonNumber = 1;
  std::string star, noStar, lockIcon;
  engine::Ref<engine::UiImage> star1, star2, star3;
  engine::Ref<engine::Object> locksprite, text;
  engine::Ref<engine::Object> pingpong;  // the pulse shown for the next level
  engine::Ref<engine::Button> thisButton;
  bool isNight = false;

  void start() override;
  void onEnable() override;
};

// Home-screen panels shown and hidden by their own buttons.
class UnlockPanel : public engine::Component {
 public:
  void awake() override;
  void ShowPanel();
  void HidePanel();
  void UnLockSkin() {}
};

class GetCoinsPanel : public engine::Component {
 public:
  void awake() override;
  void ShowPanel();
  void HidePanel();
  void GetCoins() {}
};

}  // namespace game
