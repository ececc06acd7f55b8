// The settings groups of SaveDataManager: settings, volumes, language and the paused music.
// They read and write the shell's managers, which is why they live apart from the run's groups.

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "run/save_data_manager.h"
#include "shell/config_manager.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

Language DeviceLanguage() {
    const std::string code = Engine::HasCurrent() ? Engine::Current().Device().systemLanguage
                                                  : SystemLanguageFromLocale();
    if (code == "ja") {
        return Language::JA;
    }
    if (code == "zh") {
        return Language::CN;
    }
    return Language::EN;
}

}  // namespace

void SaveDataManager::SaveConfig() {
    if (const ConfigManager* config = ConfigManager::Inst()) {
        SetKeyValue(SaveKey::ConfigTextSpeed, static_cast<int>(config->textSpeed));
        SetKeyBool(SaveKey::ConfigIsFlash, config->isFlash);
    }
}

void SaveDataManager::LoadConfig() {
    ConfigManager* config = ConfigManager::Inst();
    if (config == nullptr) {
        return;
    }
    int speed = GetKeyValue(SaveKey::ConfigTextSpeed, 1);
    // A damaged value would leave the speed label blank and the cycle stuck outside its three
    // steps; it reads as the normal speed instead.
    if (speed < 0 || speed >= static_cast<int>(ConfigManager::TextSpeed::MAX)) {
        speed = static_cast<int>(ConfigManager::TextSpeed::NORMAL);
    }
    config->textSpeed = static_cast<ConfigManager::TextSpeed>(speed);
    config->isFlash = GetKeyBool(SaveKey::ConfigIsFlash, true);
    config->UpdateView();
}

void SaveDataManager::SaveConfigSound() {
    if (SoundManager* sound = SoundManager::Existing()) {
        SetKeyValue(SaveKey::ConfigVolumeBGM, sound->BGMVolume());
        SetKeyValue(SaveKey::ConfigVolumeSE, sound->SEVolume());
    }
}

void SaveDataManager::LoadConfigSound(SoundManager& soundManager) {
    soundManager.SetBGMVolume(GetKeyValue(SaveKey::ConfigVolumeBGM, soundManager.BGMVolume()));
    soundManager.SetSEVolume(GetKeyValue(SaveKey::ConfigVolumeSE, soundManager.SEVolume()));
}

Language SaveDataManager::LoadLanguage() {
    const Language fallback = DeviceLanguage();
    const int value = GetKeyValue(SaveKey::Language, static_cast<int>(fallback));
    // A value outside the six would show every text empty; the device's language serves then.
    if (value < 0 || value >= kLanguageCount) {
        log::Warning("Language: saved value out of range, device language used");
        return fallback;
    }
    return static_cast<Language>(value);
}

void SaveDataManager::SaveLanguage(Language language) {
    SetKeyValue(SaveKey::Language, static_cast<int>(language));
    Flush();
}

void SaveDataManager::SaveSoundBGMClip(Clip clip) {
    SetKeyString(SaveKey::SoundPauseBGMClip, ClipName(clip));
}

Clip SaveDataManager::LoadSoundBGMClip() {
    const std::string name = GetKeyString(SaveKey::SoundPauseBGMClip, "AudioClipBgmDungeon");
    return ClipFromName(name).value_or(Clip::AudioClipBgmDungeon);
}

}  // namespace bs
