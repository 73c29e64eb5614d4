/*
 * Runs one room from search to end by polling again and again on the main thread. Poll looks for a
 * meeting until there is a link, then reads frames from it, and the first valid hello makes the
 * peer known. News reaches the listener later, through Tell. `participants_` changes inside that
 * news, so the list stays in step with the callbacks. End drops the link and the rendezvous, which
 * stops the polling.
 */
#include "services/game_services/rooms/local_room.h"

#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "engine/runtime/log.h"
#include "engine/runtime/threads.h"
#include "engine/runtime/time.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

// Keeps a peer that floods the room from holding up the frame.
constexpr int kMaxFramesPerPoll = 64;
// The extra byte is the frame's kind, which goes before the message.
constexpr size_t kMaxFrameBytes = RealTimeClient::kMaxMessageBytes + 1;
// A hello is the participant's id and display name with this between them.
constexpr char kHelloSeparator = '\n';
constexpr size_t kMaxHelloBytes = 256;
constexpr float kSearchingPercent = 20;
constexpr float kConnectedPercent = 100;

}  // namespace

LocalRoom::LocalRoom(Participant self, int variant, Ref<RoomListener> listener, std::function<bool()> usable)
    : self_(std::move(self)),
      listener_(std::move(listener)),
      usable_(std::move(usable)),
      searchEnd_(Time::RealTime() + Settings::GetNumber("standIn.roomWaitSeconds")),
      rendezvous_(std::in_place, Rendezvous::Folder(), variant) {
    // Queued and not called directly, so the owner can store the room before the listener hears of
    // it.
    Tell([](RoomListener& told) { told.OnRoomSetupProgress(kSearchingPercent); });
    PollNextFrame();
}

void LocalRoom::Send(bool reliable, std::string_view data) {
    if (data.size() > RealTimeClient::kMaxMessageBytes) {
        return Log::Error("A room message of " + std::to_string(data.size()) +
                          " bytes is too large to send.");
    }
    if (peer_) SendFrame(reliable ? Frame::Reliable : Frame::Unreliable, data);
}

void LocalRoom::SayGoodbye() { SendFrame(Frame::Goodbye); }

void LocalRoom::SendFrame(Frame kind, std::string_view body) {
    // After the end there is no link, so late messages and a second goodbye are dropped.
    if (link_) link_->Send(static_cast<char>(kind) + std::string(body));
}

void LocalRoom::PollNextFrame() {
    Threads::PostToMain(Guarded(this, [this] { Poll(); }));
}

void LocalRoom::Poll() {
    // Comes first, so that losing the service or the listener ends even a connected room.
    if (!listener_ || !usable_()) return GiveUp("the game service is not available for it");
    if (!link_) Search();
    // Not an else: Search may have made the link just now.
    if (link_) Listen();
    // End has run during this poll, so no further one is asked for.
    if (!rendezvous_) return;
    // A link without a valid hello does not count as an opponent, so the time limit still applies.
    if (!peer_ && Time::RealTime() >= searchEnd_) return GiveUp("no opponent came");
    PollNextFrame();
}

void LocalRoom::Search() {
    try {
        if (auto meeting = rendezvous_->Poll()) {
            link_.emplace(std::move(meeting->socket), kMaxFrameBytes);
            cameFirst_ = meeting->cameFirst;
            SendFrame(Frame::Hello, self_.id + kHelloSeparator + self_.displayName);
        }
    } catch (const std::system_error& error) {
        GiveUp(error.what());
    }
}

void LocalRoom::Listen() {
    link_->Flush();
    // `link_` is tested each round because Receive drops it on a goodbye or a bad hello. Frames
    // beyond the limit wait for the next poll.
    for (int count = 0; link_ && count < kMaxFramesPerPoll; ++count) {
        const std::optional<std::string> frame = link_->Receive();
        if (!frame) break;
        Receive(static_cast<Frame>(frame->front()), std::string_view(*frame).substr(1));
    }
    // Looked at after reading, so that a goodbye sent just before the link closed is told as a
    // player leaving and not as a lost connection.
    if (!link_ || !link_->ended()) return;
    if (peer_) {
        End({self_}, [id = peer_->id](RoomListener& told) { told.OnPeersDisconnected({id}); });
    } else {
        // It went before it said hello, so the search goes on.
        link_.reset();
    }
}

void LocalRoom::Receive(Frame kind, std::string_view body) {
    // Before the hello other frames are ignored, and after it a second hello is.
    if (!peer_) {
        if (kind == Frame::Hello) Welcome(body);
    } else if (kind == Frame::Goodbye) {
        End({self_}, [peer = *peer_](RoomListener& told) { told.OnParticipantLeft(peer); });
    } else if (kind == Frame::Reliable || kind == Frame::Unreliable) {
        // The body is copied, because it points into a frame that is gone when the news is told.
        Tell([kind, sender = peer_->id, data = std::string(body)](RoomListener& told) {
            told.OnRealTimeMessageReceived(kind == Frame::Reliable, sender, data);
        });
    }
}

void LocalRoom::Welcome(std::string_view hello) {
    const std::vector<std::string> fields = Split(hello.substr(0, kMaxHelloBytes), kHelloSeparator);
    // A separator inside the name gives three fields and is refused. The same id means that the
    // room has met itself. Either way the search goes on with the next poll.
    if (fields.size() != 2 || fields.front() == self_.id) return link_.reset();
    peer_ = Participant{fields.front(), fields.back()};

    Tell([id = peer_->id](RoomListener& told) { told.OnPeersConnected({id}); });
    Tell([](RoomListener& told) { told.OnRoomSetupProgress(kConnectedPercent); });
    Tell([this](RoomListener& told) {
        // Whoever came first is listed first, so both games hold the same order: if A came first,
        // A puts itself in front and B puts its peer there.
        participants_ = cameFirst_ ? std::vector{self_, *peer_} : std::vector{*peer_, self_};
        told.OnRoomConnected(true);
    });
}

void LocalRoom::GiveUp(const std::string& reason) {
    Log::Warning("The room is given up: " + reason + ".");
    // A room that had a peer is left; one that never had reports a failed connection.
    if (peer_) {
        End({}, [](RoomListener& told) { told.OnLeftRoom(); });
    } else {
        End({}, [](RoomListener& told) { told.OnRoomConnected(false); });
    }
}

void LocalRoom::End(std::vector<Participant> remaining, std::function<void(RoomListener&)> news) {
    link_.reset();
    // Its absence marks the room as ended, which Poll tests.
    rendezvous_.reset();
    Tell([this, remaining = std::move(remaining), news = std::move(news)](RoomListener& told) {
        // Set before the listener is called, so that it already finds the new list when it asks.
        participants_ = remaining;
        news(told);
    });
}

// The listener may destroy the room, so `news` must not touch the room after it has called the listener.
void LocalRoom::Tell(std::function<void(RoomListener&)> news) {
    StandIn::AnswerOnMainThread(Guarded(this, [this, news = std::move(news)] {
        // Tested again, as the listener may have gone since the news was queued.
        if (listener_) news(*listener_);
    }));
}

}  // namespace pinloop
