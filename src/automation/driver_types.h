// The names that only a test driver looks up.
#pragma once

namespace pinloop {

// Adds to the registry the engine's base components, which never have an instance of their own, and the
// static facades that do not describe themselves.
void RegisterDriverTypes();

}  // namespace pinloop
