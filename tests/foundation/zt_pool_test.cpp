/*
 * Follows pooled objects from creation through use, return and reuse to destruction. The fixture
 * sets up a pool with two templates, one found through the template folder and one listed by its
 * path. Names are matched without regard to case. A returned object becomes available only on a
 * later frame, which is why the tests step between giving back and asking again.
 */
#include "foundation/pools/zt_pool.h"

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "foundation/pools/zt_recycler.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZTPoolTest : public UnstartedGameTest {
protected:
    ZTPoolTest() {
        // The settings must be on disk, and their folder first in the search order, before Start.
        // WriteFile returns something that is true on failure, hence the EXPECT_FALSE.
        EXPECT_FALSE(WriteFile(resources_.path() / "ZTPoolSetting.json",
                               R"({"templates": ["other/Listed"], "templatePath": "pooled"})"));
        config.resourceFolders.insert(config.resourceFolders.begin(), resources_.path());
        Start();
        for (const char* name : {"pooled/spark", "other/Listed"}) {
            Resources::AddTemplate(name, [](SceneObject& object) { object.AddComponent<ZTRecycler>(); });
        }
    }

    static std::vector<std::string> PooledNames() {
        std::vector<std::string> names;
        // Objects that wait in the pool are inactive and would be missed without
        // Inactive::Include.
        for (const ZTRecycler* item : World::FindComponents<ZTRecycler>(Inactive::Include))
            names.push_back(item->name());
        return names;
    }

private:
    TempFolder resources_;
};

TEST_F(ZTPoolTest, AnObjectGivenBackIsReusedFromTheNextFrameOn) {
    SceneObject& first = ZTPool::GetItem("Spark");
    ZTPool::Abandon(first);
    EXPECT_FALSE(first.activeSelf() || ZTPool::IsOccupied(first));
    SceneObject& second = ZTPool::GetItem("spark");
    // Still in the frame of its return, the first object is not handed out again, so the pool
    // makes another.
    EXPECT_NE(&second, &first);

    Step();
    EXPECT_THAT(ZTPool::GetUsingItems(), ElementsAre(&second));
    SceneObject& parent = SceneObject::Create("parent");
    EXPECT_EQ(&ZTPool::GetItem("SPARK", &parent), &first);
    EXPECT_TRUE(first.activeSelf() && ZTPool::IsOccupied(first) && first.parent() == &parent);
}

TEST_F(ZTPoolTest, WarmingUpOnlyAddsWhatIsMissing) {
    // Two are made, then the one missing from three, then none. Numbering restarts with each call,
    // hence the second "spark_0".
    for (const int count : {2, 3, 1}) ZTPool::WarmUpItem("spark", count);
    EXPECT_THAT(PooledNames(), ElementsAre("spark_0", "spark_1", "spark_0"));
    EXPECT_THAT(ZTPool::GetUsingItems("spark"), IsEmpty());
}

TEST_F(ZTPoolTest, OnlyClearForgetsTheNames) {
    ZTPool::Abandon(ZTPool::GetItem("listed"));
    ZTPool::GetItem("spark");
    // Destroys the objects under this name but keeps the name known, while Clear below drops both.
    ZTPool::ClearSpecificObj("LISTED");
    Step(2);
    EXPECT_THAT(PooledNames(), ElementsAre("spark"));
    EXPECT_TRUE(ZTPool::Contains("listed"));

    ZTPool::Clear();
    Step();
    EXPECT_THAT(PooledNames(), IsEmpty());
    EXPECT_FALSE(ZTPool::Contains("listed"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ZTPoolTest, UnknownNamesAndDestroyedObjectsLeaveItUsable) {
    EXPECT_THROW(ZTPool::GetItem("Ghost"), std::invalid_argument);
    EXPECT_EQ(Logged("pooled/ghost_is_not_located"), 1);
    // A failed lookup must not leave an entry behind that would make the name look known.
    EXPECT_FALSE(ZTPool::Contains("ghost"));

    SceneObject& doomed = ZTPool::GetItem("spark");
    ZTPool::Abandon(doomed);
    // The object is destroyed behind the pool's back while it waits there, and the pool must not
    // hand out the dead one.
    doomed.Destroy();
    Step(2);
    EXPECT_TRUE(ZTPool::IsOccupied(ZTPool::GetItem("spark")));
}

}  // namespace
}  // namespace pinloop
