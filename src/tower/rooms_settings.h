#pragma once
// The values set on the rooms of the tower: the inn's prices per floor, the statues' bargain and
// enemy, the blood shadow's request and the hunter's enemy. Defaults are the shipped values;
// Load reads the "rooms" section of content/settings.json over them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

struct RoomsSettings {
    // The inn: blood per floor of each service.
    int hpBlood = 2;
    int poisonBlood = 1;
    int petroBlood = 3;
    int curseBlood = 4;
    // The goddess statue: the enemy that attacks a knight without morale.
    int goddessEnemyID = 701;
    // The evil statue: points on each base statistic, the morale it costs (and needs), and the
    // blood factor of its price.
    int upStatus = 3;
    int downMoral = 3;
    float needBloodMagnification = 1.0f;
    // The blood shadow: blood asked per level of the knights order.
    float requestBlood = 20.0f;
    // The hunter's enemy.
    int hunterEnemyID = 600;

    // Every fault becomes one line in `problems` ("rooms.hpBlood: ...") and the value keeps its
    // default. A missing file or section keeps every default.
    void Parse(std::string_view jsonText, std::vector<std::string>& problems);
    void Load(const std::filesystem::path& file, std::vector<std::string>& problems);
};

// The settings file of the content folder the engine runs on (the default one when no
// engine runs); its problems go to the log.
RoomsSettings ShippedRoomsSettings();

}  // namespace bs
