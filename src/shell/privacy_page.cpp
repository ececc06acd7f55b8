/*
 * Builds the file address of the shipped privacy policy at the current language's section, and
 * opens the page or only checks for it. Path and section are worked out again on each call, so a
 * language change shows in the next address.
 */
#include "shell/privacy_page.h"

#include <system_error>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/shipped_folders.h"
#include "shell/language_manager.h"

namespace bs {

std::filesystem::path PrivacyPageFile() {
    return CurrentContentFolder() / "privacy" / "index.html";
}

std::string PrivacyPageSection() {
    const LanguageManager* language = LanguageManager::Inst();
    // The page's sections are named by the language codes the fonts are keyed by.
    return language != nullptr ? language->GetFont() : "en";
}

std::string PrivacyPageUrl() {
    return FileUrl(PrivacyPageFile(), PrivacyPageSection());
}

std::string OpenPrivacyPage(const std::function<bool(std::string_view url)>& opener,
                            bool headless) {
    std::string address = PrivacyPageUrl();
    bool opened = false;
    if (opener) {
        opened = opener(address);
    } else if (headless) {
        // With an error_code the check returns false for a missing or unreadable path instead of
        // throwing, so it ends in the same warning and suffix.
        std::error_code error;
        opened = std::filesystem::is_regular_file(PrivacyPageFile(), error);
    } else {
        opened = OpenLocalPage(PrivacyPageFile(), PrivacyPageSection());
    }
    if (!opened) {
        log::Warning("the privacy policy could not be opened: " + PrivacyPageFile().string());
        address += " (not opened)";
    }
    return address;
}

}  // namespace bs
