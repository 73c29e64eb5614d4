/*
 * Plays the part of an ad network with sheets and a strip, following the outcome set for "ads".
 * Load answers later on the main thread, and a successful one sets loaded_, without which Show
 * does nothing. Showing a full-screen ad clears that flag, raises Opening and then opens a sheet,
 * whose buttons raise the remaining signals. Signals are raised from a background thread, and all
 * ads write to one Record that the network also holds.
 */
#include "services/ads/local_ad_network.h"

#include "engine/data/settings.h"
#include "engine/runtime/threads.h"
#include "services/ads/banner_strip.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

using Kind = AdSignal::Kind;
using Outcome = StandIn::Outcome;

constexpr const char* kNotice = "Test ad: nothing is advertised";

// Read afresh at each step, so an ad can load under one outcome and be shown under another.
Outcome CurrentOutcome() { return StandIn::OutcomeOf("ads"); }

// Must be owned by a shared_ptr, as the factories below see to, because pending answers and
// signals hold the ad through shared_from_this.
class LocalAd : public NetworkAd, public std::enable_shared_from_this<LocalAd> {
public:
    explicit LocalAd(std::shared_ptr<LocalAdNetwork::Record> record) : record_(std::move(record)) {}

    void Load(const AdRequest& request) final {
        // The request is recorded at once, even when the load later fails.
        ++record_->requestCount;
        record_->lastRequest = request;
        StandIn::AnswerOnMainThread([self = shared_from_this()] { self->FinishLoading(); });
    }

    bool IsLoaded() const final { return loaded_; }
    std::string MediationAdapterClassName() const final { return LocalAdNetwork::kAdapterName; }

protected:
    // An action that raises the signals, in order, on another thread.
    Action Signal(std::vector<Kind> kinds, std::string message = {}) {
        return [self = shared_from_this(), kinds, message] {
            // All the kinds travel in one task, which is what keeps them in order.
            Threads::PostToBackground([self, kinds, message] {
                for (Kind kind : kinds) self->Raise(kind, message);
            });
        };
    }

    // The sheet pauses the game, so it opens only after the game has had a whole frame to act on the signals.
    void SignalThenOpen(std::vector<Kind> kinds, SheetContent sheet) {
        Signal(std::move(kinds))();
        // A cancelled ad opens no sheet: the first signals are followed straight away by those of
        // onCancel, which every caller must therefore set.
        if (CurrentOutcome() == Outcome::Cancel) return sheet.onCancel();
        StandIn::AnswerOnAnotherThread([sheet] {
            Threads::PostToMain([sheet] { Threads::PostToMain([sheet] { Sheet::Show(sheet); }); });
        });
    }

    void ShowFullScreen(SheetContent sheet) {
        // The exchange tests and clears the flag in one step, so a second Show without a new Load
        // does nothing.
        if (std::exchange(loaded_, false)) SignalThenOpen({Kind::Opening}, std::move(sheet));
    }

private:
    void FinishLoading() {
        const Outcome outcome = CurrentOutcome();
        if (outcome == Outcome::Offline) return Signal({Kind::FailedToLoad}, "Network error")();
        if (outcome == Outcome::Fail) return Signal({Kind::FailedToLoad}, "No ad to show")();
        // Set before the signal goes out, so that a listener that hears Loaded finds IsLoaded
        // true.
        loaded_ = true;
        Signal({Kind::Loaded})();
    }

    std::shared_ptr<LocalAdNetwork::Record> record_;
    bool loaded_ = false;
};

class LocalVideo final : public LocalAd {
public:
    using LocalAd::LocalAd;

    void Show() override {
        const Action close = Signal({Kind::Closed});
        // Runs when the countdown ends. Rewarded and Completed are raised then, while the sheet is
        // still open, and Closed follows when it is closed. A player who closes early raises
        // Closed alone and gets no reward.
        const auto payOut = [reward = Signal({Kind::Rewarded, Kind::Completed})](Sheet& sheet) {
            reward();
            sheet.SetBody("Thanks for watching!\nYour reward is ready.");
            sheet.SetButtonLabel(LocalAdNetwork::kCloseButton, "Collect");
        };
        const auto seconds = static_cast<float>(Settings::GetNumber("standIn.videoSeconds"));
        ShowFullScreen({.name = LocalAdNetwork::kVideoSheet,
                        .title = "Rewarded video",
                        .notice = kNotice,
                        .body = "Watch to the end to get your reward.",
                        .buttons = {{LocalAdNetwork::kCloseButton, "Close without reward", close}},
                        .onCancel = close,
                        .countdownSeconds = std::max(seconds, kShortestSeconds),
                        .onCountdownEnd = payOut});
    }

private:
    // A sheet without a countdown would never pay out.
    static constexpr float kShortestSeconds = 0.01f;
};

class LocalInterstitial final : public LocalAd {
public:
    using LocalAd::LocalAd;

    void Show() override {
        const Action close = Signal({Kind::Closed});
        // Leaving ends with Closed as well, so a listener that waits for Closed to resume hears it
        // whichever button is pressed.
        const Action visit = Signal({Kind::LeavingApplication, Kind::Closed});
        ShowFullScreen({.name = LocalAdNetwork::kInterstitialSheet,
                        .title = "Advertisement",
                        .notice = kNotice,
                        .body = "A full-screen ad would be shown here.",
                        .buttons = {{LocalAdNetwork::kVisitButton, "Learn more", visit},
                                    {LocalAdNetwork::kCloseButton, "Close", close}},
                        .onCancel = close});
    }
};

class LocalBanner final : public LocalAd {
public:
    LocalBanner(std::shared_ptr<LocalAdNetwork::Record> record, AdSize size,
                AdNetwork::BannerPosition position)
        : LocalAd(std::move(record)), size_(size), position_(position) {}

    void Show() override {
        // A second Show while the strip is up is ignored, so there is never more than one strip
        // for each banner.
        if (!IsLoaded() || strip_) return;
        strip_ = BannerStrip::Create(LocalAdNetwork::kBannerStrip, size_, position_,
                                     [this, self = shared_from_this()] { OpenAdvertiserPage(); });
    }

    void Hide() override {
        // The banner stays loaded, so a later Show can build a new strip without another Load.
        if (strip_) strip_->Destroy();
        strip_ = nullptr;
    }

private:
    void OpenAdvertiserPage() {
        const Action close = Signal({Kind::Closed});
        // Goes round ShowFullScreen, because a tap must not use up the banner.
        SignalThenOpen({Kind::Opening, Kind::LeavingApplication},
                       {.name = LocalAdNetwork::kAdvertiserSheet,
                        .title = "Advertiser's page",
                        .notice = kNotice,
                        .body = "The banner would lead here.",
                        .buttons = {{LocalAdNetwork::kCloseButton, "Back to the game", close}},
                        .onCancel = close});
    }

    AdSize size_;
    AdNetwork::BannerPosition position_;
    Ref<SceneObject> strip_;
};

}  // namespace

void LocalAdNetwork::Initialize(std::function<void(const std::string&)> done) {
    // Only Offline counts as not ready; under Fail the network starts normally and its loads fail
    // instead. The status is settled now, not when the answer is given.
    const char* status = CurrentOutcome() == Outcome::Offline ? "not ready" : "ready";
    StandIn::AnswerOnAnotherThread([answer = std::move(done), status] { answer(status); });
}

std::shared_ptr<NetworkAd> LocalAdNetwork::CreateBanner(AdSize size, BannerPosition position) {
    return std::make_shared<LocalBanner>(record_, size, position);
}

std::shared_ptr<NetworkAd> LocalAdNetwork::CreateInterstitial() {
    return std::make_shared<LocalInterstitial>(record_);
}

std::shared_ptr<NetworkAd> LocalAdNetwork::RewardedVideo() {
    // Made on the first call and then kept, so all callers share its loaded state and its
    // listeners.
    if (!video_) video_ = std::make_shared<LocalVideo>(record_);
    return video_;
}

}  // namespace pinloop
