#pragma once
// Push notifications. A payload carries a badge number, a message and an address; the first
// payload of a run with an http or https address opens it, later ones open nothing. Payloads
// arrive through PushInbox, where the host delivers them.
//
//   ZelPNSAndroid   handles the payloads
//   PNSManager      switches the push component on for players who activated it
//   ZelPNSIOS       the push component it switches on; no behaviour of its own
//   LevelPNS        keeps the push object alive across scenes
//   AttributionKeyHolder  holds the attribution service's key; read by nothing
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class ZelPNSAndroid : public engine::Component {
 public:
  static inline ZelPNSAndroid* instance = nullptr;
  static inline std::string pnsAppVersion;

  std::string pnsID;    // the game's id in the push service
  std::string message;  // of the last payload
  std::string regURL;   // not used

  ZelPNSAndroid();
  ~ZelPNSAndroid() override;
  void awake() override;
  void start() override;

  // A delivered payload ("badge", "message", "open_url").
  void onNotificationReceived(const nlohmann::json& payload);

  static void resetStatics() {
    instance = nullptr;
    pnsAppVersion.clear();
  }

 private:
  bool listening_ = false;  // this one takes the inbox's payloads
};

class ZelPNSIOS : public engine::Component {};

class PNSManager : public engine::Component {
 public:
  static constexpr std::string_view KEY_PNSACTIVATED = "PNSActivated";
  static inline PNSManager* instance = nullptr;
  engine::Ref<ZelPNSIOS> pnsScript;  // set in the scene

  ~PNSManager() override;
  void awake() override;
  void EnablePNSScript();

  static void resetStatics() { instance = nullptr; }
};

class LevelPNS : public engine::Component {
 public:
  static inline LevelPNS* instance = nullptr;
  engine::Ref<engine::Object> pnsObj;  // set in the scene

  ~LevelPNS() override;
  void awake() override;

  static void resetStatics() { instance = nullptr; }
};

class AttributionKeyHolder : public engine::Component {
 public:
  static inline AttributionKeyHolder* instance = nullptr;
  std::string devKey;  // a setting

  ~AttributionKeyHolder() override;
  void awake() override;

  static void resetStatics() { instance = nullptr; }
};

}  // namespace game
