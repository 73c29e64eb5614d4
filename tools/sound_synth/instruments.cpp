/*
 * Defines each voice as a set of partials plus an envelope. The partial arrays have static
 * storage, which keeps the instruments' spans valid. The header's extern declarations must be seen
 * first, as constexpr alone would give these constants internal linkage.
 */
#include "instruments.h"

namespace pinloop {
namespace {

constexpr Partial kWoodBlockPartials[] = {{1, 1, 0.016}, {2.4, 0.3, 0.007}, {0.5, 0.4, 0.012}};
constexpr Partial kMarimbaPartials[] = {{1, 1, 0.09}, {2, 0.25, 0.06}, {4, 0.22, 0.025}};
constexpr Partial kHarpPartials[] = {{1, 1, 0.42}, {2, 0.4, 0.24}, {3, 0.16, 0.13}, {4, 0.07, 0.08}};
constexpr Partial kChimePartials[] = {{1, 1, 0.2}, {2, 0.18, 0.1}, {4.02, 0.06, 0.04}};
constexpr Partial kMusicBoxPartials[] = {{1, 1, 0.75}, {2, 0.14, 0.4}, {4, 0.07, 0.12}, {6.27, 0.02, 0.04}};
// The slightly detuned partials beat against the others, which keeps a held chord alive.
constexpr Partial kPadPartials[] = {{1, 1, 9}, {1.003, 0.4, 9}, {1.998, 0.25, 6}, {3.002, 0.07, 4}};

}  // namespace

// The slowest partial decays in 0.016 seconds, so by 0.09 it has dropped below half a percent.
constexpr Instrument kWoodBlock{
    .partials = kWoodBlockPartials, .attackSeconds = 0.002, .releaseSeconds = 0.02, .lengthSeconds = 0.09};
constexpr Instrument kMarimba{
    .partials = kMarimbaPartials, .attackSeconds = 0.003, .releaseSeconds = 0.1, .lengthSeconds = 0.35};
constexpr Instrument kHarp{
    .partials = kHarpPartials, .attackSeconds = 0.005, .releaseSeconds = 0.5, .lengthSeconds = 1.6};
constexpr Instrument kChime{
    .partials = kChimePartials, .attackSeconds = 0.003, .releaseSeconds = 0.25, .lengthSeconds = 0.8};
constexpr Instrument kMusicBox{
    .partials = kMusicBoxPartials, .attackSeconds = 0.004, .releaseSeconds = 0.8, .lengthSeconds = 2.6};
// Outlasts the menu music's 3.84-second bar by 1.56 seconds, so one chord fades while the next
// swells.
constexpr Instrument kPad{
    .partials = kPadPartials, .attackSeconds = 1.2, .releaseSeconds = 1.8, .lengthSeconds = 5.4};

}  // namespace pinloop
