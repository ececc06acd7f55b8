#pragma once
// The values set on the title and tutorial scenes: the title's fade timings, the privacy policy
// address, the story pages, the aspect references and the tutorial's illustrated pages. Read
// from the "title" section of content/settings.json; defaults stand where the file says nothing.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/string_key.h"

namespace bs {

// One topic of the tutorial: its list and page heading, the pictures drawn across the top of
// the page, and its paragraphs (each the texts of its keys, one a line).
struct TutorialPageSettings {
    StringKey title = StringKey::TUTORIAL_INDEX_TITLE;
    std::vector<std::string> pictures;
    std::vector<std::vector<StringKey>> paragraphs;
};

// The shipped topics, used when the settings file names none.
std::vector<TutorialPageSettings> DefaultTutorialPages();

struct TitleSettings {
    float intervalWaitTitle = 0.3f;
    float intervalShowTitle = 1.5f;
    float intervalWaitBrand = 1.2f;
    float intervalShowBrand = 1.2f;
    float intervalStartStoryFade = 3.0f;
    float intervalStoryFade = 0.8f;
    std::string privacyPolicyURL;  // empty: the privacy page among the game's own files
    std::vector<StringKey> listStoryTextKey = {StringKey::TITLE_STORY01, StringKey::TITLE_STORY02,
                                               StringKey::TITLE_STORY03, StringKey::TITLE_STORY04};
    // AspectKeeper's reference canvas and KeepAspect's target aspect x:y.
    float referenceWidth = 720;
    float referenceHeight = 1280;
    float aspectX = 9;
    float aspectY = 16;
    std::vector<TutorialPageSettings> tutorialPages = DefaultTutorialPages();
};

// Reading: every fault becomes one line in `problems` ("title.listStoryTextKey[2]: ...") and the
// value keeps its default (a bad key or page is left out), so a faulty file still gives usable
// settings. A file without a "title" section gives the defaults and no problem.
TitleSettings ParseTitleSettings(std::string_view jsonText, std::vector<std::string>& problems);
TitleSettings LoadTitleSettings(const std::filesystem::path& file,
                                std::vector<std::string>& problems);
// The shipped file of the content folder the engine runs on, read once per process; its
// problems go to the log.
const TitleSettings& ShippedTitleSettings();

}  // namespace bs
