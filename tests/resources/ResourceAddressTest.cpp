#include "core/Amf.h"
#include "engine/CCFileUtils.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "resources/BundleFiles.h"
#include "resources/CacheNames.h"
#include "resources/URI.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

namespace resourceaddresstest {

void setEntryRecord(const char* info, const char* game)
{
    core::Amf record = core::Amf::makeArray();
    record["info_domain"] = std::string(info);
    record["game_domain"] = std::string(game);
    VeskuServer::instance().entryRecord = record;
}

} // namespace resourceaddresstest

TEST(ResourceAddress, SplitsAddressTextsByKindAndEntryRecord)
{
    VeskuServer::destroyInstance();
    struct Case {
        const char* address;
        bool entered;
        const char* info;
        const char* path;
        const char* query;
        const char* host;
        const char* url;
    };
    const Case cases[] = {
        // Bundle files: "&" separates, "?" is part of the name.
        {"static/data/a.amf?ux=3", true, "http://i", "static/data/a.amf?ux=3", "", "ld", "static/data/a.amf?ux=3"},
        {"static", true, "http://i", "static", "", "ld", "static"},
        {"static/a&v=1", true, "http://i", "static/a", "v=1", "ld", "static/a&v=1"},
        {"stati", true, "http://i", "stati", "", "http://g", "http://gstati"},
        {"Static/x", true, "http://i", "Static/x", "", "http://g", "http://gStatic/x"},
        // Shared images use info_domain, split at the last "?".
        {"/shared/images/a.png?ux=1&b=2", true, "http://i", "/shared/images/a.png", "ux=1&b=2", "http://i",
         "http://i/shared/images/a.png?ux=1&b=2"},
        {"/shared/images/a.png?x?y", true, "http://i", "/shared/images/a.png?x", "y", "http://i",
         "http://i/shared/images/a.png?x?y"},
        {"a.png?", true, "http://i", "a.png", "", "http://g", "http://ga.png"},
        {"shared/images/u/clan/7.png", true, "http://i", "shared/images/u/clan/7.png", "", "http://i",
         "http://ishared/images/u/clan/7.png"},
        {"shared/images/7.png", true, "http://i", "shared/images/7.png", "", "http://g",
         "http://gshared/images/7.png"},
        // An empty info_domain falls back to game_domain.
        {"/shared/images/b.png", true, "", "/shared/images/b.png", "", "http://g", "http://g/shared/images/b.png"},
        // Before entering: no host at all.
        {"/shared/images/c.png?ux=2", false, "", "/shared/images/c.png", "ux=2", "", "/shared/images/c.png?ux=2"},
    };
    for (const auto& c : cases) {
        VeskuServer::destroyInstance();
        if (c.entered)
            resourceaddresstest::setEntryRecord(c.info, "http://g");
        const URI u(c.address);
        EXPECT_EQ(u.path, c.path) << c.address;
        EXPECT_EQ(u.query, c.query) << c.address;
        EXPECT_EQ(u.host, c.host) << c.address;
        EXPECT_EQ(u.url(), c.url) << c.address;
        EXPECT_EQ(u.isLocal(), std::string(c.host) == "ld") << c.address;
    }
    VeskuServer::destroyInstance();
    EXPECT_EQ(URI("a", "ux=2", "lw").pathWithQuery(), "a&ux=2");
}

TEST(ResourceAddress, LocalPathsStayInTheirFolders)
{
    testsupport::TempDir dir;
    platform::setWritableFolderOverride(dir.path());
    const std::string root = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot("/bundle");
    EXPECT_EQ(URI("cache/x&ux=1", "", "lw").localPath(), dir.path() + "/cache/x&ux=1");
    EXPECT_EQ(URI("static/a.png", "", "ld").localPath(), "/bundle/static/a.png");
    EXPECT_EQ(URI("a.png", "", "http://h").localPath(), "");
    // Bundle names that would leave the bundle give no path at all.
    for (const char* bad : {"static/../../etc/passwd", "static/./a", "static\\..\\x", "static/a/.."})
        EXPECT_EQ(URI(bad, "", "ld").localPath(), "") << bad;
    EXPECT_EQ(cocos2d::fullPathForFilename("precache/../../etc"), "");
    EXPECT_EQ(cocos2d::fullPathForFilename("x/bundle/a"), "/bundle/x/bundle/a");
    cocos2d::setResourceRoot(root);
    platform::setWritableFolderOverride("");
}

TEST(CacheNames, HostileAddressesStayUnderTheCacheFolder)
{
    struct Case {
        URI uri;
        const char* expected; // "" = nothing may be written
    };
    const Case cases[] = {
        {{"/img/a.png", "ux=5", "srv"}, "cache/srv/img/a.png&ux=5"},
        {{"/video/a.mp4", "ux=5", "srv"}, "cache/srv/video/a.mp4&ux=5.mp4"},
        {{"/img/a.png", "ux=5", "https://srv:1"}, "cache/srv:1/img/a.png&ux=5"},
        {{"/img/a.png", "", "http://srv"}, "cache/srv/img/a.png&"},
        {{"/../../etc/passwd", "ux=1", "http://srv"}, "cache/srv/%2E%2E/%2E%2E/etc/passwd&ux=1"},
        {{"/./a", "ux=1", "srv"}, "cache/srv/%2E/a&ux=1"},
        {{"/a", "x/../../../y", "srv"}, "cache/srv/a&x/%2E%2E/%2E%2E/%2E%2E/y"},
        {{"/a\\..\\b", "ux=1", "srv"}, "cache/srv/a%5C..%5Cb&ux=1"},
        {{std::string("/a\0b", 4), "ux=1", "srv"}, "cache/srv/a%00b&ux=1"},
        {{"/a\nb%41", "ux=1", "srv"}, "cache/srv/a%0Ab%2541&ux=1"},
        {{"/etc/passwd", "ux=1", ""}, "cache//etc/passwd&ux=1"},
        {{"..", "", ""}, "cache/..&"},
        {{"https://h/shared/data/crossshard.amf", "", ""}, "cache/h/shared/data/crossshard.amf&"},
        // The first plain "&" is where the version begins.
        {{"/a&b", "c", "srv"}, "cache/srv/a%26b&c"},
        {{"/a", "b&c", "srv"}, "cache/srv/a&b&c"},
        {{"/v&w.mp4", "ux=5", "srv"}, "cache/srv/v%26w.mp4&ux=5.mp4"},
        // The cache's own names are no host folder.
        {{"/x", "1", "http://file_cache.amf"}, "cache/%66ile_cache.amf/x&1"},
        {{"/x", "1", "file_cache.parts"}, "cache/%66ile_cache.parts/x&1"},
        {{"", "", "file_cache.amf"}, "cache/%66ile_cache.amf&"},
        {{"/file_cache.amf", "1", "srv"}, "cache/srv/file_cache.amf&1"},
    };
    testsupport::TempDir dir;
    const std::string cacheRoot = boost::filesystem::path(dir.path() + "/cache").lexically_normal().string();
    for (const auto& c : cases) {
        const std::string name = cachedCopyName(c.uri);
        EXPECT_EQ(name, c.expected) << c.uri.path;
        ASSERT_TRUE(isCacheLocalPath(name)) << name;
        const std::string normal =
            boost::filesystem::path(dir.path() + "/" + name).lexically_normal().string();
        EXPECT_EQ(normal.compare(0, cacheRoot.size() + 1, cacheRoot + "/"), 0) << normal;
    }
    // One address, one name: texts that differ only where escaping happens.
    EXPECT_NE(cachedCopyName({"/a%2E", "v", "s"}), cachedCopyName({"/a.", "v", "s"}));
    EXPECT_NE(cachedCopyName({"/%2E%2E", "v", "s"}), cachedCopyName({"/..", "v", "s"}));

    EXPECT_NE(cachedCopyName({"/a&b", "c", "s"}), cachedCopyName({"/a", "b&c", "s"}));

    // Long segments: a prefix and a digest, short enough for a folder entry
    // with the suffix of a temporary file, and one per segment.
    const std::string longA(300, 'a');
    const std::string longB = std::string(299, 'a') + "b";
    const std::string longVideo = "/" + longA + ".mp4";
    for (const URI& uri : {URI("/" + longA, "1", "srv"), URI("/d/x", longA, "srv"), URI(longVideo, "ux=1", "srv")}) {
        const std::string name = cachedCopyName(uri);
        ASSERT_TRUE(isCacheLocalPath(name)) << name;
        const std::string leaf = name.substr(name.rfind('/') + 1);
        EXPECT_LE(leaf.size(), 224u) << name;
        EXPECT_NE(leaf.find("%~"), std::string::npos) << name;
    }
    EXPECT_NE(cachedCopyName({"/" + longA, "1", "s"}), cachedCopyName({"/" + longB, "1", "s"}));
    const std::string video = cachedCopyName({longVideo, "ux=1", "s"});
    EXPECT_EQ(video.substr(video.size() - 4), ".mp4");
    // Up to the limit a segment keeps its name.
    const std::string fits(220, 'f');
    EXPECT_EQ(cachedCopyName({"/" + fits, "1", "s"}), "cache/s/" + fits + "&1");

    EXPECT_EQ(stripUrlScheme("https://a/b"), "a/b");
    EXPECT_EQ(stripUrlScheme("http://a/b"), "a/b");
    EXPECT_EQ(stripUrlScheme("ftp://a"), "ftp://a");
    for (const char* bad : {"", "cache", "cache/", "/cache/x", "cache/../x", "cache/a/./b", "cache/a\\b",
                            "settings/settings.amf", "cache/a\x01"})
        EXPECT_FALSE(isCacheLocalPath(bad)) << bad;
}

TEST(BundleFiles, SearchListsAndTranslations)
{
    testsupport::TempDir bundle;
    testsupport::TempDir writable;
    const std::string root = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot(bundle.path());
    platform::setWritableFolderOverride(writable.path());
    boost::filesystem::create_directories(bundle.file("precache/shared/mob/en/sub"));
    testsupport::writeFile(bundle.file("precache/shared/mob/en/xtranslation.amf"), "x");
    testsupport::writeFile(bundle.file("precache/shared/mob/en/translation.amf&ux=9"), "t");
    testsupport::writeFile(bundle.file("precache/shared/mob/en/sub/translation.amf&ux=1"), "s");
    testsupport::writeFile(bundle.file("precache/shared/mob/en/b.ogg"), "b");

    const std::string en = bundle.file("precache/shared/mob/en/");
    // Depth first in byte order: "b.ogg", then "sub/…", then "translation…".
    EXPECT_EQ(findBundleFile("precache/shared/mob/en", "translation.amf"), en + "sub/translation.amf&ux=1");
    boost::filesystem::remove_all(bundle.file("precache/shared/mob/en/sub"));
    EXPECT_EQ(findBundleFile("precache/shared/mob/en", "translation.amf"), en + "translation.amf&ux=9");
    EXPECT_EQ(findBundleFile("precache/shared/mob/en", ""), en + "b.ogg");
    EXPECT_EQ(findBundleFile("precache/shared/mob/en", "ranslation"), "");
    EXPECT_EQ(findBundleFile("precache/none", ""), "");
    EXPECT_EQ(findBundleFile("precache/../..", ""), "");

    EXPECT_EQ(introVideoListPath(), writable.path() + "/settings/intro_videos.amf");
    EXPECT_EQ(translationListPath(), writable.path() + "/settings/translations.amf");

    EXPECT_TRUE(readTranslationList().empty());
    core::Amf list = core::Amf::makeArray();
    list["en"] = std::string("shared/mob/en/translation.amf?ux=3");
    list["ru"] = std::string("");
    list["de"] = 12;
    std::vector<uint8_t> bytes = list.encodeToBytes();
    testsupport::writeFile(translationListPath(), std::string(bytes.begin(), bytes.end()));
    auto read = readTranslationList();
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read["en"], "shared/mob/en/translation.amf?ux=3");
    EXPECT_EQ(read["de"], "12");
    // One byte more than the value: unusable.
    testsupport::writeFile(translationListPath(), std::string(bytes.begin(), bytes.end()) + "x");
    EXPECT_TRUE(readTranslationList().empty());
    testsupport::writeFile(translationListPath(), "\x04\x05");
    EXPECT_TRUE(readTranslationList().empty());

    ASSERT_TRUE(defaultTranslationFile("ko"));
    EXPECT_EQ(defaultTranslationFile("ko")->first, "precache/shared/mob/ko");
    EXPECT_EQ(defaultTranslationFile("ko")->second, "translation.amf");
    EXPECT_FALSE(defaultTranslationFile("fr"));

    cocos2d::setResourceRoot(root);
    platform::setWritableFolderOverride("");
}
