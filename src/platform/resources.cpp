/*
 * Turns resource paths into cached records of pictures and sounds. The first request for a path
 * checks it, reads just enough of the file to learn the picture's size or the clip's length, and
 * stores the result; pixels and samples are not loaded here. Failures are stored too, so a missing
 * resource is logged and counted once. The returned references point into map nodes, which stay
 * put as more entries are added.
 */
#include "platform/resources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/log.h"

namespace bs {
namespace {

// PNG stores its integers with the highest byte first, WAV and Ogg with the lowest first, hence
// the two readers. Each byte is widened to unsigned before the shift, so a top byte of 0x80 or
// more cannot reach a sign bit.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint16_t LittleEndian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Resource paths are ours, but they are built from table cells: keep them inside the folder.
bool IsSafeResourcePath(std::string_view path) {
    // A leading slash must be refused because joining an absolute path to the asset folder would
    // discard the folder.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    // Two dots are refused anywhere, not just as a whole path component, so a name like "a..b"
    // also counts as missing.
    return path.find("..") == std::string_view::npos;
}

}  // namespace

bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return false;
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (header[static_cast<std::size_t>(i)] != kSignature[i]) {
            return false;
        }
    }
    // Width and height sit at offsets 16 and 20. A stored value of 2^31 or more turns negative in
    // the cast and is refused below along with zero.
    width = static_cast<int>(BigEndian32(&header[16]));
    height = static_cast<int>(BigEndian32(&header[20]));
    return width > 0 && height > 0;
}

// Walks the chunks until "data" and divides its size by the byte rate from "fmt ": 441000 bytes at
// 176400 bytes a second last 2.5 seconds. `seconds` is written only on success.
bool ReadWavSeconds(const std::filesystem::path& file, double& seconds) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data()) + 8, 4) != "WAVE") {
        return false;
    }
    std::uint32_t byteRate = 0;
    // The bound ends the walk after 64 chunks, whatever sizes the file claims.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> chunk{};
        if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
            return false;
        }
        const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
        const std::uint32_t size = LittleEndian32(&chunk[4]);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                return false;
            }
            byteRate = LittleEndian32(&fmt[8]);
            (void)LittleEndian16(&fmt[0]);
            // Skips what is left of the chunk, plus the pad byte that follows an odd size: an
            // 18-byte chunk has 2 bytes left after the 16 just read.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // Zero also means that no "fmt " chunk came before the data.
            if (byteRate == 0) {
                return false;
            }
            seconds = static_cast<double>(size) / static_cast<double>(byteRate);
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return false;
}

bool ReadOggSeconds(const std::filesystem::path& file, double& seconds) {
    std::ifstream in(file, std::ios::binary);
    // The first page: its header (27 bytes and a segment table) and the start of the Vorbis
    // identification packet, which holds the sample rate.
    std::array<unsigned char, 27 + 255 + 16> first{};
    // A short file fails this read but may still hold a whole header, so the byte count decides,
    // not the stream state.
    in.read(reinterpret_cast<char*>(first.data()), first.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < 27 || std::string_view(reinterpret_cast<const char*>(first.data()), 4) != "OggS") {
        return false;
    }
    // Byte 26 counts the entries of the one-byte-each segment table; with one segment the packet
    // starts at 28. The array has room for the largest table, 255 entries.
    const std::size_t packet = 27 + first[26];
    if (got < packet + 16 || first[packet] != 1 ||
        std::string_view(reinterpret_cast<const char*>(&first[packet + 1]), 6) != "vorbis") {
        return false;
    }
    const std::uint32_t rate = LittleEndian32(&first[packet + 12]);
    // The last page's granule position is the stream's length in samples.
    constexpr std::streamoff kTail = 65536;
    // Clears the failure a short first read leaves behind, since seeking does nothing on a failed
    // stream.
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(std::max<std::streamoff>(0, size - kTail));
    std::string tail(static_cast<std::size_t>(std::min(size, kTail)), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // Searches from the end for the last page header; its position field takes bytes 6 to 13, so
    // 14 bytes must be there.
    const std::size_t last = tail.rfind("OggS");
    if (rate == 0 || !in || last == std::string::npos || last + 14 > tail.size()) {
        return false;
    }
    std::uint64_t granule = 0;
    // The field is little-endian, so the bytes are taken from the last to the first. A position of
    // 96000 at 48000 Hz gives 2 seconds.
    for (int i = 7; i >= 0; --i) {
        granule = (granule << 8) | static_cast<unsigned char>(tail[last + 6 + i]);
    }
    seconds = static_cast<double>(granule) / static_cast<double>(rate);
    return true;
}

Resources::Resources(std::filesystem::path assetFolder) : folder_(std::move(assetFolder)) {}

const Picture& Resources::GetPicture(std::string_view path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) {
        return it->second;
    }
    Picture picture;
    picture.path = std::string(path);
    if (IsSafeResourcePath(path)) {
        const std::filesystem::path file = folder_ / (std::string(path) + ".png");
        if (ReadPngSize(file, picture.width, picture.height)) {
            picture.file = file;
            picture.missing = false;
        }
    }
    if (picture.missing) {
        ++missing_;
        log::Warning("missing picture: " + picture.path);
    }
    return pictures_.emplace(std::string(path), std::move(picture)).first->second;
}

const SoundClip& Resources::GetSound(std::string_view path) {
    // A hit returns before any file is touched, so a file added after a miss is not noticed.
    if (auto it = sounds_.find(path); it != sounds_.end()) {
        return it->second;
    }
    SoundClip clip;
    clip.path = std::string(path);
    if (IsSafeResourcePath(path)) {
        // A WAV file, else an Ogg Vorbis one (the installed game and the browser's package carry
        // the music so).
        const std::filesystem::path wav = folder_ / (std::string(path) + ".wav");
        const std::filesystem::path ogg = folder_ / (std::string(path) + ".ogg");
        if (ReadWavSeconds(wav, clip.seconds)) {
            clip.file = wav;
            clip.missing = false;
        } else if (ReadOggSeconds(ogg, clip.seconds)) {
            clip.file = ogg;
            clip.missing = false;
        }
    }
    if (clip.missing) {
        ++missing_;
        log::Warning("missing sound: " + clip.path);
    }
    return sounds_.emplace(std::string(path), std::move(clip)).first->second;
}

}  // namespace bs
