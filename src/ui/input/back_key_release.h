// The press of the back key, on the devices that have one.
#pragma once

#include "engine/input/input.h"
#include "engine/runtime/application.h"

namespace pinloop {

// True in the frame in which the key comes up.
inline bool IsBackKeyReleased() {
    const bool hasBackKey =
        Application::Device().platform == RuntimePlatform::Android || Application::IsEditor();
    return hasBackKey && Input::KeyUp(Key::Escape);
}

}  // namespace pinloop
