/*
 * Sums six echo loops fed by the same dry sound, then sends the sum through three all-pass filters
 * in series. Each stage has its own ring buffer, whose length is the delay. Echoes past the end of
 * the input are lost, so the caller appends silence first.
 */
#include "reverb.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace pinloop {
namespace {

// No delay is a multiple of another, or their echoes would pile up into a pitch.
constexpr std::array kEchoSeconds = {0.0313, 0.0379, 0.0431, 0.0487, 0.0563, 0.0617};
constexpr std::array kSmearSeconds = {0.0113, 0.0047, 0.0019};
constexpr double kSmearFeedback = 0.6;
constexpr double kTrebleLoss = 0.3;
constexpr double kMinus60Decibels = 0.001;

std::vector<double> DelayLine(double seconds, int sampleRate) {
    return std::vector<double>(static_cast<std::size_t>(seconds * sampleRate));
}

void AddEcho(std::span<const double> dry, std::span<double> wet, std::vector<double> line, double feedback) {
    double muffled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& delayed = line[i % line.size()];
        // Keeping 0.3 of the previous value is a low-pass filter inside the loop, so each pass
        // sounds duller.
        muffled = std::lerp(delayed, muffled, kTrebleLoss);
        wet[i] += muffled / static_cast<double>(kEchoSeconds.size());
        delayed = dry[i] + muffled * feedback;
    }
}

void Smear(std::span<double> sound, std::vector<double> line) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        double& delayed = line[i % line.size()];
        const double entering = sound[i] + delayed * kSmearFeedback;
        sound[i] = delayed - entering * kSmearFeedback;
        delayed = entering;
    }
}

}  // namespace

std::vector<double> Reverberate(std::span<const double> dry, int sampleRate, double tailSeconds) {
    std::vector<double> wet(dry.size());
    for (const double seconds : kEchoSeconds) {
        // Longer loops get less feedback so that all fade together: for a 0.9-second tail, about
        // 0.79 at 0.0313 seconds and 0.62 at 0.0617.
        AddEcho(dry, wet, DelayLine(seconds, sampleRate), std::pow(kMinus60Decibels, seconds / tailSeconds));
    }
    for (const double seconds : kSmearSeconds) Smear(wet, DelayLine(seconds, sampleRate));
    return wet;
}

}  // namespace pinloop
