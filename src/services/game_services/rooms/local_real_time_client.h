// The stand-in for real-time rooms: each seats two signed-in games that run on this computer.
#pragma once

#include "services/game_services/rooms/real_time_client.h"

namespace pinloop {

// Answers the room calls from a single room that it owns, and counts as connected as long as that
// room lists participants.
class GameService;
class LocalRoom;

class LocalRealTimeClient final : public RealTimeClient, public Trackable {
public:
    explicit LocalRealTimeClient(const GameService& service);
    // Defined in the source file, because deleting the room needs the complete type.
    ~LocalRealTimeClient() override;

    void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                         Ref<RoomListener> listener) override;
    void LeaveRoom() override;
    bool IsRoomConnected() const override { return !GetConnectedParticipants().empty(); }
    void SendMessageToAll(bool reliable, std::string_view data) override;
    std::vector<Participant> GetConnectedParticipants() const override;
    Participant GetSelf() const override;

private:
    // Must outlive the client.
    const GameService& service_;
    std::unique_ptr<LocalRoom> room_;
    // Lets a late answer tell whether a newer room has been created since.
    int roomsCreated_ = 0;
};

}  // namespace pinloop
