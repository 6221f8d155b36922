#pragma once
// The running game world: loaded scenes, objects kept across loads, time, routines, delayed calls
// and the facilities (systems) that the frame calls.
//
// A frame: input, physics steps of 0.02 s (component steps, simulation, trigger and collision
// calls), first-frame calls, updates, delayed calls and routines, late updates, destruction,
// scene loads in the order asked for. Drawing happens outside, and only reads the world.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/system.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

enum class LoadMode { Single, Additive };

class World {
 public:
  World(Clock& clock, Random& random, const SceneRegistry& scenes);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this run (there is one at a time).
  static World* current();

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  // How far the next physics step is, in [0, 1): drawing blends bodies by it.
  double physicsAlpha() const { return accumulator_ / Time::kFixedStep; }

  // Systems are owned by the world and called in the order added.
  template <typename T, typename... Args>
  T& addSystem(Args&&... args);
  template <typename T>
  T* system() const;

  // Objects.
  Object& create(std::string name, Object* parent = nullptr);
  void destroy(Object* object, double delaySeconds = 0);
  // A component leaves at once (no more calls, its handles read empty); inside a frame it is
  // freed with the frame's destruction, so it may remove itself from its own callback.
  void destroy(Component* component);
  void keepAcrossLoads(Object& object);
  Object* find(std::string_view path) const;  // active objects only; "a/b" for a path
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  template <typename T>
  T* findComponent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> findComponents(bool includeInactive = false) const;
  void forEachObject(const std::function<void(Object&)>& visit) const;

  // Objects made inside a build scope are awoken together when it ends, so every object of a
  // scene or a model exists before any awake runs. Outside a scope, components wake at once.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // Scenes.
  void loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  void loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  void unloadScene(std::string_view name);
  bool isSceneLoaded(std::string_view name) const;
  bool isSceneLoadPending(std::string_view name) const;
  std::vector<std::string> loadedScenes() const;
  const std::string& activeScene() const { return activeScene_; }
  Scene* scene(std::string_view name) const;
  Scene& persistentScene() { return *persistent_; }
  const SceneRegistry& registry() const { return scenes_; }
  // Called with the name of each scene once it is built and awake.
  void onSceneLoaded(std::function<void(const std::string&)> listener);
  // Moves on with every scene built or unloaded, so whoever keeps copies of a scene's things
  // (the drawing's GPU buffers) knows when to let go of those whose scene is gone.
  std::uint64_t sceneChanges() const { return sceneChanges_; }

  // One frame of the given real duration.
  void frame(double realSeconds);
  // Loads pending scenes and runs destruction now; for start-up, before the first frame.
  void settle();

  // Used by Component.
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutines(const Component& owner);
  void invoke(Component& owner, std::string_view name, double delay, double period);
  void cancelInvoke(const Component& owner, std::string_view name);
  bool isInvoking(const Component& owner, std::string_view name) const;
  void attached(Component& component);
  void activeChanged(Object& object, bool live);
  void enabledChanged(Component& component, bool enabled);

 private:
  struct RoutineEntry;
  struct DelayedCall {
    Component* owner;
    WeakLife life;
    std::string name;
    double due;
    double period;  // 0: once
  };
  struct PendingLoad {
    std::string name;
    LoadMode mode;
    bool unload;
  };

  void physicsSteps();
  void startPending();
  void runUpdates(void (Component::*hook)(), unsigned hookBit);
  void runRoutines();
  void runDelayedCalls();
  void runDestruction();
  void runSceneLoads();
  void buildScene(const std::string& name, LoadMode mode);
  void destroyScene(Scene& scene);
  void destroyNow(Object& object);
  void wake(Component& component);
  bool resume(RoutineEntry& entry);
  bool waitOver(const RoutineEntry& entry) const;
  template <typename Visit>
  void eachObject(bool includeInactive, Visit visit) const;
  // Every live component of one type, in the order a walk over the scenes meets them, whether
  // active or not. Kept until a component or an object's scene changes: levels look their
  // parts up by type every frame, and a walk over the whole town each time cost half a frame.
  struct TypedComponent {
    Component* component;
    void* typed;  // the same component as the type asked for
  };
  template <typename T>
  const std::vector<TypedComponent>& componentsOfType() const;
  void structureChanged() { ++structureVersion_; }

  Clock& clock_;
  Random& random_;
  const SceneRegistry& scenes_;
  Time time_;
  double accumulator_ = 0;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::string activeScene_;
  std::vector<Component*> components_;  // every live component, in creation order
  // For each frame hook (update, fixed update, late update, by bit), the components that may
  // override it, in creation order. One leaves a list once the base version has marked the hook
  // unused, so a pass walks the few hundred that act rather than every part of the town.
  static constexpr std::size_t kHookCount = 3;
  std::array<std::vector<Component*>, kHookCount> hookUsers_;
  bool componentsRemoved_ = false;  // a component was removed alone: the lists hold its null
  std::vector<std::unique_ptr<Component>> freeAtFrameEnd_;  // removed alone inside a frame
  std::vector<Component*> toStart_;
  std::vector<Component*> toWake_;
  int buildDepth_ = 0;
  std::vector<Object*> toDestroy_;
  std::vector<std::pair<Ref<Object>, double>> timedDestroy_;
  std::list<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutine_ = 1;
  std::vector<DelayedCall> delayed_;
  std::deque<PendingLoad> pendingLoads_;
  std::vector<std::function<void(const std::string&)>> loadListeners_;
  bool inFrame_ = false;
  std::uint64_t structureVersion_ = 0;
  std::uint64_t sceneChanges_ = 0;
  struct TypeCache {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<TypedComponent> components;
  };
  mutable std::unordered_map<std::type_index, TypeCache> typeCaches_;
};

}  // namespace engine

#include "engine/scene/world_inl.h"
