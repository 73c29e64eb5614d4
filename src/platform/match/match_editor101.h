// The loopback transport, for playing a match alone: the opponent repeats every packet a second later.
#pragma once

#include "platform/match/match_impl_base.h"

namespace pinloop {

class MatchEditor101 final : public MatchImplBase {
private:
    void OpenImpl(int gameVariant) override;
    void CloseImpl(bool opponent) override;
    void SendInternalImpl(PACKET cmd, const Any& msg) override;

    void Later(Action action);
    void Echo(PACKET cmd, const Any& msg);

    // Owns what is under way, so that no echo of a closed match can reopen it or reach the next.
    std::unique_ptr<Trackable> connection_;
};

}  // namespace pinloop
