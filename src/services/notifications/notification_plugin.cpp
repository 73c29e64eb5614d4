/*
 * Holds the schedule in memory and mirrors it in a JSON file that is read once, at construction.
 * Each change is made on a copy, which `Commit` writes out and only then adopts, so a refused or
 * failed change leaves `scheduled_` as it was.
 */
#include "services/notifications/notification_plugin.h"

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

using Schedule = LocalNotificationPlugin::Schedule;

std::filesystem::path SchedulePath() { return Application::DataFolder() / "notifications.json"; }

// All or nothing: a text that is no array, or one entry with a missing or mistyped member, throws
// a `Json::exception`. A failed parse ends the same way, because null is no array either.
Schedule Decode(std::string_view text) {
    const Json list = ParseJson(text).value_or(Json());
    Schedule schedule;
    for (const Json& item : list.get_ref<const Json::array_t&>()) {
        schedule[item.at("index").get<int>()] = {item.at("title"), item.at("message"), item.at("date"),
                                                 item.at("sound")};
    }
    return schedule;
}

std::string Encode(const Schedule& schedule) {
    // Starts as an array so that an empty schedule is written as [] and not as null, which
    // `Decode` would refuse.
    Json list = Json::array();
    for (const auto& [index, notification] : schedule) {
        list.push_back({{"index", index},
                        {"title", notification.title},
                        {"message", notification.message},
                        {"date", notification.date},
                        {"sound", notification.sound}});
    }
    return JsonText(list, 2);
}

}  // namespace

NotificationPlugin& NotificationPlugin::instance() {
    return ProvidedOr<NotificationPlugin, LocalNotificationPlugin>();
}

LocalNotificationPlugin::LocalNotificationPlugin() {
    const auto text = ReadFile(SchedulePath());
    if (!text) return;
    try {
        scheduled_ = Decode(*text);
    } catch (const Json::exception& error) {
        // The game goes on with an empty schedule, and the next committed change replaces the
        // file.
        Log::Warning(std::string("LocalNotificationPlugin - the schedule is unreadable : ") + error.what());
    }
}

bool LocalNotificationPlugin::registNotification(const std::string& message, const std::string& title,
                                                 const std::string& date, bool sound, int index) {
    Schedule changed = scheduled_;
    // An index already in use is overwritten: registering 3 twice keeps only the second
    // notification.
    changed[index] = {title, message, date, sound};
    return Commit(std::move(changed));
}

bool LocalNotificationPlugin::unregistNotification(int index) {
    Schedule changed = scheduled_;
    // Erasing an unknown index changes nothing, but the schedule is still written and the result
    // can be true.
    changed.erase(index);
    return Commit(std::move(changed));
}

bool LocalNotificationPlugin::Commit(Schedule changed) {
    if (StandIn::OutcomeOf("notifications", false) != StandIn::Outcome::Succeed) return false;
    // Every pause rewrites the schedule a dozen times.
    if (WriteFile(SchedulePath(), Encode(changed), Sync::No)) return false;
    scheduled_ = std::move(changed);
    return true;
}

}  // namespace pinloop
