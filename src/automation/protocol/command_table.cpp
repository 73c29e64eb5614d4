/*
 * Keeps a factory for each action name and turns a request's body into a job. `ParseJob` reads the
 * JSON, checks its "cmd", looks up the factory by "action" and gives it the "params". Plain answer
 * functions are wrapped into requests, so the job sees one kind of handler.
 */
#include "automation/protocol/command_table.h"

#include <cmath>
#include <limits>

#include "engine/data/json_texts.h"

namespace pinloop {
namespace {

class InstantRequest final : public JobRequest {
public:
    InstantRequest(CommandTable::Answer answer, Params params)
        : answer_(answer), params_(std::move(params)) {}
    std::optional<JobResponse> Process() override { return answer_(params_); }

private:
    CommandTable::Answer answer_;
    Params params_;
};

std::any ValueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (!json.is_number()) return std::make_any<Json>(json);
    const auto number = json.get<double>();
    // 3.0 becomes the int 3, while 2.5 and 3000000000 stay doubles. The range is symmetric, so
    // -2147483648 stays a double too.
    const bool fitsInt = number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
    return fitsInt ? std::any(static_cast<int>(number)) : std::any(number);
}

Params ReadParams(const Json& object) {
    if (!object.is_object()) throw std::invalid_argument("JobRequest cannot assign null data");
    Params params;
    // Each member is kept both as text and as a typed value, so a handler can read either form.
    for (const auto& [name, text] : MemberTexts(object)) params.Add(name, {text, ValueOf(object.at(name))});
    return params;
}

Json ReadBody(std::string_view body) {
    // Stands only when the size check fails; otherwise the parser is given the string for its own
    // message. A body of exactly 65536 bytes is still parsed.
    std::string error = "it is too long";
    auto json = body.size() <= CommandTable::kMaxBodyBytes ? ParseJson(body, &error) : std::nullopt;
    if (!json) throw std::invalid_argument("Server: Cannot read the request: " + error);
    return std::move(*json);
}

}  // namespace

void CommandTable::AddActionHandler(const std::string& name, Factory factory) {
    // `emplace` leaves the first handler in place on a duplicate, and the throw comes before the
    // name is listed twice.
    if (!factories_.emplace(name, std::move(factory)).second) {
        throw std::logic_error("Server: the action is registered already: " + name);
    }
    names_.push_back(name);
}

void CommandTable::AddActionHandler(const std::string& name, Answer answer) {
    // A lambda with a capture does not convert to a function pointer, so this picks the `Factory`
    // overload and does not call itself.
    AddActionHandler(name, [answer](Params params) {
        return std::make_unique<InstantRequest>(answer, std::move(params));
    });
}

std::unique_ptr<Job> CommandTable::ParseJob(std::string_view body) const {
    const Json json = ReadBody(body);
    auto members = MemberTexts(json);
    if (members["cmd"] != "action") {
        throw std::invalid_argument("Server: Cannot queue an action of unknown command type: " +
                                    members["cmd"]);
    }
    const std::string& action = members["action"];
    const auto found = factories_.find(action);
    // An unknown action still makes a job; `Job::Process` ends it with an error reply.
    if (found == factories_.end()) return std::make_unique<Job>(action, nullptr);
    return std::make_unique<Job>(action, found->second(ReadParams(MemberOf(json, "params"))));
}

}  // namespace pinloop
