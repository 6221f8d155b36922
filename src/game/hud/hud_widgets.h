#pragma once
// Small null-safe helpers the HUD's files share for the widgets a scene may or may not carry.
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace game::hud {

inline void show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) {
    object->setActive(shown);
  }
}

inline void show(const engine::Ref<engine::UiRect>& rect, bool shown) {
  if (rect) {
    rect->object().setActive(shown);
  }
}

inline bool shown(const engine::Ref<engine::Object>& object) {
  return object && object->activeSelf();
}

inline void setText(const engine::Ref<engine::UiText>& widget, std::string_view text) {
  if (widget) {
    widget->text = std::string(text);
  }
}

inline void setPicture(const engine::Ref<engine::UiImage>& image, const std::string& path) {
  if (image && !path.empty()) {
    image->sprite.reset();
    image->spritePath = path;
  }
}

// Upper case for the Latin letters of a message; other scripts pass unchanged.
std::string upper(std::string_view text);

}  // namespace game::hud
