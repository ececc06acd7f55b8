#pragma once
// The privacy policy the game ships among its own files (content/privacy/index.html, one
// section per interface language). Its address is built from the content folder the game found
// for itself, never from a setting or any other outside text.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bs {

// The page in the running game's content folder.
std::filesystem::path PrivacyPageFile();
// The page's section for the current interface language (its code: "en", "ja", ...).
std::string PrivacyPageSection();
// Its file:// address, at that section.
std::string PrivacyPageUrl();

// Opens the page at the current language's section: through `opener` when one is given (the
// tests' hook), else in the device's browser, or when `headless` only checks that the page is
// there. Returns the address, marked " (not opened)" when it could not be opened (and logged).
std::string OpenPrivacyPage(const std::function<bool(std::string_view url)>& opener, bool headless);

}  // namespace bs
