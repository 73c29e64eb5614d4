// The layout of the title screen.
#pragma once

namespace pinloop {

void AddIntroScene();

}  // namespace pinloop
