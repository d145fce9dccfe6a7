#include "core/Amf.h"
#include "engine/CCFileUtils.h"
#include "platform/WritableFolder.h"
#include "resources/CacheNames.h"
#include "resources/FileCache.h"
#include "resources/WriteOperation.h"
#include "resources/URI.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

using Engine::Resources::FileCache;

// A writable folder and a bundle of their own for each test.
class FileCacheIndex : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = cocos2d::getResourceRoot();
        cocos2d::setResourceRoot(bundle.path());
        platform::setWritableFolderOverride(writable.path());
    }
    void TearDown() override
    {
        cocos2d::setResourceRoot(root_);
        platform::setWritableFolderOverride("");
    }

    std::string w(const std::string& name) const { return writable.file(name); }
    bool exists(const std::string& name) const { return boost::filesystem::exists(w(name)); }

    void writeIndex(const core::Amf& version, const std::vector<FileCache::Entry>& entries)
    {
        core::Amf doc = core::Amf::makeArray();
        if (!version.isUndefined())
            doc["version"] = version;
        core::Amf data = core::Amf::makeArray();
        for (const auto& e : entries) {
            core::Amf item = core::Amf::makeArray();
            item["s"] = e.host;
            item["n"] = e.path;
            item["v"] = e.version;
            item["l"] = e.localPath;
            data.push_back(item);
        }
        data.push_back(core::Amf(5)); // not an object: an empty entry, dropped
        doc["data"] = data;
        const auto bytes = doc.encodeToBytes();
        testsupport::writeFile(w("cache/file_cache.amf"), std::string(bytes.begin(), bytes.end()));
    }

    testsupport::TempDir bundle;
    testsupport::TempDir writable;
    std::string root_;
};


TEST_F(FileCacheIndex, VersionFormsDecideBetweenLoadingAndStartingAfresh)
{
    struct Case {
        core::Amf version;
        bool accepted;
    };
    const Case cases[] = {
        {core::Amf(8), true},           {core::Amf(std::string("8")), true}, {core::Amf(8.0), true},
        {core::Amf(std::string(" 8x")), true}, {core::Amf(7), false},       {core::Amf(), false},
        {core::Amf(std::string("x8")), false},
    };
    boost::filesystem::create_directories(bundle.file("precache/shared"));
    testsupport::writeFile(bundle.file("precache/shared/p&ux=1"), "p");
    for (const auto& c : cases) {
        boost::filesystem::remove_all(w("cache"));
        boost::filesystem::create_directories(w("cache/h"));
        testsupport::writeFile(w("cache/h/a&ux=1"), "a");
        writeIndex(c.version, {{"h", "a", "ux=1", "cache/h/a&ux=1"}});
        FileCache cache;
        cache.load();
        EXPECT_EQ(bool(cache.findByHostAndPath("h", "a")), c.accepted) << c.version.dump();
        EXPECT_EQ(exists("cache/h/a&ux=1"), c.accepted) << c.version.dump();
        // A fresh start imports the bundle's precache folder.
        EXPECT_EQ(bool(cache.findByPathAndVersion("shared/p", "ux=1")), !c.accepted) << c.version.dump();
        EXPECT_EQ(cache.isDirty(), !c.accepted);
    }
}

TEST_F(FileCacheIndex, LoadPurgesDuplicatesAndHostilePaths)
{
    boost::filesystem::create_directories(w("cache/h"));
    boost::filesystem::create_directories(w("settings"));
    for (const char* f : {"cache/h/keep&ux=1", "cache/h/old&", "settings/victim", "victim2"})
        testsupport::writeFile(w(f), "x");
    writeIndex(core::Amf(8), {
                                 {"h", "keep", "ux=1", "cache/h/keep&ux=1"},
                                 {"h", "keep", "ux=1", "cache/h/keep&ux=1"}, // duplicate: one entry
                                 {"h", "old", "", "cache/h/old&"},           // no version: purged with its file
                                 {"h", "v1", "", "cache/../settings/victim"},
                                 {"h", "v2", "", "../victim2"},
                                 {"h", "v3", "ux=1", "/etc/passwd"},
                                 {"h", "v4", "ux=1", "settings/victim"},
                                 {"h", "v5", "ux=1", "cache/a\\b"},
                                 {"h", "v6", "ux=1", ""},
                             });
    FileCache cache;
    cache.load();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(exists("cache/h/keep&ux=1"));
    EXPECT_FALSE(exists("cache/h/old&"));
    // Hostile paths are neither indexed nor deleted.
    EXPECT_TRUE(exists("settings/victim"));
    EXPECT_TRUE(exists("victim2"));
    EXPECT_FALSE(cache.isDirty());
    cache.removeEntry(URI("v4", "", "h"));
    EXPECT_TRUE(exists("settings/victim"));
}

TEST_F(FileCacheIndex, PrecacheImportNaming)
{
    boost::filesystem::create_directories(bundle.file("precache/shared/data"));
    testsupport::writeFile(bundle.file("precache/shared/data/intro&ux=12.mp4"), "video");
    testsupport::writeFile(bundle.file("precache/shared/data/plain.txt"), "plain");
    testsupport::writeFile(bundle.file("precache/shared/data/kept&ux=3"), "bundle copy");
    boost::filesystem::create_directories(w("cache/anydomain/shared/data"));
    testsupport::writeFile(w("cache/anydomain/shared/data/kept&ux=3"), "older copy");

    FileCache cache;
    cache.load();
    auto intro = cache.findByPathAndVersion("shared/data/intro", "ux=12");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->host, "anydomain");
    EXPECT_EQ(intro->localPath, "cache/anydomain/shared/data/intro&ux=12.mp4");
    EXPECT_EQ(testsupport::readFile(w(intro->localPath)), "video");
    auto plain = cache.findByHostAndPath("anydomain", "shared/data/plain.txt");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->version, "");
    EXPECT_EQ(plain->localPath, "cache/anydomain/shared/data/plain.txt&");
    // An existing copy is neither overwritten nor indexed.
    EXPECT_EQ(testsupport::readFile(w("cache/anydomain/shared/data/kept&ux=3")), "older copy");
    EXPECT_FALSE(cache.findByPathAndVersion("shared/data/kept", "ux=3"));
    EXPECT_TRUE(cache.isDirty());
    EXPECT_EQ(cache.getCachedFilePath("shared/data/intro", "ux=12"), w("cache/anydomain/shared/data/intro&ux=12.mp4"));

    // Saved and loaded again: the unversioned import is dropped.
    cache.save();
    FileCache again;
    again.load();
    EXPECT_TRUE(again.findByPathAndVersion("shared/data/intro", "ux=12"));
    EXPECT_FALSE(again.findByHostAndPath("anydomain", "shared/data/plain.txt"));
}

TEST_F(FileCacheIndex, SaveRoundTripDirtyFlagAndLookups)
{
    FileCache cache;
    cache.load();
    // Nothing changed, nothing written.
    cache.save();
    EXPECT_FALSE(exists("cache/file_cache.amf"));
    cache.setDirty();
    cache.save();
    ASSERT_TRUE(exists("cache/file_cache.amf"));
    {
        core::Amf doc;
        const std::string bytes = testsupport::readFile(w("cache/file_cache.amf"));
        ASSERT_GT(doc.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())), 0);
        EXPECT_EQ(doc["version"].toInt(), 8);
        EXPECT_TRUE(doc["data"].isUndefined());
    }

    boost::filesystem::create_directories(w("cache/h1"));
    testsupport::writeFile(w("cache/h1/a&ux=1"), "1");
    testsupport::writeFile(w("cache/h1/a&ux=2"), "2");
    cache.insert({"h1", "a", "ux=1", "cache/h1/a&ux=1"});
    cache.insert({"h1", "a", "ux=2", "cache/h1/a&ux=2"});
    cache.insert({"h2", "a", "ux=2", "cache/h1/a&ux=2"});
    cache.insert({"h2", "a", "ux=2", "cache/h1/a&ux=2"});
    cache.insert({"h3", "gone", "ux=1", "cache/h3/gone&ux=1"});
    EXPECT_EQ(cache.size(), 4u);
    cache.setDirty();
    cache.save();
    EXPECT_FALSE(cache.isDirty());
    for (auto& e : boost::filesystem::directory_iterator(w("cache")))
        EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << "temporary file left";

    FileCache loaded;
    loaded.load();
    EXPECT_EQ(loaded.size(), 4u);
    const std::string v = loaded.findEntry(URI("a", "", "h1")).path;
    EXPECT_TRUE(v == "cache/h1/a&ux=1" || v == "cache/h1/a&ux=2");
    EXPECT_EQ(loaded.findEntry(URI("a", "", "h1")).host, "lw");
    EXPECT_EQ(loaded.findEntry(URI("a", "", "none")), URI());
    EXPECT_TRUE(loaded.hasFile("a?ux=2"));
    EXPECT_FALSE(loaded.hasFile("a?ux=3"));
    // The entry stays when its copy is missing, but the file is not offered.
    EXPECT_FALSE(loaded.hasFile("gone?ux=1"));
    EXPECT_EQ(loaded.getCachedFilePath("gone", "ux=1"), "");
    // removeEntry takes one entry and its file.
    loaded.removeEntry(URI("a", "", "h2"));
    EXPECT_FALSE(loaded.findByHostAndPath("h2", "a"));
    EXPECT_FALSE(exists("cache/h1/a&ux=2"));
    EXPECT_EQ(loaded.size(), 3u);
    loaded.erase({"h3", "gone", "ux=1", "cache/h3/gone&ux=1"});
    EXPECT_EQ(loaded.size(), 2u);
}

// A server whose host is named like the index: its copies and the index both
// find their place, whichever is written first, and survive a reload.
TEST_F(FileCacheIndex, AHostNamedLikeTheIndexKeepsApart)
{
    for (const bool copyFirst : {true, false}) {
        boost::filesystem::remove_all(w("cache"));
        FileCache cache;
        cache.load();
        const URI uri("/x", "1", "http://file_cache.amf");
        const std::string name = cachedCopyName(uri);
        ASSERT_FALSE(name.empty());
        auto writeCopy = [&] {
            ASSERT_TRUE(writeFileWhole(w(name), reinterpret_cast<const uint8_t*>("copy"), 4)) << name;
            cache.insert({uri.host, uri.path, uri.query, name});
        };
        if (copyFirst)
            writeCopy();
        cache.setDirty();
        cache.save();
        if (!copyFirst) {
            writeCopy();
            cache.save();
        }
        ASSERT_TRUE(boost::filesystem::is_regular_file(FileCache::indexFilePath())) << copyFirst;
        FileCache loaded;
        loaded.load();
        auto e = loaded.findByHostAndPath(uri.host, uri.path);
        ASSERT_TRUE(e) << copyFirst;
        EXPECT_EQ(testsupport::readFile(w(e->localPath)), "copy");
    }
}

// The index file is the document core::Amf would write for the entries:
// decoded, it equals that document; without repeated paths it is the same
// bytes.
TEST_F(FileCacheIndex, SavedIndexIsTheAmfDocument)
{
    for (const bool repeats : {false, true}) {
        FileCache cache;
        cache.load();
        for (int i = 0; i < 300; ++i) {
            const std::string n = std::to_string(i);
            cache.insert({i % 3 ? "h1" : "h2", repeats ? "/p" + std::to_string(i % 7) : "/p" + n,
                          i % 5 ? "ux=" + std::to_string(i % 4) : "", "cache/h/p" + n + "&ux"});
        }
        cache.insert({"", "/e", "v", "cache/e&v"});
        cache.insert({std::string(200, 'x'), std::string(20000, 'y'), "ux=1", "cache/long"});
        cache.save();
        core::Amf expected = core::Amf::makeArray();
        expected["version"] = FileCache::FormatVersion;
        core::Amf data = core::Amf::makeArray();
        FileCache reread;
        reread.load();
        const std::string bytes = testsupport::readFile(w("cache/file_cache.amf"));
        core::Amf doc;
        ASSERT_EQ(doc.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())),
                  int32_t(bytes.size()));
        ASSERT_TRUE(doc["data"].isArray());
        for (const core::Amf& e : doc["data"].dense()) {
            core::Amf item = core::Amf::makeArray();
            item["s"] = e["s"].toString();
            item["n"] = e["n"].toString();
            item["v"] = e["v"].toString();
            item["l"] = e["l"].toString();
            data.push_back(std::move(item));
            // Every entry written is one of the cache's.
            EXPECT_TRUE(cache.findByHostAndPath(e["s"].toString(), e["n"].toString())) << e["n"].toString();
        }
        EXPECT_EQ(data.dense().size(), cache.size());
        expected["data"] = std::move(data);
        EXPECT_TRUE(doc == expected);
        if (!repeats) {
            const auto again = expected.encodeToBytes();
            EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
        }
        // Entries without a version are not kept across a load.
        EXPECT_EQ(reread.size() + 60u, cache.size()) << repeats;
        boost::filesystem::remove_all(w("cache"));
    }
}
