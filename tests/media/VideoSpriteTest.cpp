#include "support/GLContextFixture.h"

#include "app/Dispatcher.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "media/VideoPackage.h"
#include "media/VideoSprite.h"
#include "resources/ResourceManager.h"

#include "FrameVideos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <memory>
#include <string>
#include <vector>

namespace video_sprite_test {

using cocos2d::CCPoint;
using testsupport::Rgba;

constexpr uint32_t kSeed = 20261217;

// Counts the Evt::VideoFinished events queued for one sprite.
class FinishCounter : public EventListener {
public:
    explicit FinishCounter(VideoSprite* sprite) : sprite_(sprite)
    {
        Model::instance()->addListener(Evt::VideoFinished, this);
    }
    ~FinishCounter() override { Model::instance()->removeListener(Evt::VideoFinished, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override
    {
        const auto* sender = findAnyValue<VideoSpritePtr>(params, "sender");
        if (sender && sender->get() == sprite_)
            ++count;
    }
    int count = 0;

private:
    VideoSprite* sprite_;
};

// Sprites drawn on a real GL context; packages made by the figure package
// tool's frame video writer and handed over as the resource manager answers.
class VideoSpriteTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        cocos2d::GLState::instance().projectionStack.back() =
            cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1);
        Model::instance()->dispatchQueuedEvents();
    }
    void TearDown() override
    {
        Model::instance()->dispatchQueuedEvents();
        GLContextFixture::TearDown();
    }

    // A test's own URL: the texture and frame caches are process-wide.
    static std::string uniqueUrl(const std::string& name)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("static/data/test/") + info->name() + "/" + name + "_flv.tar";
    }

    static void answer(const std::string& url, bool success, const std::vector<uint8_t>& bytes)
    {
        EventParams params;
        params["url"] = url;
        params["success"] = success;
        if (!bytes.empty())
            params["data"] = cocos2d::CCData::copyOf(bytes.data(), bytes.size());
        Model::instance()->dispatchEvent(Evt::ResourceLoaded, params);
    }

    // Plays the package and answers its read with the written bytes.
    static figures::FrameVideoSpec load(const VideoSpritePtr& sprite, const std::string& name, int pictures,
                                             bool png, const std::string& offset = std::string())
    {
        figures::FrameVideoSpec spec{uniqueUrl(name), pictures, 16, 16, png, offset};
        sprite->play(spec.path, png);
        answer(spec.path, true, figures::frameVideoPackage(kSeed, spec));
        return spec;
    }

    static Rgba colourOf(const figures::FrameVideoSpec& spec, int picture)
    {
        const uint32_t c = figures::frameVideoColour(kSeed, spec, picture);
        return Rgba{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255};
    }

    // The pixel at the sprite's place after drawing it alone.
    static Rgba drawn(const VideoSpritePtr& sprite)
    {
        clear();
        sprite->visit();
        return readPixel(int(sprite->getPosition().x), int(sprite->getPosition().y));
    }
};

} // namespace video_sprite_test

using namespace video_sprite_test;

TEST_F(VideoSpriteTest, CreatedEmptyHiddenAtTwentyFourFramesASecond)
{
    auto sprite = VideoSprite::create();
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->state, 0);
    EXPECT_FLOAT_EQ(sprite->getFrameDuration(), 1.0f / 24.0f);
    EXPECT_FALSE(sprite->isLoaded());
    EXPECT_FALSE(sprite->showFrame(0));
}

TEST_F(VideoSpriteTest, LoadNamesFramesKeysTheTextureAndStopsListening)
{
    for (bool png : {false, true}) {
        SCOPED_TRACE(png ? "PNG atlas" : "PVR atlas");
        auto sprite = VideoSprite::create();
        const auto spec = load(sprite, png ? "glow.v1" : "shield", 12, png);
        EXPECT_TRUE(sprite->isLoaded());
        EXPECT_TRUE(sprite->getUrl().empty());
        EXPECT_EQ(sprite->getFramePrefix(), png ? "glow.v1" : "shield");
        EXPECT_EQ(sprite->getTextureKey(), spec.path.substr(0, spec.path.size() - 4) +
                                               (png ? "/atlas.PNG" : "/atlas.pvr.ccz"));
        EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, sprite.get()));
        // Pictures 1 to 12 exist as frames 0 to 11, drawn in their colours.
        sprite->setPosition(CCPoint(40, 30));
        for (int index : {0, 8, 9, 11}) {
            ASSERT_TRUE(sprite->showFrame(index)) << index;
            EXPECT_TRUE(sprite->isVisible());
            EXPECT_EQ(drawn(sprite), colourOf(spec, index + 1)) << index;
        }
        EXPECT_FALSE(sprite->showFrame(12));
        EXPECT_FALSE(sprite->isVisible());
    }
}

TEST_F(VideoSpriteTest, ANonLoopingPlayStepsThePicturesAndFinishesOnce)
{
    auto sprite = VideoSprite::create();
    FinishCounter finished(sprite.get());
    int completions = 0;
    sprite->onComplete = [&completions] { ++completions; };
    const auto spec = load(sprite, "five", 5, false);
    sprite->basePosition = CCPoint(64, 48);
    sprite->setPosition(sprite->basePosition);
    sprite->state = 1;
    const float frame = 1.0f / 24.0f;
    // The clock shows pictures 2 to 5, one per frame time.
    for (int picture = 2; picture <= 5; ++picture) {
        sprite->update(frame * 1.01f);
        EXPECT_EQ(sprite->getFrameIndex(), picture - 1);
        EXPECT_EQ(drawn(sprite), colourOf(spec, picture)) << picture;
    }
    EXPECT_EQ(sprite->state, 1);
    sprite->update(frame * 1.01f);
    EXPECT_EQ(sprite->state, 0);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getFrameIndex(), 0);
    EXPECT_EQ(completions, 1);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(finished.count, 1);
    for (int i = 0; i < 10; ++i)
        sprite->update(frame);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(finished.count, 1);

    // Played again with the same URL: nothing reloads; state 1 replays it.
    sprite->play(spec.path, false);
    EXPECT_TRUE(sprite->isLoaded());
    sprite->state = 1;
    sprite->update(frame * 5.5f);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(finished.count, 2);
}

TEST_F(VideoSpriteTest, ALoopingPlayReturnsToTheFirstPicture)
{
    auto sprite = VideoSprite::create();
    FinishCounter finished(sprite.get());
    const auto spec = load(sprite, "loop", 3, true);
    sprite->setPosition(CCPoint(30, 30));
    sprite->loop = true;
    sprite->state = 1;
    const float frame = 1.0f / 24.0f;
    const int expected[] = {2, 3, 1, 2, 3, 1, 2};
    for (int picture : expected) {
        sprite->update(frame * 1.01f);
        EXPECT_EQ(drawn(sprite), colourOf(spec, picture)) << picture;
    }
    EXPECT_EQ(sprite->state, 1);
    // A long frame steps through several pictures, bounded per update.
    sprite->update(frame * 1000.0f);
    EXPECT_EQ(sprite->state, 1);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(finished.count, 0);
}

TEST_F(VideoSpriteTest, StartDelayWaitsForTimeOrForThePackage)
{
    const float frame = 1.0f / 24.0f;
    {
        SCOPED_TRACE("positive delay");
        auto sprite = VideoSprite::create();
        load(sprite, "timed", 4, false);
        sprite->delay = 0.1f;
        sprite->state = 1;
        sprite->update(0.06f);
        EXPECT_EQ(sprite->getFrameIndex(), 0);
        sprite->update(0.06f);
        EXPECT_EQ(sprite->delay, 0.0f);
        EXPECT_EQ(sprite->getFrameIndex(), 0);
        sprite->update(frame * 1.01f);
        EXPECT_EQ(sprite->getFrameIndex(), 1);
    }
    {
        SCOPED_TRACE("delay -1 waits for the package");
        auto sprite = VideoSprite::create();
        figures::FrameVideoSpec spec{uniqueUrl("late"), 6, 16, 16, false, ""};
        sprite->play(spec.path, false);
        sprite->delay = -1.0f;
        sprite->state = 1;
        sprite->update(frame * 3.5f);
        EXPECT_EQ(sprite->getFrameIndex(), 0);
        answer(spec.path, true, figures::frameVideoPackage(kSeed, spec));
        sprite->update(frame * 1.01f);
        EXPECT_EQ(sprite->getFrameIndex(), 1);
        sprite->setPosition(CCPoint(50, 50));
        EXPECT_EQ(drawn(sprite), colourOf(spec, 2));
    }
    {
        SCOPED_TRACE("delay 0 runs the clock while loading");
        auto sprite = VideoSprite::create();
        figures::FrameVideoSpec spec{uniqueUrl("early"), 6, 16, 16, false, ""};
        sprite->play(spec.path, false);
        sprite->state = 1;
        sprite->update(frame * 2.5f);
        EXPECT_EQ(sprite->getFrameIndex(), 2);
        answer(spec.path, true, figures::frameVideoPackage(kSeed, spec));
        sprite->update(frame * 1.01f);
        EXPECT_EQ(sprite->getFrameIndex(), 3);
        sprite->setPosition(CCPoint(50, 50));
        EXPECT_EQ(drawn(sprite), colourOf(spec, 4));
    }
}

TEST_F(VideoSpriteTest, OffsetPlacesTheSpriteAndBadOffsetsGiveNone)
{
    struct Case {
        std::string offset;
        CCPoint expected;
    };
    const std::vector<Case> cases = {
        {"12.5;-3", CCPoint(112.5f, 103.0f)}, {" 4 ; 6 ", CCPoint(104.0f, 94.0f)},
        {"12.5", CCPoint(100, 100)},          {"nan;1", CCPoint(100, 100)},
        {"inf;2", CCPoint(100, 100)},         {"1;2;3", CCPoint(100, 100)},
        {"1e999;0", CCPoint(100, 100)},       {"abc;def", CCPoint(100, 100)},
        {";", CCPoint(100, 100)},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        auto sprite = VideoSprite::create();
        sprite->basePosition = CCPoint(100, 100);
        const auto spec = load(sprite, "offset" + std::to_string(n++), 2, false, c.offset);
        EXPECT_EQ(sprite->getPosition(), c.expected);
        EXPECT_EQ(VideoSprite::offsets().count(spec.path), c.expected == CCPoint(100, 100) ? 0u : 1u);
        EXPECT_TRUE(sprite->isLoaded());
    }
}

TEST_F(VideoSpriteTest, ACachedPackageCompletesAtOnceWithItsStoredOffset)
{
    auto first = VideoSprite::create();
    const auto spec = load(first, "cached", 3, false, "2;5");
    auto second = VideoSprite::create();
    second->basePosition = CCPoint(10, 20);
    second->play(spec.path, false);
    EXPECT_TRUE(second->isLoaded());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, second.get()));
    EXPECT_EQ(second->getPosition(), CCPoint(12, 15));
    EXPECT_EQ(second->getFramePrefix(), "cached");
    // The other atlas member of the same package is another key: it is read.
    auto third = VideoSprite::create();
    third->play(spec.path, true);
    EXPECT_FALSE(third->isLoaded());
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, third.get()));
    third->stop();
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, third.get()));
    // An empty URL reads nothing and leaves the sprite stopped.
    second->play("", false);
    EXPECT_FALSE(second->isLoaded());
    EXPECT_TRUE(second->getTextureKey().empty());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, second.get()));
}

TEST_F(VideoSpriteTest, FrameRateZeroShowsTheFirstPictureWithoutStepping)
{
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        auto sprite = VideoSprite::create();
        FinishCounter finished(sprite.get());
        const auto spec = load(sprite, looping ? "still_loop" : "still", 4, false);
        for (float rate : {0.0f, -5.0f}) {
            sprite->setFrameRate(rate);
            EXPECT_EQ(sprite->getFrameDuration(), 0.0f);
        }
        sprite->setPosition(CCPoint(20, 70));
        sprite->loop = looping;
        sprite->state = 1;
        sprite->update(0.5f);
        EXPECT_EQ(sprite->getFrameIndex(), 0);
        EXPECT_EQ(drawn(sprite), colourOf(spec, 1));
        sprite->update(0.5f);
        sprite->update(0.5f);
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(finished.count, looping ? 0 : 1);
        EXPECT_EQ(sprite->state, looping ? 1 : 0);
        EXPECT_EQ(sprite->isVisible(), looping);
        if (looping) {
            EXPECT_EQ(drawn(sprite), colourOf(spec, 1));
        }
    }
    auto sprite = VideoSprite::create();
    sprite->setFrameRate(26.0f);
    EXPECT_FLOAT_EQ(sprite->getFrameDuration(), 1.0f / 26.0f);
}

TEST_F(VideoSpriteTest, FailedOrForeignAnswersAndPackagesWithoutPictures)
{
    auto sprite = VideoSprite::create();
    const std::string url = uniqueUrl("broken");
    sprite->play(url, false);
    answer(uniqueUrl("other"), true, {});
    EXPECT_EQ(sprite->getUrl(), url);
    answer(url, false, {});
    EXPECT_FALSE(sprite->isLoaded());
    EXPECT_TRUE(sprite->getUrl().empty());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, sprite.get()));

    // Bytes that are no package: loaded, no pictures; the play ends at once.
    FinishCounter finished(sprite.get());
    const std::string junk = uniqueUrl("junk");
    sprite->play(junk, false);
    answer(junk, true, std::vector<uint8_t>(700, 0x5A));
    EXPECT_TRUE(sprite->isLoaded());
    sprite->state = 1;
    sprite->update(0.05f);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(VideoSpriteTest, AtlasFramesOutsideTheTextureAreDropped)
{
    auto sprite = VideoSprite::create();
    const std::string url = uniqueUrl("edge");
    auto atlas = figures::buildAtlas({{"edge0001.png", 16, 16, 0xFF0000}, {"edge0002.png", 16, 16, 0x00FF00}},
                                     "atlas.pvr.ccz");
    std::string plist(atlas.plist.begin(), atlas.plist.end());
    const std::string second =
        "{{" + std::to_string(atlas.frames[1].x) + "," + std::to_string(atlas.frames[1].y) + "}";
    ASSERT_NE(plist.find(second), std::string::npos);
    plist.replace(plist.find(second), second.size(), "{{1000,0}");
    sprite->play(url, false);
    const figures::Bytes description(plist.begin(), plist.end());
    answer(url, true, figures::writeTar({{"atlas.pvr.ccz", atlas.pvrCcz}, {"atlas.plist", description}}));
    EXPECT_TRUE(sprite->showFrame(0));
    EXPECT_FALSE(sprite->showFrame(1));
}

TEST_F(VideoSpriteTest, TheBundleFlagIsReadThroughTheResourceManagerAndDrawn)
{
    const auto specs = figures::frameVideoBundleSpecs();
    const figures::FrameVideoSpec& flag = specs[2];
    ASSERT_EQ(flag.path, "static/data/flags/flag1_flv.tar");
    auto sprite = VideoSprite::create();
    sprite->basePosition = CCPoint(60, 40);
    sprite->play(flag.path, false);
    // Frames until the read is answered; a long wait ends as a failure.
    for (int i = 0; i < 1000 && !sprite->isLoaded(); ++i) {
        Vesku::Thread::Dispatcher::instance().runPending();
        ResourceManager::instance().notifyFinishedOperations();
        Model::instance()->dispatchQueuedEvents();
        if (!sprite->isLoaded())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(sprite->isLoaded());
    EXPECT_EQ(sprite->getPosition(), CCPoint(72.5f, 43.0f));
    sprite->state = 1;
    sprite->update(1.01f / 24.0f);
    const uint32_t c = figures::frameVideoColour(figures::kBundleSeed, flag, 2);
    EXPECT_EQ(drawn(sprite), (Rgba{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255}));
}

TEST_F(VideoSpriteTest, BundleVideosCarryTheirPictures)
{
    const auto videos = figures::frameVideoBundleSpecs();
    ASSERT_EQ(videos.size(), 4u);
    EXPECT_EQ(videos[0].path, "static/data/arena/magic_shield_flv.tar");
    EXPECT_EQ(videos[1].path, "static/data/arena/reflect_spell_green_flv.tar");
    EXPECT_EQ(videos[3].path, "static/data/flags/flag2_flv.tar");
    for (const auto& spec : videos) {
        SCOPED_TRACE(spec.path);
        const auto bytes = figures::frameVideoPackage(kSeed, spec);
        EXPECT_EQ(bytes, figures::frameVideoPackage(kSeed, spec));
        const auto package = VideoPackage::read(cocos2d::CCData::copyOf(bytes.data(), bytes.size()), spec.png);
        ASSERT_TRUE(package.image);
        ASSERT_TRUE(package.atlas);
        EXPECT_EQ(package.offset.has_value(), !spec.offset.empty());
        std::vector<uint32_t> seen;
        for (int p = 1; p <= spec.pictures; ++p) {
            const uint32_t c = figures::frameVideoColour(kSeed, spec, p);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), c), 0) << p;
            seen.push_back(c);
        }
    }
}
