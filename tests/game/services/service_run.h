#pragma once
// One run of the game's online services on a real network client: a world on a simulated clock,
// the platform services handed in as the app does, and a frame loop that gives requests real
// time. A new ServiceRun on the same store and folder is a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/host/platform_services.h"
#include "game/reset_statics.h"
#include "game/services/service_statics.h"
#include "game/services/services_config.h"
#include "game/state/prefs.h"
#include "platform/address_opener.h"
#include "platform/host_dialogs.h"
#include "platform/http_client.h"
#include "platform/private_files.h"
#include "platform/settings_store.h"

namespace game::testing_support {

struct RunOptions {
  bool online = true;
  std::string server;     // promotion server; empty: the bundled reply
  long timeoutMs = 1500;  // a request that takes longer fails
  std::int64_t startUnix = 1'700'000'000;
};

class ServiceRun {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kFrame = 1.0 / 30.0;

  ServiceRun(platform::SettingsStore& store, const std::filesystem::path& folder,
             RunOptions options = {})
      : clock_(options.startUnix),
        world_(std::make_unique<engine::World>(clock_, random_, scenes_)) {
    resetStatics();
    ResetServiceStatics();
    Prefs::use(store);
    ServicesConfig::Use(ServicesConfig::Load(KB_ASSET_DIR), options.server);
    if (options.server.empty()) {
      http_ =
          std::make_unique<platform::HttpClient>(BundledReplyTransport::FromAssets(KB_ASSET_DIR));
    } else {
      platform::CurlTransport::Options curl;
      curl.connectTimeoutMs = options.timeoutMs;
      curl.totalTimeoutMs = options.timeoutMs;
      http_ =
          std::make_unique<platform::HttpClient>(std::make_unique<platform::CurlTransport>(curl));
    }
    http_->setOffline(!options.online);
    files_ = std::make_unique<platform::PrivateFiles>(folder / "files");
    PlatformServices& services = platformServices();
    services = {};
    services.store = &store;
    services.dialogs = &dialogs;
    services.opener = &opener;
    services.http = http_.get();
    services.files = files_.get();
    services.device.online = options.online;
    services.device.model = "Test Phone";
  }

  ~ServiceRun() {
    quit();
    ResetServiceStatics();
    resetStatics();
    platformServices() = {};
  }

  // Ends the run as closing the window does; returns how long that took.
  double quit() {
    const auto begin = Clock::now();
    world_.reset();
    http_.reset();
    return std::chrono::duration<double>(Clock::now() - begin).count();
  }

  engine::World& world() { return *world_; }
  platform::HttpClient& http() { return *http_; }
  platform::PrivateFiles& files() { return *files_; }

  // A scene object with one component; `set` runs before the component wakes.
  template <typename T>
  T& add(const std::string& name, const std::function<void(T&)>& set = {}) {
    engine::World::BuildScope scope(*world_);
    T& component = world_->create(name).template add<T>();
    if (set) {
      set(component);
    }
    return component;
  }

  void frame() {
    const auto begin = Clock::now();
    clock_.advance(kFrame);
    http_->poll();
    dialogs.update(kFrame);
    world_->frame(kFrame);
    longestFrame_ =
        std::max(longestFrame_, std::chrono::duration<double>(Clock::now() - begin).count());
  }

  // Frames until `done` or `realSeconds` of real time; false when the time ran out.
  bool pump(const std::function<bool()>& done, double realSeconds = 5.0) {
    const auto end = Clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (Clock::now() > end) {
        return false;
      }
      frame();
      if (http_->busy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return true;
  }
  // Frames until no request has been in flight for a while (a routine may start the next one a
  // frame after the last one ended); false when `realSeconds` ran out first.
  bool settle(double realSeconds = 5.0) {
    constexpr int kQuietFrames = 10;
    int quiet = 0;
    return pump(
        [&] {
          quiet = http_->busy() ? 0 : quiet + 1;
          return quiet > kQuietFrames;
        },
        realSeconds);
  }
  // Frames for `simSeconds` of game time.
  void run(double simSeconds) {
    for (double t = 0; t < simSeconds; t += kFrame) {
      frame();
    }
  }

  double longestFrame() const { return longestFrame_; }

  platform::HostDialogs dialogs;
  platform::AddressOpener opener{platform::AddressOpener::Mode::RecordOnly};

 private:
  engine::SimulatedClock clock_;
  engine::Random random_;
  engine::SceneRegistry scenes_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<platform::HttpClient> http_;
  std::unique_ptr<platform::PrivateFiles> files_;
  double longestFrame_ = 0;
};

}  // namespace game::testing_support
