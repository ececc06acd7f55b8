// bloodspire: the game in a window, or headless on a virtual clock for scripts and the terminal.

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/desktop_keys.h"
#include "app/game_scenes.h"
#include "app/launch_options.h"
#include "app/terminal/terminal_session.h"
#include "check_runner.h"
#include "content_digest.h"
#include "data/master_data.h"
#include "data/scene_settings.h"
#include "platform/data_folder_lock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/script/script_driver.h"
#include "platform/shipped_folders.h"
#include "platform/simulated_store.h"
#include "run/save_store.h"

#ifdef BLOODSPIRE_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_loop.h"
#include "run/prefs_file.h"
#endif

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitBadContent = 65;
constexpr int kExitNoDisplay = 69;
constexpr int kExitCrash = 70;
constexpr int kExitFolderInUse = 75;

void ShowProblemInWindow(const std::string& message) {
#ifdef BLOODSPIRE_HAVE_SDL
    bs::sdl::ShowProblemBox(message);
#else
    (void)message;
#endif
}

bs::DeviceInfo MakeDeviceInfo(const bs::LaunchOptions& options,
                              const std::filesystem::path& dataFolder) {
    bs::DeviceInfo device;
    device.versionText = BLOODSPIRE_VERSION;
    device.identifier = "net.bloodspire.game";
    device.systemLanguage = bs::SystemLanguageFromLocale();
    device.dataFolder = dataFolder;
    device.deviceId = bs::LoadOrCreateDeviceId(device.dataFolder);
    // Beside the program: the installed tree's share folder, or the build tree it was built in.
    const bs::ShippedFolders& shipped = bs::DefaultShippedFolders();
    device.contentFolder = options.contentFolder.value_or(shipped.content);
    device.assetFolder = options.assetFolder.value_or(shipped.assets);
    return device;
}

// What keeps the game from starting on this content, one line each.
std::vector<std::string> ContentProblems(const bs::LaunchOptions& options,
                                         const bs::DeviceInfo& device, bool& checkedWhenBuilt) {
    std::vector<std::string> problems;
    if (options.trustContent) {
        bs::MasterData tables;
        problems = tables.Load(device.contentFolder / "tables");
        bs::LoadSceneSettings(device.contentFolder / "settings.json", problems);
        return problems;
    }
    // The very bytes this build checked need no second look (a few milliseconds in the window,
    // a third of a second under the sanitizers, at every start).
    const std::string_view accepted = bs::content_check::AcceptedContentDigest();
    if (!accepted.empty() && bs::content_check::ContentDigest(device.contentFolder) == accepted) {
        checkedWhenBuilt = true;
        return problems;
    }
    const std::vector<std::string> checks = bs::content_check::StartUpChecks();
    for (const auto& problem : bs::content_check::CheckContent(device.contentFolder, &checks)) {
        problems.push_back(bs::content_check::FormatProblem(problem));
    }
    return problems;
}

std::unique_ptr<bs::HeadlessBackend> MakeHeadlessBackend() {
#ifdef BLOODSPIRE_HAVE_SDL
    return std::make_unique<bs::HeadlessBackend>(bs::sdl::CreateFontMetrics(),
                                                 bs::sdl::RenderToPng);
#else
    return std::make_unique<bs::HeadlessBackend>();
#endif
}

// The whole script, or why it cannot be read. A pipe or a device is read like a file, up to the
// size limit (so /dev/zero ends in an error instead of filling the memory).
std::string ReadScriptFile(const std::filesystem::path& file, std::string& text) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return "it is a folder";
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot open it";
    }
    std::array<char, 1 << 16> chunk;
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > bs::kMaxScriptBytes) {
            return "larger than " + std::to_string(bs::kMaxScriptBytes >> 20) + " MiB";
        }
    }
    if (in.bad()) {
        return "a read error";
    }
    return {};
}

int RunHeadless(const bs::LaunchOptions& options, bs::DeviceInfo device) {
    auto backend = MakeHeadlessBackend();
    if (options.windowSize) {
        backend->SetWindowSize({static_cast<float>(options.windowSize->first),
                                static_cast<float>(options.windowSize->second)});
    }
    bs::Engine engine(std::move(device), *backend, std::make_unique<bs::VirtualClock>());
    bs::BindDesktopKeys(engine);  // scripts may play by the keys too
    // This desktop build sells nothing for money: its store and adverts are simulated.
    bs::InstallSimulatedServices(engine);
    if (options.language) {
        engine.SetLaunchSetting("language", *options.language);
    }
    bs::RegisterGameScenes(engine.Scenes());
    engine.Scenes().Load("Title");
    engine.Scenes().ApplyRequests();

    bs::ScriptDriver driver(engine, std::cout, std::cerr);
    driver.SetClockJumping(!options.frameStepping);
    int status = bs::ScriptDriver::kExitOk;
    if (options.script) {
        std::string text;
        if (const std::string problem = ReadScriptFile(*options.script, text); !problem.empty()) {
            std::cerr << "cannot read script " << options.script->string() << ": " << problem
                      << '\n';
            return bs::ScriptDriver::kExitScriptError;
        }
        status = driver.Run(bs::ParseScript(text));
    } else if (options.text) {
        status = driver.RunInteractive(std::cin);
    } else if (options.terminal) {
        const bool colour = bs::terminal::WantsColour(::isatty(STDOUT_FILENO) == 1,
                                                      std::getenv("TERM"), std::getenv("NO_COLOR"));
        bs::terminal::Session session(engine, std::cin, std::cout, colour);
        session.SetClockJumping(!options.frameStepping);
        status = session.Run();
    } else {
        driver.Idle(bs::kDefaultIdleSeconds);
    }
    if (options.screenshot && status == bs::ScriptDriver::kExitOk) {
        if (!engine.Screenshot(*options.screenshot)) {
            std::cerr << "cannot write screenshot " << options.screenshot->string() << '\n';
            status = bs::ScriptDriver::kExitScriptError;
        }
    }
    return status;
}

int RunWindowed(const bs::LaunchOptions& options, bs::DeviceInfo device) {
#ifdef BLOODSPIRE_HAVE_SDL
    std::string error;
    auto backend = bs::sdl::CreateWindowBackend(device, error);
    if (!backend) {
        std::cerr << "bloodspire: cannot open a window (" << error
                  << "); try --terminal to play in the terminal\n";
        return kExitNoDisplay;
    }
#ifdef __EMSCRIPTEN__
    // The browser calls the frames after this function has handed the thread back to it, when
    // its stack is gone: the engine and its backend live on the heap as long as the page.
    bs::Engine& engine =
        *new bs::Engine(std::move(device), *backend.release(), std::make_unique<bs::RealClock>());
#else
    bs::Engine engine(std::move(device), *backend, std::make_unique<bs::RealClock>());
#endif
    bs::InstallSimulatedServices(engine);
    bs::BindDesktopKeys(engine);
    if (options.language) {
        engine.SetLaunchSetting("language", *options.language);
    }
    bs::RegisterGameScenes(engine.Scenes());
    engine.Scenes().Load("Title");
    engine.Scenes().ApplyRequests();
#ifdef __EMSCRIPTEN__
    const std::filesystem::path saveFile = engine.Device().dataFolder / bs::PrefsFile::kFileName;
    bs::web::RunInBrowser(engine, saveFile);
#else
    engine.Run();
    return 0;
#endif
#else
    (void)options;
    (void)device;
    std::cerr << "bloodspire: this build has no window (SDL2 was not found); "
                 "try --terminal to play in the terminal\n";
    return kExitNoDisplay;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bs::ParsedLaunch parsed = bs::ParseLaunchOptions(arguments);
    if (!parsed.errors.empty()) {
        for (const std::string& error : parsed.errors) {
            std::cerr << "bloodspire: " << error << '\n';
        }
        std::cerr << bs::LaunchUsage();
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::cout << bs::LaunchUsage();
        return 0;
    }
    const bs::LaunchOptions& options = parsed.options;
    if (options.version) {
        std::cout << "bloodspire " << BLOODSPIRE_VERSION << '\n';
        return 0;
    }
    try {
        const std::filesystem::path dataFolder = bs::ResolveDataFolder(options.dataFolder);
        // Held until the program ends: nothing in the folder is read or written before it.
        const bs::DataFolderLock lock = bs::DataFolderLock::Take(dataFolder);
        if (lock.GetOutcome() == bs::DataFolderLock::Outcome::Busy) {
            std::cerr << "bloodspire: another copy of the game is using the data folder "
                      << dataFolder.string() << "; close it first\n";
            if (!options.headless) {
                ShowProblemInWindow("Another copy of Bloodspire is already using this save.");
            }
            return kExitFolderInUse;
        }
        if (lock.GetOutcome() == bs::DataFolderLock::Outcome::Failed) {
            bs::log::Warning("data folder not locked (" + lock.Problem() +
                             "); do not start a second copy on it");
        }
        bs::DeviceInfo device = MakeDeviceInfo(options, dataFolder);
        if (device.contentFolder.empty()) {
            std::cerr << "bloodspire: the game's content was not found beside "
                      << bs::RunningProgramFile().string() << "; give it with --content-dir\n";
            return kExitBadContent;
        }
        // Content the checker rejects is refused before anything starts: every problem, one a
        // line naming the file, row and column. The game would otherwise turn much of it into the
        // first row of a table or a wrong figure without a word.
        bool contentCheckedWhenBuilt = false;
        {
            const std::vector<std::string> problems =
                ContentProblems(options, device, contentCheckedWhenBuilt);
            if (!problems.empty()) {
                for (const std::string& problem : problems) {
                    std::cerr << problem << '\n';
                }
                return kExitBadContent;
            }
        }
        bs::log::OpenFile(device.dataFolder / "bloodspire.log");
        if (contentCheckedWhenBuilt) {
            bs::log::Info("content: the bytes this build checked (" +
                          std::string(bs::content_check::AcceptedContentDigest()) + ")");
        } else {
            bs::log::Info(options.trustContent ? "content: trusted, not checked"
                                               : "content: checked at start");
        }
        if (options.headless) {
            // The terminal is the game's screen in a headless run; only trouble goes to it, and
            // to a person playing there only what stops the game (the log file has the rest).
            bs::log::SetMinimumLevel(options.terminal ? bs::log::Level::Error
                                                      : bs::log::Level::Warning);
        }
        bs::Random::Shared().Seed(options.seed.value_or(std::random_device{}()));
        // The save is readable from the first object's creation on.
        bs::OpenSaveStore(device.dataFolder, bs::PrefsFile::Durability::Synced,
                          options.memorySave ? bs::SaveMedium::Memory : bs::SaveMedium::File);
        const int status = options.headless ? RunHeadless(options, std::move(device))
                                            : RunWindowed(options, std::move(device));
        bs::log::CloseFile();
        return status;
    } catch (const std::exception& error) {
        bs::log::Error(std::string("fatal: ") + error.what());
        return kExitCrash;
    }
}
