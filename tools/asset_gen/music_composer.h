#pragma once

#include <vector>

#include "shell/clip.h"

namespace bs::assets {

inline constexpr int kMusicChannels = 2;

// A piece for a music clip in its mood (camp, dungeon, battle, boss, last boss, title, ending):
// eight-bar sections - the theme, a contrast on other chords, a quieter breakdown and a fuller
// return - with melody, counter-melody, bass, chords, broken chords and drums with fills, at
// least a minute long, in stereo (interleaved left, right) and seamless when looped. Other
// clips give an empty vector.
std::vector<float> ComposeMusic(Clip clip);

// The victory fanfare (AudioClipWinBattle): brass chords over a timpani roll, mono.
std::vector<float> ComposeFanfare();

}  // namespace bs::assets
