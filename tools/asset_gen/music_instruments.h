#pragma once

#include "synth.h"

namespace bs::assets {

// The instruments of the generated music, each built from the synthesiser's layers.
enum class Instrument {
    Flute,      // sine with a breath of noise and a late vibrato
    Brass,      // detuned saws whose filter opens with each note
    Strings,    // a slow-bowed section of detuned saws, spread wide
    Organ,      // held drawbar tones
    ChipLead,   // a filtered narrow square, for the battles' bite
    Celesta,    // a soft bell
    Harp,       // a plucked string
    SynthBass,  // a filtered saw over a sine an octave down
    PluckBass,  // a plucked low string over a sine
};

enum class Drum { Kick, Snare, Hat, OpenHat, Crash, Tom, Timpani };

struct NoteEvent {
    float start = 0;   // seconds
    float length = 0;  // seconds the note is held
    int midi = 60;
    float amp = 0.3f;
    float pan = 0;
};

void PlayNote(ClipBuilder& builder, Instrument instrument, const NoteEvent& note);

// `pitch` is a MIDI note for the tuned drums (tom, timpani) and ignored by the others.
void PlayDrum(ClipBuilder& builder, Drum drum, float start, float amp, int pitch = 45);

}  // namespace bs::assets
