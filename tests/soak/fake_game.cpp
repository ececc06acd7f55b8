// A stand-in for the game in terminal play, for the soak tool's own tests: a knight climbs the
// floors of a tower, one press at a time, with a save on every press and a second of "fade"
// after it. The fault named by BLOODSPIRE_SOAK_FAKE_FAULT is built in, so that a test sees the
// soak find it:
//
//   crash      aborts on reaching floor 4        sanitizer  prints an ASan report there
//   fatal      logs "fatal:" and exits 70 there  hang       stops answering there
//   busy       never settles after floor 3       stuck      shows nothing pressable at floor 3
//   ignore     refuses a press at floor 3        overflow   shows too much blood at floor 3
//   forget     comes back one floor lower        torn       writes a cut-off save at floor 3
//   lose-keys  drops a key from the save there   badkill    exits 0 on "kill"
//   vanish     deletes its own program at floor 4 (a build that replaces it under a soak)
//
// Like the driver it reads commands until the end of its input; it holds the soak to its word
// that it idles by itself: a wait or idle before "autoidle off" ends it as an uncaught error.
//
// Usage (as the soak starts it): soak_fake_game --text --data-dir DIR --seed N

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "run/prefs_file.h"
#include "run/prefs_format.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr long long kFadeFrames = 60;

struct Knight {
    int floor = 1;
    float blood = 300.0f;
    int gems = 100;
    int place = 14;  // the knights' hall; 1 in the tower
};

std::string Fault() {
    const char* fault = std::getenv("BLOODSPIRE_SOAK_FAKE_FAULT");
    return fault != nullptr ? fault : "";
}

long long FramesOf(double seconds) {
    return static_cast<long long>(std::ceil(seconds / kFrameSeconds - 1e-6));
}

class FakeGame {
  public:
    FakeGame(std::filesystem::path program, std::filesystem::path folder, std::string fault)
        : prefs_(folder, bs::PrefsFile::Durability::Unsynced),
          program_(std::move(program)),
          folder_(std::move(folder)),
          fault_(std::move(fault)) {
        knight_.floor = prefs_.ReadInt("CurrentFloor", 1);
        knight_.blood = prefs_.ReadFloat("CurrentBlood", 300.0f);
        knight_.gems = prefs_.ReadInt("CurrentGem", 100);
        knight_.place = prefs_.ReadInt("PlaceCurrent", 14);
        if (fault_ == "forget" && knight_.floor > 1) {
            --knight_.floor;
        }
    }

    int Play() {
        Print();
        std::string line;
        int lineNumber = 0;
        while (std::getline(std::cin, line)) {
            ++lineNumber;
            if (line == "kill") {
                if (fault_ == "badkill") {
                    std::exit(0);
                }
                std::fflush(nullptr);
                ::kill(::getpid(), SIGKILL);
            } else if (line == "autoidle off") {
                autoIdle_ = false;
            } else if (line.starts_with("click ")) {
                Click(line.substr(6));
            } else if (autoIdle_ && (line.starts_with("wait ") || line.starts_with("idle "))) {
                // The soak promises to idle by itself, with the driver's own idle off: a wait
                // after an auto-idled press would never land mid-press.
                std::cerr << "[error] fatal: the soak steps frames with autoidle on" << std::endl;
                return 70;
            } else if (line.starts_with("wait ")) {
                busyFrames_ = std::max(0LL, busyFrames_ - FramesOf(std::stod(line.substr(5))));
            } else if (line.starts_with("idle ")) {
                const double seconds = std::stod(line.substr(5));
                if (busyFrames_ > FramesOf(seconds)) {
                    busyFrames_ -= FramesOf(seconds);
                    std::cerr << "warning: line " << lineNumber << ": still busy after " << seconds
                              << " s" << std::endl;
                } else {
                    busyFrames_ = 0;
                }
            }
            Print();
        }
        return 0;
    }

  private:
    bool AtFault(const char* name, int floor) const {
        return fault_ == name && knight_.floor >= floor;
    }

    void Click(const std::string& id) {
        if (id == "place.command.0" && !AtFault("stuck", 3)) {
            if (AtFault("ignore", 3)) {
                std::cerr << "warning: press on " << id << " ignored: covered" << std::endl;
                return;
            }
            knight_.floor = std::min(200, knight_.floor + 1);
            knight_.blood += 10.0f;
            knight_.place = 1;
            busyFrames_ = fault_ == "busy" && knight_.floor >= 3 ? 1LL << 40 : kFadeFrames;
            Save();
            Trouble();
        } else if (id == "place.command.1" && knight_.floor > 5) {
            --knight_.floor;
            busyFrames_ = kFadeFrames;
            Save();
        } else if (id != "message.window") {
            std::cerr << "warning: press on " << id << " ignored: no such element" << std::endl;
        }
    }

    void Save() {
        prefs_.PutInt("CurrentFloor", knight_.floor);
        prefs_.PutFloat("CurrentBlood", knight_.blood);
        prefs_.PutInt("CurrentGem", knight_.gems);
        prefs_.PutInt("PlaceCurrent", knight_.place);
        if (AtFault("lose-keys", 3)) {
            prefs_.RemoveEntry("CurrentGem");
        }
        prefs_.Flush();
        if (AtFault("torn", 3)) {
            const std::string text = bs::prefs_format::Serialise(prefs_.Table());
            std::ofstream(folder_ / bs::PrefsFile::kFileName, std::ios::binary | std::ios::trunc)
                << text.substr(0, text.size() / 2);
        }
    }

    void Trouble() {
        if (AtFault("crash", 4)) {
            std::abort();
        }
        if (AtFault("sanitizer", 4)) {
            std::cerr << "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x1"
                      << std::endl;
            std::exit(1);
        }
        if (AtFault("fatal", 4)) {
            std::cerr << "[error] fatal: the tower fell" << std::endl;
            std::exit(70);
        }
        if (AtFault("vanish", 4)) {
            std::filesystem::remove(program_);
        }
        if (AtFault("hang", 4)) {
            while (true) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        }
    }

    void Print() {
        const bool overflow = AtFault("overflow", 3);
        const char* on = AtFault("stuck", 3) ? "off" : "on";
        std::cout << "scene: Main\n"
                  << "place: " << (knight_.place == 1 ? "TowerRoka1" : "Knight") << '\n'
                  << "floor: " << knight_.floor << '\n'
                  << "blood: " << (overflow ? 10000000LL : static_cast<long long>(knight_.blood))
                  << '\n'
                  << "gems: " << knight_.gems << '\n'
                  << "message: The stairs climb on.\n"
                  << "button: message.window |  | " << on << '\n'
                  << "button: place.command.0 | Climb | " << on << '\n';
        if (knight_.floor > 5) {
            std::cout << "button: place.command.1 | Descend | " << on << '\n';
        }
        std::cout << ">" << std::endl;
    }

    bs::PrefsFile prefs_;
    std::filesystem::path program_;
    std::filesystem::path folder_;
    std::string fault_;
    Knight knight_;
    long long busyFrames_ = 0;
    bool autoIdle_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = ".";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--data-dir") {
            folder = argv[i + 1];
        }
    }
    FakeGame game(argv[0], folder, Fault());
    return game.Play();
}
