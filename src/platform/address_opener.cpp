/*
 * Checks an address by its scheme, then hands it to the system or merely records it, keeping
 * refused and opened addresses in separate lists.
 */
#include "platform/address_opener.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cctype>

#include "platform/http_client.h"

namespace platform {

bool AddressOpener::isAllowed(std::string_view address) {
  if (isHttpUrl(address))
    return true;
  // Requires at least one character after the scheme, so a bare "mailto:" fails. Lower-casing the
  // prefix lets "MailTo:" through.
  if (address.size() > 7) {
    std::string scheme;
    for (char c : address.substr(0, 7)) {
      scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (scheme == "mailto:") {
      for (char c : address) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
          return false;
      }
      return true;
    }
  }
  return false;
}

bool AddressOpener::open(std::string_view address) {
  std::string text(address);
  if (!isAllowed(address)) {
    spdlog::warn("Refused to open the address '{}': only http, https and mailto are allowed", text);
    refused_.push_back(text);
    return false;
  }
  // RecordOnly skips the SDL call but still records the address as opened; a failed open lands in
  // neither list.
  if (mode_ == Mode::Open && SDL_OpenURL(text.c_str()) != 0) {
    spdlog::warn("Could not open {}: {}", text, SDL_GetError());
    return false;
  }
  opened_.push_back(text);
  return true;
}

std::vector<std::string> AddressOpener::drainOpened() {
  std::vector<std::string> out;
  out.swap(opened_);
  return out;
}

}  // namespace platform
