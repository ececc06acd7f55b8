/*
 * Composes the looping music and the victory fanfare as sample vectors. ComposeMusic gives a
 * clip's mood and a seed hashed from its name to a Piece; Render draws four motifs, then goes
 * through the form bar by bar, adding melody, bass, pad, broken chords and drums to one shared
 * ClipBuilder before the effects run. Pitches travel as scale degrees until Degree turns them into
 * MIDI notes for PlayNote. Motifs, variations, full closes and velocities draw from one generator
 * in order, so an added or moved draw changes the later ones. ComposeFanfare instead plays a fixed
 * table of chords.
 */
#include "music_composer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "music_moods.h"
#include "synth.h"

namespace bs::assets {
namespace {

enum class Part { Theme, Contrast, Breakdown, Return };

constexpr int kBarsPerSection = 8;
constexpr float kShortestPiece = 62.0f;  // seconds: a little over a minute before it repeats

// The order of the sections, as far as the piece needs; it always opens with the theme, and the
// last section leads back to it.
constexpr Part kForm[] = {Part::Theme,    Part::Contrast, Part::Breakdown, Part::Return,
                          Part::Contrast, Part::Return,   Part::Breakdown, Part::Return};

// Takes as many sections from the front of kForm as it needs to reach kShortestPiece. At 150 bpm a
// section lasts 12.8 s and ceil(62 / 12.8) gives 5, a piece of 64 s. The clamp keeps at least
// three sections and stops the copy at the end of kForm.
std::vector<Part> FormOf(const Mood& m) {
    const float section = kBarsPerSection * 4 * 60.0f / m.bpm;
    const int count = std::clamp(static_cast<int>(std::ceil(kShortestPiece / section)), 3,
                                 static_cast<int>(std::size(kForm)));
    return {std::begin(kForm), std::begin(kForm) + count};
}

// The MIDI note of scale degree `d` (any integer) above the tonic.
int Degree(const Mood& m, int d) {
    // floor rounds down below the tonic, where integer division would round towards zero and leave
    // a negative index. Degree -1 gives octave -1 and index 6, the scale's last note an octave
    // lower.
    const int octave = static_cast<int>(std::floor(d / 7.0));
    const int index = d - octave * 7;
    return m.root + octave * 12 + m.scale[static_cast<std::size_t>(index)];
}

// Nearest chord tone (root, third or fifth of `chord`) to scale degree `d`.
int SnapToChord(int d, int chord) {
    // Candidates rise from low to high and only a strictly smaller distance replaces the best, so
    // a tie goes to the lower tone: degree 8 over chord 7 lies one step from both 7 and 9 and
    // becomes 7.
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

// The two vectors run in parallel, one entry per note; PlayMotif reads both with the same index.
struct Motif {
    std::vector<int> lengths;  // in sixteenths, summing to 16
    std::vector<int> steps;    // scale steps from the previous note
};

Motif MakeMotif(bool busy, Rng& rng) {
    // The zeros pad shorter rhythms to six entries; the loop below skips them, so they make no
    // note and use no draw.
    static constexpr std::array<std::array<int, 6>, 5> kCalm = {{{4, 4, 4, 4, 0, 0},
                                                                 {8, 4, 4, 0, 0, 0},
                                                                 {6, 2, 8, 0, 0, 0},
                                                                 {4, 2, 2, 8, 0, 0},
                                                                 {2, 2, 4, 8, 0, 0}}};
    static constexpr std::array<std::array<int, 6>, 5> kBusy = {{{2, 2, 2, 2, 4, 4},
                                                                 {3, 3, 2, 4, 4, 0},
                                                                 {2, 2, 4, 2, 2, 4},
                                                                 {4, 2, 2, 4, 2, 2},
                                                                 {6, 2, 4, 4, 0, 0}}};
    const auto& pattern = (busy ? kBusy : kCalm)[static_cast<std::size_t>(rng.Int(0, 4))];
    Motif motif;
    for (const int length : pattern) {
        if (length > 0) {
            motif.lengths.push_back(length);
            // Mostly steps, now and then a leap.
            motif.steps.push_back(rng.Chance(0.7f) ? rng.Int(-1, 1) : rng.Int(-3, 3));
        }
    }
    return motif;
}

// The same rhythm with a few notes moved: the theme's answer when it comes back.
Motif Vary(Motif motif, Rng& rng) {
    // motif is a copy, so the stored theme stays intact for later bars, and the untouched lengths
    // still fill the bar.
    for (int& step : motif.steps) {
        if (rng.Chance(0.35f)) {
            step = rng.Int(-2, 2);
        }
    }
    return motif;
}

// A melodic line's voice: which instrument, how loud, where, and how far from the tune.
struct Voice {
    Instrument instrument;
    float amp;
    float pan;
    // Added in Play, after PlayMotif has snapped and clamped the line, so a shifted voice runs
    // parallel to the tune: degree 9 is doubled at 7.
    int shift = 0;      // scale degrees (-2 is a third below)
    // PlayMotif alone reads this; Cadence keeps its own timing.
    float stretch = 1;  // 2 plays the motif at half speed, over two bars
};

class Piece {
  public:
    // The clip is exactly as long as the bars that fill it, so the loop point falls on a beat: 5
    // sections of 32 beats at 0.4 s make 64 s.
    Piece(const Mood& m, std::uint64_t seed)
        : m_(m),
          form_(FormOf(m)),
          beat_(60.0f / m.bpm),
          step_(beat_ / 4.0f),
          builder_(static_cast<float>(form_.size()) * kBarsPerSection * 4 * beat_, seed, true,
                   kMusicChannels),
          rng_(seed) {}

    std::vector<float> Render() {
        // The motifs must be drawn before the first Section call, because Melody reads them.
        themeA_ = MakeMotif(m_.busy, rng_);
        themeB_ = MakeMotif(m_.busy, rng_);
        contrastA_ = MakeMotif(m_.busy, rng_);
        // A busy mood skips the draw and gets a calm rhythm here, in contrast to contrastA_; a
        // calm mood may get a busy one.
        contrastB_ = MakeMotif(!m_.busy && rng_.Chance(0.5f), rng_);
        for (std::size_t s = 0; s < form_.size(); ++s) {
            Section(form_[s], static_cast<int>(s) * kBarsPerSection, s + 1 == form_.size());
        }
        // Three quarters of a beat is three sixteenths, which keeps to the step grid: 0.5625 s at
        // 80 bpm.
        if (m_.echo > 0) {
            builder_.Echo(beat_ * 0.75f, 0.35f, m_.echo);
        }
        builder_.Reverb(0.7f, m_.reverb);
        builder_.LowPass(11000);
        return builder_.FinishAtLoudness(0.14f);
    }

  private:
    float BarStart(int bar) const { return bar * 4 * beat_; }
    bool HasDrums() const { return m_.drums != DrumStyle::None; }

    // bar counts from the start of the piece and places the notes in time; k counts within the
    // section and picks the chord and the place in the phrase.
    void Section(Part part, int firstBar, bool last) {
        const auto& chords = part == Part::Contrast ? m_.contrastChords : m_.themeChords;
        for (int k = 0; k < kBarsPerSection; ++k) {
            const int bar = firstBar + k;
            const int chord = chords[static_cast<std::size_t>(k)];
            Melody(part, bar, k, chord, last);
            BassBar(bar, chord, part == Part::Breakdown ? BassStyle::Whole : m_.bassStyle);
            PadBar(bar, chord, part == Part::Breakdown ? 0.08f : 0.05f);
            // A ChipLead arpeggio stays out of the theme and the contrast. The breakdown still
            // gets broken chords, because ArpeggioBar swaps in a harp there.
            if (part == Part::Breakdown || m_.arpeggio != Instrument::ChipLead ||
                part == Part::Return) {
                ArpeggioBar(bar, chord, part == Part::Breakdown);
            }
            Drums(part, bar, k);
        }
    }

    void Melody(Part part, int bar, int k, int chord, bool lastSection) {
        const Voice lead{m_.lead, 0.3f, 0.15f};
        const Voice counter{m_.counter, 0.26f, -0.2f};
        const bool cadence = k == kBarsPerSection - 1;
        const bool home = cadence && lastSection;
        switch (part) {
            case Part::Theme:
            case Part::Return: {
                // The eight bars run A A B and a half close, then A A B and a full close; Cadence
                // takes over bars 3 and 7.
                const Motif& motif = k == 2 || k == 6 ? themeB_ : themeA_;
                // Varied before the voice loop so that both voices play the same changed notes. A
                // return repeats the theme unchanged in its first bars, and bars 4 to 6 each draw
                // their own variation.
                const Motif varied = part == Part::Return && k >= 4 ? Vary(motif, rng_) : motif;
                for (const Voice& v : {lead, Voice{m_.counter, 0.15f, -0.45f, -2}}) {
                    if (part == Part::Theme && v.shift != 0) {
                        continue;  // the second voice waits for the return
                    }
                    if (cadence || k == 3) {
                        Cadence(bar, chord, home, k == 3, v);
                    } else {
                        PlayMotif(bar, chord, varied, v);
                    }
                }
                break;
            }
            case Part::Contrast:
                if (cadence) {
                    Cadence(bar, chord, home, false, counter);
                } else {
                    PlayMotif(bar, chord, k % 2 ? contrastB_ : contrastA_, counter);
                }
                break;
            case Part::Breakdown:
                // The theme slowed to half speed, softly, every other bar.
                if (k % 2 == 0 && !cadence) {
                    // The motif keeps to the chord of the bar it starts in, even in its second
                    // bar. The one begun in bar 6 runs on under the lead's cadence in bar 7.
                    PlayMotif(bar, chord, themeA_, Voice{m_.counter, 0.18f, -0.1f, 0, 2.0f});
                } else if (cadence) {
                    Cadence(bar, chord, home, false, Voice{m_.lead, 0.2f, 0.1f});
                }
                break;
        }
    }

    void Play(const Voice& v, float start, float length, int degree) {
        const float velocity = rng_.Range(0.9f, 1.05f);
        PlayNote(builder_, v.instrument,
                 {start, length, Degree(m_, degree + v.shift), v.amp * velocity, v.pan});
    }

    void PlayMotif(int bar, int chord, const Motif& motif, const Voice& v) {
        // The line is a running sum, each step starting from the degree last played. Over chord 0,
        // lengths 4 2 2 8 with steps 1 -1 1 0 give 10, snapped to 9; then 8, snapped to 7; then 8,
        // kept as a passing note off the beat; then 8, snapped to 7.
        int degree = chord + 7 + 2;  // the chord's third, an octave up
        int position = 0;
        for (std::size_t i = 0; i < motif.lengths.size(); ++i) {
            degree += motif.steps[i];
            if (position % 4 == 0) {
                degree = SnapToChord(degree, chord + 7);
            }
            // The range wins over the chord: over chord 5 a snapped 16 becomes 15. The clamped
            // value carries on to the next note, so repeated steps one way cannot drift off.
            degree = std::clamp(degree, 4, 15);
            const float length = motif.lengths[i] * step_ * v.stretch;
            Play(v, BarStart(bar) + position * step_ * v.stretch, length * 0.92f, degree);
            position += motif.lengths[i];
        }
    }

    // Three notes that settle on the chord (a half close) or, at the end, on the tonic so that
    // the piece comes home before it starts again.
    void Cadence(int bar, int chord, bool home, bool half, const Voice& v) {
        // Degree 7 is the tonic an octave up, taken at the end whatever the chord. A full close
        // falls, 9 8 7 or 8 7 7; a half close rises, 10 11 11 over chord 4. The three notes fill
        // the bar with 1, 1 and 2 beats. A full close draws its approach per call, so the two
        // voices of a return may differ.
        const int target = home ? 7 : chord + 7;
        const int approach = target + (half ? -1 : (rng_.Chance(0.5f) ? 1 : 2));
        const float t = BarStart(bar);
        Play(v, t, beat_ * 0.9f, approach);
        Play(v, t + beat_, beat_ * 0.9f, approach + (half ? 1 : -1) * (approach == target ? 0 : 1));
        Play(v, t + beat_ * 2, beat_ * 1.9f, target);
    }

    void BassBar(int bar, int chord, BassStyle style) {
        const int root = Degree(m_, chord) - 24;
        // Counted in scale steps, so the note stays in the scale: over chord 1 in minor it lies
        // six semitones above the root, not seven.
        const int fifth = Degree(m_, chord + 4) - 24;
        const float t = BarStart(bar);
        const Instrument bass = m_.bass;
        auto note = [&](float start, float length, int midi, float amp) {
            PlayNote(builder_, bass, {start, length, midi, amp, 0});
        };
        switch (style) {
            case BassStyle::Whole:
                note(t, beat_ * 4, root, 0.42f);
                break;
            case BassStyle::Half:
                note(t, beat_ * 2, root, 0.45f);
                note(t + beat_ * 2, beat_ * 2, fifth, 0.4f);
                break;
            case BassStyle::Eighths:
                for (int i = 0; i < 8; ++i) {
                    note(t + i * beat_ * 0.5f, beat_ * 0.45f, i == 7 ? fifth : root, 0.36f);
                }
                break;
            case BassStyle::Gallop:
                for (int b = 0; b < 4; ++b) {
                    for (const float off : {0.0f, 0.5f, 0.75f}) {
                        note(t + (b + off) * beat_, beat_ * 0.22f, b == 3 ? fifth : root, 0.34f);
                    }
                }
                break;
            case BassStyle::Walking: {
                const int tones[4] = {root, Degree(m_, chord + 2) - 24, fifth,
                                      Degree(m_, chord + 5) - 24};
                for (int b = 0; b < 4; ++b) {
                    note(t + b * beat_, beat_ * 0.9f, tones[b], 0.4f);
                }
                break;
            }
        }
    }

    void PadBar(int bar, int chord, float amp) {
        const float pans[3] = {-0.6f, 0.0f, 0.6f};
        for (int tone = 0; tone < 3; ++tone) {
            // Every other scale degree stacks up a triad, so the scale decides whether it is major
            // or minor.
            PlayNote(
                builder_, m_.pad,
                {BarStart(bar), beat_ * 4, Degree(m_, chord + tone * 2) - 12, amp, pans[tone]});
        }
    }

    void ArpeggioBar(int bar, int chord, bool slow) {
        const int pattern[8] = {0, 2, 4, 7, 4, 2, 0, 2};
        // The breakdown slows a busy mood from 16 sixteenths to 8 eighths; either way the notes
        // fill one bar.
        const bool fast = m_.busy && !slow;
        const float unit = fast ? beat_ * 0.25f : beat_ * 0.5f;
        const int count = fast ? 16 : 8;
        const Instrument sound = slow ? Instrument::Harp : m_.arpeggio;
        for (int i = 0; i < count; ++i) {
            // The broken chord sways from one side to the other.
            const float pan = (i % 4 < 2 ? -0.55f : 0.55f);
            PlayNote(builder_, sound,
                     {BarStart(bar) + i * unit, unit * 0.8f, Degree(m_, chord + pattern[i % 8]),
                      sound == Instrument::ChipLead ? 0.06f : 0.12f, pan});
        }
    }

    // One character per sixteenth: k kick, s snare, h hat, o open hat, t timpani, H/M/L toms
    // from high to low, '.' rest.
    std::string_view Pattern(Part part, int k) const {
        // A pattern that is not empty needs exactly 16 characters: Drums sets them one step_ apart
        // without checking, so a longer one would spill into the next bar.
        const bool fill = k == kBarsPerSection - 1;
        switch (m_.drums) {
            case DrumStyle::None:
                return "";
            case DrumStyle::Soft:
                return fill ? "k.h.s.h.k.h.s.ss" : "k.h.h.h.s.h.h.h.";
            case DrumStyle::March:
                if (fill) {
                    return "t...t...tttttttt";
                }
                return part == Part::Return ? "t.......t.t.t..." : "t.......t...t...";
            case DrumStyle::Rock:
                if (fill) {
                    return "k.h.s.h.ssHHMMLL";
                }
                return part == Part::Return ? "k.hos.hok.kks.ho" : "k.h.s.h.k.kks.h.";
            case DrumStyle::Driving:
                if (fill) {
                    return "khhhskhhssHHMMLL";
                }
                return "khhhskhhkhkhskhh";
            case DrumStyle::Double:
                if (fill) {
                    return "kkkkskkkssHHMMLL";
                }
                return part == Part::Return ? "kkhkskhkkkhkskho" : "kkhkskhkkkhkskhs";
        }
        return "";
    }

    void Drums(Part part, int bar, int k) {
        if (!HasDrums()) {
            return;
        }
        if (part == Part::Breakdown) {
            // The drums rest and come back with a roll into the next section.
            if (k == kBarsPerSection - 1) {
                // The roll fills the last two beats, its eight strokes swelling from 0.1 to 0.31.
                for (int i = 8; i < 16; ++i) {
                    PlayDrum(builder_, m_.drums == DrumStyle::March ? Drum::Timpani : Drum::Snare,
                             BarStart(bar) + i * step_, 0.1f + 0.03f * (i - 8), m_.root - 24);
                }
            }
            return;
        }
        // Breakdowns have already returned, so the crash marks the first beat of the other
        // sections.
        if (k == 0 && m_.drums != DrumStyle::March && m_.drums != DrumStyle::Soft) {
            PlayDrum(builder_, Drum::Crash, BarStart(bar), 0.22f);
        }
        const std::string_view pattern = Pattern(part, k);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const float t = BarStart(bar) + static_cast<float>(i) * step_;
            const float soft = m_.drums == DrumStyle::Soft ? 0.5f : 1.0f;
            switch (pattern[i]) {
                case 'k':
                    PlayDrum(builder_, Drum::Kick, t, 0.6f * soft);
                    break;
                case 's':
                    PlayDrum(builder_, Drum::Snare, t, 0.32f * soft);
                    break;
                case 'h':
                    // Hats on a beat are louder. Of the patterns above, the plain Soft one has
                    // them there, at steps 4 and 12.
                    PlayDrum(builder_, Drum::Hat, t, (i % 4 == 0 ? 0.12f : 0.08f) * soft);
                    break;
                case 'o':
                    PlayDrum(builder_, Drum::OpenHat, t, 0.08f * soft);
                    break;
                case 't':
                    PlayDrum(builder_, Drum::Timpani, t, 0.45f, m_.root - 24);
                    break;
                case 'H':
                    PlayDrum(builder_, Drum::Tom, t, 0.45f, 52);
                    break;
                case 'M':
                    PlayDrum(builder_, Drum::Tom, t, 0.45f, 47);
                    break;
                case 'L':
                    PlayDrum(builder_, Drum::Tom, t, 0.45f, 43);
                    break;
                default:
                    break;
            }
        }
    }

    // Members initialise in the order declared here: step_ needs beat_, and builder_ needs form_
    // and beat_, so those must stay ahead.
    const Mood m_;
    const std::vector<Part> form_;
    const float beat_;
    const float step_;
    ClipBuilder builder_;
    Rng rng_;
    Motif themeA_, themeB_, contrastA_, contrastB_;
};

}  // namespace

std::vector<float> ComposeMusic(Clip clip) {
    if (!IsMusicClip(clip)) {
        return {};
    }
    // The name fixes the seed, so renaming a clip changes its tune.
    Piece piece(MoodOf(clip), HashText(ClipName(clip)));
    return piece.Render();
}

std::vector<float> ComposeFanfare() {
    ClipBuilder c(3.6f, HashText("AudioClipWinBattle"));
    // C major: a rising call on the triad, a held chord, and the timpani under it.
    struct Hit {
        float start;
        float length;
        int notes[3];
    };
    // The chords go C, F, G, C. Each row starts with its lowest note, because the bass below
    // doubles notes[0] two octaves down. The last chord ends at 3.42 s, leaving 0.18 s of the clip
    // for its tail.
    const Hit hits[] = {{0.0f, 0.14f, {67, 72, 76}},  {0.16f, 0.14f, {67, 72, 76}},
                        {0.32f, 0.14f, {67, 72, 76}}, {0.48f, 0.5f, {69, 72, 77}},
                        {1.0f, 0.5f, {71, 74, 79}},   {1.52f, 1.9f, {72, 76, 84}}};
    for (const Hit& h : hits) {
        for (int v = 0; v < 3; ++v) {
            PlayNote(c, Instrument::Brass, {h.start, h.length, h.notes[v], 0.3f, 0});
        }
        PlayNote(c, Instrument::SynthBass, {h.start, h.length, h.notes[0] - 24, 0.3f, 0});
    }
    // Ten strokes from 1.0 s to 1.45 s grow from 0.12 to 0.30 and lead into the loud one under the
    // final chord.
    for (int i = 0; i < 10; ++i) {
        PlayDrum(c, Drum::Timpani, 1.0f + i * 0.05f, 0.12f + i * 0.02f, 48);
    }
    PlayDrum(c, Drum::Timpani, 1.52f, 0.6f, 48);
    PlayDrum(c, Drum::Crash, 1.52f, 0.25f);
    c.Reverb(0.6f, 0.3f);
    return c.Finish(0.85f);
}

}  // namespace bs::assets
