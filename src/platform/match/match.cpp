/*
 * Forwards the game's static calls to the one active transport and relays that transport's events
 * to the game. The users, the master flag, the variant, the declared types and the game's
 * listeners sit in a shared `Facade`, apart from the transport, so they outlast a change of
 * transport. `SetActive` has to come before `Open` and the calls that follow it, while the
 * accessors work without a transport.
 */
#include "platform/match/match.h"

#include <optional>

#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/match/match_impl_base.h"
#include "platform/match/wire/message_types.h"

namespace pinloop {
namespace {

struct Facade {
    Event<const Any&> onSend;
    Event<const Any&> onRecv;
    Event<const Any&> onFin;
    Event<bool> onClose;
    MessageTypes types;
    std::optional<Match::User> me;
    std::optional<Match::User> opponent;
    bool isMaster = false;
    int gameVariant = 0;
    std::unique_ptr<MatchImplBase> impl;
};

Facade& facade() { return State<Facade>(); }

MatchImplBase& Transport() {
    if (!facade().impl) throw std::logic_error("No match transport is active.");
    return *facade().impl;
}

// It may be the caller's caller, so it is destroyed on a later frame.
void Discard(std::shared_ptr<MatchImplBase> transport) {
    // Retiring comes first, because the object lives on until the posted closure is gone and must
    // not reach the facade in that time.
    transport->Retire();
    // The lambda does nothing; its captured pointer is what keeps the transport alive.
    Threads::PostToMain([transport] {});
}

}  // namespace

void Match::Describe(TypeInfo& type) {
    type.Static("InitUser", &InitUser)
        .Static("TypeName", &TypeName)
        .Static("IsOpen", &IsOpen)
        .Static("IsMaster", &IsMaster)
        .Static("GameVariant", &GameVariant)
        .Static("CreateUsers", &CreateUsers);
}

MessageTypes& Match::Types() { return facade().types; }

void Match::SetActive(std::unique_ptr<MatchImplBase> impl) {
    if (auto earlier = std::exchange(facade().impl, std::move(impl))) Discard(std::move(earlier));
    Debugger::Log("Match.SetActive : " + TypeName());
    MatchImplBase& transport = Transport();
    // Only three events are relayed. `onSend` has no counterpart in the transport, since `Send`
    // raises it here.
    transport.OnRecv.Add(transport, &FireOnRecv);
    transport.OnFin.Add(transport, &FireOnFin);
    transport.OnClose.Add(transport, &FireOnClose);
}

std::string Match::TypeName() {
    const MatchImplBase& transport = Transport();
    // `typeid` of a reference to a polymorphic object gives the derived class, so this names the
    // concrete transport.
    return pinloop::TypeName(typeid(transport));
}

void Match::Open(int gameVariant, Callback callback) {
    // Stored first, so that `GameVariant()` is already right for code that runs inside the
    // transport's `Open`.
    facade().gameVariant = gameVariant;
    Transport().Open(gameVariant, std::move(callback));
}

void Match::Ready(const Any& userData, const Any& pkt, ReadyCallback callback) {
    Transport().Ready(userData, pkt, std::move(callback));
}

void Match::Send(const Any& msg) {
    Transport().Send(msg);
    // Tells that the message was handed to the transport, not that it arrived. If the transport
    // throws, no listener hears of it.
    FireOnSend(msg);
}

void Match::Fin(const Any& pkt) { Transport().Fin(pkt); }
void Match::ReMatch(bool answer, Callback callback) { Transport().ReMatch(answer, std::move(callback)); }
void Match::Close(bool opponent) { Transport().Close(opponent); }

bool Match::IsOpen() { return MatchImplBase::IsOpen(); }
bool Match::IsMaster() { return facade().isMaster; }
void Match::SetIsMaster(bool isMaster) { facade().isMaster = isMaster; }
int Match::GameVariant() { return facade().gameVariant; }

Match::User* Match::Me() { return facade().me ? &*facade().me : nullptr; }
Match::User* Match::Opponent() { return facade().opponent ? &*facade().opponent : nullptr; }

void Match::CreateUsers() {
    // Fresh values wipe the ready flag, the vote and the user data of an earlier match.
    facade().me = User{};
    facade().opponent = User{};
}

void Match::InitUser() {
    Debugger::Assert(Me() != nullptr, "Match101.InitUser :: Me. is null");
    Debugger::Assert(Opponent() != nullptr, "Match101.InitUser :: Opponent. is null");
    for (User* user : {Me(), Opponent()}) {
        // A failed assertion does not stop the loop, so a missing user is skipped here.
        if (!user) continue;
        user->ready = false;
        user->rematchAnswer = kNoAnswer;
    }
}

Event<const Any&>& Match::OnSend() { return facade().onSend; }
Event<const Any&>& Match::OnRecv() { return facade().onRecv; }
Event<const Any&>& Match::OnFin() { return facade().onFin; }
Event<bool>& Match::OnClose() { return facade().onClose; }

}  // namespace pinloop
