#pragma once
#include "engine/render/image.h"

namespace scenes::props {

// One storey of one bay of a building front: wall, a framed window with a sill. Tiled across a
// facade it gives rows of windows without adding a single triangle.
engine::ImagePtr facadeTexture();

}  // namespace scenes::props
