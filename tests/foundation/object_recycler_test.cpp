/*
 * Checks in one chain of calls that a pool hands out its copies in the order of the shelf, grows
 * when none is free and reports its counts.
 */
#include "foundation/pools/object_recycler.h"

#include "support/game_test.h"

namespace pinloop {
namespace {

using ObjectRecyclerTest = GameTest;

TEST_F(ObjectRecyclerTest, HandsOutInactiveCopiesInOrderAndGrowsWhenThereIsNone) {
    SceneObject& shelf = SceneObject::Create("shelf");
    ObjectRecycler recycler;
    recycler.Init(SceneObject::Create("coin"), 2, shelf);
    std::string reports;
    recycler.onObjectRecyclerChanged.Add(
        shelf, [&](int free, int total) { reports += fmt::format("{}/{} ", free, total); });

    const std::vector handedOut{&recycler.nextFree(), &recycler.nextFree(), &recycler.nextFree()};
    EXPECT_EQ(handedOut, shelf.children());
    recycler.freeObject(*handedOut[1]);
    EXPECT_EQ(&recycler.nextFree(), handedOut[1]);
    recycler.freeAll();
    // Two copies go out, the third makes the pool grow to 3, and one is freed and taken again;
    // freeAll adds no report.
    EXPECT_EQ(reports, "1/2 0/2 0/3 1/3 0/3 ");

    handedOut[0]->Destroy();
    Step();
    // All are free again, but the first was destroyed and must be skipped.
    EXPECT_EQ(&recycler.nextFree(), handedOut[1]);
}

}  // namespace
}  // namespace pinloop
