/*
 * Holds at most one room and passes calls on to it. A new room replaces the old one, and without a
 * room sending does nothing and the getters return empty values.
 */
#include "services/game_services/rooms/local_real_time_client.h"

#include "engine/runtime/random.h"
#include "services/game_services/game_service.h"
#include "services/game_services/rooms/local_room.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {
constexpr int kOpponents = 1;
constexpr size_t kNameDigits = 4;
}  // namespace

LocalRealTimeClient::LocalRealTimeClient(const GameService& service) : service_(service) {}

LocalRealTimeClient::~LocalRealTimeClient() = default;

void LocalRealTimeClient::CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                                          Ref<RoomListener> listener) {
    LeaveRoom();
    ++roomsCreated_;
    // The room asks this at each poll, so signing out ends it. `fits` is settled once: 1 to 3
    // opponents fit, 2 to 3 do not.
    const auto usable = [this, fits = minOpponents <= kOpponents && kOpponents <= maxOpponents] {
        return fits && service_.IsSignedIn() &&
               StandIn::OutcomeOf("gameServices") == StandIn::Outcome::Succeed;
    };
    Participant self{Random::Guid(), "Player " + service_.PlayerId().substr(0, kNameDigits)};
    room_ = std::make_unique<LocalRoom>(std::move(self), variant, std::move(listener), usable);
}

void LocalRealTimeClient::LeaveRoom() {
    if (!room_) return;
    room_->SayGoodbye();
    // Guarded by the client, because the room is destroyed below before this runs. If
    // CreateQuickGame has raised the count since, say from 1 to 2, the news is dropped.
    StandIn::AnswerOnMainThread(Guarded(this, [this, listener = room_->listener(), left = roomsCreated_] {
        if (listener && left == roomsCreated_) listener->OnLeftRoom();
    }));
    room_.reset();
}

void LocalRealTimeClient::SendMessageToAll(bool reliable, std::string_view data) {
    if (room_) room_->Send(reliable, data);
}

std::vector<Participant> LocalRealTimeClient::GetConnectedParticipants() const {
    return room_ ? room_->participants() : std::vector<Participant>();
}

Participant LocalRealTimeClient::GetSelf() const { return room_ ? room_->self() : Participant(); }

}  // namespace pinloop
