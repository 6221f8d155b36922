#pragma once
// Where buildings stand in a block: the edges of an area that face a street, and plots laid
// along them that stay inside the outline and clear of each other.
#include <glm/glm.hpp>
#include <vector>

#include "game/map/map_model.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

struct BlockEdge {
  glm::vec2 a{0}, b{0};
  glm::vec2 along{1, 0};   // unit, from a to b
  glm::vec2 inward{0, 1};  // unit, into the block
  float length = 0;
  bool facesStreet = false;
};

class Block {
 public:
  Block(const game::map::MapModel& map, const game::map::Area& area);

  const std::vector<BlockEdge>& edges() const { return edges_; }
  const game::map::Area& area() const { return area_; }
  bool contains(const glm::vec2& p) const;
  // True when the footprint lies inside the block and clear of every one claimed so far, and
  // then claims it. `gap` metres are kept free around it.
  bool claim(const Footprint& f, float gap = 0.5f);
  // The footprint `setback` metres in from the edge, its front to the street, `at` metres
  // along the edge to its middle.
  static Footprint facing(const BlockEdge& edge, float at, float width, float depth, float setback);
  // Whether a point is clear of every claimed footprint by `gap` metres.
  bool clear(const glm::vec2& p, float gap) const;
  glm::vec2 centre() const;
  glm::vec2 min() const { return min_; }
  glm::vec2 max() const { return max_; }

 private:
  const game::map::MapModel& map_;
  const game::map::Area& area_;
  std::vector<BlockEdge> edges_;
  std::vector<game::map::Rect> claimed_;
  glm::vec2 min_{0}, max_{0};
};

}  // namespace scenes::town
