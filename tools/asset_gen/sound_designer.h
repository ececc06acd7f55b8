#pragma once

#include <vector>

#include "asset_sink.h"
#include "shell/clip.h"

namespace bs::assets {

// The samples of an effect clip (every clip that is not music), made of oscillators, filtered
// noise and envelopes; each clip has its own recipe and its own seed.
std::vector<float> DesignEffect(Clip clip);

// Every clip as Sounds/<ClipName>.wav: effects from DesignEffect, music from ComposeMusic.
void WriteSounds(AssetSink& sink);

}  // namespace bs::assets
