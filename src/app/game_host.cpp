/*
 * Builds one run of the game in a fixed order, drives it frame by frame and takes it apart again.
 * start() opens the data folder, then graphics, then the services, and makes the world last, since
 * later stages use what earlier ones stored in members. After that the caller feeds events to
 * handle(), runs frame() and then drawAndPresent(). Game code reaches the services through raw
 * pointers in game::platformServices(), while this class keeps the ownership.
 */
#include "app/game_host.h"

#include <spdlog/spdlog.h>
#include <cstdint>

#include "app/asset_root.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "game/host/platform_services.h"
#include "game/hud/hud_links.h"
#include "game/level/main_controller.h"
#include "game/reset_statics.h"
#include "game/screens/graphics_quality.h"
#include "game/services/ad_show.h"
#include "game/services/language_manager.h"
#include "game/services/push_inbox.h"
#include "game/services/service_links.h"
#include "game/services/services_config.h"
#include "game/state/prefs.h"
#include "platform/address_opener.h"
#include "platform/data_dir.h"
#include "platform/desktop_host.h"
#include "platform/device_sdl.h"
#include "platform/headless_context.h"
#include "platform/host_dialogs.h"
#include "platform/http_client.h"
#include "platform/instance_lock.h"
#include "platform/memory_release.h"
#include "platform/private_files.h"
#include "platform/settings_sqlite.h"
#include "platform/window_sdl.h"
#include "scenes/links/game_links.h"
#include "scenes/scene_catalogue.h"
#include "scenes/sound/sound_bank.h"

namespace app {

namespace {
constexpr const char* kFilesFolder = "files";  // private files live apart from settings.db
}  // namespace

GameHost::GameHost(Options options, engine::Clock& clock, Display display)
    : options_(std::move(options)), clock_(clock), display_(display) {
  platform::shareOneHeapPool();  // before start() makes any thread
}

// Once this body is done, members go in reverse order of declaration: the renderer before the
// window or headless context it draws in, and the store before the lock on its folder.
GameHost::~GameHost() {
  world_.reset();  // components may still save on destruction
  scenes::sound::finishSoundBank();
  if (store_) {
    store_->save();
  }
  if (servicesStarted_) {
    // Only the run that handed the statics in takes them back: a copy refused at start
    // must not pull them from under the one that is running.
    game::resetStatics();
    game::PushInbox::reset();
    game::platformServices() = {};
  }
}

// Stops at the first stage that fails and returns its reason; an empty string means success.
// Assets are checked first, so a bad install is reported before a data folder is resolved or
// locked.
std::string GameHost::start() {
  assets_ = findAssetRoot();
  if (std::string missing = missingAsset(assets_); !missing.empty()) {
    return "missing asset: " + missing;
  }
  if (std::string error = openData(); !error.empty()) {
    return error;
  }
  if (std::string error = openGraphics(); !error.empty()) {
    return error;
  }
  startServices();
  makeWorld();
  return {};
}

std::string GameHost::openData() {
  platform::DataDirResult dir = platform::resolveDataDir(options_.dataDir);
  if (!dir.ok()) {
    return dir.error;
  }
  dataDir_ = dir.path;
  // The lock comes before the store, so a second copy on the same folder is turned away without
  // opening the settings database.
  auto lock = platform::InstanceLock::acquire(dataDir_);
  if (!lock) {
    return lock.error;
  }
  lock_ = std::move(lock.value);
  auto store = platform::SqliteSettingsStore::open(dataDir_);
  if (!store) {
    return store.error;
  }
  store_ = std::move(store.value);
  std::filesystem::create_directories(dataDir_ / kFilesFolder);
  files_ = std::make_unique<platform::PrivateFiles>(dataDir_ / kFilesFolder);
  return {};
}

std::string GameHost::openGraphics() {
  if (display_ == Display::Window) {
    platform::WindowOptions windowOptions;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.fullscreen = options_.fullscreen;
    auto window = platform::Window::create(windowOptions);
    if (!window) {
      return window.error;
    }
    window_ = std::move(window.value);
    // The drawable size in pixels can differ from the size asked for, on a high-density or full
    // screen for example, so the renderer is sized from the window itself.
    auto size = window_->drawableSize();
    renderer_ = std::make_unique<engine::Renderer>(size.width, size.height, assets_);
    return {};
  }
  auto context = platform::HeadlessContext::create();
  if (!context) {
    return context.error;
  }
  headless_ = std::move(context.value);
  renderer_ = std::make_unique<engine::Renderer>(options_.width, options_.height, assets_);
  renderer_->setOffscreen(true);
  return {};
}

void GameHost::startServices() {
  platform::DeviceOverrides overrides;
  if (!options_.language.empty()) {
    overrides.language = options_.language;
  }
  overrides.online = !options_.offline;
  platform::DeviceInfo device = platform::queryDevice(overrides);

  dialogs_ = std::make_unique<platform::HostDialogs>();
  bool online = device.online;
  host_ = std::make_unique<platform::DesktopHost>(*dialogs_, [online] { return online; });
  host_->keepNotificationsIn(*files_, [this] { return clock_.unixSeconds(); });
  opener_ = std::make_unique<platform::AddressOpener>(
      display_ == Display::Window ? platform::AddressOpener::Mode::Open
                                  : platform::AddressOpener::Mode::RecordOnly);
  // Without a server the bundled reply answers the init request and nobody is contacted.
  http_ =
      std::make_unique<platform::HttpClient>(game::MakeServicesTransport(assets_, options_.server));
  http_->setOffline(!device.online);

  game::resetStatics();  // a new run in the same process starts from clean statics
  game::PushInbox::reset();
  // Set once the old statics are gone and just before the new pointers go in; from here on the
  // destructor has to undo the wiring.
  servicesStarted_ = true;
  game::PlatformServices& services = game::platformServices();
  services = {};
  // get() lends the objects without giving them up, so these pointers hold only as long as this
  // GameHost; the destructor empties the struct before its members die.
  services.store = store_.get();
  services.bridge = host_.get();
  services.dialogs = dialogs_.get();
  services.opener = opener_.get();
  services.http = http_.get();
  services.files = files_.get();
  services.device = device;
#ifdef KB_DEV_BUILD
  services.developmentBuild = true;
#endif
  if (store_->recoveredFromDamage()) {
    services.damagedSettingsNotice = store_->damagedFilePath().string();
  }
  game::Prefs::use(*store_);
  game::ServicesConfig::Use(game::ServicesConfig::Load(assets_), options_.server);
  game::connectHud();
  game::ConnectServiceLinks();
  scenes::connectGameLinks();
  game::AdShow::use(*host_);
  game::MainController::ListenForLocalNotifications();
  game::LanguageManager::Awake(device.systemLanguage, options_.language);
}

void GameHost::makeWorld() {
  random_ = std::make_unique<engine::Random>(options_.seed);
  scenes_ = std::make_unique<engine::SceneRegistry>();
  scenes::registerScenes(*scenes_, assets_);
  // Built from the clock, random source and registry, which is why those are made, and the scenes
  // registered, beforehand.
  world_ = std::make_unique<engine::World>(clock_, *random_, *scenes_);
  game::LanguageManager::Connect(*world_);
  // The systems go in before loadScene, so the first scene finds them in place; input() and ui()
  // also rely on them being there.
  auto& input = world_->addSystem<engine::Input>();
  input.setWindowSize(renderer_->width(), renderer_->height());
  world_->addSystem<engine::PhysicsSystem>();
  world_->addSystem<engine::UiSystem>(world_.get()).setHostDialogs(dialogs_.get());
  engine::AudioSettings audio;
  audio.silent = display_ == Display::Headless;
  world_->addSystem<engine::AudioSystem>(audio);
  world_->loadScene(scenes::kFirstScene);
  world_->settle();
  tellAboutDamagedSettings();
}

void GameHost::tellAboutDamagedSettings() {
  const std::string& movedTo = game::platformServices().damagedSettingsNotice;
  // Empty unless the store reported damage at startup, so an ordinary run shows nothing.
  if (movedTo.empty()) {
    return;
  }
  using game::AdShow;
  dialogs_->showAlert(
      AdShow::AdFanYi("存档已损坏", "Saved progress was damaged"),
      AdShow::AdFanYi("损坏的存档已另存为 " + movedTo + "，游戏将重新开始。",
                      "The damaged file was kept as " + movedTo + " and the game starts afresh."));
}

engine::Input& GameHost::input() {
  return *world_->system<engine::Input>();
}

engine::UiSystem& GameHost::ui() {
  return *world_->system<engine::UiSystem>();
}

// Needs a started host, because every event ends in input(), which dereferences the world. Quit
// and resize are noted here and still passed on, so the input system gets them as well.
void GameHost::handle(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  if (event.type == Type::Quit) {
    quit_ = true;
  }
  if (event.type == Type::Resize && renderer_) {
    renderer_->resize(event.width, event.height);
  }
  input().push(event);
}

void GameHost::frame(double realSeconds) {
  // Replies, dialogs and host work are brought up to date first, so that their results can reach
  // the world in this same frame.
  http_->poll();
  dialogs_->update(realSeconds);
  host_->update(realSeconds);
  const std::uint64_t scenesBefore = world_->sceneChanges();
  world_->frame(realSeconds);
  // Compares counts taken around the world's frame: if it was 3 before and 4 after, a scene was
  // loaded and drawAndPresent() skips this frame.
  holdPicture_ = world_->sceneChanges() != scenesBefore;
}

void GameHost::draw() {
  drawFrame(false);
}

// With `showLast`, the picture drawn before is shown once this frame's world has been read and
// its shadow map sent: the rasteriser finishes that picture meanwhile instead of waiting for it.
void GameHost::drawFrame(bool showLast) {
  engine::UiDrawList list;
  ui().buildDrawList(list);
  renderer_->setQuality(game::GraphicsQuality::get());
  renderer_->prepare(*world_);
  if (showLast) {
    present();
  }
  renderer_->draw(*world_, &list);
}

void GameHost::present() {
  if (window_) {
    window_->swap();
  } else if (renderer_) {
    renderer_->finish();  // no window to show it in: shown once it is all drawn
  }
}

// Runs one picture behind: the first call draws A and shows nothing, the second prepares B, shows
// A, then draws B. A held frame returns before touching either, so a waiting picture stays waiting
// and is shown by the next call that draws.
void GameHost::drawAndPresent() {
  if (holdPicture_) {
    return;
  }
  drawFrame(pictureWaiting_);
  pictureWaiting_ = true;
}

// Draws the current world afresh instead of reusing the last picture, and does not present it.
// `error` is written only on failure.
bool GameHost::saveShot(const std::filesystem::path& file, std::string& error) {
  draw();
  engine::Image image = renderer_->readPixels();
  if (image.width == 0) {
    error = "nothing was drawn";
    return false;
  }
  if (!engine::savePng(image, file.string())) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

// Host and world are null until start() has made them, hence the checks. A quit may come from a
// handled event, the host or the input system.
bool GameHost::quitRequested() const {
  return quit_ || (host_ && host_->quitRequested()) ||
         (world_ && world_->system<engine::Input>()->quitRequested());
}

}  // namespace app
