#pragma once
// Everything one run of the game needs, made in order and wired together: the data folder and
// its lock, the settings store, the platform services, the world and its systems, and drawing.
// The game and the probe both run through this class, so they cannot drift apart.
#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/scene/world.h"
#include "platform/input_events.h"

namespace platform {
class AddressOpener;
class DesktopHost;
class HeadlessContext;
class HostDialogs;
class HttpClient;
class InstanceLock;
class PrivateFiles;
class SqliteSettingsStore;
class Window;
}  // namespace platform

namespace engine {
class Input;
class Renderer;
class UiSystem;
struct Image;
}  // namespace engine

namespace app {

enum class Display { Window, Headless };

class GameHost {
 public:
  GameHost(Options options, engine::Clock& clock, Display display);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Opens everything and loads the boot scene. Returns a one-line reason when the game cannot
  // start (folder unusable, a second copy running, no display, an asset missing).
  std::string start();

  void handle(const platform::InputEvent& event);
  // One frame of `realSeconds`: host services, then the world.
  void frame(double realSeconds);
  // Draws the world and the UI; into the window's back buffer or an offscreen image.
  void draw();
  void present();
  // The window's picture for the frame just run: drawn, and shown at the next call once that
  // frame's world has been read, unless the frame ended by loading a scene. Such a scene has not
  // started yet, so it would show the look it was built with (every panel up, its camera where
  // the builder left it); the window keeps the last picture for that one frame instead.
  void drawAndPresent();
  bool holdsPicture() const { return holdPicture_; }
  // The last drawn frame as a picture (headless or windowed).
  bool saveShot(const std::filesystem::path& file, std::string& error);
  bool quitRequested() const;

  engine::World& world() { return *world_; }
  engine::Input& input();
  engine::UiSystem& ui();
  engine::Renderer* renderer() { return renderer_.get(); }
  platform::DesktopHost& host() { return *host_; }
  platform::HostDialogs& dialogs() { return *dialogs_; }
  platform::AddressOpener& opener() { return *opener_; }
  platform::HttpClient& http() { return *http_; }
  platform::SqliteSettingsStore& store() { return *store_; }
  const Options& options() const { return options_; }
  const std::filesystem::path& assetRoot() const { return assets_; }

 private:
  std::string openData();
  void startServices();
  std::string openGraphics();
  void makeWorld();
  void tellAboutDamagedSettings();
  void drawFrame(bool showLast);

  Options options_;
  engine::Clock& clock_;
  Display display_;
  std::filesystem::path assets_;
  std::filesystem::path dataDir_;
  std::unique_ptr<platform::InstanceLock> lock_;
  std::unique_ptr<platform::SqliteSettingsStore> store_;
  std::unique_ptr<platform::HostDialogs> dialogs_;
  std::unique_ptr<platform::DesktopHost> host_;
  std::unique_ptr<platform::AddressOpener> opener_;
  std::unique_ptr<platform::HttpClient> http_;
  std::unique_ptr<platform::PrivateFiles> files_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::HeadlessContext> headless_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::Random> random_;
  std::unique_ptr<engine::SceneRegistry> scenes_;
  std::unique_ptr<engine::World> world_;
  bool quit_ = false;
  bool servicesStarted_ = false;
  bool holdPicture_ = false;
  bool pictureWaiting_ = false;  // drawn by drawAndPresent, shown at its next call
};

}  // namespace app
