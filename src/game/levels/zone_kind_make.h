#pragma once
// Small makers the tables of zone kinds share.
#include <string>
#include <utility>
#include <vector>

#include "game/levels/zone_kinds.h"

namespace game::levels::make {

inline ZoneKind kind(std::string name, Placement placement, Across across, bool counts,
                     std::string sign, Paint paint, Behaviour attach) {
  ZoneKind k;
  k.name = std::move(name);
  k.placement = placement;
  k.across = across;
  k.counts = counts;
  k.sign = std::move(sign);
  k.paint = paint;
  k.attach = std::move(attach);
  return k;
}

inline ZoneKind withFields(ZoneKind k, std::vector<std::string> needs,
                           std::vector<std::string> allows) {
  k.needs = std::move(needs);
  k.allows = std::move(allows);
  return k;
}

inline ZoneKind shaped(ZoneKind k, Shape shape) {
  k.shape = shape;
  return k;
}

// The sign zones: entry, lane and keep-away rules (OneWay, DoubleLine, RestrictedArea, ...).
std::vector<ZoneKind> signZones();
// The zones judged by speed, stops, signals, dwelling, lanes and direction.
std::vector<ZoneKind> ruleZones();

}  // namespace game::levels::make
