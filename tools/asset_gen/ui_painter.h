#pragma once

#include "asset_sink.h"

namespace bs::assets {

// The windows and lettering of the interface:
//   Images/UI/Frame, NameBox (nine-slice frames, 16-pixel corners), Button, ButtonPressed,
//   ButtonSelected, ButtonDisabled (nine-slice, 8-pixel corners), GaugeFrame, GaugeFill,
//   GaugePetro, GaugeHp, GaugeHpBack, Next (the message window's marker), Cursor, Gem, Blood,
//   BossMark, ChestClosed, ChestOpen;
//   Images/UI/Number/Nunber0 ... Nunber9 (the cost digits, spelled as the game loads them);
//   Images/Damage/Digit0 ... Digit9 and the words Break, Critical, Stun, Weak, Miss.
void WriteInterface(AssetSink& sink);

}  // namespace bs::assets
