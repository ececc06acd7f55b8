/*
 * Overlays the battle's values with numbers read from settings text. Load hands the file's whole
 * contents to Parse, which walks the outer object with a small cursor-based reader, skips the keys
 * other than "battle" and gathers that section's pairs in a map. The map is copied to the fields
 * only after the whole object has been read, so a failed parse leaves the fields as they were.
 */
#include "battle/battle_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <type_traits>

namespace bs {
namespace {

// A tiny reader for the one flat object the battle owns; it does not try to be a JSON parser
// beyond skipping whatever else the file holds.
class Reader {
  public:
    // Only a reference to the text is kept, so the string must outlive the reader. The methods
    // share one position and do not put it back when they fail.
    explicit Reader(const std::string& text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }
    bool Eat(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool String(std::string& out) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return false;
        }
        ++pos_;
        out.clear();
        // A backslash is dropped and the character after it is kept as it stands, so an escaped
        // quote does not end the string, while \n comes out as a plain n.
        while (pos_ < text_.size() && text_[pos_] != '"') {
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
                ++pos_;
            }
            out += text_[pos_++];
        }
        return Eat('"');
    }
    // Skips any value (object, array, string, number, literal).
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
            // Members are skipped by recursion; an object's member differs from an array's only in
            // the key and colon before it. A comma must be followed by another member.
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
        // An empty token is a failure, which is what rejects a missing value or a trailing comma
        // in an array.
        return pos_ > start;
    }
    // A number or true/false as a number.
    bool Number(double& out) {
        SkipSpace();
        const std::size_t start = pos_;
        if (!SkipValue()) {
            return false;
        }
        const std::string token = text_.substr(start, pos_ - start);
        if (token == "true" || token == "false") {
            out = token == "true" ? 1 : 0;
            return true;
        }
        char* end = nullptr;
        out = std::strtod(token.c_str(), &end);
        // The whole token must be used up: 12 passes, while 12px or a quoted "12" stops strtod
        // early and fails.
        return end != nullptr && *end == '\0' && !token.empty();
    }
    bool AtEnd() {
        SkipSpace();
        return pos_ >= text_.size();
    }

  private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace

bool BattleSettings::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return true;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

bool BattleSettings::Parse(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error != nullptr) {
            *error = what;
        }
        return false;
    };
    std::map<std::string, double> values;
    Reader reader(text);
    if (!reader.Eat('{')) {
        return fail("settings: the file is not an object");
    }
    if (!reader.Eat('}')) {
        do {
            std::string key;
            if (!reader.String(key) || !reader.Eat(':')) {
                return fail("settings: a name is expected");
            }
            if (key != "battle") {
                if (!reader.SkipValue()) {
                    return fail("settings: the value of \"" + key + "\" cannot be read");
                }
                // In a do-while, continue jumps to the condition, so the comma after the skipped
                // value is still consumed.
                continue;
            }
            if (!reader.Eat('{')) {
                return fail("settings: \"battle\" is not an object");
            }
            if (reader.Eat('}')) {
                continue;
            }
            do {
                std::string name;
                double value = 0;
                if (!reader.String(name) || !reader.Eat(':') || !reader.Number(value)) {
                    return fail("settings: battle." + name + " is not a number");
                }
                // A name given twice keeps its last value, also across two "battle" sections.
                values[name] = value;
            } while (reader.Eat(','));
            if (!reader.Eat('}')) {
                return fail("settings: \"battle\" is not closed");
            }
        } while (reader.Eat(','));
        if (!reader.Eat('}')) {
            return fail("settings: the file is not closed");
        }
    }
    auto set = [&values](const char* name, auto& field) {
        if (auto it = values.find(name); it != values.end()) {
            // The double is cast to the field's own type: 3.7 becomes 3 for an int, and a number
            // other than 0 becomes true for a bool. decltype yields a reference here, which must
            // be stripped for the cast to convert the value.
            field = static_cast<std::remove_reference_t<decltype(field)>>(it->second);
        }
    };
    set("maxPoint", maxPoint);
    set("escapeCost", escapeCost);
    set("guardCost", guardCost);
    set("useItemIsActed", useItemIsActed);
    set("changeEquipIsActed", changeEquipIsActed);
    set("maxUpDamage", maxUpDamage);
    set("startActionWait", startActionWait);
    set("NoAnimationWaitTime", NoAnimationWaitTime);
    set("maxStun", maxStun);
    set("flashDelay", flashDelay);
    set("fadeDuration", fadeDuration);
    set("fadeWait", fadeWait);
    set("effectFrameSeconds", effectFrameSeconds);
    set("damageUp", damageUp);
    set("damageUpTime", damageUpTime);
    set("damageDown", damageDown);
    set("damageDownTime", damageDownTime);
    set("damageTimeLag", damageTimeLag);
    set("damageDestroyWaitTime", damageDestroyWaitTime);
    set("enemyBlinkTime", enemyBlinkTime);
    set("damageFlashOpacity", damageFlashOpacity);
    set("damageFlashTime", damageFlashTime);
    set("commandBlinkTime", commandBlinkTime);
    return true;
}

}  // namespace bs
