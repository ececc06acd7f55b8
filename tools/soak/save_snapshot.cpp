/*
 * Reads the save file of a data folder and checks that it is one the game could have written.
 * ReadSaveSnapshot finds the file, bounds its size and reads its bytes; CheckSaveText then parses
 * them into the snapshot's table and lists what is wrong, and the pending purchases are read with
 * that table. Trouble is gathered as sentences in a list, so one pass can report several faults.
 * LostKeys works on two tables already parsed, one earlier and one later.
 */
#include "soak/save_snapshot.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "run/prefs_file.h"
#include "run/save_key.h"
#include "soak/pending_purchases.h"

namespace bs::soak {
namespace {

// None for a key of no kind, which CheckSaveText reports as reserved.
std::optional<PrefsKind> KindOfKey(SaveValueKind kind) {
    switch (kind) {
        case SaveValueKind::Int:
            return PrefsKind::Int;
        case SaveValueKind::Float:
            return PrefsKind::Float;
        case SaveValueKind::Bool:
            return PrefsKind::Bool;
        case SaveValueKind::Text:
            return PrefsKind::Text;
        case SaveValueKind::None:
            break;
    }
    return std::nullopt;
}

// "Component.Key": two names of letters and digits joined by one dot.
bool IsComponentKey(std::string_view key) {
    const std::size_t dot = key.find('.');
    // An empty key has no dot and leaves here, so key[0] and key[dot + 1] below are always within
    // the text.
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == key.size() ||
        key.find('.', dot + 1) != std::string_view::npos) {
        return false;
    }
    for (char c : key) {
        // The cast matters: a negative char passed to isalnum is undefined behaviour.
        if (c != '.' && !std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    // Digits may follow but not lead: "A1.b2" passes, "A.1b" does not.
    return std::isalpha(static_cast<unsigned char>(key[0])) != 0 &&
           std::isalpha(static_cast<unsigned char>(key[dot + 1])) != 0;
}

// Quotes at most 40 bytes before the first difference: at byte 100 it shows bytes 60 to 99. When
// one text is the start of the other, the difference is at the shorter one's end.
std::string FirstDifference(std::string_view a, std::string_view b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "byte " + std::to_string(at) + ", after \"" + std::string(a.substr(from, at - from)) +
           "\"";
}

}  // namespace

std::vector<std::string> CheckSaveText(std::string_view text, PrefsTable& table) {
    std::vector<std::string> problems;
    // Replaces whatever the caller's table held, and stays filled even when problems are returned.
    table = prefs_format::Parse(text);
    if (prefs_format::Serialise(table) != text) {
        problems.push_back(
            "the file does not read back to itself (an entry is cut off, malformed or doubled) "
            "from " +
            FirstDifference(text, prefs_format::Serialise(table)));
    }
    for (const auto& [key, value] : table) {
        const auto kind = prefs_format::KindOf(value);
        if (!kind) {
            // Relies on KindOf giving none only for a PrefsUnknown; std::get throws on any other
            // alternative.
            problems.push_back("entry " + key + " has the tag \"" +
                               std::get<PrefsUnknown>(value).tag +
                               "\", which the game never writes");
            continue;
        }
        // The kinds of these keys are checked here because the component branch below accepts a
        // value of any known kind.
        if (key == kReviewIsShowReviewDialogKey || key == kReviewIsReviewedKey) {
            if (*kind != PrefsKind::Bool) {
                problems.push_back("entry " + key + " is not a bool");
            }
            continue;
        }
        if (key == kPurchaserGrantedUnconfirmedKey) {
            if (*kind != PrefsKind::Text) {
                problems.push_back("entry " + key + " is not a text");
            }
            continue;
        }
        const auto saveKey = SaveKeyFromName(key);
        if (!saveKey) {
            // Components keep keys of their own under their name, as the review prompt does
            // ("ReviewManager.IsReviewed"); any other name is none the game writes.
            if (!IsComponentKey(key)) {
                problems.push_back("entry " + key + " is no key of the game");
            }
            continue;
        }
        const auto expected = KindOfKey(SaveKeyInfoOf(*saveKey).kind);
        if (!expected) {
            problems.push_back("entry " + key + " is a reserved key, never to be written");
        } else if (*expected != *kind) {
            problems.push_back("entry " + key + " is stored as " +
                               std::string(prefs_format::TagOf(*kind)) + ", not as " +
                               std::string(prefs_format::TagOf(*expected)));
        }
    }
    return problems;
}

SaveSnapshot ReadSaveSnapshot(const std::filesystem::path& dataFolder) {
    SaveSnapshot snapshot;
    const std::filesystem::path file = dataFolder / PrefsFile::kFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return snapshot;
    }
    // Set before the remaining checks, so a folder of that name or an oversized file counts as
    // existing, with a problem and no text.
    snapshot.exists = true;
    if (!std::filesystem::is_regular_file(file, error)) {
        snapshot.problems.push_back(file.string() + " is not a file");
        return snapshot;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > PrefsFile::kMaxFileBytes) {
        snapshot.problems.push_back(file.string() + " has an impossible size");
        return snapshot;
    }
    // Binary mode keeps line ends untranslated, so the read-back check compares the file's own
    // bytes.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open ends here. An empty file marks only the output stream as failed, so it goes on
    // as an empty text.
    if (!in && !in.eof()) {
        snapshot.problems.push_back("cannot read " + file.string());
        return snapshot;
    }
    snapshot.text = text.str();
    snapshot.problems = CheckSaveText(snapshot.text, snapshot.table);
    // Must follow CheckSaveText, which fills the table passed here.
    snapshot.pendingPurchases = ReadPendingPurchases(dataFolder, snapshot.table);
    return snapshot;
}

// Looks at presence only: a changed value is not a loss, and keys new in the later table are
// ignored.
std::vector<std::string> LostKeys(const PrefsTable& before, const PrefsTable& after) {
    std::vector<std::string> lost;
    for (const auto& entry : before) {
        // A component's own key may be a record that comes and goes (a purchase granted but not
        // yet confirmed); the game's keys stay once written.
        const bool gameKey = SaveKeyFromName(entry.first).has_value() ||
                             entry.first == kReviewIsShowReviewDialogKey ||
                             entry.first == kReviewIsReviewedKey;
        if (gameKey && !after.contains(entry.first)) {
            lost.push_back(entry.first);
        }
    }
    return lost;
}

}  // namespace bs::soak
