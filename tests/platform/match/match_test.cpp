/*
 * Plays whole matches between two or three games in one process, which meet through a shared
 * temporary folder, and then one game against a loopback transport that echoes it. Each game
 * writes what the match reports into a list of short strings, and a test compares that list with
 * what should have been heard since it last asked. The Match facade acts on the game that is
 * current, so the wrappers call Turn first, and a test that uses the facade directly has to see to
 * that itself. Nothing passes between two games until both are stepped, hence the alternation of
 * calls and Settle.
 */
#include "platform/match/match.h"

#include "engine/core/text.h"
#include "engine/runtime/state.h"
#include "platform/match/match_editor101.h"
#include "platform/match/match_game_service101.h"
#include "platform/match/test_messages.h"
#include "platform/match/wire/packet_codec.h"
#include "services/game_services/local_game_service.h"
#include "services/game_services/rooms/peer_link.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using STATE = MatchImplBase::STATE;

// A running game, with everything that the match tells it written down.
class Player final : public TestGame {
public:
    template <class Transport>
    void Join(const std::filesystem::path& roomFolder = {}) {
        // Set before Start, so that the game already has its room folder when it begins.
        settings["standIn.roomFolder"] = roomFolder.string();
        Start();
        DeclareTestMessages(Match::Types());
        Match::SetActive(std::make_unique<Transport>());
        Match::OnRecv().Add(Owner::Nobody(), [this](const Any& msg) { Hear("recv " + Show(msg)); });
        Match::OnFin().Add(Owner::Nobody(), [this](const Any& pkt) { Hear("fin " + Show(pkt)); });
        Match::OnClose().Add(Owner::Nobody(), Note("close"));

        // Authorized before the sign-in is asked for; the tenth of a second that follows lets the
        // sign-in finish, since a room is refused to a player who is signed out.
        State<LocalGameService>().record().authorized = true;
        GameService::Get().Activate();
        GameService::Get().SignIn([](bool) {});
        Advance(0.1f);
    }

    // Makes the facades speak to this game.
    void Turn() { engine().MakeCurrent(); }

    void Open(int variant = 0) {
        Turn();
        Match::Open(variant, Note("open"));
    }
    void Ready(const std::string& name, int seed) {
        Turn();
        Match::Ready(name, seed, [this](const Match::User& opponent, const Any& message) {
            Hear("ready " + Show(opponent.userData) + " " + Show(message));
        });
    }
    void Send(const Any& msg) {
        Turn();
        Match::Send(msg);
    }
    void Fin(const Any& pkt) {
        Turn();
        Match::Fin(pkt);
    }
    void ReMatch(bool answer) {
        Turn();
        Match::ReMatch(answer, Note("rematch"));
    }
    void Close() {
        Turn();
        Match::Close(false);
    }
    bool IsMaster() {
        Turn();
        return Match::IsMaster();
    }
    STATE state() {
        Turn();
        return MatchImplBase::State();
    }

    // Since it was last asked.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

private:
    // A stroke equal to the sample becomes a fixed phrase, so one string comparison covers all its
    // fields. A stroke with any field changed falls through to ToText instead.
    static std::string Show(const Any& msg) {
        const auto* stroke = std::any_cast<StrokeMessage>(&msg);
        return stroke && *stroke == SampleStroke() ? "the stroke" : ToText(msg);
    }

    void Hear(std::string news) { heard_.push_back(std::move(news)); }
    // The callback copies the label but keeps a bare pointer to the player, so it must not run
    // after the player is gone.
    Match::Callback Note(const std::string& what) {
        return [this, what](bool flag) { Hear(what + " " + BoolText(flag)); };
    }

    std::vector<std::string> heard_;
};

class RoomMatchTest : public testing::Test {
protected:
    RoomMatchTest() {
        for (Player* player : running) player->Join<MatchGameService101>(rooms.path());
    }

    // Steps the games in turn, one frame each per round, so that a message and its answer can
    // cross within one call. Running one game for all its frames first would leave its questions
    // unanswered.
    void Settle(int frames = 20) {
        for (int frame = 0; frame < frames; ++frame) {
            for (Player* player : running) player->Step();
        }
    }

    // Ann opens first, which makes her the master. Reading both lists here also empties them, so
    // later checks see only what happened after the meeting.
    void Meet() {
        ann.Open();
        bob.Open();
        Settle();
        ASSERT_THAT(ann.Heard(), ElementsAre("open True"));
        ASSERT_THAT(bob.Heard(), ElementsAre("open True"));
    }

    void ExpectBothHeard(const std::string& news) {
        Settle();
        EXPECT_THAT(ann.Heard(), ElementsAre(news));
        EXPECT_THAT(bob.Heard(), ElementsAre(news));
    }

    // Both send the same name and seed, so that one expected string fits both sides.
    void BeginGame() {
        ann.Ready("same", 1);
        bob.Ready("same", 1);
        ExpectBothHeard("ready same 1");
    }

    TempFolder rooms;
    Player ann;
    Player bob;
    // The games that Settle steps, in this order. Leaving one out freezes it without closing its
    // side of the match.
    std::vector<Player*> running{&ann, &bob};
};

TEST_F(RoomMatchTest, TwoGamesPlayAWholeMatch) {
    Meet();
    EXPECT_TRUE(ann.IsMaster());
    EXPECT_FALSE(bob.IsMaster());

    ann.Ready("Ann", 11);
    Settle();
    bob.Ready("Bob", 22);
    // Ann's ready has already arrived, so Bob's own call puts him in PLAY at once, while the news
    // of it is heard only once the games are stepped.
    EXPECT_EQ(bob.state(), STATE::PLAY);
    EXPECT_THAT(bob.Heard(), IsEmpty());
    Settle();
    EXPECT_THAT(ann.Heard(), ElementsAre("ready Bob 22"));
    EXPECT_THAT(bob.Heard(), ElementsAre("ready Ann 11"));

    ann.Send(SampleStroke());
    ann.Send(3);
    bob.Send("nice"s);
    Settle();
    EXPECT_THAT(ann.Heard(), ElementsAre("recv nice"));
    EXPECT_THAT(bob.Heard(), ElementsAre("recv the stroke", "recv 3"));

    bob.Fin("Bob won"s);
    // Asking for the end does not end the game by itself: Bob stays in PLAY until the answer comes
    // back, and then the sender hears the fin like his opponent.
    EXPECT_EQ(bob.state(), STATE::PLAY);
    ExpectBothHeard("fin Bob won");
    ann.ReMatch(true);
    Settle();
    bob.ReMatch(true);
    ExpectBothHeard("rematch True");

    BeginGame();
    // Both claim the end before either is stepped. The claim of the master, Ann, is the one both
    // hear, and Bob's is logged as a duplicate.
    bob.Fin("Bob won"s);
    ann.Fin("Ann won"s);
    ExpectBothHeard("fin Ann won");
    EXPECT_EQ(ann.Logged("packet.reqfin dupplicatedFIN"), 1);
    ann.ReMatch(true);
    bob.ReMatch(false);
    // One refusal is enough for both to hear False, but the room stays open.
    ExpectBothHeard("rematch False");
    EXPECT_EQ(bob.state(), STATE::OPENED);

    ann.Close();
    Settle();
    // The flag tells who ended it: False for the side that closed, True for the side that was
    // left.
    EXPECT_THAT(ann.Heard(), ElementsAre("close False"));
    EXPECT_THAT(bob.Heard(), ElementsAre("close True"));
    EXPECT_THAT(ann.Errors(), IsEmpty());
    EXPECT_THAT(bob.Errors(), IsEmpty());
}

TEST_F(RoomMatchTest, APeerThatVanishesIsNoticedAfterItsLastMessage) {
    Meet();
    BeginGame();
    // Bob quits before he is stepped again, so he never hears this, whereas his own last message
    // was sent before he quit and must arrive ahead of the close.
    ann.Send("never read"s);
    bob.Send("last words"s);
    bob.Quit();
    running = {&ann};
    Settle();
    EXPECT_THAT(ann.Heard(), ElementsAre("recv last words", "close True"));
    EXPECT_EQ(ann.state(), STATE::NONE);
}

TEST_F(RoomMatchTest, LosingTheNetworkClosesBothSides) {
    Meet();
    ann.Turn();
    // Settings belong to the current game, so Ann has to be current or the wrong side would lose
    // its network. She hears False, as if she had closed the match herself.
    Settings::Set("device.online", false);
    Settle();
    EXPECT_THAT(ann.Heard(), ElementsAre("close False"));
    EXPECT_THAT(bob.Heard(), ElementsAre("close True"));
}

TEST_F(RoomMatchTest, ABurstArrivesWholeButAPeerThatNeverReadsIsGivenUp) {
    Meet();
    // The 100 bytes leave room for what surrounds the text: 18 of packet start, 5 of record type
    // and id, the length prefix and the end byte.
    const std::string large(kMaxPacketBytes - 100, 'x');
    for (int count = 0; count < 20; ++count) ann.Send(large);
    Settle(40);
    EXPECT_EQ(bob.Heard().size(), 20u);

    running = {&ann};
    // Bob is no longer stepped, so nothing is read. Sending twice the backlog limit is sure to
    // pass it, and Ann then hears the same close as when a peer leaves.
    for (size_t sent = 0; sent < 2 * PeerLink::kMaxBacklogBytes; sent += large.size()) ann.Send(large);
    Settle();
    EXPECT_THAT(ann.Heard(), ElementsAre("close True"));
}

TEST_F(RoomMatchTest, BadPacketsAreDroppedAndTheMatchGoesOn) {
    Meet();
    ann.Turn();
    const auto packet = [](uint8_t cmd, const Any& msg) {
        // Dereferenced unchecked, because only numbers and texts are passed in and both can be
        // encoded.
        return *ObjectToByteArray(cmd, msg, Match::Types());
    };
    for (const std::string& bytes : {""s, "\x02junk"s, packet(9, 1), packet(1, 1), packet(5, "yes"s)}) {
        // Goes straight to the room service, past Match, so that Bob receives bytes that Match
        // itself was not asked to send.
        GameService::Get().RealTime().SendMessageToAll(true, bytes);
    }
    // Refused on Ann's side and logged there, so it adds nothing to Bob's counts.
    ann.Send(1.5);
    Settle();
    EXPECT_EQ(ann.Logged("packet not sent"), 1);
    EXPECT_EQ(bob.Logged("packet dropped"), 2);
    EXPECT_EQ(bob.Logged("Unknown_command_:_9"), 1);
    EXPECT_EQ(bob.state(), STATE::OPENED);
    BeginGame();
}

TEST_F(RoomMatchTest, OnlyTwoPlayersOfOneVariantMeet) {
    Player cat;
    // Short enough for Cat's search to run out within one Settle. Ann keeps the default wait, and
    // her search at the end of the test is still in OPEN after as many frames.
    cat.settings["standIn.roomWaitSeconds"] = 0.2;
    cat.Join<MatchGameService101>(rooms.path());
    running.push_back(&cat);
    for (Player* player : running) player->Open();
    ExpectBothHeard("open True");
    EXPECT_THAT(cat.Heard(), ElementsAre("open False"));
    EXPECT_EQ(cat.state(), STATE::NONE);

    ann.Close();
    ann.Open(1);
    cat.Open(2);
    Settle();
    EXPECT_THAT(cat.Heard(), ElementsAre("open False"));
    EXPECT_EQ(ann.state(), STATE::OPEN);
}

TEST_F(RoomMatchTest, ASearchThatWasClosedLeavesNobodyToMeet) {
    ann.Open();
    Settle();
    ann.Close();
    // Closing a search answers the pending open with False before it reports the close, both
    // without a step.
    EXPECT_THAT(ann.Heard(), ElementsAre("open False", "close False"));
    bob.Open();
    Settle();
    EXPECT_THAT(bob.Heard(), IsEmpty());
    ann.Open();
    ExpectBothHeard("open True");
    // Bob has been waiting since before Ann came back, so he is the master although Ann is stepped
    // first.
    EXPECT_TRUE(bob.IsMaster());
}

TEST_F(RoomMatchTest, ANewMatchCanBeOpenedOverARoomOrFromItsClose) {
    Meet();
    bob.Turn();
    // Bob must be current when the handler is added, or it would listen to Ann's match. It opens
    // the next match from inside the report of the close.
    Match::OnClose().Add(Owner::Nobody(), [this](bool) { bob.Open(); });
    ann.Open();
    Settle(40);
    // Opening over a room gives up the old match: Ann gets no close of her own, only Bob hears
    // one.
    EXPECT_EQ(ann.Logged("Match101.Open_state:OPENED"), 1);
    EXPECT_THAT(ann.Heard(), ElementsAre("open True"));
    EXPECT_THAT(bob.Heard(), ElementsAre("close True", "open True"));
}

TEST_F(RoomMatchTest, ARoomNeedsASignedInPlayerAndAPrivateFolder) {
    ann.Turn();
    GameService::Get().SignOut();
    ann.Open();
    // Opened to everybody, the folder is refused to Bob, while Ann fails for being signed out.
    // Neither attempt may leave a file behind.
    permissions(rooms.path(), std::filesystem::perms::all);
    bob.Open();
    ExpectBothHeard("open False");
    EXPECT_TRUE(is_empty(rooms.path()));
}

TEST_F(RoomMatchTest, AConnectedRoomOutsideAnOpenChangesNothing) {
    Meet();
    ann.Turn();
    MatchGameService101 stray;
    // Set by hand as a marker, to show that a transport which is not the active one leaves the
    // match's players alone.
    Match::Me()->ready = true;
    stray.OnRoomConnected(true);
    EXPECT_TRUE(Match::Me()->ready);
    EXPECT_EQ(ann.state(), STATE::OPENED);
    EXPECT_EQ(ann.Logged("OnOpenInternal"), 0);
    EXPECT_THAT(ann.Heard(), IsEmpty());
}

class LoopbackMatchTest : public testing::Test {
protected:
    LoopbackMatchTest() { solo.Join<MatchEditor101>(); }

    // Brackets the echo's delay of one second: silence after 0.9 seconds, the news after 1.1.
    void ExpectAfterASecond(const std::string& news) {
        solo.Advance(0.9f);
        EXPECT_THAT(solo.Heard(), IsEmpty());
        solo.Advance(0.2f);
        EXPECT_THAT(solo.Heard(), ElementsAre(news));
    }

    Player solo;
};

TEST_F(LoopbackMatchTest, OneGamePlaysAgainstItsEcho) {
    solo.Open();
    ExpectAfterASecond("open True");
    EXPECT_TRUE(Match::IsOpen() && Match::IsMaster());
    solo.Ready("Me", 4);
    ExpectAfterASecond("ready Me 4");

    Any sent;
    Match::OnSend().Add(Owner::Nobody(), [&sent](const Any& msg) { sent = msg; });
    solo.Send(7);
    EXPECT_EQ(ToText(sent), "7");
    ExpectAfterASecond("recv 7");

    solo.Fin(1);
    // The fin is heard at once, unlike the other answers, which take their second.
    EXPECT_THAT(solo.Heard(), ElementsAre("fin 1"));
    solo.ReMatch(true);
    ExpectAfterASecond("rematch True");
    // An agreed rematch clears both ready flags, so each side has to report ready again.
    EXPECT_FALSE(Match::Me()->ready || Match::Opponent()->ready);
    EXPECT_THAT(solo.Errors(), IsEmpty());
}

TEST_F(LoopbackMatchTest, NothingUnderWayOutlivesACloseOrTheTransport) {
    solo.Open();
    ExpectAfterASecond("open True");
    solo.Ready("Me", 4);
    solo.Close();
    // The second close adds no news, and the echo of the ready call stays away after its second
    // has passed.
    solo.Close();
    solo.Advance(2);
    EXPECT_THAT(solo.Heard(), ElementsAre("close False"));
    EXPECT_EQ(solo.state(), STATE::NONE);

    solo.Open();
    // Replacing the transport drops the pending open altogether: its callback is not even told
    // False.
    Match::SetActive(std::make_unique<MatchGameService101>());
    solo.Advance(2);
    EXPECT_THAT(solo.Heard(), IsEmpty());
    EXPECT_EQ(Match::TypeName(), "MatchGameService101");
}

}  // namespace
}  // namespace pinloop
