/*
 * Keeps the scheduled notifications in one shared list, writes that list to the preferences as
 * JSON, and passes each change to the `AlarmBackend`. A second preference for each key holds the
 * index that links the key to its entry. Both `Register` overloads end in `Schedule`, which
 * cancels, picks an index, informs the backend and stores, in that order. The list is read on
 * first use, so calling `Init` first is not required.
 */
#include "foundation/notifications/alarm.h"

#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/notifications/alarm_backend.h"

namespace pinloop {
namespace {

using Entries = std::vector<Alarm::Entry>;

constexpr std::string_view kListKey = "Alarm";
constexpr std::string_view kStoredDate = "yyyy-MM-ddTHH:mm:ssZ";

std::string IndexKey(std::string_view key) { return std::string(Alarm::PREFIX).append(key); }

// Throws for anything but a list of entries.
Entries Decode(std::string_view text) {
    const Json list = ParseJson(text).value_or(Json());
    Entries entries;
    for (const Json& item : list.get_ref<const Json::array_t&>()) {
        // Stored dates are UTC while entries hold local time: at an offset of two hours, 18:00 is
        // written as 16:00 and read back as 18:00.
        const DateTime utc = DateTime::Parse(item.at("date").get<std::string>(), kStoredDate).value();
        entries.push_back({item.at("index").get<int>(), item.at("title").get<std::string>(),
                           item.at("msg").get<std::string>(), utc + Time::UtcOffset()});
    }
    return entries;
}

Entries ReadStored() {
    if (!Prefs::HasKey(kListKey)) return {};
    // A single bad item makes `Decode` throw, so the whole list is dropped and not just that item.
    try {
        return Decode(Prefs::GetString(kListKey));
    } catch (const std::exception& error) {
        Debugger::LogError(std::string("Alarm.Init - the stored list is unreadable : ") + error.what());
        return {};
    }
}

struct AlarmList {
    // Has no value until the first read, which keeps "not read yet" apart from "no alarms".
    std::optional<Entries> entries;
};

Entries& Scheduled() {
    auto& entries = State<AlarmList>().entries;
    if (!entries) entries = ReadStored();
    return *entries;
}

void StoreList() {
    Json list = Json::array();
    for (const Alarm::Entry& entry : Scheduled()) {
        list.push_back({{"index", entry.index},
                        {"title", entry.title},
                        {"msg", entry.msg},
                        {"date", (entry.date - Time::UtcOffset()).Format(kStoredDate)}});
    }
    Prefs::SetString(kListKey, JsonText(list));
}

// Sorting lets one pass find the first gap: indices 0, 1 and 3 raise the counter to 2, which 3
// does not match, so 2 is returned. An empty list gives 0. The caller's list stays sorted.
int LowestFreeIndex(Entries& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    int index = 0;
    for (const Alarm::Entry& entry : entries) {
        if (entry.index == index) ++index;
    }
    return index;
}

void Schedule(std::string_view key, std::string title, std::string message, DateTime date, bool sound) {
    // Cancelling first frees the key's old index, which the search below may then hand out again.
    Alarm::Unregister(key);
    Debugger::Assert(!title.empty() && !message.empty());
    const int index = LowestFreeIndex(Scheduled());
    Scheduled().push_back({index, std::move(title), std::move(message), date});
    AlarmBackend::Get().Register(Scheduled().back(), sound);
    StoreList();
    Prefs::SetInt(IndexKey(key), index);
    Prefs::Save();
}

void Cancel(int index) {
    Debugger::Assert(index >= 0);
    Entries& entries = Scheduled();
    // The cancelled entries move to the end while the others keep their order. The backend gets a
    // view of that tail, so it has to run before the erase. An index that no entry has gives an
    // empty view.
    const auto cancelled = std::stable_partition(entries.begin(), entries.end(),
                                                 [index](const auto& entry) { return entry.index != index; });
    AlarmBackend::Get().Unregister({cancelled, entries.end()});
    entries.erase(cancelled, entries.end());
    StoreList();
}

}  // namespace

void Alarm::Describe(TypeInfo& type) {
    type.Static("Init", &Init)
        .Static("Unregister", &Unregister)
        .Static("AllUnregister", &AllUnregister)
        .Static("AlarmCount", &AlarmCount);
}

void Alarm::Init() {
    auto& list = State<AlarmList>().entries;
    // A list in memory survives when nothing is stored; otherwise the stored one replaces it.
    if (!list || Prefs::HasKey(kListKey)) list = ReadStored();
}

void Alarm::Register(std::string_view key, std::string title, std::string message, DateTime alarmTime,
                     bool isSoundEnabled) {
    // Checked here because `Schedule` begins by cancelling the key's earlier notification, which a
    // past time must leave alone.
    if (alarmTime <= Time::LocalNow()) return;
    Schedule(key, std::move(title), std::move(message), alarmTime, isSoundEnabled);
}

void Alarm::Register(std::string_view key, std::string title, std::string message, double intervalHours,
                     bool isSoundEnabled) {
    const std::chrono::duration<double, std::chrono::hours::period> interval(intervalHours);
    // Fractions of an hour count: 1.5 becomes 90 minutes, rounded to the nearest unit of
    // `DateTime::Duration`.
    const DateTime date = Time::LocalNow() + std::chrono::round<DateTime::Duration>(interval);
    Schedule(key, std::move(title), std::move(message), date, isSoundEnabled);
}

void Alarm::Unregister(std::string_view key) {
    const std::string indexKey = IndexKey(key);
    if (!Prefs::HasKey(indexKey)) return;
    Cancel(Prefs::GetInt(indexKey));
    Prefs::DeleteKey(indexKey);
    Prefs::Save();
}

void Alarm::AllUnregister() {
    // The backend takes the indices from the list, so it is called before the list is emptied.
    AlarmBackend::Get().AllUnregister(Scheduled());
    Scheduled().clear();
    StoreList();
}

int Alarm::AlarmCount() { return static_cast<int>(Scheduled().size()); }

}  // namespace pinloop
