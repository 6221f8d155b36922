/*
 * Holds one process-wide set of outside addresses, filled from a JSON file by load or replaced
 * whole by set, and read through get. Values that are missing or not strings become empty strings.
 */
#include "game/screens/outside_addresses.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace game {

namespace {
OutsideAddresses current;

std::string field(const nlohmann::json& json, const char* key) {
  auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void OutsideAddresses::load(const std::filesystem::path& file) {
  // Cleared before the file is opened, so a failed reload cannot leave the previous addresses in
  // place.
  current = {};
  std::ifstream in(file);
  if (!in) {
    spdlog::warn("no outside addresses at {}: their buttons stay disabled", file.string());
    return;
  }
  // With exceptions off, broken JSON yields a discarded value, which the object test below
  // rejects.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    spdlog::warn("{} is not a JSON object: outside links stay disabled", file.string());
    return;
  }
  current.storePage = field(json, "storePage");
  current.moreGames = field(json, "moreGames");
  current.privacyPolicy = field(json, "privacyPolicy");
  current.sharer = field(json, "sharer");
  current.gameId = field(json, "gameId");
  current.sharerAppId = field(json, "sharerAppId");
}

const OutsideAddresses& OutsideAddresses::get() {
  return current;
}
void OutsideAddresses::set(OutsideAddresses addresses) {
  current = std::move(addresses);
}
void OutsideAddresses::resetStatics() {
  current = {};
}

}  // namespace game
