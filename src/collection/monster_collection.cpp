/*
 * Keeps the list of defeated enemy ids and runs the window that shows them page by page. Defeats
 * enter through MonsterSlay; the entry buttons and the state report read that list together with
 * the enemy table. Build has to run before the book is opened or paged, because it creates the
 * panel and the buttons that ButtonCount counts. Opening the book or turning a page sets the
 * buttons up again for pageNumber. A press comes back through OnClick, which turns the button's
 * place on the page into an enemy id and fills in the details.
 */
#include "collection/monster_collection.h"

#include <algorithm>

#include "collection/monster_collection_button.h"
#include "data/data_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/base_place.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

// Must stay one below EventMonsterFirstId in the header: ids from 201 on are neither recorded nor
// counted as entries.
constexpr int kLastBookId = 200;

// Falls back to the key's own name when there is no language manager or the translation is empty,
// so a missing text shows as its key instead of a blank.
std::string Text(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetString(key) : std::string();
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

const std::vector<Entity_EnemyData::Param>* EnemyRows() {
    const DataManager* data = DataManager::Inst();
    return data != nullptr ? &data->enemyDataList() : nullptr;
}

}  // namespace

// At least one button is built, because GetMaxPage divides by the number of buttons.
MonsterCollection::MonsterCollection(int buttonCount) : buttonCount_(std::max(1, buttonCount)) {}

MonsterCollection::~MonsterCollection() = default;

void MonsterCollection::SingletonAwake() {
    Build();
}

// The search in IsRegistered keeps ids from being added twice, so the list's size can serve as the
// number of monsters found.
void MonsterCollection::MonsterSlay(int enemyId) {
    if (enemyId > kLastBookId || IsRegistered(enemyId)) {
        return;
    }
    registeredMonsterList.push_back(enemyId);
}

bool MonsterCollection::IsRegistered(int enemyId) const {
    return std::find(registeredMonsterList.begin(), registeredMonsterList.end(), enemyId) !=
           registeredMonsterList.end();
}

// Looks the id up in the row, while OnClick computes it as index + 1; the two agree only while row
// i holds id i + 1.
bool MonsterCollection::IsRegisteredMonster(int index) const {
    const auto* rows = EnemyRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->size())) {
        return false;
    }
    return IsRegistered((*rows)[static_cast<std::size_t>(index)].EnemyID);
}

int MonsterCollection::GetMaxMonsterCollections() {
    // -1 means not counted yet. Without enemy data 0 is returned but not stored, so a later call
    // can still count the rows; a stored count is not refreshed if the table changes.
    if (maxCollectionNum < 0) {
        const auto* rows = EnemyRows();
        if (rows == nullptr) {
            return 0;
        }
        maxCollectionNum = static_cast<int>(std::count_if(
            rows->begin(), rows->end(),
            [](const Entity_EnemyData::Param& row) { return row.EnemyID <= kLastBookId; }));
    }
    return maxCollectionNum;
}

float MonsterCollection::GetNumberOfMonsterCollections() const {
    return static_cast<float>(registeredMonsterList.size());
}

int MonsterCollection::GetMaxPage() {
    const int entries = GetMaxMonsterCollections();
    // Rounds up: with 10 buttons, 95 entries give (95 + 9) / 10 = 10 pages. An empty table gives 9
    // / 10 = 0, raised to 1 so that pageNumber 0 stays valid.
    return std::max(1, (entries + ButtonCount() - 1) / ButtonCount());
}

const Entity_EnemyData::Param* MonsterCollection::SearchMonsterData(int id) {
    const DataManager* data = DataManager::Inst();
    return data != nullptr ? data->GetEnemyData(id) : nullptr;
}

std::string MonsterCollection::ChangeSymbolIcon(const Entity_EnemyData::Param& row) const {
    // An attribute outside the icon list gives an empty path, which OnClick takes as the sign to
    // hide the icon.
    if (row.EnemyAtt < 0 || row.EnemyAtt >= static_cast<int>(symbolIconList.size())) {
        return {};
    }
    return symbolIconList[static_cast<std::size_t>(row.EnemyAtt)];
}

// --- The window ---

void MonsterCollection::OpenMonsterCollection() {
    if (PlaceManager* places = PlaceManager::Inst()) {
        places->CommandCover(true);
    }
    // The page is set up before its text is written, because MonsterBookPageInit may clamp
    // pageNumber. The number is not reset here, so the book reopens at the page where it was left.
    MonsterBookPageInit();
    PageTextUpdate();
    bookPanel_->BringToFront();
    bookPanel_->SetActive(true);
    nameText_->SetText(Text(StringKey::MONSTER_BOOK01));
    weakText_->SetText(Text(StringKey::MONSTER_BOOK04));
    dropText_->SetText(Text(StringKey::MONSTER_BOOK03));
    commentText_->SetText("");
    if (auto* close = bookPanel_->FindAs<ui::Button>("book.close")) {
        close->SetLabel(Text(StringKey::SELECT_CLOSE));
    }
    // While this is 0, ReportState leaves out the monster line; OnClick sets it once a monster is
    // shown.
    shownMonster_ = 0;
    HideDetail();
    if (TextManager* messages = TextManager::Inst()) {
        messages->AddMessage(Text(StringKey::MONSTER_BOOK02));
        messages->PlayMessage();
    }
}

void MonsterCollection::CloseMonsterCollection() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    bookPanel_->SetActive(false);
    if (currentButton != nullptr) {
        currentButton->Deselect();
        currentButton = nullptr;
    }
    shownMonster_ = 0;
    PlaceManager* places = PlaceManager::Inst();
    if (places != nullptr && places->currentPlace != nullptr) {
        places->currentPlace->OpenPlace();
    }
}

void MonsterCollection::MonsterBookNextPage() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    pageNumber += 1;
    // Wraps at the end: with 20 pages, 19 + 1 = 20 goes back to 0. Going back from 0 wraps the
    // other way, to 19.
    if (pageNumber >= GetMaxPage()) {
        pageNumber = 0;
    }
    MonsterBookPageInit();
    PageTextUpdate();
}

void MonsterCollection::MonsterBookPrevPage() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    pageNumber -= 1;
    if (pageNumber < 0) {
        pageNumber = GetMaxPage() - 1;
    }
    MonsterBookPageInit();
    PageTextUpdate();
}

void MonsterCollection::MonsterBookPageInit() {
    // A page saved from a longer table must still be a page of this one.
    pageNumber = std::clamp(pageNumber, 0, GetMaxPage() - 1);
    // A pointer kept across a page turn would make the button's OnClick take the first press at
    // that place for a repeated one, and the cursor hidden by Init would not come back.
    currentButton = nullptr;
    for (auto& button : buttonList) {
        button->Init(pageNumber);
    }
}

void MonsterCollection::PageTextUpdate() {
    pageText_->SetText(std::to_string(pageNumber + 1) + "/" + std::to_string(GetMaxPage()));
}

// Only switches elements off; the name, the comment and shownMonster_ keep their values, so
// callers set those themselves.
void MonsterCollection::HideDetail() {
    for (auto* image : {monsterImage_.get(), itemImage_.get(), materialImage_.get(),
                        equipImage_.get(), bossMark_.get(), symbolIcon_.get()}) {
        image->SetActive(false);
    }
    // The headings stand only over a monster's figures.
    weakText_->SetActive(false);
    dropText_->SetActive(false);
}

void MonsterCollection::OnClick(int id) {
    // `id` is the button's place on the page, counted from 0. With 10 buttons and pageNumber 2,
    // button 3 gives 3 + 2 * 10 + 1 = 24, the number printed on that button.
    const int monsterId = id + pageNumber * ButtonCount() + 1;
    const Entity_EnemyData::Param* row = SearchMonsterData(monsterId);
    // Hidden before the row is checked, so an id without a row leaves no pictures of the previous
    // monster on screen.
    HideDetail();
    if (row == nullptr) {
        log::Error("monster book: no enemy " + std::to_string(monsterId));
        return;
    }
    shownMonster_ = monsterId;
    weakText_->SetActive(true);
    dropText_->SetActive(true);
    const LanguageManager* language = LanguageManager::Inst();
    nameText_->SetText(language != nullptr ? language->GetMonsterName(*row) : row->EnemyName);
    const std::string comment = language != nullptr ? language->GetMonsterComment(*row) : "";
    commentText_->SetText(comment);
    if (TextManager* messages = TextManager::Inst()) {
        messages->FlushText(comment);
    }
    Resources* resources = Engine::HasCurrent() ? &Engine::Current().GetResources() : nullptr;
    monsterImage_->picture = "Images/Monster/" + row->EnemyImg;
    // The native size belongs to the picture, so the path has to be set first. Without a running
    // engine the image keeps its former size.
    if (resources != nullptr) {
        monsterImage_->SetNativeSize(*resources);
    }
    monsterImage_->SetActive(true);
    symbolIcon_->picture = ChangeSymbolIcon(*row);
    symbolIcon_->SetActive(!symbolIcon_->picture.empty());

    const DataManager* data = DataManager::Inst();
    auto showDrop = [](ui::Image& image, bool drops, const std::string& picture) {
        image.picture = picture;
        image.SetActive(drops && !picture.empty());
    };
    if (data != nullptr) {
        const auto* item =
            row->ItemDropRate > 0 && row->ItemId != 0 ? data->GetItemData(row->ItemId) : nullptr;
        // The bare file name is tested too, because the joined path is never empty: without an
        // ItemImage it would still be "Images/Item/" and pass the check in showDrop.
        showDrop(*itemImage_, item != nullptr && !item->ItemImage.empty(),
                 item != nullptr ? "Images/Item/" + item->ItemImage : "");
        const auto* material = row->MaterialDropRate > 0 && row->MaterialId != 0
                                   ? data->GetMaterialData(row->MaterialId)
                                   : nullptr;
        showDrop(*materialImage_, material != nullptr && !material->Image.empty(),
                 material != nullptr ? "Images/Material/" + material->Image : "");
        const auto* equip = row->EquipDropRate > 0 && row->EquipId != 0
                                ? data->GetEquipData(row->EquipId)
                                : nullptr;
        showDrop(*equipImage_, equip != nullptr && !equip->EquipImage.empty(),
                 equip != nullptr ? "Images/Equip/" + equip->EquipImage : "");
    }
    log::Info(std::to_string(monsterId));
    // Ids divisible by 10 get the boss mark: 10 and 20 do, 24 does not.
    bossMark_->SetActive(monsterId % 10 == 0);
}

// --- Building and the state block ---

void MonsterCollection::Build() {
    ui::Canvas& canvas = GetScene().Canvas();
    bookPanel_ = canvas.Add<ui::Panel>("book", Rect{0, 100, 720, 1000});
    bookPanel_->picture = "Images/UI/Frame";
    bookPanel_->color = Color::Hex(0x1a1418);
    bookPanel_->raycastTarget = true;
    for (int i = 0; i < buttonCount_; ++i) {
        buttonList.push_back(std::make_unique<MonsterCollectionButton>(*this, i));
        // Entries are 80 apart and 68 high, so the tenth (i = 9) spans 740 to 808 and clears the
        // page buttons at 840. An eleventh would start at 820 and overlap them.
        buttonList.back()->Build(*bookPanel_,
                                 Rect{20, 20 + static_cast<float>(i) * 80.0f, 220, 68});
    }
    nameText_ = bookPanel_->Add<ui::Text>("book.name", Rect{260, 20, 440, 56});
    nameText_->style.size = 34;
    bossMark_ = bookPanel_->Add<ui::Image>("book.boss", Rect{640, 24, 48, 48});
    bossMark_->picture = "Images/UI/BossMark";
    monsterImage_ = bookPanel_->Add<ui::Image>("book.picture", Rect{300, 90, 360, 360});
    weakText_ = bookPanel_->Add<ui::Text>("book.attribute.label", Rect{260, 470, 200, 48});
    symbolIcon_ = bookPanel_->Add<ui::Image>("book.attribute", Rect{470, 468, 52, 52});
    dropText_ = bookPanel_->Add<ui::Text>("book.drops.label", Rect{260, 540, 200, 48});
    itemImage_ = bookPanel_->Add<ui::Image>("book.drop.item", Rect{270, 600, 96, 96});
    materialImage_ = bookPanel_->Add<ui::Image>("book.drop.material", Rect{390, 600, 96, 96});
    equipImage_ = bookPanel_->Add<ui::Image>("book.drop.equip", Rect{510, 600, 96, 96});
    commentText_ = bookPanel_->Add<ui::Text>("book.comment", Rect{260, 710, 440, 100});
    commentText_->style.size = 22;
    auto prev = bookPanel_->Add<ui::Button>("book.prev", Rect{20, 840, 150, 64}, "◀");
    pageText_ = bookPanel_->Add<ui::Text>("book.page", Rect{180, 850, 140, 48});
    auto next = bookPanel_->Add<ui::Button>("book.next", Rect{330, 840, 150, 64}, "▶");
    auto close = bookPanel_->Add<ui::Button>("book.close", Rect{500, 840, 200, 64});
    for (auto* button : {prev.get(), next.get(), close.get()}) {
        button->picture = "Images/UI/Button";
        button->Label().style.size = 28;
    }
    prev->onClick = [this] { MonsterBookPrevPage(); };
    next->onClick = [this] { MonsterBookNextPage(); };
    close->onClick = [this] { CloseMonsterCollection(); };
    HideDetail();
    bookPanel_->SetActive(false);
}

void MonsterCollection::ReportState(StateBlock& block) const {
    if (!IsOpen()) {
        return;
    }
    // GetMaxPage and GetMaxMonsterCollections are not const because they may store
    // maxCollectionNum on first use; the cast lets this const method call them.
    auto* self = const_cast<MonsterCollection*>(this);
    block.Add("book", "page " + std::to_string(pageNumber + 1) + "/" +
                          std::to_string(self->GetMaxPage()) + " | registered " +
                          std::to_string(registeredMonsterList.size()) + "/" +
                          std::to_string(self->GetMaxMonsterCollections()));
    std::string entries;
    for (const auto& button : buttonList) {
        if (!button->text->active) {
            continue;
        }
        if (!entries.empty()) {
            entries += " ";
        }
        // Gives entries such as "No.001+ No.002-", where the plus marks a monster that was
        // registered when the button was last set up.
        entries += button->text->Label().GetText() + (button->isActive ? "+" : "-");
    }
    block.Add("book.entries", entries);
    if (shownMonster_ > 0) {
        std::string drops;
        // Drops are read back from the images that are active, so the report tells what the window
        // shows rather than what the enemy row says.
        for (const auto& [name, image] :
             {std::pair{"item", itemImage_.get()}, std::pair{"material", materialImage_.get()},
              std::pair{"equip", equipImage_.get()}}) {
            if (image->active) {
                drops += std::string(drops.empty() ? "" : ",") + name;
            }
        }
        block.Add("book.monster", std::to_string(shownMonster_) + " | " + nameText_->GetText() +
                                      " | " + monsterImage_->picture + " " +
                                      std::to_string(static_cast<int>(monsterImage_->rect.w)) +
                                      "x" +
                                      std::to_string(static_cast<int>(monsterImage_->rect.h)) +
                                      (bossMark_->active ? " | boss" : "") + " | drops " +
                                      (drops.empty() ? "none" : drops));
    }
}

}  // namespace bs
