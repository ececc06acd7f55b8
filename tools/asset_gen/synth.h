#pragma once

#include <cstdint>
#include <vector>

#include "rng.h"

namespace bs::assets {

enum class Wave { Sine, Square, Saw, Triangle };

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
};

// A mono sound being built from layers at 22050 Hz. With `loop` set, anything that runs past the
// end wraps round to the start, so the finished buffer loops without a seam.
class ClipBuilder {
  public:
    ClipBuilder(float seconds, std::uint64_t seed, bool loop = false);

    void Tone(const ToneShape& shape);
    void Noise(const NoiseShape& shape);
    void Bell(const BellShape& shape);
    // Short random clicks for crackling fire and grinding stone.
    void Crackle(float start, float duration, float density, float amp);

    // Whole-buffer treatments.
    void Echo(float delaySeconds, float feedback, float mix);
    void Drive(float amount);  // soft clipping for grit
    void LowPass(float cutoff);
    // Scales the loudest sample to `peak`; quiet fades at both ends unless looping.
    std::vector<float> Finish(float peak);
    // Scales the whole to the given loudness (root mean square), rounding off peaks; for music,
    // so that every piece plays at the same level.
    std::vector<float> FinishAtLoudness(float rms);

    int Length() const { return static_cast<int>(samples_.size()); }

  private:
    void Add(long index, float value);

    std::vector<float> samples_;
    Rng rng_;
    bool loop_;
};

// Frequency of a MIDI note number (69 = A 440 Hz).
float NoteHz(float midi);

}  // namespace bs::assets
