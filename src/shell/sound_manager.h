#pragma once
// Music on the mixer's looping channel and effects on its pool of effect channels, every sound
// named by a Clip. One sound manager lives in the engine's persistent scene for the whole run of
// the application, so music carries on from the title into the main scene.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/resources.h"
#include "shell/clip.h"

namespace bs {

class AudioChannel;

class SoundManager : public Behaviour {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/SoundManager";

    // One entry of the sound table; `soundFile` is none for an entry without audio data.
    struct ClipData {
        std::string description;
        Clip key = Clip::AudioClipButtonPush;
        std::optional<SoundClip> soundFile;
    };

    // The sound manager, created in the persistent scene on first use.
    static SoundManager& Inst();
    // The sound manager if one exists already (creates nothing).
    static SoundManager* Existing();

    // Plays every table entry of `name` on the first free effect channel; dropped (and logged)
    // when every channel is busy.
    void PlaySE(Clip name);
    // Starts `name` as looping music, unless that file is already playing.
    void PlayBGM(Clip name);
    void StopBGM();
    void SetVolumeBGM(float volume);
    float BGMVolume() const;
    void SetBGMVolume(float volume);
    // The first effect channel's volume (0 with no channels); setting it sets every channel.
    float SEVolume() const;
    void SetSEVolume(float volume);
    // Keeps the name of the music last started in the save and stops the music (game over).
    void PauseAndSaveBGM();
    // Plays the music kept by PauseAndSaveBGM (the dungeon music when none was kept).
    void ResumeBGM();

    // The sound table; built from the generated files at creation. Tests may replace it.
    const std::vector<ClipData>& clipList() const { return clipList_; }
    void SetClipList(std::vector<ClipData> clips) { clipList_ = std::move(clips); }

    Clip oldBGMClip = Clip::AudioClipBgmDungeon;

    // The volumes a fresh sound manager starts with before the saved ones are read.
    static constexpr float kDefaultBGMVolume = 0.8f;
    static constexpr float kDefaultSEVolume = 0.8f;

  protected:
    void Awake() override;

  private:
    AudioChannel& BGMAudioSource() const;

    std::vector<ClipData> clipList_;
};

}  // namespace bs
