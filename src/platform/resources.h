#pragma once
// Pictures and sound clips by resource path ("Images/Monster/monster_001", "Sounds/AudioClipWarp"),
// found under the asset folder, read once and cached. A missing resource is logged once and
// stands in as a visible placeholder (pictures) or silence (sounds), never a crash.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bs {

struct Picture {
    std::string path;            // the resource path it was asked for
    std::filesystem::path file;  // the file on disk; empty when missing
    int width = 32;
    int height = 32;
    bool missing = true;
};

struct SoundClip {
    std::string path;
    std::filesystem::path file;
    double seconds = 0.0;  // length of one play
    bool missing = true;
};

class Resources {
  public:
    explicit Resources(std::filesystem::path assetFolder);

    const std::filesystem::path& AssetFolder() const { return folder_; }
    const Picture& GetPicture(std::string_view path);
    const SoundClip& GetSound(std::string_view path);
    // How many distinct resources were asked for and not found.
    int MissingCount() const { return missing_; }

  private:
    std::filesystem::path folder_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, SoundClip, std::less<>> sounds_;
    int missing_ = 0;
};

// Reads the size from a PNG file's header; false when it is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);
// Reads the play length from a PCM WAV file's header; false when it is not one.
bool ReadWavSeconds(const std::filesystem::path& file, double& seconds);
// Reads the play length of an Ogg Vorbis file (its sample rate and its last page's sample
// position); false when it is not one.
bool ReadOggSeconds(const std::filesystem::path& file, double& seconds);

}  // namespace bs
