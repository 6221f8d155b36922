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
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}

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
  static constexpr unsigned kUpdateHook = 1;
  static constexpr unsigned kFixedUpdateHook = 2;
  static constexpr unsigned kLateUpdateHook = 4;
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
