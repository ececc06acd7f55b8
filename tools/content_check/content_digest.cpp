/*
 * Lists the folder's files, sorts their names, then streams each through one running hash in
 * chunks of 64 KiB.
 */
#include "content_digest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace bs::content_check {

namespace {

class Fnv64 {
  public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            // Plain char may be signed: without the cast, bytes from 0x80 up would sign-extend
            // into the high bits.
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001b3ull;
        }
    }
    std::string Hex() const {
        std::array<char, 17> text{};
        std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash_));
        return text.data();
    }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string ContentDigest(const std::filesystem::path& contentDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> files;
    fs::recursive_directory_iterator it(contentDir, error), end;
    if (error) {
        return {};
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            return {};
        }
        if (it->is_regular_file(error)) {
            // Relative paths with forward slashes keep the folder's location out of the hash.
            files.push_back(it->path().lexically_relative(contentDir).generic_string());
        }
    }
    // Directory iteration order is unspecified; unsorted, the same content could hash differently.
    std::sort(files.begin(), files.end());
    Fnv64 hash;
    std::vector<char> chunk(1 << 16);
    for (const std::string& file : files) {
        std::ifstream in(contentDir / file, std::ios::binary);
        const auto size = fs::file_size(contentDir / file, error);
        if (!in || error) {
            return {};
        }
        hash.Add(file);
        // The explicit length keeps the null byte, which parts name "a1", size 2 from name "a",
        // size 12.
        hash.Add(std::string_view("\0", 1));
        hash.Add(std::to_string(size));
        hash.Add(std::string_view("\0", 1));
        std::uintmax_t read = 0;
        // A short last read fails yet leaves gcount above 0: 70000 bytes come as 65536, then 4464.
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) ||
               in.gcount() > 0) {
            hash.Add(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
            read += static_cast<std::uintmax_t>(in.gcount());
        }
        if (read != size) {
            return {};  // changed while being read
        }
    }
    // A folder without files gives the unchanged seed, cbf29ce484222325, not an empty string.
    return hash.Hex();
}

}  // namespace bs::content_check
