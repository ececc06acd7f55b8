/*
 * Deals with the system around the game: where its data lives, which language is set, an id for
 * the device, and opening pages in a browser. Settings from the environment are tried in a fixed
 * order with a fallback, and the id is read from the data folder or made anew. Both ways of
 * opening a page check their input first and, outside the browser build, end in the same launcher.
 * A folder or id that cannot be stored is logged and still returned.
 */
#include "platform/device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

#include "platform/log.h"
#include "platform/safe_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace bs {

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path folder;
    if (override) {
        folder = *override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        // Only an absolute XDG_DATA_HOME is used; a relative one is passed over and HOME is tried
        // next.
        folder = std::filesystem::path(xdg) / "bloodspire";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::filesystem::path(home) / ".local" / "share" / "bloodspire";
    } else {
        folder = std::filesystem::current_path() / "bloodspire-data";
    }
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        // Mode 0700 goes only to a folder just created; one that already existed keeps its
        // permissions. After a failure the path is returned all the same, so callers may get a
        // folder that isn't there.
        if (!error) {
            ::chmod(folder.c_str(), 0700);
        } else {
            log::Error("cannot create the data folder " + folder.string() + ": " + error.message());
        }
    }
    return folder;
}

// The first variable that is set and not empty decides alone: LC_ALL=C gives "en" even when LANG
// is de_DE.UTF-8. Reading stops at the first non-letter, so de_DE.UTF-8 by itself gives "de".
std::string SystemLanguageFromLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string code;
        for (const char* p = value; *p != '\0' && std::isalpha(static_cast<unsigned char>(*p));
             ++p) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        }
        if (code.empty() || code == "c" || code == "posix") {
            return "en";
        }
        return code.substr(0, 2);
    }
    return "en";
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "device-id";
    constexpr std::size_t kIdLength = 32;
    std::string text;
    // A FIFO, a link or a huge file in its place is not read (nor waited on) and is replaced.
    const safe_file::ReadResult read = safe_file::ReadRegularFile(file, 4096, text);
    if (read.outcome == safe_file::ReadOutcome::Read) {
        // The id is stored with a newline after it, which is cut off here; otherwise the length
        // test would refuse the ids written below.
        const std::string id = text.substr(0, text.find_first_of(" \t\r\n"));
        if (id.size() == kIdLength &&
            id.find_first_not_of("0123456789abcdef") == std::string::npos) {
            return id;
        }
    }
    std::random_device entropy;
    // The cast comes before the shift because entropy() gives an unsigned int, and shifting 32
    // bits by 32 is undefined.
    std::mt19937_64 engine((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < kIdLength; ++i) {
        id += kHex[engine() % 16];
    }
    // Replaced, never written through: a link planted at the name is itself replaced.
    const safe_file::WriteResult written =
        safe_file::ReplaceFile(file, id + "\n", 0600, safe_file::Durability::Unsynced);
    // The new id still serves this run when it can't be stored, but the next start will make a
    // different one.
    if (!written.ok) {
        log::Warning("cannot keep the device id in " + file.string() + " (" + written.step + ": " +
                     safe_file::Reason(written.error) + ")");
    }
    return id;
}

bool IsOpenableUrl(std::string_view url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    if (!scheme) {
        return false;
    }
    for (char c : url) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) {
            return false;  // no spaces or control characters in an address
        }
    }
    return true;
}

namespace {

bool SpawnOpener(const std::string& address) {
#ifdef __EMSCRIPTEN__
    (void)address;  // a page among the game's own files is out of the browser tab's reach
    return false;
#else
    char program[] = "xdg-open";
    // The address is passed as one argument with no shell command line built, so & or ; in it
    // needs no quoting.
    char* argv[] = {program, const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno. Zero means the opener was
    // started, not that a page appeared.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log::Warning("cannot start xdg-open for " + address);
        return false;
    }
    // The opener returns at once after handing the address to the browser; don't leave a zombie.
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
    return true;
#endif
}

}  // namespace

std::string FileUrl(const std::filesystem::path& file, std::string_view fragment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) {
        absolute = file;
    }
    std::string url = "file://";
    for (const char c : absolute.lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        // A byte outside this list becomes % and two hex digits: a space, 0x20, gives %20. A # in
        // the path has to be escaped too, or it would start the fragment.
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0f];
        }
    }
    const bool plainFragment =
        !fragment.empty() && std::all_of(fragment.begin(), fragment.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        });
    // A fragment with anything but letters and digits is left out whole: "part2" is added,
    // "part-2" is not, and the address then names just the page.
    if (plainFragment) {
        url += '#';
        url += fragment;
    }
    return url;
}

bool OpenLocalPage(const std::filesystem::path& file, std::string_view fragment) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        log::Warning("the page to open is missing: " + file.string());
        return false;
    }
    return SpawnOpener(FileUrl(file, fragment));
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("refused to open address: " + std::string(url));
        return false;
    }
    const std::string address(url);
#ifdef __EMSCRIPTEN__
    // In a browser the address opens in a new tab, with no hold on the game's page.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, address.c_str());
    return true;
#else
    return SpawnOpener(address);
#endif
}

}  // namespace bs
