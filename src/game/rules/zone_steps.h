#pragma once
// The steps every rule zone shares. A zone that sees a violation runs some of them, in the
// order its own description gives:
//
//   zone::Charge(amount); zone::Clamp(); zone::Count(); zone::PopUp(-amount, reason);
//   zone::Flag(); zone::Redraw(); zone::LoseCheck();
//
// Zones never take lives themselves (collisions do); an instant-loss zone sets the lives to 0
// before Redraw and LoseCheck. Every step is safe without a level manager or a HUD: what it
// would reach is skipped.
#include <string>
#include <string_view>

namespace engine {
class Collider;
}

namespace game {
class GameManager;
class VehicleControl;
}  // namespace game

namespace game::zone {

inline constexpr int kNotificationSeconds = 5;  // the instructor's next message stays this long
inline constexpr int kNightHintSeconds = 2;
inline constexpr const char* kCarTag = "Car";

// The amounts, read at each use so that a value from the server applies at the next violation.
int RoadSignPenalty();       // RSP
int TrafficSignalPenalty();  // TSP
int RoadSignReward();        // RSR
int BlinkerReward();         // BCR

// The running level's manager, or null; a zone does nothing without one.
GameManager* manager();
// True while a HUD runs (pop-ups and the lives bar can be shown).
bool hudRuns();
// True for a collider of the player's car.
bool isPlayerCar(const engine::Collider& collider);
// The player's car controller, when the car has one.
VehicleControl* playerControl();
// The player's speed reading (rigid-body m/s times 2.7); 0 while there is no car.
float playerSpeed();
inline constexpr float kMphPerSpeed = 1.3f;  // the HUD's miles per hour per speed unit
// True when the car's HUD reading is above `mph` (the limit zones' test).
inline bool aboveMph(float speed, int mph) {
  return speed * kMphPerSpeed > static_cast<float>(mph);
}
// An instructor message, with the stern or the happy face of the chosen instructor.
void Say(const std::string& text, bool stern);

// 1. The stored balance minus `amount`; the store may hold a negative value until Clamp.
void Charge(int amount);
// 2. A balance of 0 or less is stored as 0. True when it wrote 0.
bool Clamp();
// 3. Coins taken by zones in this level (the end screen reports them).
void Tally(int amount);
// 4. One more rule not followed in this level.
void Count();
// How many times a zone has run Count in this run; the belt and other HUD rules count apart.
int& zoneCounts();
// 5. The signed coin pop-up with its reason.
void PopUp(int signedAmount, std::string_view reason);
// 6. The level manager hears that the last fault was a rule, and how long the next message stays.
void Flag(int notificationSeconds = kNotificationSeconds);
// 7. Redraws the lives bar.
void Redraw();
// 8. With no life left and no revive offer to come, the level is lost.
void LoseCheck();
// Sets the lives to 0 (an instant-loss zone), before Redraw and LoseCheck.
void LoseAllLives();

// The car's colliders inside a zone of one or more volumes, so that the zone hears one arrival
// and one departure per visit however many volumes and car colliders meet.
class Presence {
 public:
  // True for the first collider in.
  bool arrive() { return ++inside_ == 1; }
  // True when the last one has left.
  bool leave() {
    inside_ = inside_ > 0 ? inside_ - 1 : 0;
    return inside_ == 0;
  }
  bool inside() const { return inside_ > 0; }

 private:
  int inside_ = 0;
};

// Lets a zone that charges on every physics step act once per step, however many of its volumes
// and the car's colliders touch. The zone opens it in fixedUpdate, which runs before the step.
class StepGate {
 public:
  void open() { used_ = false; }
  bool take() {
    const bool first = !used_;
    used_ = true;
    return first;
  }

 private:
  bool used_ = false;
};

// The headlight hints of night levels.
struct NightHintTexts {
  std::string switchOn;  // "SWITCH ON YOUR HEADLIGHTS TO AVOID ACCIDENTS!"
  std::string highBeam;  // "SWITCH YOUR HEADLIGHTS TO HIGH BEAM FOR A CLEAR VIEW OF ..."
  static NightHintTexts make();
};
// 9. In night mode: asks for the headlights or the high beam.
void NightHints(const NightHintTexts& texts);

// The reward: balance plus `amount` (no clamp), counted as earned, and the pop-up.
void Reward(int amount, std::string_view text);

// The fine of the standing, red-light and camera zones: Charge, Count, PopUp, Clamp. It takes no
// life, sets no rule flag and is not tallied.
void Fine(int amount, std::string_view reason);

// The whole run most sign zones make for a plain violation of `amount` coins:
// Charge, Clamp, Tally, Count, PopUp, Flag, Redraw, LoseCheck.
void Violation(int amount, std::string_view reason);

}  // namespace game::zone
