/*
 * Synthesises sound clips in memory. A ClipBuilder holds one interleaved buffer: the generators
 * mix into it through Add, the effects rewrite it as a whole, and a finishing call returns a
 * scaled copy. Order matters, because an effect touches only what was added before it. Noise,
 * Pluck and Crackle draw from one shared random generator, so adding or reordering them changes
 * the noise of those that follow. In a looping clip, notes and effect tails that pass the end come
 * round to the start.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "wav_file.h"

namespace bs::assets {
namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kPi = 3.14159265f;
constexpr float kRate = static_cast<float>(kSampleRate);

// Level at time t of a note: a linear attack, then an exponential fall, and a short release at
// the very end so that no note ever stops with a click.
float Envelope(float t, float duration, float attack, float decay) {
    if (t < 0 || t >= duration) {
        return 0.0f;
    }
    // Decay is measured against the whole note, not in seconds: the same value gives a long note
    // the same shape as a short one, only stretched. An attack of 0 never reaches the division,
    // since t is not below it.
    float level = t < attack ? t / attack : std::exp(-decay * (t - attack) / duration);
    // The release lasts 10 ms, or a fifth of the note when that is shorter: a 20 ms note gets 4
    // ms.
    const float release = std::min(0.01f, duration * 0.2f);
    if (t > duration - release) {
        level *= (duration - t) / release;
    }
    return level;
}

// The same envelope stepped one sample at a time: an exponential costs a multiplication per
// sample instead of a call, which matters for minutes of music.
class EnvelopeSteps {
  public:
    // Converts the times to samples once. The lower bounds of one sample keep the divisions valid
    // for a zero attack or a tiny duration.
    EnvelopeSteps(float duration, float attack, float decay)
        : attackSamples_(std::max(1.0f, attack * kRate)),
          fall_(std::exp(-decay / std::max(1.0f, duration * kRate))),
          releaseStart_(std::max(0.0f, duration - std::min(0.01f, duration * 0.2f)) * kRate),
          releaseSamples_(std::max(1.0f, duration * kRate - releaseStart_)) {}

    float Next() {
        // The held level is multiplied only after the attack is over, so the fall starts from full
        // level however long the attack was. Next must therefore be called exactly once for each
        // sample, in order.
        float level = n_ < attackSamples_ ? n_ / attackSamples_ : (held_ *= fall_);
        if (n_ > releaseStart_) {
            // The caller rounds its sample count, so the last step may lie slightly past the end;
            // the bound stops the level from turning negative.
            level *= std::max(0.0f, 1.0f - (n_ - releaseStart_) / releaseSamples_);
        }
        n_ += 1.0f;
        return level;
    }

  private:
    float attackSamples_;
    float fall_;
    float releaseStart_;
    float releaseSamples_;
    float held_ = 1.0f;
    float n_ = 0;
};

// Phase is counted in cycles, not radians, and only its fractional part matters.
float Oscillator(Wave wave, float phase, float duty) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        // Levels chosen so that any duty averages to zero: no offset in the output.
        case Wave::Square:
            // With a duty of 0.25 the wave is 1.2 for a quarter of the cycle and -0.4 for the
            // rest: 0.3 - 0.3 = 0.
            return p < duty ? 1.6f * (1.0f - duty) : -1.6f * duty;
        case Wave::Saw:
            return 2.0f * p - 1.0f;
        case Wave::Triangle:
            return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Wave::Organ:
            // The three partials together peak at about 1.39, so dividing by 1.4 keeps the wave
            // just inside -1 to 1.
            return (std::sin(kTwoPi * p) + 0.5f * std::sin(2 * kTwoPi * p) +
                    0.25f * std::sin(3 * kTwoPi * p)) /
                   1.4f;
    }
    return 0.0f;
}

// Constant-power panning: the centre is as loud as either side alone.
struct PanGains {
    float left;
    float right;
};

PanGains Gains(float pan) {
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The centre gives 0.707 on both sides,
    // and the squares of the two gains add up to 1 at any position.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    return {std::cos(angle), std::sin(angle)};
}

// Filters of the hall, in samples at 44.1 kHz (the classic mutually prime lengths).
constexpr std::array<int, 4> kCombLengths = {1116, 1188, 1277, 1356};
constexpr std::array<int, 2> kAllPassLengths = {556, 441};
// Extra samples in the delay lines of the right channel's hall, so that both sides ring
// differently from the same input.
constexpr int kStereoSpread = 23;

class Hall {
  public:
    // Feedback runs from 0.7 to 0.96 and stays below 1, so the ringing dies away. Size also
    // stretches the delay lines: at 0.5 the feedback is 0.83 and the scale 0.9 at 44.1 kHz. Each
    // line must keep at least one sample, because Step uses its length as a modulus.
    Hall(float size, int spread) : feedback_(0.7f + 0.26f * std::clamp(size, 0.0f, 1.0f)) {
        const float scale = (0.6f + 0.6f * size) * kRate / 44100.0f;
        for (std::size_t i = 0; i < combs_.size(); ++i) {
            combs_[i].assign(static_cast<std::size_t>((kCombLengths[i] + spread) * scale), 0.0f);
        }
        for (std::size_t i = 0; i < allPasses_.size(); ++i) {
            allPasses_[i].assign(static_cast<std::size_t>((kAllPassLengths[i] + spread) * scale),
                                 0.0f);
        }
    }

    // Feeds one sample through four combs side by side, then through two all-passes in a row,
    // which smear the separate echoes into a dense tail. The lines keep their contents between
    // calls, so samples must arrive in order and each channel needs its own Hall.
    float Step(float input) {
        float out = 0;
        for (std::size_t i = 0; i < combs_.size(); ++i) {
            auto& line = combs_[i];
            // The slot still holds what was written one full line length ago; it has to be read
            // before the new value replaces it.
            float& slot = line[combAt_[i]];
            // The damping low-pass inside the loop makes high notes die before low ones.
            low_[i] = slot * 0.7f + low_[i] * 0.3f;
            out += slot;
            slot = input + low_[i] * feedback_;
            combAt_[i] = (combAt_[i] + 1) % line.size();
        }
        for (std::size_t i = 0; i < allPasses_.size(); ++i) {
            auto& line = allPasses_[i];
            const float delayed = line[allAt_[i]];
            // The store uses the incoming value of out, so it must come before out is overwritten
            // on the next line.
            line[allAt_[i]] = out + delayed * 0.5f;
            out = delayed - out;
            allAt_[i] = (allAt_[i] + 1) % line.size();
        }
        return out;
    }

  private:
    float feedback_;
    std::array<std::vector<float>, 4> combs_;
    std::array<float, 4> low_{};
    std::array<std::size_t, 4> combAt_{};
    std::array<std::vector<float>, 2> allPasses_;
    std::array<std::size_t, 2> allAt_{};
};

double Rms(const std::vector<float>& values) {
    double sum = 0;
    for (const float v : values) {
        sum += static_cast<double>(v) * v;
    }
    // The bound of 1 makes an empty list give 0 instead of a division by zero.
    return std::sqrt(sum / std::max<std::size_t>(1, values.size()));
}

}  // namespace

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 and 60 about 261.6. Fractions
// work too, for detuned notes.
float NoteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

// There is at least one frame, so the modulus in Add and the last sample read by LowPass exist.
// The buffer is sized from the clamped frame and channel counts, which must be initialised before
// it.
ClipBuilder::ClipBuilder(float seconds, std::uint64_t seed, bool loop, int channels)
    : channels_(std::clamp(channels, 1, 2)),
      frames_(static_cast<int>(std::max(1.0f, seconds * kRate))),
      samples_(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_), 0.0f),
      rng_(seed),
      loop_(loop) {}

// A loop wraps the frame both ways: of 1000 frames, 1002 lands on 2 and -3 on 997. The remainder
// of a negative number is negative in C++, hence the correction. Otherwise frames outside the clip
// are dropped, so generators need not check their own ends.
void ClipBuilder::Add(long frame, float value, float left, float right) {
    const long n = frames_;
    if (loop_) {
        frame %= n;
        if (frame < 0) {
            frame += n;
        }
    } else if (frame < 0 || frame >= n) {
        return;
    }
    const auto at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_);
    // A mono clip takes the value at full level and ignores the pan gains.
    if (channels_ == 1) {
        samples_[at] += value;
        return;
    }
    samples_[at] += value * left;
    samples_[at + 1] += value * right;
}

void ClipBuilder::Add(long frame, float value, float pan) {
    const PanGains g = Gains(pan);
    Add(frame, value, g.left, g.right);
}

void ClipBuilder::Tone(const ToneShape& s) {
    const PanGains g = Gains(s.pan);
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    if (count <= 0) {
        return;
    }
    // A constant factor for each sample makes the pitch glide evenly in musical steps: from 440 to
    // 880 Hz it passes 622 halfway. Both frequencies must be above zero.
    const double glide = std::pow(static_cast<double>(s.freqEnd / s.freqStart), 1.0 / count);
    double freq = s.freqStart;
    double phase = 0.0;
    EnvelopeSteps envelope(s.duration, s.attack, s.decay);
    // A state-variable low-pass, its coefficient refreshed every few samples.
    float low = 0, band = 0, f = 1;
    for (long i = 0; i < count; ++i) {
        float hz = static_cast<float>(freq);
        if (s.vibratoDepth > 0) {
            // Vibrato bends only this sample's frequency, not the running one, so it never adds up
            // into a drift. A depth of 0.01 swings the pitch by one percent.
            hz *= 1.0f + s.vibratoDepth * std::sin(kTwoPi * s.vibratoHz * (i / kRate));
        }
        // Phase is summed step by step, so the wave stays continuous while its frequency changes.
        phase += hz / kRate;
        freq *= glide;
        const float level = envelope.Next();
        float v = Oscillator(s.wave, static_cast<float>(phase - std::floor(phase)), s.duty);
        if (s.cutoff > 0) {
            if (i % 16 == 0) {
                // The follow value sets how far the filter closes as the note fades: a cutoff of
                // 2000 with follow 0.5 at level 0.4 gives 1400 Hz.
                const float opened = s.cutoff * (1.0f - s.cutoffFollow + s.cutoffFollow * level);
                // The upper limit of a sixth of the sample rate holds f at or below 2 * sin(pi /
                // 6) = 1, which keeps the filter from running away.
                f = 2.0f * std::sin(kPi * std::clamp(opened, 40.0f, kRate / 6.0f) / kRate);
            }
            low += f * band;
            band += f * (v - low - 1.2f * band);
            v = low;
        }
        Add(first + i, v * s.amp * level, g.left, g.right);
    }
}

void ClipBuilder::Noise(const NoiseShape& s) {
    const PanGains g = Gains(s.pan);
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    // A state-variable filter whose cutoff glides exponentially.
    float low = 0, band = 0;
    // Damping falls from 2 without resonance to 0.06 at the 0.97 limit. It never reaches 0, where
    // the filter would ring on without end.
    const float damping = 2.0f * (1.0f - std::clamp(s.resonance, 0.0f, 0.97f));
    const float ratio = s.cutoffEnd / s.cutoffStart;
    for (long i = 0; i < count; ++i) {
        const float t = i / kRate;
        // The glide is by ratio, so from 400 to 1600 Hz the middle is 800. Both cutoffs must be
        // above zero.
        const float cutoff = std::min(s.cutoffStart * std::pow(ratio, t / s.duration), 9000.0f);
        const float f = 2.0f * std::sin(kPi * cutoff / (kRate * 2.0f));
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
        Add(first + i, out * s.amp * Envelope(t, s.duration, s.attack, s.decay), g.left, g.right);
    }
}

void ClipBuilder::Bell(const BellShape& s) {
    const PanGains g = Gains(s.pan);
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    for (long i = 0; i < count; ++i) {
        const float t = i / kRate;
        const float env = Envelope(t, s.duration, 0.002f, s.decay);
        // Frequency modulation: a second sine pushes the phase of the first. Its depth follows the
        // envelope, so the bell is bright when struck and grows purer as it fades; an index of 3
        // at level 0.5 swings by 1.5 radians.
        const float mod = std::sin(kTwoPi * s.freq * s.ratio * t) * s.index * env;
        Add(first + i, std::sin(kTwoPi * s.freq * t + mod) * s.amp * env, g.left, g.right);
    }
}

// Plays a plucked string as a short delay line, one period long, filled with noise and read round
// and round. Each pass averages neighbouring samples, which takes the high notes away first, as on
// a real string.
void ClipBuilder::Pluck(const PluckShape& s) {
    const PanGains g = Gains(s.pan);
    const long first = std::lround(s.start * kRate);
    const long count = std::lround(s.duration * kRate);
    const auto period = static_cast<std::size_t>(std::max(2.0f, kRate / s.freq));
    std::vector<float> line(period);
    // A softened burst: the duller the string, the more its first noise is smoothed.
    float smooth = 0;
    const float soften = std::clamp(s.damping, 0.0f, 1.0f) * 0.7f;
    for (float& v : line) {
        smooth = smooth * soften + (rng_.Unit() * 2.0f - 1.0f) * (1.0f - soften);
        v = smooth;
    }
    // The factor runs from 0.999 to 0.987 and is applied on every pass, so more damping gives a
    // shorter note, and a higher pitch fades sooner because its line comes round more often.
    const float loss = 0.999f - 0.012f * std::clamp(s.damping, 0.0f, 1.0f);
    std::size_t at = 0;
    for (long i = 0; i < count; ++i) {
        const std::size_t next = (at + 1) % period;
        const float out = line[at];
        line[at] = loss * 0.5f * (line[at] + line[next]);
        at = next;
        // Decay is 0 here because the line fades by itself; the envelope adds only the soft start
        // and the release.
        Add(first + i, out * s.amp * Envelope(i / kRate, s.duration, 0.001f, 0.0f), g.left,
            g.right);
    }
}

void ClipBuilder::Crackle(float start, float duration, float density, float amp) {
    const long first = std::lround(start * kRate);
    const long count = std::lround(duration * kRate);
    for (long i = 0; i < count; ++i) {
        // Density is an average number of pops per second: 20 over two seconds starts about 40.
        if (rng_.Unit() < density / kRate) {
            const float a =
                amp * rng_.Range(0.3f, 1.0f) * Envelope(i / kRate, duration, 0.01f, 1.5f);
            const int length = rng_.Int(16, 80);
            for (int k = 0; k < length; ++k) {
                // A pop fades in a straight line and may run past the given duration, since only
                // its start is bound to it.
                Add(first + i + k,
                    a * (rng_.Unit() * 2 - 1) * (1.0f - static_cast<float>(k) / length), 0);
            }
        }
    }
}

std::vector<float> ClipBuilder::Channel(int c) const {
    std::vector<float> values(static_cast<std::size_t>(frames_));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = samples_[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)];
    }
    return values;
}

void ClipBuilder::SetChannel(int c, const std::vector<float>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        samples_[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] = values[i];
    }
}

void ClipBuilder::Echo(float delaySeconds, float feedback, float mix) {
    const long n = frames_;
    // A delay of at least one frame reads echoes already written; at most n - 1 keeps the wrapped
    // index inside the buffer.
    const long delay = std::clamp(std::lround(delaySeconds * kRate), 1L, std::max(1L, n - 1));
    std::vector<std::vector<float>> dry, wet;
    for (int c = 0; c < channels_; ++c) {
        dry.push_back(Channel(c));
        wet.emplace_back(static_cast<std::size_t>(n), 0.0f);
    }
    // A loop goes round three times so that the echoes of its end land on its start.
    const int laps = loop_ ? 3 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        for (long i = 0; i < n; ++i) {
            long from = i - delay;
            if (from < 0 && loop_) {
                from += n;
            }
            for (int c = 0; c < channels_; ++c) {
                // In stereo each echo comes back from the other side.
                const auto& source = wet[static_cast<std::size_t>(channels_ - 1 - c)];
                const float earlier = from >= 0 ? source[static_cast<std::size_t>(from)] : 0.0f;
                wet[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] =
                    dry[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] +
                    feedback * earlier;
            }
        }
    }
    for (int c = 0; c < channels_; ++c) {
        auto& d = dry[static_cast<std::size_t>(c)];
        const auto& w = wet[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < d.size(); ++i) {
            // The wet signal contains the dry one, so this adds only the echoes. With feedback 0.5
            // and mix 0.4 the first returns at 0.2 of the original and the second at 0.1.
            d[i] += (w[i] - d[i]) * mix;
        }
        SetChannel(c, d);
    }
}

// Both channels' halls are fed the same mono mix, while the original stereo signal stays in place
// underneath.
void ClipBuilder::Reverb(float size, float mix) {
    std::vector<float> input(static_cast<std::size_t>(frames_), 0.0f);
    for (int c = 0; c < channels_; ++c) {
        const auto values = Channel(c);
        for (std::size_t i = 0; i < input.size(); ++i) {
            input[i] += values[i] / static_cast<float>(channels_);
        }
    }
    const double dryLevel = Rms(input);
    for (int c = 0; c < channels_; ++c) {
        Hall hall(size, c * kStereoSpread);
        std::vector<float> wet(input.size());
        // A loop first runs through once so that the hall rings with its end as it starts.
        for (int lap = 0; lap < (loop_ ? 2 : 1); ++lap) {
            for (std::size_t i = 0; i < input.size(); ++i) {
                wet[i] = hall.Step(input[i]);
            }
        }
        const double wetLevel = Rms(wet);
        // The tail is scaled by its measured level, so mix means the same for any hall size: dry
        // 0.2, wet 0.8 and mix 0.3 give a gain of 0.075. Silence gives 0.
        const float gain = wetLevel > 0 ? static_cast<float>(mix * dryLevel / wetLevel) : 0.0f;
        auto values = Channel(c);
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] += wet[i] * gain;
        }
        SetChannel(c, values);
    }
}

void ClipBuilder::Drive(float amount) {
    for (float& s : samples_) {
        // Dividing by tanh(amount) keeps full scale at 1 while quieter parts are lifted: with
        // amount 2, 0.5 becomes 0.79. The amount must not be 0.
        s = std::tanh(s * amount) / std::tanh(amount);
    }
}

void ClipBuilder::LowPass(float cutoff) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
    for (int c = 0; c < channels_; ++c) {
        auto values = Channel(c);
        float y = loop_ ? values.back() : 0.0f;
        for (int pass = 0; pass < (loop_ ? 2 : 1); ++pass) {
            // The first pass of a loop only settles the filter on the buffer's end.
            std::vector<float> out(values.size());
            for (std::size_t i = 0; i < values.size(); ++i) {
                y += a * (values[i] - y);
                out[i] = y;
            }
            // The settling pass must leave the values unfiltered, or a loop would be filtered
            // twice; only y carries over.
            if (pass == (loop_ ? 1 : 0)) {
                values = std::move(out);
            }
        }
        SetChannel(c, values);
    }
}

std::vector<float> ClipBuilder::FinishAtLoudness(float rms) {
    const auto current = static_cast<float>(Rms(samples_));
    std::vector<float> out = samples_;
    // Loudness is averaged over the whole clip, silence included. The rounding below can leave the
    // result a little under the requested level.
    const float gain = current > 0 ? rms / current : 1.0f;
    for (float& s : out) {
        // Peaks above the knee are rounded off rather than clipped; nothing passes 0.95.
        const float v = s * gain;
        // The curve leaves the knee with slope 1, so there is no kink at 0.7; a value of 0.95
        // comes out at about 0.89.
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
    // A loop keeps its full length and gets no fade, because its end has to meet its start.
    if (!loop_) {
        const auto width = static_cast<std::size_t>(channels_);
        auto quietFrame = [&](std::size_t frame) {
            for (std::size_t c = 0; c < width; ++c) {
                // Takes a count of frames and tests the last of them, so it must be at least 1.
                // The threshold applies after scaling to the peak.
                if (std::fabs(out[(frame - 1) * width + c]) >= 0.002f) {
                    return false;
                }
            }
            return true;
        };
        // Silence after the sound has died away is cut off.
        std::size_t end = out.size() / width;
        while (end > static_cast<std::size_t>(kRate * 0.05f) && quietFrame(end)) {
            --end;
        }
        // Gives back up to 20 ms of the quiet tail, never more than the clip had, as room for the
        // fade.
        const std::size_t frames =
            std::min(out.size() / width, end + static_cast<std::size_t>(kRate * 0.02f));
        out.resize(frames * width);
        // Fades the last 5 ms, or a quarter of a very short clip. Counting from the end, the final
        // frame gets factor 0, so the clip stops in silence.
        const std::size_t fade = std::min<std::size_t>(frames / 4, kSampleRate / 200);
        for (std::size_t i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / fade;
            for (std::size_t c = 0; c < width; ++c) {
                out[(frames - 1 - i) * width + c] *= k;
            }
        }
    }
    return out;
}

}  // namespace bs::assets
