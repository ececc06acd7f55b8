#pragma once
// The privacy policy the game ships among its own files (content/privacy/index.html, one
// section per interface language). Its address is built from the content folder the game found
// for itself, never from a setting or any other outside text.

#include <filesystem>
#include <string>

namespace bs {

// The page in the running game's content folder.
std::filesystem::path PrivacyPageFile();
// The page's section for the current interface language (its code: "en", "ja", ...).
std::string PrivacyPageSection();
// Its file:// address, at that section.
std::string PrivacyPageUrl();

}  // namespace bs
