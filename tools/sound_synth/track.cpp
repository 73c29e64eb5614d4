/*
 * Synthesises notes and adds them to one growing buffer, which the shaping calls then change in
 * place. Play renders a note with its fades already applied and mixes it in at its start, so notes
 * may overlap and come in any order. Shaping does depend on order: AddReverb lengthens the buffer,
 * EndAt or LoopAt cuts it, and Normalise goes last.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "reverb.h"

namespace pinloop {
namespace {

constexpr double kFadedShareOfClip = 0.35;

template <typename Iterator>
void FadeFromSilence(Iterator sample, std::size_t count) {
    // The curve is level at both ends and passes 0.5 halfway. A reverse iterator turns it into a
    // fade-out. `count` must not exceed the samples there are.
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        *sample++ *= t * t * (3 - 2 * t);
    }
}

// A decaying sine is a point that spirals inwards: one multiplication a sample, and no call of sin or exp.
void AddPartial(std::span<double> sound, const Partial& partial, double hertz, int sampleRate) {
    const double turn = 2 * std::numbers::pi * hertz * partial.ratio / sampleRate;
    // At half a turn or more per sample, the partial would fold down to a false pitch.
    const bool wouldAlias = turn >= std::numbers::pi;
    if (wouldAlias) return;

    const std::complex<double> step = std::polar(std::exp(-1 / (partial.decaySeconds * sampleRate)), turn);
    // Starting on the real axis makes the first imaginary part 0, so the wave begins without a
    // jump.
    std::complex<double> point = partial.level;
    for (double& sample : sound) {
        sample += point.imag();
        point *= step;
    }
}

}  // namespace

void Track::Play(const Instrument& instrument, Note note, double startSeconds, double level) {
    Mix(Render(instrument, note), SampleCount(startSeconds), level);
}

void Track::Arpeggio(const Instrument& instrument, std::initializer_list<Note> notes, double startSeconds,
                     double stepSeconds, double level) {
    for (const Note note : notes) {
        Play(instrument, note, startSeconds, level);
        startSeconds += stepSeconds;
    }
}

void Track::AddReverb(double level, double tailSeconds) {
    // Makes room first, because Reverberate returns no more samples than it is given.
    samples_.resize(samples_.size() + SampleCount(tailSeconds));
    Mix(Reverberate(samples_, sampleRate_, tailSeconds), 0, level);
}

void Track::EndAt(double seconds) {
    samples_.resize(SampleCount(seconds));
    FadeFromSilence(samples_.rbegin(), SampleCount(seconds * kFadedShareOfClip));
}

void Track::LoopAt(double seconds) {
    const std::size_t length = SampleCount(seconds);
    // The modulo wraps a tail longer than the loop more than once. `seconds` must come to at least
    // one sample.
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
}

void Track::Normalise(double peak) {
    double loudest = 0;
    for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // Scaling silence would multiply 0 by infinity and fill the track with NaN.
    if (loudest == 0) return;
    for (double& sample : samples_) sample *= peak / loudest;
}

std::size_t Track::SampleCount(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate_));
}

std::vector<double> Track::Render(const Instrument& instrument, Note note) const {
    std::vector<double> sound(SampleCount(instrument.lengthSeconds));
    for (const Partial& partial : instrument.partials) AddPartial(sound, partial, Hertz(note), sampleRate_);
    FadeFromSilence(sound.begin(), SampleCount(instrument.attackSeconds));
    FadeFromSilence(sound.rbegin(), SampleCount(instrument.releaseSeconds));
    return sound;
}

void Track::Mix(std::span<const double> sound, std::size_t start, double level) {
    // This may reallocate, so `sound` must not be a view of samples_.
    samples_.resize(std::max(samples_.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) samples_[start + i] += sound[i] * level;
}

}  // namespace pinloop
