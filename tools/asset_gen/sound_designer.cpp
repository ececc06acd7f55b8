/*
 * Builds every sound of the game and writes it out as WAV data. WriteSounds goes through all
 * clips, having music composed on other threads and getting the rest from DesignEffect. That picks
 * a recipe for the clip and layers tones, noise, bells and crackle in a ClipBuilder, mostly
 * through the small family functions, whose variant number makes a sound longer, fuller or
 * different in pitch. Times are in seconds from the start of the clip. Calls that take no start
 * time, such as Drive, LowPass and Echo, come after the layers.
 */
#include "sound_designer.h"

#include <future>
#include <string>
#include <vector>

#include "music_composer.h"
#include "synth.h"

namespace bs::assets {
namespace {

using F = FilterMode;

// --- Families of sounds, each with a variant number from 1 to 3 ---

void Swish(ClipBuilder& c, float start, float length, float high, float low, float amp) {
    // The band of noise moves from the first frequency to the second, so passing a high one first
    // gives a falling whoosh.
    c.Noise({start, length, amp, 0.02f, 3.0f, F::BandPass, high, low, 0.6f});
}

// The tone drops to 40% of its pitch, for example from 90 to 36 Hz, which gives the weight; the
// shorter noise on top gives the contact.
void Thud(ClipBuilder& c, float start, float pitch, float amp) {
    c.Tone({start, 0.18f, Wave::Sine, pitch, pitch * 0.4f, amp, 0.002f, 5.0f});
    c.Noise({start, 0.08f, amp * 0.6f, 0.001f, 6.0f, F::LowPass, 900, 200, 0.2f});
}

void Ring(ClipBuilder& c, float start, float freq, float amp, float length) {
    // The second bell, at 2.76 times the frequency, is no whole multiple of the first, and that
    // makes the sound metallic rather than musical. It is quieter and shorter, so the lower one
    // rings on alone.
    c.Bell({start, length, freq, 1.41f, 2.5f, amp, 6.0f});
    c.Bell({start, length * 0.8f, freq * 2.76f, 1.0f, 0.8f, amp * 0.3f, 8.0f});
}

// The variants build on each other: 2 adds a metallic ring to the whoosh, and 3 adds a second
// whoosh at 0.13 as well.
void Slash(ClipBuilder& c, int v) {
    Swish(c, 0, 0.22f, 6000, 900, 0.9f);
    if (v >= 2) {
        Ring(c, 0.05f, 2300, 0.18f, 0.35f);
    }
    if (v == 3) {
        Swish(c, 0.13f, 0.2f, 7000, 1200, 0.8f);
    }
}

void Blow(ClipBuilder& c, int v) {
    Swish(c, 0, 0.08f, 2500, 600, 0.3f);
    // The pitch falls with the variant, 120, 100 and 80 Hz, so higher ones sound heavier.
    Thud(c, 0.05f, 140 - v * 20.0f, 0.9f);
    if (v == 3) {
        Thud(c, 0.2f, 90, 0.8f);
        c.Drive(2.0f);
    }
}

// Variant 3 is three quick thrusts at 0, 0.1 and 0.2; variant 2 is a single one with a ring.
void Stab(ClipBuilder& c, int v) {
    for (int i = 0; i < (v == 3 ? 3 : 1); ++i) {
        const float t = i * 0.1f;
        c.Noise({t, 0.09f, 0.8f, 0.001f, 5.0f, F::HighPass, 3000, 1500, 0.3f});
        c.Tone({t, 0.1f, Wave::Saw, 900, 300, 0.3f, 0.001f, 6.0f});
    }
    if (v == 2) {
        Ring(c, 0.02f, 3100, 0.15f, 0.3f);
    }
}

void Arrow(ClipBuilder& c, int v) {
    if (v == 2) {
        c.Tone({0, 0.15f, Wave::Triangle, 330, 300, 0.5f, 0.001f, 6.0f});  // the string's twang
    }
    for (int i = 0; i < (v == 3 ? 3 : 1); ++i) {
        const float t = 0.05f + i * 0.12f;
        c.Noise({t, 0.25f, 0.6f, 0.08f, 2.0f, F::BandPass, 1500, 4500, 0.7f});
        // The hit falls where the flight noise ends. The three arrows of variant 3 leave at 0.05,
        // 0.17 and 0.29 and land at 0.30, 0.42 and 0.54.
        Thud(c, t + 0.25f, 220, 0.5f);
    }
}

// The variant is the number of strikes, 0.22 apart, and also stretches the low rumble under them.
void Thunder(ClipBuilder& c, int v) {
    for (int i = 0; i < v; ++i) {
        const float t = i * 0.22f;
        c.Noise({t, 0.12f, 1.0f, 0.001f, 4.0f, F::HighPass, 2500, 1200, 0.2f});
        c.Crackle(t, 0.2f, 900, 0.6f);
    }
    c.Noise({0.05f, 0.5f + v * 0.3f, 0.9f, 0.02f, 2.5f, F::LowPass, 400, 90, 0.3f});
    c.Drive(1.5f);
}

// The variant sets how bright and how crackling the fire is, while the length is passed
// separately, so a monster's fire can use variant 2 at 0.7 seconds instead of 0.8.
void Flame(ClipBuilder& c, int v, float length) {
    c.Noise({0, length, 0.8f, 0.06f, 1.8f, F::LowPass, 1200 + v * 300.0f, 500, 0.2f});
    c.Noise({0, length * 0.7f, 0.3f, 0.02f, 2.5f, F::BandPass, 2500, 900, 0.4f});
    c.Crackle(0.05f, length, 60 + v * 40.0f, 0.5f);
}

// Plays 5, 7 or 9 bells, 0.06 apart, at random pitches. In variant 3 the last starts at 0.48 and
// ends at 0.98, just inside the one-second clip; more bells would need a longer Length. The
// generator is seeded by the caller, so the pitches are the same on every run.
void Ice(ClipBuilder& c, int v, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 3 + v * 2; ++i) {
        c.Bell({i * 0.06f, 0.5f, rng.Range(2000, 4200), 3.5f, 1.5f, 0.25f, 6.0f});
    }
    c.Noise({0, 0.5f, 0.3f, 0.02f, 3.0f, F::HighPass, 6000, 3000, 0.3f});
}

void Wind(ClipBuilder& c, int v) {
    const float length = 0.6f + v * 0.2f;
    c.Noise({0, length, 0.9f, 0.15f, 1.2f, F::BandPass, 500, 1800, 0.85f});
    c.Noise({0.1f, length * 0.8f, 0.5f, 0.1f, 1.5f, F::BandPass, 1400, 600, 0.85f});
}

void Earth(ClipBuilder& c, int v) {
    c.Noise({0, 0.8f, 1.0f, 0.05f, 2.0f, F::LowPass, 300, 80, 0.3f});
    for (int i = 0; i < 2 + v; ++i) {
        // Gives 3, 4 or 5 falling rocks, each 10 Hz lower than the one before. The fifth lands at
        // 0.7 with a pitch of 70 Hz.
        Thud(c, 0.1f + i * 0.15f, 110 - i * 10.0f, 0.7f);
    }
    c.Crackle(0.05f, 0.6f, 50, 0.4f);
    c.Drive(1.6f);
}

void Dark(ClipBuilder& c, int v) {
    // Three copies at 110, 111.32 and 108.68 Hz drift against each other, which gives a thick,
    // uneasy beating that one tone would not have. All of them slide down an octave.
    for (const float detune : {1.0f, 1.012f, 0.988f}) {
        c.Tone({0, 0.9f, Wave::Saw, 110 * detune, 55 * detune, 0.25f, 0.3f, 1.5f});
    }
    c.Tone({0, 0.9f, Wave::Sine, 70 + v * 10.0f, 40, 0.5f, 0.2f, 1.5f, 0.5f, 6, 0.05f});
    c.Noise({0, 0.9f, 0.3f, 0.4f, 1.0f, F::BandPass, 300, 900, 0.8f});
    c.LowPass(2500);
}

// The notes climb a major chord in steps of 4, 3 and 5 semitones. Variant 2 plays them as written,
// 1 is two semitones lower and 3 two higher; the sweep at the end is the same for all.
void Shine(ClipBuilder& c, int v) {
    const float notes[4] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        c.Bell({i * 0.07f, 0.6f, NoteHz(notes[i] + (v - 2) * 2.0f), 2.0f, 1.2f, 0.3f, 4.0f});
    }
    c.Tone({0, 0.8f, Wave::Sine, NoteHz(96), NoteHz(100), 0.2f, 0.2f, 2.0f, 0.5f, 7, 0.01f});
}

// A splash followed by 6, 8 or 10 drops, each a short tone rising to 1.8 times its pitch. Two
// numbers are drawn for a drop, pitch first and then start time, so another order of draws would
// change every water sound.
void Water(ClipBuilder& c, int v, std::uint64_t seed) {
    c.Noise({0, 0.35f, 0.8f, 0.005f, 4.0f, F::BandPass, 1800, 600, 0.5f});
    Rng rng(seed);
    for (int i = 0; i < 4 + v * 2; ++i) {
        const float f = rng.Range(400, 1200);
        c.Tone({rng.Range(0.05f, 0.5f), 0.07f, Wave::Sine, f, f * 1.8f, 0.3f, 0.005f, 3.0f});
    }
}

void Explosion(ClipBuilder& c, float size) {
    c.Noise({0, 1.2f * size, 1.0f, 0.002f, 2.5f, F::LowPass, 3000, 100, 0.2f});
    c.Tone({0, 0.5f * size, Wave::Sine, 90, 30, 0.9f, 0.002f, 3.0f});
    c.Crackle(0.05f, 0.6f * size, 200, 0.5f);
    c.Drive(2.5f);
}

// Notes start `step` apart but last `length`, so a length above the step lets them overlap into a
// chord. Five notes at 0.08 and 0.4 end at 4 * 0.08 + 0.4 = 0.72.
void Arpeggio(ClipBuilder& c, std::initializer_list<float> notes, float step, Wave wave,
              float length, float amp) {
    float t = 0;
    for (const float n : notes) {
        c.Tone({t, length, wave, NoteHz(n), NoteHz(n), amp, 0.005f, 3.0f, 0.5f});
        t += step;
    }
}

// The voice sinks to 70% of its pitch while noise at half the loudness adds breath.
void Growl(ClipBuilder& c, float start, float length, float pitch, float amp) {
    c.Tone({start, length, Wave::Saw, pitch, pitch * 0.7f, amp, 0.03f, 1.5f, 0.5f, 23, 0.06f});
    c.Noise({start, length, amp * 0.5f, 0.03f, 1.5f, F::BandPass, 700, 400, 0.7f});
}

// Seconds to reserve for an effect. When a recipe gets longer its entry here has to grow with it:
// the fall, for example, ends with a thud from 0.95 to 1.13 and so has 1.2, not the default 1.
float Length(Clip clip) {
    switch (clip) {
        case Clip::AudioClipButtonPush:
        case Clip::AudioClipTreasureBoxButton:
            return 0.12f;
        case Clip::AudioClipGameover:
            return 3.0f;
        case Clip::AudioClipWinBattle:
            return 2.2f;
        case Clip::AudioClipDevil:
        case Clip::AudioClipGoddess:
            return 1.8f;
        case Clip::AudioClipLevelUp:
            return 1.3f;
        case Clip::AudioClipBombTreasureBox:
        case Clip::AudioClipMagic_Bomb02:
            return 1.5f;
        case Clip::AudioClipWarp:
        case Clip::AudioClipDarkFall:
            return 1.2f;
        default:
            return 1.0f;
    }
}

}  // namespace

std::vector<float> DesignEffect(Clip clip) {
    // The seed comes from the clip's name, so it is the same on every run and independent of the
    // clip's position in the enum. Renaming a clip changes its random parts.
    const auto seed = HashText(ClipName(clip));
    ClipBuilder c(Length(clip), seed);
    switch (clip) {
        case Clip::AudioClipButtonPush:
            c.Tone({0, 0.05f, Wave::Square, 1320, 1100, 0.4f, 0.001f, 6.0f, 0.25f});
            c.Noise({0, 0.02f, 0.3f, 0.001f, 8.0f, F::HighPass, 4000, 4000, 0.2f});
            break;
        case Clip::AudioClipTitleButton:
            c.Bell({0, 0.6f, NoteHz(76), 2.0f, 1.5f, 0.4f, 4.0f});
            c.Bell({0.12f, 0.8f, NoteHz(83), 2.0f, 1.5f, 0.4f, 4.0f});
            break;
        case Clip::AudioClipPage:
            Swish(c, 0, 0.18f, 5000, 2500, 0.6f);
            break;
        case Clip::AudioClipEquip:
            Ring(c, 0, 1700, 0.4f, 0.35f);
            c.Noise({0, 0.04f, 0.5f, 0.001f, 6.0f, F::HighPass, 3000, 3000, 0.2f});
            break;
        case Clip::AudioClipItemget:
            Arpeggio(c, {84, 88, 91, 96}, 0.06f, Wave::Square, 0.18f, 0.3f);
            break;
        case Clip::AudioClipHpItemUse:
            for (int i = 0; i < 3; ++i) {
                c.Tone({i * 0.12f, 0.1f, Wave::Sine, 300, 520, 0.6f, 0.005f, 3.0f});
            }
            break;
        case Clip::AudioClipHpRecovery:
        case Clip::AudioClipMonsterHeal:
            Arpeggio(c, {72, 76, 79, 84, 88}, 0.08f, Wave::Sine, 0.4f, 0.35f);
            c.Echo(0.11f, 0.35f, 0.5f);
            break;
        case Clip::AudioClipFootStep:
            // Two steps 0.3 apart, the second a little lower and softer so that they sound like a
            // left and a right foot.
            Thud(c, 0, 90, 0.7f);
            c.Noise({0, 0.06f, 0.3f, 0.001f, 5.0f, F::BandPass, 1500, 700, 0.3f});
            Thud(c, 0.3f, 80, 0.6f);
            c.Noise({0.3f, 0.06f, 0.25f, 0.001f, 5.0f, F::BandPass, 1400, 700, 0.3f});
            break;
        case Clip::AudioClipDoorOpen:
            c.Noise({0, 0.55f, 0.7f, 0.05f, 1.0f, F::BandPass, 350, 520, 0.93f});
            c.Tone({0, 0.55f, Wave::Saw, 180, 260, 0.15f, 0.05f, 1.0f, 0.5f, 11, 0.08f});
            // The door meets its stop just after the creak has ended at 0.55.
            Thud(c, 0.6f, 70, 0.8f);
            break;
        case Clip::AudioClipWarp:
            c.Tone({0, 1.1f, Wave::Sine, 200, 1800, 0.5f, 0.1f, 1.0f, 0.5f, 9, 0.05f});
            c.Tone({0, 1.1f, Wave::Triangle, 300, 2400, 0.25f, 0.1f, 1.0f});
            c.Noise({0, 1.1f, 0.3f, 0.3f, 1.5f, F::BandPass, 600, 5000, 0.8f});
            c.Echo(0.09f, 0.4f, 0.4f);
            break;
        case Clip::AudioClipSkillUse:
            c.Tone({0, 0.3f, Wave::Square, 600, 1500, 0.25f, 0.01f, 2.0f, 0.3f});
            c.Noise({0, 0.3f, 0.3f, 0.05f, 3.0f, F::BandPass, 2000, 6000, 0.7f});
            break;
        case Clip::AudioClipSlash01:
            Slash(c, 1);
            break;
        case Clip::AudioClipSlash02:
            Slash(c, 2);
            break;
        case Clip::AudioClipSlash03:
            Slash(c, 3);
            break;
        case Clip::AudioClipBlow01:
            Blow(c, 1);
            break;
        case Clip::AudioClipBlow02:
            Blow(c, 2);
            break;
        case Clip::AudioClipBlow03:
            Blow(c, 3);
            break;
        case Clip::AudioClipStab01:
            Stab(c, 1);
            break;
        case Clip::AudioClipStab02:
            Stab(c, 2);
            break;
        case Clip::AudioClipStab03:
            Stab(c, 3);
            break;
        case Clip::AudioClipArrow01:
            Arrow(c, 1);
            break;
        case Clip::AudioClipArrow02:
            Arrow(c, 2);
            break;
        case Clip::AudioClipArrow03:
            Arrow(c, 3);
            break;
        case Clip::AudioClipGuard:
            Ring(c, 0, 820, 0.6f, 0.8f);
            break;
        case Clip::AudioClipRunaway:
            // Five running steps up to 0.44; the whoosh starts at 0.4, so it overlaps the last
            // one.
            for (int i = 0; i < 5; ++i) {
                Thud(c, i * 0.11f, 100, 0.5f);
            }
            Swish(c, 0.4f, 0.5f, 3000, 500, 0.5f);
            break;
        case Clip::AudioClipMagicUp:
            Arpeggio(c, {60, 67, 72, 79, 84}, 0.07f, Wave::Triangle, 0.35f, 0.4f);
            c.Noise({0, 0.6f, 0.2f, 0.2f, 2.0f, F::BandPass, 1000, 6000, 0.8f});
            break;
        case Clip::AudioClipWarCry:
            Growl(c, 0, 0.7f, 190, 0.7f);
            c.Tone({0, 0.7f, Wave::Square, 240, 200, 0.2f, 0.03f, 1.2f, 0.3f, 6, 0.03f});
            c.Drive(2.0f);
            break;
        case Clip::AudioClipMagic_Thunder01:
            Thunder(c, 1);
            break;
        case Clip::AudioClipMagic_Thunder02:
            Thunder(c, 2);
            break;
        case Clip::AudioClipMagic_Thunder03:
            Thunder(c, 3);
            break;
        case Clip::AudioClipMagic_Flame01:
            Flame(c, 1, 0.6f);
            break;
        case Clip::AudioClipMagic_Flame02:
            Flame(c, 2, 0.8f);
            break;
        case Clip::AudioClipMagic_Flame03:
            Flame(c, 3, 1.0f);
            break;
        case Clip::AudioClipMagic_Ice01:
            Ice(c, 1, seed);
            break;
        case Clip::AudioClipMagic_Ice02:
            Ice(c, 2, seed);
            break;
        case Clip::AudioClipMagic_Ice03:
            Ice(c, 3, seed);
            break;
        case Clip::AudioClipMagic_Wind01:
            Wind(c, 1);
            break;
        case Clip::AudioClipMagic_Wind02:
            Wind(c, 2);
            break;
        case Clip::AudioClipMagic_Wind03:
            Wind(c, 3);
            break;
        case Clip::AudioClipMagic_Earth01:
            Earth(c, 1);
            break;
        case Clip::AudioClipMagic_Earth02:
            Earth(c, 2);
            break;
        case Clip::AudioClipMagic_Earth03:
            Earth(c, 3);
            break;
        case Clip::AudioClipMagic_Dark01:
            Dark(c, 1);
            break;
        case Clip::AudioClipMagic_Dark02:
            Dark(c, 2);
            break;
        case Clip::AudioClipMagic_Dark03:
            Dark(c, 3);
            break;
        case Clip::AudioClipAttackMiss:
            Swish(c, 0, 0.18f, 2500, 700, 0.4f);
            c.Tone({0.05f, 0.22f, Wave::Sine, 500, 220, 0.5f, 0.01f, 2.0f});
            break;
        case Clip::AudioClipAttackGuard:
            Ring(c, 0, 600, 0.5f, 0.4f);
            Thud(c, 0, 160, 0.5f);
            break;
        case Clip::AudioClipLevelUp:
            // The four quick notes fill the first 0.4 seconds, and then two voices an octave
            // apart, 76 and 88, hold the final note.
            Arpeggio(c, {72, 76, 79, 84}, 0.1f, Wave::Square, 0.25f, 0.3f);
            c.Tone({0.4f, 0.8f, Wave::Square, NoteHz(88), NoteHz(88), 0.3f, 0.01f, 1.5f, 0.25f, 6,
                    0.01f});
            c.Tone({0.4f, 0.8f, Wave::Triangle, NoteHz(76), NoteHz(76), 0.3f, 0.01f, 1.5f});
            break;
        case Clip::AudioClipGameover: {
            const float notes[] = {69, 67, 65, 64, 62, 57};
            for (int i = 0; i < 6; ++i) {
                // The last note is held for 1.4. The others last 0.4 but start 0.35 apart, so each
                // runs slightly into the next; a quiet second voice follows an octave below.
                const float len = i == 5 ? 1.4f : 0.4f;
                c.Tone({i * 0.35f, len, Wave::Triangle, NoteHz(notes[i]), NoteHz(notes[i]), 0.5f,
                        0.01f, 1.5f});
                c.Tone({i * 0.35f, len, Wave::Square, NoteHz(notes[i] - 12), NoteHz(notes[i] - 12),
                        0.12f, 0.01f, 1.5f, 0.5f});
            }
            c.Echo(0.2f, 0.3f, 0.4f);
            break;
        }
        case Clip::AudioClipWinBattle:
            // The fanfare arrives as finished samples, so the builder and the Finish call at the
            // end are bypassed.
            return ComposeFanfare();
        case Clip::AudioClipMonsterAttack:
            Growl(c, 0, 0.3f, 95, 0.6f);
            Thud(c, 0.2f, 120, 0.8f);
            break;
        case Clip::AudioClipMonsterSpell:
            c.Bell({0, 0.8f, 330, 1.33f, 6.0f, 0.4f, 2.0f});
            c.Tone({0, 0.8f, Wave::Sine, 200, 600, 0.3f, 0.2f, 1.5f, 0.5f, 5, 0.05f});
            break;
        case Clip::AudioClipMonster_Cry:
            // The second cry is higher and starts at 0.35, before the first has ended at 0.45, so
            // they join into one.
            Growl(c, 0, 0.45f, 150, 0.7f);
            Growl(c, 0.35f, 0.55f, 210, 0.6f);
            c.Drive(1.8f);
            break;
        case Clip::AudioClipMonster_Fire:
            Flame(c, 2, 0.7f);
            break;
        case Clip::AudioClipMonster_Critical:
            Thud(c, 0, 70, 1.0f);
            c.Noise({0, 0.3f, 0.8f, 0.001f, 3.0f, F::LowPass, 2500, 300, 0.3f});
            c.Drive(3.0f);
            break;
        case Clip::AudioClipMonster_Cut:
            Swish(c, 0, 0.3f, 3500, 500, 0.9f);
            break;
        case Clip::AudioClipMonster_Curse:
            // 220 and 311 Hz are half an octave apart, a tritone, which gives the tension.
            c.Tone({0, 1.0f, Wave::Triangle, 220, 210, 0.4f, 0.2f, 1.0f, 0.5f, 5, 0.02f});
            c.Tone({0, 1.0f, Wave::Triangle, 311, 300, 0.4f, 0.2f, 1.0f, 0.5f, 4, 0.02f});
            c.Echo(0.15f, 0.4f, 0.5f);
            break;
        case Clip::AudioClipMonster_palaly:
            c.Tone({0, 0.6f, Wave::Square, 60, 60, 0.4f, 0.01f, 1.0f, 0.3f});
            c.Crackle(0, 0.6f, 500, 0.5f);
            c.Noise({0, 0.6f, 0.3f, 0.01f, 1.5f, F::HighPass, 4000, 4000, 0.2f});
            break;
        case Clip::AudioClipMonster_Poison:
            Water(c, 1, seed);
            c.Noise({0, 0.7f, 0.4f, 0.1f, 2.0f, F::HighPass, 5000, 3000, 0.3f});
            break;
        case Clip::AudioClipMonster_Stone:
            c.Noise({0, 0.9f, 0.8f, 0.05f, 1.0f, F::LowPass, 600, 200, 0.5f});
            c.Crackle(0, 0.9f, 120, 0.5f);
            c.Tone({0, 0.9f, Wave::Sine, 300, 80, 0.4f, 0.05f, 1.5f});
            break;
        case Clip::AudioClipDevil:
            // The notes 42 and 43 are a semitone apart and grate on each other, with 42 also a
            // tritone above 36. The low-pass then dulls them before the echo is added.
            for (const float n : {36.0f, 42.0f, 43.0f}) {
                c.Tone({0, 1.7f, Wave::Saw, NoteHz(n), NoteHz(n) * 0.99f, 0.3f, 0.3f, 1.5f});
            }
            c.LowPass(1200);
            c.Echo(0.25f, 0.4f, 0.4f);
            break;
        case Clip::AudioClipGoddess:
            for (const float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
                c.Tone({0, 1.7f, Wave::Sine, NoteHz(n), NoteHz(n), 0.25f, 0.4f, 1.2f, 0.5f, 5,
                        0.006f});
            }
            // Variant 2 is the one without a shift, so its notes 84 to 96 belong to the same major
            // chord as the held notes above.
            Shine(c, 2);
            c.Echo(0.18f, 0.45f, 0.5f);
            break;
        case Clip::AudioClipMoralDown:
            c.Tone({0, 0.35f, Wave::Sine, NoteHz(67), NoteHz(67), 0.5f, 0.01f, 1.5f});
            // Five semitones below the first note, and it then sags by one more.
            c.Tone({0.3f, 0.6f, Wave::Sine, NoteHz(62), NoteHz(61), 0.5f, 0.01f, 1.5f});
            break;
        case Clip::AudioClipDarkFall:
            c.Tone({0, 1.0f, Wave::Sine, 900, 60, 0.5f, 0.01f, 1.0f});
            c.Noise({0, 1.0f, 0.5f, 0.05f, 1.0f, F::BandPass, 3000, 200, 0.7f});
            Thud(c, 0.95f, 70, 0.9f);
            break;
        case Clip::AudioClipTreasureBoxButton:
            c.Tone({0, 0.08f, Wave::Sine, 950, 900, 0.6f, 0.001f, 7.0f});
            c.Noise({0, 0.02f, 0.3f, 0.001f, 8.0f, F::BandPass, 2500, 2500, 0.5f});
            break;
        case Clip::AudioClipTreasureBoxOpen:
            c.Noise({0, 0.35f, 0.5f, 0.03f, 1.2f, F::BandPass, 400, 600, 0.9f});
            Arpeggio(c, {79, 84, 88, 91}, 0.07f, Wave::Sine, 0.4f, 0.3f);
            break;
        case Clip::AudioClipBombTreasureBox:
            Explosion(c, 1.2f);
            break;
        case Clip::AudioClipPoisonTreasureBox:
            c.Noise({0, 0.8f, 0.7f, 0.02f, 1.5f, F::HighPass, 3000, 1500, 0.3f});
            Water(c, 2, seed);
            break;
        case Clip::AudioClipBlackSmith:
            c.Bell({0, 0.5f, 1250, 1.73f, 4.0f, 0.5f, 5.0f});
            c.Bell({0.35f, 0.6f, 1250, 1.73f, 4.0f, 0.5f, 5.0f});
            Thud(c, 0, 200, 0.4f);
            Thud(c, 0.35f, 200, 0.4f);
            break;
        case Clip::AudioClipTresureGet:
        case Clip::AudioClipGemUse: {
            // Both clips use this recipe but have different names and so different seeds, which
            // gives each its own six notes between 88 and 96.
            Rng rng(seed);
            for (int i = 0; i < 6; ++i) {
                c.Bell({i * 0.06f, 0.4f, NoteHz(88 + rng.Int(0, 8)), 3.0f, 1.0f, 0.25f, 5.0f});
            }
            break;
        }
        case Clip::AudioClipMonster_Ice:
            // A sharp crack of noise at the start marks the impact before the shared ice chimes.
            c.Noise({0, 0.15f, 0.9f, 0.001f, 4.0f, F::HighPass, 5000, 2500, 0.3f});
            Ice(c, 1, seed);
            break;
        case Clip::AudioClipMonster_Bite:
            for (int i = 0; i < 2; ++i) {
                c.Noise({i * 0.12f, 0.07f, 0.9f, 0.001f, 5.0f, F::BandPass, 1800, 900, 0.4f});
                Thud(c, i * 0.12f, 150, 0.4f);
            }
            break;
        case Clip::AudioClipMagic_Shine_01:
            Shine(c, 1);
            break;
        case Clip::AudioClipMagic_Shine_02:
            Shine(c, 2);
            break;
        case Clip::AudioClipMagic_Shine_03:
            Shine(c, 3);
            break;
        case Clip::AudioClipMagic_Water01:
            Water(c, 1, seed);
            break;
        case Clip::AudioClipMagic_Water02:
            // There are only two water spells, so the second uses variant 3 with 10 drops, clearly
            // fuller than the 6 of the first.
            Water(c, 3, seed);
            break;
        case Clip::AudioClipMagic_Bomb01:
            Explosion(c, 0.7f);
            break;
        case Clip::AudioClipMagic_Bomb02:
            Explosion(c, 1.2f);
            break;
        // An effect clip without a case of its own also ends up here, with no layer added, so a
        // new effect needs a case above.
        default:
            break;  // music is composed, not designed
    }
    return c.Finish(0.85f);
}

void WriteSounds(AssetSink& sink) {
    // The pieces of music take most of the time, so they are composed side by side; each has
    // its own seed, so the bytes do not depend on the order they finish in.
    std::vector<std::future<std::vector<float>>> music(static_cast<std::size_t>(kClipCount));
    // The loop relies on every number from 0 to kClipCount - 1 being a clip. Slots of non-music
    // clips keep an empty future, on which get must not be called, so both loops use the same
    // test.
    for (int i = 0; i < kClipCount; ++i) {
        const Clip clip = static_cast<Clip>(i);
        if (IsMusicClip(clip)) {
            // The async policy makes each piece start at once; the default one may put the work
            // off until get is called and so run the pieces one by one. The clip is captured by
            // value because the variable ends with this pass of the loop. ComposeMusic runs
            // several times at once and so must not change shared data.
            music[static_cast<std::size_t>(i)] =
                std::async(std::launch::async, [clip] { return ComposeMusic(clip); });
        }
    }
    for (int i = 0; i < kClipCount; ++i) {
        const Clip clip = static_cast<Clip>(i);
        if (IsMusicClip(clip)) {
            // Waits for this piece if it is still being composed, and rethrows here whatever its
            // task threw. Writing stays on the calling thread and in clip order, so the sink is
            // not used by the tasks.
            sink.WriteWav(ClipResourcePath(clip), music[static_cast<std::size_t>(i)].get(),
                          kMusicChannels);
        } else {
            sink.WriteWav(ClipResourcePath(clip), DesignEffect(clip));
        }
    }
}

}  // namespace bs::assets
