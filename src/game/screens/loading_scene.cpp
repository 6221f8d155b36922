/*
 * Keeps an overlay up across a scene change and times its removal from the world's scene-loaded
 * event. While LoadingScene lives, a sink on the default logger queues log lines, update drains
 * them, and HandleLog turns a missing-scene line into one alert whose buttons both lead to
 * ChapterSelect. LoadingTips picks one sign at start, then climbs a percentage by random steps
 * that are not tied to the load itself. Loading is a separate path: it starts a load by name and
 * shows its child objects while that load is pending.
 */
#include "game/screens/loading_scene.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/services/ad_show.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {
constexpr const char* kOwnScene = "Loading";

// Hands the run's log lines to the overlays while one is up, as a missing level scene is only
// ever reported there.
class OverlaySink : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  // The base sink calls this with mutex_ held, so pushing needs no lock here. The payload is only
  // a view into the logger's buffer, hence the copy.
  void sink_it_(const spdlog::details::log_msg& message) override {
    std::string text(message.payload.data(), message.payload.size());
    pending_.push_back(std::move(text));
  }
  void flush_() override {}

 public:
  // Takes the same mutex as the logging side and leaves the queue empty. The lock is released
  // before the caller handles a line, so anything logged during that handling waits for the next
  // call instead of deadlocking.
  std::vector<std::string> take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(pending_, {});
  }

 private:
  std::vector<std::string> pending_;
};

}  // namespace

struct LoadingScene::LogHook {
  std::shared_ptr<OverlaySink> sink = std::make_shared<OverlaySink>();
  // Holding the logger lets the destructor remove the sink from the logger it was added to, even
  // if the default logger has been replaced since.
  std::shared_ptr<spdlog::logger> logger = spdlog::default_logger();
  LogHook() { logger->sinks().push_back(sink); }
  ~LogHook() {
    auto& sinks = logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
  }
};

namespace {

// Each overlay listens for itself: the listener outlives it but then reads an empty handle.
void listenForLoads(LoadingScene& overlay) {
  engine::Ref<LoadingScene> self(&overlay);
  overlay.world().onSceneLoaded([self](const std::string& name) {
    if (name != kOwnScene && self) {
      self->invoke("Destruct", LoadingScene::kStaySeconds);
    }
  });
}
}  // namespace

// Constructor and destructor are defined here because LogHook is complete only at this point, and
// unique_ptr needs the full type to delete it.
LoadingScene::LoadingScene() = default;
LoadingScene::~LoadingScene() = default;

void LoadingScene::awake() {
  action("Destruct", [this](std::string_view) { Destruct(); });
  action("TakeUserToTheChapterSelect",
         [this](std::string_view text) { TakeUserToTheChapterSelect(text); });
  listenForLoads(*this);
  logHook_ = std::make_unique<LogHook>();
}

void LoadingScene::start() {
  world().keepAcrossLoads(object());
  world().setTimeScale(1);  // a level restarted from the pause overlay runs again
}

void LoadingScene::update() {
  // The hook is null before awake and again after onDestroy.
  if (!logHook_) {
    return;
  }
  for (const std::string& line : logHook_->sink->take()) {
    HandleLog(line, {}, 0);
  }
}

void LoadingScene::onDestroy() {
  logHook_.reset();
}

void LoadingScene::Destruct() {
  // Several scene loads can each schedule this call; the test lets only the first one destroy the
  // object and report the end of the load.
  if (object().destroyed()) {
    return;
  }
  world().destroy(&object());
  AdShow::AdLoadEnd();
}

void LoadingScene::HandleLog(std::string_view logString, std::string_view stackTrace, int type) {
  (void)type;
  output = logString;
  stack = stackTrace;
  // Both fragments must be in the line: "scene 'X' does not exist" raises the alert, while a line
  // with only one of them is just stored in output.
  if (alertShown_ || logString.find("scene '") == std::string_view::npos ||
      logString.find(kMissingScene) == std::string_view::npos) {
    return;
  }
  auto* dialogs = platformServices().dialogs;
  if (dialogs == nullptr) {
    return;
  }
  // Set only once a dialog service was found, so a line that arrives without one does not use up
  // the single alert.
  alertShown_ = true;
  // The player may answer after the overlay is gone, so the life token is tested before this is
  // used. The captured text pointer stays valid because both callers pass string literals.
  auto home = [life = life(), this](const char* text) {
    return [life, this, text] {
      if (!life.expired()) {
        TakeUserToTheChapterSelect(text);
      }
    };
  };
  std::string notNow = AdShow::AdFanYi("以后再说", "Not Now");
  std::string reset = AdShow::AdFanYi("重置", "Reset");
  dialogs->showAlert(
      AdShow::AdFanYi("哎呀！我们被堵在路上了。", "Oops! We’re stuck in a traffic jam."),
      AdShow::AdFanYi("设备存储空间不足或下载出错时会出现这种情况。\n点击“重置”清除下载后重试。",
                      "This can happen if there is insufficient space on your device, or there "
                      "is an error with the downloads. \n Tap Reset to clear downloads and try "
                      "again."),
      {{"Not Now", home("Not Now"), notNow}, {"Reset", home("Reset"), reset}});
}

void LoadingScene::TakeUserToTheChapterSelect(std::string_view text) {
  if (text == "Not Now" || text == "Reset") {
    world().loadScene("ChapterSelect");
  }
}

// Tips ---------------------------------------------------------------------------------------

void LoadingTips::awake() {
  action("ShowOk", [this](std::string_view) { ShowOk(); });
}

void LoadingTips::start() {
  using Mode = ZelGameConstants::ChapterMode;
  AdShow::AdLoad();
  const Mode mode = ZelGameConstants::run.curMode;
  const std::vector<LoadingTip>* tips = nullptr;
  if (mode == Mode::PRAVEL) {
    tips = &tips_Pravel;
  } else if (mode == Mode::CHALLENGES) {
    tips = &tips_Challenges;
  } else if (mode == Mode::NIGHT) {
    tips = &tips_Night;
  }
  // A mode without its own list and a list without entries both get the plain text; the random
  // index below needs at least one tip.
  if (tips == nullptr || tips->empty()) {
    if (header) {
      header->object().setActive(false);
    }
    if (signText) {
      signText->text = AdShow::AdFanYi("正在载入关卡", "LOADING LEVEL");
    }
  } else {
    const int i = world().random().range(0, static_cast<int>(tips->size()));
    // In challenge and night modes index 10 hides the header and index 11 shows it; in PRAVEL it
    // stays hidden.
    if (header) {
      header->object().setActive(mode != Mode::PRAVEL && i >= kHeaderFrom);
    }
    const LoadingTip& tip = (*tips)[static_cast<std::size_t>(i)];
    if (signImage) {
      signImage->spritePath = tip.picture;
    }
    if (signText) {
      signText->text = AdShow::AdFanYi(tip.chinese, tip.english);
    }
  }
  startRoutine(progress());
}

// From 50, a step of 24 gives 74, but a step of 25 reaches 75 and jumps to 100. Once at 100 the
// result stays there. With steps of 10 to 29, a climb from 0 takes three to eight steps.
int LoadingTips::NextPercentage(int current, int step) {
  const int sum = current + step;
  return sum < kFullAt ? sum : 100;
}

engine::Routine LoadingTips::progress() {
  for (;;) {
    loadingInt = NextPercentage(loadingInt, world().random().range(10, 30));
    if (loadingPercentage) {
      loadingPercentage->text =
          AdShow::AdFanYi("载入中…", "LOADING...") + std::to_string(loadingInt) + "%";
    }
    co_await engine::WaitSeconds{kStepSeconds};
  }
}

void LoadingTips::ShowOk() {
  cancelInvoke("ShowOk");
  if (engine::Object* parent = object().parent()) {
    world().destroy(parent);
  }
}

// The older loader --------------------------------------------------------------------------

Loading::~Loading() {
  engine::releaseKeptSingle(*this, load);
}

void Loading::awake() {
  if (!engine::claimKeptSingle(*this, load)) {
    return;
  }
  action("LoadLevelWithPercentage",
         [this](std::string_view level) { LoadLevelWithPercentage(std::string(level)); });
}

void Loading::LoadLevelWithPercentage(std::string level) {
  showChildren(true);
  startRoutine(loadRoutine(std::move(level)));
}

// The level name is taken by value because the routine suspends below: a reference could outlive
// the caller's string.
engine::Routine Loading::loadRoutine(std::string level) {
  world().loadScene(level);
  if (loadingPercent) {
    loadingPercent->text = "0";
  }
  co_await engine::WaitUntil{[this, level] { return !world().isSceneLoadPending(level); }};
  showChildren(false);
}

void Loading::showChildren(bool show) {
  for (engine::Object* child : object().children()) {
    child->setActive(show);
  }
}

}  // namespace game
