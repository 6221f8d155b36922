/*
 * Picks the rule by comparing enumerators, so their order is their priority: Average against
 * Maximum on 0.2 and 0.6 gives 0.6.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace engine {

float combineMaterial(float a, Combine ruleA, float b, Combine ruleB) {
  switch (std::max(ruleA, ruleB)) {
    case Combine::Average:
      return (a + b) * 0.5f;
    case Combine::Minimum:
      return std::min(a, b);
    case Combine::Multiply:
      return a * b;
    case Combine::Maximum:
      return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

}  // namespace engine
