#include "platform/WebPage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(WebPage, OnlyWebAddresses)
{
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/a?b=c&d=e", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"http://", false},
        {"http:///path", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::isWebAddress(c.url), c.web) << c.url;
}

// A stand-in xdg-open that records its arguments, found through PATH.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        const std::string script = dir_.file("xdg-open");
        testsupport::writeFile(script, "#!/bin/sh\n"
                                       "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                                           dir_.file("args.tmp") + "\"; done\n"
                                       "mv \"" + dir_.file("args.tmp") + "\" \"" + dir_.file("args") + "\"\n");
        chmod(script.c_str(), 0700);
        setenv("PATH", (dir_.path() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    // The launcher runs detached; its record appears when it is done.
    std::string waitForArguments()
    {
        struct stat st;
        while (stat(dir_.file("args").c_str(), &st) != 0)
            usleep(10000);
        return testsupport::readFile(dir_.file("args"));
    }

    std::string savedPath_;
    testsupport::TempDir dir_;
};

TEST_F(WebPageTest, AddressIsOneArgumentNeverAShellCommand)
{
    const std::string url = "https://example.com/a?x=1;touch${IFS}" + dir_.file("pwned") + "&y=$(id)|`id`";
    ASSERT_TRUE(platform::openWebPage(url));
    EXPECT_EQ(waitForArguments(), url + "\n");
    struct stat st;
    EXPECT_NE(stat(dir_.file("pwned").c_str(), &st), 0);
}

TEST_F(WebPageTest, OtherSchemesAreNotOpened)
{
    EXPECT_FALSE(platform::openWebPage("file:///etc/passwd"));
    EXPECT_FALSE(platform::openWebPage("--help"));
    struct stat st;
    EXPECT_NE(stat(dir_.file("args").c_str(), &st), 0);
    EXPECT_NE(stat(dir_.file("args.tmp").c_str(), &st), 0);
}

TEST(WebPage, NoLauncherInstalled)
{
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    testsupport::TempDir empty;
    setenv("PATH", empty.path().c_str(), 1);
    EXPECT_FALSE(platform::openWebPage("https://example.com/"));
    setenv("PATH", saved.c_str(), 1);
}

} // namespace
