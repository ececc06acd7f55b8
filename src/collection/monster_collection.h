#pragma once
// The monster book: every regular monster the order's knights have defeated, in order of first
// defeat, and its window, ten entries a page: the monster's picture at its own size, name,
// description, attribute and drops. Book entries are the enemy rows with ids up to 200, row i
// standing for id i + 1.

#include <memory>
#include <string>
#include <vector>

#include "data/entity_enemy_data.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"

namespace bs {

class MonsterCollectionButton;

class MonsterCollection : public Singleton<MonsterCollection>, public StateReporter {
  public:
    static constexpr int EventMonsterFirstId = 201;

    explicit MonsterCollection(int buttonCount = 10);
    ~MonsterCollection() override;

    // Records a defeat; ids above 200 and ids already in the book are ignored. Does not save.
    void MonsterSlay(int enemyId);
    // Whether this enemy id is in the book.
    bool IsRegistered(int enemyId) const;
    // Whether the enemy of table row `index` is in the book (false outside the table).
    bool IsRegisteredMonster(int index) const;
    // The enemy rows with ids up to 200, counted once.
    int GetMaxMonsterCollections();
    // The monsters registered (the order's progress counts them).
    float GetNumberOfMonsterCollections() const;
    int GetMaxPage();
    static const Entity_EnemyData::Param* SearchMonsterData(int id);
    std::string ChangeSymbolIcon(const Entity_EnemyData::Param& row) const;

    // --- The window ---
    void OpenMonsterCollection();
    // Hides the book and opens the current place again.
    void CloseMonsterCollection();
    void MonsterBookNextPage();
    void MonsterBookPrevPage();
    void MonsterBookPageInit();
    void PageTextUpdate();
    // Shows the monster of entry `id` of the page shown.
    void OnClick(int id);
    bool IsOpen() const { return bookPanel_ != nullptr && bookPanel_->active; }
    int ButtonCount() const { return static_cast<int>(buttonList.size()); }

    void ReportState(StateBlock& block) const override;

    std::vector<int> registeredMonsterList;
    int pageNumber = 0;
    int maxCollectionNum = -1;
    std::vector<std::unique_ptr<MonsterCollectionButton>> buttonList;
    MonsterCollectionButton* currentButton = nullptr;
    // The attribute icons by EnemyAtt (none, light, dark, fire, ice, earth, wind).
    std::vector<std::string> symbolIconList = {
        "Images/UI/Attr/0", "Images/UI/Attr/1", "Images/UI/Attr/2", "Images/UI/Attr/3",
        "Images/UI/Attr/4", "Images/UI/Attr/5", "Images/UI/Attr/6"};

  protected:
    void SingletonAwake() override;

  private:
    void Build();
    void HideDetail();

    int buttonCount_;
    int shownMonster_ = 0;
    std::shared_ptr<ui::Panel> bookPanel_;
    std::shared_ptr<ui::Image> monsterImage_;
    std::shared_ptr<ui::Text> nameText_;
    std::shared_ptr<ui::Text> commentText_;
    std::shared_ptr<ui::Image> bossMark_;
    std::shared_ptr<ui::Image> symbolIcon_;
    std::shared_ptr<ui::Text> weakText_;
    std::shared_ptr<ui::Text> dropText_;
    std::shared_ptr<ui::Image> itemImage_;
    std::shared_ptr<ui::Image> materialImage_;
    std::shared_ptr<ui::Image> equipImage_;
    std::shared_ptr<ui::Text> pageText_;
};

}  // namespace bs
