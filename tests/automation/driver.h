// A test driver that talks to a headless game's automation server over real HTTP.
#pragma once

#include <fmt/format.h>

#include "support/game_test.h"

namespace pinloop {

// The flag word's default with the ad-test bit.
inline constexpr int kAutomationUserLv = 67109888;

class Driver final {
public:
    struct Reply {
        std::string status;
        // A text as it is, anything else as compact JSON.
        std::string value;
    };
    struct Case {
        std::string action;
        // The members of "params", without the braces.
        std::string params;
        testing::Matcher<const std::string&> value;
        std::string status = "0";
    };

    // Before the game starts: its server will take a free port.
    explicit Driver(TestGame& game);

    // Switches the running game's server on, as the flag word does.
    static void StartServer();
    static int Port();
    static std::string Body(const std::string& action, const std::string& params);
    static std::string PostBytes(const std::string& body);

    // The game steps meanwhile, but its clock all but stands. Gives the bytes of the whole reply.
    std::string Exchange(const std::string& bytes);
    Reply Ask(const std::string& action, const std::string& params = "");
    // In order.
    void Expect(const std::vector<Case>& cases);
    // The id of the element that the search by name finds.
    std::string Find(const std::string& selector);
    // Its "elementId" member, to begin a request's params with.
    std::string On(const std::string& selector) { return R"("elementId":")" + Find(selector) + '"'; }

private:
    std::string Await(std::function<std::string()> client);

    TestGame& game_;
};

}  // namespace pinloop
