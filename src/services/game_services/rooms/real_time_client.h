// The game service's real-time rooms, in which running games meet and exchange messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace pinloop {

struct Participant {
    // Good for one room.
    std::string id;
    std::string displayName;
};

// Is called on the main thread, in the order in which things happened, and never from inside a request.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void OnRoomSetupProgress(float percent) = 0;
    virtual void OnRoomConnected(bool success) = 0;
    // This device is out of the room, by its own wish or because it lost the service.
    virtual void OnLeftRoom() = 0;
    // Somebody left on purpose.
    virtual void OnParticipantLeft(const Participant& participant) = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& participantIds) = 0;
    // Somebody vanished.
    virtual void OnPeersDisconnected(const std::vector<std::string>& participantIds) = 0;
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                           std::string_view data) = 0;
};

// Main thread only. A game is in one room at most.
class RealTimeClient {
public:
    static constexpr size_t kMaxMessageBytes = 64 << 10;

    virtual ~RealTimeClient() = default;
    // Looks for players who ask for the same variant. Nothing more is heard of an earlier room, not even
    // `OnLeftRoom`. The room lasts no longer than its listener.
    virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                                 Ref<RoomListener> listener) = 0;
    // Also ends a search. Only `OnLeftRoom` is heard after it.
    virtual void LeaveRoom() = 0;
    virtual bool IsRoomConnected() const = 0;
    // To everybody else in the room.
    virtual void SendMessageToAll(bool reliable, std::string_view data) = 0;
    // This device among them, and in the same order on every device.
    virtual std::vector<Participant> GetConnectedParticipants() const = 0;
    // Empty outside a room.
    virtual Participant GetSelf() const = 0;
};

}  // namespace pinloop
