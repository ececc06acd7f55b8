#include "synth.h"

#include <algorithm>
#include <cmath>

#include "wav_file.h"

namespace bs::assets {
namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kRate = static_cast<float>(kSampleRate);

// Level at time t of a note: a linear attack, then an exponential fall, and a short release at
// the very end so that no note ever stops with a click.
float Envelope(float t, float duration, float attack, float decay) {
    if (t < 0 || t >= duration) {
        return 0.0f;
    }
    float level = t < attack ? t / attack : std::exp(-decay * (t - attack) / duration);
    const float release = std::min(0.01f, duration * 0.2f);
    if (t > duration - release) {
        level *= (duration - t) / release;
    }
    return level;
}

float Oscillator(Wave wave, float phase, float duty) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        // Levels chosen so that any duty averages to zero: no offset in the output.
        case Wave::Square:
            return p < duty ? 1.6f * (1.0f - duty) : -1.6f * duty;
        case Wave::Saw:
            return 2.0f * p - 1.0f;
        case Wave::Triangle:
            return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    }
    return 0.0f;
}

}  // namespace

float NoteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

ClipBuilder::ClipBuilder(float seconds, std::uint64_t seed, bool loop)
    : samples_(static_cast<std::size_t>(std::max(1.0f, seconds * kRate)), 0.0f),
      rng_(seed),
      loop_(loop) {}

void ClipBuilder::Add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    if (loop_) {
        index %= n;
        if (index < 0) {
            index += n;
        }
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void ClipBuilder::Tone(const ToneShape& s) {
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    const float ratio = s.freqEnd / s.freqStart;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const float t = i / kRate;
        float freq = s.freqStart * std::pow(ratio, t / s.duration);
        if (s.vibratoDepth > 0) {
            freq *= 1.0f + s.vibratoDepth * std::sin(kTwoPi * s.vibratoHz * t);
        }
        phase += freq / kRate;
        const float v = Oscillator(s.wave, static_cast<float>(phase), s.duty);
        Add(first + i, v * s.amp * Envelope(t, s.duration, s.attack, s.decay));
    }
}

void ClipBuilder::Noise(const NoiseShape& s) {
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    // A state-variable filter whose cutoff glides exponentially.
    float low = 0, band = 0;
    const float damping = 2.0f * (1.0f - std::clamp(s.resonance, 0.0f, 0.97f));
    const float ratio = s.cutoffEnd / s.cutoffStart;
    for (long i = 0; i < count; ++i) {
        const float t = i / kRate;
        const float cutoff = std::min(s.cutoffStart * std::pow(ratio, t / s.duration), 9000.0f);
        const float f = 2.0f * std::sin(3.14159265f * cutoff / (kRate * 2.0f));
        const float input = rng_.Unit() * 2.0f - 1.0f;
        low += f * band;
        const float high = input - low - damping * band;
        band += f * high;
        float out = 0;
        switch (s.mode) {
            case FilterMode::LowPass:
                out = low;
                break;
            case FilterMode::BandPass:
                out = band;
                break;
            case FilterMode::HighPass:
                out = high;
                break;
        }
        Add(first + i, out * s.amp * Envelope(t, s.duration, s.attack, s.decay));
    }
}

void ClipBuilder::Bell(const BellShape& s) {
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    for (long i = 0; i < count; ++i) {
        const float t = i / kRate;
        const float env = Envelope(t, s.duration, 0.002f, s.decay);
        const float mod = std::sin(kTwoPi * s.freq * s.ratio * t) * s.index * env;
        Add(first + i, std::sin(kTwoPi * s.freq * t + mod) * s.amp * env);
    }
}

void ClipBuilder::Crackle(float start, float duration, float density, float amp) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(duration * kRate);
    for (long i = 0; i < count; ++i) {
        if (rng_.Unit() < density / kRate) {
            const float a =
                amp * rng_.Range(0.3f, 1.0f) * Envelope(i / kRate, duration, 0.01f, 1.5f);
            const int length = rng_.Int(8, 40);
            for (int k = 0; k < length; ++k) {
                Add(first + i + k,
                    a * (rng_.Unit() * 2 - 1) * (1.0f - static_cast<float>(k) / length));
            }
        }
    }
}

void ClipBuilder::Echo(float delaySeconds, float feedback, float mix) {
    const long n = static_cast<long>(samples_.size());
    const long delay = std::clamp(std::lround(delaySeconds * kRate), 1L, std::max(1L, n - 1));
    std::vector<float> wet(samples_.size(), 0.0f);
    // A loop goes round three times so that the echoes of its end land on its start.
    const int laps = loop_ ? 3 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        for (long i = 0; i < n; ++i) {
            long from = i - delay;
            float earlier = 0;
            if (from >= 0) {
                earlier = wet[static_cast<std::size_t>(from)];
            } else if (loop_) {
                earlier = wet[static_cast<std::size_t>(from + n)];
            }
            wet[static_cast<std::size_t>(i)] =
                samples_[static_cast<std::size_t>(i)] + feedback * earlier;
        }
    }
    for (long i = 0; i < n; ++i) {
        float& dry = samples_[static_cast<std::size_t>(i)];
        dry += (wet[static_cast<std::size_t>(i)] - dry) * mix;
    }
}

void ClipBuilder::Drive(float amount) {
    for (float& s : samples_) {
        s = std::tanh(s * amount) / std::tanh(amount);
    }
}

void ClipBuilder::LowPass(float cutoff) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
    float y = loop_ ? samples_.back() : 0.0f;
    for (int pass = 0; pass < (loop_ ? 2 : 1); ++pass) {
        // The first pass of a loop only settles the filter on the buffer's end.
        std::vector<float> out(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            y += a * (samples_[i] - y);
            out[i] = y;
        }
        if (pass == (loop_ ? 1 : 0)) {
            samples_ = std::move(out);
        }
    }
}

std::vector<float> ClipBuilder::FinishAtLoudness(float rms) {
    double sum = 0;
    for (const float s : samples_) {
        sum += static_cast<double>(s) * s;
    }
    const float current =
        static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, samples_.size())));
    std::vector<float> out = samples_;
    const float gain = current > 0 ? rms / current : 1.0f;
    for (float& s : out) {
        // Peaks above the limit are rounded off rather than clipped.
        const float v = s * gain;
        s = std::fabs(v) < 0.7f
                ? v
                : std::copysign(0.7f + 0.25f * std::tanh((std::fabs(v) - 0.7f) / 0.25f), v);
    }
    return out;
}

std::vector<float> ClipBuilder::Finish(float peak) {
    float loudest = 0;
    for (const float s : samples_) {
        loudest = std::max(loudest, std::fabs(s));
    }
    std::vector<float> out = samples_;
    if (loudest > 0) {
        for (float& s : out) {
            s *= peak / loudest;
        }
    }
    if (!loop_) {
        // Silence after the sound has died away is cut off.
        std::size_t end = out.size();
        while (end > static_cast<std::size_t>(kRate * 0.05f) && std::fabs(out[end - 1]) < 0.002f) {
            --end;
        }
        out.resize(std::min(out.size(), end + static_cast<std::size_t>(kRate * 0.02f)));
        const std::size_t fade = std::min<std::size_t>(out.size() / 4, 110);
        for (std::size_t i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / fade;
            out[out.size() - 1 - i] *= k;
        }
    }
    return out;
}

}  // namespace bs::assets
