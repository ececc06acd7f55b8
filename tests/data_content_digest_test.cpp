// The content's fingerprint, by which the game skips the start-up checks for the very bytes its
// build checked: any change a check could see gives another fingerprint.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content_digest.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// The parent folders come first because an ofstream does not create them. The stream is a
// temporary, so it is flushed and closed at the end of the statement, before a digest is taken. A
// file that exists is replaced whole, which lets a case rewrite A.csv.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A content folder of two tables and a settings file.
void MakeContent(const fs::path& root) {
    Write(root / "tables" / "A.csv", "ID,Name\n1,one\n");
    Write(root / "tables" / "B.csv", "ID,Name\n2,two\n");
    Write(root / "settings.json", "{\"a\": 1}\n");
}

TEST(ContentDigest, EveryChangeGivesAnotherFingerprintAndACopyTheSame) {
    const fs::path base = fs::path(::testing::TempDir()) / "content_digest";
    fs::remove_all(base);
    MakeContent(base / "original");
    const std::string original = content_check::ContentDigest(base / "original");
    // An assertion, since an empty or odd original would make the comparisons below worthless.
    ASSERT_EQ(original.size(), 16u);

    MakeContent(base / "copy");
    EXPECT_EQ(content_check::ContentDigest(base / "copy"), original)
        << "the fingerprint is of the bytes and names, not of the folder's place";

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
    };
    const Case cases[] = {
        {"one byte of a table",
         [](const fs::path& c) { Write(c / "tables" / "A.csv", "ID,Name\n1,onE\n"); }},
        {"a file renamed",
         [](const fs::path& c) { fs::rename(c / "tables" / "B.csv", c / "tables" / "C.csv"); }},
        {"an empty file added", [](const fs::path& c) { Write(c / "tables" / "D.csv", ""); }},
        {"a file in a new folder",
         [](const fs::path& c) { Write(c / "privacy" / "index.html", "x"); }},
        {"bytes moved from one file to the next",
         [](const fs::path& c) {
             // Joined in name order, the two tables still give the same bytes as before; only the
             // boundary moved, by the two letters "ID". A digest of the joined contents alone
             // would miss this.
             Write(c / "tables" / "A.csv", "ID,Name\n1,one\nID");
             Write(c / "tables" / "B.csv", ",Name\n2,two\n");
         }},
        {"a file removed", [](const fs::path& c) { fs::remove(c / "settings.json"); }},
    };
    for (const Case& c : cases) {
        const fs::path folder = base / "changed";
        // Each case starts from fresh content; otherwise an earlier change would still be there
        // and could hide that a later one goes unnoticed.
        fs::remove_all(folder);
        MakeContent(folder);
        c.change(folder);
        const std::string changed = content_check::ContentDigest(folder);
        EXPECT_NE(changed, original) << c.name;
        // An empty answer also differs from the original, so the check above would pass on a
        // failed digest.
        EXPECT_FALSE(changed.empty()) << c.name;
    }
    EXPECT_EQ(content_check::ContentDigest(base / "missing"), "") << "no folder, no fingerprint";
    fs::remove_all(base);
}

}  // namespace
}  // namespace bs
