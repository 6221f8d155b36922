/*
 * Moves and fades a panel through one phase variable that update() steps each frame, with apply()
 * as the single place that writes offset and alpha. Play() has to run first: it records the
 * resting height and leaves Idle, where update() does nothing.
 */
#include "game/hud/notification_slide.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_rect.h"

namespace game {

NotificationSlide::NotificationSlide() {
  action(kState, [this](std::string_view) { Play(); });
}

void NotificationSlide::Play() {
  auto* rect = object().get<engine::UiRect>();
  if (rect == nullptr) {
    return;
  }
  // Measured on the first play only: a replay can find the panel mid-slide, and that offset would
  // become its new resting place.
  if (!rested_) {
    restY_ = rect->anchoredPosition.y;
    rested_ = true;
  }
  object().setActive(true);
  phase_ = Phase::In;
  clock_ = 0;
  from_ = shown_;
  apply(shown_);
}

void NotificationSlide::apply(float shown) {
  shown_ = shown;
  if (auto* rect = object().get<engine::UiRect>()) {
    // With y downward, shown 0 puts the panel 40 units above its rest, 0.5 puts it 20 above.
    rect->anchoredPosition.y = restY_ - kTravel * (1 - shown);
    rect->alpha = shown;
  }
}

void NotificationSlide::update() {
  const engine::Time& time = world().time();
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::In: {
      clock_ += time.unscaledDeltaTime;
      const float t = static_cast<float>(std::min(clock_ / kInSeconds, 1.0));
      apply(from_ + (1 - from_) * engine::ease(engine::Ease::OutCubic, t));
      if (t >= 1) {
        phase_ = Phase::Stay;
        clock_ = 0;
      }
      return;
    }
    case Phase::Stay:
      clock_ += time.deltaTime;
      if (clock_ >= kStaySeconds) {
        phase_ = Phase::Out;
        clock_ = 0;
      }
      return;
    case Phase::Out: {
      clock_ += time.unscaledDeltaTime;
      const float t = static_cast<float>(std::min(clock_ / kOutSeconds, 1.0));
      // Starts from 1 rather than from_, as Stay is entered only after a finished slide in.
      apply(1 - engine::ease(engine::Ease::OutCubic, t));
      if (t >= 1) {
        phase_ = Phase::Idle;
        object().setActive(false);
      }
      return;
    }
  }
}

}  // namespace game
