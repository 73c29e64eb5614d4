// Asks the store whether it has a newer version of the game that is worth a prompt.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace pinloop {

// A release asks for the prompt by a version whose third part ends in 9. Every completed check marks the day,
// and only the first check of a day can answer true.
class StoreUpdateHelper final : public Component {
public:
    using Callback = std::function<void(bool updated)>;

    static constexpr std::string_view kDayKey = "SHOW_UPDATEPOPUP_TIME";
    static constexpr std::string_view kDayPattern = "yyyy/MM/dd";

    static void Describe(TypeInfo& type);

    void RunChecker(Callback result);
    static Routine GoogleVersionCheck(Callback result);
    static Routine AppleVersionCheck(Callback result);

    static std::string GoogleUrl();
    static std::string AppleUrl();

    static bool IsFirstCheckToday();
    // Marks today as checked.
    static void SetPrefs();
    static std::string Right(std::string_view value, size_t maxLength);
};

class StoreUpdateChecker final {
public:
    static StoreUpdateHelper& Instance();
    // Answers exactly once, possibly inside the call.
    static void IsStoreUpdated(StoreUpdateHelper::Callback result);
};

}  // namespace pinloop
