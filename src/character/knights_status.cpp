#include "character/knights_status.h"

#include "data/data_manager.h"

namespace bs {

float KnightsStatus::GetNextExp() const {
    const DataManager* data = DataManager::Inst();
    const Entity_LevelData::Param* row =
        data != nullptr ? data->GetLevelDataAt(currentKnightsLevel) : nullptr;
    return row == nullptr ? 0.0f
                          : static_cast<float>(row->StatusUp) *
                                static_cast<float>(needKnightsExpMagnification);
}

void KnightsStatus::TotalBloodCount(float blood) {
    totalGetBlood += blood;
    currentGetExp += blood;
}

}  // namespace bs
