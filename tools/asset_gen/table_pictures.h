#pragma once

#include <string>

#include "asset_sink.h"

namespace bs::assets {

// Draws the pictures that the content tables name: a creature for every `EnemyImg` of
// Entity_EnemyData, an icon for every `ItemImage`, `EquipImage` and material `Image`. A table
// that is missing, half written or lacks a column gives the pictures it can; a name that is not
// a plain file name is skipped with a warning. Returns how many rows were skipped.
int WriteTablePictures(const std::string& contentDir, AssetSink& sink);

// The highest `ActType` and the highest `ActAnim1`/`ActAnim2` that Entity_ActionData uses (0
// when the table is missing), so that command icons and effects cover every action.
struct ActionNeeds {
    int maxActionType = 0;
    int maxEffect = 0;
};
ActionNeeds ReadActionNeeds(const std::string& contentDir);

}  // namespace bs::assets
