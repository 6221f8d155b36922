#include "game/level/level_data_manager.h"
#include "game/level/main_controller.h"
#include "game/level/persistent_services.h"
#include "game/level/screen_res_manager.h"
#include "game/services/cross_promotion.h"
#include "game/services/load_dynamic_data.h"
#include "game/services/zel_ad_helper.h"
#include "game/services/zel_dynamic.h"
#include "game/services/zel_pns.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/sound/sound_wiring.h"

namespace scenes {

void buildMainScene(engine::Scene& scene, const Assets& assets) {
  scene.create("GameConstants").add<game::GameConstantsHolder>();
  scene.create("DateMaster").add<game::DateMasterHolder>();
  scene.create("LanguageManager").add<game::LanguageHolder>();
  scene.create("CarDynamicData").add<game::CarCatalogueHolder>().assetDir = assets.root;
  sound::addSoundServices(scene);
  // Full resolution: the desktop and the software rasteriser keep up at the window's size.
  scene.create("ScreenResManager").add<game::ScreenResManager>().useLowRes = false;
  scene.create("LevelDataManager").add<game::LevelDataManager>();
  scene.create("LoadDynamicData").add<game::LoadDynamicData>().assetDir = assets.root;
  scene.create("ZelDynamic").add<game::ZelDynamic>();
  scene.create("DynamicAlsoPlay").add<game::DynamicAlsoPlay>();
  scene.create("ZelVimocaching").add<game::ZelVimocaching>();
  scene.create("ZelAdHelper").add<game::ZelAdHelper>();
  scene.create("ZelPNSAndroid").add<game::ZelPNSAndroid>();
  scene.create("PNSManager").add<game::PNSManager>();
  scene.create("LevelPNS").add<game::LevelPNS>();
  // Last, so that every service above is awake when the bootstrap reads the stored state.
  scene.create("MainController").add<game::MainController>();
}

}  // namespace scenes
