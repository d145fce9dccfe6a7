#include "core/Amf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using core::Amf;

namespace {

const std::string kMarker(Amf::LogTextCutMarker);

bool endsWithMarker(const std::string& text)
{
    return text.size() >= kMarker.size() && text.compare(text.size() - kMarker.size(), kMarker.size(), kMarker) == 0;
}

// The widest leading run of blanks over all lines.
size_t widestIndent(const std::string& text)
{
    size_t widest = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        widest = std::max(widest, line.find_first_not_of(' ') == std::string::npos ? line.size()
                                                                                      : line.find_first_not_of(' '));
    return widest;
}

Amf nested(int depth)
{
    Amf v = Amf(1);
    for (int i = 0; i < depth; ++i) {
        Amf outer;
        outer["n"] = std::move(v);
        outer.push_back(Amf(i));
        v = std::move(outer);
    }
    return v;
}

// Each level holds the level below twice: what a message of repeated object
// references decodes to. 2^levels leaves from a few hundred bytes on the wire.
Amf doubling(int levels)
{
    Amf v;
    v["leaf"] = "x";
    for (int i = 0; i < levels; ++i) {
        Amf outer;
        outer["a"] = v;
        outer["b"] = v;
        v = std::move(outer);
    }
    return v;
}

void u29(std::vector<uint8_t>& out, uint32_t v)
{
    if (v < 0x80) {
        out.push_back(uint8_t(v));
    } else {
        out.push_back(uint8_t(0x80 | (v >> 7)));
        out.push_back(uint8_t(v & 0x7F));
    }
}

// An AMF3 object whose member "L<i>" is an object holding the previous
// member's object twice, by reference: a message of a few hundred bytes that
// decodes to a tree of 2^levels leaves.
std::vector<uint8_t> referenceMessage(int levels)
{
    std::vector<uint8_t> m{0x0A, 0x0B, 0x01};
    auto name = [&](const std::string& n) {
        u29(m, uint32_t(n.size() << 1 | 1));
        m.insert(m.end(), n.begin(), n.end());
    };
    name("L0");
    m.insert(m.end(), {0x0A, 0x0B, 0x01});
    name("leaf");
    m.insert(m.end(), {0x06, 0x03, 'x', 0x01});
    for (int i = 1; i < levels; ++i) {
        name("L" + std::to_string(i));
        m.insert(m.end(), {0x0A, 0x0B, 0x01});
        for (const char* member : {"a", "b"}) {
            name(member);
            m.push_back(0x0A);
            u29(m, uint32_t(i) << 1);  // object i is the previous level's
        }
        m.push_back(0x01);
    }
    m.push_back(0x01);
    return m;
}

// Checks that every multi-byte sequence in the text is whole.
bool wholeUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const uint8_t c = uint8_t(text[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((uint8_t(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

} // namespace

TEST(AmfLogText, SmallValuesReadAsTheirTextForm)
{
    Amf mixed;
    mixed["name"] = "Ёлка";
    mixed["hp"] = 10;
    mixed["rate"] = 1.5;
    mixed["when"] = Amf::makeDate(1500);
    mixed["bytes"] = Amf::makeBytes(reinterpret_cast<const uint8_t*>("abc"), 3);
    mixed["empty"] = Amf::makeArray();
    mixed.push_back(Amf());
    mixed.push_back(Amf{Amf(true), Amf(false)});
    Amf null;
    null.setType(Amf::Null);
    const Amf values[] = {Amf(), null, Amf(-3), Amf("text"), mixed, nested(Amf::LogTextIndentDepth - 1)};
    for (const Amf& v : values)
        EXPECT_EQ(v.logText(), v.dump());

    // A text that fits exactly is not cut.
    const std::string full = mixed.dump();
    EXPECT_EQ(mixed.logText(full.size()), full);
    const std::string cut = mixed.logText(full.size() - 1);
    EXPECT_LE(cut.size(), full.size() - 1);
    EXPECT_TRUE(endsWithMarker(cut));
    EXPECT_EQ(full.compare(0, cut.size() - kMarker.size(), cut, 0, cut.size() - kMarker.size()), 0);
}

TEST(AmfLogText, HostileShapesStayUnderTheCap)
{
    Amf wide;
    for (int i = 0; i < 20000; ++i)
        wide.push_back(Amf("entry"));
    Amf deep = nested(Amf::MaxDecodeDepth * 8);
    // The message of the fault report: deep nesting whose every level repeats
    // the level below (a 3.5 KB message dumped to 495 MB).
    Amf references = doubling(17);
    Amf both = nested(200);
    both["refs"] = doubling(14);
    Amf longText(std::string(300000, 'y'));
    const std::vector<uint8_t> message = referenceMessage(14);
    Amf decoded;
    ASSERT_EQ(decoded.decode(message.data(), int32_t(message.size())), int32_t(message.size()));
    ASSERT_GT(decoded.dump().size(), Amf::LogTextCap * 10) << message.size() << " bytes";

    struct Case {
        const char* what;
        const Amf* value;
    };
    const Case cases[] = {
        {"wide", &wide}, {"deep", &deep}, {"references", &references}, {"deep and references", &both},
        {"long text", &longText}, {"decoded references", &decoded},
    };
    for (const Case& c : cases) {
        const std::string text = c.value->logText();
        EXPECT_LE(text.size(), Amf::LogTextCap) << c.what;
        EXPECT_GT(text.size(), Amf::LogTextCap - 64) << c.what;
        EXPECT_TRUE(endsWithMarker(text)) << c.what;
        EXPECT_LE(widestIndent(text), size_t(4) * Amf::LogTextIndentDepth) << c.what;
    }
    // Deep values keep their structure on bounded indentation.
    const std::string deepText = nested(40).logText();
    EXPECT_FALSE(endsWithMarker(deepText));
    EXPECT_EQ(std::count(deepText.begin(), deepText.end(), '{'), 40);
    EXPECT_EQ(std::count(deepText.begin(), deepText.end(), '}'), 40);
    EXPECT_EQ(widestIndent(deepText), size_t(4) * Amf::LogTextIndentDepth);
}

TEST(AmfLogText, CutNeverSplitsACharacter)
{
    // Two-byte letters after a one-byte quote: the cap falls inside a letter
    // for one of two adjacent limits.
    Amf v;
    v["t"] = [] {
        std::string s;
        for (int i = 0; i < 1000; ++i)
            s += "Ж";
        return s;
    }();
    for (size_t cap : {size_t(100), size_t(101), size_t(102)}) {
        const std::string text = v.logText(cap);
        EXPECT_LE(text.size(), cap);
        EXPECT_TRUE(endsWithMarker(text));
        EXPECT_TRUE(wholeUtf8(text)) << cap;
    }
    EXPECT_EQ(v.logText(3), kMarker.substr(0, 3));
}
