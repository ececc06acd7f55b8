/*
 * Turns a note or a drum hit into layers of synthesised sound, added to the caller's ClipBuilder.
 * PlayNote converts the MIDI number to hertz once and builds the layers from multiples of that
 * frequency and shares of the note's amplitude. PlayDrum works mostly with fixed frequencies and
 * lengths, and reads pitch for toms and timpani. Neither keeps state between calls.
 */
#include "music_instruments.h"

#include <algorithm>

namespace bs::assets {

void PlayNote(ClipBuilder& b, Instrument instrument, const NoteEvent& n) {
    const float hz = NoteHz(static_cast<float>(n.midi));
    // Long notes sing with vibrato; short ones would only wobble.
    const float vibrato = n.length > 0.45f ? 0.005f : 0.0f;
    switch (instrument) {
        case Instrument::Flute:
            b.Tone({n.start, n.length, Wave::Sine, hz, hz, n.amp, 0.04f, 0.6f, 0.5f, 5.0f, vibrato,
                    n.pan});
            b.Tone({n.start, n.length, Wave::Triangle, hz * 2, hz * 2, n.amp * 0.12f, 0.05f, 1.0f,
                    0.5f, 5.0f, vibrato, n.pan});
            // The breath covers just the onset, and min keeps it from outlasting a very short
            // note.
            b.Noise({n.start, std::min(0.12f, n.length), n.amp * 0.25f, 0.01f, 4.0f,
                     FilterMode::BandPass, hz * 2, hz * 2, 0.7f, n.pan});
            break;
        case Instrument::Brass:
            // Two saws 0.3% either side of the pitch beat slowly against each other: 438.7 and
            // 441.3 Hz around 440.
            for (const float detune : {0.997f, 1.003f}) {
                b.Tone({n.start, n.length, Wave::Saw, hz * detune, hz * detune, n.amp * 0.6f,
                        0.035f, 0.9f, 0.5f, 5.5f, vibrato * 0.6f, n.pan, hz * 7.0f, 0.75f});
            }
            break;
        case Instrument::Strings: {
            // The attack shrinks with the note, so a short one still speaks: 0.175 s for a note of
            // 0.5 s.
            const float attack = std::min(0.25f, n.length * 0.35f);
            const float spread[3] = {-0.35f, 0.0f, 0.35f};
            const float detune[3] = {0.996f, 1.0f, 1.004f};
            for (int v = 0; v < 3; ++v) {
                // The extra 5% of length laps over the start of a following note. Each saw has its
                // own vibrato rate, 5.2, 5.6 or 6.0, so the three do not waver together. The clamp
                // holds the spread within the stereo range for notes already panned far out.
                b.Tone({n.start, n.length * 1.05f, Wave::Saw, hz * detune[v], hz * detune[v],
                        n.amp * 0.4f, attack, 0.4f, 0.5f, 5.2f + v * 0.4f, 0.004f,
                        std::clamp(n.pan + spread[v], -1.0f, 1.0f), hz * 4.5f, 0.2f});
            }
            break;
        }
        case Instrument::Organ:
            b.Tone({n.start, n.length, Wave::Organ, hz, hz, n.amp, 0.012f, 0.15f, 0.5f, 6.0f,
                    vibrato * 0.5f, n.pan});
            b.Tone({n.start, n.length, Wave::Sine, hz * 0.5f, hz * 0.5f, n.amp * 0.35f, 0.012f,
                    0.15f, 0.5f, 0, 0, n.pan});
            break;
        case Instrument::ChipLead:
            b.Tone({n.start, n.length, Wave::Square, hz, hz, n.amp * 0.8f, 0.006f, 0.9f, 0.3f, 5.5f,
                    vibrato, n.pan, hz * 8.0f, 0.6f});
            break;
        case Instrument::Celesta:
            // The minimum length lets a quick note ring on past its written end, over the notes
            // that follow.
            b.Bell({n.start, std::max(n.length, 1.2f), hz, 4.0f, 1.2f, n.amp * 0.7f, 4.0f, n.pan});
            b.Tone({n.start, std::max(n.length, 1.2f), Wave::Sine, hz, hz, n.amp * 0.4f, 0.003f,
                    4.0f, 0.5f, 0, 0, n.pan});
            break;
        case Instrument::Harp:
            b.Pluck({n.start, std::max(n.length, 0.9f), hz, n.amp, 0.35f, n.pan});
            break;
        case Instrument::SynthBass:
            // Both layers sound at the note's own pitch; the sine gives weight under the filtered
            // saw.
            b.Tone({n.start, n.length, Wave::Saw, hz, hz, n.amp * 0.55f, 0.006f, 1.2f, 0.5f, 0, 0,
                    n.pan, hz * 6.0f, 0.7f});
            b.Tone({n.start, n.length, Wave::Sine, hz, hz, n.amp * 0.6f, 0.006f, 0.8f, 0.5f, 0, 0,
                    n.pan});
            break;
        case Instrument::PluckBass:
            // The pluck rings for at least 0.4 s, while the sine stops with the written note.
            b.Pluck({n.start, std::max(n.length, 0.4f), hz, n.amp * 0.7f, 0.6f, n.pan});
            b.Tone({n.start, n.length, Wave::Sine, hz, hz, n.amp * 0.6f, 0.005f, 1.5f, 0.5f, 0, 0,
                    n.pan});
            break;
    }
}

void PlayDrum(ClipBuilder& b, Drum drum, float t, float amp, int pitch) {
    using F = FilterMode;
    switch (drum) {
        case Drum::Kick:
            // The fall from 140 to 42 Hz makes the thump, and the short noise below adds the
            // click.
            b.Tone({t, 0.22f, Wave::Sine, 140, 42, amp, 0.002f, 3.5f});
            b.Noise({t, 0.02f, amp * 0.3f, 0.001f, 6.0f, F::LowPass, 3000, 1000, 0.1f});
            break;
        case Drum::Snare:
            b.Noise({t, 0.18f, amp, 0.001f, 5.0f, F::BandPass, 3200, 1800, 0.25f, 0.05f});
            b.Noise({t, 0.12f, amp * 0.5f, 0.001f, 6.0f, F::HighPass, 6000, 6000, 0.1f, 0.05f});
            b.Tone({t, 0.09f, Wave::Triangle, 200, 160, amp * 0.6f, 0.001f, 5.0f});
            break;
        case Drum::Hat:
            b.Noise({t, 0.04f, amp, 0.001f, 6.0f, F::HighPass, 8000, 8000, 0.2f, 0.35f});
            break;
        case Drum::OpenHat:
            b.Noise({t, 0.25f, amp, 0.001f, 4.0f, F::HighPass, 7500, 7500, 0.2f, 0.35f});
            break;
        case Drum::Crash:
            // Two noise bands of different length are panned to opposite sides, which makes the
            // crash wide.
            b.Noise({t, 1.6f, amp, 0.001f, 4.0f, F::HighPass, 5000, 6500, 0.1f, -0.4f});
            b.Noise({t, 1.2f, amp * 0.5f, 0.001f, 4.0f, F::BandPass, 4000, 3000, 0.4f, 0.4f});
            break;
        case Drum::Tom: {
            const float hz = NoteHz(static_cast<float>(pitch));
            // The pitch drops a fifth onto the tuned note. The pan comes from the pitch: 52 and 47
            // sit in the centre, 43 at 0.2.
            b.Tone({t, 0.3f, Wave::Sine, hz * 1.5f, hz, amp, 0.002f, 3.5f, 0.5f, 0, 0,
                    (pitch % 5 - 2) * 0.2f});
            break;
        }
        case Drum::Timpani: {
            const float hz = NoteHz(static_cast<float>(pitch));
            b.Tone({t, 0.9f, Wave::Sine, hz, hz * 0.98f, amp, 0.003f, 3.0f});
            // A quieter partial a fifth above, sagging by the same 2% as the main tone, so the
            // interval holds.
            b.Tone({t, 0.6f, Wave::Sine, hz * 1.5f, hz * 1.47f, amp * 0.3f, 0.003f, 4.0f});
            b.Noise({t, 0.15f, amp * 0.35f, 0.002f, 4.0f, F::LowPass, 600, 200, 0.2f});
            break;
        }
    }
}

}  // namespace bs::assets
