#pragma once

#include <cstdint>
#include <vector>

#include "rng.h"

namespace bs::assets {

// Organ is a sine with its second and third harmonics.
enum class Wave { Sine, Square, Saw, Triangle, Organ };

enum class FilterMode { LowPass, BandPass, HighPass };

// One sounding note or hiss: where it starts, how long it lasts and how it changes.
struct ToneShape {
    float start = 0;  // seconds
    float duration = 0.2f;
    Wave wave = Wave::Sine;
    float freqStart = 440;
    float freqEnd = 440;  // glides exponentially from start to end
    float amp = 0.5f;
    float attack = 0.005f;
    // Shape of the fall after the attack: 0 holds full level and releases at the end, larger
    // values decay faster (exponential).
    float decay = 4.0f;
    float duty = 0.5f;  // square waves only
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the frequency
    float pan = 0;           // -1 left to 1 right; stereo clips only
    // A low-pass on the note, 0 for none. With `cutoffFollow` the filter opens with the attack
    // and closes as the note falls, as brass and plucked strings do (0 fixed, 1 fully).
    float cutoff = 0;
    float cutoffFollow = 0;
};

struct NoiseShape {
    float start = 0;
    float duration = 0.2f;
    float amp = 0.5f;
    float attack = 0.002f;
    float decay = 6.0f;
    FilterMode mode = FilterMode::BandPass;
    float cutoffStart = 2000;
    float cutoffEnd = 2000;
    float resonance = 0.5f;  // 0 (soft) to about 0.95 (ringing)
    float pan = 0;
};

// Frequency modulation for bells, clangs and chimes: a carrier at `freq` modulated at
// `ratio` x freq with a modulation index that dies away.
struct BellShape {
    float start = 0;
    float duration = 0.6f;
    float freq = 880;
    float ratio = 1.4f;
    float index = 3.0f;
    float amp = 0.4f;
    float decay = 5.0f;
    float pan = 0;
};

// A plucked string (a burst of noise circulating in a delay line one period long).
struct PluckShape {
    float start = 0;
    float duration = 1.0f;
    float freq = 220;
    float amp = 0.4f;
    float damping = 0.5f;  // 0 rings long and bright, 1 dies fast and dull
    float pan = 0;
};

// A sound being built from layers at kSampleRate, mono or stereo (interleaved left, right).
// With `loop` set, anything that runs past the end wraps round to the start, so the finished
// buffer loops without a seam.
class ClipBuilder {
  public:
    ClipBuilder(float seconds, std::uint64_t seed, bool loop = false, int channels = 1);

    void Tone(const ToneShape& shape);
    void Noise(const NoiseShape& shape);
    void Bell(const BellShape& shape);
    void Pluck(const PluckShape& shape);
    // Short random clicks for crackling fire and grinding stone.
    void Crackle(float start, float duration, float density, float amp);

    // Whole-buffer treatments. In stereo the echo bounces between the sides.
    void Echo(float delaySeconds, float feedback, float mix);
    // A hall: comb and all-pass filters, slightly different on each side. `size` 0 to 1.
    void Reverb(float size, float mix);
    void Drive(float amount);  // soft clipping for grit
    void LowPass(float cutoff);
    // Scales the loudest sample to `peak`; quiet fades at both ends unless looping.
    std::vector<float> Finish(float peak);
    // Scales the whole to the given loudness (root mean square), rounding off peaks so that
    // nothing reaches full scale; for music, so that every piece plays at the same level.
    std::vector<float> FinishAtLoudness(float rms);

    int Frames() const { return frames_; }
    int Channels() const { return channels_; }

  private:
    // Adds `value` to a frame, weighted per side by the pan gains (a mono clip takes `left`).
    void Add(long frame, float value, float left, float right);
    void Add(long frame, float value, float pan);
    // One channel as a plain buffer, and back.
    std::vector<float> Channel(int c) const;
    void SetChannel(int c, const std::vector<float>& values);

    int channels_;
    int frames_;
    std::vector<float> samples_;
    Rng rng_;
    bool loop_;
};

// Frequency of a MIDI note number (69 = A 440 Hz).
float NoteHz(float midi);

}  // namespace bs::assets
