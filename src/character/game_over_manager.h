#pragma once
// The game over: the death screen over the battle or the place, revival for blood or (once per
// knight) for gems, and the way to a new knight who loses or keeps the blood. A first death
// shows the continue screen; the death of a knight already revived for blood (a dead man) shows
// the final screen, where only a new knight or the title remain. The screens are built in
// game_over_view.cpp.

#include <array>
#include <memory>
#include <string>

#include "platform/state_report.h"
#include "platform/tween.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "shell/string_key.h"

namespace bs {

class GameOverManager : public Singleton<GameOverManager>, public StateReporter {
  public:
    // The continue screen's three two-tap commands.
    enum class Command { RevivalByBlood = 0, RevivalByGem = 1, GiveUp = 2 };
    static constexpr int kCommandCount = 3;

    GameOverManager();

    // The knight is dead: cover the place, pause the music, and show the right screen.
    void GameOver();
    void ShowContinueUI();
    // A press of a continue-screen command: the first selects it, the second runs it.
    void OnClickButton(int id);
    void RevivalNow(bool isUseGem);
    void RevivalByGem();
    void GiveUp();
    void NewChallenge(bool isNoLostBlood);
    void NewChallengeLostBlood() { NewChallenge(false); }
    void NewChallengeNoLostBlood();
    // The rewarded advert's answer: watched or not.
    void OnResultAd(bool watched);
    // The fallen knight's worn and carried equipment becomes his relics; his ordinary items
    // and carried pieces are gone and he wears the starting kit. Valuables and materials stay.
    void LostItem();
    void CloseGameOver();
    void TittleButton();
    void PurchasesButton() {}
    void PlayButtonSE();

    // Blood a revival for blood takes and the hit points it gives: one hit point per hp1Price
    // while the blood lasts and health is short; at least one hit point in all.
    struct BloodRevival {
        float hp;
        float bloodLeft;
    };
    static BloodRevival RevivalByBloodOf(float hp, float maxHp, float blood, int hp1Price);

    void ReportState(StateBlock& block) const override;

    int hp1Price = 10;
    int revivalGemPrice = 30;
    float fadeTime = 0.6f;
    float expansionTime = 0.8f;
    float sizeEndValue = 1.3f;
    bool isGameOver = false;
    bool isFirstDead = false;
    bool isRevivaledByGem = false;
    int currentButtonID = -1;
    bool isSelected = false;

    // The screens.
    std::shared_ptr<ui::Panel> gameOverParent;
    std::shared_ptr<ui::Panel> continueUI;
    std::shared_ptr<ui::Panel> gameOverUI;
    std::shared_ptr<ui::Text> youdiedText;
    std::shared_ptr<ui::Text> gameoverText;
    std::array<std::shared_ptr<ui::Button>, kCommandCount> commandButtons;
    std::array<std::shared_ptr<ui::Panel>, kCommandCount> cursorList;
    std::shared_ptr<ui::Text> textRevivalByGem;
    std::shared_ptr<ui::Text> textRevivalByGemDesc;
    std::shared_ptr<ui::Text> textGiveUp;
    std::shared_ptr<ui::Text> textGiveUpDesc;
    std::shared_ptr<ui::Button> newWithBloodButton;  // the continue screen's
    std::shared_ptr<ui::Text> textNewWithBloodDesc;
    std::shared_ptr<ui::Button> newChallengeButton;  // the final screen's, losing the blood
    std::shared_ptr<ui::Text> textNewChallenge;
    std::shared_ptr<ui::Text> textNewChallengeDesc;
    std::shared_ptr<ui::Button> newWithBloodButton2;  // the final screen's
    std::shared_ptr<ui::Text> textNewWithBloodDesc2;
    std::shared_ptr<ui::Button> titleButton;
    Color colorOrgRevivalByGem;
    Color colorOrgNewChallenge;
    Color colorOrgGiveUp;

  protected:
    void SingletonAwake() override;

  private:
    // game_over_view.cpp
    void BuildView();
    void RelabelView();
    void SetDisableButton(ui::Button& button, ui::Text& label, ui::Text& desc, Color labelColor,
                          bool disabled);
    void YouDiedAnimation(const std::shared_ptr<ui::Text>& title);
    void YouDiedAnimationCancel();
    void YouDiedAnimationEndInit(ui::Text& title);
    void SelectCommand(int id);

    void StartNewKnight(bool isNoLostBlood);
    bool InCombat() const;

    std::shared_ptr<Tween> fadeTween_;
    std::shared_ptr<Tween> scaleTween_;
};

}  // namespace bs
