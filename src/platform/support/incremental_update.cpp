/*
 * Decides on which day a feature becomes active on this device, and stores that day at the first
 * question. The delay comes from a sum over the advertising id, so the same id and range give the
 * same slot.
 */
#include "platform/support/incremental_update.h"

#include "engine/core/text.h"
#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/platform_context.h"
#include "platform/core/profile.h"

namespace pinloop {
namespace {

constexpr char32_t kLastAscii = 127;

bool IsNewUser() {
    // Without a stored install time the user counts as new.
    const auto installed = PlatformContext::StoredTime(PlatformContext::kInstalledKey);
    return !installed || installed->date() == Time::UtcNow().date();
}

}  // namespace

bool IncrementalUpdate::IsActive(std::string_view id, int days) {
    auto activation = PlatformContext::StoredTime(id);
    if (!activation) {
        activation = Time::LocalNow() + std::chrono::days(IsNewUser() ? 0 : GetSeedIdx(days));
        Prefs::SetString(id, activation->Format(PlatformContext::kTimePattern));
    }
    // Compares dates, not times, so the feature is active from the start of its day.
    return activation->date() <= Time::LocalNow().date();
}

int IncrementalUpdate::GetSeedIdx(int index) {
    if (!Debugger::Assert(index > 0, "IncrementalUpdate.GetSeedIdx needs a positive number")) return 0;
    int sum = 0;
    // The id "AB" with `index` 10 gives 65 + 66 = 131, so slot 1. Any character beyond ASCII
    // counts as '?', which is 63.
    for (const char32_t code : DecodeUtf8(Profile::ADID()))
        sum += code <= kLastAscii ? static_cast<int>(code) : '?';
    return sum % index;
}

}  // namespace pinloop
