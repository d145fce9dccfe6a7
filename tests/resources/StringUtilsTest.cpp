#include "resources/StringUtils.h"

#include <gtest/gtest.h>

TEST(StringUtils, ExtractTagValue)
{
    struct Case {
        std::string text, key, terminators, expected;
    };
    const Case cases[] = {
        {"--w=800 --h=600", "--w=", " ,;\n", "800"},
        {"--w=800", "--h=", " ,;\n", ""},                       // missing key
        {"a b token=", "token=", ";\n", ""},                     // key at the very end
        {"token=abc lang=en", "token=", ";\n", "abc lang=en"},   // runs to the end
        {"token=abc;lang=en", "token=", ";\n", "abc"},
        {"x:[(inner)] y", "x:", " ", "inner"},                   // bracketed value
        {"{sub:5, src:[(a,b)], x:1}", "src:", ",{}\n", "a,b"},  // a comma cut the brackets short
        {"k:)]ab[(cd", "k:", " ", "cd"},                         // ")]" before "[(": the rest after "[("
        {"k:[(", "k:", " ", "[("},                               // no closing bracket anywhere
        {"k:[", "k:", " ", "["},                                 // too short for the bracket rule
        {"abc", "", ",", "abc"},                                 // the empty key matches at the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(extractTagValue(c.text, c.key, c.terminators), c.expected) << c.text;
}

TEST(StringUtils, ExtractTagValueWide)
{
    EXPECT_EQ(extractTagValueW(L"token= ключ ;lang=ru", L"token=", L";\n"), L" ключ ");
    EXPECT_EQ(extractTagValueW(L"{src:[(а,б)]}", L"src:", L",{}"), L"а,б");
    EXPECT_EQ(extractTagValueW(L"abc", L"lang=", L";"), L"");
}

TEST(StringUtils, TrimKeepsLettersRemovesOnlyWhiteSpace)
{
    std::string s = " \t\n\v\f\r ";
    EXPECT_EQ(trim(s), "");
    std::string t = "  привет мир \n";
    EXPECT_EQ(trim(t), "привет мир");

    std::wstring w = L"  abc Привет\t\n";
    EXPECT_EQ(trimW(w), L"abc Привет");
    std::wstring blank = L" \t ";
    EXPECT_EQ(trimW(blank), L"");
    // Letters whose low byte is that of a blank stay: "Р" is U+0420.
    std::wstring edge = L" Р\u0A09 ";
    EXPECT_EQ(trimW(edge), L"Р\u0A09");
}

TEST(StringUtils, DirectoryOfPath)
{
    EXPECT_EQ(directoryOfPath("a\\b/c"), "a\\b");
    EXPECT_EQ(directoryOfPath("a/b\\c"), "a/b");
    EXPECT_EQ(directoryOfPath("file"), "");
    EXPECT_EQ(directoryOfPath("/file"), "");
    EXPECT_EQ(directoryOfPath("dir/"), "dir");
}

TEST(StringUtils, SplitByDelimiters)
{
    using V = std::vector<std::wstring>;
    const V nl = {L"\n"};
    EXPECT_EQ(splitByDelimitersW(L"", nl), V{L""});
    EXPECT_EQ(splitByDelimitersW(L"a\n", nl), V{L"a"});
    EXPECT_EQ(splitByDelimitersW(L"\n", nl), V{L""});
    EXPECT_EQ(splitByDelimitersW(L"a\n\nb", nl), (V{L"a", L"", L"b"}));
    EXPECT_EQ(splitByDelimitersW(L"a\nb", V{}), V{L"a\nb"});
    EXPECT_EQ(splitByDelimitersW(L"a\nb", V{L""}), V{L"a\nb"});
    // The list order decides, not which delimiter comes first in the text.
    EXPECT_EQ(splitByDelimitersW(L"a,b;c", (V{L";", L","})), (V{L"a,b", L"c"}));
}
