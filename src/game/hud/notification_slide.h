#pragma once
// The instructor panel's own animation, "NotificationPanel": it slides in from above, stays,
// and slides out and hides itself. Played again, it restarts from where the panel is. Stepped
// each frame rather than as a routine, so hiding the panel needs no care about a running step.
#include "engine/scene/component.h"

namespace game {

class NotificationSlide : public engine::Component {
 public:
  static constexpr const char* kState = "NotificationPanel";
  static constexpr double kInSeconds = 0.25;   // real seconds
  static constexpr double kStaySeconds = 3.0;  // scaled seconds: a pause holds the message
  static constexpr double kOutSeconds = 0.25;  // real seconds
  static constexpr float kTravel = 40.0f;      // canvas units it slides from

  NotificationSlide();
  void Play();
  bool playing() const { return phase_ != Phase::Idle; }
  void update() override;

 private:
  enum class Phase { Idle, In, Stay, Out };
  void apply(float shown);

  Phase phase_ = Phase::Idle;
  double clock_ = 0;
  float from_ = 0;  // how far in the panel was when the phase began, 0..1
  float shown_ = 0;
  float restY_ = 0;
  bool rested_ = false;
};

}  // namespace game
