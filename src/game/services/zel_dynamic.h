#pragma once
// The remote configuration. At each launch the game asks the promotion server for its init reply
// and copies the economy and tuning values in it into the stored settings: rule rewards and
// penalties, mode prices, XP gates, free-drive values, ad timers, the offline play limit, the
// revive price table, the daily reward tables and the double-coin bonus table. Every reader
// reads the stored setting when it needs it, so a new value applies from the next read.
//
// The import runs in a fixed order and stops at a missing mandatory key or at a strict value that
// does not parse: the values before it are taken, the ones after it keep their stored values.
//
// A persistent service: the first instance is kept as ZelDynamic::instance, a later duplicate
// destroys its own object.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace game {

class ZelDynamic : public engine::Component {
 public:
  static inline ZelDynamic* instance = nullptr;

  // How far an import got, for the log and for tests.
  enum class Import {
    kNoResult,         // not JSON, or "result" missing or no object: nothing written
    kStoppedInExtras,  // a mandatory key missing or a strict value unreadable
    kStoppedInPrizes,  // a daily-reward table or day missing
    kNoDoubleCoins,    // the double-coin table missing or an entry unreadable
    kComplete,
  };

  ~ZelDynamic() override;
  void awake() override;
  void start() override;

  // One pass per launch: waits for the network client, sends the init request and imports it.
  engine::Routine LoadDynamicData();

  // Steps 5 to 9 of a pass on a reply text; writes the stored settings.
  static Import ImportReply(std::string_view replyText);

  static void resetStatics() { instance = nullptr; }

 private:
  static bool ImportExtras(const nlohmann::json& extras);
  static bool ImportPrizes(const nlohmann::json& prizes);
  static bool ImportDoubleCoins(const nlohmann::json& reply);
};

}  // namespace game
