// The transport that plays a match in a two-player room of the game service. The player must be signed in.
#pragma once

#include "platform/match/match_impl_base.h"
#include "services/game_services/rooms/real_time_client.h"

namespace pinloop {

class MatchGameService101 final : public MatchImplBase, public RoomListener {
public:
    // Goes on with an open that had to wait for a sign-in.
    void OnAuthenticated(bool success);

    void OnRoomSetupProgress(float percent) override;
    void OnRoomConnected(bool success) override;
    void OnLeftRoom() override;
    void OnParticipantLeft(const Participant& participant) override;
    void OnPeersConnected(const std::vector<std::string>& participantIds) override;
    void OnPeersDisconnected(const std::vector<std::string>& participantIds) override;
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                   std::string_view data) override;

    // The variant of the room that `OnAuthenticated` creates.
    int gameVariant = 0;

private:
    void OpenImpl(int variant) override;
    void CloseImpl(bool opponent) override;
    void SendInternalImpl(PACKET cmd, const Any& msg) override;

    void CreateRoom(int variant);
};

}  // namespace pinloop
