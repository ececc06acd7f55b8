#include "shell/privacy_page.h"

#include "platform/device.h"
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

}  // namespace bs
