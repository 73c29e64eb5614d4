#include "platform/native/native_interface.h"

#include "engine/data/files.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/platform_context.h"
#include "platform/core/platform_fixture.h"
#include "platform/native/android_ext.h"
#include "platform/native/memory_reporter.h"
#include "platform/native/share.h"
#include "services/android/android_system.h"
#include "services/android/local_android_plugin.h"
#include "services/android/shared_data_android.h"
#include "services/stand_in/sheet.h"

namespace pinloop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

class NativeInterfaceTest : public PlatformFixture {
protected:
    NativeInterfaceTest() {
        StartIn("US");
        InitPlatform();
    }

    // Gives a callback that appends each answer, so a test can tell a missing answer from a false
    // one.
    std::function<void(bool)> Record() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    // Null presses the back key.
    void Answer(const char* button) {
        // The steps let the sheet come up before it is pressed, and the half second at the end
        // lets it go away and its answer reach the callback.
        Step(2);
        ASSERT_NE(Sheet::Top(), nullptr);
        SaveScreenshot(Sheet::Top()->name());
        if (button) {
            Tap(button);
        } else {
            PressBack();
        }
        Advance(0.5f);
    }

    std::vector<bool> answers;
};

TEST_F(NativeInterfaceTest, OnlyThePositiveButtonOfAnAlertAnswersTrue) {
    // The cast gives the null the same type as the button names, which the list needs.
    for (const char* button : {Sheet::kOkButton, Sheet::kCancelButton, static_cast<const char*>(nullptr)}) {
        NativeInterface::ShowAlert("A gift", "Here are 5 coins for you.", "Take", "Later", Record());
        // The recover point is set as soon as the alert is shown, before any answer.
        EXPECT_EQ(Platform::Info()->recoverPoint, "showalert");
        Answer(button);
    }
    // The back key counts as a refusal, like the cancel button.
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(NativeInterfaceTest, ARequestTakesOnlyTheFirstAnswerThatCarriesAResult) {
    // Keeps the requests to itself, so that the test can answer them as it likes.
    struct Plugin final : LocalAndroidPlugin {
        void setListener(std::shared_ptr<NativeInterfaceListener> next) override {
            listener = std::move(next);
        }
        void grantPermission(const std::string&) override {}
        void takePhoto(int, int, const std::string&) override {}
        std::shared_ptr<NativeInterfaceListener> listener;
    };
    // Put in place before any request is made, so that the listener it was handed is the one to
    // answer through.
    auto& plugin = Provide<AndroidPlugin, Plugin>();
    Debugger::SetEnableLocalLog(true);

    std::vector<int> codes;
    NativeInterface::GrantPermission("android.permission.CAMERA",
                                     [&codes](int code) { codes.push_back(code); });
    plugin.listener->OnPermissionGranted(2);
    plugin.listener->OnPermissionGranted(2);
    Step(2);
    EXPECT_THAT(codes, ElementsAre(2));
    // Both answers reach the log, though only the first reaches the callback.
    EXPECT_EQ(Logged("AndroidExt.PermissionRequestCallback : permissionGranted - 2"), 2);

    // A cancelled photo leaves its request open.
    std::vector<std::string> paths;
    NativeInterface::TakePhoto(8, 8, "me.png", [&paths](const std::string& path) { paths.push_back(path); });
    plugin.listener->takePhotoCanceled();
    plugin.listener->takePhotoSucceeded("/sdcard/me.png");
    plugin.listener->takePhotoSucceeded("/sdcard/again.png");
    Step(2);
    EXPECT_THAT(paths, ElementsAre("/sdcard/me.png"));
    EXPECT_EQ(Logged("takePhotoCanceledEvent: "), 1);
}

TEST_F(NativeInterfaceTest, ASecondAlertIsDroppedButACallbackMayShowTheNext) {
    NativeInterface::ShowAlert("first", "", "OK",
                               [this](bool) { NativeInterface::ShowAlert("next", "", "OK", Record()); });
    // Refused while the first alert still waits, and its callback is never told. The first one's
    // callback may show another, because its own request is over by then.
    NativeInterface::ShowAlert("dropped", "", "OK", Record());
    EXPECT_EQ(Logged("alertCallBack is not null!! 2nd call is ignored.."), 1);
    // An alert given no text for a second button has only one.
    EXPECT_EQ(Sheet::Top()->content().buttons.size(), 1u);
    Answer(Sheet::kOkButton);
    Answer(nullptr);
    // The first alert's callback records nothing, so the single false comes from the back key on
    // the next alert.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Sheet::Top(), nullptr);
}

TEST_F(NativeInterfaceTest, OverlappingRequestsEachGetTheirOwnAnswer) {
    NativeInterface::ShowAlert("no callback", "", "OK", nullptr);
    // Not dropped, because the alert before it has no callback that waits.
    NativeInterface::ShowAlert("awaited", "", "OK", Record());
    NativeInterface::ShowShare("Pinloop", "I cleared the Aries pack!", Record());
    Answer(Sheet::kOkButton);
    Answer(Sheet::kOkButton);
    Answer(nullptr);
    // The sheet shown last lies on top and is answered first, so the share's false comes before
    // the alert's true.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(NativeInterfaceTest, APictureIsSharedOnlyWithPermission) {
    const auto picture = std::make_shared<Texture>(4, 2);
    NativeInterface::ShowShare("Pinloop", "Look!", picture, Record());
    Answer(Sheet::kCancelButton);
    // The first cancel refuses the permission, and the second closes the share sheet, which comes
    // up all the same but without a picture being saved.
    Answer(Sheet::kCancelButton);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "shot.png"));

    NativeInterface::ShowShare("Pinloop", "Look!", picture, Record());
    Answer(Sheet::kOkButton);
    EXPECT_EQ(Sheet::Top()->content().rows.at(0).value, "shot.png");
    Answer(Sheet::kOkButton);
    // A missing file reads as an empty text here, so it fails the comparison with the PNG
    // signature instead of throwing.
    EXPECT_THAT(ReadFile(dataFolder() / "shot.png").value_or(""), StartsWith("\x89PNG"));
    // The one answer is still that of the first share; this one has brought none so far.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NativeInterfaceTest, PhotosStayInsideTheDataFolder) {
    std::vector<std::string> paths;
    const auto keep = [&paths](const std::string& path) { paths.push_back(path); };
    NativeInterface::TakePhoto(8, 8, "me.png", keep);
    Answer(Sheet::kCancelButton);
    // The name climbs out of the data folder, so no path comes back even though the sheet is
    // accepted.
    NativeInterface::SelectAlbum(8, 8, "../../me.png", keep);
    Answer(Sheet::kOkButton);
    EXPECT_THAT(paths, IsEmpty());

    NativeInterface::TakePhoto(8, 8, "me.png", keep);
    Answer(Sheet::kOkButton);
    // Stops the test when there is no path, since the next line reads the first element.
    ASSERT_THAT(paths, ElementsAre((dataFolder() / "photos/me.png").string()));
    EXPECT_TRUE(std::filesystem::exists(paths[0]));
}

TEST_F(NativeInterfaceTest, OnlyTheReviewPageSetsARecoverPoint) {
    NativeInterface::OpenStore("com.zentro.pinloop");
    EXPECT_EQ(Platform::Info()->recoverPoint, std::nullopt);
    // Answers the store's sheet before the review page is opened, after the recover point has been
    // found unset.
    Answer(Sheet::kOkButton);
    NativeInterface::OpenReviewPage("com.zentro.pinloop");
    EXPECT_EQ(Platform::Info()->recoverPoint, "openReviewPage");
}

TEST_F(NativeInterfaceTest, AGeneratedDeviceIdIsKeptForGood) {
    // With the kept id gone and the advertising id failing, the bridge has to make up an id of its
    // own, which it marks with the _GUID ending.
    Prefs::DeleteKey("DeviceUniqueId");
    Settings::Set("standIn.advertisingId", "fail");
    const std::string id = NativeInterface::StaticAdvertiserIdentifier();
    EXPECT_THAT(id, EndsWith("_GUID"));
    EXPECT_EQ(Logged("AndroidExt.AdvertiserIdentifier fail : "), 1);

    Settings::Set("standIn.advertisingId", "ok");
    EXPECT_EQ(NativeInterface::AdvertiserIdentifier().size(), 36u);
    // The advertising id works again by now and has the 36 characters of a UUID, but the static
    // identifier stays with the one made up earlier.
    EXPECT_EQ(NativeInterface::StaticAdvertiserIdentifier(), id);
}

TEST_F(NativeInterfaceTest, TheDisplayDecidesOnTabletsAndBannerHeights) {
    struct Display final : LocalAndroidSystem {
        DisplayMetrics GetDisplayMetrics() override { return metrics; }
        DisplayMetrics metrics{1080, 1920, 420, 420};
    };
    auto& display = Provide<AndroidSystem, Display>();
    EXPECT_FALSE(NativeInterface::IsTablet());
    // The same object answers with new metrics, so this also shows that the earlier verdict is not
    // kept.
    display.metrics = {1600, 2560, 320, 320};
    EXPECT_TRUE(NativeInterface::IsTablet());
    // At 320 dots per inch one dp is two pixels, so the heights 100 and 180 stand for 50 and 90
    // dp.
    EXPECT_EQ(NativeInterface::GetBannerHeightInPixel(AdSize::Banner), 100);
    EXPECT_EQ(NativeInterface::GetBannerHeightInPixel(AdSize::SmartBanner), 180);
}

TEST_F(NativeInterfaceTest, HelpPagesEscapeTheirQuery) {
    Settings::Set("host.helpSite", "https://help.example");
    // The space is dropped and the other two signs are escaped, giving pinloop%26x%3D1. Unescaped,
    // the & would start a parameter of its own in the query.
    Platform::Info()->appID = "pin loop&x=1";
    Share::SendFeedback();
    Share::ShowPrivacyPolicyNotice();
    EXPECT_THAT(
        backend().openedUrls,
        ElementsAre(fmt::format("https://help.example/faq/?adid={}&appid=pinloop%26x%3D1&app_version={}"
                                "&os=Android&pubid=zentro",
                                NativeInterface::StaticAdvertiserIdentifier(), Application::Version()),
                    "https://help.example/faq/terms_private?os=Android"));

    const std::map<std::string, std::string> publishers{
        {"kr.co.zentro", "zentro"}, {"org.example", ""}, {"kr.app", ""}};
    // A package name of only two parts yields no publisher, whatever the parts are.
    for (const auto& [package, publisher] : publishers) {
        Settings::Set("app.packageName", package);
        EXPECT_EQ(Share::GetPubId(), publisher);
    }
}

TEST_F(NativeInterfaceTest, ReportsMemory) {
    EXPECT_GT(NativeInterface::GetUsedMemoryByMegabytes(), 0);
    MemoryReporter::StartReporting();
    // The second start is only logged. Since one trim then gives exactly one report, no second
    // listener was added.
    MemoryReporter::StartReporting();
    State<LocalAndroidSystem>().TrimMemory(15);
    Advance(0.5f);
    EXPECT_EQ(Logged("MemoryReporter aleady running..."), 1);
    ASSERT_EQ(Logged("MemoryReporter.OnTrimMemory(15) : "), 1);
    // Asked of the same service that the reporter measures against, so the expected pattern does
    // not depend on the machine.
    const std::string total = std::to_string(AndroidSystem::Get().GetTotalMemoryMegabytes());
    EXPECT_THAT(log(), Contains(Field(
                           &LogEntry::message,
                           MatchesRegex("MemoryReporter\\.OnTrimMemory\\(15\\) : [0-9]+/" + total + "mb"))));
}

TEST_F(NativeInterfaceTest, TheBridgesSpareOperationsWork) {
    AndroidExt::MakePlusOneButton("https://help.example/pinloop", 0, 0, 10, 20);
    // The button needs a step or two to appear before it can be tapped, and as long to vanish once
    // removed.
    Step(2);
    Tap("btnPlusOne");
    Step(2);
    EXPECT_THAT(backend().openedUrls, ElementsAre("https://help.example/pinloop"));
    AndroidExt::RemovePlusOneButton();
    Step(2);
    EXPECT_FALSE(World::Find("PlusOneButton"));

    EXPECT_TRUE(AndroidExt::HasSystemFeature("android.hardware.camera"));
    EXPECT_EQ(Logged("AndroidExt.hasSystemFeature for android.hardware.camera returned True"), 1);

    SharedDataAndroid::Instance();
    // The message is logged once for two calls, so the instance is set up on first use and then
    // reused.
    SharedDataAndroid::Instance();
    EXPECT_EQ(Logged("The shared data of the maker's apps is ready."), 1);
}

TEST_F(NativeInterfaceTest, OffAndroidOrWithoutThePluginTheAnswersAreFixed) {
    const auto expectFixedAnswers = [this](const std::string& package) {
        // The game is started again because the changes below are made to what it starts with; the
        // alert then shows no sheet at all.
        Restart();
        InitPlatform();
        EXPECT_EQ(NativeInterface::GetBundleIdentifier(), package);
        EXPECT_EQ(NativeInterface::GetBundleVersion(), "1.0");
        // KR is the fixed answer, although the fixture started the game in the US.
        EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "KR");
        NativeInterface::ShowAlert("unseen", "", "OK", Record());
        EXPECT_EQ(Sheet::Top(), nullptr);
    };
    config.device.platform = RuntimePlatform::Other;
    expectFixedAnswers("com.zentro.unknown");
    // Back on Android but without the plugin, only the package name differs from the answers given
    // off Android.
    config.device.platform = RuntimePlatform::Android;
    settings["device.hasPlugin"] = false;
    expectFixedAnswers("com.zentro.platform");
}

}  // namespace
}  // namespace pinloop
