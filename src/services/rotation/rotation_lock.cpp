#include "services/rotation/rotation_lock.h"

#include "engine/data/settings.h"
#include "engine/runtime/state.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {

RotationLock& RotationLock::Get() { return ProvidedOr<RotationLock, LocalRotationLock>(); }

std::optional<bool> LocalRotationLock::isRotationLock() {
    if (StandIn::OutcomeOf("rotationLock", false) != StandIn::Outcome::Succeed) return std::nullopt;
    return Settings::GetBool("device.rotationLock");
}

}  // namespace pinloop
