// What the message popup is asked to show, and the button that closed it.
#pragma once

#include <string>

namespace pinloop {

enum class POPUP_TYPE {
    REWARD,
    PACKAGE_LOCK,
    PACKAGE_CLEAR,
    HAVING_RUN,
    RATE_US,
    SEND_US_FEEDBACK,
    TIME_ATTACK_LOCK,
    TIME_ATTACK_INTRO,
    KNOTFIELD_CP1,
    KNOTFIELD_CP2,
};

// NEGATIVE is the left button and POSITIVE the right one.
enum class CLICK_INFO { CLOSE, NEGATIVE, POSITIVE, CENTER };

struct PopupParam {
    POPUP_TYPE type = POPUP_TYPE::REWARD;
    int packIdx = 0;
    std::string packName;
    CLICK_INFO clickInfo = CLICK_INFO::CLOSE;
};

}  // namespace pinloop
