/*
 * Checks, with 1500 generated types, that State finds a separate object for each type and that a
 * restart brings back the initial values.
 */
#include "engine/runtime/state.h"

#include <utility>

#include "support/game_test.h"

namespace pinloop {
namespace {

// Far more types of state than the whole game has.
constexpr size_t kManyTypes = 1500;

template <size_t N>
struct Numbered {
    size_t number = N;
};

template <size_t... N>
size_t CountThoseThatFindTheirOwn(std::index_sequence<N...>) {
    // Each comparison adds 1 if it holds, so the sum is the number of types that match.
    return (size_t{State<Numbered<N>>().number == N} + ...);
}

class StateTest : public GameTest {};

TEST_F(StateTest, AnyNumberOfTypesFindTheirOwnAndStartAfreshInTheNextGame) {
    const auto types = std::make_index_sequence<kManyTypes>();
    EXPECT_EQ(CountThoseThatFindTheirOwn(types), kManyTypes);
    // Spoils the first and last types, which leaves 1498 matches.
    State<Numbered<0>>().number = kManyTypes;
    State<Numbered<kManyTypes - 1>>().number = 0;
    EXPECT_EQ(CountThoseThatFindTheirOwn(types), kManyTypes - 2);
    Restart();
    EXPECT_EQ(CountThoseThatFindTheirOwn(types), kManyTypes);
}

}  // namespace
}  // namespace pinloop
