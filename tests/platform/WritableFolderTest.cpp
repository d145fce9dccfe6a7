#include "platform/WritableFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace {

mode_t modeOf(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    return st.st_mode & 07777;
}

class WritableFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_CACHE_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_[name == std::string("HOME")] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        platform::setWritableFolderOverride("");
    }
    void TearDown() override
    {
        restore("XDG_CACHE_HOME", saved_[0]);
        restore("HOME", saved_[1]);
    }
    static void restore(const char* name, const std::optional<std::string>& v)
    {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> saved_[2];
    testsupport::TempDir dir_;
};

TEST_F(WritableFolderTest, UnderXdgCacheHomeWithPrivateFolders)
{
    setenv("XDG_CACHE_HOME", (dir_.path() + "/xdg/cache").c_str(), 1);
    const std::string root = platform::writableFolder();
    EXPECT_EQ(root, dir_.path() + "/xdg/cache/tarvenor/");
    EXPECT_EQ(modeOf(root), 0700u);
    EXPECT_EQ(modeOf(root + "cache"), 0700u);
    EXPECT_EQ(modeOf(root + "settings"), 0700u);
    EXPECT_EQ(modeOf(dir_.path() + "/xdg/cache"), 0700u);
}

TEST_F(WritableFolderTest, HomeCacheWhenXdgIsUnsetOrRelative)
{
    setenv("HOME", dir_.path().c_str(), 1);
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/cache"}) {
        if (xdg)
            setenv("XDG_CACHE_HOME", xdg, 1);
        else
            unsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(platform::writableFolder(), dir_.path() + "/.cache/tarvenor/");
    }
    EXPECT_EQ(modeOf(dir_.path() + "/.cache/tarvenor/settings"), 0700u);
}

TEST_F(WritableFolderTest, OverrideAndAFolderThatCannotBeMade)
{
    platform::setWritableFolderOverride(dir_.path() + "/override");
    EXPECT_EQ(platform::writableFolder(), dir_.path() + "/override/");
    EXPECT_EQ(modeOf(dir_.path() + "/override/settings"), 0700u);

    // A file where a folder should be: the path is still answered, nothing
    // is made, and a later call tries again.
    testsupport::writeFile(dir_.file("blocked"), "x");
    platform::setWritableFolderOverride(dir_.file("blocked") + "/root");
    EXPECT_EQ(platform::writableFolder(), dir_.file("blocked") + "/root/");
    EXPECT_FALSE(platform::makePrivateDirectories(dir_.file("blocked") + "/root"));
    platform::setWritableFolderOverride("");
}

} // namespace
