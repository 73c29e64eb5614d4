/*
 * Looks the host up anew on each call, keeping no copy.
 */
#include "puzzle/puzzle_host.h"

#include "engine/runtime/state.h"

namespace pinloop {

PuzzleHost& PuzzleHost::Get() { return ProvidedOr<PuzzleHost>(); }

}  // namespace pinloop
