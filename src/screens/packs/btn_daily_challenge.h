// The button that offers one time-attack run a day, and hides once the day's run is done.
#pragma once

#include "engine/core/event.h"
#include "engine/render/text_mesh.h"

namespace pinloop {

class BtnDailyChallenge final : public Component {
public:
    static void Describe(TypeInfo& type);

    // Makes every such button look at the day again.
    static Event<>& onInvalidate();
    // The number on the button. It never goes down.
    static int DailyDay();
    static void SetDailyDay(int day);
    // Today's challenge is still to be done. Only setting it to false has an effect.
    static bool NewDay();
    static void SetNewDay(bool newDay);

    Ref<TextMesh> txtDay;

private:
    void Awake() override;

    void OnInvalidate();
    void OnClick();
};

}  // namespace pinloop
