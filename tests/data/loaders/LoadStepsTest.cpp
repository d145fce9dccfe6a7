#include "data/loaders/LoaderTestSupport.h"

#include "app/LocalSettings.h"
#include "core/Amf.h"
#include "engine/CCFileUtils.h"
#include "network/BackgroundDownloader.h"
#include "data/LoadController.h"
#include "data/MobileVersions.h"
#include "data/Settings.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "data/loaders/AmfLoader.h"
#include "data/loaders/CompareDataFilesLoader.h"
#include "data/loaders/ConfigLoader.h"
#include "data/loaders/DataFilesLoader.h"
#include "data/loaders/ForegroundFilesLoader.h"
#include "data/loaders/SettingsLoader.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "platform/PlainAlert.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "screens/main/OpenUrl.h"

#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <fstream>

using loader_test::EventLog;
using loader_test::runIsolated;

namespace load_steps_test {

core::Amf configWith(const core::Amf& templates)
{
    core::Amf c = core::Amf::makeArray();
    c["settings"]["pathAmfObjects"] = "data/";
    c["templates"] = templates;
    return c;
}

core::Amf nullValue()
{
    core::Amf v;
    v.setType(core::Amf::Null);
    return v;
}

core::Amf object(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

// Alerts opened through the alert hook.
struct Alerts {
    std::vector<Vesku::Network::AlertRequest> opened;
    Alerts()
    {
        Vesku::Network::setAlertHandler([this](const Vesku::Network::AlertRequest& r) { opened.push_back(r); });
    }
    ~Alerts() { Vesku::Network::setAlertHandler(nullptr); }
};

void setMobileVersions(const std::string& min, const std::string& current)
{
    core::Amf v = core::Amf::makeArray();
    if (!min.empty())
        v["clientMin"] = min;
    if (!current.empty())
        v["clientCurrent"] = current;
    v["clientURL"] = "download/client.html";
    World::instance().setMobileVersions(readMobileVersions(v));
}

} // namespace load_steps_test

using namespace load_steps_test;

TEST(LoadSteps, TableAddressesFromTheConfiguration)
{
    struct Case {
        const char* name;
        core::Amf templates;
        boost::optional<std::string> plain;
        std::string forced;
    };
    const Case cases[] = {
        {"integer", object({{"areas", object({{"mtime", core::Amf(17)}})}}), std::string("data/areas.amf?ux=17"),
         "data/areas.amf?ux=17"},
        {"text", object({{"areas", object({{"mtime", core::Amf("17")}})}}), std::string("data/areas.amf?ux=17"),
         "data/areas.amf?ux=17"},
        {"double", object({{"areas", object({{"mtime", core::Amf(17.9)}})}}), std::string("data/areas.amf?ux=17"),
         "data/areas.amf?ux=17"},
        {"true", object({{"areas", object({{"mtime", core::Amf(true)}})}}), std::string("data/areas.amf?ux=1"),
         "data/areas.amf?ux=1"},
        {"negative", object({{"areas", object({{"mtime", core::Amf(-4)}})}}), std::string("data/areas.amf?ux=-4"),
         "data/areas.amf?ux=-4"},
        {"zero", object({{"areas", object({{"mtime", core::Amf(0)}})}}), boost::none, "data/areas.amf?ux=0"},
        {"false", object({{"areas", object({{"mtime", core::Amf(false)}})}}), boost::none, "data/areas.amf?ux=0"},
        {"no digits", object({{"areas", object({{"mtime", core::Amf("x1")}})}}), boost::none, "data/areas.amf?ux=0"},
        {"null member", object({{"areas", nullValue()}}), boost::none, "data/areas.amf?ux=0"},
        {"no member", object({{"other", object({{"mtime", core::Amf(3)}})}}), boost::none, "data/areas.amf?ux=0"},
        {"templates not an object", core::Amf(5), boost::none, "data/areas.amf?ux=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::instance().setConfig(configWith(c.templates));
        EXPECT_EQ(buildAmfTableUrl("areas", false), c.plain);
        EXPECT_EQ(buildAmfTableUrl("areas", true), boost::optional<std::string>(c.forced));
    }
    World::instance().setConfig(core::Amf());
}

TEST(LoadSteps, ConfigurationConversionsAndSwfAddresses)
{
    struct Case {
        const char* name;
        core::Amf offset;
        int32_t expected;
    };
    const Case cases[] = {{"text", core::Amf("10800"), 10800}, {"true", core::Amf(true), 1},
                          {"fraction", core::Amf(7.9), 7},       {"null", nullValue(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::instance().setTimezoneOffset(-1);
        core::Amf doc = core::Amf::makeArray();
        doc["settings"]["timezoneOffset"] = c.offset;
        doc["settings"]["langs"]["ru"] = "Русский";
        ConfigLoader::storeConfig(std::move(doc));
        EXPECT_EQ(World::instance().getTimezoneOffset(), c.expected);
        ASSERT_EQ(World::instance().getConfigLangs().size(), 1u);
        EXPECT_EQ(World::instance().getConfigLangs().at("ru"), "Русский");
    }
    // A document without the members keeps the earlier values.
    ConfigLoader::storeConfig(core::Amf(3));
    EXPECT_EQ(World::instance().getTimezoneOffset(), 0);
    EXPECT_EQ(World::instance().getConfigLangs().size(), 1u);

    VeskuServer::instance().entryRecord = object({{"swf_path", core::Amf("files/swf/")}});
    core::Amf doc = core::Amf::makeArray();
    doc["swf"]["modules"]["graphics"]["dice_graphics.swf"]["mtime"] = 42;
    doc["swf"]["top.swf"]["mtime"] = "9";
    ConfigLoader::storeConfig(std::move(doc));
    EXPECT_EQ(buildSwfUrl("modules/graphics/dice_graphics.swf"),
              "files/swf/modules/graphics/dice_graphics.swf?ux=42");
    EXPECT_EQ(buildSwfUrl("top.swf"), "files/swf/top.swf?ux=9");
    EXPECT_EQ(buildSwfUrl("modules/other.swf"), "files/swf/modules/other.swf?ux=0");
    ConfigLoader::storeConfig(core::Amf::makeArray());
    EXPECT_EQ(buildSwfUrl("modules/graphics/dice_graphics.swf"),
              "files/swf/modules/graphics/dice_graphics.swf?ux=0");
    VeskuServer::instance().entryRecord = core::Amf();
    World::instance().setConfig(core::Amf());
}

TEST(LoadSteps, VersionTexts)
{
    struct Parse {
        const char* text;
        std::vector<int32_t> numbers;
    };
    const Parse parses[] = {{"3.8.9", {3, 8, 9}}, {"3..9", {3, 9}},       {"3.x.9", {3, 9}},
                            {"3.8.", {3, 8}},     {"", {}},               {"9rc1", {9}},
                            {"b3.9", {9}},        {" -2.+4", {-2, 4}},    {"3.99999999999.1", {3, 1}},
                            {"3.8000", {3, 8000}}};
    for (const Parse& p : parses)
        EXPECT_EQ(parseVersion(p.text), p.numbers) << p.text;
    struct Compare {
        const char* a;
        const char* b;
        bool notLower;
    };
    const Compare compares[] = {{"3.8.9", "3.8.9", true},  {"3.8.9", "3.8.10", false}, {"3.8.9", "3.8", true},
                                {"3.8.9", "3.8.9.1", true}, {"3.8.9", "3.9", false},   {"3.8.9", "b3.9", false},
                                {"3.8.9", "", true},        {"3.8.9", "x", true},      {"3.8.9", "3.8000", false}};
    for (const Compare& c : compares)
        EXPECT_EQ(compareVersions(c.a, c.b), c.notLower) << c.a << " vs " << c.b;
    EXPECT_STREQ(clientVersion(), "3.8.9");
}

TEST(LoadSteps, VersionCheckDialogs)
{
    struct Case {
        const char* name;
        std::string min, current;
        size_t buttons; // 0: no dialog
    };
    const Case cases[] = {
        {"both empty", "", "", 0},          {"both met", "3.8.9", "3.8", 0},
        {"min newer", "3.8.10", "", 1},     {"min met, current newer", "3.0", "4.0", 2},
        {"min decides alone", "b3.9", "3.0", 1},
    };
    std::vector<std::string> opened;
    // The texts compared are the built-in ones, whatever an earlier test chose.
    World::instance().setTranslation({});
    setWebPageOpener([&](const std::string& a) { opened.push_back(a); });
    VeskuServer::instance().entryRecord = object({{"info_domain", core::Amf("www.tarvenor.test/")}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Alerts alerts;
        setMobileVersions(c.min, c.current);
        World::instance().setSettings(Settings());
        World::instance().setEnterOnHold(true);
        AmfLoader("t").finishLoad();
        if (c.buttons == 0) {
            EXPECT_TRUE(alerts.opened.empty());
            EXPECT_FALSE(World::instance().enterOnHold());
            continue;
        }
        ASSERT_EQ(alerts.opened.size(), 1u);
        const auto& a = alerts.opened[0];
        EXPECT_TRUE(World::instance().enterOnHold());
        EXPECT_TRUE(a.keep);
        EXPECT_EQ(a.title, "Информация");
        EXPECT_EQ(a.text, c.buttons == 1 ? "Требуется обновить игру." : "Вышло обновление игры.");
        ASSERT_EQ(a.buttons.size(), c.buttons);
        EXPECT_EQ(a.buttons[0].text, "Обновить");
        EXPECT_EQ(a.buttons[0].style, "Green");
        EXPECT_EQ(a.buttons[0].closeAlert, std::optional<bool>(false));
        opened.clear();
        a.buttons[0].action();
        a.buttons[0].action();
        EXPECT_EQ(opened, std::vector<std::string>(2, "https://www.tarvenor.test/download/client.html"));
        EXPECT_TRUE(World::instance().enterOnHold());
        if (c.buttons == 2) {
            EXPECT_EQ(a.buttons[1].text, "Отмена");
            EXPECT_EQ(a.buttons[1].style, "Red");
            EXPECT_FALSE(a.buttons[1].closeAlert.has_value());
            a.buttons[1].action();
            EXPECT_FALSE(World::instance().enterOnHold());
        }
    }
    // The server's own texts, an empty one included.
    {
        Alerts alerts;
        core::Amf s = core::Amf::makeArray();
        s["textUpdateNeed"] = "";
        World::instance().setSettings(readSettings(s));
        setMobileVersions("4.0", "");
        AmfLoader("t").finishLoad();
        ASSERT_EQ(alerts.opened.size(), 1u);
        EXPECT_EQ(alerts.opened[0].text, "");
    }
    // No alert window takes the dialog: an optional update lets the player
    // in, a required one keeps the hold and shows its text in the system's
    // box.
    {
        Vesku::Network::setAlertHandler(nullptr);
        std::vector<std::pair<std::string, std::string>> plain;
        platform::setPlainAlertShower(
            [&](const std::string& title, const std::string& text) { plain.emplace_back(title, text); });
        World::instance().setSettings(Settings());
        setMobileVersions("3.0", "4.0");
        World::instance().setEnterOnHold(true);
        AmfLoader("t").finishLoad();
        EXPECT_FALSE(World::instance().enterOnHold());
        EXPECT_TRUE(plain.empty());
        setMobileVersions("4.0", "");
        AmfLoader("t").finishLoad();
        EXPECT_TRUE(World::instance().enterOnHold());
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(plain[0].first, "Информация");
        EXPECT_EQ(plain[0].second, "Требуется обновить игру.");
        platform::setPlainAlertShower(nullptr);
    }
    setWebPageOpener(nullptr);
    VeskuServer::instance().entryRecord = core::Amf();
    World::instance().setMobileVersions(MobileVersions());
    World::instance().setSettings(Settings());
    World::instance().setEnterOnHold(false);
}

TEST(LoadSteps, WebPageAddresses)
{
    struct Case {
        const char* domain;
        const char* text;
        const char* address;
    };
    const Case cases[] = {
        {"www.t.test/", "/page.html", "https://www.t.test/page.html"},
        {"http://www.t.test/", "page.html", "http://www.t.test/page.html"},
        {"www.t.test/", "  ", "https://www.t.test/"},
        {"www.t.test/", "https://x.test/a?q=a+b&flag&x=1=2&=v", "https://x.test/a?q=a%20b&flag&x=1%3D2&=v"},
        {"www.t.test/", "https://x.test/a?flag", "https://x.test/a?flag"},
        {"www.t.test/", "https://x.test/a?k=%41", "https://x.test/a?k=%41"},
        {"www.t.test/", "https://x.test/a?k=\"><script>", "https://x.test/a?k=%22%3E%3Cscript%3E"},
        {"www.t.test/", "", ""},
    };
    for (const Case& c : cases) {
        VeskuServer::instance().entryRecord = object({{"info_domain", core::Amf(c.domain)}});
        EXPECT_EQ(webPageAddress(c.text), c.address) << c.text;
    }
    VeskuServer::instance().entryRecord = core::Amf();
    EXPECT_EQ(webPageAddress("https://x.test/"), "");
}

TEST(LoadSteps, SettingsDecideTheComparison)
{
    struct Case {
        boost::optional<int32_t> counter;
        int loads;
        bool background;
    };
    const Case cases[] = {
        {boost::none, 0, true}, {boost::none, 1, false}, {0, 5, true},  {-3, 5, true}, {1, 0, false},
        {2, 0, true},           {2, 1, false},           {3, 1, true},  {3, 2, false}, {INT32_MIN, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsLoader::leaveToBackground(c.counter, c.loads), c.background)
            << c.counter << " after " << c.loads;
}

TEST(LoadSteps, DataFileListParse)
{
    core::Amf v = core::Amf::makeArray();
    v["files"]["b"] = -1;
    v["files"]["a"] = 120;
    v["files"]["c"] = "7";
    const auto files = DataFilesLoader::parseFileList(std::move(v));
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].name, "a");
    EXPECT_EQ(files[0].size, boost::optional<uint64_t>(120));
    EXPECT_EQ(files[1].name, "b");
    EXPECT_EQ(files[1].size, boost::none);
    EXPECT_EQ(files[2].size, boost::optional<uint64_t>(7));
    EXPECT_EQ(files[0].needData.which(), 0);
    core::Amf dense = core::Amf::makeArray();
    dense["files"].push_back(core::Amf(1));
    EXPECT_TRUE(DataFilesLoader::parseFileList(std::move(dense)).empty());
    EXPECT_TRUE(DataFilesLoader::parseFileList(core::Amf(4)).empty());
}

TEST(LoadSteps, TableRegistrationsStoreOnceAndRetryEnds)
{
    runIsolated([] {
        core::Amf templates = core::Amf::makeArray();
        templates["areas"]["mtime"] = 5;
        templates["translation"]["mtime"] = 6;
        templates["enum"]["mtime"] = 7;
        templates["notATable"]["mtime"] = 8;
        World::instance().setConfig(configWith(templates));
        AmfLoader loader("t");
        loader.initLoad();
        EXPECT_TRUE(World::instance().enterOnHold());
        EXPECT_EQ(loader.expected(), 3u);
        EXPECT_TRUE(loader.isRegistered("data/areas.amf?ux=5"));
        EXPECT_FALSE(loader.isRegistered("data/notATable.amf?ux=8"));
        // A failure, then a retry: only the remaining files, counted anew.
        core::Amf areas = core::Amf::makeArray();
        areas["3"]["id"] = 3;
        const StaticTables::Entry* entry = StaticTables::findEntry("areas");
        loader.onFileLoaded("data/areas.amf?ux=5", boost::any(entry->need.converter(std::move(areas))), boost::none);
        EXPECT_EQ(World::instance().getAreas().size(), 1u);
        loader.onFileFailed(std::error_condition(1, std::generic_category()), "data/enum.amf?ux=7", false,
                            loader.pending()[0]);
        EXPECT_TRUE(loader.failureReported());
        ASSERT_TRUE(loader.retry());
        EXPECT_EQ(loader.expected(), 2u);
        EXPECT_EQ(loader.done(), 0u);
        EXPECT_FALSE(loader.failureReported());
        core::Amf tr = core::Amf::makeArray();
        tr["abc"] = "x";
        loader.onFileLoaded("data/translation.amf?ux=6",
                            boost::any(StaticTables::findEntry("translation")->need.converter(std::move(tr))),
                            boost::none);
        EXPECT_EQ(World::instance().getPendingTranslation().size(), 1u);
        // A result of another type: logged, the table kept, the file counted.
        loader.onFileLoaded("data/enum.amf?ux=7", boost::any(std::string("wrong")), boost::none);
        EXPECT_EQ(loader.done(), loader.expected());
        EXPECT_FALSE(loader.retry());
        // No table listed: no hold.
        World::instance().setEnterOnHold(false);
        World::instance().setConfig(configWith(core::Amf::makeArray()));
        AmfLoader none("t");
        none.initLoad();
        EXPECT_EQ(none.expected(), 0u);
        EXPECT_FALSE(World::instance().enterOnHold());
    });
}

TEST(LoadSteps, ComparisonCases)
{
    runIsolated([] {
        VeskuServer::instance().entryRecord = object({{"game_domain", core::Amf("https://127.0.0.1:1")}});
        auto& cache = ResourceManager::instance().fileCache();
        auto put = [&](const std::string& name) {
            const std::string local = "cache/test_" + name;
            std::ofstream(cocos2d::getWritablePath() + local) << "x";
            cache.insert({"https://127.0.0.1:1", name, "", local});
        };
        auto list = [](std::initializer_list<const char*> names) {
            auto l = std::make_shared<std::vector<LoadFileInfo>>();
            for (const char* n : names)
                l->push_back(LoadFileInfo{n, ResourcesNeedData::No(), uint64_t(10)});
            return l;
        };
        auto names = [](const LoadItemInterface& s) {
            std::vector<std::string> v;
            for (const auto& f : s.pending())
                v.push_back(f.name);
            return v;
        };
        struct Case {
            const char* name;
            SharedFileList oldList, newList;
            std::vector<std::string> cached;
            std::vector<std::string> requests;
            std::vector<std::string> removed;
        };
        const Case cases[] = {
            {"b cached", list({"a", "b"}), list({"c", "b"}), {"a", "b"}, {"c"}, {"a"}},
            {"nothing cached", list({"a", "b"}), list({"b", "c"}), {}, {"c", "b"}, {}},
            {"only new", list({}), list({"z", "y"}), {"y"}, {"z"}, {}},
            {"only old", list({"p", "q"}), list({}), {"q"}, {"p"}, {}},
            {"both empty", list({}), list({}), {}, {}, {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (const auto& n : c.cached)
                put(n);
            {
                CompareDataFilesLoader compare("t", c.oldList, c.newList);
                compare.initLoad();
                EXPECT_EQ(names(compare), c.requests);
                EXPECT_EQ(compare.expected(), c.requests.size());
                for (const auto& n : c.removed) {
                    EXPECT_FALSE(cache.hasFile(n));
                    EXPECT_FALSE(cache.findByHostAndPath("https://127.0.0.1:1", n));
                    EXPECT_FALSE(std::ifstream(cocos2d::getWritablePath() + "cache/test_" + n).good());
                }
                for (const auto& n : c.cached) {
                    if (std::find(c.removed.begin(), c.removed.end(), n) == c.removed.end()) {
                        EXPECT_TRUE(cache.hasFile(n)) << n;
                    }
                }
                compare.initLoad(); // compares once
                EXPECT_EQ(names(compare), c.requests);
            }
            for (const auto& n : c.cached)
                cache.removeEntry(URI(n));
        }
        // End of life: failed files first, then what was never fetched.
        LocalSettings::setUseBackgroundDownloader(true);
        {
            CompareDataFilesLoader compare("t", list({}), list({"f1", "f2", "f3"}));
            compare.initLoad();
            compare.onFileFailed(std::error_condition(1, std::generic_category()), "f2", true, compare.pending()[1]);
            EXPECT_EQ(compare.done(), 1u);
            EXPECT_EQ(compare.failed().size(), 1u);
        }
        // Three files of 10 bytes, the downloader running.
        EXPECT_EQ(Vesku::Network::BackgroundDownloader::instance().total(), 30u);
        EXPECT_FALSE(Vesku::Network::BackgroundDownloader::instance().isIdle());
        Vesku::Network::BackgroundDownloader::instance().stop();
        VeskuServer::instance().entryRecord = core::Amf();
    });
}

TEST(LoadSteps, PromotionalVideoRequest)
{
    runIsolated([] {
        VeskuServer::instance().entryRecord = object({{"game_domain", core::Amf("https://127.0.0.1:1")}});
        struct Case {
            const char* name;
            const char* video;
            bool cached;
            size_t expected;
        };
        const Case cases[] = {{"no settings", nullptr, false, 0},
                              {"empty name", "", false, 0},
                              {"cached", "/v/promo.mp4", true, 0},
                              {"missing", "/v/promo.mp4", false, 1}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            core::Amf s = core::Amf::makeArray();
            if (c.video)
                s["promoVideoDesktop"] = c.video;
            World::instance().setSettings(readSettings(s));
            auto& cache = ResourceManager::instance().fileCache();
            if (c.cached) {
                std::ofstream(cocos2d::getWritablePath() + "cache/promo.mp4") << "x";
                cache.insert({"https://127.0.0.1:1", "/v/promo.mp4", "", "cache/promo.mp4"});
            } else {
                cache.removeEntry(URI("/v/promo.mp4"));
            }
            ForegroundFilesLoader step("t", "m", "b");
            step.initLoad();
            EXPECT_EQ(step.expected(), c.expected);
            EXPECT_TRUE(step.isSkippable());
            EXPECT_TRUE(step.ignoresFailures());
        }
    });
}
