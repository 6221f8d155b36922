// The frame's order, object lifetime, handles, routines and delayed calls.
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/kept_single.h"

namespace engine {
namespace {

// The world is declared last, so it is built after the three things it is given and destroyed
// before them. Tests register scenes after it exists and it still finds them, so it works from
// this registry and not from a copy.
struct Fixture {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};

  // Each frame is 0.02 s, so 50 of them make one second of unscaled time.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.frame(0.02);
    }
  }
};

// Writes each hook it sees into a shared log.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void awake() override { log_.push_back(name_ + ".awake"); }
  void onEnable() override { log_.push_back(name_ + ".enable"); }
  void start() override { log_.push_back(name_ + ".start"); }
  void fixedUpdate() override { log_.push_back(name_ + ".fixed"); }
  void update() override { log_.push_back(name_ + ".update"); }
  void lateUpdate() override { log_.push_back(name_ + ".late"); }
  void onDisable() override { log_.push_back(name_ + ".disable"); }
  void onDestroy() override { log_.push_back(name_ + ".destroy"); }

 private:
  // Held by reference, so a test can read and clear the same vector the hooks append to.
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(World, EveryObjectOfASceneExistsBeforeAnyAwakeAndHooksRunInFrameOrder) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  Fixture f;
  std::vector<bool> peerFound;
  // Looks for an object that the scene function creates only after this component is added, so it
  // succeeds only if awake waits for the whole scene.
  struct Peek : Component {
    std::vector<bool>* found;
    void awake() override { found->push_back(world().find("second") != nullptr); }
  };
  f.scenes.add("One", [&](Scene& scene) {
    Object& first = scene.create("first");
    // Setting the pointer after add returns is early enough here, because a component added while
    // a scene is being built wakes only once the scene function is done.
    first.add<Peek>().found = &peerFound;
    first.add<Recorder>(log, "a");
    scene.create("second").add<Recorder>(log, "b");
  });
  f.world.loadScene("One");
  f.world.settle();
  ASSERT_EQ(peerFound, std::vector<bool>{true});
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
  log.clear();
  f.world.frame(0.02);
  // Each pass goes over all components before the next pass begins: both starts, then both
  // updates, then both late updates.
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late",
                                           "b.late"}))
      << "the first frame starts components after the physics step, so no fixed call yet";
  log.clear();
  f.world.frame(0.02);
  EXPECT_EQ(log.front(), "a.fixed");
}

TEST(World, LoadingAloneDestroysTheOldSceneButKeepsPersistentObjects) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  Fixture f;
  Ref<Object> kept;
  Ref<Object> dropped;
  f.scenes.add("A", [&](Scene& scene) {
    Object& service = scene.create("service");
    service.add<Recorder>(log, "service");
    scene.world().keepAcrossLoads(service);
    // Both handles are taken inside the scene function and checked after the next load, where one
    // must still point to its object and the other must have emptied itself.
    kept = &service;
    dropped = &scene.create("local");
  });
  f.scenes.add("B", [&](Scene& scene) { scene.create("b"); });
  f.world.loadScene("A");
  f.world.settle();
  f.world.loadScene("B");
  f.world.loadScene("Overlay", LoadMode::Additive);  // unknown: logged, nothing else happens
  f.frames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped) << "a handle to an object of the unloaded scene reads as empty";
  EXPECT_EQ(f.world.activeScene(), "B");
  EXPECT_EQ(f.world.loadedScenes(), std::vector<std::string>{"B"});
  EXPECT_NE(f.world.find("service"), nullptr);
}

// A service each scene brings its own copy of: the first copy stays, and later ones remove
// their objects as they wake, whichever scene loads next.
struct Single : Component {
  // Shared by all worlds in the process, so it has to be empty again once the world that filled it
  // is gone.
  static inline Single* slot = nullptr;
  int wakes = 0;
  // Copies from later scenes run this as well, and the test expects the slot to keep pointing to
  // the first one, so a release by a copy that did not claim the slot must leave it alone.
  ~Single() override { releaseKeptSingle(*this, slot); }
  void awake() override {
    // True only for the component that takes the slot, so wakes counts claims and not calls to
    // awake.
    if (claimKeptSingle(*this, slot)) {
      ++wakes;
    }
  }
};

TEST(World, AKeptSingleOutlivesTheCopiesOfLaterScenes) {
  Fixture f;
  for (const char* name : {"A", "B"}) {
    f.scenes.add(name, [](Scene& scene) {
      Object& object = scene.create("single");
      object.setTag("single");
      object.add<Single>();
    });
  }
  f.world.loadScene("A");
  f.world.settle();
  Single* first = Single::slot;
  ASSERT_NE(first, nullptr);
  // Goes to the other scene and then back to the one the kept object came from, since both bring a
  // copy.
  for (const char* name : {"B", "A"}) {
    f.world.loadScene(name);
    f.frames(2);
    EXPECT_EQ(Single::slot, first) << name;
    EXPECT_EQ(f.world.findAllWithTag("single").size(), 1u) << name << ": the copy is gone";
  }
  EXPECT_EQ(first->wakes, 1);
}

TEST(World, ObjectsDestroyedInsideTheirOwnCallbacksDieAtTheEndOfTheFrame) {
  Fixture f;
  struct SelfDestruct : Component {
    int updates = 0;
    bool* destroyedSeen;
    void update() override {
      // destroy marks the object at once but frees it later, so the rest of this call may still
      // use object() and the component's own members.
      ++updates;
      world().destroy(&object());
      world().destroy(&object());  // twice is harmless
      EXPECT_TRUE(object().destroyed());
    }
    void lateUpdate() override { ADD_FAILURE() << "a destroyed object gets no more calls"; }
    void onDestroy() override { *destroyedSeen = true; }
  };
  bool destroyedSeen = false;
  Object& object = f.world.create("doomed");
  auto& component = object.add<SelfDestruct>();
  component.destroyedSeen = &destroyedSeen;
  // Taken while the component is alive, to show that the handle empties itself when the component
  // is freed.
  Ref<SelfDestruct> handle(&component);
  f.frames(1);
  EXPECT_TRUE(destroyedSeen);
  EXPECT_FALSE(handle);
  // Further frames would call into freed memory if some pass still listed the component.
  f.frames(2);
}

TEST(World, APartRemovedInAPassGetsNoMoreCallsAndOneAddedRunsFromTheNextFrame) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  Fixture f;
  // On its first update removes itself and the part after it, and adds a new part.
  struct Meddler : Component {
    std::vector<std::string>* log;
    // Belongs to another object and was added last, so its update is still to come in this pass
    // when it is destroyed.
    Component* victim = nullptr;
    bool* freed = nullptr;
    bool* freedInItsCall = nullptr;
    ~Meddler() override { *freed = true; }
    void update() override {
      Object& host = object();
      world().destroy(victim);
      host.add<Recorder>(*log, "c");
      // The pointers are copied to locals first, because after destroy(this) the members could be
      // read only if the component is still in memory, which is the very thing being tested.
      bool* const gone = freed;
      bool* const early = freedInItsCall;
      world().destroy(this);
      *early = *gone;  // its own call is still running: it must not be freed under it
    }
  };
  bool freed = false;
  bool freedInItsCall = false;
  Object& host = f.world.create("host");
  auto& meddler = host.add<Meddler>();
  meddler.log = &log;
  meddler.freed = &freed;
  meddler.freedInItsCall = &freedInItsCall;
  Ref<Meddler> handle(&meddler);
  host.add<Recorder>(log, "a");
  meddler.victim = &f.world.create("other").add<Recorder>(log, "b");
  f.frames(1);
  // destroy runs b's disable and destroy hooks on the spot, and add wakes and enables c on the
  // spot, all before a's update. c has no start or update yet, and b never gets its update.
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start",
                                           "b.start", "b.disable", "b.destroy", "c.awake",
                                           "c.enable", "a.update", "a.late"}));
  EXPECT_FALSE(freedInItsCall);
  EXPECT_TRUE(freed) << "freed by the end of the frame";
  EXPECT_FALSE(handle);
  log.clear();
  f.frames(1);
  // c starts after this frame's fixed step, so only a has a fixed call.
  EXPECT_EQ(log, (std::vector<std::string>{"a.fixed", "c.start", "a.update", "c.update", "a.late",
                                           "c.late"}));
}

TEST(World, RoutinesWaitInScaledOrRealTimeAndDieWithTheirOwner) {
  std::vector<std::string> steps;
  Fixture f;
  struct Owner : Component {};
  // The captures live in the lambda object and not in the coroutine, so both lambdas are named
  // locals that last as long as their routines run. A temporary lambda would leave a waiting
  // routine reading captures that are gone.
  auto child = [&]() -> Routine {
    steps.push_back("child");
    co_await WaitSeconds{0.1};
    steps.push_back("child done");
  };
  auto routine = [&]() -> Routine {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame");
    // The outer routine goes on only when the child has run to its end, including the child's own
    // wait.
    co_await child();
    co_await WaitRealSeconds{0.1};
    steps.push_back("real");
    co_await WaitSeconds{10};
    steps.push_back("never");
  };
  Object& object = f.world.create("owner");
  Owner& owner = object.add<Owner>();
  owner.startRoutine(routine());
  EXPECT_EQ(steps, std::vector<std::string>{"begin"}) << "runs at once to its first wait";
  // One frame ends the NextFrame wait, and the child then runs at once to its own first wait, so
  // its step is already the last.
  f.frames(1);
  EXPECT_EQ(steps.back(), "child");
  f.world.setTimeScale(0);
  // 20 frames are 0.4 s of real time, four times the child's wait, yet no scaled time passes.
  f.frames(20);
  EXPECT_EQ(steps.back(), "child") << "scaled waits stop at time scale 0";
  f.world.setTimeScale(1);
  // 6 frames make 0.12 s, just past the 0.1 s wait.
  f.frames(6);
  EXPECT_EQ(steps.back(), "child done");
  f.world.setTimeScale(0);
  f.frames(6);
  EXPECT_EQ(steps.back(), "real") << "real-time waits run on while paused";
  f.world.setTimeScale(1);
  f.world.destroy(&object);
  // 1000 frames are 20 s, twice the wait that is left, so the last step would have been reached if
  // the routine had outlived its owner.
  f.frames(1000);
  EXPECT_EQ(steps.back(), "real");
}

TEST(World, DelayedCallsByNameRepeatCancelAndDieWithTheirOwner) {
  Fixture f;
  struct Blinker : Component {
    int blinks = 0;
    int hides = 0;
    void awake() override {
      // Names are tied to their functions in awake, which runs inside add for an object made
      // outside a scene, so the invoke calls right after add can already use them.
      action("Blink", [this](std::string_view) { ++blinks; });
      action("Hide", [this](std::string_view) { ++hides; });
    }
  };
  Object& object = f.world.create("blinker");
  auto& blinker = object.add<Blinker>();
  blinker.invokeRepeating("Blink", 0.1, 0.1);
  blinker.invoke("Hide", 0.5);
  blinker.invoke("Hide", 0.5);
  // One cancel drops both pending calls of that name, so neither fires at 0.5 s.
  blinker.cancelInvoke("Hide");
  // Blinks fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes five. Stopping at 0.52 s leaves
  // room for rounding on the fifth and stays well short of the sixth.
  f.frames(26);  // 0.52 s
  EXPECT_EQ(blinker.blinks, 5);
  EXPECT_EQ(blinker.hides, 0);
  EXPECT_TRUE(blinker.isInvoking("Blink"));
  f.world.destroy(&object);
  f.frames(100);  // no call reaches the destroyed component (ASan would see it)
}

TEST(World, DeactivatingAnObjectDisablesItsChildrenAndStopsTheirRoutines) {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  Fixture f;
  Object& parent = f.world.create("parent");
  Object& child = f.world.create("child", &parent);
  child.add<Recorder>(log, "c");
  f.frames(1);
  log.clear();
  parent.setActive(false);
  // Checked before another frame runs, so the child's disable hook must be called inside setActive
  // itself.
  EXPECT_EQ(log, std::vector<std::string>{"c.disable"});
  f.frames(1);
  EXPECT_EQ(log.size(), 1u) << "no updates while inactive";
  parent.setActive(true);
  EXPECT_EQ(log.back(), "c.enable");
  EXPECT_EQ(f.world.find("parent/child"), &child);
}

}  // namespace
}  // namespace engine
