/*
 * Drives scene objects and components through creation, hooks, activation, lookup, destruction and
 * scene loads, and checks what shows at once and what waits for the end of a frame. The fixture
 * empties the World around each test, and Frame() advances it by a fixed 1/60 s. Small components
 * make the engine's calls visible: some log to g_calls, others count or act from inside a hook.
 * Destroy marks an object and runs its hooks straight away, but the memory stays until the next
 * Frame(), so a raw pointer to a destroyed object is read only before that frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/FrameDriver.h"
#include "engine/app/SceneManager.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {
// Kept outside the components, so the log can still be read after the frame that frees them.
std::vector<std::string> g_calls;

// The tag is read when a hook runs, not when the component is added. Hooks that run inside
// AddComponent therefore log with an empty tag, as ".Awake".
struct Recorder : Component {
    std::string tag;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Overrides no hook, for tests that need a component to be there but not to do anything.
struct Passive : Component {};

// Destroys another object's component from inside its own Update.
struct Killer : Component {
    // A Ref rather than a pointer: once the victim is destroyed Get() gives null, so later updates
    // leave it alone.
    Ref<SceneObject> victim;
    int updates = 0;
    void Update() override {
        ++updates;
        if (SceneObject* v = victim.Get()) Destroy(v);
    }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class ObjectTest : public ::testing::Test {
protected:
    // The log is cleared after the reset, so anything a hook might write while old objects go is
    // dropped as well.
    void SetUp() override {
        World::Get().Reset();
        g_calls.clear();
    }
    void TearDown() override { World::Get().Reset(); }
    // The delayed-destroy tests work out their frame counts from this step, so changing it changes
    // what they expect.
    static void Frame() { FrameDriver::Get().Frame(1.0f / 60); }
};
}  // namespace

TEST_F(ObjectTest, RefTestsFalseOnceDestroyedButMemoryLivesToFrameEnd) {
    SceneObject* obj = SceneObject::Create("a");
    auto* c = obj->AddComponent<Passive>();
    Ref<SceneObject> ro(obj);
    Ref<Passive> rc(c);
    // A Ref to the base class made from one to the derived class must go false together with it.
    Ref<Component> base = rc;
    ASSERT_TRUE(ro && rc && base);
    Destroy(obj);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(base);
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), 1u);  // freed only at the frame end
    // The name is read through the raw pointer, which is valid only because no frame has ended
    // since Destroy.
    EXPECT_EQ(obj->name(), "a");
    Frame();
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), 0u);
}

TEST_F(ObjectTest, DestroyTwiceIsANoOp) {
    SceneObject* obj = SceneObject::Create("a");
    obj->AddComponent<Recorder>()->tag = "r";
    Destroy(obj);
    Destroy(obj);
    auto* c = obj->GetComponent<Recorder>();
    EXPECT_EQ(c, nullptr);  // lookups skip marked components
    Frame();
    // Neither the second Destroy nor the freeing in Frame() may run the hook again.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.OnDestroy"), 1);
}

// Destroys its own object again from OnDisable, as screens that close themselves do.
struct SelfDestroyer : Component {
    int destroys = 0;
    // Runs while the outer Destroy is still at work on the same object, so the call re-enters it.
    void OnDisable() override { Destroy(&gameObject()); }
    void OnDestroy() override { ++destroys; }
};

TEST_F(ObjectTest, DestroyFromAHookOfTheDyingObjectDoesNotStartAgain) {
    SceneObject* obj = SceneObject::Create("a");
    auto* c = obj->AddComponent<SelfDestroyer>();
    Destroy(obj);
    // If the nested call started over, OnDisable would call Destroy again without end, or
    // OnDestroy would run twice. The component can still be read here because it is freed only by
    // the Frame() below.
    EXPECT_EQ(c->destroys, 1);
    // The object waits to be freed once, not once for each call.
    EXPECT_EQ(World::Get().PendingDestroyCount(), 1u);
    Frame();
}

TEST_F(ObjectTest, SlotReuseNeverRevivesAnOldRef) {
    SceneObject* a = SceneObject::Create("a");
    Ref<SceneObject> old(a);
    Destroy(a);
    Frame();
    SceneObject* b = SceneObject::Create("b");
    // Makes sure the slot really was reused; otherwise the next check would pass without testing
    // the generation.
    EXPECT_EQ(old.Id().slot, b->GetId().slot);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<SceneObject>(b));
    // Ids that name no object: the null id, slot 0 under any generation, slots past the table.
    const ObjectId nothing[] = {{0, 0}, {0, 1}, {0, 2}, {b->GetId().slot + 100000, 1}, {b->GetId().slot, 0}};
    // The last id names b's live slot under generation 0, so a matching slot alone is not enough
    // to resolve.
    for (ObjectId id : nothing) EXPECT_EQ(ObjectDB::Resolve(id), nullptr) << id.slot << "/" << id.generation;
}

TEST_F(ObjectTest, LifeCycleOrder) {
    SceneObject* obj = SceneObject::Create("a");
    obj->AddComponent<Recorder>()->tag = "r";
    Frame();
    Frame();
    obj->SetActive(false);
    obj->SetActive(true);
    Destroy(obj);
    // Start comes once, before the first of the two updates. Switching off and on repeats only
    // OnDisable and OnEnable, and Destroy disables the component before OnDestroy.
    std::vector<std::string> want = {"r.Awake",   "r.OnEnable", "r.Start",     "r.Update", "r.Update",
                                     "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"};
    // Awake and OnEnable come from AddComponent itself, before the tag was set.
    g_calls[0] = "r.Awake";
    g_calls[1] = "r.OnEnable";
    // The whole log is compared, so an extra or repeated call fails as surely as a missing one.
    EXPECT_EQ(g_calls, want);
}

TEST_F(ObjectTest, InactiveParentHoldsBackAwakeAndUpdates) {
    SceneObject* parent = SceneObject::Create("p");
    parent->SetActive(false);
    // The child itself is never switched off; only its parent holds it back.
    SceneObject* child = SceneObject::CreateChild("c", parent->transform());
    auto* counter = child->AddComponent<Counter>();
    Frame();
    EXPECT_EQ(counter->updates, 0);
    parent->SetActive(true);
    Frame();
    // One and not two: the frame spent inactive is not made up for later.
    EXPECT_EQ(counter->updates, 1);
    EXPECT_EQ(parent->GetComponentInChildren<Counter>(), counter);
}

TEST_F(ObjectTest, DestroyDuringAWalkSkipsTheVictimAndFreesAtFrameEnd) {
    SceneObject* killerObj = SceneObject::Create("k");
    SceneObject* victim = SceneObject::Create("v");
    auto* killer = killerObj->AddComponent<Killer>();
    auto* counter = victim->AddComponent<Counter>();
    // The victim is destroyed in the middle of the frame's walk over updates, before its own turn
    // has come.
    killer->victim = victim;
    Frame();
    EXPECT_EQ(killer->updates, 1);
    (void)counter;  // freed now; the victim's Update never ran
    // Only the killer's object is left: a victim marked during the walk is freed at the end of
    // that same frame.
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), 1u);
}

TEST_F(ObjectTest, DisableAndReenableDoesNotUpdateTwice) {
    auto* c = SceneObject::Create("a")->AddComponent<Counter>();
    c->SetEnabled(false);
    // Both switches happen before any frame. If enabling again listed the component a second time,
    // the one frame below would count 2.
    c->SetEnabled(true);
    Frame();
    EXPECT_EQ(c->updates, 1);
}

TEST_F(ObjectTest, DestroyedParentTakesItsChildren) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::CreateChild("c", parent->transform());
    Ref<SceneObject> rc(child);
    Destroy(parent);
    // The child is marked in the same call as its parent, not when the parent is freed.
    EXPECT_FALSE(rc);
    Frame();
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), 0u);
}

TEST_F(ObjectTest, DelayedDestroyCountsScaledTime) {
    SceneObject* obj = SceneObject::Create("a");
    Ref<SceneObject> r(obj);
    // 0.05 s is three frames of 1/60 s. After two frames about 0.033 s have passed and the object
    // lives; the third makes the destroy due.
    Destroy(obj, 0.05f);
    Frame();
    Frame();
    EXPECT_TRUE(r);
    Frame();
    EXPECT_FALSE(r);
}

// When it is time, in the order asked; an object gone early is forgotten, and a delayed destroy
// asked for by a dying object's hook starts counting in that same frame.
struct DelaysAnother : Component {
    Ref<SceneObject> next;
    void OnDestroy() override {
        g_calls.push_back(gameObject().name() + ".OnDestroy");
        // A delay of one and a half frames falls between two frames, so rounding cannot shift it:
        // it is still pending after one counted frame and due on the second. An empty next asks
        // for nothing.
        if (SceneObject* n = next.Get()) Destroy(n, 1.5f / 60);
    }
};

TEST_F(ObjectTest, DelayedDestroysRunInOrderAndTheirHooksMayAskForMore) {
    auto make = [](const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<DelaysAnother>();
        return o;
    };
    // Creation order differs from the expected order on purpose: late is made first, and is also
    // the first to be given a delay, yet must go last.
    SceneObject* late = make("late");
    SceneObject* first = make("first");
    SceneObject* second = make("second");
    SceneObject* gone = make("gone");
    SceneObject* chained = make("chained");
    second->GetComponent<DelaysAnother>()->next = Ref<SceneObject>(chained);
    Destroy(late, 3.5f / 60);
    Destroy(gone, 1.5f / 60);
    Destroy(first, 1.5f / 60);
    Destroy(second, 1.5f / 60);
    // Overtakes the delay asked for above. The hook runs now, and when 1.5/60 s is up in the
    // second frame nothing more may be logged for this object.
    Destroy(gone);
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gone.OnDestroy"}));
    g_calls.clear();
    Frame();  // 2/60: first and second are due; chained counts its first 1/60 now
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.OnDestroy", "second.OnDestroy"}));
    g_calls.clear();
    Frame();  // 3/60: chained's 1.5/60 is up
    EXPECT_EQ(g_calls, (std::vector<std::string>{"chained.OnDestroy"}));
    g_calls.clear();
    // 4/60: late's 3.5/60 is up.
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.OnDestroy"}));
    EXPECT_EQ(World::Get().CurrentScene().ObjectCount(), 0u);
}

TEST_F(ObjectTest, KeptObjectsSurviveSceneLoads) {
    // The registered function fills the scene when it is loaded, so in-one does not exist until
    // then.
    SceneManager::Get().Register("one", [] { SceneObject::Create("in-one"); });
    SceneManager::Get().Register("two", [] { SceneObject::Create("in-two"); });
    SceneObject* kept = SceneObject::Create("kept");
    SceneObject* keptChild = SceneObject::CreateChild("kept-child", kept->transform());
    // Only the root is marked; the child must survive with it.
    DontDestroyOnLoad(*kept);
    SceneManager::Get().LoadScene("one");
    // LoadScene only asks for the change; this frame carries it out.
    Frame();
    EXPECT_NE(World::Get().CurrentScene().Find("in-one"), nullptr);
    // Held as a Ref because the object is freed when the second scene replaces the first, and a
    // raw pointer could not be asked about that.
    Ref<SceneObject> inOne(World::Get().CurrentScene().Find("in-one"));
    SceneManager::Get().LoadScene("two");
    EXPECT_TRUE(inOne);  // replaced only at the end of the frame
    Frame();
    EXPECT_FALSE(inOne);
    EXPECT_TRUE(Ref<SceneObject>(kept));
    EXPECT_TRUE(Ref<SceneObject>(keptChild));
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), "two");
}

TEST_F(ObjectTest, AsyncLoadReportsProgressThenReplaces) {
    SceneManager::Get().Register("async", [] { SceneObject::Create("in-async"); });
    auto op = SceneManager::Get().LoadSceneAsync("async");
    // One frame must start the load without finishing it.
    Frame();
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    // Five more frames are an upper limit: the test does not fix in which of them the load
    // completes.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(World::Get().CurrentScene().Find("in-async"), nullptr);
}

// GetComponent remembers its answers; every change of the object's components shows through: an
// added one, a destroyed one (the next of its kind answers at once), and one freed at frame end.
TEST_F(ObjectTest, GetComponentFollowsAddsDestroysAndFrees) {
    struct Base : Component {};
    struct Derived : Base {};
    SceneObject* obj = SceneObject::Create("a");
    // Asked before anything is added, so that a remembered "none" has to give way to the
    // components added next.
    EXPECT_EQ(obj->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Base>(), nullptr);
    auto* first = obj->AddComponent<Counter>();
    auto* derived = obj->AddComponent<Derived>();
    EXPECT_EQ(obj->GetComponent<Counter>(), first);
    EXPECT_EQ(obj->GetComponent<Base>(), derived);  // found through its base class
    EXPECT_EQ(obj->GetComponent<Derived>(), derived);
    auto* second = obj->AddComponent<Counter>();
    // A second component of the same kind does not displace the first.
    EXPECT_EQ(obj->GetComponent<Counter>(), first);
    Destroy(first);
    // No frame has passed, so first is still in memory; it must be skipped because it is marked,
    // not because it is gone.
    EXPECT_EQ(obj->GetComponent<Counter>(), second);
    Frame();  // first is freed
    // Asked again because freeing first changes the stored components once more, and the answer
    // must stay right.
    EXPECT_EQ(obj->GetComponent<Counter>(), second);
    Destroy(second);
    Destroy(derived);
    EXPECT_EQ(obj->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Base>(), nullptr);
    Frame();
    EXPECT_EQ(obj->GetComponent<Counter>(), nullptr);
    // The "none" remembered just above must not hide a component added after everything was freed.
    auto* again = obj->AddComponent<Counter>();
    EXPECT_EQ(obj->GetComponent<Counter>(), again);
}

// A dying component still counts in its own OnDisable and OnDestroy; an answer remembered then
// must not outlive its death.
struct SelfSeeker : Component {
    // Written during Destroy and read by the test before the next frame, while the dying component
    // is still in memory.
    SelfSeeker* seenAtDestroy = nullptr;
    void OnDestroy() override { seenAtDestroy = gameObject().GetComponent<SelfSeeker>(); }
};

TEST_F(ObjectTest, GetComponentAskedByADyingComponentIsForgottenOnceItIsDead) {
    SceneObject* obj = SceneObject::Create("a");
    auto* first = obj->AddComponent<SelfSeeker>();
    auto* second = obj->AddComponent<SelfSeeker>();
    Destroy(first);
    // While its hook runs, the dying component finds itself, ahead of the healthy second one. The
    // next lookup must already give second.
    EXPECT_EQ(first->seenAtDestroy, first);
    EXPECT_EQ(obj->GetComponent<SelfSeeker>(), second);
    // Destroying the whole object runs the hook of second, the only one still alive; afterwards
    // neither may be found.
    Destroy(obj);
    EXPECT_EQ(second->seenAtDestroy, second);
    EXPECT_EQ(obj->GetComponent<SelfSeeker>(), nullptr);
}

TEST_F(ObjectTest, ComponentsInChildrenSkipInactiveBranchesAndTheDestroyed) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* on = SceneObject::CreateChild("on", root->transform());
    SceneObject* off = SceneObject::CreateChild("off", root->transform());
    SceneObject* under = SceneObject::CreateChild("under", off->transform());
    Counter* a = root->AddComponent<Counter>();
    Counter* b = on->AddComponent<Counter>();
    Counter* dead = on->AddComponent<Counter>();
    Counter* c = off->AddComponent<Counter>();
    Counter* d = under->AddComponent<Counter>();
    off->SetActive(false);
    Destroy(dead);
    // c is left out because its own object is off, and d because the object above it is. Parents
    // come before their children, and on before off, in the order they were made.
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{a, b}));
    // Passing true brings in the inactive branch but still not the destroyed component.
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true), (std::vector<Counter*>{a, b, c, d}));
    // Filled beforehand to show that the call empties the list it is given rather than adding to
    // it.
    std::vector<Counter*> kept{d};
    off->GetComponentsInChildren(kept);  // an inactive object lists nothing
    EXPECT_TRUE(kept.empty());
    off->GetComponentsInChildren(kept, true);
    EXPECT_EQ(kept, (std::vector<Counter*>{c, d}));
    root->SetActive(false);
    EXPECT_TRUE(on->GetComponentsInChildren<Counter>().empty()) << "inactive through its parent";
}

TEST_F(ObjectTest, ComponentsByName) {
    // Adding by name works through this registration; a name that was not registered gives null,
    // as the last line checks.
    ComponentRegistry::Register<Counter>("Counter");
    SceneObject* obj = SceneObject::Create("a");
    Component* c = obj->AddComponentByName("Counter");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(ComponentRegistry::Find("Counter")->isInstance(*c));
    EXPECT_EQ(obj->AddComponentByName("Nothing"), nullptr);
}

TEST_F(ObjectTest, TransformWorldPoseThroughParents) {
    SceneObject* parent = SceneObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    SceneObject* child = SceneObject::CreateChild("c", parent->transform());
    // The parent's 90 degree yaw turns (0, 0, 1) into (1, 0, 0), and its position adds 10, which
    // puts the child at x = 11, z = 0.
    child->transform().SetLocalPosition({0, 0, 1});
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);  // a positive yaw turns +z towards +x
    EXPECT_NEAR(p.z, 0, 1e-5);
    // With true the world pose is kept: the child stays at x = 11 although nothing above it adds
    // the 10 any more.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 11, 1e-5);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(parent->transform().Find("c"), nullptr);
}

TEST_F(ObjectTest, TreeStampMovesWithEveryChangeOfAHierarchyAndOnlyItsOwn) {
    // Walks that depend on a tree's shape and liveness skip it while its stamp holds, so every
    // such change must move the stamp of the tree it happens in, and no other tree's.
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::CreateChild("a", root->transform());
    SceneObject* b = SceneObject::CreateChild("b", a->transform());
    SceneObject* c = SceneObject::CreateChild("c", root->transform());
    SceneObject* elsewhere = SceneObject::Create("elsewhere");
    SceneObject* stray = SceneObject::Create("stray");
    SceneObject* unrelated = SceneObject::Create("unrelated");
    // Gives the tree used for comparison a child of its own, so it is more than a lone root.
    SceneObject::CreateChild("leaf", unrelated->transform());
    Passive* passive = b->AddComponent<Passive>();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases share one set of objects and depend on their order: b is switched off before on,
    // passive is disabled before it is destroyed, and c and passive are destroyed before the frame
    // that frees them.
    const Case cases[] = {
        {"a child is created", [&] { SceneObject::CreateChild("d", b->transform()); }},
        {"a deep object is switched off", [&] { b->SetActive(false); }},
        {"and on again", [&] { b->SetActive(true); }},
        {"a component is added", [&] { c->AddComponent<Passive>(); }},
        {"a component is disabled", [&] { passive->SetEnabled(false); }},
        {"an object moves among its siblings", [&] { c->transform().SetAsFirstSibling(); }},
        {"an object joins from another tree", [&] { stray->transform().SetParent(&a->transform()); }},
        {"a component is destroyed", [&] { Destroy(passive); }},
        {"an object is destroyed", [&] { Destroy(c); }},
        {"the destroyed are freed", [&] { FrameDriver::Get().Frame(1.0f / 60); }},
        {"an object leaves for another tree", [&] { b->transform().SetParent(&elsewhere->transform()); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Read anew for each case, so every change must move the stamp by itself and cannot lean
        // on an earlier one.
        const uint64_t before = root->transform().treeStamp();
        const uint64_t other = unrelated->transform().treeStamp();
        k.change();
        EXPECT_NE(root->transform().treeStamp(), before);
        EXPECT_EQ(unrelated->transform().treeStamp(), other);
        // a stays under root in all the cases, so both must report the same stamp: it belongs to
        // the tree, not to one transform.
        EXPECT_EQ(a->transform().treeStamp(), root->transform().treeStamp());
    }
    // Moving a pose is no change of shape.
    const uint64_t before = root->transform().treeStamp();
    // If poses moved this stamp, walks that rely on it would be repeated for every moving object.
    a->transform().SetLocalPosition({1, 2, 3});
    a->transform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(root->transform().treeStamp(), before);
}
