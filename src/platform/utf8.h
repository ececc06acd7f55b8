#pragma once
// UTF-8 to code points and back. Invalid bytes become U+FFFD, never a crash.

#include <string>
#include <string_view>

namespace bs {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codepoints);
void AppendUtf8(std::string& out, char32_t codepoint);
std::size_t CountCodepoints(std::string_view text);
// The first `count` code points of `text`.
std::string Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace bs
