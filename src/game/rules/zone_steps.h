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

// 1. The stored balance minus `amount`; the store may hold a negative value until Clamp.
void Charge(int amount);
// 2. A balance of 0 or less is stored as 0. True when it wrote 0.
bool Clamp();
// 3. Coins taken by zones in this level (the end screen reports them).
void Tally(int amount);
// 4. One more rule not followed in this level.
void Count();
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

// The whole run most sign zones make for a plain violation of `amount` coins:
// Charge, Clamp, Tally, Count, PopUp, Flag, Redraw, LoseCheck.
void Violation(int amount, std::string_view reason);

}  // namespace game::zone
