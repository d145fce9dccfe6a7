#pragma once

#include "core/SplitByDelimiters.h"

#include <string>
#include <vector>

// Free functions on texts used across the program. Texts are UTF-8 in
// std::string; wide texts are UTF-32 in std::wstring. White space is that of
// the C library in the "C" locale.

// Removes white space at the end, then at the start; in place.
std::string& trim(std::string& text);
// The same for wide texts, testing each whole character.
std::wstring& trimW(std::wstring& text);

// The part of the text before the first separator; the text keeps what
// follows that separator. Without the separator the whole text is returned
// and the text becomes empty.
std::string popToken(std::string& text, char separator);

// The value that follows the first occurrence of the key, up to the first of
// the terminator characters or the end. A value holding "[(" ... ")]" gives
// what lies between them; see the .cpp for the bracket rule when a terminator
// cut the value short. A missing key gives an empty text.
std::string extractTagValue(const std::string& text, const std::string& key,
                            const std::string& terminators);
std::wstring extractTagValueW(const std::wstring& text, const std::wstring& key,
                              const std::wstring& terminators);

// The part before the last "/" or "\" (whichever comes later); empty when the
// path has neither.
std::string directoryOfPath(const std::string& path);
