// Makes self-contained widgets from the templates named after their handlers.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

class Widget final {
public:
    // `ToastHandler` comes from the template "widgets/Toast", as a root at the origin. A failure is logged
    // and gives null.
    template <class T>
    static T* Create() {
        return dynamic_cast<T*>(Create(TypeOf<T>()));
    }

private:
    static Component* Create(const TypeInfo& handler);
};

}  // namespace pinloop
