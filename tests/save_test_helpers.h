#pragma once
// Helpers of the save tests: a throwaway folder and a capture of the log's lines.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"

namespace bs::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bs-save-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Collects every log line written while it lives (and keeps them off the terminal).
class LogCapture {
  public:
    LogCapture() : file_(folder_.Path() / "log.txt") {
        log::SetEchoToStderr(false);
        log::OpenFile(file_);
    }
    ~LogCapture() {
        log::CloseFile();
        log::SetEchoToStderr(true);
    }
    std::string Text() const {
        std::ifstream in(file_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int LineCount() const {
        std::string text = Text();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

  private:
    TempFolder folder_;
    std::filesystem::path file_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A sound save for the real program: a knight on floor 7 with 1234 blood at the base camp, past
// the story and the tutorial.
inline constexpr const char* kBaseCampSave =
    "ReleaseVersion : 0.1.0 : text ; TitleIsShowedFirstStory : True : bool ; "
    "CurrentFloor : 7 : int ; CurrentBlood : 1234 : float ; PlayerNameId : 4 : int ; "
    "IsNewGame : False : bool ; IsNewBattleTutorial : False : bool ; PlaceCurrent : 13 : int";

}  // namespace bs::test
