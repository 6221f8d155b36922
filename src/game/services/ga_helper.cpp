#include "game/services/ga_helper.h"

namespace game {

std::map<std::string, std::string> GAHelper::PairUp(std::span<const std::string> properties) {
  std::map<std::string, std::string> pairs;
  for (std::size_t i = 0; i + 1 < properties.size(); i += 2) {
    pairs.insert_or_assign(properties[i], properties[i + 1]);
  }
  return pairs;
}

void GAHelper::LogRichEvent(std::string_view /*eventName*/,
                            std::span<const std::string> properties) {
  // Built and dropped: the shape a back end will receive.
  (void)PairUp(properties);
}

}  // namespace game
