#pragma once
// What the driver sees from the seat, made from the car's data: a dashboard in the look of its
// body family (classic, sport, modern, concept, or the tall dash of buses and trucks), the two
// gauges in their binnacle with the needles the car turns, a steering wheel about its own
// centre, door cards, seats and floor, and the bonnet for the view over the hood.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "game/vehicle/car_model.h"
#include "scenes/models/car_dials.h"

namespace scenes::models {

struct Cockpit {
  CockpitStyle style = CockpitStyle::Modern;
  engine::MeshPtr dash;    // coloured by its vertices: dashboard, binnacle, console, cards, seats
  engine::MeshPtr chrome;  // bezels and bright strips
  engine::MeshPtr screen;  // the lit centre screen; empty when the style has none
  engine::MeshPtr accent;  // a light strip in the car's accent colour; may be empty
  engine::MeshPtr speedFace, tachFace;
  engine::MeshPtr needle;     // about its pivot, pointing where the sweep starts
  engine::MeshPtr wheel;      // coloured by its vertices, about its centre, its axis along z
  engine::MeshPtr bonnet;     // empty when the car has no hood in view
  engine::MeshPtr headliner;  // the roof's lining; empty for an open car
  glm::vec3 speedPivot{0.0f}, tachPivot{0.0f};
  float dialTilt = 0;  // degrees (euler x) the faces and needles lean back to face the driver
  glm::vec3 wheelCentre{0.0f};
  float wheelTilt = 0;  // degrees (euler x): the top of the wheel leans away from the driver
};

CockpitStyle cockpitStyle(const game::CarModel& model);
Cockpit buildCockpit(const game::CarModel& model);

}  // namespace scenes::models
