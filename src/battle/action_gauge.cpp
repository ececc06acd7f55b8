#include "battle/action_gauge.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/battle_manager.h"
#include "battle/battle_system.h"
#include "battle/battle_text.h"
#include "shell/language_manager.h"

namespace bs {
namespace {

constexpr float kPixelsPerPoint = 60;
constexpr float kPetroIconBase = 330;
// What guard and the cheapest actions cost.
constexpr float kLeastMaxPoint = 1;

}  // namespace

float ActionGauge::CountForEvasion(float agi, float previous, bool withinWeight) {
    if (!withinWeight) {
        return 1;
    }
    if (agi < 0) {
        return previous;
    }
    if (agi < 10) {
        return 2;
    }
    if (agi < 20) {
        return 3;
    }
    if (agi < 30) {
        return 4;
    }
    if (agi < 40) {
        return 5;
    }
    if (agi < 50) {
        return 6;
    }
    return 7;
}

void ActionGauge::SetCount(float agi, bool withinWeight) {
    count = CountForEvasion(agi, count, withinWeight);
    if (count_Text) {
        count_Text->SetText(BattleText::Replace(BattleText::Get(StringKey::BATTLE_GAUGE_GAIN),
                                                "{0}", BattleText::Number(count)));
    }
}

void ActionGauge::Init(float petro) {
    point = 0;
    UpdateView();
    // A petrified knight's first gain is capped at once: a full gauge here lit actions that the
    // next frame's smaller gauge could no longer pay for, and their presses did nothing.
    currentMaxPoint = maxPoint;
    ChangeMaxPoint(petro);
    SetCount(-1);  // shows count unchanged
    AddTurnGain();
}

void ActionGauge::AddTurnGain() {
    point = std::min(point + count, currentMaxPoint);
    UpdateView();
}

void ActionGauge::ChangeMaxPoint(float petro) {
    // Six stacks or more would leave no room for even the cheapest action (and at seven a
    // negative gauge): the gauge keeps one point until the ninth stack kills.
    currentMaxPoint = std::max(maxPoint - petro, std::min(kLeastMaxPoint, maxPoint));
    petroIconShown = petro > 0;
    if (petroIconShown) {
        petroIconX = kPetroIconBase - kPixelsPerPoint * (maxPoint - currentMaxPoint);
    }
    if (petroIcon) {
        petroIcon->SetActive(petroIconShown);
        petroIcon->rect.x = petroIconX;
    }
    const bool shrank = point > currentMaxPoint;
    point = std::min(point, currentMaxPoint);
    UpdateView();
    // Points lost while the knight may choose (a resumed battle's saved points over a gauge that
    // petrification shrank since): the lit commands follow what is left to pay with.
    BattleManager* battle = BattleManager::Inst();
    if (shrank && battle != nullptr && battle->isActable && !battle->isEnemyTurn) {
        if (BattleSystem* system = BattleSystem::Inst()) {
            system->CheckCommand();
        }
    }
}

void ActionGauge::ReducePoint(int value) {
    if (BattleManager* battle = BattleManager::Inst()) {
        battle->isActed = true;
    }
    point -= static_cast<float>(value);
    UpdateView();
}

void ActionGauge::UpdateView() {
    if (img_Bar) {
        img_Bar->rect.w = std::max(point, 0.0f) * kPixelsPerPoint;
    }
    const int shown = std::max(static_cast<int>(point), 0);
    if (point_Img) {
        ShownPoints& made = shownPoints;
        if (made.pictureNumber != shown || point_Img->picture != made.picture) {
            made.picture = "Images/UI/Number/Nunber" + std::to_string(shown);
            made.pictureNumber = shown;
            point_Img->picture = made.picture;
        }
        point_Img->SetActive(point != 0);
    }
    if (point_Text) {
        const LanguageManager* language = LanguageManager::Inst();
        const std::string_view languageNow = language == nullptr ? std::string_view{}
                                             : language->isPseudo
                                                 ? std::string_view("pseudo")
                                                 : LanguageCode(language->currentLanguage);
        ShownPoints& made = shownPoints;
        if (!made.made || made.point != point || made.currentMaxPoint != currentMaxPoint ||
            made.language != languageNow || point_Text->GetText() != made.text) {
            made.text = BattleText::Replace(
                BattleText::Replace(BattleText::Get(StringKey::BATTLE_GAUGE_POINTS), "{0}",
                                    BattleText::Number(point)),
                "{1}", BattleText::Number(currentMaxPoint));
            made.made = true;
            made.point = point;
            made.currentMaxPoint = currentMaxPoint;
            made.language = languageNow;
            point_Text->SetText(made.text);
        }
    }
}

}  // namespace bs
