// The match protocol's state machine, and the base of the transports that carry its packets.
#pragma once

#include "platform/match/match.h"

namespace pinloop {

// The command byte on the wire.
enum class PACKET : uint8_t { READY = 1, PLAY = 2, FIN = 3, REQFIN = 4, REMATCH = 5 };

// The number, for a byte that is no command.
std::string NameOf(PACKET cmd);

// A call in the wrong state fails an assertion and is carried out all the same. A callback is cleared before
// it runs, so that it may start the next step.
class MatchImplBase : public Trackable {
public:
    enum class STATE { NONE, OPEN, OPENED, READY, PLAY, FIN, REMATCH };

    // One for all transports.
    static STATE State();
    static bool IsOpen() { return State() > STATE::OPEN; }

    void Open(int gameVariant, Match::Callback callback);
    void Ready(const Any& userData, const Any& pkt, Match::ReadyCallback callback);
    void Send(const Any& msg) { SendInternal(PACKET::PLAY, msg); }
    void Fin(const Any& pkt);
    void ReMatch(bool answer, Match::Callback callback);
    void Close(bool opponent);

    // A transport calls these two on the main thread: the first once for each `OpenImpl`.
    void OnOpenInternal(bool success);
    void OnRecvInternal(PACKET cmd, const Any& msg);

    // Cuts the transport off from the facade and from whatever was going to call it.
    void Retire() { EndLife(); }

    Event<const Any&> OnRecv;
    Event<const Any&> OnFin;
    Event<bool> OnClose;

protected:
    static std::string StateName();

    // Has to create the users and make exactly one of the two devices the master.
    virtual void OpenImpl(int gameVariant);
    virtual void CloseImpl(bool opponent);
    virtual void SendInternalImpl(PACKET cmd, const Any& msg);

private:
    static void SetState(STATE state);

    void SendInternal(PACKET cmd, const Any& msg);
    void ReceiveReady(const Any& msg);
    void ReceiveFinRequest(const Any& pkt);
    void ReceiveRematch(const Any& msg);
    void AnnounceReady();
    void FinInternal(const Any& pkt);
    void ResolveRematch();

    Any opponentReadyMessage_;
    Match::Callback openCallback_;
    Match::ReadyCallback readyCallback_;
    Match::Callback rematchCallback_;
};

}  // namespace pinloop
