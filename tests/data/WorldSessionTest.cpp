// World's session work: server events turned into the keeper's events, the
// log-in's data load list, the translation file at start and the translation
// list, and the log-out with absent objects.
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/World.h"
#include "data/loaders/ConfigLoader.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "features/quests/TutorialManager.h"
#include "fight/SeaFightModel.h"
#include "fight/CommandsManager.h"
#include "media/BinaryBattleManager.h"
#include "media/Skeleton.h"
#include "media/SkeletonAnimationManager.h"
#include "network/BackgroundDownloader.h"
#include "network/ConnectionKeeper.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"
#include "protocol/SmallReplies.h"
#include "resources/BundleFiles.h"
#include "swf/TAnimationsManager.h"
#include "engine/CCFileUtils.h"
#include "support/GameSession.h"
#include "support/TestSupport.h"
#include "support/WritableFolderEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace world_session_test {

struct Heard : EventListener {
    std::vector<Evt> codes;
    std::shared_ptr<EnterReply> reply;
    Heard()
    {
        Model::instance()->addListener(Evt::EnterReply, this);
        Model::instance()->addListener(Evt::NewLogin, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        codes.push_back(code);
        if (code == Evt::EnterReply)
            reply = getAnyValue<std::shared_ptr<EnterReply>>(p, "event", nullptr);
    }
};

// Other tests of the program point the writable folder elsewhere and
// remove it: back to the program's own, with its "settings" folder.
void useOwnWritableFolder()
{
    setenv("XDG_CACHE_HOME", testsupport::writableFolder().c_str(), 1);
    cocos2d::initWritablePaths();
}

core::Amf message(const char* evt)
{
    core::Amf m = core::Amf::makeArray();
    m["evt"] = evt;
    m["status"] = true;
    return m;
}

TEST(WorldServerEvents, EnterReplyAndNewLoginAreQueuedForTheNextFrame)
{
    World& world = World::instance();
    auto enter = std::make_shared<EnterReply>(message("enter"));
    struct Case {
        const char* name;
        EventParams params;
        std::vector<Evt> heard;
    };
    EventParams ofEnter, ofNewLogin, ofOther, ofBareEnter, mistyped, none;
    ofEnter["evt"] = std::shared_ptr<BaseEvent>(enter);
    ofNewLogin["evt"] = std::make_shared<BaseEvent>(message("newLogin"), 11);
    ofOther["evt"] = std::make_shared<BaseEvent>(message("chatMessage"), 5);
    // Code 190 on an object that is not an EnterReply.
    ofBareEnter["evt"] = std::make_shared<BaseEvent>(message("enter"), 190);
    mistyped["evt"] = std::string("enter");
    const Case cases[] = {
        {"enter reply", ofEnter, {Evt::EnterReply}},
        {"newLogin", ofNewLogin, {Evt::NewLogin}},
        {"other event", ofOther, {}},
        {"190 of another class", ofBareEnter, {}},
        {"mistyped evt", mistyped, {}},
        {"no evt", none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        Model::instance()->dispatchEvent(Evt::ServerEvent, c.params);
        EXPECT_TRUE(heard.codes.empty()) << "queued, not sent at once";
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(heard.codes, c.heard);
        if (!c.heard.empty() && c.heard[0] == Evt::EnterReply) {
            EXPECT_EQ(heard.reply, enter);
        }
    }
    (void)world;
}

TEST(WorldLoginButton, TheParticleStepOnlyOnceAndTheLocaleAtlasOnlyForAnotherLanguage)
{
    World& world = World::instance();
    VeskuServer::destroyInstance();
    VeskuServer::instance().entryRecord = core::Amf::makeArray();
    VeskuServer::instance().entryRecord["lang"] = world.localeLanguage();
    const std::string atlasLanguage = world.localeLanguage();

    // The first log-in of the run leads with the particle files.
    ASSERT_FALSE(world.particlesQueued());
    world.onLoginButton();
    ASSERT_TRUE(world.dataLoader());
    EXPECT_TRUE(world.particlesQueued());
    const size_t first = world.dataLoader()->queuedCount() + 1;
    EXPECT_TRUE(std::dynamic_pointer_cast<GuiParticlesPreloader>(world.dataLoader()->current()));

    // A later log-in in the same language: one step fewer, no atlas change.
    world.onLoginButton();
    const size_t later = world.dataLoader()->queuedCount() + 1;
    EXPECT_EQ(later + 1, first);
    EXPECT_TRUE(std::dynamic_pointer_cast<ConfigLoader>(world.dataLoader()->current()));
    EXPECT_FALSE(world.previousLocaleAtlasLang());
    EXPECT_EQ(world.localeLanguage(), atlasLanguage);

    // The account's language differs from the loaded atlas: its atlas last.
    const std::string other = atlasLanguage == "de" ? "ko" : "de";
    VeskuServer::instance().entryRecord["lang"] = other;
    world.onLoginButton();
    EXPECT_EQ(world.dataLoader()->queuedCount() + 1, later + 1);
    EXPECT_EQ(world.previousLocaleAtlasLang(), atlasLanguage);
    EXPECT_EQ(world.localeLanguage(), other);

    world.setDataLoader(nullptr);
    world.setLocaleLanguage(atlasLanguage);
    VeskuServer::destroyInstance();
}

TEST(WorldTranslation, TheCachedCopyOrTheShippedFileOfTheLanguageOrEnglish)
{
    useOwnWritableFolder();
    const std::string savedRoot = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot(testsupport::binaryDir());
    std::remove(translationListPath().c_str());
    struct Case {
        const char* language;
        const char* folder;
    };
    const Case cases[] = {{"ru", "precache/shared/mob/ru/"}, {"en", "precache/shared/mob/en/"},
                          {"fr", "precache/shared/mob/en/"}, {"", "precache/shared/mob/en/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string file = World::translationFileAtStart(c.language);
        EXPECT_NE(file.find(c.folder), std::string::npos) << file;
        EXPECT_NE(file.find("translation.amf"), std::string::npos) << file;
    }
    // A list entry whose cached copy is gone: the shipped file.
    core::Amf list = core::Amf::makeArray();
    list["ru"] = "data/translation.amf?ux=5";
    ASSERT_TRUE(list.writeToFile(translationListPath()));
    EXPECT_NE(World::translationFileAtStart("ru").find("precache/shared/mob/ru/"), std::string::npos);
    std::remove(translationListPath().c_str());
    cocos2d::setResourceRoot(savedRoot);
}

TEST(WorldTranslation, TheListKeepsTheNewestTablePerServerLanguage)
{
    World& world = World::instance();
    useOwnWritableFolder();
    VeskuServer::destroyInstance();
    std::remove(translationListPath().c_str());
    auto table = [] {
        AmfMap<std::string> t;
        t["0123456789abcdef0123456789abcdef"] = "x";
        return t;
    };

    // Before the game server is entered only the pending table changes.
    world.setTranslation(table(), "data/translation.amf?ux=7");
    EXPECT_EQ(world.getPendingTranslation().size(), 1u);
    EXPECT_TRUE(readTranslationList().empty());

    VeskuServer::instance().entryRecord = core::Amf::makeArray();
    VeskuServer::instance().entryRecord["lang"] = "de";
    struct Case {
        const char* stored; // nullptr: no entry yet
        const char* offered;
        const char* kept;
    };
    const Case cases[] = {
        {nullptr, "data/translation.amf?ux=200", "data/translation.amf?ux=200"},
        {"data/translation.amf?ux=200", "data/translation.amf?ux=1000", "data/translation.amf?ux=1000"},
        {"data/translation.amf?ux=1000", "data/translation.amf?ux=200", "data/translation.amf?ux=1000"},
        {"data/translation.amf?ux=5", "data/translation.amf?ux=5", "data/translation.amf?ux=5"},
        {"data/translation.amf?a", "data/translation.amf?b", "data/translation.amf?b"},
        {"data/translation.amf?b", "data/translation.amf?a", "data/translation.amf?b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        std::remove(translationListPath().c_str());
        core::Amf list = core::Amf::makeArray();
        list["ru"] = "data/translation.amf?ux=1";
        if (c.stored)
            list["de"] = c.stored;
        ASSERT_TRUE(list.writeToFile(translationListPath()));
        world.setTranslation(table(), c.offered);
        const auto read = readTranslationList();
        ASSERT_EQ(read.count("de"), 1u);
        EXPECT_EQ(read.at("de"), c.kept);
        EXPECT_EQ(read.at("ru"), "data/translation.amf?ux=1");
    }
    // Without a source (the table read at start) the list is not touched.
    std::remove(translationListPath().c_str());
    world.setTranslation(table(), std::string());
    EXPECT_TRUE(readTranslationList().empty());

    // Filing a table under an enter record without "lang" leaves the record
    // without it.
    VeskuServer::instance().entryRecord = core::Amf::makeArray();
    VeskuServer::instance().entryRecord["cid"] = "c";
    world.setTranslation(table(), "data/translation.amf?ux=9");
    EXPECT_EQ(VeskuServer::instance().entryRecord.find("lang"), nullptr);
    EXPECT_EQ(VeskuServer::instance().entryRecord.members().size(), 1u);

    std::remove(translationListPath().c_str());
    world.setTranslation({});
    world.setTranslation({}, "x");
    VeskuServer::destroyInstance();
}

TEST(WorldResetSession, ALogOutWithoutWindowOrPlayerEmptiesTheSessionServices)
{
    World& world = World::instance();
    auto gui = world.getMainGui();
    world.setMainGui(nullptr);
    world.deleteUser();
    CommandsManager::instance()->enqueueAsync(std::make_shared<BaseCmd>(), {"fight"});
    TutorialManager::instance().running = true;
    TutorialManager::instance().currentStep = "step";
    SeaFightModel::instance().inSeaFight = true;
    BinaryBattleManager::instance()->pendingDecorations["pack"] = DecorationLoad();
    const auto waiting = Skeleton::create();
    BinaryBattleManager::instance()->addRequest(waiting, {"pack"});
    SkeletonAnimationManager::instance()->animations["walk"] = nullptr;
    TAnimationsManager::instance()->definitions["movie"] = std::make_shared<TAnimationsManager::Definition>();
    const ConnectionKeeper* oldKeeper = world.connectionKeeper();
    VeskuServer::instance().entryRecord = core::Amf::makeArray();

    world.resetSession();
    EXPECT_EQ(world.loginPhase(), 3);
    EXPECT_TRUE(world.connectionKeeper());
    EXPECT_NE(world.connectionKeeper(), oldKeeper);
    EXPECT_TRUE(VeskuServer::instance().entryRecord.isUndefined());
    EXPECT_TRUE(CommandsManager::instance()->getCommands().empty());
    EXPECT_TRUE(CommandsManager::instance()->getQueues().empty());
    EXPECT_FALSE(TutorialManager::instance().running);
    EXPECT_TRUE(TutorialManager::instance().currentStep.empty());
    EXPECT_FALSE(SeaFightModel::instance().inSeaFight);
    EXPECT_TRUE(BinaryBattleManager::instance()->pendingDecorations.empty());
    EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty());
    EXPECT_TRUE(SkeletonAnimationManager::instance()->animations.empty());
    EXPECT_TRUE(TAnimationsManager::instance()->definitions.empty());
    EXPECT_EQ(world.getUser().kind, 0);
    world.setMainGui(gui);
    VeskuServer::destroyInstance();
}

// A log-out ends the background download for good: the old session's files
// are forgotten and the next session's enter starts no download.
TEST(WorldResetSession, ALogOutEndsTheBackgroundDownloadForGood)
{
    using Vesku::Network::BackgroundDownloader;
    World& world = World::instance();
    auto gui = world.getMainGui();
    world.setMainGui(nullptr);
    std::vector<std::string> reads;
    testsupport::FreshDownloader fresh;
    BackgroundDownloader& downloader = BackgroundDownloader::instance();
    downloader.setServices(testsupport::recordingDownloads(reads));
    std::vector<LoadFileInfo> files(5);
    for (size_t i = 0; i < files.size(); ++i)
        files[i].name = "f" + std::to_string(i);
    downloader.setFiles(files);
    ASSERT_EQ(downloader.pendingCount(), 2u);
    ASSERT_EQ(downloader.queuedCount(), 3u);

    // A server reset only pauses the run; the log-out ends it.
    VeskuServer::instance().reset(1);
    EXPECT_EQ(downloader.queuedCount(), 3u);
    world.resetSession();
    EXPECT_TRUE(downloader.isFinished());
    EXPECT_TRUE(downloader.isIdle());
    EXPECT_EQ(downloader.queuedCount(), 0u);
    EXPECT_EQ(downloader.pendingCount(), 0u);
    const size_t asked = reads.size();
    downloader.start();
    downloader.update(0.01);
    EXPECT_EQ(reads.size(), asked);
    EXPECT_TRUE(downloader.isIdle());
    world.setMainGui(gui);
    VeskuServer::destroyInstance();
}

} // namespace world_session_test
