// Pictures of the message window with a long text in each language, for a look by eye; written
// under the build folder ("shell_screens/message_<lang>.png"). And the real program's screenshots
// of a menu, a battle's effect words, the game over and a chest in English and Japanese
// ("shell_screens/<lang>/"): no picture may be missing (its stand-in is a magenta checkerboard)
// and no effect word may lie over the damage digits. Needs the SDL renderer.

#include <gtest/gtest.h>

#if defined(BLOODSPIRE_HAVE_SDL) && __has_include("platform/sdl/sdl_backend.h")

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "shell/shell_world.h"
#include "support/program_run.h"

namespace bs::test {
namespace {

TEST(ShellScreenshot, MessageWindowWithALongTextInEachLanguage) {
    const MasterData data;
    const std::filesystem::path folder = std::filesystem::current_path() / "shell_screens";
    std::filesystem::create_directories(folder);
    const char* texts[] = {
        "塔の奥から冷たい風が吹いてくる。騎士は剣を握り直し、暗い回廊の先を見据えた。足元の石畳には"
        "古い血の跡が続いている。",
        "A cold wind blows down from the heart of the tower. The knight grips his sword again "
        "and stares into the dark corridor ahead. Old bloodstains trail across the flagstones.",
        "冷风从塔的深处吹来。骑士重新握紧长剑，凝视着前方昏暗的回廊。脚下的石板上留着古老的血迹。",
        "Un vent glacé descend du cœur de la tour. Le chevalier resserre sa prise sur son épée "
        "et scrute le couloir obscur. De vieilles traces de sang courent sur les dalles.",
        "Um vento frio desce do coração da torre. O cavaleiro aperta a espada outra vez e "
        "encara o corredor escuro. Velhas manchas de sangue cobrem as lajes.",
        "탑 깊은 곳에서 차가운 바람이 불어온다. 기사는 검을 다시 움켜쥐고 어두운 회랑 너머를 "
        "바라본다. 발밑의 돌바닥에는 오래된 핏자국이 이어져 있다.",
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        HeadlessWorld world;
        world.engine().SetLaunchSetting("language", std::string(LanguageCode(language)));
        TextManager* text = nullptr;
        world.LoadNow("Main", [&](Scene& scene) {
            scene.Create<LanguageManager>(data);
            text = &scene.Create<TextManager>();
        });
        world.Frames(1);
        text->Message(texts[i]);
        text->TapToFinish();
        text->nextMark->SetActive(true);
        const std::filesystem::path file =
            folder / ("message_" + std::string(LanguageCode(language)) + ".png");
        ASSERT_TRUE(
            sdl::RenderToPng(world.engine().Canvases(), world.engine().GetResources(), file))
            << file;
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

// Pixels of the missing picture's stand-in (pure magenta) in a screenshot; -1 when unreadable.
int MagentaPixels(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (loaded == nullptr) {
        return -1;
    }
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (shot == nullptr) {
        return -1;
    }
    int count = 0;
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < shot->w; ++x) {
            const Uint8* p = row + x * 4;
            count += p[0] == 255 && p[1] == 0 && p[2] == 255 ? 1 : 0;
        }
    }
    SDL_FreeSurface(shot);
    return count;
}

// The new game's way to the knights' hall (the opening story and lines, the tutorial declined,
// a first report so that the save holds the decline).
std::string ToTheHall() {
    std::ifstream in(std::filesystem::path(BLOODSPIRE_TEST_DATA_DIR) / ".." / "order" /
                     "new_knight_in_hall.script");
    std::string script;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("dump", 0) != 0 && line.rfind("expect", 0) != 0 && line != "quit") {
            script += line + "\n";
        }
    }
    return script;
}

// Sets entries ("Key : value : kind") in a save file, adding those it lacks.
void SetSaveEntries(const std::filesystem::path& save, const std::vector<std::string>& entries) {
    std::stringstream saved;
    saved << std::ifstream(save).rdbuf();
    std::string text = saved.str();
    for (const std::string& entry : entries) {
        const std::string key = entry.substr(0, entry.find(' '));
        const std::size_t from = (" ; " + text).find(" ; " + key + " : ");
        if (from == std::string::npos) {
            text += " ; " + entry;
            continue;
        }
        const std::size_t to = text.find(" ; ", from);
        text.replace(from, to == std::string::npos ? std::string::npos : to - from, entry);
    }
    std::ofstream(save, std::ios::trunc) << text;
}

// A new knight played to the hall in `folder`, then his save changed by `entries`, so that the
// next run starts where they put him. Returns the hall run's exit status.
int SetDownFromTheHall(const std::filesystem::path& folder, const std::string& lang,
                       const std::vector<std::string>& entries) {
    std::filesystem::create_directories(folder);
    const int status = RunScript(ToTheHall() + "quit\n", folder, "--seed 7 --lang " + lang).status;
    SetSaveEntries(folder / "data" / "save.prefs", entries);
    return status;
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool Overlaps(const Box& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

Box ParseBox(const std::string& text) {
    Box box;
    std::sscanf(text.c_str(), "%d,%d,%d,%d", &box.x, &box.y, &box.w, &box.h);
    return box;
}

TEST(ShellScreenshot, MenuEffectWordsGameOverAndChestThroughTheProgramShowEveryPicture) {
    for (const std::string lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        const std::filesystem::path folder =
            std::filesystem::current_path() / "shell_screens" / lang;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string at = folder.string() + "/";
        // Seed 7 meets a carrion rat in the first corridor of floor 2; the knight wears his kit
        // and uses his actions in turn, a screenshot at each blow's word (0.7 s after the press).
        std::string script = ToTheHall() +
                             "click menu.open\nidle\nclick menu.tab.equip\nidle\n"
                             "click menu.equip.best\nidle\nscreenshot " +
                             at +
                             "menu.png\nclick menu.close\nidle\n"
                             "press 4\nidle\npress 4\nidle\npress 0\nidle\ndump\n";
        constexpr int kBlows = 24;
        for (int blow = 0; blow < kBlows; ++blow) {
            script += "key " + std::to_string(1 + (blow + 1) % 4) +
                      "\nwait 0.7\ndump\nscreenshot " + at + "blow_" + std::to_string(blow) +
                      ".png\nidle\n" + (blow % 4 == 3 ? "key e\nidle\n" : "");
        }
        const ProgramRun run = RunScript(script, folder, "--seed 7 --lang " + lang);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(MagentaPixels(folder / "menu.png"), 0);

        // Each dump after a blow: the word and the digits where they were drawn, if a word showed.
        const std::regex effect(R"(effect: (\w+) \| word ([-\d,]+) \| digits ([-\d,]+|none))");
        std::vector<std::string> words;
        std::istringstream blocks(run.out);
        int blow = -1;
        for (std::string line; std::getline(blocks, line);) {
            if (line.rfind("scene: ", 0) == 0) {
                ++blow;  // one block before the blows, then one a blow
            }
            std::smatch m;
            if (!std::regex_search(line, m, effect) || blow < 1) {
                continue;
            }
            words.push_back(m[1]);
            const std::filesystem::path shot =
                folder / ("blow_" + std::to_string(blow - 1) + ".png");
            EXPECT_EQ(MagentaPixels(shot), 0) << shot;
            if (m[3] != "none") {
                EXPECT_FALSE(ParseBox(m[2]).Overlaps(ParseBox(m[3])))
                    << m[1] << ": word " << m[2] << " over digits " << m[3] << " in " << shot;
            }
        }
        EXPECT_FALSE(words.empty()) << "no effect word in " << kBlows << " blows";

        // The game over: the same knight set down in that corridor with one hit point left.
        const std::filesystem::path dying = folder / "dying";
        ASSERT_EQ(SetDownFromTheHall(dying, lang,
                                     {"CurrentFloor : 2 : int", "PlaceCurrent : 1 : int",
                                      "PlacePrev : 2 : int", "PlayerCurrentHp : 1 : float"}),
                  0);
        const ProgramRun death = RunScript(
            "idle\nclick title.start\nidle\npress 0\nidle\nkey e\nidle\nkey e\nidle\n"
            "dump\nscreenshot " +
                at + "gameover.png\n",
            dying, "--seed 7 --lang " + lang);
        ASSERT_EQ(death.status, 0) << death.out;
        EXPECT_NE(death.out.find("\ngameover: "), std::string::npos) << death.out;
        EXPECT_EQ(MagentaPixels(folder / "gameover.png"), 0);

        // A chest a won battle left on floor 2, closed and then with its trap board open.
        const std::filesystem::path chest = folder / "chest";
        ASSERT_EQ(SetDownFromTheHall(
                      chest, lang,
                      {"CurrentFloor : 2 : int", "PlaceCurrent : 11 : int", "PlacePrev : 2 : int"}),
                  0);
        const ProgramRun opened =
            RunScript("idle\nclick title.start\nidle 3\ntap\nidle 3\nscreenshot " + at +
                          "chest.png\nclick treasure.open\nidle 3\n"
                          "dump\nscreenshot " +
                          at + "chest_board.png\n",
                      chest, "--seed 7 --lang " + lang);
        ASSERT_EQ(opened.status, 0) << opened.out;
        EXPECT_NE(opened.out.find("\ntreasure.board: "), std::string::npos) << opened.out;
        EXPECT_EQ(MagentaPixels(folder / "chest.png"), 0);
        EXPECT_EQ(MagentaPixels(folder / "chest_board.png"), 0);
    }
}

}  // namespace
}  // namespace bs::test

#endif
