// One stay in a stand-in room: the search for another game on this computer, and the talk with it.
#pragma once

#include "services/game_services/rooms/peer_link.h"
#include "services/game_services/rooms/real_time_client.h"
#include "services/game_services/rooms/rendezvous.h"

namespace pinloop {

// The listener hears of everything after the stand-ins' latency, and of nothing once the room is destroyed.
class LocalRoom final : public Trackable {
public:
    // The room fails, or is lost, as soon as `usable` says no.
    LocalRoom(Participant self, int variant, Ref<RoomListener> listener, std::function<bool()> usable);
    LocalRoom(const LocalRoom&) = delete;

    void Send(bool reliable, std::string_view data);
    // Lets the peer tell leaving from vanishing.
    void SayGoodbye();

    const Ref<RoomListener>& listener() const { return listener_; }
    const Participant& self() const { return self_; }
    // As far as the listener has been told.
    const std::vector<Participant>& participants() const { return participants_; }

private:
    // The first byte of a frame.
    enum class Frame : char { Hello = 'H', Reliable = 'R', Unreliable = 'U', Goodbye = 'G' };

    void PollNextFrame();
    void Poll();
    void Search();
    void Listen();
    void Receive(Frame kind, std::string_view body);
    void Welcome(std::string_view hello);
    void SendFrame(Frame kind, std::string_view body = {});
    void GiveUp(const std::string& reason);
    void End(std::vector<Participant> remaining, std::function<void(RoomListener&)> news);
    void Tell(std::function<void(RoomListener&)> news);

    Participant self_;
    Ref<RoomListener> listener_;
    std::function<bool()> usable_;
    double searchEnd_;
    // Gone once the room has ended.
    std::optional<Rendezvous> rendezvous_;
    std::optional<PeerLink> link_;
    bool cameFirst_ = false;
    // Known from its hello on.
    std::optional<Participant> peer_;
    std::vector<Participant> participants_;
};

}  // namespace pinloop
