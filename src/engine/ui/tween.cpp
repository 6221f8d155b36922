#include "engine/ui/tween.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) {
        return 4 * t * t * t;
      }
      float u = -2 * t + 2;
      return 1 - u * u * u / 2;
    }
    case Ease::OutBack: {
      // Overshoots by about a tenth, then settles: a pop rather than a slide.
      constexpr float kOvershoot = 1.70158f;
      float u = t - 1;
      return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
    }
  }
  return t;
}

Routine tween(double seconds, std::function<void(float)> apply, Ease curve) {
  double elapsed = 0;
  while (elapsed < seconds) {
    apply(ease(curve, static_cast<float>(elapsed / seconds)));
    co_await NextFrame{};
    elapsed += World::current()->time().unscaledDeltaTime;
  }
  apply(1.0f);
}

namespace {

// Lerps one field of a rect from its value at the first frame.
template <typename T, typename Field>
Routine tweenField(Ref<UiRect> rect, T to, double seconds, Ease curve, Field field) {
  if (!rect) {
    co_return;
  }
  T from = field(*rect);
  auto apply = [rect, from, to, field](float p) {
    if (UiRect* r = rect.get()) {
      field(*r) = from + (to - from) * p;
    }
  };
  // Named, not a temporary inside the co_await: this compiler destroys such temporaries twice.
  Routine child = tween(seconds, apply, curve);
  co_await child;
}

}  // namespace

Routine fadeTo(Ref<UiRect> rect, float to, double seconds) {
  return tweenField(rect, to, seconds, Ease::OutCubic, [](UiRect& r) -> float& { return r.alpha; });
}

Routine scaleTo(Ref<UiRect> rect, float to, double seconds, Ease curve) {
  return tweenField(rect, to, seconds, curve, [](UiRect& r) -> float& { return r.scale; });
}

Routine moveTo(Ref<UiRect> rect, glm::vec2 to, double seconds) {
  return tweenField(rect, to, seconds, Ease::OutCubic,
                    [](UiRect& r) -> glm::vec2& { return r.anchoredPosition; });
}

}  // namespace engine
