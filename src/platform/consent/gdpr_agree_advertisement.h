// The hook through which advertising hears of consent. The ad requests read the flags themselves, so it only
// logs.
#pragma once

#include "engine/core/text.h"
#include "engine/runtime/log.h"

namespace pinloop {

class GDPRAgreeAdvertisement final {
public:
    static void ConsentAgree(bool agreed) {
        Log::Info("Zentro.GDPR.Promotion.GDPRAgreeAdvertisement::GDPRAgree : " + BoolText(agreed));
    }
};

}  // namespace pinloop
