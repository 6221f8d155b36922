#pragma once
// Square pictures drawn round their centre: the showroom's soft lights and the colour wheel.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/image.h"

namespace scenes::garage {

// A `size` by `size` picture whose pixels `paint` writes. It is given each pixel's offset from
// the centre, (dx, dy), -1 to 1 across the picture, and the pixel's four bytes, all zero (clear).
template <typename Paint>
engine::ImagePtr roundImage(int size, Paint paint) {
  auto image = std::make_shared<engine::Image>();
  image->resize(size, size);
  const float centre = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
      const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
      std::uint8_t* pixel =
          &image->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                        static_cast<std::size_t>(x)) *
                       4];
      paint(dx, dy, pixel);
    }
  }
  image->touch();
  return image;
}

}  // namespace scenes::garage
