/*
 * Drives a match from OPEN through OPENED, READY, PLAY, FIN and REMATCH back to OPENED. Local
 * calls change the state and hand a packet to the transport's `SendInternalImpl`; the peer's
 * packets enter through `OnRecvInternal` and move the same machine. Either player may be the first
 * to get ready or to vote, so each half is recorded on its own, and whichever comes last completes
 * the step. `Close` leads from any state to NONE.
 */
#include "platform/match/match_impl_base.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/text.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/match/wire/message_types.h"

namespace pinloop {
namespace {

using STATE = MatchImplBase::STATE;

// Indexed by the value of `STATE`, so the order must be the same; a state without a name makes
// `at` throw.
constexpr std::array kStateNames{"NONE", "OPEN", "OPENED", "READY", "PLAY", "FIN", "REMATCH"};

STATE& CurrentState() { return State<STATE>(); }

std::string NameOf(STATE state) { return kStateNames.at(static_cast<size_t>(state)); }

bool UsersExist() { return Match::Me() && Match::Opponent(); }

}  // namespace

std::string NameOf(PACKET cmd) {
    // Without a default label, a compiler can warn when a new command has no name here.
    switch (cmd) {
        case PACKET::READY: return "READY";
        case PACKET::PLAY: return "PLAY";
        case PACKET::FIN: return "FIN";
        case PACKET::REQFIN: return "REQFIN";
        case PACKET::REMATCH: return "REMATCH";
    }
    return std::to_string(static_cast<int>(cmd));
}

STATE MatchImplBase::State() { return CurrentState(); }

std::string MatchImplBase::StateName() { return NameOf(State()); }

void MatchImplBase::SetState(STATE state) {
    Debugger::Log("Match101.Set state called : " + StateName() + "->" + NameOf(state));
    CurrentState() = state;
}

// These three bodies run only when a transport leaves out an override, which thus shows at run
// time and not at compile time.
void MatchImplBase::OpenImpl(int) { Debugger::Assert(false, "MatchImplBase.OpenImpl called"); }

void MatchImplBase::CloseImpl(bool) { Debugger::Assert(false, "MatchImplBase.CloseImpl called"); }

void MatchImplBase::SendInternalImpl(PACKET, const Any&) {
    Debugger::Assert(false, "MatchImplBase.SendInternalImpl called");
}

void MatchImplBase::Open(int gameVariant, Match::Callback callback) {
    Debugger::Assert(State() == STATE::NONE, "Match101.Open state:" + StateName());
    Debugger::Assert(callback != nullptr, "Match101.Open callback is null");
    openCallback_ = std::move(callback);
    // Callback and state are in place before `OpenImpl`, since `OnOpenInternal` needs both and a
    // transport may call it from in there.
    SetState(STATE::OPEN);
    OpenImpl(gameVariant);
}

void MatchImplBase::OnOpenInternal(bool success) {
    Debugger::Assert(State() == STATE::OPEN, "Match101.OnOpenInternal state: " + StateName());
    Debugger::Assert(openCallback_ != nullptr, "MatchImplBase.OnOpenInternal : openCallback is null");
    // A failure goes back to NONE, from where `Open` can be called again. A state that is already
    // OPENED stays, whatever `success` says.
    if (State() != STATE::OPENED) SetState(success ? STATE::OPENED : STATE::NONE);
    Platform::SafeCallback(std::exchange(openCallback_, nullptr), success);
}

void MatchImplBase::Ready(const Any& userData, const Any& pkt, Match::ReadyCallback callback) {
    Debugger::Assert(IsOpen(), "Match101.Ready state:" + StateName());
    Debugger::Log("Match101.Ready called " + StateName());
    // Without users nothing is sent, the state stays and the callback is dropped.
    if (!UsersExist()) return;
    Match::Me()->userData = userData;
    Match::Me()->ready = true;
    SendInternal(PACKET::READY, ReadyPacket{userData, pkt});
    SetState(STATE::READY);
    readyCallback_ = std::move(callback);
    // When we are first, the state rests at READY and `ReceiveReady` completes the step.
    if (!Match::Opponent()->ready) return;

    Debugger::Assert(readyCallback_ != nullptr, "Match101.Ready callback is null");
    Debugger::Assert(opponentReadyMessage_.has_value(), "Match101.Ready opponentReadyMessage is null");
    SetState(STATE::PLAY);
    // The opponent was first, so the game is on already; only the callback waits a frame, to stay
    // out of the caller's own `Ready`.
    TaskManager::DoNextFrame(Guarded(this, [this] { AnnounceReady(); }));
}

void MatchImplBase::ReceiveReady(const Any& msg) {
    // The pointer form of `any_cast` gives null for another type instead of throwing, so a wrong
    // payload is reported and ignored.
    const auto* packet = std::any_cast<ReadyPacket>(&msg);
    Debugger::Assert(packet != nullptr, "OnRealTimeMessageReceived.packet is null:" + TypeName(msg.type()));
    if (!packet) return;
    Debugger::Assert(Match::Me() != nullptr, "OnRealTimeMessageReceived.PACKET.READY me null");
    Debugger::Assert(Match::Opponent() != nullptr, "OnRealTimeMessageReceived.PACKET.READY opponent null");
    Debugger::Assert(State() == STATE::OPENED || State() == STATE::READY,
                     "OnRealTimeMessageReceived opened nor ready" + StateName());
    if (!UsersExist()) return;
    Match::Opponent()->ready = true;
    Match::Opponent()->userData = packet->userData;
    // Kept because our own `Ready` may come much later, and its callback gets this message.
    opponentReadyMessage_ = packet->message;
    // When the opponent is first, the state stays OPENED, and our `Ready` finds the flag set and
    // completes the step.
    if (!Match::Me()->ready) return;

    Debugger::Assert(readyCallback_ != nullptr, "OnRealTimeMessageReceived.readycallback is null");
    SetState(STATE::PLAY);
    AnnounceReady();
}

void MatchImplBase::AnnounceReady() {
    Platform::SafeCallback(std::exchange(readyCallback_, nullptr), *Match::Opponent(), opponentReadyMessage_);
}

void MatchImplBase::Fin(const Any& pkt) {
    Debugger::Assert(State() == STATE::PLAY, "Match101.Fin state is not PLAY : " + StateName());
    Debugger::Log(
        fmt::format("Match101.Fin isMaster({}), pkt({})", BoolText(Match::IsMaster()), TypeName(pkt.type())));
    // The master finishes at once. The other player stays in PLAY after this call: its REQFIN
    // makes the master call `Fin`, and the FIN that comes back ends the game here.
    SendInternal(Match::IsMaster() ? PACKET::FIN : PACKET::REQFIN, pkt);
    if (Match::IsMaster()) FinInternal(pkt);
}

void MatchImplBase::ReceiveFinRequest(const Any& pkt) {
    Debugger::Assert(Match::IsMaster(), "Match101.OnReceive REQFIN is for the master");
    // Both players may end the game at about the same time. A request that arrives after the
    // master has finished must not end it twice.
    if (State() == STATE::PLAY) {
        Fin(pkt);
    } else {
        Debugger::LogWarning("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated" + StateName());
    }
}

void MatchImplBase::FinInternal(const Any& pkt) {
    Debugger::Assert(State() == STATE::PLAY, "Match101.FinInternal state is not PLAY : " + StateName());
    // Set before the event, so that a listener may call `ReMatch` at once.
    SetState(STATE::FIN);
    OnFin.Raise(pkt);
}

void MatchImplBase::ReMatch(bool answer, Match::Callback callback) {
    Debugger::Assert(State() == STATE::FIN, "Match101.ReMatch state is not FIN : " + StateName());
    Debugger::Log("Match101.ReMatch , state " + StateName());
    if (!UsersExist()) return;
    SetState(STATE::REMATCH);
    Match::Me()->rematchAnswer = answer ? Match::kYes : Match::kNo;
    rematchCallback_ = std::move(callback);
    // The vote travels as an int32, which is the type `ReceiveRematch` casts to; the enum itself
    // would be a different type in the `Any`.
    SendInternal(PACKET::REMATCH, Match::Me()->rematchAnswer);
    // Completes the vote if the opponent's came first; otherwise it returns and `ReceiveRematch`
    // does so later.
    ResolveRematch();
}

void MatchImplBase::ReceiveRematch(const Any& msg) {
    Debugger::Assert(State() == STATE::FIN || State() == STATE::REMATCH,
                     "MatchImplBase.OnRecv[Packet.REMATCH] state:" + StateName());
    const auto* answer = std::any_cast<int32_t>(&msg);
    Debugger::Assert(answer && *answer != Match::kNoAnswer,
                     "MatchImplBase.OnRecv[Packet.REMATCH] Recieve message must 1 or 2,msg is" +
                         (answer ? std::to_string(*answer) : TypeName(msg.type())));
    if (!answer || !UsersExist()) return;
    Match::Opponent()->rematchAnswer = *answer;
    ResolveRematch();
}

void MatchImplBase::ResolveRematch() {
    // Copies, because `InitUser` resets both votes before the result is worked out.
    const int32_t mine = Match::Me()->rematchAnswer;
    const int32_t theirs = Match::Opponent()->rematchAnswer;
    // With 1 and 0 the vote goes on; 1 and 2 end it with false, 1 and 1 with true.
    if (mine == Match::kNoAnswer || theirs == Match::kNoAnswer) return;
    SetState(STATE::OPENED);
    // The ready flags are cleared before the callback, which may call `Ready` for the next game.
    Match::InitUser();
    Platform::SafeCallback(std::exchange(rematchCallback_, nullptr),
                           mine == Match::kYes && theirs == Match::kYes);
}

void MatchImplBase::Close(bool opponent) {
    Debugger::Log("Match101.Close called " + StateName());
    if (State() == STATE::NONE) return;
    // Comes before any callback, so that a `Close` made from one of them returns at the check
    // above.
    CurrentState() = STATE::NONE;
    readyCallback_ = nullptr;
    rematchCallback_ = nullptr;
    // Closing during an open counts as a failed open, so its callback hears false, while the ready
    // and rematch callbacks are dropped unheard.
    Platform::SafeCallback(std::exchange(openCallback_, nullptr), false);
    OnClose.Raise(opponent);
    // Whoever just heard of the close may have opened the next match, whose connection replaces this one.
    if (State() == STATE::NONE) CloseImpl(opponent);
}

void MatchImplBase::SendInternal(PACKET cmd, const Any& msg) {
    Debugger::Log(
        fmt::format("Match101.Send : cmd({}), msg type{}", static_cast<int>(cmd), TypeName(msg.type())));
    SendInternalImpl(cmd, msg);
}

void MatchImplBase::OnRecvInternal(PACKET cmd, const Any& msg) {
    Debugger::Log("Match101.OnRecvInternal : " + NameOf(cmd));
    switch (cmd) {
        case PACKET::READY: return ReceiveReady(msg);
        case PACKET::PLAY: return OnRecv.Raise(msg);
        case PACKET::FIN:
            Debugger::Assert(!Match::IsMaster(), "Match101.OnReceive FIN is not for the master");
            return FinInternal(msg);
        case PACKET::REQFIN: return ReceiveFinRequest(msg);
        case PACKET::REMATCH: return ReceiveRematch(msg);
    }
    // The known commands return inside the switch, so only a foreign number gets here.
    Debugger::Assert(false, "Match101.OnReceive Unknown command : " + NameOf(cmd));
}

}  // namespace pinloop
