#pragma once
// Experience from stars: the win screen's XP panel (a level-up pays a bonus and hands the coin
// counter back), the XP bar of the menus and the end screen, and the XP gates that open the
// challenges, night driving and free drive without coins. Also the celebration effect chosen in
// turn, and a tick mark shown for two seconds.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Object;
class Slider;
class UiText;
}  // namespace engine

namespace game {

struct XpLevel {
  float xpLevel = 0;     // 0.1 per star
  int xpLevelUP = 0;     // its whole part
  int totalXPCount = 1;  // shown level: xpLevelUP + 1
};
// The XP level of a star total (also stores totalXPCount).
XpLevel ComputeXpLevel(int totalStars);
// The XP gates, in order: challenges, night, free drive.
void CheckForChapterUnlock();
// Level-up bonus: 1.25 per coin, truncated, then rounded up to a multiple of 10.
int LevelUpBonus(int levelCoins);

class InterimScreenXPManager : public engine::Component {
 public:
  static inline InterimScreenXPManager* _inst = nullptr;

  float xpLevel = 0;
  int xpLevelUP = 0;
  float xpLevelInc = 0;
  int coinsToAdd = 0;
  int duration = 5;
  bool coinsUpdated = true;
  engine::Ref<engine::Object> interimCar;
  engine::Ref<engine::Object> XPPanel, XPBarGlow, CoinsAnimation;
  engine::Ref<engine::Slider> XPFillSlider;
  engine::Ref<engine::UiText> XPLevelText, levelBonusText;
  engine::Ref<engine::Button> okButton;

  ~InterimScreenXPManager() override;
  void awake() override;
  void start() override;

  void Collect();
  void OK();
  void StartXPAnim();

 private:
  engine::Routine closing();
};

class CalculateXP : public engine::Component {
 public:
  engine::Ref<engine::Slider> XPFillSlider;
  engine::Ref<engine::UiText> XPLevelText;
  engine::Ref<engine::Object> XPBarGlow;
  int duration = 3;
  int xpLevelUP = 0;
  float xpLevel = 0;
  float xpLevelInc = 0;

  void start() override;
  // The bar's value at a share of the run from `start` by `target`, wrapped past full.
  static float BarEnd(float start, float target);

 private:
  engine::Routine animate(float target);
};

class ParticleSpawner : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> particleSystems;
  engine::Ref<engine::Object> currentParticle;
  int pindex = 0;

  void start() override;
  void DestroyCurrent();

 private:
  engine::Routine burst();
};

class TickmarkScript : public engine::Component {
 public:
  void awake() override;
  void showTickMark();

 private:
  engine::Routine show();
};

}  // namespace game
