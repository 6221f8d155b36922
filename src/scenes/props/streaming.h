#pragma once
// Streaming volumes: triggers in a level that add and remove the city, its road signs and the
// tunnel part as the player's car drives through them, and gates between two named scenes that
// show the loading overlay while the next one comes in. Only the player's car ("Car") counts.
#include <array>
#include <string>

#include "engine/scene/component.h"

namespace scenes::props {

inline constexpr const char* kCityScene = "cityday";
inline constexpr const char* kRoadSignsScene = "roadsigns";
inline constexpr const char* kTunnelScene = "TB_TunnelPart";
inline constexpr const char* kLoaderScene = "Loader";

class SeamlessLevelManager : public engine::Component {
 public:
  static constexpr double kDestroyDelay = 2.0;  // s after the car enters
  static constexpr double kLoadWait = 0.01;     // s
  static constexpr int kFadeScene = 140;        // build number added by the fading variant

  bool createCity = false;
  bool createRoadSigns = false;
  bool destroyCity = false;
  bool destroyRoadSigns = false;
  bool isFade = false;

  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void recordCar(engine::Collider& other);
};

class CityGate : public engine::Component {
 public:
  static constexpr double kLoadDelay = 1.0;      // s after the car enters
  static constexpr double kOverlayDelay = 0.3;   // s
  static constexpr double kOverlayLength = 1.5;  // s
  static constexpr int kShortcutFingers = 4;

  bool isTriggered = false;
  bool isTrigger = false;  // a child volume of another gate
  bool instantGameOver = false;
  std::string levelToLoad;
  std::string levelToUnload;
  bool tunnelLoaded = false;
  std::string msg1, msg2;
  std::array<std::string, 2> texts{"Careful! You\u2019ll ruin the car.",
                                   "Ouch! We could\u2019ve gotten hurt."};
  bool used = false;
  std::string commonSceneName;

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  void LoadCity();
  bool GetLoadedSceneByName(const std::string& name) const;
  void StartAnime();
  void StopAnime();
};

}  // namespace scenes::props
