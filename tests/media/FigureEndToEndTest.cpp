// The scenario character's figure on its way from the local game server to
// the screen: logged in and entered, the generated world's tables fetched,
// the worn items read from the player's bag, and the figure dressed with the
// packages the real resource manager downloads from the server, then drawn
// and checked by pixels. A weapon package the server cuts off fails its
// figure once and leaves no request waiting.
#include "FigurePackages.h"
#include "FigureTestSupport.h"

#include "core/EventListener.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/UserLooks.h"
#include "data/World.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "media/BattleSprite.h"
#include "media/BattleSpriteDelegate.h"
#include "media/BinaryBattleManager.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"
#include "network/VeskuServer.h"
#include "protocol/BaseEvent.h"
#include "resources/BackgroundTasks.h"
#include "support/DataLoadPipeline.h"
#include "support/GLContextFixture.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace figure_end_to_end_test {

using testsupport::Rgba;

const char* const kWeaponPath = "/data/figures/items/sword.tar";


struct LoadedDelegate : BattleSpriteDelegate {
    void onContactFrame(const std::shared_ptr<BattleSprite>&) override {}
    void onEffectFrame(const std::shared_ptr<BattleSprite>&) override {}
    void onAnimationEnd(const std::shared_ptr<BattleSprite>&) override {}
    void onCenterPoint(const std::shared_ptr<BattleSprite>&, cocos2d::CCPoint*) override {}
    void onSkeletonLoaded(const std::shared_ptr<BattleSprite>&, bool success) override
    {
        answers.push_back(success);
    }
    std::vector<bool> answers;
};

// The user state the game server sends with the enter reply.
struct UserInfoWatch : EventListener {
    UserInfoWatch() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~UserInfoWatch() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto e = getAnyValue<std::shared_ptr<BaseEvent>>(p, "evt", nullptr); e && e->name == "userInfo")
            data = e->data;
    }
    core::Amf data;
};

class FigureEndToEnd : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
        forgetFigures();
    }
    void TearDown() override
    {
        // Late answers land and are forgotten with every figure.
        for (int i = 0; i < 40; ++i)
            pumpFrame();
        forgetFigures();
        figuretest::clearFigureTables();
        testsupport::resetGameSession();
        GLContextFixture::TearDown();
    }
    static void forgetFigures()
    {
        BinaryBattleManager::instance()->clear();
        SkeletonAnimationManager::instance()->clear();
        SkeletonDecorationManager::instance()->clear();
        Model::instance()->dispatchQueuedEvents();
    }
    // One frame of what the game's frame runs for figures: network and file
    // hand-offs, background tasks, the Updater tick and the queued events.
    static void pumpFrame()
    {
        testsupport::pumpFrame();
        BackgroundTasks::instance()->update(0.0f);
        EventParams tick;
        tick["time"] = 0.0f;
        Updater::instance()->dispatchEvent(Evt::Update, tick);
        Model::instance()->dispatchQueuedEvents();
    }
    static bool pumpUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds patience = std::chrono::milliseconds(120000))
    {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            pumpFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Logs into a server of the generated world with the given scenario,
    // enters, loads the world's tables and answers the worn items (template
    // id to slot mask) of the player.
    std::map<int32_t, int32_t> enterTheWorld(testsupport::LocalServerProcess& server)
    {
        std::map<int32_t, int32_t> worn;
        EXPECT_TRUE(server.running());
        if (!server.running())
            return worn;
        EXPECT_TRUE(testsupport::logInToLocalServer(server));
        const core::Amf entry = VeskuServer::instance().entryRecord;
        const std::string host = entry["game_domain"].toString();
        const auto doc = testsupport::fetchWithDownloader(host, entry["config"].toString());
        EXPECT_TRUE(doc.ok);
        if (!doc.ok)
            return worn;
        EXPECT_EQ(testsupport::loadWorldTables(host, testsupport::decodeAmf(doc.bytes)), 184u);
        UserInfoWatch info;
        VeskuServer::instance().enter();
        EXPECT_TRUE(pumpUntil([&] { return info.data.isArray(); }));
        // The items worn in the character's slots, by template, with the
        // slot mask each is worn in.
        for (const auto& item : info.data["items"].members())
            if (item.second["place"]["slots"].toInt() > 0)
                worn[item.second["itemTplId"].toInt()] = item.second["slot"].toInt();
        return worn;
    }

    // Dresses a male figure with the items and draws it with its skeleton's
    // origin at (64, 12) of the framebuffer.
    std::shared_ptr<BattleSprite> dressAndDraw(const std::map<int32_t, int32_t>& worn, LoadedDelegate& delegate,
                                               bool fetching = true)
    {
        auto sprite = BattleSprite::create();
        sprite->delegate = &delegate;
        const int32_t male = World::instance().getEnumValue("gender", "male");
        const int32_t result = sprite->setCharacter(male, UserLooks(), worn, "", nullptr);
        if (fetching)
            EXPECT_EQ(result, 2);
        EXPECT_TRUE(pumpUntil([&] { return !delegate.answers.empty(); }));
        sprite->drawOffsetX = -int32_t(BattleSprite::DrawOriginX) + 64;
        sprite->drawOffsetY = 12;
        sprite->setAnimation("idle", 0, 0);
        auto& gl = cocos2d::GLState::instance();
        gl.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1));
        gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
        clear();
        glEnable(GL_BLEND);
        sprite->visit();
        return sprite;
    }

    // How many pixels of the framebuffer show the colour.
    static int count(uint32_t rgb)
    {
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            n += std::abs(int(pixels[i]) - int((rgb >> 16) & 0xFF)) <= 3 &&
                         std::abs(int(pixels[i + 1]) - int((rgb >> 8) & 0xFF)) <= 3 &&
                         std::abs(int(pixels[i + 2]) - int(rgb & 0xFF)) <= 3
                     ? 1
                     : 0;
        return n;
    }
    static uint32_t skinColour(const std::string& part)
    {
        // The male one-handed skeleton of the world's packages.
        const auto spec = figures::figureSpec(figures::FigureKind::Humanoid, "male_1", figures::kBundleSeed);
        for (const auto& p : spec.parts)
            if (p.name == part)
                return p.rgb;
        return 0;
    }

    testsupport::TempDir cache;
    testsupport::TempDir dir;
};

TEST_F(FigureEndToEnd, TheScenarioCharacterIsDressedFromDownloadedPackages)
{
    testsupport::LocalServerProcess server({"--world", testsupport::binaryDir() + "/worlds/small"});
    const auto worn = enterTheWorld(server);
    // Body (mask 8), head (mask 1) and a weapon in the right hand (mask 2).
    ASSERT_EQ(worn.size(), 3u);
    LoadedDelegate delegate;
    auto sprite = dressAndDraw(worn, delegate);
    EXPECT_EQ(delegate.answers, std::vector<bool>{true});

    EXPECT_GT(count(figures::worldDecorationColour(figures::kBundleSeed, "mail")), 20) << "no mail";
    EXPECT_GT(count(figures::worldDecorationColour(figures::kBundleSeed, "sword")), 20) << "no sword";
    EXPECT_GT(count(skinColour("legl")), 20) << "no skeleton";
    EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty());
}

// A package that cannot be read fails every figure waiting for it: the
// figure is told once and shows nothing, and nothing keeps waiting. Dressed
// again without the weapon, the figure comes from what did arrive.
TEST_F(FigureEndToEnd, AWeaponPackageCutOffFailsItsFigureAndLeavesNothingWaiting)
{
    testsupport::writeFile(dir.file("scenario.json"),
                           std::string(R"({"fileFaults": {")") + kWeaponPath + R"(": {"cutAfter": 10}}})");
    testsupport::LocalServerProcess server(
        {"--world", testsupport::binaryDir() + "/worlds/small", "--scenario", dir.file("scenario.json")});
    auto worn = enterTheWorld(server);
    ASSERT_EQ(worn.size(), 3u);
    LoadedDelegate failed;
    auto sprite = dressAndDraw(worn, failed);
    EXPECT_EQ(failed.answers, std::vector<bool>{false});
    EXPECT_EQ(count(skinColour("legl")), 0) << "a failed figure drawn";
    EXPECT_EQ(count(figures::worldDecorationColour(figures::kBundleSeed, "sword")), 0);
    EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty());
    EXPECT_FALSE(BinaryBattleManager::instance()->isPending(kWeaponPath, false));
    pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(failed.answers.size(), 1u) << "told more than once";

    // Without the weapon: the skeleton with its two worn pieces.
    for (auto it = worn.begin(); it != worn.end();)
        it = it->second == 2 ? worn.erase(it) : std::next(it);
    ASSERT_EQ(worn.size(), 2u);
    LoadedDelegate dressed;
    auto unarmed = dressAndDraw(worn, dressed, false);
    EXPECT_EQ(dressed.answers, std::vector<bool>{true});
    EXPECT_GT(count(figures::worldDecorationColour(figures::kBundleSeed, "mail")), 20) << "no mail";
    EXPECT_GT(count(skinColour("legl")), 20) << "no skeleton";
    EXPECT_EQ(count(figures::worldDecorationColour(figures::kBundleSeed, "sword")), 0) << "a sword drawn";
    EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty());
}

} // namespace figure_end_to_end_test
