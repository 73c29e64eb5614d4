/*
 * Maps the match protocol onto a two-player room. `OpenImpl` asks for a quick game with this
 * object as its listener, and `OnRoomConnected` then creates the users, settles the master and
 * reports the open. Packets leave through `ObjectToByteArray` and come back through
 * `ByteArrayToObject` into `OnRecvInternal`. Departures end in `Close`, where a second report of
 * the same one finds the state NONE and does nothing, unless another match has been opened by
 * then.
 */
#include "platform/match/match_game_service101.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/match/wire/packet_codec.h"
#include "services/game_services/game_service.h"

namespace pinloop {
namespace {

constexpr int kOpponents = 1;
constexpr size_t kPlayers = kOpponents + 1;

// Holds at compile time that the largest packet still fits into one room message.
static_assert(kMaxPacketBytes <= RealTimeClient::kMaxMessageBytes);

RealTimeClient& Client() { return GameService::Get().RealTime(); }

std::string Line(const std::string& text) { return "MatchGameService101" + text; }

void Trace(const std::string& text) { Debugger::Log(Line(text)); }

// Both devices get the list in the same order, so they agree that the first in it is the master.
void ElectMaster() {
    std::vector<Participant> players = Client().GetConnectedParticipants();
    Debugger::Assert(players.size() == kPlayers,
                     Line(fmt::format(".OnRoomConencted participant length not 2: {}", players.size())));
    // A failed assertion does not stop the election, so the list is forced to two entries: a
    // single player gets a blank second one, and a third player is cut off. `front()` and `back()`
    // are then valid.
    players.resize(kPlayers);
    const std::string self = Client().GetSelf().id;
    const std::string& first = players.front().id;
    const std::string& second = players.back().id;
    // With the list A, B, device A sets true and device B false. If our own id is neither, the
    // flag stays as it was.
    if (Debugger::Assert(self == first || self == second,
                         Line(fmt::format(".OnRoomConencted any match {},{},{}", self, first, second)))) {
        Match::SetIsMaster(self == first);
    }
    Trace(".OnRoomConencted IsMaster set : " + BoolText(Match::IsMaster()));
}

}  // namespace

void MatchGameService101::OpenImpl(int variant) {
    if (Client().IsRoomConnected()) Client().LeaveRoom();
    CreateRoom(variant);
}

void MatchGameService101::CreateRoom(int variant) {
    Client().CreateQuickGame(kOpponents, kOpponents, variant, this);
}

void MatchGameService101::CloseImpl(bool) {
    Trace(".CloseImpl called");
    Client().LeaveRoom();
}

void MatchGameService101::SendInternalImpl(PACKET cmd, const Any& msg) {
    std::string error;
    // A message that cannot be encoded gives no packet, and the reason in `error` goes to the log.
    if (const auto packet = ObjectToByteArray(static_cast<uint8_t>(cmd), msg, Match::Types(), &error)) {
        Client().SendMessageToAll(/*reliable=*/true, *packet);
    } else {
        Debugger::LogError(Line(".SendInternalImpl : packet not sent: " + error));
    }
}

void MatchGameService101::OnAuthenticated(bool success) {
    Trace(".OnAuthenticated : " + BoolText(success));
    Debugger::Assert(State() == STATE::OPEN, Line(".OnAuthenticated state:" + StateName()));
    if (success) {
        CreateRoom(gameVariant);
    } else {
        // A failed sign-in ends the open: the state returns to NONE and the open callback hears
        // false.
        OnOpenInternal(false);
    }
}

void MatchGameService101::OnRoomSetupProgress(float percent) {
    Trace(fmt::format(".OnRoomSetupProgress : {}", percent));
}

void MatchGameService101::OnRoomConnected(bool success) {
    Trace(".OnRoomConnected : " + BoolText(success));
    // A match closed during the room's setup is no longer in OPEN, and this late report would
    // otherwise bring it back to OPENED.
    if (State() != STATE::OPEN) return;
    if (success) {
        // Users and master are settled before the open is reported, because the callback may call
        // `Ready` at once, and that needs both users.
        Match::CreateUsers();
        ElectMaster();
    }
    OnOpenInternal(success);
}

void MatchGameService101::OnLeftRoom() {
    Trace(".OnLeftRoom");
    // Our own `Close` sets NONE before it leaves the room, so this acts when the room was lost in
    // another way.
    if (State() != STATE::NONE) Close(false);
}

void MatchGameService101::OnParticipantLeft(const Participant& participant) {
    Trace(".OnParticipantLeft : " + participant.displayName);
    Close(true);
}

void MatchGameService101::OnPeersConnected(const std::vector<std::string>& participantIds) {
    Trace(fmt::format(".OnPeersConnected : {}", participantIds.size()));
}

void MatchGameService101::OnPeersDisconnected(const std::vector<std::string>& participantIds) {
    Trace(fmt::format(".OnPeersDisconnected : {}", participantIds.size()));
    Close(true);
}

void MatchGameService101::OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                                    std::string_view data) {
    std::string error;
    const std::optional<Any> msg = ByteArrayToObject(data, kPayloadOffset, Match::Types(), &error);
    if (!msg) return Debugger::LogWarning(Line(".OnRealTimeMessageReceived : packet dropped: " + error));

    // The command is the first byte, read only after the payload has been decoded.
    const auto cmd = static_cast<uint8_t>(data.front());
    Trace(fmt::format(".OnRealTimeMessageReceived : cmd({}) isReliable({}) senderId({}) dateLen({})", cmd,
                      BoolText(isReliable), senderId, data.size()));
    // A number that is no command, such as 9, is still a valid value of the enum, and
    // `OnRecvInternal` reports it.
    OnRecvInternal(static_cast<PACKET>(cmd), *msg);
}

}  // namespace pinloop
