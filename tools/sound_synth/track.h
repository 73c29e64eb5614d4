// A mono recording that notes are played into and that is then shaped into a clip.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "instruments.h"
#include "notes.h"

namespace pinloop {

class Track final {
public:
    explicit Track(int sampleRate) : sampleRate_(sampleRate) {}

    int SampleRate() const { return sampleRate_; }
    std::span<const double> Samples() const { return samples_; }

    // The track grows to hold whatever is played.
    void Play(const Instrument& instrument, Note note, double startSeconds, double level = 1);
    void Arpeggio(const Instrument& instrument, std::initializer_list<Note> notes, double startSeconds,
                  double stepSeconds, double level = 1);

    void AddReverb(double level, double tailSeconds);

    // Cuts the track to a length, fading into the cut so that it does not click.
    void EndAt(double seconds);
    // Cuts the track to a length and mixes what rang on beyond it into the start, which hides the seam.
    void LoopAt(double seconds);

    void Normalise(double peak);

private:
    std::size_t SampleCount(double seconds) const;
    std::vector<double> Render(const Instrument& instrument, Note note) const;
    void Mix(std::span<const double> sound, std::size_t start, double level);

    int sampleRate_;
    std::vector<double> samples_;
};

}  // namespace pinloop
