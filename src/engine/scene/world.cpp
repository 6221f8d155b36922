/*
 * Runs the world's frame and owns the life of scenes, objects and components. A frame advances
 * time, steps physics, starts new components, then runs updates, routines, delayed calls and late
 * updates, and last frees what was destroyed and handles queued scene loads. Destroying an object
 * or loading a scene in the middle of a frame therefore only queues work for its end. Several
 * lists hold plain component pointers, so a component's removal has to clear it from them before
 * its memory goes, and structureChanged has to follow a change of structure because the lookups by
 * type are cached.
 */
#include "engine/scene/world.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <bit>
#include <unordered_set>

namespace engine {

namespace {
World* currentWorld = nullptr;
constexpr int kMaxLoadsPerFrame = 32;  // a scene that loads itself forever stops here
}  // namespace

// One running routine. The owner pointer may be followed only after life shows that the component
// still exists. Entries are held by pointer in a list, so the address of the chain stays the same
// while other routines are added.
struct World::RoutineEntry {
  RoutineId id;
  Component* owner;
  WeakLife life;
  Routine routine;
  detail::RoutineChain chain;
  // Frame number at the last resume, which waitOver compares for next-frame waits.
  long suspendedAt = 0;
  bool cancelled = false;
};

namespace detail {
double scaledNow() {
  return currentWorld != nullptr ? currentWorld->time().time : 0;
}
double realNow() {
  return currentWorld != nullptr ? currentWorld->time().realtimeSinceStartup : 0;
}
}  // namespace detail

World::World(Clock& clock, Random& random, const SceneRegistry& scenes)
    : clock_(clock), random_(random), scenes_(scenes) {
  // Kept apart from loaded_, so a single-mode load, which empties loaded_, never touches it.
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  currentWorld = this;
}

// Scenes go before systems because destroyScene tells each system about the scene that is leaving.
World::~World() {
  freeAtFrameEnd_.clear();  // while the systems they were part of still exist
  for (auto& scene : loaded_) {
    destroyScene(*scene);
  }
  destroyScene(*persistent_);
  routines_.clear();
  systems_.clear();
  // A world made later may have taken this place already, and then keeps it.
  if (currentWorld == this) {
    currentWorld = nullptr;
  }
}

World* World::current() {
  return currentWorld;
}

// ---- objects ----

Object& World::create(std::string name, Object* parent) {
  // A parent decides the scene. Without one the object goes to the scene loaded last, or to the
  // persistent scene while none is loaded.
  Scene* scene = nullptr;
  if (parent != nullptr) {
    scene = parent->scene();
  } else if (!loaded_.empty()) {
    scene = loaded_.back().get();
  } else {
    scene = persistent_.get();
  }
  return scene->create(std::move(name), parent);
}

// Marks the whole tree as destroyed at once, so searches skip it, but leaves the hooks and the
// freeing to runDestruction. Null and already destroyed objects are ignored.
void World::destroy(Object* object, double delaySeconds) {
  if (object == nullptr || object->destroyed()) {
    return;
  }
  if (delaySeconds > 0) {
    // Due in scaled time: a delay of 2 asked for at time 10 falls due at 12, and does not come
    // nearer while the time scale is 0.
    timedDestroy_.emplace_back(Ref<Object>(object), time_.time + delaySeconds);
    return;
  }
  std::vector<Object*> all;
  object->collectTree(all);
  for (Object* each : all) {
    each->destroyed_ = true;
  }
  toDestroy_.push_back(object);
}

void World::destroy(Component* component) {
  if (component == nullptr) {
    return;
  }
  Object& object = component->object();
  auto& owned = object.components_;
  auto it = std::find_if(owned.begin(), owned.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == owned.end()) {
    return;
  }
  // Detach now from the frame's lists, so it gets no more calls; free at once only outside a
  // frame, since inside one the caller may be the component itself, still running.
  if (component->enabledCalled_) {
    component->onDisable();
  }
  if (component->awoken_) {
    component->onDestroy();
  }
  // The hooks above ran while the object still owned the component; from here on it is out of the
  // object's list.
  std::unique_ptr<Component> doomed = std::move(*it);
  owned.erase(it);
  structureChanged();
  // Places are set to null rather than erased, because a pass may be walking these lists by index
  // and a shift would make it skip a component.
  std::replace(components_.begin(), components_.end(), component, static_cast<Component*>(nullptr));
  componentsRemoved_ = true;
  for (auto& users : hookUsers_) {
    std::replace(users.begin(), users.end(), component, static_cast<Component*>(nullptr));
  }
  std::replace(toStart_.begin(), toStart_.end(), component, static_cast<Component*>(nullptr));
  std::replace(toWake_.begin(), toWake_.end(), component, static_cast<Component*>(nullptr));
  // Ends what still waits for the component: runRoutines and runDelayedCalls both check this life
  // before they use the owner.
  doomed->life_.reset();
  if (inFrame_) {
    freeAtFrameEnd_.push_back(std::move(doomed));
  }
}

// Moves the whole tree from its root, so asking for a child also keeps its parents and siblings.
void World::keepAcrossLoads(Object& object) {
  Object* root = object.root();
  if (root->scene() == persistent_.get()) {
    return;
  }
  std::vector<Object*> all;
  root->collectTree(all);
  Scene* from = root->scene();
  for (Object* each : all) {
    persistent_->adopt(from->release(each));
  }
  // The type caches list components in scene order, which has just changed.
  structureChanged();
}

// Without a slash the name matches an object at any depth. For "a/b/c" the head "a" has to be an
// object without a parent, and "b/c" is looked up below it; if that fails, the search goes on to
// the next root named "a".
Object* World::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  Object* found = nullptr;
  eachObject(false, [&](Object& object) {
    if (object.name() != head || (slash != std::string_view::npos && object.parent() != nullptr)) {
      return false;
    }
    found = slash == std::string_view::npos ? &object : object.findChild(path.substr(slash + 1));
    return found != nullptr;
  });
  return found;
}

Object* World::findWithTag(std::string_view tag) const {
  Object* found = nullptr;
  eachObject(false, [&](Object& object) {
    if (object.tag() == tag) {
      found = &object;
    }
    return found != nullptr;
  });
  return found;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  eachObject(false, [&](Object& object) {
    if (object.tag() == tag) {
      found.push_back(&object);
    }
    return false;
  });
  return found;
}

void World::forEachObject(const std::function<void(Object&)>& visit) const {
  eachObject(false, [&](Object& object) {
    visit(object);
    return false;
  });
}

// ---- component life ----

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.buildDepth_;
}

// Only the outermost scope wakes components: with two nested, the inner end takes the depth from 2
// to 1 and returns. If an awake opens a scope of its own, the end of that one walks the same list
// and clears it; wake passes over those already awoken, and the outer loop then stops at the new
// size.
World::BuildScope::~BuildScope() {
  if (--world_.buildDepth_ > 0) {
    return;
  }
  // Index loop: an awake may make more objects, which wake in the same pass.
  for (size_t i = 0; i < world_.toWake_.size(); ++i) {
    if (Component* component = world_.toWake_[i]) {
      world_.wake(*component);
    }
  }
  world_.toWake_.clear();
}

// Enters the component in each hook list without knowing which hooks it overrides; runUpdates
// drops it from those it turns out not to use.
void World::attached(Component& component) {
  structureChanged();
  components_.push_back(&component);
  for (auto& users : hookUsers_) {
    users.push_back(&component);
  }
  if (buildDepth_ > 0) {
    toWake_.push_back(&component);
  } else {
    wake(component);
  }
}

void World::wake(Component& component) {
  Object& object = component.object();
  if (component.awoken_ || object.destroyed() || !object.activeInHierarchy()) {
    return;  // an inactive object's components wake when it first goes live
  }
  // Set before the call, so a component is awoken once even if its awake leads back here.
  component.awoken_ = true;
  component.awake();
  // Checked again, since awake may have disabled the component or destroyed or deactivated its
  // object.
  if (component.enabled_ && !object.destroyed() && object.activeInHierarchy()) {
    // The flag goes up before the hook, so a component that disables itself inside onEnable still
    // gets the matching onDisable.
    component.enabledCalled_ = true;
    component.onEnable();
  }
  // Queued even when disabled: startPending drops it in that case, and enabling it later queues it
  // again.
  toStart_.push_back(&component);
}

void World::activeChanged(Object& object, bool live) {
  // By index, because a hook may add components to this object while the loop runs.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (live) {
      // Going live for the first time means a full wake, which also sends onEnable and queues the
      // start. Nothing wakes while a build scope is open.
      if (!component.awoken_) {
        if (buildDepth_ == 0) {
          wake(component);
        }
        continue;
      }
      if (component.enabled_ && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        component.onEnable();
        if (!component.started_) {
          toStart_.push_back(&component);
        }
      }
    } else {
      // Deactivating an object ends its routines for good; going live again does not bring them
      // back. Disabling just the component, in enabledChanged, leaves them running.
      stopRoutines(component);
      if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.onDisable();
      }
    }
  }
}

void World::enabledChanged(Component& component, bool enabled) {
  // Before awake the setting is merely stored, and wake reads it when the time comes.
  if (!component.awoken_) {
    return;
  }
  bool live = !component.object().destroyed() && component.object().activeInHierarchy();
  // enabledCalled_ keeps the hooks in pairs: enabling twice sends one onEnable, and disabling
  // sends onDisable only after an onEnable.
  if (enabled && live && !component.enabledCalled_) {
    component.enabledCalled_ = true;
    component.onEnable();
    if (!component.started_) {
      toStart_.push_back(&component);
    }
  } else if (!enabled && component.enabledCalled_) {
    component.enabledCalled_ = false;
    component.onDisable();
  }
}

// ---- routines ----

RoutineId World::startRoutine(Component& owner, Routine routine) {
  // An empty or finished routine gives 0, which no running routine has, as ids count from 1.
  if (!routine.valid() || routine.done()) {
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutine_++;
  entry->owner = &owner;
  entry->life = owner.life();
  // The handle is read before the routine is moved into the entry on the next line.
  entry->chain.leaf = routine.handle();
  entry->routine = std::move(routine);
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  // Like a plain call, a routine runs at once up to its first wait.
  if (resume(ref)) {
    // Marked only; the next runRoutines removes the entry.
    ref.cancelled = true;
  }
  return ref.id;
}

void World::stopRoutine(RoutineId id) {
  for (auto& entry : routines_) {
    if (entry->id == id) {
      // The caller may be this very routine, or another one inside the loop of runRoutines, so the
      // entry is marked here and erased later.
      entry->cancelled = true;
    }
  }
}

void World::stopRoutines(const Component& owner) {
  for (auto& entry : routines_) {
    if (entry->owner == &owner) {
      entry->cancelled = true;
    }
  }
}

// Runs the routine to its next wait and returns true once it is over, by finishing or by an error.
// The current chain is put back afterwards because a routine may start another, which nests a
// second resume inside this one.
bool World::resume(RoutineEntry& entry) {
  detail::RoutineChain*& chain = detail::currentChain();
  detail::RoutineChain* outer = chain;
  chain = &entry.chain;
  entry.chain.leaf.resume();
  chain = outer;
  entry.suspendedAt = time_.frameCount;
  auto& promise = entry.routine.handle().promise();
  if (promise.error) {
    try {
      // Rethrowing is how the stored exception's message is reached; the error is logged and ends
      // this routine alone.
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      spdlog::error("routine failed: {}", error.what());
    }
    return true;
  }
  return entry.routine.done();
}

bool World::waitOver(const RoutineEntry& entry) const {
  const WaitState& wait = entry.chain.wait;
  switch (wait.kind) {
    case WaitState::Kind::NextFrame:
      // A routine suspended in frame 7 does not pass in frame 7 and goes on in frame 8.
      return entry.suspendedAt < time_.frameCount;
    case WaitState::Kind::ScaledSeconds:
      return time_.time >= wait.until;
    case WaitState::Kind::RealSeconds:
      return time_.realtimeSinceStartup >= wait.until;
    case WaitState::Kind::Until:
      // With an empty condition the wait lasts until the routine is stopped.
      return wait.condition && wait.condition();
    case WaitState::Kind::Child:
      return false;
  }
  return false;
}

void World::runRoutines() {
  // Routines started during the loop join the end of the list and are reached in this same pass,
  // but a next-frame wait holds them back until the next one.
  for (auto& entry : routines_) {
    // Life is tested first, since the owner may be followed only while it exists.
    bool ownerLive = !entry->life.expired() && !entry->owner->object().destroyed() &&
                     entry->owner->object().activeInHierarchy();
    if (entry->cancelled || !ownerLive) {
      entry->cancelled = true;
      continue;
    }
    if (waitOver(*entry) && resume(*entry)) {
      entry->cancelled = true;
    }
  }
  routines_.remove_if([](const auto& entry) { return entry->cancelled; });
}

// ---- delayed calls ----

void World::invoke(Component& owner, std::string_view name, double delay, double period) {
  // Negative values count as 0, and a period of 0 means one call. At time 10, a delay of 2 with a
  // period of 0.5 falls due at 12, 12.5, 13 and so on. Even with no delay the call waits for
  // runDelayedCalls.
  delayed_.push_back(DelayedCall{&owner, owner.life(), std::string(name),
                                 time_.time + std::max(0.0, delay), std::max(0.0, period)});
}

void World::cancelInvoke(const Component& owner, std::string_view name) {
  for (auto& call : delayed_) {
    if (call.owner == &owner && (name.empty() || call.name == name)) {
      // A call without life counts as expired, so it will not run, and runDelayedCalls erases it.
      // An empty name cancels all calls of this owner.
      call.life.reset();
    }
  }
}

bool World::isInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& call) {
    return call.owner == &owner && !call.life.expired() && (name.empty() || call.name == name);
  });
}

void World::runDelayedCalls() {
  // Calls added by the actions below lie past this count and wait for the next frame.
  size_t count = delayed_.size();
  for (size_t i = 0; i < count; ++i) {
    if (delayed_[i].life.expired() || delayed_[i].due > time_.time) {
      continue;
    }
    // A copy, because the action may add calls and so move the entries of delayed_.
    DelayedCall call = delayed_[i];
    if (call.period > 0) {
      // Counted from the due time, not from now, so lateness does not add up: due at 12 but run at
      // 12.1, a call with period 0.5 is next due at 12.5. Each call runs at most once a frame, so
      // a period shorter than the frame catches up over later frames.
      delayed_[i].due += call.period;
    } else {
      // Ended before it runs, so the action can ask for itself again under the same name.
      delayed_[i].life.reset();
    }
    if (!call.owner->isActiveAndEnabled() && call.period == 0) {
      continue;  // a delayed call on an inactive object is dropped, as it would never be seen
    }
    if (!call.owner->call(call.name)) {
      spdlog::warn("delayed call to unknown action '{}'", call.name);
    }
  }
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](const DelayedCall& call) { return call.life.expired(); }),
                 delayed_.end());
}

// ---- the frame ----

void World::frame(double realSeconds) {
  // While this is set, a component removed alone is kept until runDestruction instead of being
  // freed on the spot.
  inFrame_ = true;
  double real = std::max(0.0, realSeconds);
  time_.unscaledDeltaTime = real;
  time_.realtimeSinceStartup += real;
  // A long stall is cut to the largest step before scaling, which limits the physics steps one
  // frame can need; real time still counts in full.
  double scaled = std::min(real, Time::kMaxFrameStep) * time_.timeScale;
  time_.deltaTime = scaled;
  time_.time += scaled;
  time_.timeSinceLevelLoad += scaled;
  ++time_.frameCount;

  for (auto& system : systems_) {
    system->beginFrame(*this);
  }
  accumulator_ += scaled;
  physicsSteps();
  // physicsSteps leaves the fixed step here, and the updates need the frame's own.
  time_.deltaTime = scaled;
  // Comes after physics, so a component starting now gets its first update in this frame but its
  // first fixed update in a later one.
  startPending();
  runUpdates(&Component::update, Component::kUpdateHook);
  runRoutines();
  runDelayedCalls();
  runUpdates(&Component::lateUpdate, Component::kLateUpdateHook);
  for (auto& system : systems_) {
    system->endFrame(*this);
  }
  runDestruction();
  runSceneLoads();
  inFrame_ = false;
}

// Builds and hooks may queue more loads and destruction, so both are repeated until nothing is
// left, up to the limit of passes.
void World::settle() {
  for (int pass = 0; pass < kMaxLoadsPerFrame && (!pendingLoads_.empty() || !toDestroy_.empty());
       ++pass) {
    runDestruction();
    runSceneLoads();
  }
}

void World::physicsSteps() {
  time_.inFixedStep = true;
  // With a step of 0.02, an accumulated 0.05 gives two steps and leaves 0.01 for the next frame.
  // The small tolerance lets a sum that rounding left just under a full step still count as one.
  while (accumulator_ >= Time::kFixedStep - 1e-9) {
    accumulator_ -= Time::kFixedStep;
    time_.deltaTime = Time::kFixedStep;
    runUpdates(&Component::fixedUpdate, Component::kFixedUpdateHook);
    for (auto& system : systems_) {
      system->fixedStep(*this, Time::kFixedStep);
    }
  }
  // The tolerance can leave a tiny negative rest, which would push physicsAlpha below 0.
  accumulator_ = std::max(0.0, accumulator_);
  time_.inFixedStep = false;
}

void World::startPending() {
  std::vector<Component*> pending;
  // Swapped out first, so components queued by a start hook wait for the next frame.
  pending.swap(toStart_);
  for (Component* component : pending) {
    // A component can be queued twice, by wake and by being enabled again, but starts once.
    if (component == nullptr || component->started_) {
      continue;
    }
    if (component->isActiveAndEnabled()) {
      component->started_ = true;
      component->start();
    }
  }
}

void World::runUpdates(void (Component::*hook)(), unsigned hookBit) {
  // hookBit has a single bit set, and its position picks the list: a bit value of 4 gives list 2.
  auto& users = hookUsers_[static_cast<size_t>(std::countr_zero(hookBit))];
  // Index loop over the count at the start: a hook may add components (they run from the next
  // pass) or destroy them (their places turn null).
  size_t count = users.size();
  bool dropped = false;
  for (size_t i = 0; i < count; ++i) {
    Component* component = users[i];
    if (component != nullptr && (component->unusedHooks_ & hookBit) == 0 && component->started_ &&
        component->isActiveAndEnabled()) {
      (component->*hook)();
    }
    // Read again: a component that destroyed itself is freed, and its place is null.
    const Component* after = users[i];
    dropped = dropped || after == nullptr || (after->unusedHooks_ & hookBit) != 0;
  }
  // Done after the loop, so indices hold during the pass, and only when a place was found empty or
  // unused. The order of the rest stays.
  if (dropped) {
    std::erase_if(users, [hookBit](const Component* component) {
      return component == nullptr || (component->unusedHooks_ & hookBit) != 0;
    });
  }
}

void World::runDestruction() {
  for (size_t i = 0; i < timedDestroy_.size(); ++i) {
    if (timedDestroy_[i].second <= time_.time) {
      // The object may be gone by now; destroy ignores null, and the emptied reference is erased
      // below.
      destroy(timedDestroy_[i].first.get());
      timedDestroy_[i].first.reset();
    }
  }
  timedDestroy_.erase(std::remove_if(timedDestroy_.begin(), timedDestroy_.end(),
                                     [](const auto& entry) { return !entry.first; }),
                      timedDestroy_.end());
  // Destroy hooks may destroy more objects, so batches are taken until the queue stays empty.
  while (!toDestroy_.empty()) {
    structureChanged();
    std::vector<Object*> batch;
    batch.swap(toDestroy_);
    // A set, because a batch may name both an object and its parent, and each object must be
    // released once.
    std::unordered_set<Object*> dying;
    for (Object* root : batch) {
      std::vector<Object*> all;
      root->collectTree(all);
      dying.insert(all.begin(), all.end());
    }
    // Hooks first, while every dying object still exists.
    for (Object* root : batch) {
      destroyNow(*root);
    }
    // Every list below holds plain pointers, so the dying components are taken out before their
    // objects are freed.
    std::unordered_set<const Component*> gone;
    for (Object* object : dying) {
      for (const auto& component : object->components_) {
        gone.insert(component.get());
      }
    }
    auto isGone = [&](Component* c) { return c == nullptr || gone.contains(c); };
    components_.erase(std::remove_if(components_.begin(), components_.end(), isGone),
                      components_.end());
    for (auto& users : hookUsers_) {
      std::erase_if(users, isGone);
    }
    toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), isGone), toStart_.end());
    toWake_.erase(std::remove_if(toWake_.begin(), toWake_.end(), isGone), toWake_.end());
    routines_.remove_if([&](const auto& entry) { return gone.count(entry->owner) > 0; });
    for (Object* root : batch) {
      // Only a surviving parent has to forget the child.
      if (root->parent_ != nullptr && !dying.contains(root->parent_)) {
        auto& siblings = root->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
      }
    }
    for (Object* object : dying) {
      object->scene()->release(object);  // frees it
    }
    structureChanged();  // the type caches must not keep what was freed
  }
  freeAtFrameEnd_.clear();
  // The places of components removed one by one (walking the lists every frame cost more
  // than the destruction itself).
  if (componentsRemoved_) {
    componentsRemoved_ = false;
    std::erase(components_, nullptr);
    for (auto& users : hookUsers_) {
      std::erase(users, nullptr);
    }
  }
}

// Sends the last hooks, children before their parent, and ends the lives that handles check. It
// frees nothing; runDestruction does that afterwards.
void World::destroyNow(Object& object) {
  for (Object* child : object.children_) {
    destroyNow(*child);
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.enabledCalled_) {
      component.enabledCalled_ = false;
      component.onDisable();
    }
    // A component that never woke gets no onDestroy.
    if (component.awoken_) {
      component.onDestroy();
    }
    component.life_.reset();
  }
  object.life_.reset();
}

// ---- scenes ----

void World::loadScene(std::string_view name, LoadMode mode) {
  // Only queued, so the scene that asks for the load lives on to the end of the frame.
  pendingLoads_.push_back(PendingLoad{std::string(name), mode, false});
}

void World::loadScene(int buildIndex, LoadMode mode) {
  loadScene(scenes_.nameAt(buildIndex), mode);
}

void World::unloadScene(std::string_view name) {
  pendingLoads_.push_back(PendingLoad{std::string(name), LoadMode::Additive, true});
}

bool World::isSceneLoaded(std::string_view name) const {
  return scene(name) != nullptr;
}

bool World::isSceneLoadPending(std::string_view name) const {
  return std::any_of(pendingLoads_.begin(), pendingLoads_.end(),
                     [&](const PendingLoad& load) { return !load.unload && load.name == name; });
}

std::vector<std::string> World::loadedScenes() const {
  std::vector<std::string> names;
  for (const auto& scene : loaded_) {
    names.push_back(scene->name());
  }
  return names;
}

Scene* World::scene(std::string_view name) const {
  // The same name can be loaded more than once additively; the one loaded first is found.
  for (const auto& scene : loaded_) {
    if (scene->name() == name) {
      return scene.get();
    }
  }
  return nullptr;
}

void World::onSceneLoaded(std::function<void(const std::string&)> listener) {
  loadListeners_.push_back(std::move(listener));
}

void World::runSceneLoads() {
  for (int done = 0; done < kMaxLoadsPerFrame && !pendingLoads_.empty(); ++done) {
    // Taken off the queue before it is handled, since building may queue further loads. Those
    // beyond the limit stay for the next frame.
    PendingLoad load = pendingLoads_.front();
    pendingLoads_.pop_front();
    if (load.unload) {
      auto it = std::find_if(loaded_.begin(), loaded_.end(),
                             [&](const auto& scene) { return scene->name() == load.name; });
      if (it != loaded_.end()) {
        // Frees the scene's objects while the scene itself still exists; erasing it comes after.
        destroyScene(**it);
        loaded_.erase(it);
        structureChanged();
        ++sceneChanges_;
      }
      continue;
    }
    buildScene(load.name, load.mode);
  }
}

void World::buildScene(const std::string& name, LoadMode mode) {
  const SceneRegistry::Builder* builder = scenes_.find(name);
  // Checked before anything is torn down, so an unknown name leaves the loaded scenes as they are.
  if (builder == nullptr) {
    spdlog::error("scene '{}' does not exist", name);
    return;
  }
  if (mode == LoadMode::Single) {
    for (auto& scene : loaded_) {
      destroyScene(*scene);
    }
    loaded_.clear();
    structureChanged();
    time_.timeSinceLevelLoad = 0;
    activeScene_ = name;
  }
  // Added before the builder runs, so objects it creates through the world without a parent land
  // in this scene.
  loaded_.push_back(std::make_unique<Scene>(*this, name, scenes_.buildIndex(name)));
  structureChanged();
  Scene& scene = *loaded_.back();
  {
    // The block ends the scope, and so wakes the components, before destruction runs and the
    // listeners hear of the scene.
    BuildScope scope(*this);
    (*builder)(scene);
  }
  runDestruction();
  ++sceneChanges_;
  for (auto& listener : loadListeners_) {
    listener(name);
  }
}

// Systems are told first, while the scene's objects still exist. The objects are then freed at
// once, not at the end of the frame, so the caller may drop the scene right after.
void World::destroyScene(Scene& scene) {
  for (auto& system : systems_) {
    system->sceneUnloading(*this, scene);
  }
  for (Object* root : scene.roots()) {
    destroy(root);
  }
  runDestruction();
}

}  // namespace engine
