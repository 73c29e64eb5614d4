/*
 * Plays both sides of a match on one device, which is the master: a packet sent is received again
 * after a delay, so a READY or a rematch vote of ours also becomes the opponent's.
 */
#include "platform/match/match_editor101.h"

#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/match/wire/message_types.h"

namespace pinloop {
namespace {
constexpr float kDelaySeconds = 1;
}

void MatchEditor101::OpenImpl(int) {
    Debugger::Log("MatchEditor101.OpenImpl");
    connection_ = std::make_unique<Trackable>();
    Match::CreateUsers();
    Match::SetIsMaster(true);
    Later([this] { OnOpenInternal(true); });
}

void MatchEditor101::CloseImpl(bool) {
    Debugger::Log("MatchEditor101.CloseImpl");
    connection_.reset();
}

void MatchEditor101::SendInternalImpl(PACKET cmd, const Any& msg) {
    Debugger::Log("MatchEditor101.SendInternalImpl : " + NameOf(cmd));
    Later([this, cmd, msg] { Echo(cmd, msg); });
}

void MatchEditor101::Later(Action action) {
    // The inner guard ends with the connection, the outer one with the transport.
    TaskManager::DoSecondsAfter(Guarded(this, Guarded(connection_.get(), std::move(action))), kDelaySeconds);
}

void MatchEditor101::Echo(PACKET cmd, const Any& msg) {
    if (cmd == PACKET::READY) {
        Match::Me()->userData = Match::Opponent()->userData = std::any_cast<const ReadyPacket&>(msg).userData;
    }
    // A master that sends FIN finishes the game itself, and receiving FIN would fail its
    // assertion.
    if (cmd != PACKET::FIN) OnRecvInternal(cmd, msg);
}

}  // namespace pinloop
