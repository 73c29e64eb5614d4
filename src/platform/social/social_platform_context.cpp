/*
 * Connects the game to the game service and translates between the game's ids and the service's
 * keys. `AddTo` fills the tables from a JSON resource; `Awake` publishes the component through
 * `Context` and calls `Activate`, which gives the service copies of the tables under its own keys.
 * A stored flag decides whether activation also signs in, and each sign-in result or sign-out
 * rewrites it. The lookups by id or index work on plain lists that are copied from the tables at
 * first use.
 */
#include "platform/social/social_platform_context.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/find_by.h"
#include "engine/core/text.h"
#include "engine/data/json_texts.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/events/velta_helper.h"

namespace pinloop {
namespace {

constexpr const char* kAutoAuthKey = "AutoSocialAuth";
constexpr const char* kRecoverPoint = "social";
// In the order of `PlatformID`.
constexpr std::array kPlatformNames{"LocalPrefs", "SocialNetwork", "PhoneMakerNetwork", "StoreNetwork",
                                    "GameService"};

// Copies the base part of each entry and puts the service's key in place of the game's id: an
// entry with id "first" and key "k1" becomes a record with id "k1". The tables themselves keep
// their ids.
template <class Record, class Entry>
std::vector<Record> UnderServiceKeys(const std::vector<Entry>& entries) {
    std::vector<Record> records;
    for (const Entry& entry : entries) records.emplace_back(entry).id = entry.serviceKey;
    return records;
}

// The inner braces fill the `AchievementDescription` part by position, so their order must follow
// its fields. Any text but "true" means not hidden, and points that are no number count as 0.
SeAchievementDescription ReadAchievement(const Json& json) {
    auto texts = MemberTexts(json);
    return {{texts["id"], texts["title"], texts["icon"], texts["achievedDesc"], texts["unAchievedDesc"],
             texts["hidden"] == "true", ParseInt(texts["points"]).value_or(0)},
            texts["serviceKey"]};
}

SeLeaderboard ReadLeaderboard(const Json& json) {
    auto texts = MemberTexts(json);
    return {{texts["id"], texts["title"], texts["icon"], texts["scoreSuffix_single"],
             texts["scoreSuffix_plural"]},
            texts["serviceKey"]};
}

// A status above 0 or statistics marked as not valid end here with a log line, and no event is
// sent.
void ReportPlayerStats(int status, const PlayerStats& stats) {
    if (status > 0 || !stats.valid) {
        Debugger::Log("SocialPlatformContext.SendPlayerStatData : Fail");
        return;
    }
    // The event carries the seven values as one text, told apart by their position alone, so a
    // reader of the event depends on this order.
    const std::string text = fmt::format(
        "{}|{}|{}|{}|{}|{}|{}", stats.avgSessionLength, stats.churnProbability, stats.daysSinceLastPlayed,
        stats.numberOfPurchases, stats.numberOfSessions, stats.sessionPercentile, stats.spendPercentile);
    VELTAHelper::logEvent("PLAYER_STAT", {GameService::Get().PlayerId(), text});
    Debugger::Log("SocialPlatformContext.SendPlayerStatData : " + text);
}

}  // namespace

void SocialPlatformContext::Describe(TypeInfo& type) {
    using Self = SocialPlatformContext;
    type.Property("Authenticated", &Self::Authenticated)
        .Method("UnAuthenticate", &Self::UnAuthenticate)
        .Method("ShowAchievementsUI", &Self::ShowAchievementsUI)
        .Method("ShowLeaderboardUI", &Self::ShowLeaderboardUI)
        .Method("SendPlayerStatData", &Self::SendPlayerStatData)
        .Static("AutoSocialAuth", &AutoSocialAuth);
}

void SocialPlatformContext::AddTo(SceneObject& module) {
    auto& context = module.AddComponent<SocialPlatformContext>();
    // A missing resource and a text that cannot be parsed both end as a default `Json`, so the one
    // check below reports either.
    const Json tables = ParseJson(Resources::LoadText("SocialPlatform").value_or("")).value_or(Json());
    if (!tables.is_object()) Debugger::LogError("The resource \"SocialPlatform\" is not a JSON object");

    context.ServiceEnableSavedGames = MemberOf(tables, "ServiceEnableSavedGames") == true;
    for (const Json& entry : MemberOf(tables, "achievements"))
        context.achievements.push_back(ReadAchievement(entry));
    for (const Json& entry : MemberOf(tables, "leaderboards"))
        context.leaderboards.push_back(ReadLeaderboard(entry));
}

bool SocialPlatformContext::AutoSocialAuth() { return Prefs::GetInt(kAutoAuthKey) == 1; }

// Stored as 1 or 0. `AutoSocialAuth` accepts 1 alone as a yes.
void SocialPlatformContext::SetAutoSocialAuth(bool automatic) {
    Prefs::SetInt(kAutoAuthKey, automatic ? 1 : 0);
}

void SocialPlatformContext::Awake() {
    Debugger::Log("SocialPlatformContext.Awake");
    // Published before `Activate`, so that whatever the activation sets off can already reach this
    // component and its tables through `Context`.
    Context::SetSocialPlatformBase(this);
    Activate();
}

void SocialPlatformContext::Activate() {
    GameService& service = GameService::Get();
    if (platform == PlatformID::GameService) {
        // The service gets its settings and tables before it is activated. It knows the records by
        // the service's keys; `ToServiceID` leads from such a key back to the game's id.
        service.Initialize({ServiceEnableSavedGames, UnderServiceKeys<AchievementDescription>(achievements),
                            UnderServiceKeys<Leaderboard>(leaderboards)});
        service.Activate();
    } else {
        // The enum value is the index into the names, for example 3 for `StoreNetwork`, so the
        // enum and the array must change together.
        Debugger::Assert(false, fmt::format("SocialPlatformContext.Activate call for {}",
                                            kPlatformNames[static_cast<size_t>(platform)]));
    }
    Debugger::Assert(service.IsActive(), "SocialPlatformContext.Activate : Social.Active is null");

    if (!AutoSocialAuth()) return;
    // A failure clears the flag, so the next start does not try by itself. A later success in
    // `Authenticate` sets it again.
    service.SignIn([](bool success) {
        Debugger::Log("SocialPlatformContext.Authenticate on Activate : " + BoolText(success));
        SetAutoSocialAuth(success);
    });
}

bool SocialPlatformContext::Authenticated() const { return GameService::Get().IsSignedIn(); }

void SocialPlatformContext::Authenticate(std::function<void(bool)> callback) {
    Platform::SetRecoverPoint(kRecoverPoint);
    // Made here but run after the sign-in has been answered, when this method has long returned;
    // hence the tie to this component through `Guarded`.
    const Action sendStats = Guarded(this, [this] { SendPlayerStatData(); });
    GameService::Get().SignIn([callback = std::move(callback), sendStats](bool success) {
        Debugger::Log("SocialPlatformContext.Authenticate : " + BoolText(success));
        // Stored before the callback runs, so a callback that asks `AutoSocialAuth` sees the new
        // result.
        SetAutoSocialAuth(success);
        Platform::SafeCallback(callback, success);
        // The statistics follow a frame after the callback, and after a success alone, because
        // `SendPlayerStatData` asserts that the player is signed in.
        if (success) TaskManager::DoNextFrame(sendStats);
    });
}

void SocialPlatformContext::UnAuthenticate() {
    // Without this the next activation would sign the player in again.
    SetAutoSocialAuth(false);
    GameService::Get().SignOut();
}

void SocialPlatformContext::ShowAchievementsUI() {
    Platform::SetRecoverPoint(kRecoverPoint);
    GameService::Get().ShowAchievements();
}

void SocialPlatformContext::ShowLeaderboardUI() {
    Platform::SetRecoverPoint(kRecoverPoint);
    GameService::Get().ShowLeaderboards();
}

void SocialPlatformContext::SendPlayerStatData() {
    GameService& service = GameService::Get();
    Debugger::Assert(Authenticated(),
                     "SocialPlatformContext.SendPlayerStatData : " + service.Name() + " Not Authenticated");
    // The answer goes to a free function that uses nothing of this component, so it does not
    // matter whether the component still exists by then.
    service.RequestPlayerStats(&ReportPlayerStats);
}

std::string SocialPlatformContext::GetSocialKey(std::string_view id) const {
    // Achievements are searched first, so an id that is in both tables gives the achievement's
    // key.
    if (const auto* entry = FindBy(achievements, &AchievementDescription::id, id)) return entry->serviceKey;
    if (const auto* entry = FindBy(leaderboards, &Leaderboard::id, id)) return entry->serviceKey;
    return {};
}

std::string SocialPlatformContext::ToServiceID(std::string_view key) const {
    if (const auto* entry = FindBy(achievements, &SeAchievementDescription::serviceKey, key))
        return entry->id;
    if (const auto* entry = FindBy(leaderboards, &SeLeaderboard::serviceKey, key)) return entry->id;
    return {};
}

const std::vector<AchievementDescription>& SocialPlatformContext::GetAchievementDescription() {
    // The copy takes the base part of each entry and leaves out `serviceKey`. The `optional` tells
    // a list not yet made from one that is made and empty, so an empty table is not copied again
    // at each call.
    if (!achievements_) achievements_.emplace(achievements.begin(), achievements.end());
    return *achievements_;
}

const AchievementDescription* SocialPlatformContext::GetAchievementDescription(std::string_view id) {
    // The pointer leads into the list kept by this component. That list is not rebuilt, so the
    // pointer holds as long as the component does.
    return FindBy(GetAchievementDescription(), &AchievementDescription::id, id);
}

const std::vector<Leaderboard>& SocialPlatformContext::GetLeaderboards() {
    if (!leaderboards_) leaderboards_.emplace(leaderboards.begin(), leaderboards.end());
    return *leaderboards_;
}

const Leaderboard* SocialPlatformContext::GetBoardByID(std::string_view id) {
    return FindBy(GetLeaderboards(), &Leaderboard::id, id);
}

int SocialPlatformContext::GetBoardIndexByID(std::string_view id) {
    const Leaderboard* board = GetBoardByID(id);
    // The distance from the start of the list is the index: the third board gives 2. An unknown id
    // gives the same 0 as the first board; `GetBoardByID` tells the two apart.
    return board ? static_cast<int>(board - GetLeaderboards().data()) : 0;
}

const Leaderboard* SocialPlatformContext::GetBoardByIndex(int index) {
    const std::vector<Leaderboard>& boards = GetLeaderboards();
    // With three boards, 0 to 2 give a board, while -1 and 3 give null. `std::ssize` is signed, so
    // the comparison with `index` stays signed too.
    return index >= 0 && index < std::ssize(boards) ? &boards[static_cast<size_t>(index)] : nullptr;
}

}  // namespace pinloop
