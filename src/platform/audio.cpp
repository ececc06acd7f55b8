/*
 * Keeps a pretend sound device on a clock that moves only when told, and puts a mixer of numbered
 * channels over a device. A play stores the clip's length and start time, and whether it still
 * sounds is worked out from the clock. The device ignores plays until it is opened, which the
 * mixer does when built. Channel objects hold their own settings and pass the work on by index.
 */
#include "platform/audio.h"

#include <algorithm>

namespace bs {

void SilentAudioDevice::Open(int channels) {
    // Reopening resets the channels but leaves the clock and the history as they were; a negative
    // count opens none.
    channels_.assign(static_cast<std::size_t>(std::max(channels, 0)), Channel{});
}

void SilentAudioDevice::Play(int channel, const SoundClip& clip, bool loop) {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return;
    }
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.path = clip.path;
    // A missing clip still "plays" for an instant, as a silent file would.
    c.length = clip.missing ? 0.0 : clip.seconds;
    c.startedAt = now_;
    c.loop = loop;
    c.playing = true;
    history_.push_back({clip.path, channel, loop, now_});
}

void SilentAudioDevice::Stop(int channel) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size())) {
        channels_[static_cast<std::size_t>(channel)].playing = false;
    }
}

bool SilentAudioDevice::IsPlaying(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        return false;
    }
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    // A 2-second clip started at 10.0 plays at 11.9 and has ended at 12.0. A length of 0 is over
    // at once, while a looped clip lasts until stopped or replaced.
    return c.playing && (c.loop || now_ - c.startedAt < c.length);
}

void SilentAudioDevice::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < static_cast<int>(channels_.size())) {
        channels_[static_cast<std::size_t>(channel)].volume = volume;
    }
}

void SilentAudioDevice::Advance(double seconds) {
    AdvanceSteps(seconds, 1);
}

void SilentAudioDevice::AdvanceSteps(double stepSeconds, long long steps) {
    // The clock adds each step's seconds as stepping frame by frame does; a clip that ended
    // during the steps stays ended, so looking once at their end finds what each step would.
    for (long long i = 0; i < steps; ++i) {
        now_ += stepSeconds;
    }
    for (Channel& c : channels_) {
        if (c.playing && !c.loop && now_ - c.startedAt >= c.length) {
            c.playing = false;
        }
    }
}

double SilentAudioDevice::PlayingFor(int channel) const {
    if (!IsPlaying(channel)) {
        return 0.0;
    }
    return now_ - channels_[static_cast<std::size_t>(channel)].startedAt;
}

void AudioChannel::Play(const SoundClip& clip) {
    clipPath_ = clip.path;
    // The loop flag is read now; changing it later affects the next Play, not this one.
    device_->Play(index_, clip, loop);
}

void AudioChannel::Stop() {
    device_->Stop(index_);
}

bool AudioChannel::IsPlaying() const {
    return device_->IsPlaying(index_);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    device_->SetVolume(index_, volume_);
}

Mixer::Mixer(AudioDevice& device, int effectChannels) : device_(&device) {
    // Channel 0 is the music, so 4 effects open 5 channels and Effect(0) is device channel 1. With
    // no effects the music channel remains, which front() below relies on.
    const int total = 1 + std::max(effectChannels, 0);
    device.Open(total);
    for (int i = 0; i < total; ++i) {
        channels_.push_back(std::make_unique<AudioChannel>(device, i));
    }
    channels_.front()->loop = true;
}

}  // namespace bs
