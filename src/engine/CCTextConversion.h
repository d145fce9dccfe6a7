#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

// UTF-8 to 32-bit characters, the lenient way every text of the program is
// read: a leading byte-order mark is skipped, each lead byte combines with
// whatever follows (continuation bytes are then skipped on their own), a
// four-byte sequence becomes "?", so no code above U+FFFF comes out. With a
// non-zero maxLength at most that many characters are produced.
std::wstring utf8ToWide(const std::string& text, size_t maxLength = 0);

// 32-bit characters to UTF-8; codes above U+FFFF become "?".
std::string wideToUtf8(const std::wstring& text);

} // namespace cocos2d
