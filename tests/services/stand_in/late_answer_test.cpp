#include "engine/data/settings.h"
#include "services/android/local_android_plugin.h"
#include "services/game_services/local_game_service.h"
#include "services/help_desk/help_desk.h"
#include "services/purchases/local_purchase_service.h"
#include "services/social_login/local_social_login.h"
#include "services/stand_in/sheet.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::IsEmpty;

// Writes down whatever a stand-in tells it, as the name of the call.
class Recorder final : public StoreListener, public RoomListener, public Trackable {
public:
    void OnInitialized() override { Note("initialized"); }
    void OnInitializeFailed(InitializationFailure) override { Note("initialization failed"); }
    PurchaseProcessing ProcessPurchase(const Product*) override {
        Note("purchase");
        return PurchaseProcessing::Complete;
    }
    void OnPurchaseFailed(const Product*, PurchaseFailure) override { Note("purchase failed"); }
    void OnDeferred(const Product*) override { Note("deferred"); }

    void OnRoomSetupProgress(float) override {}
    void OnRoomConnected(bool) override { Note("room connected"); }
    void OnLeftRoom() override { Note("left room"); }
    void OnParticipantLeft(const Participant&) override { Note("participant left"); }
    void OnPeersConnected(const std::vector<std::string>&) override { Note("peers connected"); }
    void OnPeersDisconnected(const std::vector<std::string>&) override { Note("peers disconnected"); }
    void OnRealTimeMessageReceived(bool, const std::string&, std::string_view) override { Note("message"); }

    void Note(std::string what) { heard.push_back(std::move(what)); }

    std::vector<std::string> heard;
};

// Hears of the permissions that the plugin's sheet grants.
class PermissionListener final : public NativeInterfaceListener {
public:
    explicit PermissionListener(Recorder& recorder) : recorder_(recorder) {}

    void alertButtonClicked(const std::string&) override {}
    void alertButtonCanceled() override {}
    void showShareClosed(bool) override {}
    void takePhotoSucceeded(const std::string&) override {}
    void takePhotoCanceled() override {}
    void selectAlbumSucceeded(const std::string&) override {}
    void selectAlbumCanceled() override {}
    void OnPermissionGranted(int) override { recorder_.Note("permission"); }

private:
    // Belongs to the fixture and has to outlive the plugin that holds this listener.
    Recorder& recorder_;
};

class LateAnswerTest : public GameTest {
protected:
    // Longer than any stand-in takes to answer.
    static constexpr float kPatienceSeconds = 6;

    std::shared_ptr<LocalGameService> ActiveGameService() {
        auto service = std::make_shared<LocalGameService>();
        service->Activate();
        return service;
    }

    std::shared_ptr<LocalPurchaseService> ReadyStore() {
        auto service = std::make_shared<LocalPurchaseService>();
        // Offers the one product that the purchase cases ask for by its id.
        service->Initialize(StoreName::kGoogle, {{"coins", "coins", ProductType::Consumable, "Coins", 0.99}},
                            &recorder);
        // Time for the store to start, as a purchase needs a store that is ready.
        Advance(1);
        return service;
    }

    // Until the sheet that the stand-in opens takes taps.
    template <class Service>
    std::shared_ptr<Service> WithSheet(std::shared_ptr<Service> service) {
        EXPECT_TRUE(StepUntil([] { return Sheet::Top() != nullptr; }));
        // A sheet takes taps only from the step after the one in which it appears.
        Step();
        return service;
    }

    // Fits any callback, whatever its arguments, as it ignores them. It keeps the pointer and not
    // a copy of the text, so pass a literal.
    auto Done(const char* what) {
        return [this, what](auto&&...) { recorder.Note(what); };
    }

    Recorder recorder;
};

// Asks a stand-in something whose answer comes later, and hands the stand-in over, which the test may
// destroy. A sheet that is still open is answered after that.
struct LateAnswer {
    const char* name;
    // Must hand over the only owner, or the reset in the test would destroy nothing. A
    // shared_ptr<void> still remembers how to delete the real type.
    std::function<std::shared_ptr<void>()> ask;
    // Null where no sheet is open yet when the question has been asked.
    const char* buttonAfterwards = nullptr;
};

TEST_F(LateAnswerTest, AStandInThatIsGoneDropsWhatItWouldHaveAnswered) {
    const std::vector<LateAnswer> cases{
        {"sign-in",
         [&] {
             auto service = ActiveGameService();
             service->SignIn(Done("signed in"));
             return service;
         }},
        {"sign-in sheet",
         [&] {
             auto service = ActiveGameService();
             service->SignIn(Done("signed in"));
             return WithSheet(service);
         },
         LocalGameService::kSignInButton},
        {"reports and statistics",
         [&] {
             auto service = ActiveGameService();
             service->ReportScore(1, "board", Done("score"));
             service->ReportProgress("achievement", 100, Done("progress"));
             service->RequestPlayerStats(Done("statistics"));
             return service;
         }},
        {"room left",
         [&] {
             auto service = ActiveGameService();
             service->RealTime().CreateQuickGame(1, 1, 0, &recorder);
             // Leaving at once makes the news of having left the answer that is still to come.
             service->RealTime().LeaveRoom();
             return service;
         }},
        {"store start",
         [&] {
             auto service = std::make_shared<LocalPurchaseService>();
             service->Initialize(StoreName::kGoogle, {}, &recorder);
             return service;
         }},
        {"purchase",
         [&] {
             auto service = ReadyStore();
             service->InitiatePurchase("coins");
             return service;
         }},
        {"purchase sheet",
         [&] {
             auto service = ReadyStore();
             service->InitiatePurchase("coins");
             return WithSheet(service);
         },
         LocalPurchaseService::kBuyButton},
        {"purchase delivery",
         [&] {
             Settings::Set("standIn.purchaseApprovalSeconds", 1.0);
             auto service = ReadyStore();
             service->InitiatePurchase("coins");
             WithSheet(service);
             Tap(LocalPurchaseService::kBuyButton);
             return service;
         }},
        {"social log-in",
         [&] {
             auto service = std::make_shared<LocalSocialLogin>();
             service->Init(Done("social network started"));
             // Lets the start be reported first, so that only the log-in is still open.
             Advance(1);
             service->LogInWithPublishPermissions({"publish_actions"}, Done("logged in"));
             return WithSheet(service);
         },
         LocalSocialLogin::kAllowButton},
        {"help request",
         [&] {
             auto desk = std::make_shared<LocalHelpDesk>();
             desk->Install({"key", "help.example", "app"}, {});
             // The help desk reports nothing to the recorder, so when it is kept, this case passes
             // by the sheet that is open at the end.
             desk->ShowConversation();
             return WithSheet(desk);
         },
         "btnSheetSend"},
        {"permission",
         [&] {
             auto plugin = std::make_shared<LocalAndroidPlugin>();
             plugin->setListener(std::make_shared<PermissionListener>(recorder));
             plugin->grantPermission("android.permission.CAMERA");
             return WithSheet(plugin);
         },
         Sheet::kOkButton},
    };
    for (const LateAnswer& late : cases) {
        // One that stays answers, which shows that the question was one to answer later.
        for (const bool gone : {true, false}) {
            SCOPED_TRACE(std::string(late.name) + (gone ? ", gone" : ", kept"));
            std::shared_ptr<void> service = late.ask();
            // Drops what the preparation caused, such as "initialized" from the store, so that
            // only later answers count.
            recorder.heard.clear();
            if (gone) service.reset();
            if (late.buttonAfterwards) Tap(late.buttonAfterwards);
            Advance(kPatienceSeconds);
            if (gone) {
                EXPECT_THAT(recorder.heard, IsEmpty());
                EXPECT_EQ(Sheet::Top(), nullptr);
            } else {
                // An open sheet is enough, because in cases such as "sign-in" the question first
                // leads to a sheet that nobody taps.
                EXPECT_TRUE(!recorder.heard.empty() || Sheet::Top());
            }
            // Closes whatever is left, one sheet after another, as the next run expects to find
            // only its own. The loop ends only if the back key closes each of them.
            while (Sheet::Top()) {
                PressBack();
                Advance(1);
            }
        }
    }
}

}  // namespace
}  // namespace pinloop
