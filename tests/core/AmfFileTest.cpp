#include "core/Amf.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using core::Amf;

TEST(AmfFile, WriteToFileWritesTheEncodingAndTruncates)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("settings.amf");
    testsupport::writeFile(path, std::string(5000, 'z'));

    Amf v;
    v["version"] = 0;
    for (int i = 0; i < 300; ++i)
        v["data"].push_back(Amf("value " + std::to_string(i)));
    ASSERT_TRUE(v.writeToFile(path));

    const std::string bytes = testsupport::readFile(path);
    const std::vector<uint8_t> expected = v.encodeToBytes();
    ASSERT_GT(expected.size(), 2000u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
    Amf back;
    EXPECT_EQ(back.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())),
              int32_t(bytes.size()));
    EXPECT_EQ(back, v);
}

TEST(AmfFile, WriteToFileFailsWhenTheFileCannotBeOpened)
{
    testsupport::TempDir dir;
    EXPECT_FALSE(Amf(1).writeToFile(dir.file("missing-folder/x.amf")));
    EXPECT_FALSE(Amf(1).writeToFile(dir.path()));
}

TEST(AmfFile, WriteToFileReportsAFailedWrite)
{
    // Every write to /dev/full fails for want of space.
    if (![] { struct stat st; return ::stat("/dev/full", &st) == 0; }())
        GTEST_SKIP() << "no /dev/full on this machine";
    Amf v;
    v["blob"] = std::string(20000, 'x');
    EXPECT_FALSE(v.writeToFile("/dev/full"));
}
