#include "FigureTestSupport.h"

#include "fight/FightModel.h"
#include "media/Skeleton.h"
#include "media/VideoSprite.h"

#include <cmath>
#include <set>

namespace battle_sprite_test {

using namespace figuretest;

constexpr float kFrame = 1.0f / 26.0f;
constexpr uint8_t kVideoAnchor = 0x10;
constexpr uint8_t kAltAnchor = 0x40;

// A skeleton package with the humanoid's skin and a hand-made animation:
// "gap" has records for frames 0, 1 and 3 only (3 frames by count, the last
// playable one without an entry); "marks" puts every mark on the second
// bone of its last frame.
figures::Bytes handMadePackage(const figures::FigureSpec& spec)
{
    figures::BafFile file;
    file.actions = {{0, "gap", {}}, {1, "marks", {}}};
    file.parts = {{0, "legl", {}}, {1, "legr", {}}};
    file.images = {{0, figures::skinFrameName(spec, spec.parts[0]), {}},
                   {1, figures::skinFrameName(spec, spec.parts[1]), {}}};
    figures::BafBlock gap;
    gap.actionId = 0;
    figures::BafGroup g0;
    g0.partId = 0;
    for (int16_t f : {0, 1, 3}) {
        figures::BafRecord r;
        r.imageId = 0;
        r.frameNumber = f;
        g0.records.push_back(r);
    }
    gap.groups.push_back(g0);
    figures::BafBlock marks;
    marks.actionId = 1;
    for (int16_t part = 0; part < 2; ++part) {
        figures::BafGroup g;
        g.partId = part;
        for (int16_t f = 0; f < 4; ++f) {
            figures::BafRecord r;
            r.imageId = part;
            r.frameNumber = f;
            r.x = 10.0f * part;
            if (part == 1)
                r.flags = kVideoAnchor;
            if (part == 1 && f == 3)
                r.flags |= figures::kContactFlag | figures::kCentreFlag | figures::kEffectFlag;
            g.records.push_back(r);
        }
        marks.groups.push_back(g);
    }
    // "alt": the first part shows no image and carries the alternative
    // anchor.
    figures::BafBlock alt;
    alt.actionId = 2;
    figures::BafGroup a0;
    a0.partId = 0;
    for (int16_t f = 0; f < 2; ++f) {
        figures::BafRecord r;
        r.imageId = -1;
        r.partFrame = 255;
        r.frameNumber = f;
        r.x = 5.0f;
        r.flags = kAltAnchor;
        a0.records.push_back(r);
    }
    alt.groups.push_back(a0);
    file.actions.push_back({2, "alt", {}});
    file.blocks = {gap, marks, alt};
    const figures::Atlas skin = figures::figureSkin(spec);
    return figures::writeTar({{"actions.baf", figures::writeBaf(file)},
                              {"skin.pvr.ccz", skin.pvrCcz},
                              {"skin.pvr.plist", skin.plist}});
}

class BattleSpriteTest : public FigureFixture {
protected:
    // A sprite showing the humanoid package, loaded.
    std::shared_ptr<BattleSprite> loadedSprite(const std::string& url = "static/t/humanoid.tar")
    {
        if (!written.count(url)) {
            writeSkeleton(url, figures::figureSpec(figures::FigureKind::Humanoid, "hum", 3));
            written.insert(url);
        }
        auto sprite = BattleSprite::create();
        sprite->delegate = &delegate;
        EXPECT_EQ(sprite->setSkeleton(url, nullptr), 2);
        EXPECT_TRUE(pumpUntil([&] { return !delegate.calls.empty(); }));
        EXPECT_EQ(delegate.calls, std::vector<std::string>{"loaded 1"});
        delegate.calls.clear();
        return sprite;
    }

    RecordingDelegate delegate;
    std::set<std::string> written;
};

TEST_F(BattleSpriteTest, CatchUpStepsEveryFrameWithItsNotificationsOnceAndInOrder)
{
    auto sprite = loadedSprite();
    EXPECT_EQ(sprite->getLoadState(), 2);
    EXPECT_EQ(sprite->getTag(), sprite->getSkeleton()->skid());

    // attack_1: 12 frames, centre mark at 3, effect 5, contact 6, pair 8.
    sprite->setAnimation("attack_1", 0, 0);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getFrameCount(), 12);
    EXPECT_EQ(sprite->getBones().size(), 10u);
    sprite->update(0.1f);
    EXPECT_EQ(sprite->getCurrentFrame(), 2);
    EXPECT_NEAR(sprite->getTimeAccumulator(), 0.1f - 2 * kFrame, 1e-5);
    EXPECT_LT(sprite->getTimeAccumulator(), kFrame);
    EXPECT_FLOAT_EQ(FightModel::instance().getFrameTimeRemainder(), sprite->getTimeAccumulator());
    EXPECT_TRUE(delegate.calls.empty());

    // A long pause: every frame is stepped, the notifications run at the end
    // of the same update, in frame order and in the mark order of a frame.
    sprite->update(2.0f);
    EXPECT_EQ(sprite->getCurrentFrame(), 12);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"centre 6", "effect", "contact", "end"}));
    for (const BattleSprite* s : delegate.sprites)
        EXPECT_EQ(s, sprite.get());

    // Ended: nothing advances and nothing is told again.
    delegate.calls.clear();
    for (int i = 0; i < 5; ++i)
        sprite->update(1.0f);
    EXPECT_EQ(sprite->getCurrentFrame(), 12);
    EXPECT_TRUE(delegate.calls.empty());

    // Frame by frame the same marks come in the same order.
    sprite->setAnimation("attack_1", 0, 0);
    for (int i = 0; i < 20; ++i)
        sprite->update(kFrame * 1.01f);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"centre 6", "effect", "contact", "end"}));
    EXPECT_EQ(sprite->findFlaggedFrame(PartRecord::ContactMark, ""), 6);
    EXPECT_EQ(sprite->findFlaggedFrame(PartRecord::PairMark, "attack_1"), 8);
    EXPECT_EQ(sprite->findFlaggedFrame(PartRecord::ContactMark, "idle"), -1);
    EXPECT_EQ(sprite->findFlaggedFrame(PartRecord::ContactMark, "no such"), -1);
}

TEST_F(BattleSpriteTest, TailsStartFramesAndUnknownNames)
{
    auto sprite = loadedSprite();
    struct Case {
        const char* name;
        int32_t start, tail;
        bool shown;
        int32_t frames, tailAfter;
        std::vector<std::string> calls; // after one second
    };
    const Case cases[] = {
        {"idle", 0, 4, true, 12, 4, {"end"}},
        {"idle", 11, 0, true, 12, 0, {"end"}},        // the last frame at once
        {"idle", 0, 12, true, 12, 12, {}},            // nothing playable: frame -1
        {"idle", 0, 40, true, 12, 12, {}},
        {"attack_2", 0, 0, true, 12, 0, {"centre 6", "effect", "contact", "end"}}, // plays attack_1
        {"wound_7", 0, 0, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        delegate.calls.clear();
        sprite->setAnimation(c.name, c.start, c.tail);
        EXPECT_EQ(sprite->isVisible(), c.shown) << c.name;
        EXPECT_EQ(sprite->getFrameCount(), c.frames) << c.name;
        EXPECT_EQ(sprite->getTailFrames(), c.tailAfter) << c.name;
        EXPECT_EQ(sprite->getAnimationName(), c.name);
        sprite->update(1.0f);
        sprite->update(0.0f);
        EXPECT_EQ(delegate.calls, c.calls) << c.name << " " << c.start << " " << c.tail;
    }
}

TEST_F(BattleSpriteTest, AnActionWithGapsAndMarksOnLaterBonesStillEndsOnce)
{
    const auto spec = figures::figureSpec(figures::FigureKind::Humanoid, "hand", 5);
    writePackage("static/t/hand.tar", handMadePackage(spec));
    written.insert("static/t/hand.tar");
    auto sprite = loadedSprite("static/t/hand.tar");

    // Frames 0, 1 and 3: three frames by count, the last playable (2) has no
    // entry; the end still comes once.
    sprite->setAnimation("gap", 0, 0);
    EXPECT_EQ(sprite->getFrameCount(), 3);
    for (int i = 0; i < 10; ++i)
        sprite->update(kFrame * 1.01f);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"end"});

    // The marks of the last frame sit on the second bone: both bones get
    // the frame, its marks are heard and the end comes once.
    delegate.calls.clear();
    sprite->setAnimation("marks", 0, 0);
    sprite->update(1.0f);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"centre -10", "effect", "contact", "end"}));
    ASSERT_EQ(sprite->getBones().size(), 2u);
    EXPECT_FLOAT_EQ(sprite->getBones()[1]->getPosition().x, 10.0f);

    // A playing video goes to the bone with the video anchor, centred on it.
    const auto& video = sprite->getVideo();
    ASSERT_TRUE(video);
    EXPECT_FLOAT_EQ(video->getFrameDuration(), kFrame);
    video->state = 1;
    sprite->setAnimation("marks", 0, 0);
    const cocos2d::CCNodePtr& anchorBone = sprite->getBones()[1];
    EXPECT_EQ(video->getParent(), anchorBone.get());
    EXPECT_FLOAT_EQ(video->getPosition().x, anchorBone->getContentSize().width / 2);
    // With the alternative anchor a bone without images takes it at its
    // corner.
    sprite->videoAltAnchor = true;
    sprite->setAnimation("alt", 0, 0);
    ASSERT_EQ(sprite->getBones().size(), 1u);
    EXPECT_EQ(video->getParent(), sprite->getBones()[0].get());
    EXPECT_TRUE(sprite->getBones()[0]->isVisible());
    EXPECT_EQ(video->getAnchorPoint().y, 1.0f);
    // A still pose stops it.
    sprite->showPose("alt");
    EXPECT_EQ(video->state, 0);
    EXPECT_FALSE(video->isVisible());
}

TEST_F(BattleSpriteTest, NotificationsQueuedOutsideUpdateRunAtTheNextAndAskTheDelegateThen)
{
    auto sprite = loadedSprite();
    sprite->setAnimation("attack_1", 6, 0); // contact at once
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(sprite->timedCallbackCount(), 1u);
    sprite->delegate = nullptr;
    sprite->update(0.0f);
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(sprite->timedCallbackCount(), 0u);

    sprite->delegate = &delegate;
    sprite->setAnimation("attack_1", 6, 0);
    sprite->update(0.0f);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"contact"});
}

TEST_F(BattleSpriteTest, ARequestBeforeLoadingIsReplayedWithoutItsTail)
{
    writeSkeleton("static/t/late.tar", figures::figureSpec(figures::FigureKind::BotBeast, "late", 2));
    auto sprite = BattleSprite::create();
    sprite->delegate = &delegate;
    EXPECT_EQ(sprite->setSkeleton("static/t/late.tar", nullptr), 2);
    sprite->setAnimation("idle", 3, 5);
    EXPECT_TRUE(sprite->isAnimationPending());
    EXPECT_FALSE(sprite->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return !delegate.calls.empty(); }));
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_FALSE(sprite->isAnimationPending());
    EXPECT_TRUE(sprite->isAnimationSelected());
    EXPECT_EQ(sprite->getCurrentFrame(), 3);
    EXPECT_EQ(sprite->getTailFrames(), 0);
    EXPECT_TRUE(sprite->isVisible());

    // The same package again: 0, the animation stops, nothing is loaded.
    EXPECT_EQ(sprite->setSkeleton("static/t/late.tar", nullptr), 0);
    EXPECT_FALSE(sprite->isAnimationSelected());
    EXPECT_EQ(sprite->getLoadState(), 2);
}

TEST_F(BattleSpriteTest, OnlyItsOwnSkeletonsEventCounts)
{
    auto sprite = loadedSprite();
    auto other = BattleSprite::create();
    other->delegate = &delegate;
    writePackage("static/t/slow.tar", figures::skeletonPackage(figures::figureSpec(figures::FigureKind::Mount, "m", 1)));
    EXPECT_EQ(other->setSkeleton("static/t/slow.tar", nullptr), 2);

    // A failure of a skeleton no sprite owns reaches every sprite's handler
    // and changes none.
    EventParams foreign;
    foreign["skid"] = other->getSkeleton()->skid() + 1000;
    foreign["success"] = false;
    Model::instance()->queueEvent(Evt::SkeletonLoaded, foreign);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(other->getLoadState(), 0);
    EXPECT_TRUE(delegate.calls.empty());
    ASSERT_TRUE(pumpUntil([&] { return !delegate.calls.empty(); }));
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_EQ(other->getLoadState(), 2);
    EXPECT_EQ(sprite->getLoadState(), 2);
}

TEST_F(BattleSpriteTest, FailedLoadsResetTheSpriteAndTellTheDelegate)
{
    struct Case {
        const char* name;
        std::function<int32_t(BattleSprite&)> dress;
        int32_t result;
    };
    const Case cases[] = {
        {"missing package", [](BattleSprite& s) { return s.setSkeleton("static/t/none.tar", nullptr); }, 2},
        {"unknown dragon form", [](BattleSprite& s) { return s.setDragonform(4242, {}, nullptr); }, 1},
        // No skeleton name and no template: nothing to load.
        {"no skeleton", [](BattleSprite& s) { return s.setCharacter(kMale, UserLooks(), {{7, kBodyMask}}, "", nullptr); },
         2},
    };
    for (const Case& c : cases) {
        delegate.calls.clear();
        auto sprite = BattleSprite::create();
        sprite->delegate = &delegate;
        sprite->setAnimation("idle", 0, 0);
        EXPECT_EQ(c.dress(*sprite), c.result) << c.name;
        ASSERT_TRUE(pumpUntil([&] { return !delegate.calls.empty(); })) << c.name;
        EXPECT_EQ(delegate.calls, std::vector<std::string>{"loaded 0"}) << c.name;
        EXPECT_EQ(sprite->getLoadState(), 1) << c.name;
        EXPECT_FALSE(sprite->isAnimationPending()) << c.name;
        EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty()) << c.name;
        pumpFrames(3);
        EXPECT_EQ(delegate.calls.size(), 1u) << c.name;
    }
}

TEST_F(BattleSpriteTest, ShowPoseShowsTheFirstFrameStill)
{
    auto sprite = loadedSprite();
    sprite->setAnimation("attack_1", 0, 0);
    sprite->showPose("idle");
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FALSE(sprite->isAnimationSelected());
    EXPECT_EQ(sprite->getBones().size(), 10u);
    sprite->update(1.0f);
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    EXPECT_TRUE(delegate.calls.empty());
}

} // namespace battle_sprite_test
