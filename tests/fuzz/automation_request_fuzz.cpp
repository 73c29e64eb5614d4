// A test driver's requests, run against the whole game. An input holds one body to a line, perhaps after a
// content type and a tab. "$ID" stands for the element that was last found.
#include <regex>

#include "app/game.h"
#include "automation/requests/commands.h"
#include "automation/server/charset.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "fuzz/fuzz_target.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "support/test_game.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// A start takes as long as many requests, so one game serves a number of them. A finding may therefore
// depend on earlier inputs.
constexpr int kRequestsPerGame = 300;
// A long click may ask for any duration.
constexpr int kMaxFramesPerRequest = 20;

// Doubled braces are literal ones for the formatter. The closing line break ends the request, so
// bodies can be joined with + into an input of several requests.
std::string Body(std::string_view action, std::string_view params = "") {
    return fmt::format(R"({{"cmd":"action","action":"{}","params":{{{}}}}})", action, params) + '\n';
}

// The element found here is what "$ID" stands for in the lines after it.
std::string Find(std::string_view selector) {
    return Body("FindElement", fmt::format(R"("strategy":"name","selector":"{}")", selector));
}

// The registry cannot list its static functions, so their names are taken from the sources that register
// them.
void AddStaticCalls(const std::string& source, FuzzTarget::Inputs& seeds) {
    // One match is either a type, in group 1 or 2, or a method name, in group 3. Matches come in
    // source order, so a type applies to the methods after it until the next type appears:
    // X::Describe( followed by .Static("F" seeds a call of F on X.
    const std::regex pattern(R"((\w+)::Describe\(|Facade<(\w+)>|\.Static\(\s*"(\w+))");
    std::string type;
    for (std::sregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match) {
        if (const std::string method = match->str(3); method.empty()) {
            // Only one of the two groups can have matched and the other is empty, so joining them
            // picks the right one.
            type = match->str(1) + match->str(2);
        } else {
            seeds.push_back(
                Body("CallStatic",
                     fmt::format(R"("class":"{}","method":"{}","p1":"coin","p2":"1")", type, method)));
        }
    }
}

std::string Decoded(const std::string& line) {
    // The first tab separates the content type from the body, whose charset decides how the bytes
    // become UTF-8. A line without a tab is taken as it is.
    const size_t tab = line.find('\t');
    return tab == std::string::npos ? line : BodyAsUtf8(line.substr(tab + 1), line.substr(0, tab));
}

class Requests final : public FuzzTarget {
    Inputs Seeds() override {
        // One set of parameters serves commands with different needs.
        constexpr const char* kOnElement =
            R"("elementId":"$ID","x":1,"y":2.5,"duration":0.1,"text":"a","attribute":"displayed")";
        Inputs seeds{
            "text/plain; charset=latin1\t" + Body("GetProfile"),
            Body("AdShow", R"("adtype":"banner","network":"house","key1":"pinloop-banner")"),
            Body("CallAdManagerMethod", R"("mname":"show_ad","p1":"video","p2":"PlayScene")"),
            Body("ChangeScene", R"("scene":"PlayScene","param":3)") + Find("btnHint") +
                Body("ClickElement", kOnElement),
            Body("ChangeScene", R"("scene":"LevelScene","engineScene":"Play")"),
            Body("FindElement", R"("strategy":"class name","selector":"TextMesh","multiple":true)"),
            Body("FindElement", R"("strategy":"xpath","selector":"/GameScene/PlayScene:Transform")") +
                Body("ElementReflection", R"("elementId":"$ID","type":"property","name":"screenPosition")"),
            Body("LoadLevel", R"("name":"","index":1)"),
            Body("OpenPopup", R"("popup":"StorePopup")") + Body("ClosePopup"),
            Body("AdShow", R"("adtype":"interstitial","network":"house","key1":"a")") + Body("PageSource") +
                Find("btnSheetClose") + Body("TouchLongClickElement", kOnElement)};
        // Going through the table gives each registered command a seed, new ones included, without
        // a change here.
        for (const std::string& name : commands_.names()) {
            seeds.push_back(Find("btnSetting") + Body(name, kOnElement));
        }
        for (const auto& file : std::filesystem::recursive_directory_iterator(PINLOOP_SOURCES)) {
            // Folders are visited too and count as empty text. An unreadable file throws and stops
            // the seeding.
            const std::string source = file.is_regular_file() ? ReadFile(file).value() : "";
            if (Contains(source, ".Static(")) AddStaticCalls(source, seeds);
        }
        return seeds;
    }

    void Run(std::string_view bytes) override {
        // The order of the test matters: the counter starts at 0, so the first input builds the
        // game before game_ is ever dereferenced. The counter is looked at only between inputs, so
        // one with many lines can take it below zero.
        if (requestsLeft_ <= 0 || game_->engine().quitting()) StartAfresh();
        for (const std::string& line : Split(bytes, '\n')) {
            // Lines run in order and the placeholder is filled in just before parsing, so a line
            // can use the element that the line before it found.
            if (const auto job = Parse(ReplaceAll(Decoded(line), "$ID", element_))) Serve(*job);
        }
    }

    void StartAfresh() {
        // Destroys the previous game, if there is one, before the next is configured and started.
        game_.emplace();
        game_->config.logEcho = nullptr;
        game_->settings["automation.port"] = 0.0;
        game_->settings["standIn.roomFolder"] = (game_->dataFolder() / "rooms").string();
        game_->Start([] {
            // The consent has to be stored before StartGame, so that the start finds the terms
            // already agreed to.
            Prefs::SetString(Platform::KeyOf(Platform::CONSENT::TOS_Agreed), "yes");
            StartGame();
            Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::AD_TEST);
        });
        // Requests should meet a scene that exists and is not locked. A start that never gets
        // there is itself a finding.
        Require(game_->StepUntil([] { return Scene::CurrentScene() && !Scene::IsLocked(); }),
                "the game starts");
        requestsLeft_ = kRequestsPerGame;
    }

    // Null for a body that the server refuses.
    std::unique_ptr<Job> Parse(std::string_view body) const try {
        return commands_.ParseJob(body);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }

    // Drives a job to its end or for 20 frames, whichever comes first, then checks the reply. A
    // job without a request costs nothing from the game's allowance.
    void Serve(Job& job) {
        if (!job.HasRequest()) return;
        --requestsLeft_;
        for (int frame = 0; frame < kMaxFramesPerRequest && !job.IsComplete(); ++frame) {
            job.Process();
            game_->Step();
        }
        // A job may still be running when its frames are used up, and nothing steps it from here
        // on, so it is aborted before its reply is awaited. Finished jobs pass through here as
        // well.
        job.Abort();

        const JobResponse& reply = job.Await();
        Require(ParseJson(reply.ToJson()).has_value(), "a reply is JSON");
        // The content can take several forms. Only an object carries a single element, and its
        // first entry is taken as the ID, so the order of the fields in that reply matters.
        const auto* object = std::get_if<JobResponse::Object>(&reply.Content);
        if (object && job.action() == "FindElement") element_ = object->front().second;
    }

    const CommandTable commands_ = AllCommands();
    std::optional<TestGame> game_;
    // Zero makes the first input start a game.
    int requestsLeft_ = 0;
    // Outlives a single input, so a "$ID" may refer to an element found by an earlier one.
    std::string element_;
};

}  // namespace

std::unique_ptr<FuzzTarget> AutomationRequestTarget() { return std::make_unique<Requests>(); }

}  // namespace pinloop
