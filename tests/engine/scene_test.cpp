/*
 * Runs small scenes in a HeadlessWorld and checks the life of their objects, from creation to
 * destruction. LoadNow builds a scene and Frames moves the engine on; loads and unloads asked for
 * through Scenes() are followed by a frame before their effect is checked. Probe writes what it
 * hears into a journal reached through a global pointer, which the fixture sets for the length of
 * a test. The other tests cover Singleton registration, routines owned by objects, stacked scenes
 * and Find.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "run/singleton.h"
#include "support/headless_world.h"

namespace bs {
namespace {

std::vector<std::string>* g_journal = nullptr;

void Note(const std::string& what) {
    if (g_journal != nullptr) {
        g_journal->push_back(what);
    }
}

class Probe : public Behaviour {
  public:
    explicit Probe(std::string name) : name_(std::move(name)) {}

  protected:
    void Awake() override { Note(name_ + ".Awake"); }
    void Start() override { Note(name_ + ".Start"); }
    void Update(double) override {
        // Notes the first update only, so the journal has one entry for it however many frames a
        // test runs.
        if (updates_++ == 0) {
            Note(name_ + ".Update");
        }
    }
    void OnDestroy() override { Note(name_ + ".OnDestroy"); }

  private:
    std::string name_;
    int updates_ = 0;
};

// Counts how often the singleton hooks run, so that a registered instance can be told from one
// that merely exists.
class Manager : public Singleton<Manager> {
  public:
    explicit Manager(std::string name) : name(std::move(name)) {}
    std::string name;
    int awakes = 0;
    int starts = 0;

  protected:
    void SingletonAwake() override { ++awakes; }
    void SingletonStart() override { ++starts; }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { g_journal = &journal; }
    // Cleared before the fixture's members are destroyed: a probe that is still alive then may
    // report its end, and Note drops it.
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
    test::HeadlessWorld world;
};

TEST_F(SceneTest, ObjectsHearOfCreationFirstFrameEveryFrameAndDestruction) {
    world.LoadNow("Main", [](Scene& scene) {
        scene.Create<Probe>("a");
        scene.Create<Probe>("b");
    });
    world.Frames(2);
    // The load is requested before "Title" is registered. That works because the scene is built in
    // the next frame, and the builder has to be known only by then.
    world.engine().Scenes().Load("Title");
    world.engine().Scenes().Register("Title", [](Scene&) {});
    world.Frames(1);
    // Both objects pass each stage before either enters the next, and within a stage they go in
    // order of creation, at destruction as well.
    const std::vector<std::string> expected = {"a.Awake",     "b.Awake",    "a.Start",
                                               "b.Start",     "a.Update",   "b.Update",
                                               "a.OnDestroy", "b.OnDestroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneTest, SingletonRegistersTheFirstAndNeverASecond) {
    Manager* first = nullptr;
    Manager* second = nullptr;
    world.LoadNow("Main", [&](Scene& scene) {
        first = &scene.Create<Manager>("first");
        second = &scene.Create<Manager>("second");
    });
    world.Frames(1);
    EXPECT_EQ(Manager::Inst(), first);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(second->awakes, 0);
    // SingletonStart runs on every instance, registered or not.
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(second->starts, 1);
}

TEST_F(SceneTest, SingletonIsNoneOnceItsSceneUnloadsAndRegistersAnewAfter) {
    world.LoadNow("Main", [](Scene& scene) { scene.Create<Manager>("old"); });
    world.Frames(1);
    ASSERT_NE(Manager::Inst(), nullptr);
    world.engine().Scenes().Register("Title", [](Scene&) {});
    world.engine().Scenes().Load("Title");
    world.Frames(1);
    EXPECT_EQ(Manager::Inst(), nullptr);
    // Runs the builder given to LoadNow again, so the new manager is also called "old". Its single
    // awake shows that it is a fresh object and not the earlier one kept alive.
    world.engine().Scenes().Load("Main");
    world.Frames(1);
    ASSERT_NE(Manager::Inst(), nullptr);
    EXPECT_EQ(Manager::Inst()->name, "old");
    EXPECT_EQ(Manager::Inst()->awakes, 1);
}

TEST_F(SceneTest, ADestroyedSingletonCountsAsNoneAtOnce) {
    Manager* manager = nullptr;
    world.LoadNow("Main", [&](Scene& scene) { manager = &scene.Create<Manager>("m"); });
    world.Frames(1);
    manager->GetScene().Destroy(*manager);
    // Asked without a frame in between: the object may still be in the scene's list, but marking
    // it destroyed is enough.
    EXPECT_EQ(Manager::Inst(), nullptr);
}

Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

class Counter : public Behaviour {
  public:
    int frames = 0;

  protected:
    // The routine writes into this object's field, so it must not run on after the object is gone.
    // Starting it through the behaviour ties the two together.
    void Start() override { StartRoutine(CountFrames(frames)); }
};

TEST_F(SceneTest, RoutinesEndWhenTheirOwnerIsDestroyedOrTheSceneUnloads) {
    Counter* a = nullptr;
    Counter* b = nullptr;
    world.LoadNow("Main", [&](Scene& scene) {
        a = &scene.Create<Counter>();
        b = &scene.Create<Counter>();
    });
    world.Frames(3);
    // The pointer is not used again after this, as the next frame may free the object.
    a->GetScene().Destroy(*a);
    world.Frames(3);
    // Three frames before and three after the destruction of its neighbour, so b's routine was not
    // disturbed; the single running routine is b's.
    EXPECT_EQ(b->frames, 6);
    EXPECT_EQ(world.engine().Scenes().Find("Main")->Routines().RunningCount(), 1u);
    world.engine().Scenes().Register("Title", [](Scene&) {});
    world.engine().Scenes().Load("Title");
    world.Frames(1);
    EXPECT_EQ(world.engine().Scenes().Find("Main"), nullptr);
}

TEST_F(SceneTest, SceneLoadedOnTopDrawsAboveAndUnloadsAlone) {
    world.LoadNow("Main", [](Scene& scene) { scene.Create<Probe>("main"); });
    world.engine().Scenes().Register("Tutorial", [](Scene& scene) { scene.Create<Probe>("tut"); });
    world.engine().Scenes().LoadOnTop("Tutorial");
    world.Frames(1);
    EXPECT_EQ(world.engine().Scenes().LoadedCount(), 2);
    EXPECT_EQ(world.engine().Scenes().Top()->Name(), "Tutorial");
    const auto canvases = world.engine().Canvases();
    // The list is in drawing order, so the last canvas is the one on top.
    EXPECT_EQ(canvases.back(), &world.engine().Scenes().Find("Tutorial")->Canvas());
    world.engine().Scenes().Unload("Tutorial");
    world.Frames(1);
    EXPECT_EQ(world.engine().Scenes().LoadedCount(), 1);
    EXPECT_NE(world.engine().Scenes().Find("Main"), nullptr);
}

// Find keeps its answers while objects come and go: each answer stays the first live object of
// the kind, as a walk over the objects finds it.
TEST_F(SceneTest, FindAnswersTheFirstLiveObjectOfAKindWhileObjectsComeAndGo) {
    Scene* scene = nullptr;
    world.LoadNow("Main", [&](Scene& loaded) { scene = &loaded; });
    // The slow answer that Find is held to. It has to skip destroyed objects itself, since they
    // stay in the list until a frame sweeps them.
    auto walk = [&]() -> Probe* {
        for (const auto& object : scene->Objects()) {
            if (auto* probe = dynamic_cast<Probe*>(object.get()); probe && !probe->IsDestroyed()) {
                return probe;
            }
        }
        return nullptr;
    };
    // These pointers dangle once a frame has swept their object, so each is used for one Destroy
    // and not after.
    std::vector<Probe*> made;
    // The steps build on each other and must keep this order. The answers run: none, a, a, b, b,
    // b, none, c. In the last step the destroyed b has not been swept yet and sits in front of c.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"none yet", [] {}},
        {"a first", [&] { made.push_back(&scene->Create<Probe>("a")); }},
        {"a second after it", [&] { made.push_back(&scene->Create<Probe>("b")); }},
        {"the first goes", [&] { scene->Destroy(*made[0]); }},
        {"the frame sweeps it", [&] { world.Frames(1); }},
        {"a manager comes", [&] { scene->Create<Manager>("m"); }},
        {"the second goes", [&] { scene->Destroy(*made[1]); }},
        {"a third comes", [&] { made.push_back(&scene->Create<Probe>("c")); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(scene->Find<Probe>(), walk()) << name;
        // Nothing changed since the line above, so this one tests the kept answer, including a
        // kept "none".
        EXPECT_EQ(scene->Find<Probe>(), walk()) << name << ", asked again";
    }
}

}  // namespace
}  // namespace bs
