#pragma once
// A fingerprint of a content folder, so that the checks run once per build instead of at every
// start. The build runs the start-up checks on the shipped content and compiles the fingerprint
// of what they accepted into the game; a game whose content folder holds those very bytes starts
// without checking them again, and any other content (edited, moved in by hand, given with
// --content-dir) is checked in full as before.

#include <filesystem>
#include <string>
#include <string_view>

namespace bs::content_check {

// Every regular file under the folder, in order of its path relative to the folder, framed by
// that path and its size, then its bytes, through 64-bit FNV-1a; 16 hex digits. Empty when the
// folder or a file in it cannot be read. Not a defence against someone who writes the content
// folder on purpose (they could replace the program as well), only a test of sameness.
std::string ContentDigest(const std::filesystem::path& contentDir);

// The fingerprint of the content this build checked and found sound; empty when the checks found
// problems or the build could not run them (the browser build).
std::string_view AcceptedContentDigest();

}  // namespace bs::content_check
