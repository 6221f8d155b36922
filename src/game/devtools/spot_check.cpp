/*
 * Judges a measured spot by two independent tests, its height over the road and the reach of its
 * volume, and logs the outcome. The functions above the loggers only compute, so they can be used
 * without writing to the log. A missing road distance fails both tests.
 */
#include "game/devtools/spot_check.h"

#include <string>

#include <fmt/format.h>

#include "game/devtools/dev_log.h"

namespace game::devtools {

float reachBelowCentre(const glm::vec3& centre, const glm::vec3& boxMin, const glm::vec3& boxMax) {
  const glm::vec3 probe = centre - glm::vec3(0, kProbeDepth, 0);
  const glm::vec3 nearest = glm::clamp(probe, boxMin, boxMax);
  // With the centre at y 2 and a box from y 0.5 to 3.5, the probe is at y -98 and the nearest
  // point at 0.5, so the reach is 100 - 98.5 = 1.5. A box that doesn't lie under the centre gives
  // a smaller reach, because the distance then has a sideways part. A box containing the probe
  // gives the maximum, 100.
  return kProbeDepth - glm::length(nearest - probe);
}

bool placedHighEnough(SpotKind kind, const SpotMeasure& measure) {
  if (!measure.ground) {
    return false;  // nothing under the volume: no road to stand over
  }
  // The limits work in opposite directions and include their end values: a parking marker at 1.18
  // passes, and so does a checkpoint at 1.0.
  if (kind == SpotKind::Parking) {
    return *measure.ground <= kParkingMaxHeight;
  }
  return *measure.ground >= kCheckpointMinHeight;
}

bool reachesGround(const SpotMeasure& measure) {
  // The comparison is strict, so a volume that just touches the road fails.
  return measure.ground && measure.reachBelow > *measure.ground;
}

float heightDifference(const SpotMeasure& measure) {
  // A reach of 1.5 over a road 1.2 below gives about 0.3. Without a road the value is the whole
  // 1.5, so a positive difference alone doesn't mean a pass.
  return measure.reachBelow - measure.ground.value_or(0.0f);
}

namespace {

std::string number(float value) {
  return fmt::format("{:g}", value);
}

}  // namespace

bool logAutoCheck(int index, SpotKind kind, const SpotMeasure& measure) {
  const bool parking = kind == SpotKind::Parking;
  const std::string what = parking ? "Parking" : "Checkpoint";
  const std::string suffix = std::to_string(index) + (parking ? " parking" : " checkpoint");
  const bool high = placedHighEnough(kind, measure);
  DevLog::verdict(high, "---AutoLevel " + what + " Collider is " +
                            (high ? "placed sufficiently high : " : "not placed high enough : ") +
                            suffix);
  DevLog::plain("difference between " + what + (parking ? "  Height" : " Height") +
                " and Collider : " + number(heightDifference(measure)));
  // The reach is judged even after a failed height, so both problems of a spot appear in one pass.
  const bool reaches = reachesGround(measure);
  DevLog::verdict(reaches, "---AutoLevel " + what + " Collider is " +
                               (reaches ? "bigger" : "smaller") +
                               " than distance from ground : " + suffix);
  return high && reaches;
}

bool logSingleCheck(int counter, int index, const SpotMeasure& measure) {
  const bool high = placedHighEnough(SpotKind::Checkpoint, measure);
  DevLog::verdict(high, std::string("--- Collider is ") +
                            (high ? "placed sufficiently high : " : "not placed high enough : ") +
                            std::to_string(counter));
  DevLog::plain("difference between height and collider : " + number(heightDifference(measure)));
  const bool reaches = reachesGround(measure);
  DevLog::verdict(reaches, std::string("--- Collider is ") + (reaches ? "bigger" : "smaller") +
                               " than distance from ground : " + std::to_string(index));
  return high && reaches;
}

}  // namespace game::devtools
