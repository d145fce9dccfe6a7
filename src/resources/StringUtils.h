#pragma once

#include "core/SplitByDelimiters.h"

#include <cstdint>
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

class XMLNode;

// The pieces between the delimiters, appended to `pieces` (not cleared). An
// empty text gives no piece; a delimiter at the very end gives no empty last
// piece; a delimiter at the start or two in a row give empty pieces.
void splitStringInto(const std::string& text, char delimiter, std::vector<std::string>& pieces);
std::vector<std::string> splitString(const std::string& text, char delimiter);

// Every occurrence of the pattern, found left to right without overlap, is
// replaced; a replacement holding the pattern is not replaced again. An empty
// pattern leaves the text as it is.
std::string replaceAll(const std::string& text, const std::string& pattern, const std::string& replacement);

// Capitals by the program's fixed letter table: Latin a-z, Russian а-я and ё,
// and the accented letters of the client's European languages. Every other
// character (ß, å, Ukrainian і ...) stays as it is.
std::wstring toUpperW(const std::wstring& text);
// toUpperW on the text read as UTF-8; characters the conversions cannot
// carry come back as "?".
std::string toUpper(const std::string& text);
// Only A to Z change (the C library's tolower in the "C" locale).
std::string toLower(const std::string& text);

// Fixed notation with that many decimals; a count the formatter rejects
// gives the built format text back.
std::string formatFloat(double value, int decimals);

// A duration for countdowns: the largest non-zero unit of days, hours,
// minutes and seconds, then the unit right after it ("1 ч. 5 мин."; a zero
// second unit is left out, the separator stays). maxUnits 1 shows only the
// largest unit; any other value acts as 2. Unit names are translated.
std::string formatTimeInterval(int seconds, bool shortUnits, int maxUnits);

// Each set bit of the mask as its own value, lowest first; a negative mask
// gives none.
std::vector<int32_t> splitFlags(int32_t mask);

// The name after the last "/" up to its first "."; empty for a name that
// starts with "." or is empty.
std::string getFileBaseName(const std::string& path);
// The part before the first ".".
std::string removeExtension(const std::string& name);
// Deletes whatever lies at the path with all its contents and makes the
// folder again, empty (mode 0777, one level). Failures are ignored.
void removeDirectoryTree(const std::string& path);

// The value of the element's first attribute named so (letter case ignored);
// the default for the empty element, a missing attribute or one without a
// value.
std::string getXmlAttribute(const XMLNode& element, const std::string& name, const std::string& defaultValue);
