#pragma once
// Helpers of the asset tests: running the generator, reading what it wrote.

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bs::asset_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("bs_assets_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Runs the generator with these arguments (no shell involved) and returns its exit status; its
// messages are dropped so that test logs stay readable.
inline int RunGenerator(const std::vector<std::string>& args) {
    std::vector<std::string> all = {BLOODSPIRE_ASSET_GEN};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// manifest.txt as path -> size; each line is "<path> <size> <crc>" and the path may hold spaces.
inline std::map<std::string, std::uint64_t> ReadManifest(const std::filesystem::path& root) {
    std::map<std::string, std::uint64_t> entries;
    std::ifstream in(root / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t crcAt = line.rfind(' ');
        const std::size_t sizeAt = crcAt == std::string::npos ? crcAt : line.rfind(' ', crcAt - 1);
        if (sizeAt != std::string::npos) {
            entries[line.substr(0, sizeAt)] =
                std::stoull(line.substr(sizeAt + 1, crcAt - sizeAt - 1));
        }
    }
    return entries;
}

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t Alpha(int x, int y) const {
        return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)];
    }
};

// Decodes a PNG file into RGBA with libpng; none when it is not a readable PNG.
inline std::optional<DecodedPng> DecodePng(const std::filesystem::path& file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    DecodedPng out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

struct DecodedWav {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads a 16-bit PCM WAV file; none when its header is not a well-formed one.
inline std::optional<DecodedWav> DecodeWav(const std::filesystem::path& file) {
    const std::string bytes = ReadBytes(file);
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) {
            v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
        }
        return v;
    };
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                          static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || u32(4) != bytes.size() - 8 || u16(20) != 1 ||
        bytes.compare(36, 4, "data") != 0 || u32(40) != bytes.size() - 44) {
        return std::nullopt;
    }
    DecodedWav wav;
    wav.channels = u16(22);
    wav.sampleRate = static_cast<int>(u32(24));
    wav.bits = u16(34);
    wav.samples.resize((bytes.size() - 44) / 2);
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        wav.samples[i] = static_cast<std::int16_t>(u16(44 + 2 * i));
    }
    return wav;
}

}  // namespace bs::asset_test
