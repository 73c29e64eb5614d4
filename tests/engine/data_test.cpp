/*
 * Checks what the engine keeps and reads from outside: stored preferences, settings, bounded
 * files, text, dates, a sound clip and web requests. The preference cases write through Prefs,
 * crash and restart the game, and read again, so what they find must have come from the disk. The
 * startup cases begin with no game running, which lets them put files in the data folder before
 * Start reads them. The text, date and bounded file cases need no game at all.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/net/web_request.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace pinloop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using StartupTest = UnstartedGameTest;
using PrefsTest = GameTest;

TEST_F(PrefsTest, WhatWasSavedSurvivesACrashWithItsType) {
    // The length is given because the text holds a zero byte after its first 20 characters.
    // Without the 23 the string would end there and the case would miss keys and values with a
    // zero in them.
    const std::string awkward("'; DROP TABLE prefs;\0--", 23);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    ASSERT_TRUE(Prefs::Save());
    // The key is already on disk by now, so the second save has to store its removal, not just
    // leave it out.
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 1);
    CrashAndRestart();

    // Neither "gone" nor "unsaved" is back. The order counts too: the awkward key starts with an
    // apostrophe, which sorts before letters.
    EXPECT_THAT(Prefs::Keys(), testing::ElementsAre(awkward, "float", "int"));
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    // A number is not turned into text: asking for the wrong type gives the fallback, not "-7".
    EXPECT_EQ(Prefs::GetString("int", "fallback"), "fallback");
}

// There is no call of Save before the crash, so each of the three calls must have written its own
// value.
TEST_F(PrefsTest, WhatIsSetAndSavedSurvivesACrashAtOnce) {
    EXPECT_TRUE(Prefs::SetIntAndSave("int", 3));
    EXPECT_TRUE(Prefs::SetFloatAndSave("float", 0.5f));
    EXPECT_TRUE(Prefs::SetStringAndSave("text", "kept"));
    CrashAndRestart();

    EXPECT_EQ(Prefs::GetInt("int"), 3);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.5f);
    EXPECT_EQ(Prefs::GetString("text"), "kept");
}

TEST_F(PrefsTest, AFailedSaveLosesNothingAndIsTriedAgain) {
    Prefs::SetInt("before", 1);
    Prefs::Save();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops to one byte. The hard limit stays, since an ordinary process could
    // not raise it again afterwards.
    const rlimit fullDisk{1, usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that Save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Prefs::SetInt("during", 2);
    const bool saved = Prefs::Save();
    // The usual limit returns before anything is checked, so that the test's own output to a file
    // is not cut off as well.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Logged("Cannot save"), 1);

    // Nothing was set since the failure, so this save must still know that "during" is waiting to
    // be written.
    EXPECT_TRUE(Prefs::Save());
    CrashAndRestart();
    EXPECT_EQ(Prefs::GetInt("before") + Prefs::GetInt("during"), 3);
}

TEST_F(StartupTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    // The second round finds the first name taken and has to choose the next one. Each round's
    // garbage ends in the expected name, which tells the two files apart.
    for (const char* aside : {"prefs.db.damaged", "prefs.db.damaged2"}) {
        const std::string garbage = std::string(5000, 'x') + aside;
        ASSERT_FALSE(WriteFile(dataFolder() / "prefs.db", garbage));
        Start();
        EXPECT_THAT(Prefs::DamageNotice().value_or(""), HasSubstr(aside));
        Quit();
        EXPECT_EQ(ReadFile(dataFolder() / aside), garbage);
    }
    // No garbage was written this time, so the store that the last run left behind must open
    // without a notice.
    Start();
    EXPECT_FALSE(Prefs::DamageNotice());
}

TEST_F(StartupTest, AFolderThatIsTakenOrUnusableIsRefused) {
    Start();
    TestGame second;
    second.config.dataFolder = dataFolder();
    EXPECT_THAT([&] { second.Start(); }, ThrowsMessage<StartupError>(HasSubstr("another game is using")));
    // A path that leads through a file cannot become a folder, so this one fails for another
    // reason than the first.
    second.config.dataFolder = dataFolder() / "prefs.db" / "below";
    EXPECT_THAT([&] { second.Start(); }, ThrowsMessage<StartupError>(HasSubstr("prefs.db/below")));
}

TEST_F(StartupTest, SettingsAreOverriddenKeyByKeyOrRefusedByName) {
    config.settingsFile = dataFolder() / "mine.json";
    EXPECT_THAT([&] { Start(); },
                ThrowsMessage<SettingsError>(HasSubstr("mine.json: the file cannot be read")));
    // One fault of each kind: broken syntax, the wrong outer type, an unknown key, and a known key
    // with a value of the wrong type.
    const std::pair<const char*, const char*> faults[] = {
        {"{", "parse error"},
        {"[]", "not a JSON object"},
        {R"({"colour": 1})", "no setting \"colour\""},
        {R"({"device.online": 1})", "must be true or false"}};
    for (const auto& [text, complaint] : faults) {
        ASSERT_FALSE(WriteFile(config.settingsFile, text));
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<SettingsError>(HasSubstr(complaint)));
    }
    ASSERT_FALSE(WriteFile(config.settingsFile, R"({"device.online": false})"));
    Start();
    EXPECT_FALSE(Settings::GetBool("device.online"));
    // The file does not mention this key, so it keeps its default beside the one that was
    // overridden.
    EXPECT_EQ(Settings::GetString("standIn.crashReports"), "ok");
}

TEST(FilesTest, ABoundedFileKeepsOnlyItsNewestLines) {
    const TempFolder folder;
    // Eight bytes hold two of these lines with their line ends. "3rd" moves "one" and "two" to
    // log.1, and "5th" moves "3rd" and "4th" there in their place.
    BoundedFile file(folder.path() / "log", 8);
    for (const char* line : {"one", "two", "3rd", "4th", "5th"}) file.AppendLine(line);
    EXPECT_EQ(ReadFile(folder.path() / "log.1"), "3rd\n4th\n");
    EXPECT_EQ(ReadFile(folder.path() / "log"), "5th\n");
}

TEST(TextTest, OutsideTextIsReadStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseDouble("nan"));
    EXPECT_EQ(UrlEscape("a b/é"), "a%20b%2F%C3%A9");
    // Broken escapes stay as they are: "%zz" has no hex digits and "%4" is cut short.
    EXPECT_EQ(UrlUnescape("a+b%2f%zz%4"), "a b/%zz%4");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀")), "aé한😀");
    // The lead byte C3 lacks its second byte and gives one replacement, while the bracket after it
    // survives. ED A0 80 encodes half of a surrogate pair and gives one replacement as a whole.
    EXPECT_EQ(DecodeUtf8("\xC3(\xED\xA0\x80"), U"\uFFFD(\uFFFD");
    // Nesting this deep must be refused, not followed until the stack runs out. Brackets inside a
    // string, as in the next check, are no nesting.
    EXPECT_FALSE(ParseJson(std::string(100000, '[')));
    EXPECT_TRUE(ParseJson('"' + std::string(100, '[') + '"'));
    EXPECT_EQ(DeviceInfo::FromLocale("de_AT.UTF-8@euro").country, "AT");
    EXPECT_EQ(DeviceInfo::FromLocale("C.UTF-8").language, "en");
}

TEST(DateTimeTest, FormatsAndParsesRealDaysOnly) {
    // 58 s and 2.007 s make 60.007 s, which carries through minute, hour and day into 29 February.
    const DateTime leap = DateTime(2024, 2, 28, 23, 59, 58) + std::chrono::milliseconds(2007);
    EXPECT_EQ(leap.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 00:00:00.007");
    EXPECT_EQ(leap.weekdayName(), "Thursday");
    EXPECT_EQ(DateTime::Parse("2024/02/29", "yyyy/MM/dd"), leap.date());
    for (const char* bad : {"2023/02/29", "2024-02-29", "2024/2/29", "2024/xx/29"}) {
        EXPECT_FALSE(DateTime::Parse(bad, "yyyy/MM/dd")) << bad;
    }
}

TEST_F(GameTest, AClipLastsItsLengthOverItsPitchAndWaitsOutAPause) {
    auto& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
    source.clip = Resources::LoadSound("clear");
    source.pitch = 2;
    source.Play();
    // At pitch 2 the clip lasts half its length, so 0.2 s are left here. The five seconds away
    // would use them up if the pause counted.
    Advance(source.clip->length() / 2 - 0.2f);
    LeaveAndReturn(5);
    EXPECT_TRUE(source.isPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(GameTest, AWebRequestAlwaysEnds) {
    const LoopbackServer server([](const std::string& target) {
        return LoopbackServer::Reply{std::string(target == "/huge" ? 2000 : 2, 'x'),
                                     target == "/gone" ? 404 : 200, target == "/slow"};
    });
    // The fifth address begins like the loopback address but names another host, so comparing just
    // the start of the host would let it through.
    const std::pair<std::string, const char*> failures[] = {
        {server.url() + "/gone", "404"},
        {server.url() + "/huge", "too large"},
        {"https:///path", "no host"},
        {"http://example.invalid/", "Only HTTPS"},
        {"http://127.0.0.1.example.invalid/", "Only HTTPS"},
        {"file://localhost/etc/passwd", "Only HTTPS"}};
    const auto fetch = [this](const std::string& url, float timeout) {
        // The limit of 1000 bytes lies between the 2 bytes of a usual reply and the 2000 of
        // "/huge".
        WebRequest request = WebRequest::Send(url, {.timeoutSeconds = timeout, .maxBytes = 1000});
        EXPECT_TRUE(PumpUntil([&] { return request.isDone(); }));
        return request;
    };
    for (const auto& [url, error] : failures) EXPECT_THAT(fetch(url, 20).error(), HasSubstr(error)) << url;
    EXPECT_THAT(fetch(server.url() + "/slow", 0.05f).error(), HasSubstr("Timeout"));
    EXPECT_EQ(fetch(server.url() + "/fine", 20).text(), "xx");
}

}  // namespace
}  // namespace pinloop
