#pragma once
// The faces of a dashboard's two gauges, painted once per cockpit look: a speedometer marked in
// the miles an hour the HUD shows and a tachometer in hundreds of revolutions, both laid out
// over the sweep the car's needles turn through, so a needle points at the speed read out.
#include "engine/render/material.h"

namespace scenes::models {

enum class CockpitStyle { Classic, Sport, Modern, Concept, Heavy };

struct DialFaces {
  engine::MaterialPtr speedometer;  // a round face cut out of a square picture
  engine::MaterialPtr tachometer;
  engine::MaterialPtr needle;  // lit, so the needles read in any light
};

const DialFaces& dialFaces(CockpitStyle style);

// Where a gauge's needle points at a share of its sweep: degrees anticlockwise from the
// face's right as the driver sees it. The needle's own rest points at share 0.
float dialAngle(float share);
// The share of the speedometer's sweep at which the HUD reads `mph`.
float speedometerShare(float mph);

}  // namespace scenes::models
