#include "engine/CCTextConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cocos2d::utf8ToWide;
using cocos2d::wideToUtf8;

TEST(TextConversion, Utf8ToWide)
{
    struct Case {
        std::string bytes;
        size_t maxLength;
        std::wstring expected;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF" "abc", 0, L"abc"},                       // byte-order mark skipped
        {"\xEF\xBB" "a", 0, std::wstring(1, wchar_t(0xFEE1)) + L"a"}, // two bytes of it are a character
        {"\xF0\x9F\x98\x80", 0, L"?"},                            // beyond U+FFFF
        {"abcdef", 3, L"abc"},                                    // maximum length
        {"\xC3\xA9", 0, std::wstring(1, wchar_t(0xE9))},
        {"\xD0\x9F\xD1\x80\xD0\xB8", 0, L"\x41F\x440\x438"},      // "При"
        {"\xE4\xB8\xAD", 0, std::wstring(1, wchar_t(0x4E2D))},
        {"\x80", 0, L""},                                         // lone continuation byte
        {"\xF8\xFF", 0, L""},
        {"\xC3" "A", 0, std::wstring(1, wchar_t(0xC1)) + L"A"},   // a non-continuation byte is read twice
        {"\xC3", 0, std::wstring(1, wchar_t(0xC0))},              // past the end counts as 0
        {"\xE4\xB8", 0, std::wstring(1, wchar_t(0x4E00))},
        {"\xE0", 0, std::wstring(1, wchar_t(0))},
        {"", 0, L""},
        {"\xC1\x81", 0, L"A"},                                    // overlong form accepted
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToWide(c.bytes, c.maxLength), c.expected) << c.bytes;
}

TEST(TextConversion, Utf8ToWideNeverReadsPastTheEnd)
{
    // The lead byte sits at the very end of a buffer followed by bytes that
    // would change the result if they were read.
    const std::string backing = "\xE4\xB8\xAD";
    const std::string cut(backing.data(), 1);
    EXPECT_EQ(utf8ToWide(cut), std::wstring(1, wchar_t(0x4000)));
}

TEST(TextConversion, WideToUtf8)
{
    struct Case {
        std::wstring text;
        std::string expected;
    };
    const Case cases[] = {
        {std::wstring(1, wchar_t(0xE9)), "\xC3\xA9"},
        {std::wstring(1, wchar_t(0x4E2D)), "\xE4\xB8\xAD"},
        {std::wstring(1, wchar_t(0x1F600)), "?"},
        {L"a\x7F", "a\x7F"},
        {std::wstring(1, wchar_t(0x7FF)), "\xDF\xBF"},
        {std::wstring(1, wchar_t(0x800)), "\xE0\xA0\x80"},
        {std::wstring(1, wchar_t(0xFFFF)), "\xEF\xBF\xBF"},
        {L"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wideToUtf8(c.text), c.expected);
}

TEST(TextConversion, RoundTripOfRussianAndChinese)
{
    const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xE4\xB8\xAD\xE6\x96\x87!";
    EXPECT_EQ(wideToUtf8(utf8ToWide(text)), text);
}

} // namespace
