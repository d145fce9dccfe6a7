#include "app/LocalSettings.h"

#include "app/RunApplication.h"
#include "app/UserScale.h"
#include "core/Amf.h"
#include "network/CurlClient.h"
#include "platform/WritableFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// Every test gets its own empty writable folder.
class LocalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::make_unique<testsupport::TempDir>();
        root_ = dir_->path() + "/root";
        platform::setWritableFolderOverride(root_);
    }
    void TearDown() override { platform::setWritableFolderOverride(""); }

    std::string settingsPath() const { return LocalSettings::filePath(); }

    bool exists(const std::string& path) const
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0;
    }

    // The file decoded whole; undefined when it is not.
    core::Amf read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        core::Amf v;
        if (bytes.empty() || v.decode(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
            return core::Amf();
        return v;
    }

    void write(const std::string& path, const core::Amf& document) const
    {
        ASSERT_TRUE(document.writeToFile(path));
    }

    static core::Amf doc(const core::Amf& version, const core::Amf& data)
    {
        core::Amf d;
        d["version"] = version;
        d["data"] = data;
        return d;
    }

    static core::Amf obj(std::initializer_list<std::pair<const char*, core::Amf>> members)
    {
        core::Amf o = core::Amf::makeArray();
        for (const auto& m : members)
            o[m.first] = m.second;
        return o;
    }

    std::unique_ptr<testsupport::TempDir> dir_;
    std::string root_;
};

TEST_F(LocalSettingsTest, FreshFolderIsPreparedBeforeTheFirstWrite)
{
    EXPECT_EQ(LocalSettings::filePath(), root_ + "/settings/settings.amf");
    EXPECT_TRUE(exists(root_ + "/cache"));
    EXPECT_TRUE(exists(root_ + "/settings"));
    LocalSettings::setScreenScale(80);
    EXPECT_EQ(read(settingsPath()), doc(core::Amf(int32_t(0)), obj({{"screenScale", core::Amf(int32_t(80))}})));
}

TEST_F(LocalSettingsTest, NoFileDefaultsAndWhatTheyWrite)
{
    EXPECT_FALSE(LocalSettings::getFullscreen());
    EXPECT_FALSE(exists(settingsPath()));
    EXPECT_FALSE(LocalSettings::getCacheOnSd());
    EXPECT_FALSE(LocalSettings::getNeedToClearCache());
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
    userScale = 0.75f;
    EXPECT_EQ(LocalSettings::getScreenScale(), 75);
    EXPECT_TRUE(LocalSettings::getUseHttp());
    EXPECT_FALSE(exists(settingsPath()));

    EXPECT_FALSE(LocalSettings::getUseBackgroundDownloader());
    EXPECT_EQ(read(settingsPath()),
              doc(core::Amf(int32_t(0)), obj({{"useBackgroundDownloader", core::Amf(false)}})));
}

TEST_F(LocalSettingsTest, MissingKeysAreWrittenBackExceptScreenScaleAndTcpMark)
{
    write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"screenScale", core::Amf(int32_t(90))}})));

    EXPECT_FALSE(LocalSettings::getUseHttp());
    EXPECT_EQ(read(settingsPath())["data"]["tcpDisabled"], core::Amf(true));
    EXPECT_FALSE(LocalSettings::getUseHttp());
    LocalSettings::setUseHttp(true);
    EXPECT_EQ(read(settingsPath())["data"]["tcpDisabled"], core::Amf(false));
    EXPECT_TRUE(LocalSettings::getUseHttp());

    EXPECT_FALSE(LocalSettings::getFullscreen());
    EXPECT_FALSE(LocalSettings::getCacheOnSd());
    EXPECT_FALSE(LocalSettings::getNeedToClearCache());
    EXPECT_FALSE(LocalSettings::getForceBackgroundDownloadOn3g());
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
    const core::Amf data = read(settingsPath())["data"];
    for (const char* key : {"fullscreen", "cacheOnSd", "needToClearCache", "useBackgroundDownloader",
                            "forceBackgroundDownloadOn3g"})
        EXPECT_EQ(data[key], core::Amf(false)) << key;
    EXPECT_FALSE(data.hasKey("tcpTemporaryDisabledTimeInSeconds"));
    EXPECT_EQ(data["screenScale"], core::Amf(int32_t(90)));
}

TEST_F(LocalSettingsTest, SettersRoundTrip)
{
    LocalSettings::setFullscreen(true);
    LocalSettings::setUseBackgroundDownloader(true);
    LocalSettings::setScreenScale(60);
    EXPECT_TRUE(LocalSettings::getFullscreen());
    EXPECT_TRUE(LocalSettings::getUseBackgroundDownloader());
    EXPECT_EQ(LocalSettings::getScreenScale(), 60);

    write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"needToClearCache", core::Amf(true)},
                                                         {"forceBackgroundDownloadOn3g", core::Amf(true)}})));
    EXPECT_TRUE(LocalSettings::getNeedToClearCache());
    LocalSettings::clearNeedToClearCache();
    EXPECT_FALSE(LocalSettings::getNeedToClearCache());
    EXPECT_TRUE(LocalSettings::getForceBackgroundDownloadOn3g());
    LocalSettings::clearForceBackgroundDownloadOn3g();
    EXPECT_FALSE(LocalSettings::getForceBackgroundDownloadOn3g());
}

TEST_F(LocalSettingsTest, BackgroundDownloaderImpliesForceOn3gWithoutWriting)
{
    write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"useBackgroundDownloader", core::Amf(true)}})));
    EXPECT_TRUE(LocalSettings::getUseBackgroundDownloader());
    EXPECT_TRUE(LocalSettings::getForceBackgroundDownloadOn3g());
    EXPECT_FALSE(read(settingsPath())["data"].hasKey("forceBackgroundDownloadOn3g"));
}

TEST_F(LocalSettingsTest, VersionsOtherThanZero)
{
    // Getters ignore the version; any setter drops the whole content.
    write(settingsPath(), doc(core::Amf(int32_t(1)), obj({{"fullscreen", core::Amf(true)},
                                                         {"screenScale", core::Amf(int32_t(70))}})));
    EXPECT_TRUE(LocalSettings::getFullscreen());
    LocalSettings::setUseHttp(true);
    EXPECT_EQ(read(settingsPath()), doc(core::Amf(int32_t(0)), obj({{"tcpDisabled", core::Amf(false)}})));

    // A double 0.0 and a missing version are dropped too; extra top-level
    // members of a version 0 file survive.
    const core::Amf versions[] = {core::Amf(0.0), core::Amf()};
    for (const auto& version : versions) {
        core::Amf d = obj({{"data", obj({{"fullscreen", core::Amf(true)}})}});
        if (!version.isUndefined())
            d["version"] = version;
        write(settingsPath(), d);
        LocalSettings::setScreenScale(55);
        EXPECT_EQ(read(settingsPath()), doc(core::Amf(int32_t(0)), obj({{"screenScale", core::Amf(int32_t(55))}})));
    }
    core::Amf keep = doc(core::Amf(int32_t(0)), obj({{"fullscreen", core::Amf(true)}}));
    keep["other"] = core::Amf("kept");
    write(settingsPath(), keep);
    LocalSettings::setScreenScale(65);
    const core::Amf after = read(settingsPath());
    EXPECT_EQ(after["other"], core::Amf("kept"));
    EXPECT_EQ(after["data"]["fullscreen"], core::Amf(true));
}

TEST_F(LocalSettingsTest, FileNotConsumedWholeIsUnreadable)
{
    const std::vector<uint8_t> good =
        doc(core::Amf(int32_t(0)), obj({{"fullscreen", core::Amf(true)}})).encodeToBytes();
    std::vector<std::string> files;
    files.push_back(std::string(good.begin(), good.end()) + "X");          // longer
    files.push_back(std::string(good.begin(), good.end() - 1));            // shorter
    files.push_back(std::string());                                       // empty
    files.push_back("\x0a\xff\xff\xff\xff garbage");                       // malformed
    for (const auto& bytes : files) {
        testsupport::writeFile(settingsPath(), bytes);
        EXPECT_FALSE(LocalSettings::getFullscreen());
        EXPECT_TRUE(LocalSettings::getUseHttp());
        EXPECT_EQ(testsupport::readFile(settingsPath()), bytes) << "an unreadable file is left alone by getters";
        // A setter starts afresh.
        LocalSettings::setFullscreen(true);
        EXPECT_EQ(read(settingsPath()), doc(core::Amf(int32_t(0)), obj({{"fullscreen", core::Amf(true)}})));
    }
}

TEST_F(LocalSettingsTest, StoredKindsAreConverted)
{
    struct Case {
        core::Amf stored;
        bool expected;
    };
    const Case cases[] = {
        {core::Amf("1"), true}, {core::Amf("0"), false}, {core::Amf("yes"), false},
        {core::Amf(int32_t(2)), true}, {core::Amf(0.0), false}, {core::Amf(), false},
    };
    for (const auto& c : cases) {
        write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"fullscreen", c.stored}})));
        EXPECT_EQ(LocalSettings::getFullscreen(), c.expected) << c.stored.dump();
    }
    write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"screenScale", core::Amf(80.9)}})));
    EXPECT_EQ(LocalSettings::getScreenScale(), 80);
}

TEST_F(LocalSettingsTest, TcpMarkLastsOneDay)
{
    LocalSettings::markTcpTemporarilyDisabled(true);
    EXPECT_TRUE(LocalSettings::isTcpTemporarilyDisabled());
    EXPECT_TRUE(read(settingsPath())["data"]["tcpTemporaryDisabledTimeInSeconds"].isDouble());
    LocalSettings::markTcpTemporarilyDisabled(false);
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
    EXPECT_FALSE(read(settingsPath())["data"].hasKey("tcpTemporaryDisabledTimeInSeconds"));

    struct Case {
        double ago;
        bool disabled;
    };
    // Exactly a day later TCP is allowed again.
    const Case cases[] = {{86390, true}, {86400, false}, {200000, false}, {-10, true}};
    for (const auto& c : cases) {
        const double mark = double(std::time(nullptr)) - c.ago;
        write(settingsPath(), doc(core::Amf(int32_t(0)),
                                  obj({{"tcpTemporaryDisabledTimeInSeconds", core::Amf(mark)}})));
        EXPECT_EQ(LocalSettings::isTcpTemporarilyDisabled(), c.disabled) << c.ago;
    }
}

TEST_F(LocalSettingsTest, ClientIdIsMadeOnceAndKept)
{
    write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"ccid", core::Amf("")}})));
    const std::string id = LocalSettings::getClientId();
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(read(settingsPath())["data"]["ccid"], core::Amf(id));
    EXPECT_EQ(LocalSettings::getClientId(), id);

    write(settingsPath(), doc(core::Amf(int32_t(0)), obj({{"ccid", core::Amf(int32_t(1234))}})));
    EXPECT_EQ(LocalSettings::getClientId(), "1234");
}

TEST_F(LocalSettingsTest, GameLoadCountMigration)
{
    const std::string path = getLoadLogPath();
    EXPECT_EQ(path, root_ + "/settings/log.amf");
    EXPECT_EQ(getGameLoadCount(), 0);

    write(path, doc(core::Amf(int32_t(0)), obj({{"isFirstGameLoad", core::Amf(true)}})));
    EXPECT_EQ(getGameLoadCount(), 0);
    EXPECT_EQ(read(path), doc(core::Amf(int32_t(0)), obj({{"gameLoadCount", core::Amf(int32_t(0))}})));

    write(path, doc(core::Amf(int32_t(0)), obj({{"isFirstGameLoad", core::Amf(false)}})));
    EXPECT_EQ(getGameLoadCount(), 1);
    EXPECT_EQ(read(path), doc(core::Amf(int32_t(0)), obj({{"gameLoadCount", core::Amf(int32_t(1))}})));

    // A missing version counts as 0 here.
    write(path, obj({{"data", obj({{"gameLoadCount", core::Amf(int32_t(4))}})}}));
    EXPECT_EQ(getGameLoadCount(), 4);
    EXPECT_FALSE(read(path).hasKey("version")) << "a plain read writes nothing";

    core::Amf v2 = doc(core::Amf(int32_t(2)), obj({{"gameLoadCount", core::Amf(int32_t(7))}}));
    v2["other"] = core::Amf("kept");
    write(path, v2);
    EXPECT_EQ(getGameLoadCount(), 0);
    setGameLoadCount(3);
    const core::Amf after = read(path);
    EXPECT_EQ(after["version"], core::Amf(int32_t(0)));
    EXPECT_EQ(after["other"], core::Amf("kept"));
    EXPECT_EQ(after["data"]["gameLoadCount"], core::Amf(int32_t(3)));
    EXPECT_EQ(getGameLoadCount(), 3);
}

TEST_F(LocalSettingsTest, CaBundleFromTheEnvironmentHoldsForThisRunOnly)
{
    struct Case {
        const char* saved;
        const char* environment;
        const char* used;
    };
    const Case cases[] = {
        {"", "/run/test-ca.pem", "/run/test-ca.pem"},
        {"/etc/site-ca.pem", "/run/test-ca.pem", "/run/test-ca.pem"},
        {"/etc/site-ca.pem", nullptr, "/etc/site-ca.pem"},
        {"/etc/site-ca.pem", "", "/etc/site-ca.pem"},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::remove(settingsPath().c_str());
        if (*c.saved)
            LocalSettings::setCaBundlePath(c.saved);
        Vesku::Network::CurlClient::setCaBundle("");
        applyCaBundle(c.environment);
        EXPECT_EQ(Vesku::Network::CurlClient::caBundle(), c.used) << c.saved << " / " << c.environment;
        EXPECT_EQ(LocalSettings::getCaBundlePath(), c.saved);
        EXPECT_FALSE(read(settingsPath())["data"].hasKey("caBundle") && !*c.saved);
    }
    Vesku::Network::CurlClient::setCaBundle("");
}

} // namespace

