#pragma once
// Pieces the garage's scenes share: small modal pop-ups, the paint controls, the colour wheel and
// hue pictures, the download panel and the daily-reward panel.
#include <array>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/scene.h"

namespace engine {
class Component;
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {
class BaseGarage;
}

namespace scenes::garage {

struct PopupButton {
  std::string label;
  std::string handler;
  bool primary = true;
};
// A modal with a title, a line of text and its buttons in a row; returns the modal's root,
// hidden.
engine::Object& confirmPopup(engine::Object& canvas, const std::string& name,
                             const std::string& title, const std::string& message,
                             const std::vector<PopupButton>& buttons, engine::Component* target);

// The car's values at the top right, below the top bar: its name, its place in the category when
// `withNumber`, the six health bars and the top speed, each under its caption.
struct ValuesCard {
  static constexpr float kWidth = 250;
  engine::UiText* name = nullptr;
  engine::UiText* number = nullptr;
  std::array<engine::UiImage*, 6> healthBars{};
  engine::UiText* speed = nullptr;
};
ValuesCard valuesCard(engine::Object& canvas, bool withNumber);

// The colour wheel: hue round the circle, white at the centre, clear outside.
engine::ImagePtr colourWheelImage(int size);
// The hue slider's ramp from 0 to 5, left to right.
engine::ImagePtr hueRampImage(int width);

void buildPaint(engine::Object& canvas, game::BaseGarage& garage);
void buildDownloadPanel(engine::Object& canvas, game::BaseGarage& garage);
// The back key asks the open garage (and a deals screen) first.
void connectGarageBackKey();
// The daily-reward panel on `canvas`, as the shop and the end screen carry it.
void buildDailyRewardPanel(engine::Scene& scene, engine::Object& canvas);

}  // namespace scenes::garage
