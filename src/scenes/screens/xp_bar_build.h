#pragma once
// The XP bar of the menus and the end screen: the level badge and a fill that the bar's
// component animates.
#include "engine/scene/object.h"

namespace scenes::menu {

void buildXpBar(engine::Object& parent, glm::vec2 anchor, glm::vec2 position, float width);

}  // namespace scenes::menu
