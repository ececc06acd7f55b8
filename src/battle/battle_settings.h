#pragma once
// The battle's scene values: costs, caps, pauses and the timings of its effects. Defaults are the
// shipped values; BattleSettings::Load reads the "battle" section of content/settings.json over
// them.

#include <filesystem>
#include <string>

namespace bs {

struct BattleSettings {
    // Commands and gauge.
    float maxPoint = 6;
    int escapeCost = 1;
    int guardCost = 1;
    bool useItemIsActed = true;
    bool changeEquipIsActed = true;
    // Actions.
    float maxUpDamage = 50;
    float startActionWait = 0.3f;
    float NoAnimationWaitTime = 0.4f;
    // Enemy.
    int maxStun = 3;
    float flashDelay = 0.1f;
    float fadeDuration = 0.6f;
    float fadeWait = 0.2f;
    // Effects.
    float effectFrameSeconds = 0.06f;  // one frame of an action effect at speed 1
    float damageUp = 40;
    float damageUpTime = 0.15f;
    float damageDown = -40;
    float damageDownTime = 0.4f;
    float damageTimeLag = 0.08f;
    float damageDestroyWaitTime = 0.4f;
    float enemyBlinkTime = 0.08f;
    float damageFlashOpacity = 120;
    float damageFlashTime = 0.06f;
    float commandBlinkTime = 0.4f;

    // Reads the "battle" object of a settings file: flat "name": number (or true/false) pairs.
    // Unknown names are ignored; a missing file or section keeps the defaults. Returns false
    // (with `error` set) when the file exists but the section cannot be read.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);
    // Same, from the text of a settings file.
    bool Parse(const std::string& text, std::string* error = nullptr);
};

}  // namespace bs
