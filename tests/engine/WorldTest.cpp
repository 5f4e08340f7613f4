// The object model: lifecycle order, end-of-frame destruction, hierarchy, kept objects.
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

// Writes each lifecycle call as "id:what" into a log owned by the test. Without a log the calls go
// unrecorded, as Awake does when it runs inside AddComponent. The log must outlive the component
// or be detached first, since destruction writes to it as well.
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) {
        if (log) log->push_back(id + ":" + what);
    }
};

// Creates one object from inside Update, while the world is running its components. The flag keeps
// later frames from adding more.
struct Spawner : engine::Component {
    void Update() override {
        if (spawned) return;
        spawned = true;
        gameObject().world().CreateObject("child of update").AddComponent<Recorder>();
    }
    bool spawned = false;
};

using WorldTest = EngineTest;

TEST_F(WorldTest, LifecycleRunsAwakeAtOnceStartBeforeFirstUpdateAndDestroyAtEndOfFrame) {
    std::vector<std::string> log;
    auto& obj = world().CreateObject("a");
    auto& rec = obj.AddComponent<Recorder>();  // Awake ran before log was attached
    rec.log = &log;
    rec.id = "a";
    // Two frames give one start and two updates, so Start and the first Update share a frame.
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:update"}));

    log.clear();
    obj.Destroy();
    // Made after Destroy and still valid, because the object lives until the frame ends.
    engine::ObjectHandle handle(&obj);
    Frames(0);
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    EXPECT_EQ(world().Find("a"), nullptr) << "but lookups no longer see it";
    Frames(1);
    // There is no "a:update" here: an object marked for destruction is not updated in its last
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:destroy"}));
    EXPECT_EQ(world().FindIncludingInactive("a"), nullptr);
}

TEST_F(WorldTest, HandlesGoNullWhenTheObjectDies) {
    auto& obj = world().CreateObject("x");
    engine::ObjectHandle handle(&obj);
    // A reference to a component has to go null just as the handle to its object does.
    engine::Ref<Recorder> ref(&obj.AddComponent<Recorder>());
    ASSERT_TRUE(handle && ref);
    obj.Destroy();
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, DestroyingAParentTakesItsChildrenAndWorldPositionFollowsTheHierarchy) {
    auto& parent = world().CreateObject("parent");
    parent.transform().localPosition = {2, 1, 0};
    parent.transform().localScale = {2, 2, 1};
    auto& child = world().CreateObject("child", &parent);
    child.transform().localPosition = {1, 0, 0};
    // The parent's scale applies to the child's offset: 2 + 1 * 2 = 4.
    EXPECT_FLOAT_EQ(child.transform().position().x, 4.0f);
    // A quarter turn takes the scaled offset (2, 0) to (0, 2), which puts the child at (2, 1) +
    // (0, 2) = (2, 3).
    parent.transform().localEulerAngles.z = 90;
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 3.0f, 1e-5);
    // Takes a world position, so the parent's move, turn and scale must be undone: the local
    // position becomes (-0.5, 1).
    child.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 0.0f, 1e-5);

    parent.Destroy();
    Frames(1);
    // Only the parent was destroyed, so a count of zero shows that the child went with it.
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(WorldTest, FindSkipsInactiveObjectsAndReparentingKeepsTheWorldPosition) {
    auto& a = world().CreateObject("same");
    auto& b = world().CreateObject("same");
    a.SetActive(false);
    EXPECT_EQ(world().Find("same"), &b);
    // `a` was created first, so it wins as soon as inactive objects count.
    EXPECT_EQ(world().FindIncludingInactive("same"), &a);

    auto& holder = world().CreateObject("holder");
    holder.transform().localPosition = {5, 5, 0};
    b.transform().localPosition = {1, 1, 0};
    b.SetParent(&holder);
    // The local position is worked out anew to hold the object still in the world: 1 - 5 = -4.
    EXPECT_NEAR(b.transform().localPosition.x, -4.0f, 1e-5);
    EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-5);
    EXPECT_EQ(holder.FindDescendant("same"), &b);
}

TEST_F(WorldTest, FindByNameFollowsRenamesAndDestructionInCreationOrder) {
    auto& first = world().CreateObject("coin");
    auto& second = world().CreateObject("other");
    auto& third = world().CreateObject("coin");
    EXPECT_EQ(world().Find("coin"), &first);
    // A renamed object is found by its new name only, in its place by creation order.
    third.SetName("gone soon");
    // `second` takes a name that `first` still holds. Creation order decides, not the order of
    // renaming, so "coin" keeps finding `first` until that is renamed.
    second.SetName("coin");
    EXPECT_EQ(world().Find("other"), nullptr);
    EXPECT_EQ(world().Find("gone soon"), &third);
    first.SetName("first");
    EXPECT_EQ(world().Find("coin"), &second);
    first.SetName("coin");
    EXPECT_EQ(world().Find("coin"), &first);  // created before `second`
    // Destroyed: unseen at once, gone for good at the end of the frame; the name is free again.
    first.Destroy();
    // `first` is only marked so far, but the lookup already passes on to the next "coin".
    EXPECT_EQ(world().Find("coin"), &second);
    third.Destroy();
    Frames(1);
    EXPECT_EQ(world().FindIncludingInactive("gone soon"), nullptr);
    auto& fresh = world().CreateObject("gone soon");
    EXPECT_EQ(world().FindIncludingInactive("gone soon"), &fresh);
    EXPECT_EQ(world().Find("coin"), &second);
}

TEST_F(WorldTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    world().CreateObject("spawner").AddComponent<Spawner>();
    Frames(1);
    auto* spawned = world().Find("child of update");
    ASSERT_NE(spawned, nullptr);
    std::vector<std::string> log;
    // The recorder could be reached only after the first frame. That "c:start" still appears in
    // the log proves that Start had not run in the frame of creation.
    auto* rec = spawned->GetComponent<Recorder>();
    rec->log = &log;
    rec->id = "c";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c:start", "c:update"}));
    rec->log = nullptr;  // the log dies before the engine does
}

TEST_F(WorldTest, SceneLoadReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
    int builds = 0;
    eng().scenes().Register("one", [&] {
        ++builds;
        world().CreateObject("from one");
    });
    eng().scenes().Register("two", [&] { world().CreateObject("from two"); });
    auto& kept = world().CreateObject("kept");
    kept.KeepAcrossScenes();
    // Not marked itself; it is kept because its parent is.
    auto& keptChild = world().CreateObject("kept child", &kept);
    world().CreateObject("scene object");

    bool loaded = false;
    ASSERT_TRUE(eng().scenes().Load("one", [&] { loaded = true; }));
    // An unknown name is refused and leaves the load of "one" pending, as the checks after the
    // frame show.
    EXPECT_FALSE(eng().scenes().Load("missing"));
    // Load only asks for the change; the old scene stays whole until the frame ends.
    EXPECT_NE(world().Find("scene object"), nullptr);
    Frames(1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world().Find("scene object"), nullptr);
    EXPECT_NE(world().Find("from one"), nullptr);
    EXPECT_EQ(world().Find("kept child"), &keptChild);
    EXPECT_EQ(eng().scenes().activeScene(), "one");

    eng().scenes().Load("two");
    Frames(1);
    EXPECT_EQ(world().Find("from one"), nullptr);
    EXPECT_NE(world().Find("from two"), nullptr);
    // Being kept is not used up by the first load: it holds for the second without another call.
    EXPECT_NE(world().Find("kept"), nullptr);
}

}  // namespace

namespace {

// Counts the calls, so that a test can tell a repeated or missing notice from the right one.
struct EnableCounter : engine::Component {
    int enables = 0, disables = 0, starts = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Start() override { ++starts; }
};

TEST_F(WorldTest, ActivityFollowsParentsThroughReparentingAndStartWaitsForIt) {
    auto& hidden = world().CreateObject("hidden");
    hidden.SetActive(false);
    auto& child = world().CreateObject("child");
    auto& counter = child.AddComponent<EnableCounter>();
    // Enabling happens within AddComponent, before any frame has run.
    EXPECT_EQ(counter.enables, 1);

    // Moving under an inactive parent disables the child at once, though its own flag is still on.
    child.SetParent(&hidden);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(counter.disables, 1);
    Frames(3);
    EXPECT_EQ(counter.starts, 0) << "an inactive object does not start";

    hidden.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(counter.enables, 2);
    Frames(1);
    EXPECT_EQ(counter.starts, 1);

    // With its own flag off first, switching the parent off and on must not reach the child, so
    // the count stays at 2.
    child.SetActive(false);
    hidden.SetActive(false);
    hidden.SetActive(true);
    EXPECT_FALSE(child.activeInHierarchy()) << "its own flag still holds it back";
    EXPECT_EQ(counter.enables, 2);
}

}  // namespace

namespace {

// Replaces itself in each update, which changes the object's component list while the world is
// working through it. `updates` must be set before the first frame, as Update uses it unchecked.
struct SelfRemover : engine::Component {
    int* updates = nullptr;
    void Update() override {
        ++*updates;
        // The component has to stay usable until Update returns, since the next line still calls
        // gameObject() on it.
        DestroySelf();
        gameObject().AddComponent<SelfRemover>().updates = updates;
    }
};

TEST_F(WorldTest, ComponentsRemovedOrAddedDuringUpdateAreSafeAndRunOncePerFrame) {
    int updates = 0;
    world().CreateObject("churn").AddComponent<SelfRemover>().updates = &updates;
    Frames(5);
    EXPECT_EQ(updates, 5)
        << "one update a frame: each replacement starts and updates the next frame";
    // Five components were removed on the way; only the newest replacement may be left.
    EXPECT_EQ(world().Find("churn")->components().size(), 1u);
}

}  // namespace
