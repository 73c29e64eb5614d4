/*
 * Plays through posts, image uploads and page likes against the local social login, with the tests
 * tapping its sheets in the player's place. Callbacks from Collect put the answers into `results`
 * in the order they arrive, while Sent reads from a journal file what reached the service. Time
 * moves only when a test advances it, which separates a wait for the player from a wait for the
 * service.
 */
#include "platform/social/boaster.h"

#include "platform/online_test.h"
#include "services/social_login/local_social_login.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kPicture = "https://pinloop.example/a.png";

class BoasterTest : public OnlineTest {
protected:
    BoasterTest() {
        Boot([] { SocialLogin::Get().Init(nullptr); });
    }

    Boaster::Callback Collect() {
        return [this](bool result) { results.push_back(result); };
    }

    void LogIn() {
        // Without a callback, so logging in leaves `results` empty for the test that follows.
        Boaster::SocialReadyToPublish(nullptr);
        TapSheet(LocalSocialLogin::kAllowButton);
    }

    std::vector<std::string> Sent(std::string_view kind) const {
        return JournalLines(dataFolder() / "social_login.jsonl", kind);
    }

    std::vector<bool> results;
};

TEST_F(BoasterTest, APostLogsInFirstAndWaitsForThePlayer) {
    Boaster::SocialPost("I cleared Aries!", kPicture, Collect());
    // Runs past the patience with the login sheet open. The post still ends in true, so the time
    // limit does not count against the player.
    Advance(Boaster::kPatienceSeconds + 1);
    SaveScreenshot("social_login");
    TapSheet(LocalSocialLogin::kAllowButton);
    SaveScreenshot("social_post");
    TapSheet(LocalSocialLogin::kPostButton);
    EXPECT_THAT(
        Sent("post"),
        ElementsAre(StartsWith(std::string("post description=I cleared Aries! picture=") + kPicture)));

    Boaster::SocialPost("Never mind", kPicture, Collect());
    // Already logged in, so the first sheet is the post itself.
    TapSheet(Sheet::kCancelButton);
    Boaster::SocialReadyToPublish(Collect());
    EXPECT_THAT(results, ElementsAre(true, false, true));
    EXPECT_EQ(Sent("post").size(), 1u);
}

TEST_F(BoasterTest, APlayerWithoutThePermissionIsAskedOnceMore) {
    for (const char* secondAnswer :
         {Sheet::kCancelButton, LocalSocialLogin::kLogInOnlyButton, LocalSocialLogin::kAllowButton}) {
        Boaster::SocialReadyToPublish(Collect());
        // Only the first round meets the login sheet; later ones go straight to the question about
        // the permission.
        if (!SocialLogin::Get().IsLoggedIn()) TapSheet(LocalSocialLogin::kLogInOnlyButton);
        TapSheet(secondAnswer);
    }
    EXPECT_THAT(results, ElementsAre(false, false, true));
    // Contains compares whole lines, so it counts just the entries that end at the equals sign.
    EXPECT_THAT(Sent("permissions"), testing::Contains("permissions granted=").Times(3));
}

TEST_F(BoasterTest, AnImageIsUploadedAndAPageLiked) {
    LogIn();
    const auto image = std::make_shared<Texture>(2, 2);
    image->SetName("Aries");
    Boaster::SocialPostImage(image, "Look", Collect());
    Settle();
    Boaster::SocialLikePage("https://pinloop.example", Collect());
    Settle();
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(Sent("photo"), ElementsAre(StartsWith("photo message=Look image=Aries.png")));
    EXPECT_THAT(Sent("like"), ElementsAre(StartsWith("like object=https://pinloop.example")));
    const std::filesystem::directory_iterator photo(dataFolder() / LocalSocialLogin::kPhotoFolder);
    // PNG data starts with the byte 0x89 and the letters PNG. The escape ends at P, which is no
    // hex digit.
    EXPECT_THAT(ReadFile(photo->path()).value(), StartsWith("\x89PNG"));
}

TEST_F(BoasterTest, EveryFailureReportsFalse) {
    Boaster::SocialPostImage(nullptr, "", Collect());
    Boaster::SocialPost("", "a.png", Collect());
    Boaster::SocialLikePage("https://refused.example", Collect());
    TapSheet(Sheet::kCancelButton);

    LogIn();
    Settings::Set("device.online", false);
    Boaster::SocialLikePage("https://offline.example", Collect());
    Settle();
    Boaster::SocialPostImage(std::make_shared<Texture>(1, 1), "", Collect());
    Settle();
    Boaster::SocialPost("", kPicture, Collect());
    Settle();
    // Six calls and six answers: a call that is refused still reports back, and does so once.
    EXPECT_EQ(results, std::vector<bool>(6, false));
    EXPECT_THAT(Sent("like"), IsEmpty());
}

TEST_F(BoasterTest, AWaitEndsWithoutAnAnswerAndALateOneChangesNothing) {
    LogIn();
    // The answer comes five seconds after the wait has been given up.
    Settings::Set("standIn.latencySeconds", Boaster::kPatienceSeconds + 5.0);
    Boaster::SocialLikePage("https://slow.example", Collect());
    Advance(Boaster::kPatienceSeconds + 1);
    EXPECT_THAT(results, ElementsAre(false));

    Boaster::SocialPostImage(std::make_shared<Texture>(1, 1), "", Collect());
    // Now the late answer to the like has arrived while the image is waiting. It must not be taken
    // for the image's answer, so `results` stays at one entry.
    Advance(6);
    EXPECT_THAT(results, ElementsAre(false));
    // Answers the image's wait by hand; an empty result counts as success.
    Boaster::OnGraphRequestCompleted({});
    Step();
    EXPECT_THAT(results, ElementsAre(false, true));
}

}  // namespace
}  // namespace pinloop
