// The night sky behind everything. It never moves, so that a still screen need not be drawn again.
#pragma once

namespace pinloop {

class Camera;

// Adds the main camera, which shows the sky, to the engine scene that is being built.
Camera& AddNightSky();

}  // namespace pinloop
