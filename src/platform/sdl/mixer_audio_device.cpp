/*
 * Plays music and effects through SDL2_mixer when the constructor manages to open it, and
 * otherwise hands the calls to silence_. The flag open_ records which of the two applies and does
 * not change afterwards. Open must come before Play or SetVolume, because it sizes volumes_,
 * against which ValidChannel checks each channel number. Play finds its sound through Music or
 * Chunk, which load a file on first use and keep the handle until the destructor frees it.
 */
#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace bs::sdl {
namespace {

constexpr int kMusicChannel = 0;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.5 is clamped and gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice(const char* driver) {
    if (driver != nullptr) {
        // Has to precede SDL_InitSubSystem, which reads the hint when it picks the driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    }
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the choice was for this device only
    }
    if (!initialised) {
        log::Warning(std::string("no sound (") + SDL_GetError() + "); playing silence");
        return;
    }
    // Noted before the mixer is tried, so that the destructor shuts the subsystem down even if
    // Mix_OpenAudio fails.
    audioSubsystem_ = true;
    // Stereo at 44100 Hz with a buffer of 1024 sample frames, about 23 ms of sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warning(std::string("no sound device (") + Mix_GetError() + "); playing silence");
        return;
    }
    open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (open_) {
        // Playback stops first, then the sounds are freed, and the mixer closes last, since music
        // and chunks must not be freed after Mix_CloseAudio.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [file, music] : music_) {
            if (music != nullptr) {
                Mix_FreeMusic(music);
            }
        }
        for (auto& [file, chunk] : chunks_) {
            if (chunk != nullptr) {
                Mix_FreeChunk(chunk);
            }
        }
        Mix_CloseAudio();
    }
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerAudioDevice::ValidChannel(int channel) const {
    return channel >= 0 && channel < static_cast<int>(volumes_.size());
}

void MixerAudioDevice::Open(int channels) {
    // A negative count would turn into a huge size in the cast below.
    channels = std::max(channels, 0);
    silence_.Open(channels);
    volumes_.assign(static_cast<std::size_t>(channels), 1.0f);
    if (open_) {
        // Mixer channel n plays engine channel n; mixer channel 0 stays unused (music has its own).
        Mix_AllocateChannels(channels);
    }
}

// A failed file is stored as null too, so it is tried and logged only once.
Mix_Chunk* MixerAudioDevice::Chunk(const SoundClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) {
        return it->second;
    }
    // The stream is closed here, not by the mixer: SDL2_mixer 2.6 leaks it when the file is
    // not a sound it knows.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(stream, 0);
        SDL_RWclose(stream);
    }
    // Also reached when the file could not be opened, as chunk is then still null.
    if (chunk == nullptr) {
        log::Warning("cannot decode sound " + clip.path + ": " + Mix_GetError());
    }
    return chunks_.emplace(file, chunk).first->second;
}

// Caches by file as Chunk does, failures included. The handle stays in music_ after playback ends,
// so playing the track again needs no new load.
Mix_Music* MixerAudioDevice::Music(const SoundClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = music_.find(file); it != music_.end()) {
        return it->second;
    }
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
        log::Warning("cannot decode music " + clip.path + ": " + Mix_GetError());
    }
    return music_.emplace(file, music).first->second;
}

void MixerAudioDevice::Play(int channel, const SoundClip& clip, bool loop) {
    if (!open_) {
        silence_.Play(channel, clip, loop);
        return;
    }
    if (!ValidChannel(channel)) {
        return;
    }
    // Comes before the check for a missing clip, so asking for one still silences what the channel
    // was playing.
    Stop(channel);
    if (clip.missing || clip.file.empty()) {
        return;  // a missing clip is silence (it was logged when it was looked up)
    }
    if (channel == kMusicChannel) {
        if (Mix_Music* music = Music(clip)) {
            Mix_VolumeMusic(MixerVolume(volumes_[0]));
            // The two calls count differently: Mix_PlayMusic takes the number of plays, so 1 is
            // once, while Mix_PlayChannel below takes the number of extra repeats, so 0 is once.
            // For both, -1 loops without end.
            Mix_PlayMusic(music, loop ? -1 : 1);
        }
        return;
    }
    if (Mix_Chunk* chunk = Chunk(clip)) {
        Mix_Volume(channel, MixerVolume(volumes_[static_cast<std::size_t>(channel)]));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
}

void MixerAudioDevice::Stop(int channel) {
    if (!open_) {
        silence_.Stop(channel);
        return;
    }
    if (!ValidChannel(channel)) {
        return;
    }
    if (channel == kMusicChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel);
    }
}

bool MixerAudioDevice::IsPlaying(int channel) const {
    if (!open_) {
        return silence_.IsPlaying(channel);
    }
    if (!ValidChannel(channel)) {
        return false;
    }
    return channel == kMusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
}

void MixerAudioDevice::SetVolume(int channel, float volume) {
    silence_.SetVolume(channel, volume);
    if (!ValidChannel(channel)) {
        return;
    }
    // Stored as given and clamped only in MixerVolume. Play applies it again when the next sound
    // starts on this channel.
    volumes_[static_cast<std::size_t>(channel)] = volume;
    if (!open_) {
        return;
    }
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerAudioDevice::Advance(double seconds) {
    if (!open_) {
        // Only the silent device needs to be told how much time has passed; the mixer keeps its
        // own pace while it plays.
        silence_.Advance(seconds);
    }
}

}  // namespace bs::sdl
