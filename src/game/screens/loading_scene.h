#pragma once
// The loading overlay "Loading": added just before a level loads, it shows a road sign with a
// true driving tip for the mode and a climbing percentage, survives the scene change beneath
// it, swallows taps meanwhile (two launches cannot overlap), and removes itself 3 s after the
// next scene has loaded. A level scene that does not exist offers to go home.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class LoadingScene : public engine::Component {
 public:
  static constexpr double kStaySeconds = 3.0;  // scaled, after the next completed load
  // What the world logs when asked for a scene it does not have.
  static constexpr std::string_view kMissingScene = "does not exist";

  std::string output;
  std::string stack;

  LoadingScene();
  ~LoadingScene() override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void Destruct();
  void HandleLog(std::string_view logString, std::string_view stackTrace, int type);
  void TakeUserToTheChapterSelect(std::string_view text);

 private:
  struct LogHook;
  std::unique_ptr<LogHook> logHook_;
  bool alertShown_ = false;
};

struct LoadingTip {
  std::string picture;  // a sign picture's path
  std::string english;
  std::string chinese;
};

class LoadingTips : public engine::Component {
 public:
  static constexpr double kStepSeconds = 0.6;  // scaled, between progress steps
  static constexpr int kFullAt = 75;           // a step that reaches this shows 100 %
  static constexpr int kHeaderFrom = 11;       // challenge and night signs from this index

  engine::Ref<engine::UiImage> signImage;
  engine::Ref<engine::UiText> signText;
  engine::Ref<engine::UiText> header;
  engine::Ref<engine::UiText> loadingPercentage;
  std::vector<LoadingTip> tips_Pravel, tips_Challenges, tips_Night;
  int loadingInt = 0;

  void awake() override;
  void start() override;
  void ShowOk();

  // The next shown percentage after `current`, with a step of 10 to 29.
  static int NextPercentage(int current, int step);

 private:
  engine::Routine progress();
};

// The older loader with a real percentage; a single instance kept across loads.
class Loading : public engine::Component {
 public:
  static inline Loading* load = nullptr;
  engine::Ref<engine::UiText> loadingPercent;

  ~Loading() override;
  void awake() override;
  void LoadLevelWithPercentage(std::string level);

 private:
  engine::Routine loadRoutine(std::string level);
  void showChildren(bool show);
};

}  // namespace game
