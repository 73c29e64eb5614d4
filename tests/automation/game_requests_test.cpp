// The commands that steer and inspect the whole game.
#include "automation/driver.h"
#include "automation/requests/commands.h"
#include "automation/requests/scene_graph.h"
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "engine/runtime/application.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "puzzle/board_touches.h"
#include "screens/director/director.h"
#include "screens/whole_game.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// Boots the whole game with four levels cleared, then changes scenes, opens popups, shows ads and
// calls static methods purely by automation commands. A reply can arrive before its effect is
// finished, so tests let game time pass before they look at the screen. Many then solve the board,
// which shows that the game still plays after what was done to it. Solving clears the level, so a
// test that loops over scene changes expects the next level each time round.
class GameRequestsTest : public WholeGameTest {
protected:
    // Four cleared levels put the player on level 5, the number that later checks start from. The
    // server is started on the running game, after the boot.
    void SetUp() override {
        Boot(Cleared(4));
        Driver::StartServer();
    }

    // Long enough for a change of engine scenes, by way of the loading scene.
    void AwaitScreen() {
        Advance(6);
        Settle();
    }

    // Goes beyond checking names: it draws the solution and waits for the clear popup. On return
    // the level is cleared and progress may have moved on. A failed ASSERT leaves this method but
    // not the test that called it.
    void ExpectPlayableAt(int level) {
        ASSERT_EQ(ScreenName(), "PlayScene");
        EXPECT_EQ(EngineScenes::Active(), "Play");
        // Inactive objects count too, so a director left behind by an earlier scene would show up
        // as a second entry.
        EXPECT_THAT(World::FindComponents<Director>(Inactive::Include), ElementsAre(Director::Instance()));
        EXPECT_EQ(Board::Instance()->levelIdx(), level);
        DrawAnswer(*this, *Board::Instance());
        ASSERT_TRUE(StepUntil([] { return PopupName() == "ClearPopup"; }));
        Advance(3);
    }

    // Lists the direct children, which under the two scene roots are the game's screens or its
    // popups.
    static std::vector<std::string> MembersOf(const char* root) {
        std::vector<std::string> names;
        for (const SceneObject* member : Object(root).children()) names.push_back(member->name());
        return names;
    }

    Driver driver{*this};
};

TEST_F(GameRequestsTest, ReportsOnTheGame) {
    // Chosen to show the formatting: 1234.5 comes back as the text "1,234.50", grouped and with
    // two decimals.
    Prefs::SetFloat("boottime", 1234.5f);
    const std::string zone = R"({"Name":"ClearPopup","When":"OUT","Interval":180})";
    // The object and its component share the name Board; the part after the colon picks the
    // component, not the Transform.
    const std::string board = driver.On("Board:Board");
    // The command list ends in a comma and a space, so the pattern's 30 repeats are 30 command
    // names and its last piece is the closing quote and brace. The shop list likewise needs at
    // least four items, as its items are followed by commas. The level reads 5 because four were
    // cleared.
    driver.Expect({
        {"GetPlatformPerformance", "", R"({"boottime":"1,234.50"})"},
        {"GetProfile", "", MatchesRegex(R"(\{"memory":[1-9][0-9.]*\})")},
        {"GetAllShopItems", "", MatchesRegex(R"(\{"items":"([^,]+,){4,}"\})")},
        {"GetAdConfig", "",
         AllOf(StartsWith(R"({"config":{"order":[{"adNetwork":"house","adType":"VIDEO")"),
               HasSubstr(R"(]},"zoneList":[)" + zone))},
        {"GetInterstitialZones", "", ""},
        {"SetTestDevice", R"("a":"1","b":"2")", ""},
        {"GetEngineCommandList", "",
         AllOf(StartsWith(R"({"commands":"AdShow, CallAdManagerMethod, )"), EndsWith(R"(TouchUpElement, "})"),
               MatchesRegex("([^,]+, ){30}[^,]+"))},
        {"GetSceneGraph", "", StartsWith(R"({"uScenes":[{"name":"Boot","scenes":[],"popups":[]},)")},
        {"ElementReflection", board + R"(,"type":"property","name":"levelIdx")", "5"},
        {"ElementReflection", board + R"(,"type":"property","name":"MoveCount")", "0"},
        {"ElementReflection", board + R"(,"type":"property","name":"clearCondition")", "False"},
        {"ElementReflection", board + R"(,"type":"method0","name":"GetMinMoves")",
         MatchesRegex("[1-9][0-9]*")},
    });
}

TEST_F(GameRequestsTest, NoParametersOfTheWrongTypeUpsetTheGame) {
    // A harmless first entry lets the loop put a comma before each parameter it adds.
    std::string params = R"("unused":0)";
    for (const char* name : {"adtype", "mname", "class", "method", "p1", "scene", "param", "elementId", "x",
                             "duration", "strategy", "selector", "multiple", "name", "popup", "text"}) {
        // The doubled braces come out single, giving for example "scene":[{"a":null}], a list
        // where a text or a number is usual.
        params += fmt::format(R"(,"{}":[{{"a":null}}])", name);
    }
    const CommandTable commands = AllCommands();
    // The names come from the command table itself, so a newly added command is tried without a
    // change here. Either status will do; what counts is that a reply comes.
    for (const std::string& action : commands.names()) {
        EXPECT_THAT(driver.Ask(action, params).status, testing::AnyOf("0", "13")) << action;
    }
    // Some of these commands change scenes or popups even with useless parameters, so the game
    // gets time to come to rest before it is played.
    AwaitScreen();
    ClearLog();
    ExpectPlayableAt(5);
}

TEST_F(GameRequestsTest, CallsTheFacadesOfEveryLayer) {
    // Leaving out p1 and p2 sends them as empty texts, not as missing parameters.
    const auto call = [](const char* type, const char* method, const char* p1 = "", const char* p2 = "") {
        return fmt::format(R"("class":"{}","method":"{}","p1":"{}","p2":"{}")", type, method, p1, p2);
    };
    SetCoins(17);
    // Results come back as text: "17" for a number, "True" or "False" for a boolean, nothing for a
    // method without a result. A type may be named with or without its namespace. Undecodable
    // Base64 and a resource path that climbs out of its folder give an empty text and no error.
    // The second row reads what the first one stored, so their order matters.
    driver.Expect({
        {"CallStatic", call("Prefs", "SetString", "key", "value"), ""},
        {"CallStatic", call("Prefs", "GetString", "key"), "value"},
        {"CallStatic", call("Browser", "CanOpen", "file:///etc"), "False"},
        {"CallStatic", call("Debugger", "LogWarning", "from outside"), ""},
        {"CallStatic", call("Scene", "CurrentScene"), "PlayScene"},
        {"CallStatic", call("Profile", "ToString"), testing::Ne("")},
        {"CallStatic", call("Profile", "IsAdTest"), "True"},
        {"CallStatic", call("Profile", "DaysAfterInstall"), "0"},
        {"CallStatic", call("Profile", "InstallTime"), StartsWith("2025-03-12 10:00:")},
        {"CallStatic", call("StringExt", "Base64Decode", "cGlu"), "pin"},
        {"CallStatic", call("StringExt", "Base64Decode", "?"), ""},
        {"CallStatic", call("Resources", "LoadText", "../resources/settings"), ""},
        {"CallStatic", call("pinloop::Wallet", "GetItemCount", "coin"), "17"},
        {"CallStatic", call("Progress", "GetClearCount"), "4"},
        {"CallStatic", call("World", "Find", "Board"), "Board"},
        {"CallStatic", call("EventSystem", "Selected"), ""},
        {"CallStatic", call("Random", "Guid"), MatchesRegex("[-0-9a-f]{36}")},
        {"CallStatic", call("Pacing", "IsIdle"), "False"},
        {"CallStatic", call("Director", "GetMostReachIdx"), "0"},
        {"CallStatic", call("Nobody", "Save"), "type not found : Nobody", "13"},
        {"CallStatic", call("Board", "PlayUndo"), "method not found : PlayUndo", "13"},
    });
    Prefs::DeleteKey("key");
    EXPECT_EQ(Logged("from outside"), 1);
    // Two rows above are refused, and two errors are expected in the log.
    EXPECT_THAT(Errors(), testing::SizeIs(2));
    ClearLog();
}

TEST_F(GameRequestsTest, TheSceneGraphNamesWhatTheGameHas) {
    // The list is taken out into a vector of its own, which outlives the temporary result it came
    // from.
    const std::vector<SceneGraph::Entry> entries = SceneGraph::Get().value().uScenes;
    for (const SceneGraph::Entry& entry : entries)
        EXPECT_TRUE(EngineScenes::Exists(entry.name)) << entry.name;
    // The last entry has to describe the running scene. It is compared with the children really
    // present, in whatever order, so a screen or popup added to the game must also be added to the
    // graph.
    EXPECT_THAT(entries.back().scenes, testing::UnorderedElementsAreArray(MembersOf(Scene::kGameSceneName)));
    EXPECT_THAT(entries.back().popups, testing::UnorderedElementsAreArray(MembersOf(Scene::kPopupWndName)));
}

TEST_F(UnstartedGameTest, AMalformedSceneGraphReadsAsNull) {
    Driver driver(*this);
    const TempFolder resources;
    // Put at the front so that the test's own SceneGraph.json is found before the game's; this has
    // to happen before the start.
    config.resourceFolders.insert(config.resourceFolders.begin(), resources.path());
    Start(Driver::StartServer);
    // The first text is not JSON, the second is JSON with a number where a name belongs. Both read
    // as null, but they log different errors.
    for (const char* text : {"{\n  oops", R"({"uScenes":[{"name":1}]})"}) {
        // The result is an error, so false means written. The file is replaced while the game
        // runs, and the second error shows that it is read again for each request.
        ASSERT_FALSE(WriteFile(resources.path() / "SceneGraph.json", text));
        driver.Expect({{"GetSceneGraph", "", "null"}});
    }
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(" on Line:2  Col:3"),
                                      HasSubstr("SceneGraph JsonDeserializationException : ")));
}

TEST_F(GameRequestsTest, OpensAndClosesPopups) {
    // Closing with nothing open answers with an empty text. Opening a popup that is already open
    // fails in words but without status 13; a name that does not exist is refused.
    driver.Expect({
        {"ClosePopup", "", ""},
        {"OpenPopup", R"("popup":"StorePopup")", "StorePopup"},
        {"OpenPopup", R"("popup":"StorePopup")", "Popup Open failed"},
        {"OpenPopup", R"("popup":"NoPopup")", "'NoPopup' popup not found.", "13"},
        {"OpenPopup", R"("popup":"SettingsPopup")", "SettingsPopup"},
    });
    ClearLog();
    Settle();
    driver.Expect({{"ClosePopup", "", "StorePopup"}});
    Settle();
    // The id is sent as a bare number, without quotes.
    const std::string id = std::to_string(Part("btnClose").transform().instanceId());
    driver.Expect({{"ClickElement", R"("elementId":)" + id, ""}});
    // Two popups were opened, so one close command and one click on a close button leave none.
    EXPECT_EQ(PopupName(), "");
}

TEST_F(GameRequestsTest, ChangeSceneClosesThePopupsFirstAndPassesANumberAsTheLevel) {
    // ChangeScene also takes the name of a popup and opens it.
    driver.Expect({{"ChangeScene", R"("scene":"StorePopup")", ""},
                   {"OpenPopup", R"("popup":"SettingsPopup")", "SettingsPopup"}});
    Settle();
    driver.Expect({{"ChangeScene", R"("scene":"PlayScene","param":3)", ""}});
    // Looked at before more time passes: a popup still stands while the change waits for it to go.
    EXPECT_EQ(PopupName(), "StorePopup");
    AwaitScreen();
    ExpectPlayableAt(3);
}

TEST_F(GameRequestsTest, EveryScreenAndPopupOpensWithoutItsUsualParameter) {
    for (const char* root : {Scene::kPopupWndName, Scene::kGameSceneName}) {
        for (const std::string& name : MembersOf(root)) {
            // An object is a parameter none of the screens expects, and they must open all the
            // same.
            driver.Expect({{"ChangeScene", R"("param":{"a":1},"scene":")" + name + '"', ""}});
            Advance(3);
            // The ending of the name decides whether the open popup or the current screen is
            // compared.
            EXPECT_EQ(name.ends_with("Popup") ? PopupName() : ScreenName(), name);
        }
    }
}

TEST_F(GameRequestsTest, ChangesTheEngineSceneByWayOfTheLoadingScene) {
    for (const int level : {2, 4}) {
        // The reference turns false once its object is destroyed, which proves that the scene was
        // really rebuilt and not just shown again.
        const Ref<Director> old = Director::Instance();
        driver.Expect({{"ChangeScene",
                        fmt::format(R"("engineScene":"Play","scene":"PlayScene","param":{})", level), ""}});
        Advance(3);
        AwaitScreen();
        EXPECT_FALSE(old);
        SaveScreenshot("engine_scene_changed");
        ExpectPlayableAt(level);
    }
}

TEST_F(GameRequestsTest, AChangeToNowhereEndsOnTheFirstScreen) {
    // An unknown engine scene, one without a screen, the loading scene and the boot scene: all
    // four lead to PlayScene, even where IntroScene was asked for.
    for (const char* params : {R"("engineScene":"Nowhere","scene":"IntroScene")", R"("engineScene":"Play")",
                               R"("engineScene":"Loading")", R"("engineScene":"Boot")"}) {
        driver.Expect({{"ChangeScene", params, ""}});
        AwaitScreen();
        EXPECT_EQ(ScreenName(), "PlayScene") << params;
    }
    ClearLog();
    ExpectPlayableAt(5);
}

TEST_F(GameRequestsTest, LoadsEngineScenesAlsoUnderAPopup) {
    // A numeric index is taken as the scene's name, here '1', and not as a position in a list.
    driver.Expect({{"LoadLevel", R"("index":1)", "The engine scene '1' does not exist.", "13"}});
    int level = 5;
    // With an empty name the index is used instead, so the second entry loads "Play". From the
    // second round on, the load happens with the clear popup of the level just solved.
    for (const char* params : {R"("name":"Loading")", R"("name":"","index":"Play")", R"("name":"Boot")"}) {
        const Ref<Director> old = Director::Instance();
        driver.Expect({{"LoadLevel", params, ""}});
        AwaitScreen();
        EXPECT_FALSE(old);
        SaveScreenshot("level_loaded");
        // Solving the level moves progress on, so the three rounds expect levels 5, 6 and 7.
        ExpectPlayableAt(level++);
    }
}

TEST_F(GameRequestsTest, LoadsAnEngineSceneInTheMiddleOfAnAnimation) {
    int level = 5;
    // One popup and one screen, so that both kinds of opening animation are interrupted.
    for (const char* member : {"StorePopup", "LevelScene"}) {
        // Both commands go out without a wait between them, so the load arrives while the first
        // change is still under way.
        driver.Expect({{"ChangeScene", fmt::format(R"("scene":"{}")", member), ""},
                       {"LoadLevel", R"("name":"Play")", ""}});
        AwaitScreen();
        ExpectPlayableAt(level++);
        // The close reply does not matter here; the load has to cut into the closing animation.
        driver.Expect({{"ClosePopup", "", testing::_}, {"LoadLevel", R"("name":"Play")", ""}});
        AwaitScreen();
        // A popup that survived the load would spoil the next round, so the test stops here if
        // there is one.
        ASSERT_EQ(PopupName(), "");
    }
}

TEST_F(GameRequestsTest, ShowsAStandaloneInterstitialOnceAndReachesItsSheet) {
    driver.Expect({{"AdShow", R"("adtype":"interstitial","network":"house","key1":"unit")", ""}});
    // The game pauses while the sheet is up, which makes the pause the sign that the ad has
    // appeared.
    ASSERT_TRUE(StepUntil(Application::IsPaused));
    Advance(1);
    const std::string close = driver.On("btnSheetClose");
    // The sheet must be listed in the page source as clickable, since that is how a client finds
    // its way out of the ad.
    driver.Expect({
        {"PageSource", "", testing::ContainsRegex(R"(<btnSheetClose [^>]*clickable="true")")},
        {"ClickElement", close, ""},
    });
    Advance(5);
    EXPECT_FALSE(Application::IsPaused());
    // The sheet was closed and the ad itself not clicked, hence click:False, and the count of 1
    // rules out a second showing.
    EXPECT_EQ(Logged("interstitial show : house click:False"), 1);
}

TEST_F(GameRequestsTest, ShowsBannersAndTheAdManagersAds) {
    // The reply is the same for an unknown method and for an ad that does appear, so the tests
    // look at the log and the stage for the outcome.
    const std::string result = R"({"result":"False"})";
    driver.Expect({
        {"AdShow", R"("adtype":"video","network":"house","key1":"unit")", ""},
        {"AdShow", R"("adtype":"banner","network":"house","key1":"unit")", ""},
        {"AdShow", R"("adtype":"poster")", ""},
        {"CallAdManagerMethod", R"("mname":"dance")", result},
    });
    // An unknown ad type and an unknown method are reported in the log, in the order sent, while
    // their replies stay ordinary.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Unknown adType: poster"), HasSubstr("AdManagerV4 : dance")));
    ClearLog();
    ASSERT_TRUE(StepUntil([] { return World::Find("BannerStrip"); }));
    EXPECT_EQ(Logged("banner load : True"), 1);

    driver.Expect({{"CallAdManagerMethod", R"("mname":"show_ad","p1":"video","p2":"rewardad")", result}});
    // Goes through the video that the call brought up, so that it is out of the way before
    // interstitials are tried.
    WatchVideo();

    // The manager is stopped before it is run again in interstitial mode.
    Context::AdManager()->Stop();
    Context::AdManager()->Run(AdManagerMode::Interstitial);
    // Puts the last ad far in the past, so that the time since then does not hold back the next
    // one.
    Context::AdManager()->SetLastDisplayTime(-1000);
    Advance(61);
    driver.Expect(
        {{"CallAdManagerMethod", R"("mname":"show_ad","p1":"interstitial","p2":"resume")", result}});
    EXPECT_TRUE(StepUntil([] { return World::Find("InterstitialSheet"); }));
}

}  // namespace
}  // namespace pinloop
