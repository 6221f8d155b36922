// The settings overlay's outside links, and the volume controls on the game's audio sources.
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/settings.h"
#include "game/services/ga_helper.h"
#include "game/state/zel_game_constants.h"
#include "platform/address_opener.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {
// Being a float, it keeps the division below fractional even for a whole-number setting: a stored
// 3 gives 3 / 6 = 0.5, and 6 gives 1.
constexpr float kVolumeSteps = 6;  // stored volumes run 0..6

// Percent-encoding for the query part of an address: everything but unreserved characters.
std::string encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are read as unsigned so that c >> 4 stays within 0 to 15 and can index kHex; a negative
  // char would not. A space (0x20) becomes "%20", and a curly apostrophe, three bytes in UTF-8,
  // becomes "%E2%80%99".
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The address builders return an empty string when their base setting is empty, and that is
// dropped here. Without an opener the call does nothing.
void openAddress(const std::string& address) {
  if (address.empty()) {
    return;
  }
  if (auto* opener = platformServices().opener) {
    opener->open(address);
  }
}

bool online() {
  return platformServices().device.online;
}
}  // namespace

std::string Settings::MoreGamesAddress() {
  const auto& addresses = OutsideAddresses::get();
  if (addresses.moreGames.empty()) {
    return {};
  }
  // Only the game id is encoded: the base is already an address, and encoding it would destroy its
  // colon and slashes.
  return addresses.moreGames + "?utm_source=game&utm_medium=" + encode(addresses.gameId) +
         "&utm_campaign=android_more_games";
}

std::string Settings::SharerAddress(std::string_view feed) {
  const auto& addresses = OutsideAddresses::get();
  if (addresses.sharer.empty()) {
    return {};
  }
  // The path is appended directly, so the base setting has to end with its slash. The feed goes in
  // unencoded, which suits the plain words "FB" and "Tweet" passed by the handlers below.
  return addresses.sharer + "appsharer/index.php?appID=" + encode(addresses.sharerAppId) +
         "&feed=" + std::string(feed) + "&source=android";
}

std::string Settings::EmailAddress() {
  const auto& addresses = OutsideAddresses::get();
  if (addresses.storePage.empty()) {
    return {};
  }
  const std::string body =
      "Hey!\n\nYou are now talking to an official license holder! No, really. I’ve learnt all the "
      "techniques and I’m a pro with the city roads.\n\nSo whether it’s driving around with my "
      "BFF or dashing for concerts last minute, I can do it all!\n\nI’m so loving this "
      "freedom!\n\nGet Kerbside from the app store and take your own lessons.\n\n" +
      addresses.storePage + "\n\n";
  // The body is encoded as a whole, so its line breaks travel as "%0A" and a "&" inside the store
  // address cannot start a new mail field.
  return "mailto:?subject=" + encode("Prove that you’re ready for the road!") +
         "&body=" + encode(body);
}

std::string Settings::WhatsappAddress() {
  const auto& addresses = OutsideAddresses::get();
  if (addresses.storePage.empty()) {
    return {};
  }
  return "whatsapp://send?text=" +
         encode("Learn to drive with real-life driving lessons in Kerbside! " +
                addresses.storePage);
}

// Returns true when the device is offline, after raising the alert, which tells the link handlers
// to open nothing.
bool Settings::offlineAlert() {
  if (online()) {
    return false;
  }
  ShowNoInternetAlert();
  return true;
}

void Settings::MoreGames() {
  if (!offlineAlert()) {
    openAddress(MoreGamesAddress());
  }
}

void Settings::OnGameCenter() {
  offlineAlert();
}

void Settings::OnFacebook() {
  if (!offlineAlert()) {
    openAddress(SharerAddress("FB"));
  }
}

void Settings::OnTwitter() {
  if (!offlineAlert()) {
    openAddress(SharerAddress("Tweet"));
  }
}

void Settings::ShowEmailComposer() {
  if (!offlineAlert()) {
    openAddress(EmailAddress());
  }
}

void Settings::WhatsappShare() {
  if (!offlineAlert()) {
    // Logged after the online check but before the address is built, so a tap counts even when the
    // address turns out empty.
    GAHelper::LogEvent("Share", "Tapped");
    openAddress(WhatsappAddress());
  }
}

void Settings::PrivacyPolicyPressed() {
  // Asks online() directly instead of offlineAlert() because this link shows its own alert text.
  // Without a dialogs service the offline tap ends silently.
  if (!online()) {
    if (auto* dialogs = platformServices().dialogs) {
      dialogs->showAlert("Please check your network", "You need to be online to continue.",
                         {{"OK"}});
    }
    return;
  }
  GAHelper::LogEvent("Open Privay Policy", "Tapped");
  openAddress(OutsideAddresses::get().privacyPolicy);
}

void ControlMusic::UpdateVolume() {
  if (auto* source = object().get<engine::AudioSource>()) {
    source->setVolume(ZelGameConstants::music.get() / kVolumeSteps);
  }
}

// start() applies the volume once, so a later change of the setting reaches existing music sources
// through this walk.
void ControlMusic::UpdateAll(engine::World& world) {
  for (ControlMusic* control : world.findComponents<ControlMusic>(true)) {
    control->UpdateVolume();
  }
}

void ControlSFX::UpdateVolume() {
  // Looked up again each time: a car may gain sources after the control was made.
  for (const auto& component : object().components()) {
    // The cast skips components that are not audio sources; each source found gets the same
    // volume.
    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) {
      source->setVolume(ZelGameConstants::sfx.get() / kVolumeSteps);
    }
  }
}

void ControlSFX::UpdateAll(engine::World& world) {
  for (ControlSFX* control : world.findComponents<ControlSFX>(true)) {
    control->UpdateVolume();
  }
}

}  // namespace game
