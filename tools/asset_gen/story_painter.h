#pragma once

#include "asset_sink.h"

namespace bs::assets {

// One picture for each page of the opening story, 480x480, in Images/UI/Story/1 to 4: the tower
// tearing through the earth, beasts pouring over the silent villages, the order swearing its oath,
// and the new knight at the tower's foot.
void WriteStoryPictures(AssetSink& sink);

}  // namespace bs::assets
