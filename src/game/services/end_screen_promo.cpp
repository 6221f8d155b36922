#include "game/services/end_screen_promo.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "game/screens/game_over.h"
#include "game/services/cross_promotion.h"

namespace game {

void EndScreenPromo::awake() {
  action("OpenVimo", [this](std::string_view) { OpenVimo(); });
}

void EndScreenPromo::start() {
  GameOver* screen = GameOver::_inst;
  if (screen != nullptr && picture) {
    screen->vimoRawImage = picture.get();
    screen->LoadVimo();
  }
  object().setActive(picture && !picture->spritePath.empty());
}

void EndScreenPromo::OpenVimo() {
  if (GameOver::_inst != nullptr) {
    ZelVimocaching::OpenPromoLink(GameOver::_inst->vimoClickURL);
  }
}

}  // namespace game
