#include "core/Amf.h"
#include "core/AmfTestUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// Interoperability with an AMF3 library from the npm registry, run by
// Node.js (tests/node/amf3-peer): it reads what the encoder writes and writes
// what the decoder must read.

using amftest::Bytes;
using core::Amf;

namespace {

std::string toHex(const Bytes& b)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t x : b) {
        out += digits[x >> 4];
        out += digits[x & 15];
    }
    return out;
}

std::string toHex(const std::string& s) { return toHex(Bytes(s.begin(), s.end())); }

std::string bitsOf(double d)
{
    Bytes b = amftest::be(d);
    return toHex(b);
}

// The canonical text that the peer writes too (see peer.js).
std::string describe(const Amf& v)
{
    switch (v.type()) {
    case Amf::Null: return "n";
    case Amf::False: return "f";
    case Amf::True: return "t";
    case Amf::Integer: return "d:" + bitsOf(double(v.intValue()));
    case Amf::Double: return "d:" + bitsOf(v.doubleValue());
    case Amf::String: return "s:" + toHex(v.str());
    case Amf::Date: return "D:" + bitsOf(v.dateMillis());
    case Amf::ByteArray: return "b:" + toHex(v.bytes());
    case Amf::Array: {
        std::string out = "{";
        for (const auto& m : v.members())
            out += toHex(m.first) + "=" + describe(m.second) + ";";
        out += "|";
        for (const auto& e : v.dense())
            out += describe(e) + ";";
        return out + "}";
    }
    default: return "u";
    }
}

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> parts;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t'))
        parts.push_back(part);
    return parts;
}

Amf table(int rows)
{
    static const char* const kinds[] = {"ship", "crew", "cargo"};
    Amf t;
    t["version"] = 3;
    for (int i = 0; i < rows; ++i) {
        Amf r;
        r["id"] = i;
        r["name"] = "item" + std::to_string(i % 10);
        r["kind"] = kinds[i % 3];
        r["tags"] = Amf{Amf("a"), Amf("b")};
        r["score"] = i / 4.0;
        t["rows"].push_back(std::move(r));
    }
    return t;
}

} // namespace

// Outside the anonymous namespace: test classes derive from it.
class AmfInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v node >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Node.js is not installed: the interoperability tests need it";
        dir_ = testsupport::sourceDir() + "/tests/node/amf3-peer";
        struct stat st;
        if (::stat((dir_ + "/node_modules/amf3-ts").c_str(), &st) != 0)
            GTEST_SKIP() << "the peer's package is not installed: run scripts/install-node-deps";
    }

    // Runs the peer and gives its output lines, keyed by their first field.
    std::map<std::string, std::vector<std::string>> run(const std::string& args)
    {
        const std::string command = "node '" + dir_ + "/peer.js' " + args;
        std::map<std::string, std::vector<std::string>> out;
        FILE* pipe = ::popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr) << command;
        if (!pipe)
            return out;
        std::string text;
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
            text.append(buf, n);
        EXPECT_EQ(::pclose(pipe), 0) << command << "\n" << text;
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            auto parts = split(line);
            if (!parts.empty())
                out[parts[0]] = parts;
        }
        return out;
    }

    std::string dir_;
};

TEST_F(AmfInterop, ThePeerReadsWhatTheEncoderWrites)
{
    const uint8_t blob[] = {0, 1, 2, 0x7F, 0x80, 0xFF};
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[size_t(i)] = uint8_t(i);
    Amf nullValue;
    nullValue.setType(Amf::Null);

    std::vector<std::pair<std::string, Amf>> values;
    {
        Amf v;
        v["id"] = 1;
        v["name"] = "Корабль";
        v["описание"] = "текст";
        v["yes"] = true;
        v["no"] = false;
        v["nothing"] = nullValue;
        v["missing"] = Amf();
        values.emplace_back("dynamic members", v);
    }
    {
        // Names and texts share one table.
        Amf v;
        static const char* const words[] = {"alpha", "beta", "gamma", "дельта"};
        v["alpha"] = "alpha";
        v["beta"] = "gamma";
        for (int i = 0; i < 200; ++i)
            v["list"].push_back(Amf(words[i % 4]));
        values.emplace_back("string references", v);
    }
    {
        Amf v = Amf::makeArray();
        for (int i = 0; i < 100; ++i)
            v["name" + std::to_string(i)] = "value" + std::to_string(i % 7);
        values.emplace_back("string table beyond one-byte indices", v);
    }
    {
        Amf v{Amf(1)};
        Amf* inner = &v;
        for (int i = 0; i < 20; ++i) {
            inner->push_back(Amf{Amf(i)});
            inner = &inner->at(inner->denseCount() - 1);
        }
        v.push_back(Amf::makeArray());
        values.emplace_back("nested arrays", v);
    }
    {
        Amf v{Amf::makeDate(0), Amf::makeDate(1500), Amf::makeDate(-86400000), Amf::makeDate(1700000000123.0)};
        values.emplace_back("dates", v);
        Amf m;
        m["when"] = Amf::makeDate(1500);
        values.emplace_back("date member", m);
    }
    {
        Amf v{Amf::makeBytes(blob, sizeof blob), Amf::makeBytes(all.data(), all.size())};
        values.emplace_back("byte arrays", v);
        // The peer reads an empty byte array inside a container as "all the
        // bytes that are left" (the ActionScript meaning of a zero length),
        // so the empty one is only tried on its own.
        values.emplace_back("empty byte array", Amf::makeBytes(nullptr, 0));
    }
    {
        Amf v;
        for (int32_t i : {0, 1, -1, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -268435456, 268435456,
                          -268435457, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()})
            v.push_back(Amf(i));
        values.emplace_back("integer edges", v);
    }
    {
        Amf v{Amf(0.5), Amf(-1e300), Amf(3.141592653589793), Amf(std::numeric_limits<double>::infinity())};
        values.emplace_back("doubles", v);
    }
    {
        // The peer enters the first name of a mixed array into its string
        // table twice when that name comes inline, so here it comes as a
        // reference to a text written before.
        Amf mixed{Amf(1), Amf("two")};
        mixed["key"] = "v";
        mixed["other"] = Amf{Amf(3)};
        values.emplace_back("mixed array", Amf{Amf("key"), mixed});
    }
    values.emplace_back("top-level integer", Amf(-268435456));
    values.emplace_back("top-level text", Amf("привет, мир"));
    values.emplace_back("table", table(300));

    testsupport::TempDir dir;
    {
        std::ofstream in(dir.file("in.txt"));
        for (const auto& v : values)
            in << v.first << '\t' << toHex(v.second.encodeToBytes()) << '\n';
    }
    auto out = run("read '" + dir.file("in.txt") + "'");
    for (const auto& v : values) {
        SCOPED_TRACE(v.first);
        const Bytes bytes = v.second.encodeToBytes();
        ASSERT_TRUE(out.count(v.first));
        const auto& line = out[v.first];
        ASSERT_EQ(line.size(), 4u) << line.back();
        EXPECT_EQ(line[1], std::to_string(bytes.size()));
        EXPECT_EQ(line[2], describe(v.second));
        // And what the peer wrote of it reads back the same here.
        Amf back;
        const Bytes again = amftest::hex(line[3]);
        EXPECT_EQ(amftest::decodeBytes(back, again), int32_t(again.size()));
        EXPECT_EQ(describe(back), describe(v.second));
    }
}

TEST_F(AmfInterop, TheDecoderReadsWhatThePeerWrites)
{
    auto out = run("write");
    const char* const expected[] = {"dynamic object", "string references", "object references", "traits references",
                                    "nested arrays", "dates", "byte arrays", "mixed array", "integer edges",
                                    "doubles", "top-level integer", "top-level negative integer", "top-level text",
                                    "top-level empty text", "top-level null", "top-level true", "table"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(out.count(name));
        const auto& line = out[name];
        ASSERT_EQ(line.size(), 3u);
        const Bytes bytes = amftest::hex(line[1]);
        Amf v;
        ASSERT_EQ(amftest::decodeBytes(v, bytes), int32_t(bytes.size()));
        EXPECT_EQ(describe(v), line[2]);
    }
    // Spot checks that do not go through the description.
    Amf v;
    const Bytes refs = amftest::hex(out["object references"][1]);
    ASSERT_GT(amftest::decodeBytes(v, refs), 0);
    EXPECT_EQ(v["second"]["title"].str(), "общий");
    EXPECT_EQ(v["list"].at(2)["id"].toInt(), 7);
    const Bytes ints = amftest::hex(out["integer edges"][1]);
    ASSERT_GT(amftest::decodeBytes(v, ints), 0);
    EXPECT_TRUE(v.at(9).isInt());
    EXPECT_EQ(v.at(9).intValue(), 268435455);
    EXPECT_EQ(v.at(10).intValue(), -268435456);
    EXPECT_TRUE(v.at(11).isDouble());
    const Bytes rows = amftest::hex(out["table"][1]);
    ASSERT_GT(amftest::decodeBytes(v, rows), 0);
    EXPECT_EQ(v["rows"].denseCount(), 300u);
    EXPECT_EQ(v["rows"].at(299)["name"].str(), "item9");
    EXPECT_EQ(v["rows"].at(299)["tags"].at(1).str(), "b");
}
