// Pictures of the message window with a long text in each language, for a look by eye; written
// under the build folder ("shell_screens/message_<lang>.png"). Needs the SDL renderer.

#include <gtest/gtest.h>

#if defined(BLOODSPIRE_HAVE_SDL) && __has_include("platform/sdl/sdl_backend.h")

#include <filesystem>

#include "platform/sdl/sdl_backend.h"
#include "shell/shell_world.h"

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

}  // namespace
}  // namespace bs::test

#endif
