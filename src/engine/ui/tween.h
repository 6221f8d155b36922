#pragma once
// Short transitions for menus: alpha, scale and position of a rect over 0.15-0.25 s of real
// time, so they play while the game is paused. Start them as routines of the owner:
//   startRoutine(fadeTo(panel, 0.0f));
#include <functional>

#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class Ease { Linear, OutCubic, InOutCubic, OutBack };

inline constexpr double kTweenSeconds = 0.2;

// Eased progress for t in [0, 1].
float ease(Ease curve, float t);

// Calls `apply` with the eased progress each frame, ending with exactly 1.
Routine tween(double seconds, std::function<void(float progress)> apply,
              Ease curve = Ease::OutCubic);

// From the rect's value when the tween starts to `to`. They end early if the rect goes.
Routine fadeTo(Ref<UiRect> rect, float to, double seconds = kTweenSeconds);
Routine scaleTo(Ref<UiRect> rect, float to, double seconds = kTweenSeconds,
                Ease curve = Ease::OutBack);
Routine moveTo(Ref<UiRect> rect, glm::vec2 to, double seconds = kTweenSeconds);

}  // namespace engine
