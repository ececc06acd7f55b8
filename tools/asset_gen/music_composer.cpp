#include "music_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "synth.h"

namespace bs::assets {
namespace {

using Scale = std::array<int, 7>;
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale kHarmonic = {0, 2, 3, 5, 7, 8, 11};
constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale kPhrygian = {0, 1, 3, 5, 7, 8, 10};

enum class Bass { Whole, Half, Eighths, Gallop, Walking };
enum class Drums { None, Soft, Rock, Driving, March, Double };

struct Mood {
    float bpm;
    int bars;
    int root;  // MIDI note of the key's tonic in the lead's octave
    Scale scale;
    std::array<int, 8> chords;  // scale degree (0-based) of each bar's chord
    Wave lead;
    float leadDuty;
    float leadDecay;  // 0 sustains like an organ; higher plucks
    bool busy;        // eighths and sixteenths rather than quarters and halves
    Bass bass;
    Wave bassWave;
    bool pad;
    bool arpeggio;
    Drums drums;
    float echo;  // echo mix, 0 for none
};

Mood MoodOf(Clip clip) {
    switch (clip) {
        case Clip::AudioClipBgmFirstFloor:
            return {92,   4,           65,    kMajor,     {0, 5, 3, 4},   Wave::Triangle,
                    0.5f, 1.2f,        false, Bass::Half, Wave::Triangle, true,
                    true, Drums::Soft, 0.25f};
        case Clip::AudioClipBgmDungeon:
            return {88,    4,           62,    kDorian,     {0, 6, 5, 0},   Wave::Square,
                    0.25f, 2.0f,        false, Bass::Whole, Wave::Triangle, true,
                    false, Drums::None, 0.45f};
        case Clip::AudioClipBgmBattle:
            return {150,          8,     69,   kMinor,      {0, 5, 2, 6, 0, 5, 3, 4},
                    Wave::Square, 0.5f,  0.8f, true,        Bass::Eighths,
                    Wave::Square, false, true, Drums::Rock, 0.1f};
        case Clip::AudioClipBgmNPCBattle:
            return {140,          8,     64,   kPhrygian,   {0, 1, 0, 6, 0, 1, 5, 6},
                    Wave::Saw,    0.5f,  1.0f, true,        Bass::Gallop,
                    Wave::Square, false, true, Drums::Rock, 0.12f};
        case Clip::AudioClipBgmBossBattle01:
            return {160,          8,     60,    kMinor,         {0, 0, 5, 6, 0, 3, 4, 4},
                    Wave::Square, 0.25f, 0.6f,  true,           Bass::Eighths,
                    Wave::Saw,    true,  false, Drums::Driving, 0.1f};
        case Clip::AudioClipBgmBossBattle02:
            return {164,       8,    66,   kHarmonic,      {0, 5, 3, 4, 0, 5, 1, 4},
                    Wave::Saw, 0.5f, 0.6f, true,           Bass::Gallop,
                    Wave::Saw, true, true, Drums::Driving, 0.1f};
        case Clip::AudioClipBgmBossBattle03:
            return {170,          8,    62,   kHarmonic,     {0, 6, 5, 4, 0, 6, 5, 4},
                    Wave::Square, 0.5f, 0.5f, true,          Bass::Eighths,
                    Wave::Saw,    true, true, Drums::Double, 0.1f};
        case Clip::AudioClipBgmLastBossBattle:
            return {174,       8,    71,   kHarmonic,     {0, 3, 5, 4, 0, 1, 6, 4},
                    Wave::Saw, 0.5f, 0.0f, true,          Bass::Gallop,
                    Wave::Saw, true, true, Drums::Double, 0.15f};
        case Clip::AudioClipBgmTitle:
            return {
                72,   4,     64,          kMinor,         {0, 5, 2, 6}, Wave::Sine, 0.5f,
                0.8f, false, Bass::Whole, Wave::Triangle, true,         true,       Drums::March,
                0.4f};
        case Clip::AudioClipBgmEnding:
            return {80,   4,           72,    kMajor,        {0, 4, 5, 3},   Wave::Triangle,
                    0.5f, 1.0f,        false, Bass::Walking, Wave::Triangle, true,
                    true, Drums::None, 0.35f};
        default:
            return {120,   4,           60,    kMajor,     {0, 3, 4, 0},   Wave::Square,
                    0.5f,  1.0f,        false, Bass::Half, Wave::Triangle, false,
                    false, Drums::None, 0.0f};
    }
}

// The MIDI note of scale degree `d` (any integer) above the tonic.
int Degree(const Mood& m, int d) {
    const int octave = static_cast<int>(std::floor(d / 7.0));
    const int index = d - octave * 7;
    return m.root + octave * 12 + m.scale[static_cast<std::size_t>(index)];
}

// Nearest chord tone (root, third or fifth of `chord`) to scale degree `d`.
int SnapToChord(int d, int chord) {
    int best = d, bestDist = 99;
    for (int octave = -2; octave <= 2; ++octave) {
        for (const int tone : {0, 2, 4}) {
            const int candidate = chord + tone + octave * 7;
            if (std::abs(candidate - d) < bestDist) {
                best = candidate;
                bestDist = std::abs(candidate - d);
            }
        }
    }
    return best;
}

struct Motif {
    std::vector<int> lengths;  // in sixteenths, summing to 16
    std::vector<int> steps;    // scale steps from the previous note
};

Motif MakeMotif(const Mood& m, Rng& rng) {
    static constexpr std::array<std::array<int, 6>, 4> kCalm = {
        {{4, 4, 4, 4, 0, 0}, {8, 4, 4, 0, 0, 0}, {6, 2, 8, 0, 0, 0}, {4, 2, 2, 8, 0, 0}}};
    static constexpr std::array<std::array<int, 6>, 4> kBusy = {
        {{2, 2, 2, 2, 4, 4}, {3, 3, 2, 4, 4, 0}, {2, 2, 4, 2, 2, 4}, {4, 2, 2, 4, 2, 2}}};
    const auto& pattern = (m.busy ? kBusy : kCalm)[static_cast<std::size_t>(rng.Int(0, 3))];
    Motif motif;
    for (const int length : pattern) {
        if (length > 0) {
            motif.lengths.push_back(length);
            // Mostly steps, now and then a leap.
            const int step = rng.Chance(0.7f) ? rng.Int(-1, 1) : rng.Int(-3, 3);
            motif.steps.push_back(step);
        }
    }
    return motif;
}

class Piece {
  public:
    Piece(const Mood& m, std::uint64_t seed)
        : m_(m),
          beat_(60.0f / m.bpm),
          step_(beat_ / 4.0f),
          builder_(m.bars * 4 * beat_, seed, true),
          rng_(seed) {}

    std::vector<float> Render() {
        Melody();
        for (int bar = 0; bar < m_.bars; ++bar) {
            const int chord = m_.chords[static_cast<std::size_t>(bar % 8)];
            BassBar(bar, chord);
            if (m_.pad) {
                PadBar(bar, chord);
            }
            if (m_.arpeggio) {
                ArpeggioBar(bar, chord);
            }
            DrumBar(bar);
        }
        if (m_.echo > 0) {
            builder_.Echo(beat_ * 0.75f, 0.35f, m_.echo);
        }
        builder_.LowPass(7000);
        return builder_.FinishAtLoudness(0.12f);
    }

  private:
    float BarStart(int bar) const { return bar * 4 * beat_; }

    void Note(float start, float length, Wave wave, int midi, float amp, float decay,
              float duty = 0.5f, float vibrato = 0.0f) {
        builder_.Tone({start, length, wave, NoteHz(static_cast<float>(midi)),
                       NoteHz(static_cast<float>(midi)), amp, 0.008f, decay, duty, 5.5f, vibrato});
    }

    void Melody() {
        // Four-bar phrases: a motif, the motif again on the next chord, a second motif, and a
        // cadence that comes home to the tonic so the loop closes.
        for (int phrase = 0; phrase < m_.bars / 4; ++phrase) {
            const Motif first = MakeMotif(m_, rng_);
            const Motif second = MakeMotif(m_, rng_);
            for (int k = 0; k < 4; ++k) {
                const int bar = phrase * 4 + k;
                const int chord = m_.chords[static_cast<std::size_t>(bar % 8)];
                const bool last = bar == m_.bars - 1;
                if (k == 3) {
                    Cadence(bar, chord, last);
                } else {
                    PlayMotif(bar, chord, k == 2 ? second : first);
                }
            }
        }
    }

    void PlayMotif(int bar, int chord, const Motif& motif) {
        int degree = chord + 7 + 2;  // the chord's third, an octave up
        int position = 0;
        for (std::size_t i = 0; i < motif.lengths.size(); ++i) {
            degree += motif.steps[i];
            if (position % 4 == 0) {
                degree = SnapToChord(degree, chord + 7);
            }
            degree = std::clamp(degree, 4, 15);
            const float length = motif.lengths[i] * step_;
            Note(BarStart(bar) + position * step_, length * 0.92f, m_.lead, Degree(m_, degree),
                 0.28f, m_.leadDecay, m_.leadDuty, length > beat_ ? 0.012f : 0.0f);
            position += motif.lengths[i];
        }
    }

    void Cadence(int bar, int chord, bool home) {
        const int target = home ? 7 : chord + 7;
        const int approach = target + (rng_.Chance(0.5f) ? 1 : 2);
        Note(BarStart(bar), beat_ * 0.9f, m_.lead, Degree(m_, approach), 0.28f, m_.leadDecay,
             m_.leadDuty);
        Note(BarStart(bar) + beat_, beat_ * 0.9f, m_.lead, Degree(m_, approach - 1), 0.28f,
             m_.leadDecay, m_.leadDuty);
        Note(BarStart(bar) + beat_ * 2, beat_ * 1.9f, m_.lead, Degree(m_, target), 0.3f,
             m_.leadDecay * 0.5f, m_.leadDuty, 0.012f);
    }

    void BassBar(int bar, int chord) {
        const int root = Degree(m_, chord) - 24;
        const int fifth = Degree(m_, chord + 4) - 24;
        const float t = BarStart(bar);
        switch (m_.bass) {
            case Bass::Whole:
                Note(t, beat_ * 4, m_.bassWave, root, 0.45f, 0.6f);
                break;
            case Bass::Half:
                Note(t, beat_ * 2, m_.bassWave, root, 0.45f, 1.0f);
                Note(t + beat_ * 2, beat_ * 2, m_.bassWave, fifth, 0.4f, 1.0f);
                break;
            case Bass::Eighths:
                for (int i = 0; i < 8; ++i) {
                    Note(t + i * beat_ * 0.5f, beat_ * 0.45f, m_.bassWave, i % 2 ? root + 12 : root,
                         0.32f, 2.0f, 0.5f);
                }
                break;
            case Bass::Gallop:
                for (int b = 0; b < 4; ++b) {
                    for (const float off : {0.0f, 0.5f, 0.75f}) {
                        Note(t + (b + off) * beat_, beat_ * 0.22f, m_.bassWave, root, 0.3f, 2.0f);
                    }
                }
                break;
            case Bass::Walking: {
                const int tones[4] = {root, Degree(m_, chord + 2) - 24, fifth,
                                      Degree(m_, chord + 5) - 24};
                for (int b = 0; b < 4; ++b) {
                    Note(t + b * beat_, beat_ * 0.9f, m_.bassWave, tones[b], 0.4f, 1.2f);
                }
                break;
            }
        }
    }

    void PadBar(int bar, int chord) {
        for (const int tone : {0, 2, 4}) {
            const int midi = Degree(m_, chord + tone) - 12;
            for (const float detune : {0.997f, 1.003f}) {
                builder_.Tone({BarStart(bar), beat_ * 4, Wave::Saw,
                               NoteHz(static_cast<float>(midi)) * detune,
                               NoteHz(static_cast<float>(midi)) * detune, 0.05f, beat_, 0.3f});
            }
        }
    }

    void ArpeggioBar(int bar, int chord) {
        const int pattern[8] = {0, 2, 4, 7, 4, 2, 0, 2};
        const float unit = m_.busy ? beat_ * 0.25f : beat_ * 0.5f;
        const int count = m_.busy ? 16 : 8;
        for (int i = 0; i < count; ++i) {
            const int midi = Degree(m_, chord + pattern[i % 8]);
            Note(BarStart(bar) + i * unit, unit * 0.8f, Wave::Square, midi, 0.07f, 3.0f, 0.25f);
        }
    }

    void Kick(float t, float amp) {
        builder_.Tone({t, 0.16f, Wave::Sine, 150, 45, amp, 0.002f, 4.0f});
    }
    void Snare(float t, float amp) {
        builder_.Noise({t, 0.14f, amp, 0.001f, 5.0f, FilterMode::BandPass, 2200, 1500, 0.3f});
        builder_.Tone({t, 0.08f, Wave::Triangle, 220, 160, amp * 0.5f, 0.001f, 5.0f});
    }
    void Hat(float t, float amp) {
        builder_.Noise({t, 0.035f, amp, 0.001f, 6.0f, FilterMode::HighPass, 7000, 7000, 0.2f});
    }
    void Timpani(float t, float amp) {
        builder_.Tone({t, 0.7f, Wave::Sine, NoteHz(static_cast<float>(m_.root - 24)),
                       NoteHz(static_cast<float>(m_.root - 24)) * 0.97f, amp, 0.003f, 3.0f});
        builder_.Noise({t, 0.2f, amp * 0.4f, 0.002f, 4.0f, FilterMode::LowPass, 500, 200, 0.2f});
    }

    void DrumBar(int bar) {
        // One character per sixteenth: k kick, s snare, h hat, t timpani, '.' rest.
        std::string_view pattern;
        switch (m_.drums) {
            case Drums::None:
                return;
            case Drums::Soft:
                pattern = "k.h.h.h.k.h.h.h.";
                break;
            case Drums::Rock:
                pattern = "k.h.s.h.k.kks.h.";
                break;
            case Drums::Driving:
                pattern = "khhhskhhkhkhskhh";
                break;
            case Drums::March:
                pattern = "t.......t...t...";
                break;
            case Drums::Double:
                pattern = "kkhkskhkkkhkskhs";
                break;
        }
        for (int i = 0; i < 16; ++i) {
            const float t = BarStart(bar) + i * step_;
            switch (pattern[static_cast<std::size_t>(i)]) {
                case 'k':
                    Kick(t, 0.6f);
                    break;
                case 's':
                    Snare(t, 0.35f);
                    break;
                case 'h':
                    Hat(t, 0.12f);
                    break;
                case 't':
                    Timpani(t, 0.5f);
                    break;
                default:
                    break;
            }
        }
    }

    const Mood m_;
    const float beat_;
    const float step_;
    ClipBuilder builder_;
    Rng rng_;
};

}  // namespace

std::vector<float> ComposeMusic(Clip clip) {
    if (!IsMusicClip(clip)) {
        return {};
    }
    Piece piece(MoodOf(clip), HashText(ClipName(clip)));
    return piece.Render();
}

}  // namespace bs::assets
