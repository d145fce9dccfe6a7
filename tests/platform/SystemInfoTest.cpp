#include "platform/SystemInfo.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

TEST(SystemInfo, LanguageOfLocaleNames)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"ru_RU", "ru"}, {"ja_JP.eucJP", "ja"}, {"sr_RS@latin", "sr"},
        {"fr", "fr"},          {"C", "en"},     {"POSIX", "en"},      {"C.UTF-8", "en"},
        {"", "en"},            {"EN_us", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(SystemInfo, SystemLanguageFollowsTheCLibraryOrder)
{
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        saved[name] = v ? std::optional<std::string>(v) : std::nullopt;
        unsetenv(name);
    }
    EXPECT_EQ(platform::systemLanguage(), "en");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(platform::systemLanguage(), "de");
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(platform::systemLanguage(), "ko");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(platform::systemLanguage(), "ja");
    setenv("LC_ALL", "", 1); // empty counts as unset
    EXPECT_EQ(platform::systemLanguage(), "ko");
    for (const auto& s : saved) {
        if (s.second)
            setenv(s.first.c_str(), s.second->c_str(), 1);
        else
            unsetenv(s.first.c_str());
    }
}

// A made-up /sys/class/net and route table.
class MacAddressTest : public ::testing::Test {
protected:
    void addInterface(const std::string& name, const std::string& address, const char* type = "1")
    {
        const std::string folder = dir_.path() + "/net/" + name;
        mkdir((dir_.path() + "/net").c_str(), 0700);
        mkdir(folder.c_str(), 0700);
        testsupport::writeFile(folder + "/address", address + "\n");
        testsupport::writeFile(folder + "/type", std::string(type) + "\n");
    }
    void setRoutes(const std::string& rows)
    {
        testsupport::writeFile(dir_.file("route"),
                               "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n" +
                                   rows);
    }
    std::string read() { return platform::readMacAddress(dir_.path() + "/net", dir_.file("route")); }

    testsupport::TempDir dir_;
};

TEST_F(MacAddressTest, DefaultRouteInterfaceFirst)
{
    addInterface("lo", "00:00:00:00:00:00", "772");
    addInterface("eth0", "02:fc:00:00:00:01");
    addInterface("wlan0", "a4:5e:60:c1:d2:e3");
    setRoutes("eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
              "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_EQ(read(), "A45E60C1D2E3");
}

TEST_F(MacAddressTest, FallsBackToTheFirstNamedInterfaceWithAnAddress)
{
    addInterface("lo", "00:00:00:00:00:01", "772");   // loopback never counts
    addInterface("dummy0", "00:00:00:00:00:00");      // all zero
    addInterface("eth1", "bogus");
    addInterface("eth2", "0a:0b:0c:0d:0e:0f");
    addInterface("wlan0", "a4:5e:60:c1:d2:e3");
    setRoutes("");
    EXPECT_EQ(read(), "0A0B0C0D0E0F");
    // A default route through an interface without an address falls back too.
    setRoutes("dummy0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_EQ(read(), "0A0B0C0D0E0F");
    // A route line naming a path is refused.
    setRoutes("../x\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_EQ(read(), "0A0B0C0D0E0F");
}

TEST_F(MacAddressTest, NoCardGivesNothing)
{
    addInterface("lo", "00:00:00:00:00:00", "772");
    EXPECT_EQ(read(), "");
    EXPECT_EQ(platform::readMacAddress(dir_.file("missing"), dir_.file("missing")), "");
}

TEST(SystemInfo, DeviceModel)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("product_name"), "  ThinkPad X1 Carbon Gen 9 \n");
    EXPECT_EQ(platform::deviceModel(dir.file("product_name")), "ThinkPad X1 Carbon Gen 9");
    // Without firmware data (containers, some boards) the kernel's name stands in.
    EXPECT_FALSE(platform::deviceModel(dir.file("missing")).empty());
    testsupport::writeFile(dir.file("blank"), "\n");
    EXPECT_FALSE(platform::deviceModel(dir.file("blank")).empty());
    EXPECT_FALSE(platform::deviceModel().empty());
}

TEST(SystemInfo, MacAddressOfThisMachine)
{
    const std::string mac = platform::readMacAddress();
    if (mac.empty())
        GTEST_SKIP() << "no network card with an address here";
    EXPECT_EQ(mac.size(), 12u);
    EXPECT_EQ(mac.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

} // namespace
