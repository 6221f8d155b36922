#pragma once
// The addresses the menus open outside the game: the store page, the more-games page, the
// privacy policy and the sharer. They are settings of one file (config/addresses.json), so a
// release changes them without code; a button whose address is empty is shown disabled.
#include <filesystem>
#include <string>

namespace game {

struct OutsideAddresses {
  std::string storePage;  // also the rate-us address and the link in the share texts
  std::string moreGames;  // the query keys are added by the caller
  std::string privacyPolicy;
  std::string sharer;  // the promotion server's sharer page
  std::string gameId;  // "utm_medium" of the more-games link
  std::string sharerAppId;

  // Reads the file; a missing or damaged file leaves every address empty (and logs why).
  static void load(const std::filesystem::path& file);
  static const OutsideAddresses& get();
  static void set(OutsideAddresses addresses);
  static void resetStatics();
};

}  // namespace game
