/*
 * Turns an event into one line of JSON and appends it to a file that is opened on the first write
 * and kept for later ones.
 */
#include "services/stand_in/journal.h"

#include "engine/data/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr size_t kMaxBytes = 1 << 20;

}  // namespace

void Journal::Write(std::string_view name, const TextPairs& parameters) {
    if (StandIn::OutcomeOf(service_) == StandIn::Outcome::Fail) return;

    Json line = {
        {"time", Time::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")}, {"name", name}, {"params", Json::object()}};
    // A key that comes twice keeps its last value, since "params" is an object.
    for (const auto& [key, value] : parameters) line["params"][key] = value;
    if (!file_) file_.emplace(Application::DataFolder() / fileName_, kMaxBytes);
    file_->AppendLine(JsonText(line));
}

}  // namespace pinloop
