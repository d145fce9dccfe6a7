#include "core/Base64.h"
#include "core/MD5.h"
#include "core/MakeDirectories.h"
#include "core/SafeFormat.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

bool isDir(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

TEST(Utilities, Md5HexKnownDigests)
{
    std::string bytes256;
    for (int i = 0; i < 256; ++i)
        bytes256.push_back(char(i));
    std::string big;
    for (int i = 0; i < 40; ++i)
        big += bytes256;
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, // the empty text is no key at all
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"}, // padding fits one block
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"}, // padding needs a second block
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {big, "c3cd26e07e555c0116db237fbc06d99c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(md5Hex(c.first), c.second) << c.first.size();
        if (c.first.empty())
            continue;
        // Fed in uneven pieces the digest is the same.
        MD5 md5;
        for (size_t at = 0, step = 1; at < c.first.size(); at += step, step = step * 3 % 97 + 1)
            md5.update(c.first.data() + at, std::min(step, c.first.size() - at));
        md5.finalize();
        EXPECT_EQ(md5.hexdigest(), c.second) << c.first.size();
    }
}

TEST(Utilities, Md5RefusesUseAfterFinalize)
{
    MD5 md5;
    md5.update("abc", 3);
    EXPECT_EQ(md5.hexdigest(), "");
    md5.finalize();
    testing::internal::CaptureStderr();
    md5.update("more", 4);
    md5.finalize();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MD5::update:  Can't update a finalized digest!\n"
              "MD5::finalize:  Already finalized this digest!\n");
    EXPECT_EQ(md5.hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Utilities, SafeFormatKeepsTextOnAnyFormatError)
{
    EXPECT_EQ(safeFormat("%d items", 3), "3 items");
    EXPECT_EQ(safeFormat(std::string("%1% of %2%"), std::string("a"), 2.5), "a of 2.5");
    EXPECT_EQ(safeFormat("no directives"), "no directives");
    EXPECT_EQ(safeFormat("%x|%c|%.2f|%s", 255, 'z', 1.0 / 3, "t"), "ff|z|0.33|t");
    EXPECT_EQ(safeFormat("%d %d %d %d %d %d", 1, 2u, int64_t(3), short(4), uint8_t(5) + 0, 6L), "1 2 3 4 5 6");
    EXPECT_EQ(safeFormat("%s", true), "1");
    // Errors: too few, too many, a broken directive.
    EXPECT_EQ(safeFormat("%d and %d", 1), "%d and %d");
    EXPECT_EQ(safeFormat("plain", 1), "plain");
    EXPECT_EQ(safeFormat("%1% %3%", 1, 2), "%1% %3%");
    EXPECT_EQ(safeFormat("50% off %d", 5), "50% off %d");
    EXPECT_EQ(safeFormat("%d items"), "%d items");
    EXPECT_EQ(safeFormat(static_cast<const char*>(nullptr)), "");
}

TEST(Utilities, MakeDirectoriesCreatesMissingLevels)
{
    testsupport::TempDir tmp;
    ASSERT_EQ(::mkdir(tmp.file("a").c_str(), 0777), 0);
    EXPECT_TRUE(makeDirectories(tmp.file("a/b/c")));
    EXPECT_TRUE(isDir(tmp.file("a/b/c")));
    // Existing path and doubled or trailing slashes change nothing.
    EXPECT_TRUE(makeDirectories(tmp.file("a//b/c/")));
    EXPECT_TRUE(makeDirectories(tmp.file("a/b/c")));

    testsupport::writeFile(tmp.file("f"), "x");
    errno = 0;
    EXPECT_FALSE(makeDirectories(tmp.file("f/b/c")));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(isDir(tmp.file("f/b")));
    errno = 0;
    EXPECT_FALSE(makeDirectories(tmp.file("f")));
    EXPECT_EQ(errno, ENOTDIR);
}

TEST(Utilities, DecodeBase64LengthsAndErrors)
{
    struct Case {
        const char* text;
        bool returned;
        uint32_t length;
        int error;
        std::string bytes; // the decoded prefix expected in the buffer
    };
    const Case cases[] = {
        {"QUJD", true, 3, 0, "ABC"},
        {"QQ==", true, 1, 0, "A"},
        {"QU\nJD", true, 3, 0, "ABC"},
        {" Q U\tJ\rD ", true, 3, 0, "ABC"},
        {"QUJDRA==", true, 4, 0, "ABCD"},
        {"QUI=", true, 2, 0, "AB"},
        {"QQ", true, 1, 20, "A"},            // 18 noted first, then replaced
        {"QUJDQQ", true, 4, 20, "ABCA"},
        {"Q", false, 0, 18, ""},
        {"QU*D", false, 0, 19, ""},
        {"QUJD\xC3\xA9", false, 0, 19, ""},  // bytes from 0x80 up are illegal
        {"", false, 0, 0, ""},
        {"QQ==QUJD", true, 6, 20, "A"},       // padding in the middle
        {"QUJD=", true, 3, 0, "ABC"},         // padding at a group's start after the data
        {"QQ==\n", true, 3, 20, "A"},         // a skipped character ends the trailing padding count
        {"QUJDQ", false, 3, 21, ""},          // more data than the length allows
    };
    Base64Decoder decoder;
    for (const auto& c : cases) {
        uint32_t length = 12345;
        int error = -1;
        const uint8_t* out = decodeBase64(decoder, c.text, &length, &error);
        EXPECT_EQ(out != nullptr, c.returned) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        if (out) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(out), c.bytes.size()), c.bytes) << c.text;
            // What was not decoded reads as zeros, never a previous call's bytes.
            for (uint32_t i = uint32_t(c.bytes.size()); i < length; ++i)
                EXPECT_EQ(out[i], 0) << c.text;
        }
        // Without the out parameters the result is the same.
        EXPECT_EQ(decodeBase64(decoder, c.text) != nullptr, c.returned) << c.text;
    }
}

TEST(Utilities, DecodeBase64GrowsItsBufferOnlyWhenNeeded)
{
    Base64Decoder decoder;
    std::string big;
    for (int i = 0; i < 1000; ++i)
        big += "AAEC";
    uint32_t length = 0;
    const uint8_t* out = decodeBase64(decoder, big, &length);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(length, 3000u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 3), (std::vector<uint8_t>{0, 1, 2}));
    const uint32_t capacity = decoder.capacity();
    EXPECT_GE(capacity, 3001u);
    EXPECT_NE(decodeBase64(decoder, "QUJD"), nullptr);
    EXPECT_EQ(decoder.capacity(), capacity);
}

TEST(Utilities, EncodeBase64PadsAndRoundTrips)
{
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {std::string("\xff\xfe\x00", 3), "//4A"}};
    Base64Decoder decoder;
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(encodeBase64(bytes), c.text) << c.text;
        uint32_t length = 0;
        const uint8_t* back = decodeBase64(decoder, c.text, &length);
        ASSERT_TRUE(back || c.bytes.empty());
        if (back) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(back), length), c.bytes);
        }
    }
}
