// Finding the content and assets from the program's own location, in the layouts the game is
// run from: an installed tree, a build tree, a test program below it, and neither.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/shipped_folders.h"
#include "save_test_helpers.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// One case: the folders to create, the program path to search from and the two folders the search
// should give.
struct Layout {
    const char* name;
    std::vector<std::string> folders;  // made under the root
    // Only this path is passed to the search; the test never creates the file itself.
    const char* program;               // the program file, relative to the root
    const char* content;               // expected, relative to the root; "" for none
    const char* assets;
};

// The rows also fix the search's limits. From build/tests/store the content is two levels up and
// is found; from a/b/c/d/e it is four levels up and is not. Content and assets are judged
// separately: the row without tables still expects its assets.
const Layout kLayouts[] = {
    {"installed tree",
     {"usr/share/games/bloodspire/content/tables", "usr/share/games/bloodspire/assets/Images"},
     "usr/games/bloodspire",
     "usr/share/games/bloodspire/content",
     "usr/share/games/bloodspire/assets"},
    {"build tree",
     {"build/content/tables", "build/assets/Images"},
     "build/bloodspire",
     "build/content",
     "build/assets"},
    {"test program two folders down",
     {"build/content/tables", "build/assets/Images", "build/tests/store"},
     "build/tests/store/bloodspire_store_game",
     "build/content",
     "build/assets"},
    {"installed tree wins over a build tree around it",
     {"b/content/tables", "b/assets/Images", "b/share/games/bloodspire/content/tables",
      "b/share/games/bloodspire/assets/Images", "b/games"},
     "b/games/bloodspire",
     "b/share/games/bloodspire/content",
     "b/share/games/bloodspire/assets"},
    {"a content folder without tables is not one",
     {"build/content", "build/assets/Images"},
     "build/bloodspire",
     "",
     "build/assets"},
    {"nothing beside the program", {"lonely"}, "lonely/bloodspire", "", ""},
    {"too far above the program",
     {"a/content/tables", "a/b/c/d/e"},
     "a/b/c/d/e/bloodspire",
     "",
     ""},
};

// Each Layout row runs as its own test, with its own temporary root.
class ShippedFoldersTest : public testing::TestWithParam<Layout> {};

TEST_P(ShippedFoldersTest, FindsTheFoldersBesideTheProgram) {
    const Layout& layout = GetParam();
    test::TempFolder root;
    for (const std::string& folder : layout.folders) {
        // Creates missing parents too, so a row lists only its deepest folders.
        fs::create_directories(root.Path() / folder);
    }
    const ShippedFolders found = FindShippedFolders(root.Path() / layout.program);
    // An empty expectation must stay an empty path, because joining "" to the root would name the
    // root itself.
    auto expected = [&](const char* relative) {
        return *relative ? (root.Path() / relative).lexically_normal() : fs::path();
    };
    // Both sides are normalised as text, so a result that still holds ".." steps compares equal to
    // the plain path.
    EXPECT_EQ(found.content.lexically_normal(), expected(layout.content));
    EXPECT_EQ(found.assets.lexically_normal(), expected(layout.assets));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// "build tree" becomes "build_tree", so two rows must not differ by punctuation alone.
INSTANTIATE_TEST_SUITE_P(Layouts, ShippedFoldersTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// An empty program path must give two empty results rather than a search from the working folder.
TEST(ShippedFoldersTest, NoProgramFileFindsNothing) {
    const ShippedFolders found = FindShippedFolders({});
    EXPECT_TRUE(found.content.empty());
    EXPECT_TRUE(found.assets.empty());
}

}  // namespace
}  // namespace bs
