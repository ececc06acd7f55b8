/*
 * Reads the treasure chest, warehouse and monster book values out of a JSON-like settings text.
 * Load passes the file's bytes to Parse, which moves a small cursor-based reader over the text and
 * collects what it finds in a copy of the current settings. The copy replaces the object only
 * after the section has been read and its ranges checked, so a failed read changes nothing.
 * Shipped wraps this in one shared instance, filled on first use.
 */
#include "collection/vault_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/shipped_folders.h"

namespace bs {
namespace {

// A small reader for the one object this section needs; whatever else the file holds is
// skipped, not interpreted.
class Reader {
  public:
    // Keeps a reference, not a copy, so the text must outlive the reader.
    explicit Reader(const std::string& text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }
    // Skips white space first, so the cursor may move even when the answer is false; the character
    // itself stays unread.
    bool Peek(char c) {
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    bool Eat(char c) {
        if (Peek(c)) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool String(std::string& out) {
        if (!Peek('"')) {
            return false;
        }
        ++pos_;
        out.clear();
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // A backslash is dropped and the character after it is taken as it stands, which lets
            // \" appear inside a string without ending it.
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                ++pos_;
            }
            out += text_[pos_++];
        }
        return Eat('"');
    }
    // Moves past one value of whatever kind, calling itself for what arrays and objects hold.
    // Number also uses it to find where a token ends.
    bool SkipValue() {
        SkipSpace();
        if (pos_ >= text_.size()) {
            return false;
        }
        const char c = text_[pos_];
        if (c == '"') {
            std::string ignored;
            return String(ignored);
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++pos_;
            if (Eat(close)) {
                return true;
            }
            do {
                if (c == '{') {
                    std::string key;
                    if (!String(key) || !Eat(':')) {
                        return false;
                    }
                }
                if (!SkipValue()) {
                    return false;
                }
            } while (Eat(','));
            return Eat(close);
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() &&
               std::string(",}] \t\r\n").find(text_[pos_]) == std::string::npos) {
            ++pos_;
        }
        // No character taken means no value, as in {"a":,}, and counts as a failure.
        return pos_ > start;
    }
    bool Number(double& out) {
        SkipSpace();
        const std::size_t start = pos_;
        if (!SkipValue()) {
            return false;
        }
        const std::string token = text_.substr(start, pos_ - start);
        char* end = nullptr;
        out = std::strtod(token.c_str(), &end);
        // strtod must use up the whole token: 12 passes, while 12px stops at the p and a quoted
        // "12" stops at its first quote, so both are refused.
        return !token.empty() && end != nullptr && *end == '\0';
    }
    // [a, b, ...] of numbers.
    bool Numbers(std::vector<double>& out) {
        out.clear();
        if (!Eat('[')) {
            return false;
        }
        if (Eat(']')) {
            return true;
        }
        do {
            double value = 0;
            if (!Number(value)) {
                return false;
            }
            out.push_back(value);
        } while (Eat(','));
        return Eat(']');
    }

  private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

bool Fail(std::string* error, const std::string& what) {
    if (error != nullptr) {
        *error = "vault: " + what;
    }
    return false;
}

// Replaces the list instead of adding to it, so [[0,50],[1,20],[2,30]] leaves three entries
// whatever stood there before. A refusal may leave it half filled, which Parse can afford because
// it passes its copy.
bool ReadEventList(Reader& in, std::vector<ChestEvents>& out) {
    out.clear();
    if (!in.Eat('[')) {
        return false;
    }
    if (in.Eat(']')) {
        return true;
    }
    do {
        std::vector<double> pair;
        if (!in.Numbers(pair) || pair.size() != 2 || pair[0] < 0 || pair[0] > 2 || pair[1] < 0) {
            return false;
        }
        out.push_back(
            {static_cast<ChestEventName>(static_cast<int>(pair[0])), static_cast<float>(pair[1])});
    } while (in.Eat(','));
    return in.Eat(']');
}

}  // namespace

bool VaultSettings::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // No file to open is no error: the values stay as they are. An empty file does open, and
        // Parse refuses it.
        return true;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

bool VaultSettings::Parse(const std::string& text, std::string* error) {
    Reader in(text);
    if (!in.Eat('{')) {
        return Fail(error, "the file is not an object");
    }
    if (in.Eat('}')) {
        return true;
    }
    VaultSettings read = *this;
    bool found = false;
    do {
        std::string section;
        if (!in.String(section) || !in.Eat(':')) {
            return Fail(error, "unreadable file");
        }
        if (section != "vault") {
            if (!in.SkipValue()) {
                return Fail(error, "unreadable section " + section);
            }
            // In a do-while, continue goes to the loop's condition, so the comma before the next
            // section is still eaten.
            continue;
        }
        found = true;
        if (!in.Eat('{')) {
            return Fail(error, "the section is not an object");
        }
        if (in.Eat('}')) {
            continue;
        }
        do {
            std::string name;
            if (!in.String(name) || !in.Eat(':')) {
                return Fail(error, "unreadable name");
            }
            if (name == "eventList") {
                if (!ReadEventList(in, read.eventList)) {
                    return Fail(error, "eventList must be [event 0-2, weight >= 0] pairs");
                }
                continue;
            }
            if (name == "monsterID") {
                std::vector<double> ids;
                if (!in.Numbers(ids) || ids.size() != read.monsterID.size()) {
                    return Fail(error, "monsterID must hold nine enemy ids");
                }
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    read.monsterID[i] = static_cast<int>(ids[i]);
                }
                continue;
            }
            double value = 0;
            // A name not handled above must carry a number, even one that none of the cases below
            // knows and that is then dropped.
            if (!in.Number(value)) {
                return Fail(error, name + " must be a number");
            }
            // The casts cut off fractions before the range checks below see the value: a
            // defaultChance of 0.9 becomes 0 and is refused.
            if (name == "minDifficulty") {
                read.minDifficulty = static_cast<int>(value);
            } else if (name == "maxDifficulty") {
                read.maxDifficulty = static_cast<int>(value);
            } else if (name == "defaultChance") {
                read.defaultChance = static_cast<int>(value);
            } else if (name == "waitNextScene") {
                read.waitNextScene = static_cast<float>(value);
            } else if (name == "inventoryCapacity") {
                read.inventoryCapacity = static_cast<int>(value);
            } else if (name == "bookButtonCount") {
                read.bookButtonCount = static_cast<int>(value);
            }
        } while (in.Eat(','));
        if (!in.Eat('}')) {
            return Fail(error, "unreadable section");
        }
    } while (in.Eat(','));
    if (!found) {
        return true;
    }
    // The chest of floors ending in 0 or 5 to 9 is the third entry: it must exist.
    if (read.eventList.size() < 3) {
        return Fail(error, "eventList needs at least three entries");
    }
    // These checks see the merged values, so a setting the section left out is tested with the
    // value it had before.
    if (read.defaultChance < 1 || read.inventoryCapacity < 1 || read.bookButtonCount < 1 ||
        read.waitNextScene < 0) {
        return Fail(error,
                    "defaultChance, inventoryCapacity and bookButtonCount must be 1 or "
                    "more, waitNextScene not negative");
    }
    *this = read;
    return true;
}

const VaultSettings& VaultSettings::Shipped() {
    // The static is initialised once, on the first call, so later edits of the file are not seen
    // until the program restarts.
    static const VaultSettings settings = [] {
        const std::filesystem::path folder = CurrentContentFolder();
        VaultSettings read;
        if (!read.Load(folder / "settings.json")) {
            return VaultSettings();
        }
        return read;
    }();
    return settings;
}

}  // namespace bs
