#pragma once
// Surface settings of a collider: how it grips and how it bounces.

namespace engine {

// How the values of two touching colliders are combined. When the two differ, the one that
// comes later in this list wins (Maximum over Multiply over Minimum over Average).
enum class Combine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
  float friction = 0.6f;  // Coulomb coefficient, 0 (ice) to about 1 (rubber on dry asphalt)
  float bounciness = 0;   // share of the approach speed kept after an impact, 0 to 1
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

// The value two touching surfaces use, by the rule that wins between them.
float combineMaterial(float a, Combine ruleA, float b, Combine ruleB);

}  // namespace engine
