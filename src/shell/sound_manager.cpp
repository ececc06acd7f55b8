/*
 * Plays clips by looking them up in a table built in Awake: music on the mixer's music channel,
 * effects on whichever effect channel is idle. Volumes are not stored here but read from and
 * written to the channels. oldBGMClip ties the music calls together: PlayBGM records what it
 * started, PauseAndSaveBGM saves that, and ResumeBGM loads and plays it.
 */
#include "shell/sound_manager.h"

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/save_data_manager.h"

namespace bs {

// Existing also gives null when there is no engine, and the creation below still asks for the
// current one, so call this only while an engine exists.
SoundManager& SoundManager::Inst() {
    if (SoundManager* existing = Existing()) {
        return *existing;
    }
    return Engine::Current().Scenes().Persistent().Create<SoundManager>();
}

SoundManager* SoundManager::Existing() {
    if (!Engine::HasCurrent()) {
        return nullptr;
    }
    return Engine::Current().Scenes().Persistent().Find<SoundManager>();
}

void SoundManager::Awake() {
    Resources& resources = GetEngine().GetResources();
    clipList_.reserve(kClipCount);
    for (int i = 0; i < kClipCount; ++i) {
        const auto clip = static_cast<Clip>(i);
        ClipData entry;
        entry.description = std::string(ClipName(clip));
        entry.key = clip;
        const SoundClip& sound = resources.GetSound(ClipResourcePath(clip));
        // A missing sound keeps its row with an empty soundFile, so playing it later logs a
        // warning instead of silently matching nothing.
        if (!sound.missing) {
            entry.soundFile = sound;
        }
        clipList_.push_back(std::move(entry));
    }
    BGMAudioSource().loop = true;
    SetBGMVolume(kDefaultBGMVolume);
    SetSEVolume(kDefaultSEVolume);
    // Comes last so that the saved volumes replace the defaults set just above.
    SaveDataManager::LoadConfigSound(*this);
}

AudioChannel& SoundManager::BGMAudioSource() const {
    return GetEngine().GetMixer().Music();
}

void SoundManager::PlaySE(Clip name) {
    Mixer& mixer = GetEngine().GetMixer();
    // The search goes on after a match, so two rows with the same key each look for their own
    // channel. A matching row without a file ends the whole call.
    for (const ClipData& entry : clipList_) {
        if (entry.key != name) {
            continue;
        }
        if (!entry.soundFile) {
            log::Warning("SoundManager: clip " + std::string(ClipName(name)) +
                         " has no sound file");
            return;
        }
        bool played = false;
        for (int i = 0; i < mixer.EffectCount(); ++i) {
            AudioChannel& channel = mixer.Effect(i);
            if (!channel.IsPlaying()) {
                channel.loop = false;
                channel.Play(*entry.soundFile);
                played = true;
                break;
            }
        }
        if (!played) {
            log::Warning("SoundManager: no free effect channel for " + std::string(ClipName(name)));
        }
    }
}

void SoundManager::PlayBGM(Clip name) {
    AudioChannel& music = BGMAudioSource();
    for (const ClipData& entry : clipList_) {
        if (entry.key != name) {
            continue;
        }
        if (!entry.soundFile) {
            log::Warning("SoundManager: clip " + std::string(ClipName(name)) +
                         " has no sound file");
            return;
        }
        // Compares file paths, not clips: a clip sharing the playing file does not restart it, and
        // oldBGMClip then stays as it was. After StopBGM the path may still match, but IsPlaying
        // is false, so the music starts again.
        if (music.ClipPath() == entry.soundFile->path && music.IsPlaying()) {
            log::Info("SoundManager: music " + std::string(ClipName(name)) + " already playing");
            return;
        }
        music.loop = true;
        music.Play(*entry.soundFile);
        oldBGMClip = name;
    }
}

void SoundManager::StopBGM() {
    BGMAudioSource().Stop();
}

void SoundManager::SetVolumeBGM(float volume) {
    SetBGMVolume(volume);
}

float SoundManager::BGMVolume() const {
    return BGMAudioSource().Volume();
}

void SoundManager::SetBGMVolume(float volume) {
    BGMAudioSource().SetVolume(volume);
}

float SoundManager::SEVolume() const {
    Mixer& mixer = GetEngine().GetMixer();
    // SetSEVolume gives all channels the same value, so channel 0 can answer for the pool.
    return mixer.EffectCount() > 0 ? mixer.Effect(0).Volume() : 0.0f;
}

void SoundManager::SetSEVolume(float volume) {
    Mixer& mixer = GetEngine().GetMixer();
    for (int i = 0; i < mixer.EffectCount(); ++i) {
        mixer.Effect(i).SetVolume(volume);
    }
}

void SoundManager::PauseAndSaveBGM() {
    SaveDataManager::SaveSoundBGMClip(oldBGMClip);
    StopBGM();
}

void SoundManager::ResumeBGM() {
    // Set before PlayBGM, so the loaded clip is remembered even if that call returns early.
    oldBGMClip = SaveDataManager::LoadSoundBGMClip();
    PlayBGM(oldBGMClip);
}

}  // namespace bs
