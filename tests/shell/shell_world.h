#pragma once
// A small main scene for the shell's tests: a few text rows, a knight name, and the shell's
// managers on a headless engine with the virtual clock (60 frames a second).

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "data/master_data.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "shell/config_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "support/headless_world.h"

namespace bs::test {

inline constexpr const char* kShellStrings =
    "Enum,Jp,En,Ch,Fr,Pr,Ko\n"
    "SELECT_YES,はい,Yes,是,Oui,Sim,네\n"
    "SELECT_NO,いいえ,No,否,Non,Não,아니요\n"
    "SELECT_CLOSE,閉じる,Close,关闭,Fermer,Fechar,닫기\n"
    "SELECT_CANCEL,やめる,Cancel,取消,Annuler,Cancelar,취소\n"
    "SELECT_AGREE_2,決定,Confirm,确定,Valider,Confirmar,확인\n"
    "HALL_WALK,歩いた,You walk on.,你走着,Tu avances.,Você anda.,걸었다\n"
    "HALL_WALK,二番目,Second row,二,Deux,Dois,둘\n"
    "EQUIP_PART_MAIN,利き手,Main hand,主手,Main,Principal,주손\n"
    "EQUIP_PART_SUB,逆手,Off hand,副手,Autre main,Secundária,보조손\n"
    "EQUIP_PART_ACCESSORY,装飾,Accessory,饰品,Bijou,Acessório,장신구\n"
    "BATTLE_WIN,{Player}の勝利,{Player} wins!,{Player}胜利,{Player} gagne !,{Player} vence!,"
    "{Player} 승리\n"
    "CONFIG_SPEED_SLOW,遅い,Slow,慢,Lent,Lento,느림\n"
    "CONFIG_SPEED_NORMAL,普通,Normal,中,Normal,Normal,보통\n"
    "CONFIG_SPEED_FAST,速い,Fast,快,Rapide,Rápido,빠름\n"
    "CONFIG_ON,オン,On,开,Oui,Sim,켜기\n"
    "CONFIG_OFF,オフ,Off,关,Non,Não,끄기\n";

inline constexpr const char* kShellNames =
    "ID,Jp,En,Fr,Pr,Ko,Cn\n"
    "7,アルドリック,Aldric,Aldric,Aldrico,알드릭,阿尔德里克\n";

struct ShellWorld {
    explicit ShellWorld(float playInterval = 0.5f)
        : data(MasterData::FromCsv(
              {{"Entity_StringData", kShellStrings}, {"Entity_Name", kShellNames}})) {
        world.LoadNow("Main", [this, playInterval](Scene& scene) {
            language = &scene.Create<LanguageManager>(data);
            config = &scene.Create<ConfigManager>();
            text = &scene.Create<TextManager>(playInterval);
            dialog = &scene.Create<DialogManager>();
        });
        world.Frames(1);  // every Start has run
    }

    // Gives the window a knight with this health and name.
    void SetKnight(float current, float maximum, int nameId = 7) {
        health = {current, maximum};
        text->knightHealth = [this] { return std::optional(health); };
        language->knightNameId = [nameId] { return std::optional<int>(nameId); };
    }

    // Frames until the condition holds (at most `limit`); -1 when it never does.
    template <class F>
    int FramesUntil(F&& condition, int limit = 2000) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (condition()) {
                return frame;
            }
            world.Frames(1);
        }
        return -1;
    }

    HeadlessWorld world;
    MasterData data;
    LanguageManager* language = nullptr;
    ConfigManager* config = nullptr;
    TextManager* text = nullptr;
    DialogManager* dialog = nullptr;
    std::pair<float, float> health{100, 100};
};

}  // namespace bs::test
