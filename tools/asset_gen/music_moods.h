#pragma once

#include <array>

#include "music_instruments.h"
#include "shell/clip.h"

namespace bs::assets {

using Scale = std::array<int, 7>;  // semitones of the seven degrees above the tonic

enum class BassStyle { Whole, Half, Eighths, Gallop, Walking };
enum class DrumStyle { None, Soft, Rock, Driving, March, Double };

// What a music clip sounds like: its key, speed and band. The piece itself (sections, melody,
// fills) is composed from this by ComposeMusic.
struct Mood {
    float bpm;
    int root;  // MIDI note of the tonic in the melody's octave
    Scale scale;
    std::array<int, 8> themeChords;     // scale degree (0-based) of each bar's chord
    std::array<int, 8> contrastChords;  // of the contrasting section; ends where the theme begins
    Instrument lead;
    Instrument counter;  // leads the contrast and the breakdown, doubles the return
    Instrument arpeggio;
    Instrument pad;
    Instrument bass;
    BassStyle bassStyle;
    DrumStyle drums;
    bool busy;     // eighths and sixteenths rather than quarters and halves
    float echo;    // echo mix, 0 for none
    float reverb;  // hall mix
};

// The mood of a music clip; a plain one for any other clip.
Mood MoodOf(Clip clip);

}  // namespace bs::assets
