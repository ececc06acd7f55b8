#pragma once
// Facts about the application and the machine it runs on.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bs {

struct DeviceInfo {
    std::string versionText;              // e.g. "0.1.0"
    std::string identifier;               // the application identifier (store products build on it)
    std::string systemLanguage;           // "ja", "en", "zh", "fr", "pt", "ko" or another code
    std::string deviceId;                 // stable: made once, kept in the data folder
    std::filesystem::path dataFolder;     // where the save, the log and settings live
    std::filesystem::path contentFolder;  // the master tables and settings
    std::filesystem::path assetFolder;    // pictures and sounds
    int screenWidth = 720;
    int screenHeight = 1280;
};

// The data folder: `override` when given, else $XDG_DATA_HOME/bloodspire, else
// ~/.local/share/bloodspire. Created (owner only) when missing.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& override);

// The two-letter language of the locale ($LC_ALL, $LC_MESSAGES, $LANG), "en" when unset or "C".
std::string SystemLanguageFromLocale();

// Reads the device id kept in the folder, making (and keeping) a new random one the first time.
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);

// Opens a web address with the desktop's opener (xdg-open), without a shell. Only http and
// https addresses are opened; anything else is refused and logged.
bool OpenUrl(std::string_view url);
bool IsOpenableUrl(std::string_view url);

// The file:// address of a local file: its absolute path, every byte but letters, digits, "-._~"
// and "/" percent-encoded, then "#fragment" when one is given (letters and digits only; any
// other fragment is left off).
std::string FileUrl(const std::filesystem::path& file, std::string_view fragment = {});
// Opens one of the game's own shipped pages (a regular file) in the desktop's browser, as
// FileUrl(file, fragment), without a shell. False, logged, when the file is missing or no opener
// starts.
bool OpenLocalPage(const std::filesystem::path& file, std::string_view fragment = {});

}  // namespace bs
