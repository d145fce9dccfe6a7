#include "platform/FontFiles.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TEST(FontFiles, InstalledFontsStandForTheGuiNames)
{
    for (const char* name : {"Arial Unicode", "Zapfino", "NoSuchFont", "", "../../etc/passwd"}) {
        const std::string path = platform::trueTypeFontPath(name);
        EXPECT_TRUE(isFile(path)) << name << " -> " << path;
        EXPECT_EQ(path.rfind("/usr/share/fonts/", 0), 0u) << path;
    }
    EXPECT_EQ(platform::trueTypeFontPath("DejaVuSansMono"),
              "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
}

TEST(FontFiles, MadeUpFontFolder)
{
    testsupport::TempDir dir;
    const std::string root = dir.path();
    mkdir((root + "/truetype").c_str(), 0700);
    mkdir((root + "/truetype/dejavu").c_str(), 0700);
    mkdir((root + "/truetype/wqy").c_str(), 0700);
    mkdir((root + "/other").c_str(), 0700);
    testsupport::writeFile(root + "/truetype/dejavu/DejaVuSans.ttf", "sans");
    testsupport::writeFile(root + "/other/Fancy.ttf", "fancy");
    testsupport::writeFile(root + "/secret.ttf", "not below a font name");

    EXPECT_EQ(platform::trueTypeFontPath("Arial Unicode", root), root + "/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(platform::trueTypeFontPath("Fancy", root), root + "/other/Fancy.ttf");
    EXPECT_EQ(platform::trueTypeFontPath("../secret", root), root + "/truetype/dejavu/DejaVuSans.ttf");

    testsupport::TempDir other;
    testsupport::writeFile(other.path() + "/wqy-microhei.ttc", "cjk");
    mkdir((other.path() + "/truetype").c_str(), 0700);
    mkdir((other.path() + "/truetype/wqy").c_str(), 0700);
    testsupport::writeFile(other.path() + "/truetype/wqy/wqy-microhei.ttc", "cjk");
    EXPECT_EQ(platform::trueTypeFontPath("Arial Unicode", other.path()),
              other.path() + "/truetype/wqy/wqy-microhei.ttc");
    EXPECT_EQ(platform::trueTypeFontPath("Unknown", other.path()), "");
}

} // namespace
