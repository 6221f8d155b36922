/*
 * Keeps one shared PlatformServices record, built on the first call.
 */
#include "game/host/platform_services.h"

namespace game {

PlatformServices& platformServices() {
  static PlatformServices services;
  return services;
}

}  // namespace game
