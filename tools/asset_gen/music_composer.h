#pragma once

#include <vector>

#include "shell/clip.h"

namespace bs::assets {

// A short piece for a music clip: melody, bass, chords and drums in the clip's mood (camp,
// dungeon, battle, boss, last boss, title, ending), a whole number of bars long (about 10 to 14
// seconds) and seamless when looped. Other clips give an empty vector.
std::vector<float> ComposeMusic(Clip clip);

}  // namespace bs::assets
