// The game's side of a one-against-one match: open, both ready, play, finish, rematch vote, close.
//
//     Match::Types().Declare<Move>("Move").Field("dot", &Move::dot);
//     Match::SetActive(std::make_unique<MatchGameService101>());
//     Match::Open(variant, [](bool opened) { ... });
#pragma once

#include "engine/core/event.h"
#include "engine/runtime/registry.h"

namespace pinloop {

class MatchImplBase;
class MessageTypes;

// Main thread only. Messages and packets are never empty. Operating a match without a transport throws.
class Match final {
public:
    enum RematchAnswer : int32_t { kNoAnswer = 0, kYes = 1, kNo = 2 };

    struct User {
        // What the player announced with `Ready`.
        Any userData;
        bool ready = false;
        int32_t rematchAnswer = kNoAnswer;
    };

    using Callback = std::function<void(bool)>;
    using ReadyCallback = std::function<void(const User& opponent, const Any& message)>;

    static void Describe(TypeInfo& type);

    // Both players declare the same types.
    static MessageTypes& Types();
    // The earlier transport goes, and its connection with it.
    static void SetActive(std::unique_ptr<MatchImplBase> impl);
    // The active transport's.
    static std::string TypeName();

    static void Open(int gameVariant, Callback callback);
    // `callback` runs when both players are ready, and never inside this call.
    static void Ready(const Any& userData, const Any& pkt, ReadyCallback callback);
    static void Send(const Any& msg);
    // The master finishes the game; the other player asks the master to. Both hear the same packet.
    static void Fin(const Any& pkt);
    // `callback` hears whether both said yes. Either way the match stays open.
    static void ReMatch(bool answer, Callback callback);
    static void Close(bool opponent);

    static bool IsOpen();
    static bool IsMaster();
    static void SetIsMaster(bool isMaster);
    static int GameVariant();

    // Null until a transport has called `CreateUsers`.
    static User* Me();
    static User* Opponent();
    static void CreateUsers();
    // Readies both users for another game.
    static void InitUser();

    static Event<const Any&>& OnSend();
    static Event<const Any&>& OnRecv();
    static Event<const Any&>& OnFin();
    // True when the close came from the opponent's side.
    static Event<bool>& OnClose();
    static void FireOnSend(const Any& msg) { OnSend().Raise(msg); }
    static void FireOnRecv(const Any& msg) { OnRecv().Raise(msg); }
    static void FireOnFin(const Any& pkt) { OnFin().Raise(pkt); }
    static void FireOnClose(bool opponent) { OnClose().Raise(opponent); }
};

}  // namespace pinloop
