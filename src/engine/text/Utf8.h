// UTF-8 to code points and back; bad bytes become U+FFFD so text never breaks on damaged input.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t cp);
// Number of code points, counted the way DecodeUtf8 counts them.
size_t CountCodePoints(std::string_view s);

}  // namespace engine
