/*
 * Checks that objects come back from preferences, text or bytes as they went in, with shared and
 * cyclic references intact, and that bad input ends in a SerializationError. A type takes part by
 * listing its members in Fields, which passes each name and member to a visitor.
 */
#include "foundation/storage/prefs_serializer.h"

#include "support/game_test.h"

namespace pinloop {
namespace {

enum class Rank { Novice, Master };

struct Player {
    // Self can bind to a const object as well as to a changeable one, so one list can serve both
    // writing and reading.
    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("rank", self.rank);
        visit("muted", self.muted);
        visit("best", self.best);
        visit("scores", self.scores);
        visit("rival", self.rival);
    }
    // The rival is compared by address, so two players with equal but separate rivals are not
    // equal.
    bool operator==(const Player&) const = default;

    std::string name;
    Rank rank = Rank::Novice;
    bool muted = false;
    // The default is not empty, so an empty value that was lost on the way would show up as 9.
    std::optional<float> best = 9;
    std::map<std::string, std::vector<int>> scores;
    std::shared_ptr<Player> rival;
};

using PrefsSerializerTest = GameTest;

TEST_F(PrefsSerializerTest, AnObjectSurvivesARestart) {
    EXPECT_EQ(PrefsSerializer::Load<Player>("player"), std::nullopt);
    // The name contains a colon, a zero byte and a byte that is not valid UTF-8. The length is
    // given because the zero byte would otherwise end the string.
    const Player saved{
        std::string("3:\0\xff", 4), Rank::Master, true, std::nullopt, {{"leo", {-1, 2}}, {"", {}}}};
    PrefsSerializer::Save("player", saved);
    Restart();
    EXPECT_EQ(PrefsSerializer::Load<Player>("player"), saved);
}

TEST_F(PrefsSerializerTest, SharedObjectsStaySharedAlsoInACycle) {
    const auto player = std::make_shared<Player>(Player{.best = 0.1f});
    player->rival = player;
    using Team = std::vector<std::shared_ptr<Player>>;
    const Team team = PrefsSerializer::Decode<Team>(PrefsSerializer::Encode(Team{player, player, nullptr}));
    EXPECT_THAT(team, testing::ElementsAre(team.at(0)->rival, team.at(0)->rival, nullptr));
    EXPECT_EQ(team[0]->best, 0.1f);
    // The two cycles must be cut by hand, since shared pointers that hold each other are not
    // freed.
    player->rival = team[0]->rival = nullptr;
}

TEST_F(PrefsSerializerTest, SurrogatesServeOnceSwitchedOnWithAnyValue) {
    EXPECT_THROW(PrefsSerializer::Encode(Vec3(1, 2, 3)), SerializationError);
    // Calling this switches the surrogates on, even with false.
    PrefsSerializer::SetHandleNonSerializable(false);
    EXPECT_EQ(PrefsSerializer::Decode<Vec3>(PrefsSerializer::Encode(Vec3(1, 2, 3))), Vec3(1, 2, 3));
}

TEST_F(PrefsSerializerTest, WhatDoesNotDecodeIsAnErrorToTheCaller) {
    EXPECT_THROW(PrefsSerializer::Decode<Player>("not Base64!"), SerializationError);
    // An encoded int is not converted to a float.
    EXPECT_THROW(PrefsSerializer::Decode<float>(PrefsSerializer::Encode(3)), SerializationError);

    const Player player{.scores = {{"leo", {1}}}, .rival = std::make_shared<Player>()};
    const std::string bytes = GraphWriter::ToBytes(player, false);
    for (size_t at = 0; at < bytes.size(); ++at) {
        // Every shortened text must fail, from the empty one up to the one that lacks only its
        // last byte.
        EXPECT_THROW(GraphReader::FromBytes<Player>(bytes.substr(0, at), false), SerializationError) << at;
        // Damage that leaves the text well-formed reads as other values; any other exception fails the test.
        try {
            GraphReader::FromBytes<Player>(std::string(bytes).replace(at, 1, "9"), false);
        } catch (const SerializationError&) {
        }
    }
}

TEST_F(PrefsSerializerTest, AChainTooDeepForTheStackIsRefused) {
    Player chain;
    // Each turn copies the head of the chain into a new rival, so 1000 players end up below the
    // first.
    for (int i = 0; i < 1000; ++i) chain.rival = std::make_shared<Player>(chain);
    EXPECT_THROW(PrefsSerializer::Encode(chain), SerializationError);
}

}  // namespace
}  // namespace pinloop
