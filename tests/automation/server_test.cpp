// The wire protocol, the server's life, and clients that misbehave.
#include "automation/server/server.h"

#include "automation/driver.h"
#include "automation/install.h"
#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "platform/core/profile.h"
#include "support/loopback_client.h"

namespace pinloop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Talks to the automation server in raw bytes over the loopback interface and checks the replies,
// the log and the states of the jobs. A request's body becomes a job in a queue, the game works
// the queue off as it steps, and the client reads the reply from its socket. Some tests therefore
// wait until the log shows a job running before they stop, quit or queue more. The reply texts
// below are compared with their exact spaces and line breaks.
constexpr const char* kAlive = "Appium-RVQ Socket Server Ready";
// The blank line ends the headers; without it the server would go on waiting for the rest.
constexpr const char* kProbe = "GET /alive HTTP/1.1\r\n\r\n";
// The value is empty: for a request that never becomes a command, the reason goes to the log and
// not to the client.
constexpr const char* kErrorReply = "{ \n  \"status\": \"13\", \n  \"value\": \"\"\n  }";
constexpr const char* kEmptyReply = "{ \n  \"status\": \"0\", \n  \"value\": \"\"\n  }";

class ServerTest : public UnstartedGameTest {
protected:
    ServerTest() { Start(Driver::StartServer); }

    // A request that holds the queue for that much game time.
    std::string LongClick(int seconds) {
        // The server's own object serves as the target, so the click needs nothing else on the
        // stage.
        return Driver::PostBytes(Driver::Body(
            "TouchLongClickElement", driver.On("AppiumServer") + fmt::format(R"(,"duration":{})", seconds)));
    }

    // Sending the bytes does not mean the job has begun. The log line does, and what follows
    // relies on the job holding the queue.
    void AwaitLongClick() {
        ASSERT_TRUE(PumpUntil([this] { return Logged("Process.RVQ.Requests.TouchLongClickElement") > 0; }));
    }

    Driver driver{*this};
};

TEST_F(UnstartedGameTest, TheAutomationServerStartsOnlyFromTheFlagWord) {
    Driver driver(*this);
    // Installing automation and reading the user level is not enough; without the stored flag no
    // server exists.
    Start([] {
        InstallAutomation();
        Profile::UserLv();
    });
    EXPECT_EQ(Server::Find(), nullptr);

    Prefs::SetInt("Profile.userLv", kAutomationUserLv);
    // The stored value outlasts the restart, and this time the same start-up code brings up the
    // server.
    Restart();
    Step();
    EXPECT_THAT(driver.Exchange(kProbe), HasSubstr(kAlive));
    EXPECT_EQ(Logged(fmt::format("Server started. Listening on URI: 127.0.0.1:{}", Driver::Port())), 1);
}

TEST_F(ServerTest, HeedsOnlyThePathAndTheBody) {
    const std::string body = Driver::Body("GetInterstitialZones", "");
    // Ends the headers and adds the body, so a case can put its own headers in front.
    const std::string sized = fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body);
    // The byte E9 is é in Latin-1 and not valid UTF-8 in this place. Its case declares the
    // charset, and the reply must show the letter converted.
    const std::string latin1 = Driver::Body("CallStatic", "\"class\":\"caf\xE9\"");
    // Method, range, accepted encoding and the multipart type make no difference. A body may also
    // come in chunks, whose size is written in hexadecimal. A wrong path and a line that is not
    // HTTP get the error reply.
    const std::pair<std::string, std::string> cases[] = {
        {kProbe, kAlive},
        {"POST /alive/?x HTTP/1.1\r\n\r\n", kAlive},
        {"GET /action/ HTTP/1.1\r\n" + sized, kEmptyReply},
        {"PUT /action HTTP/1.1\r\nContent-Type: multipart/form-data\r\nRange: bytes=0-1\r\n"
         "Accept-Encoding: gzip\r\n" +
             sized,
         kEmptyReply},
        {fmt::format("POST /action HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                     body.size(), body),
         kEmptyReply},
        {fmt::format("POST /action HTTP/1.1\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
                     "Content-Length: {}\r\n\r\n{}",
                     latin1.size(), latin1),
         "type not found : café"},
        {"POST /other HTTP/1.1\r\n" + sized, kErrorReply},
        {"nonsense\r\n\r\n", kErrorReply},
    };
    for (const auto& [request, reply] : cases) {
        // Failures also arrive as HTTP 200; the status inside the body tells them apart. Replies
        // are chunked and name no content type.
        EXPECT_THAT(driver.Exchange(request),
                    AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Transfer-Encoding: chunked"),
                          Not(HasSubstr("Content-Type")), HasSubstr(reply)))
            << request;
    }
}

// A browser marks what a page sends, and any page may send to the loopback interface.
TEST_F(ServerTest, RefusesWhatAWebPageSends) {
    // A witness: the refused command would delete all preferences, so this key survives only if
    // neither request was carried out.
    Prefs::SetString("kept", "yes");
    const std::string body = Driver::Body("CallStatic", R"("class":"Prefs","method":"DeleteAll")");
    // Browsers send the word null as the origin of pages that have none to name, such as sandboxed
    // ones, so it must be refused like an address.
    for (const char* origin : {"https://example.com", "null"}) {
        // Clearing per round lets the count below be exactly 1 for each origin.
        ClearLog();
        const std::string request = fmt::format(
            "POST /action HTTP/1.1\r\nOrigin: {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n\r\n{}",
            origin, body.size(), body);
        EXPECT_THAT(driver.Exchange(request), HasSubstr(kErrorReply)) << origin;
        EXPECT_EQ(Logged(fmt::format("Server: refused a request from a web page: {}", origin)), 1) << origin;
    }
    EXPECT_TRUE(Prefs::HasKey("kept"));
    EXPECT_EQ(Logged("Process.RVQ.Requests"), 0);
}

TEST(JobTest, EndsWithTheErrorReplyWhateverItsRequestThrows) {
    struct Throwing final : JobRequest {
        // Throws a number, which a handler for std::exception would let through.
        std::optional<JobResponse> Process() override { throw 42; }
    };
    Job job("Throwing", std::make_unique<Throwing>());
    job.Process();
    EXPECT_EQ(job.State(), Job::EState::ERROR);
    // The job has already ended, so its reply is there to be read, and a client waiting for it is
    // not left hanging.
    EXPECT_EQ(job.Await().ToJson(), ErrorResponse("An unknown error").ToJson());
}

TEST_F(ServerTest, LaysRepliesOutAndSendsThemInSlices) {
    // Quotes inside a value are escaped, and an object without entries still takes two lines.
    EXPECT_EQ(JSONResponse::FromArray({{{"a", "\"1\""}, {"b", "2"}}, {}}).ToJson(),
              "{ \n  \"status\": \"0\", \n  \"value\": [ \n    { \n      \"a\": \"\\\"1\\\"\", \n"
              "      \"b\": \"2\"\n      }, \n    { \n      }\n    ]\n  }");

    // The name alone makes the reply longer than one slice. 3e8 is hexadecimal for 1000, the size
    // of the first slice.
    const std::string name(1500, 'x');
    EXPECT_THAT(driver.Exchange(Driver::PostBytes(Driver::Body("CallStatic", R"("class":")" + name + '"'))),
                HasSubstr("\r\n\r\n3e8\r\n"));
}

TEST_F(ServerTest, AnswersABadBodyWithTheErrorReply) {
    // Pairs a body with the text it must leave in the log. The brackets nest 30,000 deep, and the
    // long parameter holds 1,048,576 characters. "Action" fails because the command type is
    // case-sensitive, and missing parameters are treated like a list in their place.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Cannot read the request"},
        {R"({"cmd":)", "Cannot read the request"},
        {std::string(30'000, '[') + std::string(30'000, ']'), "nested too deeply"},
        {Driver::Body("PageSource", R"("x":")" + std::string(1 << 20, 'x') + '"'), "too long"},
        {"[1]", "unknown command type: "},
        {R"({"cmd":"Action","action":"PageSource","params":{}})", "unknown command type: Action"},
        {R"({"cmd":"action","action":"PageSource"})", "JobRequest cannot assign null data"},
        {R"({"cmd":"action","action":"PageSource","params":[]})", "JobRequest cannot assign null data"},
        {Driver::Body("Dance", ""), "Server: unhandled action: Dance"},
    };
    for (const auto& [body, logged] : cases) {
        ClearLog();
        EXPECT_THAT(driver.Exchange(Driver::PostBytes(body)), HasSubstr(kErrorReply)) << logged;
        EXPECT_EQ(Logged(logged), 1) << logged;
    }
}

TEST_F(ServerTest, OutlivesClientsThatHangUpOrNeverEnd) {
    const std::string request = Driver::PostBytes(Driver::Body("PageSource", ""));
    // Hangs up after nothing, after part of the headers, one byte short of the end, and after a
    // whole request whose reply is never read.
    for (const size_t sent : {size_t{0}, size_t{10}, request.size() - 1, request.size()}) {
        // The client goes out of scope at the end of each round, which closes the connection.
        const RawClient impatient(Driver::Port(), request.substr(0, sent));
    }
    // An address, and below a body, of 16 MiB. The replies are ignored, as the point is that the
    // server still answers the probe afterwards.
    driver.Exchange("GET /" + std::string(16 << 20, 'x'));
    driver.Exchange(Driver::PostBytes(std::string(16 << 20, 'x')));
    EXPECT_THAT(driver.Exchange(kProbe), HasSubstr(kAlive));
}

TEST_F(ServerTest, DropsAClientThatStallsAndNeverWaitsForOneToStop) {
    const auto echo = [](const std::string& url, const std::string&) { return url; };
    // Port 0 lets the system choose a free port. The half second is how long a silent client may
    // hold the listener.
    const HttpListener hasty(0, echo, std::chrono::milliseconds(500));
    // The request breaks off in its first line and stays open, yet the next client must get its
    // answer.
    const RawClient stalled(hasty.port(), "GET /fir");
    EXPECT_THAT(RawClient(hasty.port(), "GET /second HTTP/1.1\r\n\r\n").ReadToEnd(), HasSubstr("/second"));

    // With a limit of an hour the test would hang if stopping waited for the client to time out.
    auto patient = std::make_unique<HttpListener>(0, echo, std::chrono::hours(1));
    // Announces nine bytes of body and never sends them.
    const RawClient waiting(patient->port(), "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n");
    const RawClient behind(patient->port(), "");
    // Destroys the listener while one client is half read and another waits behind it; the second
    // must see its connection end without a reply.
    patient.reset();
    EXPECT_THAT(behind.ReadToEnd(), IsEmpty());
}

TEST_F(ServerTest, AJobThatTakesFramesHoldsUpTheNext) {
    const RawClient first(Driver::Port(), LongClick(2));
    AwaitLongClick();
    // Queued directly, without a socket, so that the state of the job can be watched from here.
    const auto next = Server::Find()->QueueActionRequest(Driver::Body("PageSource", ""));
    const auto last = Server::Find()->QueueActionRequest(Driver::Body("PageSource", ""));

    const double start = Time::GameTime();
    ASSERT_TRUE(StepUntil([&] { return next->IsComplete(); }));
    // The next job cannot finish before the long click has used up its two seconds of game time.
    EXPECT_NEAR(Time::GameTime() - start, 2, 0.1);
    EXPECT_THAT(first.ReadToEnd(), HasSubstr(kEmptyReply));
    // Finishing one job does not pull the following one into the same step; it takes the step
    // below.
    EXPECT_EQ(last->State(), Job::EState::IDLE);
    Step();
    EXPECT_EQ(last->State(), Job::EState::COMPLETE);
}

TEST_F(ServerTest, QuittingEndsAPendingJobWithTheErrorReply) {
    // At 1000 seconds the click cannot end by itself within the test, so a reply can come only
    // from quitting.
    const RawClient client(Driver::Port(), LongClick(1000));
    AwaitLongClick();
    Quit();
    EXPECT_THAT(client.ReadToEnd(), HasSubstr(kErrorReply));
}

TEST_F(ServerTest, StopsAndStartsAgainOnTheSamePort) {
    Server& server = *Server::Find();
    const int port = server.port();
    // Pins the port now in use, so that the server asks for the same one when it is enabled again.
    Settings::Set("automation.port", static_cast<double>(port));
    std::string events;
    server.Started.Add(server, [&] { events += "started "; });
    server.Stopped.Add(server, [&] { events += "stopped "; });

    const RawClient client(port, LongClick(1000));
    AwaitLongClick();
    // Disabling ends the job in progress with the error reply and closes the port, so a new
    // connection fails.
    server.SetEnabled(false);
    EXPECT_THAT(client.ReadToEnd(), HasSubstr(kErrorReply));
    EXPECT_THROW(RawClient(port, ""), std::runtime_error);

    server.SetEnabled(true);
    EXPECT_EQ(server.port(), port);
    EXPECT_EQ(driver.Ask("PageSource").status, "0");
    EXPECT_EQ(events, "stopped started ");
    // The handler writes to a local string that is gone when the fixture shuts the server down, so
    // it has to be removed here.
    server.Stopped.Remove(server);
}

TEST_F(ServerTest, StaysStoppedWhileItsPortIsTaken) {
    // The running server already holds this port, so the second one is bound to fail.
    Settings::Set("automation.port", static_cast<double>(Driver::Port()));
    Server& second = SceneObject::Create("second").AddComponent<Server>();
    Step(2);
    EXPECT_EQ(second.state(), Server::EServerState::STOPPED);
    // Two steps bring a single error, so the second server does not go on trying by itself.
    EXPECT_THAT(Errors(), testing::ElementsAre(HasSubstr("Cannot listen on 127.0.0.1")));

    // Frees the port, after which the second server can be told to start and listens successfully.
    Server::Find()->SetEnabled(false);
    second.Transition(Server::EServerStateTransition::STARTING);
    EXPECT_TRUE(second.AcceptConnections());
}

}  // namespace
}  // namespace pinloop
