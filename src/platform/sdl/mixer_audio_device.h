#pragma once
// Sound through SDL2_mixer. Channel 0, the music, streams its file (Mix_Music: a long track is
// not decoded into memory); the other channels play decoded effects on mixer channels of the
// same number. With no sound device the game goes on in silence, keeping time as the headless
// device does.

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace bs::sdl {

class MixerAudioDevice final : public AudioDevice {
  public:
    // `driver`: an SDL audio driver name ("pulseaudio", "dummy"), or null for SDL's choice.
    explicit MixerAudioDevice(const char* driver = nullptr);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // False when no device could be opened and everything plays as silence.
    bool HasDevice() const { return open_; }

    void Open(int channels) override;
    void Play(int channel, const SoundClip& clip, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void Advance(double seconds) override;

  private:
    bool ValidChannel(int channel) const;
    Mix_Chunk* Chunk(const SoundClip& clip);
    Mix_Music* Music(const SoundClip& clip);

    bool open_ = false;
    bool audioSubsystem_ = false;
    SilentAudioDevice silence_;
    std::vector<float> volumes_;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for one that failed
    std::map<std::string, Mix_Music*> music_;
};

}  // namespace bs::sdl
