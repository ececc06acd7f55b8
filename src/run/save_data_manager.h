#pragma once
// Saved data: the key-value operations on the save file, and (below) the groups of saved state
// that Save() and Load() write and read in their fixed orders.

#include <string>
#include <string_view>
#include <vector>

#include "run/save_key.h"
#include "shell/clip.h"
#include "shell/language.h"
#include "run/singleton.h"

namespace bs {

class SaveDataManager : public Singleton<SaveDataManager> {
  public:
    // Key-value operations. Static: they only reach the save store, so they work before any
    // manager is created.
    static void SetKeyBool(SaveKey key, bool flag);
    static void SetKeyValue(SaveKey key, int value);
    static void SetKeyValue(SaveKey key, float value);
    static void SetKeyValue(std::string_view key, int value);
    static void SetKeyString(SaveKey key, std::string_view data);
    static bool GetKeyBool(SaveKey key, bool flag);
    static int GetKeyValue(SaveKey key, int value);
    static float GetKeyValue(SaveKey key, float value);
    static std::string GetKeyString(SaveKey key, std::string_view defaultData);
    // Clears `list` and fills it from an integer list text.
    static void SetIntListData(std::string_view listString, std::vector<int>& list);
    // Writes the store to disk; false when the file could not be replaced (logged).
    static bool Flush();

    // Writes CurrentGem and flushes at once.
    static void SaveGemAndFlush(int currentGem);

    // Settings, volumes, language and paused music (defined with the shell's managers in
    // run/save_data_settings.cpp).
    static void SaveConfig();
    static void LoadConfig();
    static void SaveConfigSound();
    static void LoadConfigSound(class SoundManager& soundManager);
    static Language LoadLanguage();
    static void SaveLanguage(Language language);
    static void SaveSoundBGMClip(Clip clip);
    static Clip LoadSoundBGMClip();
};

}  // namespace bs
