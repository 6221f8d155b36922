/*
 * Copies the picker's current colour to the image on its own object and to a text below it,
 * polling each frame without checking for a change. Either target may be absent, and the other is
 * still updated.
 */
#include "game/devtools/demo1.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/garage/color_picker.h"

namespace game::devtools {

namespace {
constexpr float kChannelMax = 255.0f;
}

std::string Demo1::ChannelText(const glm::vec4& colour) {
  // Channels are scaled but not rounded, so 0.5 is written as 127.5. Alpha is left out of the
  // text, though the image receives it.
  return fmt::format("R {:g}\nG {:g}\nB {:g}", colour.r * kChannelMax, colour.g * kChannelMax,
                     colour.b * kChannelMax);
}

void Demo1::update() {
  if (!cPicker) {
    return;
  }
  const glm::vec4 colour = cPicker->pickedColor;
  if (auto* image = object().get<engine::UiImage>()) {
    image->color = colour;
  }
  if (auto* text = object().getInChildren<engine::UiText>(true)) {
    text->text = ChannelText(colour);
  }
}

}  // namespace game::devtools
