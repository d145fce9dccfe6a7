#include "resources/StringUtils.h"

#include "core/XMLNode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

TEST(StringUtils, SplitString)
{
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V pieces;
    };
    const Case cases[] = {
        {"", V{}},
        {"a", V{"a"}},
        {"a,,b,", V{"a", "", "b"}},   // a trailing delimiter adds no empty piece
        {",a", V{"", "a"}},           // a leading one does
        {",", V{""}},
        {",,", V{"", ""}},
        {"a,b,c", V{"a", "b", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitString(c.text, ','), c.pieces) << c.text;

    V appended{"kept"};
    splitStringInto("x;y", ';', appended);
    EXPECT_EQ(appended, (V{"kept", "x", "y"}));
}

TEST(StringUtils, ReplaceAll)
{
    struct Case {
        std::string text, pattern, replacement, expected;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},      // the inserted text is not searched again
        {"aaaa", "aa", "b", "bb"},         // no overlap
        {"abcabc", "bc", "", "aa"},
        {"abc", "x", "y", "abc"},
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},           // an empty pattern changes nothing
        {"путь/к/файлу", "/", "\\", "путь\\к\\файлу"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement), c.expected) << c.text << " / " << c.pattern;
}

TEST(StringUtils, LetterCase)
{
    EXPECT_EQ(toUpper("привет straße"), "ПРИВЕТ STRAßE");
    EXPECT_EQ(toUpper("ёлка ÿ ı"), "ЁЛКА Ÿ İ");
    EXPECT_EQ(toUpper("Žluťoučký kůň, łódź, çağrı, ñandú"), "ŽLUŤOUČKÝ KŮŇ, ŁÓDŹ, ÇAĞRİ, ÑANDÚ");   // the table maps the dotless ı to İ
    // Four-byte characters cannot be carried.
    EXPECT_EQ(toUpper("a\xF0\x9F\x98\x80" "b"), "A?B");
    EXPECT_EQ(toLower("ABC xyz ПРИВЕТ Ä"), "abc xyz ПРИВЕТ Ä");

    // The table changes exactly 105 characters, each to a capital that it
    // leaves alone; among those it leaves: ß, å, ø, ì, ò, і, ї, є, ґ.
    int changed = 0;
    for (wchar_t c = 1; c < 0x10000; ++c) {
        const std::wstring up = toUpperW(std::wstring(1, c));
        if (up[0] != c) {
            ++changed;
            EXPECT_EQ(toUpperW(up), up) << int(c);
        }
    }
    EXPECT_EQ(changed, 105);
    const std::wstring unchanged = L"ßåøìòіїєґ0Z!";
    EXPECT_EQ(toUpperW(unchanged), unchanged);
}

TEST(StringUtils, FormatFloat)
{
    EXPECT_EQ(formatFloat(3.14159, 2), "3.14");
    EXPECT_EQ(formatFloat(2.6, 0), "3");
    EXPECT_EQ(formatFloat(-0.5, 3), "-0.500");
    // A count the formatter rejects gives the built format back.
    EXPECT_EQ(formatFloat(1.0, -1), "%.-1f");
}

TEST(StringUtils, FormatTimeInterval)
{
    struct Case {
        int seconds;
        bool shortUnits;
        int maxUnits;
        std::string expected;
    };
    const Case cases[] = {
        {0, false, 2, "0 сек"},
        {-5, false, 2, "0 сек"},
        {0, true, 2, "0с"},
        {90061, false, 2, "1 д. 1 ч."},
        {3600, false, 2, "1 ч. "},          // the zero second unit leaves its separator
        {125, false, 2, "2 мин. 5 сек."},
        {45, false, 2, "45 сек. "},
        {60, false, 2, "1 мин. "},
        {3725, false, 1, "1 ч."},
        {3725, false, 7, "1 ч. 2 мин."},    // anything but 1 acts as 2
        {90061, true, 2, "1д1ч"},
        {45, true, 2, "45с"},
        {86400 * 3 + 59, false, 2, "3 д. "}, // the second unit is the next one, not the next non-zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTimeInterval(c.seconds, c.shortUnits, c.maxUnits), c.expected) << c.seconds;
}

TEST(StringUtils, SplitFlags)
{
    using V = std::vector<int32_t>;
    EXPECT_EQ(splitFlags(0), V{});
    EXPECT_EQ(splitFlags(-1), V{});
    EXPECT_EQ(splitFlags(INT32_MIN), V{});
    EXPECT_EQ(splitFlags(0x7), (V{1, 2, 4}));
    EXPECT_EQ(splitFlags(0x28), (V{0x8, 0x20}));
    EXPECT_EQ(splitFlags(0x40000001), (V{1, 0x40000000}));
}

TEST(StringUtils, FileNames)
{
    struct Case {
        std::string path, baseName, withoutExtension;
    };
    const Case cases[] = {
        {"dir/name.tar", "name", "dir/name"},
        {"dir/name", "name", "dir/name"},
        {"dir/", "", "dir/"},
        {"atlas.pvr.ccz", "atlas", "atlas"},
        {"static/data/arena/.hidden", "", "static/data/arena/"},
        {".profile", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getFileBaseName(c.path), c.baseName) << c.path;
        EXPECT_EQ(removeExtension(c.path), c.withoutExtension) << c.path;
    }
}

TEST(StringUtils, RemoveDirectoryTree)
{
    namespace fs = std::filesystem;
    testsupport::TempDir tmp;
    const std::string outside = tmp.file("outside.txt");
    testsupport::writeFile(outside, "keep");

    // A full tree, with a link to a file outside it, becomes an empty folder;
    // the linked file survives.
    const std::string tree = tmp.file("tree");
    fs::create_directories(tree + "/a/b");
    testsupport::writeFile(tree + "/a/b/f.bin", "x");
    testsupport::writeFile(tree + "/top.txt", "y");
    fs::create_symlink(outside, tree + "/link");
    removeDirectoryTree(tree);
    EXPECT_TRUE(fs::is_directory(tree));
    EXPECT_TRUE(fs::is_empty(tree));
    EXPECT_EQ(testsupport::readFile(outside), "keep");

    // A file at the path is replaced by a folder; a missing folder is made.
    const std::string file = tmp.file("plain");
    testsupport::writeFile(file, "z");
    removeDirectoryTree(file);
    EXPECT_TRUE(fs::is_directory(file));
    removeDirectoryTree(tmp.file("fresh"));
    EXPECT_TRUE(fs::is_directory(tmp.file("fresh")));

    // A missing parent is not made, and nothing throws.
    removeDirectoryTree(tmp.file("no/such/parent"));
    EXPECT_FALSE(fs::exists(tmp.file("no")));
    removeDirectoryTree("");
}

TEST(StringUtils, GetXmlAttribute)
{
    const XMLNode node = XMLNode::parseString("<frame Name=\"one\" name=\"two\" flag size=\"\"/>", "frame");
    ASSERT_FALSE(node.isEmpty());
    struct Case {
        std::string name, expected;
    };
    const Case cases[] = {
        {"name", "one"},     // the first match, letter case ignored
        {"NAME", "one"},
        {"size", ""},        // an empty value is a value
        {"flag", "dflt"},    // written without a value
        {"missing", "dflt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getXmlAttribute(node, c.name, "dflt"), c.expected) << c.name;
    EXPECT_EQ(getXmlAttribute(XMLNode(), "name", "dflt"), "dflt");
}
