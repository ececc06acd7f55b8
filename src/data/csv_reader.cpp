/*
 * Turns CSV text into records of strings and a list of faults. ParseFile fetches the bytes through
 * ReadWholeFile and hands them to Parse, which runs a one-use parser over them. That parser moves
 * a single cursor forward, counts lines as it passes breaks, and gathers records and errors in the
 * same document. A fault is noted and reading goes on, so a caller has to look at the errors to
 * learn whether the text was well formed.
 */
#include "data/csv_reader.h"

#include <fstream>
#include <sstream>

namespace bs {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The smallest code that needs this many bytes. A lower result is an overlong form: C0 80
        // decodes to 0, below 0x80, and is refused.
        char32_t lowest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            lowest = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    CsvDocument Run() {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            pos_ = kByteOrderMark.size();
        }
        while (!AtEnd()) {
            if (AtLineBreak()) {
                ConsumeLineBreak();  // an empty line is no record
                continue;
            }
            ReadRecord();
        }
        // A member is not moved implicitly on return. After this the parser's document is spent,
        // so Run is for one call.
        return std::move(document_);
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool AtLineBreak() const { return !AtEnd() && (text_[pos_] == '\n' || text_[pos_] == '\r'); }
    bool AtFieldEnd() const { return AtEnd() || text_[pos_] == ',' || AtLineBreak(); }

    // Needs the cursor on a line break. CRLF is taken as one break, so it adds one to the line
    // count.
    void ConsumeLineBreak() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
            ++pos_;
        }
        ++pos_;
        ++line_;
    }

    void Report(int column, int line, std::string what) {
        document_.errors.push_back(CsvError{Row(), column, line, std::move(what)});
    }
    // The record being read is not in the list yet, so the count of finished records is its index:
    // 0 for the header.
    int Row() const { return static_cast<int>(document_.records.size()); }

    void ReadRecord() {
        CsvRecord record;
        record.line = line_;
        while (true) {
            const int column = static_cast<int>(record.fields.size()) + 1;
            const int fieldLine = line_;
            std::string field;
            if (!AtEnd() && text_[pos_] == '"') {
                ReadQuoted(field, column);
            } else {
                ReadPlain(field, column, true);
            }
            if (!IsValidUtf8(field)) {
                Report(column, fieldLine, "text is not valid UTF-8");
            }
            record.fields.push_back(std::move(field));
            if (AtEnd()) {
                break;
            }
            // After a comma the loop runs once more even at the end of the text, so "a," gives two
            // fields, the second empty.
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            // Both field readers stop at the end, a comma or a line break, so only a break is left
            // here.
            ConsumeLineBreak();
            break;
        }
        document_.records.push_back(std::move(record));
    }

    // Up to the next comma or line break. A quote here breaks RFC 4180; it is kept as text.
    void ReadPlain(std::string& field, int column, bool reportQuotes) {
        // Starts as true when the caller has already reported the field, and otherwise limits the
        // reports to one per call.
        bool reported = !reportQuotes;
        while (!AtFieldEnd()) {
            if (text_[pos_] == '"' && !reported) {
                Report(column, line_, "quote inside an unquoted field");
                reported = true;
            }
            field += text_[pos_++];
        }
    }

    void ReadQuoted(std::string& field, int column) {
        // An unclosed quote swallows the rest of the text, so the error names the line where the
        // field opened.
        const int openLine = line_;
        ++pos_;  // the opening quote
        while (true) {
            if (AtEnd()) {
                Report(column, openLine, "quoted field is never closed");
                return;
            }
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;  // the closing quote
                break;
            }
            if (c == '\n' || c == '\r') {
                ConsumeLineBreak();
                field += '\n';
                continue;
            }
            field += c;
            ++pos_;
        }
        // "ab"cd becomes abcd with one error.
        if (!AtFieldEnd()) {
            Report(column, line_, "text after the closing quote");
            ReadPlain(field, column, false);
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    CsvDocument document_;
};

}  // namespace

CsvDocument CsvReader::Parse(std::string_view text) {
    return Parser(text).Run();
}

std::optional<CsvDocument> CsvReader::ParseFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Tests the input, not the output stream: copying an empty file sets the fail bit of bytes,
    // yet must give an empty string.
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace bs
