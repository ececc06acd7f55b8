#pragma once
// Sound output: one looping music channel and a pool of effect channels. A backend plays the
// sound (AudioDevice); headless runs use SilentAudioDevice, which plays nothing but keeps time,
// so tests can ask what is playing, for how long, and what was played.

#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace bs {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Opens `channels` channels (channel 0 is the music channel).
    virtual void Open(int channels) = 0;
    virtual void Play(int channel, const SoundClip& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // Lets a frame's time pass (only a silent device needs it).
    virtual void Advance(double /*seconds*/) {}
    // Lets `steps` steps of `stepSeconds` pass, as many Advance calls would.
    virtual void AdvanceSteps(double stepSeconds, long long steps) {
        for (long long i = 0; i < steps; ++i) {
            Advance(stepSeconds);
        }
    }
};

struct PlayRecord {
    std::string path;
    int channel = 0;
    bool loop = false;
    double startedAt = 0.0;  // device seconds
};

class SilentAudioDevice final : public AudioDevice {
  public:
    void Open(int channels) override;
    void Play(int channel, const SoundClip& clip, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void Advance(double seconds) override;
    void AdvanceSteps(double stepSeconds, long long steps) override;

    const std::vector<PlayRecord>& History() const { return history_; }
    // Seconds the channel's current clip has been playing (0 when silent).
    double PlayingFor(int channel) const;
    double Now() const { return now_; }

  private:
    struct Channel {
        std::string path;
        double length = 0.0;
        double startedAt = 0.0;
        bool loop = false;
        bool playing = false;
        float volume = 1.0f;
    };
    std::vector<Channel> channels_;
    std::vector<PlayRecord> history_;
    double now_ = 0.0;
};

// One channel of the mixer.
class AudioChannel {
  public:
    AudioChannel(AudioDevice& device, int index) : device_(&device), index_(index) {}

    void Play(const SoundClip& clip);
    void Stop();
    bool IsPlaying() const;
    bool loop = false;
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // The clip last set on the channel (its resource path), playing or not.
    const std::string& ClipPath() const { return clipPath_; }

  private:
    AudioDevice* device_;
    int index_;
    float volume_ = 1.0f;
    std::string clipPath_;
};

class Mixer {
  public:
    Mixer(AudioDevice& device, int effectChannels);

    AudioChannel& Music() { return *channels_.front(); }
    int EffectCount() const { return static_cast<int>(channels_.size()) - 1; }
    AudioChannel& Effect(int index) { return *channels_.at(static_cast<std::size_t>(index) + 1); }
    AudioDevice& Device() { return *device_; }

  private:
    AudioDevice* device_;
    std::vector<std::unique_ptr<AudioChannel>> channels_;
};

}  // namespace bs
