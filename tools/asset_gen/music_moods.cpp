/*
 * Holds the musical settings per clip: tempo, tonic, scale, two rows of eight chords, instruments,
 * bass and drum styles, and a few further values. MoodOf picks a set by clip and returns it by
 * value; the composer derives the form, the notes and their timing from it. Chords are zero-based
 * scale degrees, not semitones, so the same row sounds different on another scale.
 */
#include "music_moods.h"

namespace bs::assets {
namespace {

// Semitones above the tonic for the seven degrees. The composer indexes them 0 to 6 and adds 12
// per octave, so a scale starts at 0 and stays below 12.
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
// Minor with the seventh raised from 10 to 11, which makes the chord on degree 4 major: 7, 11, 14
// where kMinor gives 7, 10, 14.
constexpr Scale kHarmonic = {0, 2, 3, 5, 7, 8, 11};
constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Scale kPhrygian = {0, 1, 3, 5, 7, 8, 10};

using I = Instrument;

}  // namespace

// The braces fill Mood by position, so the values must keep to its field order; neighbours of one
// type, such as the instruments or the chord rows, could be swapped without a compile error. Each
// first row opens on the tonic chord, 0, and each second row away from it, on 3 or 5.
Mood MoodOf(Clip clip) {
    Mood m{};
    switch (clip) {
        case Clip::AudioClipBgmFirstFloor:  // the camp: warm, unhurried
            // At 92 bpm a section lasts 20.9 s, and three just pass the composer's minimum of 62
            // s; at 93 bpm the piece would grow to four.
            m = {92,
                 65,
                 kMajor,
                 {0, 5, 3, 4, 0, 5, 1, 4},
                 {3, 4, 2, 5, 3, 4, 1, 4},
                 I::Flute,
                 I::Celesta,
                 I::Harp,
                 I::Strings,
                 I::PluckBass,
                 BassStyle::Half,
                 DrumStyle::Soft,
                 false,
                 0.15f,
                 0.35f};
            break;
        case Clip::AudioClipBgmDungeon:  // the tower: sparse and echoing
            // With DrumStyle::None the breakdown's closing roll is left out too.
            m = {80,
                 62,
                 kDorian,
                 {0, 6, 5, 0, 0, 3, 6, 0},
                 {3, 2, 6, 5, 3, 2, 4, 6},
                 I::Flute,
                 I::Organ,
                 I::Harp,
                 I::Strings,
                 I::SynthBass,
                 BassStyle::Whole,
                 DrumStyle::None,
                 false,
                 0.35f,
                 0.5f};
            break;
        case Clip::AudioClipBgmBattle:
            m = {150,
                 69,
                 kMinor,
                 {0, 5, 2, 6, 0, 5, 3, 4},
                 {3, 4, 0, 5, 3, 6, 1, 4},
                 I::Brass,
                 I::Strings,
                 I::ChipLead,
                 I::Organ,
                 I::SynthBass,
                 BassStyle::Eighths,
                 DrumStyle::Rock,
                 true,
                 0.1f,
                 0.2f};
            break;
        case Clip::AudioClipBgmNPCBattle:
            // Chord 1 in this scale lies a single semitone above the tonic, 65 against 64, and the
            // first row opens by swaying between the two.
            m = {140,
                 64,
                 kPhrygian,
                 {0, 1, 0, 6, 0, 1, 5, 6},
                 {5, 6, 0, 1, 5, 3, 6, 6},
                 I::ChipLead,
                 I::Brass,
                 I::Harp,
                 I::Strings,
                 I::SynthBass,
                 BassStyle::Gallop,
                 DrumStyle::Rock,
                 true,
                 0.12f,
                 0.2f};
            break;
        case Clip::AudioClipBgmBossBattle01:
            m = {160,
                 60,
                 kMinor,
                 {0, 0, 5, 6, 0, 3, 4, 4},
                 {5, 6, 3, 4, 5, 6, 3, 4},
                 I::Brass,
                 I::Organ,
                 I::ChipLead,
                 I::Strings,
                 I::SynthBass,
                 BassStyle::Eighths,
                 DrumStyle::Driving,
                 true,
                 0.1f,
                 0.25f};
            break;
        case Clip::AudioClipBgmBossBattle02:
            // Both rows end on chord 4, which is major in this scale: 73, 77 and 80 over the tonic
            // 66.
            m = {164,
                 66,
                 kHarmonic,
                 {0, 5, 3, 4, 0, 5, 1, 4},
                 {3, 0, 5, 4, 3, 0, 1, 4},
                 I::Strings,
                 I::Brass,
                 I::Harp,
                 I::Organ,
                 I::SynthBass,
                 BassStyle::Gallop,
                 DrumStyle::Driving,
                 true,
                 0.1f,
                 0.25f};
            break;
        case Clip::AudioClipBgmBossBattle03:
            // The first row steps down the scale, 0 6 5 4, and does so twice.
            m = {170,
                 62,
                 kHarmonic,
                 {0, 6, 5, 4, 0, 6, 5, 4},
                 {3, 4, 5, 4, 3, 1, 6, 4},
                 I::ChipLead,
                 I::Strings,
                 I::Celesta,
                 I::Organ,
                 I::SynthBass,
                 BassStyle::Eighths,
                 DrumStyle::Double,
                 true,
                 0.1f,
                 0.25f};
            break;
        case Clip::AudioClipBgmLastBossBattle:
            // The fastest set: a section takes about 11 s, so the piece needs six of them.
            m = {174,
                 71,
                 kHarmonic,
                 {0, 3, 5, 4, 0, 1, 6, 4},
                 {5, 3, 0, 4, 5, 1, 6, 4},
                 I::Organ,
                 I::Brass,
                 I::Harp,
                 I::Strings,
                 I::SynthBass,
                 BassStyle::Gallop,
                 DrumStyle::Double,
                 true,
                 0.15f,
                 0.3f};
            break;
        case Clip::AudioClipBgmTitle:  // bells over timpani
            // The slowest set, with sections of 26.7 s. The timpani are tuned to the tonic, 64 -
            // 24 = 40, whatever the chord.
            m = {72,
                 64,
                 kMinor,
                 {0, 5, 2, 6, 0, 3, 5, 4},
                 {5, 3, 0, 4, 5, 6, 3, 4},
                 I::Celesta,
                 I::Strings,
                 I::Harp,
                 I::Strings,
                 I::SynthBass,
                 BassStyle::Whole,
                 DrumStyle::March,
                 false,
                 0.2f,
                 0.5f};
            break;
        case Clip::AudioClipBgmEnding:  // gentle, walking home
            // The walking bass climbs root, third, fifth, sixth; on chord 0 that is 48, 52, 55,
            // 57.
            m = {80,
                 72,
                 kMajor,
                 {0, 4, 5, 3, 0, 4, 3, 4},
                 {5, 2, 3, 0, 5, 2, 1, 4},
                 I::Flute,
                 I::Strings,
                 I::Harp,
                 I::Strings,
                 I::PluckBass,
                 BassStyle::Walking,
                 DrumStyle::None,
                 false,
                 0.2f,
                 0.45f};
            break;
        default:
            // A music clip without a case above gets this set: sections of 16 s, four of them, 64
            // s in all.
            m = {120,
                 60,
                 kMajor,
                 {0, 3, 4, 0, 0, 3, 4, 0},
                 {3, 4, 0, 4, 3, 4, 0, 4},
                 I::Flute,
                 I::Strings,
                 I::Harp,
                 I::Strings,
                 I::SynthBass,
                 BassStyle::Half,
                 DrumStyle::None,
                 false,
                 0.0f,
                 0.2f};
            break;
    }
    return m;
}

}  // namespace bs::assets
