#pragma once
// A behaviour on a scene object.
//
// Hooks, in the order a frame calls them: fixedUpdate (each physics step), the trigger and
// collision calls, start (once, before the first update), update, lateUpdate. awake runs once the
// whole scene (or instanced hierarchy) exists. Components may destroy anything, themselves
// included, from any hook: destruction waits for the end of the frame.
//
// Named actions are how scenes wire buttons, animation events and delayed calls to behaviour:
//   action("HidePopup", [this](std::string_view) { popup->setActive(false); });
//   invoke("HidePopup", 3.0);
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Object;
class World;
class Collider;
struct Collision;

using RoutineId = long;

class Component {
 public:
  using Action = std::function<void(std::string_view argument)>;

  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  World& world() const;
  WeakLife life() const { return life_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on a live object, and not destroyed.
  bool isActiveAndEnabled() const;

  // Hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The base versions of the three frame hooks mark themselves unused, so the frame stops
  // calling them on components that do not override them (a town has many thousand such).
  // An override should therefore not call the base version.
  virtual void update() { unusedHooks_ |= kUpdateHook; }
  virtual void fixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
  virtual void lateUpdate() { unusedHooks_ |= kLateUpdateHook; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // The contact calls do the same, so contacts that last are not told to every part of the
  // objects that touch.
  virtual void onTriggerEnter(Collider&) { unusedHooks_ |= kTriggerEnterHook; }
  virtual void onTriggerStay(Collider&) { unusedHooks_ |= kTriggerStayHook; }
  virtual void onTriggerExit(Collider&) { unusedHooks_ |= kTriggerExitHook; }
  virtual void onCollisionEnter(const Collision&) { unusedHooks_ |= kCollisionEnterHook; }
  virtual void onCollisionStay(const Collision&) { unusedHooks_ |= kCollisionStayHook; }
  virtual void onCollisionExit(const Collision&) { unusedHooks_ |= kCollisionExitHook; }
  // The hooks that mark themselves, by bit; mayUse is false once the base version has run.
  static constexpr unsigned kUpdateHook = 1;
  static constexpr unsigned kFixedUpdateHook = 2;
  static constexpr unsigned kLateUpdateHook = 4;
  static constexpr unsigned kTriggerEnterHook = 8;
  static constexpr unsigned kTriggerStayHook = 16;
  static constexpr unsigned kTriggerExitHook = 32;
  static constexpr unsigned kCollisionEnterHook = 64;
  static constexpr unsigned kCollisionStayHook = 128;
  static constexpr unsigned kCollisionExitHook = 256;
  bool mayUse(unsigned bit) const { return (unusedHooks_ & bit) == 0; }

  // Named actions.
  void action(std::string name, Action handler);
  bool hasAction(std::string_view name) const;
  bool call(std::string_view name, std::string_view argument = {});
  const std::map<std::string, Action, std::less<>>& actions() const { return actions_; }

  // Delayed calls by name, in scaled time; they die with this component.
  void invoke(std::string_view name, double delaySeconds);
  void invokeRepeating(std::string_view name, double delaySeconds, double periodSeconds);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;

  // Routines owned by this component.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  unsigned unusedHooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  std::map<std::string, Action, std::less<>> actions_;
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace engine
