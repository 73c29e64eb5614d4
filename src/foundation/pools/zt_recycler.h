// Marks a pooled object, holds its state in the pool, and decides how it is hidden and shown.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

enum class RECYCLE_STATE { ABANDONED, PREPARED, OCCUPIED };

class ZTRecycler : public Component {
public:
    // Free to be handed out.
    bool IsPrepared() const { return State == RECYCLE_STATE::PREPARED && IsRecycleable(); }

    virtual bool IsRecycleable() const { return !object().activeSelf(); }
    // When it is given back.
    virtual void Release() { object().SetActive(false); }
    // When it is handed out.
    virtual void Reset() { object().SetActive(true); }

    RECYCLE_STATE State = RECYCLE_STATE::PREPARED;
};

}  // namespace pinloop
