// Checks that every interface text fits the element that shows it, in all six languages: each
// text is laid out in its element's box at the smallest size that element may draw it (the
// best-fit minimum for languages that shrink to fit, the fixed size for the others). Prints one
// line per overflow naming the key, the language and the element; exits 1 when any overflows.
//
//   bloodspire_layout_check --content DIR

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master_data.h"
#include "platform/text_layout.h"
#include "shell/grammar/name.h"
#include "shell/grammar/placeholders.h"
#include "shell/language.h"
#include "shell/shell_layout.h"
#include "shell/string_key.h"

#if defined(BLOODSPIRE_HAVE_SDL) && __has_include("platform/sdl/sdl_backend.h")
#include "platform/sdl/sdl_backend.h"
// Set only when the build defines `BLOODSPIRE_HAVE_SDL` and the header can be found. `main`
// chooses its font metrics by it, and the closing line says which kind was used.
#define BS_LAYOUT_REAL_FONTS 1
#endif

namespace bs {
namespace {

// `substr` cuts at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size is compared first because the subtraction is unsigned: for a text shorter than the
    // suffix it would wrap round and `substr` would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The element that shows a key's text, or none for texts of screens the shell does not lay out
// (tutorial pages, the story, the staff roll, status sheets).
std::optional<layout::TextBox> ElementOf(std::string_view name) {
    // The tests in this function run in order and the first match wins. These prefixes come first
    // so that the broad rules below cannot claim them: "EQUIP_SELECT_A" gets no box although it
    // contains "SELECT".
    for (std::string_view p : {"TUTORIAL_",
                               "TITLE_",
                               "ENDINGROLL_",
                               "PS_LBL",
                               "STATUS_",
                               "EQUIP_",
                               "MONSTER_BOOK",
                               "KNIGHT_REPORT",
                               "REPORT_",
                               "BE_",
                               "BADSTATUS_",
                               "ITEM_BUTTON",
                               "WARP_FLOOR",
                               "KNIGHT_EXP",
                               "KNIGHT_REGISTERED",
                               "KNIGHT_GET_BLOOD",
                               "KNIGHT_NEW_RECORD",
                               "SKILL_POWER",
                               "PLAYERNAME",
                               "PLAYERSTATUS",
                               "NGTEXT_"}) {
        if (StartsWith(name, p)) {
            return std::nullopt;
        }
    }
    // Whole names, tested before the prefixes: "P_BUTTON_QUIT" would otherwise be taken by "P_" as
    // a dialog message, and "SELECT_YES" by the "SELECT" rule as a command.
    for (std::string_view key :
         {"SELECT_YES", "SELECT_NO", "SELECT_CLOSE", "SELECT_CANCEL", "SELECT_AGREE_2",
          "P_BUTTON_QUIT", "ADDGEM_BUTTON_CLOSE", "ADDGEM_BUTTON_RESTORE"}) {
        if (name == key) {
            return layout::kDialogButtonLabel;
        }
    }
    if (name == "SAVE_FAILED_NOTICE") {
        return layout::kSaveNoticeText;
    }
    if (name == "DIALOG_HIDE") {
        return layout::kDialogCheckLabel;
    }
    for (std::string_view p : {"P_", "ADDGEM_", "REVIEW_TEXT", "USE_GEM_REBIRTH", "REWARD_",
                               "ERROR_NOT_ENOUGH_GEM_AND_BUY", "WAREHOUSE_EXPANSION", "STRAGEFULL_",
                               "KNIGHT_RETIRE_TEXT", "ITEM_DISPOSE_CONFIRM"}) {
        if (StartsWith(name, p)) {
            return layout::kDialogMessage;
        }
    }
    if (StartsWith(name, "CONFIG_SETTING_") || StartsWith(name, "CONFIG_BUTTON_")) {
        return layout::kConfigLabel;
    }
    if (StartsWith(name, "CONFIG_SPEED_") || name == "CONFIG_ON" || name == "CONFIG_OFF") {
        return layout::kConfigValue;
    }
    // Stands before the "SELECT" rule, so a key that contains "SELECT" but ends in "_NAME" is
    // measured as a speaker's name.
    if (StartsWith(name, "NPCNAME_") || EndsWith(name, "_NAME") || StartsWith(name, "NAME_")) {
        return layout::kSpeakerName;
    }
    // "SELECT" may stand anywhere in the key. A key that ends in "_TEXT" or contains "ANSER" falls
    // through to the tests below: "INN_SELECT" is a command label, "INN_SELECT_TEXT" ends up as
    // message text.
    if (name.find("SELECT") != std::string_view::npos && !EndsWith(name, "_TEXT") &&
        name.find("ANSER") == std::string_view::npos) {
        return layout::kCommandLabel;
    }
    if (name == "BATTLE_GAUGE_POINTS" || name == "BATTLE_GAUGE_GAIN") {
        return layout::kBattleGaugeLabel;
    }
    // These must be tested before the "BATTLE_COMMAND_" prefix below, which matches them too and
    // would measure them in the command label's box.
    if (name == "BATTLE_COMMAND_GUARD" || name == "BATTLE_COMMAND_ESCAPE" ||
        name == "BATTLE_COMMAND_BUTTON_TURNEND" || name == "BATTLE_COMMAND_TURNEND") {
        return layout::kBattleFixedLabel;
    }
    if (StartsWith(name, "BATTLE_COMMAND_")) {
        return layout::kCommandLabel;
    }
    // The fallback: a key that no rule above claims is measured as message text, so a new key for
    // another element needs its own rule.
    return layout::kMessageText;
}

// One language's columns in the five tables, held as pointers to members, so that the loops in
// `main` read any language with the same expression, such as `row->*column.text`.
struct Column {
    Language language;
    std::string Entity_StringData::Param::*text;
    std::string Entity_Name::Param::*knight;
    std::string Entity_EnemyData::Param::*enemy;
    std::string Entity_ItemData::Param::*item;
    std::string Entity_ActionData::Param::*action;
};

// The values follow the member order of `Column`. The compiler rejects a column of the wrong
// table, but not the wrong language of the right table, and the suffixes vary: Chinese is `Ch` in
// the texts and `Cn` in the names, Portuguese `Pr` in those two and `Po` in the other three.
const std::array<Column, 6> kColumns{{
    {Language::JA, &Entity_StringData::Param::Jp, &Entity_Name::Param::Jp,
     &Entity_EnemyData::Param::EnemyName, &Entity_ItemData::Param::ItemName,
     &Entity_ActionData::Param::ActionName},
    {Language::EN, &Entity_StringData::Param::En, &Entity_Name::Param::En,
     &Entity_EnemyData::Param::EnemyNameEn, &Entity_ItemData::Param::ItemNameEn,
     &Entity_ActionData::Param::ActionName_En},
    {Language::CN, &Entity_StringData::Param::Ch, &Entity_Name::Param::Cn,
     &Entity_EnemyData::Param::EnemyNameCn, &Entity_ItemData::Param::ItemNameCn,
     &Entity_ActionData::Param::ActionName_Cn},
    {Language::FR, &Entity_StringData::Param::Fr, &Entity_Name::Param::Fr,
     &Entity_EnemyData::Param::EnemyNameFr, &Entity_ItemData::Param::ItemNameFr,
     &Entity_ActionData::Param::ActionName_Fr},
    {Language::PT, &Entity_StringData::Param::Pr, &Entity_Name::Param::Pr,
     &Entity_EnemyData::Param::EnemyNamePo, &Entity_ItemData::Param::ItemNamePo,
     &Entity_ActionData::Param::ActionName_Po},
    {Language::KO, &Entity_StringData::Param::Ko, &Entity_Name::Param::Ko,
     &Entity_EnemyData::Param::EnemyNameKo, &Entity_ItemData::Param::ItemNameKo,
     &Entity_ActionData::Param::ActionName_Ko},
}};

// Picks by drawn width, not by number of characters. The cell is measured without its mark but
// returned whole, because `Filled` hands it to `ReadName` as the table holds it. The first of
// equally wide cells wins, and an empty table gives an empty string.
template <class Row>
std::string Longest(const std::vector<Row>& rows, std::string Row::*column,
                    const FontMetrics& metrics, std::string_view font) {
    std::string best;
    float widest = -1;
    for (const Row& row : rows) {
        const std::string& text = row.*column;
        // One size for every row and a box far larger than any name, so the widths can be compared
        // with each other and the box does not limit them.
        const float width = LayoutText(metrics, std::string(grammar::WithoutMark(text)),
                                       TextStyle{std::string(font), 20, false}, {1e6f, 1e6f})
                                .width;
        if (width > widest) {
            widest = width;
            best = text;
        }
    }
    return best;
}

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty one is found at every position and the loop would not
// end.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The text as the player may see it: placeholders, and the forms they ask for, filled with the
// widest names they take (the name cells as the tables hold them).
std::string Filled(std::string text, Language language, const std::string& knight,
                   const std::string& enemy, const std::string& item) {
    // Both spellings of a line break, "{n}" and a backslash followed by n, become real breaks.
    // This has to come before the last loop, which would turn "{n}" into "9999".
    Replace(text, "{n}", "\n");
    Replace(text, "\\n", "\n");
    // Names go in before the numbers, since the last loop overwrites any brace group still left.
    // Knights and enemies are read as proper names, items as common ones.
    text =
        grammar::FillName(std::move(text), "Player",
                          grammar::ReadName(knight, language, grammar::NameKind::Proper), language);
    text =
        grammar::FillName(std::move(text), "Enemy",
                          grammar::ReadName(enemy, language, grammar::NameKind::Proper), language);
    for (std::string_view key : {"Item", "itemName"}) {
        text = grammar::FillName(std::move(text), key,
                                 grammar::ReadName(item, language, grammar::NameKind::Common),
                                 language);
    }
    // A percentage never passes 100; other numbers (damage, blood) may take four digits.
    for (std::string_view n : {"{0}", "{1}"}) {
        // Must run before the general loop: "{0}%" becomes "100%" here, whereas the loop would
        // make it "9999%", a width the player never sees.
        Replace(text, std::string(n) + "%", "100%");
        Replace(text, std::string(n) + " %", "100 %");
    }
    // Each search starts again from the front and ends because "9999" holds no brace: "Lost {0} of
    // {1}" becomes "Lost 9999 of 9999". An opening brace that is never closed stops the loop, and
    // the rest of the text stays as it is.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        text.replace(open, close - open + 1, "9999");
    }
    return text;
}

// The action preview's name boxes: the equipment menu's wide buttons and the warehouse's narrow
// ones. Action names come from the action table, not the text table.
struct NamedBox {
    // Used only to name the place in the report.
    std::string_view where;
    layout::ActionButtonBoxes boxes;
};
// The order matters: `main` reads entry 0 as the equipment menu when it tests the readable size.
const std::array<NamedBox, 2> kActionNameBoxes{{
    {"equipment menu",
     layout::ActionPreviewButton(layout::kMenuActionRow.w, layout::kMenuActionRow.h)},
    {"warehouse", layout::ActionPreviewButton(layout::kWarehouseActionRowWidth,
                                              layout::kWarehouseActionRowHeight)},
}};

// Decides the size at which `main` measures a text: these three languages at the box's minimum,
// the others at its fixed size unless the box shrinks in every language.
bool CanUseBestFit(Language language) {
    return language == Language::EN || language == Language::FR || language == Language::PT;
}

}  // namespace
}  // namespace bs

int main(int argc, char** argv) {
    using namespace bs;
    std::filesystem::path content = "content";
    // The bound leaves room for a value, so an option in last place is ignored. When it is given
    // more than once, the last one wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--content") {
            content = std::filesystem::path(argv[i + 1]) / "tables";
        }
    }
    MasterData data;
    // Load problems are printed but neither stop the run nor change its exit code; only an empty
    // text table does, with 2 to tell it from the 1 of an overflow.
    for (const std::string& problem : data.Load(content)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    if (data.stringDataList().empty()) {
        std::fprintf(stderr, "layout check: no texts in %s\n", content.string().c_str());
        return 2;
    }
#ifdef BS_LAYOUT_REAL_FONTS
    std::unique_ptr<FontMetrics> metrics = sdl::CreateFontMetrics();
    const char* source = "font";
#else
    std::unique_ptr<FontMetrics> metrics = std::make_unique<ApproximateFontMetrics>();
    const char* source = "approximate";
#endif
    // `checked` counts layouts, while `overflows` also counts boxes whose minimum is too small to
    // read, so one text can add two to it.
    int checked = 0;
    int overflows = 0;
    for (const Column& column : kColumns) {
        const std::string font(LanguageCode(column.language));
        // The widest names are sought anew for each language, as both the column and the font key
        // change, but only once before the key loop because each search lays out a whole table.
        const std::string knight = Longest(data.nameList(), column.knight, *metrics, font);
        const std::string enemy = Longest(data.enemyDataList(), column.enemy, *metrics, font);
        const std::string item = Longest(data.itemDataList(), column.item, *metrics, font);
        for (int k = 0; k < kStringKeyCount; ++k) {
            const std::string_view name = StringKeyName(static_cast<StringKey>(k));
            const std::optional<layout::TextBox> box = ElementOf(name);
            const Entity_StringData::Param* row = data.GetStringData(name);
            // Keys without a box or without a row in the text table are passed over and not
            // counted as checked.
            if (!box || row == nullptr) {
                continue;
            }
            // The test does not depend on the language but stands inside the language loop, so a
            // key with such a box is reported, and counted, six times.
            if (box->minSize < layout::kMinReadableSize) {
                ++overflows;
                std::printf("%.*s may shrink to %.0f in the %.*s, below the readable %.0f\n",
                            static_cast<int>(name.size()), name.data(), box->minSize,
                            static_cast<int>(box->element.size()), box->element.data(),
                            layout::kMinReadableSize);
            }
            TextStyle style;
            style.fontKey = font;
            style.wrap = box->wrap;
            // The smallest size the text may be drawn at: for a box of size 30 and minimum 18,
            // English is measured at 18 and Japanese at 30, or at 18 too if the box shrinks in
            // every language.
            style.size = CanUseBestFit(column.language) || box->shrinksInEveryLanguage
                             ? box->minSize
                             : box->size;
            const std::string text =
                Filled(row->*column.text, column.language, knight, enemy, item);
            const TextLayout laid = LayoutText(*metrics, text, style, {box->rect.w, box->rect.h});
            ++checked;
            if (laid.overflows) {
                ++overflows;
                std::printf("%.*s [%s] overflows the %.*s (%.0fx%.0f at size %.0f): %.0fx%.0f\n",
                            static_cast<int>(name.size()), name.data(), font.c_str(),
                            static_cast<int>(box->element.size()), box->element.data(), box->rect.w,
                            box->rect.h, style.size, laid.width, laid.height);
            }
        }
    }
    // The equipment menu's row is where a piece's actions are read before it is worn: its names
    // keep the readable size. (The warehouse's narrow buttons may go smaller.)
    if (const layout::TextBox& menuName = kActionNameBoxes[0].boxes.name;
        menuName.minSize < layout::kMinReadableSize) {
        // Counted once for the whole run, since the box is the same for every action and language.
        ++overflows;
        std::printf(
            "action names may shrink to %.0f in the equipment menu, below the readable %.0f\n",
            menuName.minSize, layout::kMinReadableSize);
    }
    // Action names have no string key, so the loop above never meets them. Each name is laid out
    // in every language and in both boxes: 10 actions give 10 x 6 x 2 = 120 checks.
    for (const Column& column : kColumns) {
        const std::string font(LanguageCode(column.language));
        for (const Entity_ActionData::Param& action : data.actionDataList()) {
            for (const NamedBox& named : kActionNameBoxes) {
                const layout::TextBox& box = named.boxes.name;
                TextStyle style;
                style.fontKey = font;
                const std::string& name = action.*column.action;
                // Wrapping is settled by the box if it wraps any name, otherwise by the name
                // itself.
                style.wrap = named.boxes.wrapsAnyName || layout::ActionNameMayWrap(name);
                style.size = box.minSize;  // the names shrink to fit in every language
                // The name is measured as the table holds it, without the filling that the
                // interface texts get.
                const TextLayout laid = LayoutText(*metrics, name, style, {box.rect.w, box.rect.h});
                ++checked;
                if (laid.overflows) {
                    ++overflows;
                    std::printf(
                        "action %d \"%s\" [%s] overflows the %.*s's %.*s (%.0fx%.0f at size "
                        "%.0f): %.0fx%.0f\n",
                        action.ActionId, name.c_str(), font.c_str(),
                        static_cast<int>(named.where.size()), named.where.data(),
                        static_cast<int>(box.element.size()), box.element.data(), box.rect.w,
                        box.rect.h, style.size, laid.width, laid.height);
                }
            }
        }
    }
    std::printf("layout check (%s metrics): %d texts checked, %d overflow\n", source, checked,
                overflows);
    // Boxes below the readable size count here as well, so the exit code can be 1 although every
    // text fits.
    return overflows == 0 ? 0 : 1;
}
