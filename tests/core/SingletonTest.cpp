/*
 * Checks components of which a scene has one: made on demand, found where they were placed,
 * removed, or kept across scenes. Destruction takes two steps: an object is marked at once and
 * goes when a frame runs, but lookups pass over it as soon as it is marked.
 */
#include "core/Singleton.h"

#include <algorithm>

#include "support/EngineFixture.h"

namespace {

struct SceneService : core::Singleton<SceneService> {};

// A role its scene's builder makes; it is never made on demand.
struct BuiltRole : core::SceneRole<BuiltRole> {};

// A service kept across scenes that yields to the first copy.
struct KeptService : core::Singleton<KeptService> {
    // For a later copy the claim returns false and marks that copy's object for destruction, so
    // only the first copy ends up initialised.
    void Awake() override { initialised = ClaimPersistentInstance(); }
    bool initialised = false;
    int data = 0;
};

// Objects marked for destruction are left out, as they may still be in the world's list and would
// be counted beside their replacement.
std::size_t ObjectsNamed(engine::World& world, const std::string& name) {
    const auto& objects = world.objects();
    return static_cast<std::size_t>(
        std::count_if(objects.begin(), objects.end(),
                      [&](const auto& o) { return o->name() == name && !o->destroyPending(); }));
}

using SingletonTest = EngineTest;

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheType) {
    EXPECT_FALSE(SceneService::exists());
    SceneService& first = SceneService::Instance();
    EXPECT_EQ(&SceneService::Instance(), &first);
    EXPECT_TRUE(SceneService::exists());
    EXPECT_EQ(first.gameObject().name(), "SceneService");
    EXPECT_EQ(ObjectsNamed(world(), "SceneService"), 1u);
}

TEST_F(SingletonTest, InstanceFindsAnObjectPlacedInTheScene) {
    auto& placed = world().CreateObject("管理器").AddComponent<SceneService>();
    EXPECT_EQ(&SceneService::Instance(), &placed);
    EXPECT_EQ(ObjectsNamed(world(), "SceneService"), 0u);
}

TEST_F(SingletonTest, AMissingSceneRoleIsReportedNotMadeBlank) {
    EXPECT_EQ(BuiltRole::Find(), nullptr);
    EXPECT_EQ(ObjectsNamed(world(), "BuiltRole"), 0u);  // Find never creates
    EXPECT_DEBUG_DEATH((void)BuiltRole::Instance(), "scene role BuiltRole is missing");
#ifdef NDEBUG
    // A release build says so and goes on with one stand-in.
    EXPECT_TRUE(engine::Logger::Get().Contains("scene role BuiltRole is missing"));
    EXPECT_EQ(BuiltRole::Find(), &BuiltRole::Instance());
    // Instance has been called twice by now, but the message may be logged only once.
    EXPECT_EQ(engine::Logger::Get().Count("scene role BuiltRole is missing"), 1u);
#endif
}

TEST_F(SingletonTest, ASceneRoleIsFoundWhereTheSceneBuiltIt) {
    auto& built = world().CreateObject("角色").AddComponent<BuiltRole>();
    EXPECT_EQ(BuiltRole::Find(), &built);
    EXPECT_EQ(&BuiltRole::Instance(), &built);
    world().DestroySceneObjects();
    EXPECT_EQ(BuiltRole::Find(), nullptr);
}

TEST_F(SingletonTest, AfterTheObjectDiesInstanceMakesAFreshOne) {
    // The id is kept instead of a reference, because the first object no longer exists when the
    // two are compared.
    const auto firstId = SceneService::Instance().gameObject().id();
    world().DestroySceneObjects();
    EXPECT_FALSE(SceneService::exists());  // already on its way out
    Frames(1);
    EXPECT_FALSE(SceneService::exists());
    EXPECT_NE(SceneService::Instance().gameObject().id(), firstId);
    EXPECT_EQ(ObjectsNamed(world(), "SceneService"), 1u);
}

TEST_F(SingletonTest, RemoveInstanceDestroysTheObject) {
    // A handle can still be asked about its object after the object is gone, where a plain
    // reference would dangle.
    engine::ObjectHandle object(&SceneService::Instance().gameObject());
    SceneService::RemoveInstance();
    EXPECT_FALSE(SceneService::exists());
    Frames(1);
    EXPECT_FALSE(object.alive());
}

TEST_F(SingletonTest, ALaterPersistentCopyYieldsToTheFirst) {
    KeptService& first = KeptService::Instance();
    EXPECT_TRUE(first.initialised);
    // Marks the first copy: reading 7 at the end shows that it outlived both the scene change and
    // the arrival of the second copy.
    first.data = 7;
    world().DestroySceneObjects();  // scene change
    Frames(1);
    ASSERT_TRUE(KeptService::exists());

    auto& copy = world().CreateObject("KeptService").AddComponent<KeptService>();
    EXPECT_FALSE(copy.initialised);
    EXPECT_TRUE(copy.gameObject().destroyPending());
    EXPECT_EQ(&KeptService::Instance(), &first);
    Frames(1);
    EXPECT_EQ(KeptService::Instance().data, 7);
    EXPECT_EQ(ObjectsNamed(world(), "KeptService"), 1u);
}

}  // namespace
