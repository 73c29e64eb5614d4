/*
 * Sends HTTP requests to the automation server of a game that runs in the same process. Construct
 * the driver before the game starts, then call StartServer, and only then ask for anything, since
 * each request needs the server's port. Requests go through Await, which runs the client on a
 * second thread while the calling thread keeps the game stepping.
 */
#include "automation/driver.h"

#include <future>

#include "automation/install.h"
#include "automation/server/server.h"
#include "engine/data/json_texts.h"
#include "platform/core/profile.h"
#include "support/loopback_client.h"

namespace pinloop {

// Port 0 lets the system choose a free port, which Port() reads back from the server.
Driver::Driver(TestGame& game) : game_(game) { game.settings["automation.port"] = 0.0; }

void Driver::StartServer() {
    InstallAutomation();
    Profile::SetUserLv(kAutomationUserLv);
}

int Driver::Port() { return Ref<Server>(Server::Find())->port(); }

std::string Driver::Body(const std::string& action, const std::string& params) {
    // Nothing is escaped here, so params must already be valid JSON members, such as "a":1.
    return R"({"cmd":"action","action":")" + action + R"(","params":{)" + params + "}}";
}

std::string Driver::PostBytes(const std::string& body) {
    return fmt::format("POST /action HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string Driver::Exchange(const std::string& bytes) {
    return Await([&bytes, port = Port()] { return RawClient(port, bytes).ReadToEnd(); });
}

Driver::Reply Driver::Ask(const std::string& action, const std::string& params) {
    const std::string text =
        Await([&, port = Port()] { return HttpPost(port, "/action", Body(action, params)); });
    // A reply that does not parse is treated as an empty Json, so its status is not "0" and Expect
    // reports it.
    auto members = MemberTexts(ParseJson(text).value_or(Json()));
    return {members["status"], members["value"]};
}

void Driver::Expect(const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.action + " " + expected.params);
        const Reply reply = Ask(expected.action, expected.params);
        EXPECT_EQ(reply.status, expected.status);
        EXPECT_THAT(reply.value, expected.value);
    }
}

std::string Driver::Find(const std::string& selector) {
    const Reply reply = Ask("FindElement", R"("strategy":"name","selector":")" + selector + '"');
    if (reply.status != "0") throw std::invalid_argument(reply.value);
    return MemberTexts(ParseJson(reply.value).value()).at("ELEMENT");
}

std::string Driver::Await(std::function<std::string()> client) {
    std::future<std::string> reply = std::async(std::launch::async, std::move(client));
    const auto arrived = [&] {
        // Waiting up to a millisecond at each poll keeps the pumping from spinning at full speed.
        return reply.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
    };
    EXPECT_TRUE(game_.PumpUntil(arrived, 120));
    return reply.get();
}

}  // namespace pinloop
