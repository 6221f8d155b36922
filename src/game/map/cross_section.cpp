/*
 * Measures a road from its centre line to the outer edge on either side.
 */
#include "game/map/map_types.h"

namespace game::map {

namespace {

float sideWidth(const CrossSection& s, int lanes, float parking) {
  // Lanes straddle the centre line here, so `lanes` and the median are ignored: three lanes of
  // width 4 give 6 a side.
  if (s.oneWay) {
    const float total = static_cast<float>(s.lanesForward) * s.laneWidth;
    return total / 2 + parking + s.shoulder;
  }
  return s.median / 2 + static_cast<float>(lanes) * s.laneWidth + parking + s.shoulder;
}

}  // namespace

float CrossSection::halfWidthRight() const {
  return sideWidth(*this, lanesForward, parkingRight);
}

float CrossSection::halfWidthLeft() const {
  return sideWidth(*this, lanesBackward, parkingLeft);
}

}  // namespace game::map
