#include "resources/TarIndex.h"

#include "engine/CCData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tar_index_tests {

// Writes archives the way tar does, with whatever sizes and types a test
// needs (the size field is written as given, so it may lie).
class TarWriter {
public:
    // A member: header, data, zero padding to 512.
    TarWriter& member(const std::string& name, const std::string& data, char type = '0')
    {
        char size[16];
        std::snprintf(size, sizeof(size), "%011o", unsigned(data.size()));
        header(name, size, type);
        bytes_ += data;
        bytes_.append((512 - data.size() % 512) % 512, '\0');
        return *this;
    }
    // A header alone, its size field holding `sizeField`.
    TarWriter& header(const std::string& name, const std::string& sizeField, char type = '0')
    {
        std::string h(512, '\0');
        std::memcpy(&h[0], name.data(), std::min<size_t>(name.size(), 100));
        std::memcpy(&h[124], sizeField.data(), std::min<size_t>(sizeField.size(), 12));
        h[156] = type;
        std::memcpy(&h[257], "ustar", 5);
        bytes_ += h;
        return *this;
    }
    TarWriter& raw(const std::string& bytes)
    {
        bytes_ += bytes;
        return *this;
    }
    TarWriter& end()
    {
        bytes_.append(1024, '\0');
        return *this;
    }
    std::shared_ptr<cocos2d::CCData> data() const { return cocos2d::CCData::copyOf(bytes_.data(), bytes_.size()); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

std::string memberText(const TarIndex& index, const std::string& name)
{
    const auto entry = index.find(name);
    if (!entry)
        return "<missing>";
    return std::string(reinterpret_cast<const char*>(entry->data), size_t(entry->size));
}

} // namespace tar_index_tests

using tar_index_tests::TarWriter;
using tar_index_tests::memberText;

TEST(TarIndex, ReadsPackages)
{
    const std::string big(513, 'b');
    TarWriter tar;
    tar.member("./", "", '5')
        .member("./skin.pvr.ccz", "SKIN")
        .member("./actions.baf", "ACTIONS")
        .member("sub/", "", '5')
        .member("sub/big.bin", big)
        .member("after.txt", "AFTER")           // found only if the 513-byte member moved the scan by 1536
        .member("dup", "first")
        .member("dup", "second")
        .member("old", "old style", '\0')       // NUL type: a regular file
        .member("link", "", '2')
        .member("empty", "")
        .end();
    const TarIndex index = readTarIndex(tar.data());

    std::vector<std::string> names;
    for (const auto& f : index.files)
        names.push_back(f.first);
    EXPECT_EQ(names, (std::vector<std::string>{"actions.baf", "after.txt", "dup", "empty", "old",
                                               "skin.pvr.ccz", "sub/big.bin"}));
    EXPECT_EQ(memberText(index, "skin.pvr.ccz"), "SKIN");
    EXPECT_EQ(memberText(index, "actions.baf"), "ACTIONS");
    EXPECT_EQ(memberText(index, "sub/big.bin"), big);
    EXPECT_EQ(memberText(index, "after.txt"), "AFTER");
    EXPECT_EQ(memberText(index, "dup"), "second");
    EXPECT_EQ(memberText(index, "old"), "old style");
    EXPECT_FALSE(index.find("./skin.pvr.ccz"));
    // The entries point into the archive's own bytes.
    EXPECT_EQ(index.find("actions.baf")->data, index.archive->bytes + 3 * 512 + 512);

    auto copy = index.extract("actions.baf");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ownership, cocos2d::CCData::NewArray);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy->bytes), copy->size), "ACTIONS");
    EXPECT_NE(copy->bytes, index.find("actions.baf")->data);
    auto empty = index.extract("empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size, 0u);
    EXPECT_FALSE(index.extract("nothing"));
}

TEST(TarIndex, EmptyAndShortArchives)
{
    EXPECT_TRUE(readTarIndex(nullptr).files.empty());
    auto noBytes = std::make_shared<cocos2d::CCData>();
    const TarIndex none = readTarIndex(noBytes);
    EXPECT_TRUE(none.files.empty());
    EXPECT_EQ(none.archive, noBytes);   // the archive is kept even when empty
    const std::string shortArchive(511, 'a');
    EXPECT_TRUE(readTarIndex(cocos2d::CCData::copyOf(shortArchive.data(), shortArchive.size())).files.empty());
}

// Each archive holds a good member "ok" first, then something broken: the
// scan stops there, keeps "ok", and never reads outside the buffer.
TEST(TarIndex, HostileSizesStopTheScan)
{
    struct Case {
        const char* what;
        TarWriter tail;
        std::vector<std::string> names;
    };
    std::vector<Case> cases;
    cases.push_back({"member runs past the end", TarWriter().header("long", "00000001000"), {"ok"}});
    cases.push_back({"largest size the field holds", TarWriter().header("huge", "777777777777").end(), {"ok"}});
    cases.push_back({"negative size", TarWriter().header("neg", "-1000").end(), {"ok"}});
    cases.push_back({"header cut short", TarWriter().raw(std::string(300, 'x')), {"ok"}});
    cases.push_back({"no end blocks", TarWriter().member("last", "L"), {"last", "ok"}});
    cases.push_back({"member ends exactly at the end, unpadded", TarWriter().header("tight", "00000000003").raw("abc"),
                     {"ok", "tight"}});
    cases.push_back({"size field without digits", TarWriter().header("zero", "zz").member("next", "N").end(),
                     {"next", "ok", "zero"}});
    cases.push_back({"blanks before the digits", TarWriter().header("blank", "   3").raw(std::string(512, 'q')).end(),
                     {"blank", "ok"}});

    for (const auto& c : cases) {
        TarWriter tar;
        tar.member("ok", "fine").raw(c.tail.bytes());
        // An exact-size heap copy: a read past the end is a read outside the
        // allocation.
        const TarIndex index = readTarIndex(tar.data());
        std::vector<std::string> names;
        for (const auto& f : index.files)
            names.push_back(f.first);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(memberText(index, "ok"), "fine") << c.what;
        for (const auto& f : index.files) {
            EXPECT_GE(f.second.data, index.archive->bytes) << c.what;
            EXPECT_LE(f.second.data + f.second.size, index.archive->bytes + index.archive->size) << c.what;
        }
    }
}

TEST(TarIndex, NameFieldReadToAHundredBytes)
{
    const std::string full(100, 'n');   // no NUL inside the field
    TarWriter tar;
    tar.member(full, "X").end();
    const TarIndex index = readTarIndex(tar.data());
    ASSERT_EQ(index.files.size(), 1u);
    EXPECT_EQ(index.files.begin()->first, full);
}
