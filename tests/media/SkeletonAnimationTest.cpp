#include "FigurePackages.h"

#include "core/Updater.h"
#include "engine/CCData.h"
#include "media/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skeleton_animation_test {

using figures::BafBlock;
using figures::BafFile;
using figures::BafGroup;
using figures::BafRecord;
using figures::Bytes;

std::shared_ptr<cocos2d::CCData> bytesData(const Bytes& b) { return cocos2d::CCData::copyOf(b.data(), b.size()); }

void tick() { Updater::instance()->dispatchEvent(Evt::Update, EventParams{{"time", 0.04f}}); }

// Ticks until the animation is loaded (at most `limit` ticks); the number of
// ticks it took, or -1.
int ticksToLoad(SkeletonAnimation& a, int limit = 100000)
{
    for (int n = 1; n <= limit; ++n) {
        tick();
        if (a.isLoaded())
            return n;
    }
    return -1;
}

BafRecord record(int16_t frame, float x = 0, uint8_t flags = 0)
{
    BafRecord r;
    r.frameNumber = frame;
    r.x = x;
    r.flags = flags;
    return r;
}

// A file with one action "a" (id 4) of one part "p" (id 2) over the frames.
BafFile oneAction(std::vector<int16_t> frames)
{
    BafFile f;
    f.actions = {{4, "a", {}}};
    f.parts = {{2, "p", {}}};
    BafBlock block{4, {}, {}};
    BafGroup group{2, {}, {}};
    for (const int16_t n : frames)
        group.records.push_back(record(n, float(n)));
    block.groups.push_back(group);
    f.blocks.push_back(block);
    return f;
}

struct ReaderCase {
    const char* name;
    std::function<Bytes()> file;
    int ticks;      // ticks until loaded
    size_t records; // records read
    std::function<void(const SkeletonAnimation&)> check;
};

TEST(SkeletonAnimationTest, ReadsFilesOneBlockPerTick)
{
    const figures::FigureSpec humanoid = figures::figureSpec(figures::FigureKind::Humanoid, "h", 7);
    const auto& actions = figures::figureActions();
    size_t humanoidRecords = 0;
    for (const auto& a : actions)
        humanoidRecords += size_t(a.frames) * humanoid.parts.size();

    const ReaderCase cases[] = {
        {"generated humanoid", [&] { return figures::writeBaf(figures::figureAnimation(humanoid)); },
         int(actions.size()), humanoidRecords,
         [&](const SkeletonAnimation& a) {
             EXPECT_EQ(a.actionIds().size(), actions.size());
             EXPECT_EQ(a.partIds().size(), humanoid.parts.size());
             EXPECT_EQ(a.imageName(0), "h_legl.png");
             EXPECT_EQ(a.imageName(99), "");
             EXPECT_FALSE(a.partId("nothing"));
             const int16_t attack = *a.actionId("attack_1");
             ASSERT_EQ(a.actions().at(attack).size(), 12u);
             // The marks sit on the first part's record of their frame.
             const auto& frame6 = a.actions().at(attack).at(6);
             ASSERT_EQ(frame6.size(), humanoid.parts.size());
             EXPECT_EQ(a.records()[size_t(frame6[0])].flags, figures::kContactFlag);
             EXPECT_EQ(a.records()[size_t(frame6[1])].flags, 0);
             EXPECT_EQ(a.records()[size_t(a.actions().at(attack).at(3)[0])].flags, figures::kCentreFlag);
             const int16_t weapon = *a.partId("weapon1");
             EXPECT_EQ(a.parts().at(weapon).records.size(), humanoidRecords / humanoid.parts.size());
             EXPECT_EQ(a.records()[size_t(a.parts().at(weapon).records[0])].imageId, -1);
             EXPECT_EQ(a.reader(), nullptr);
         }},
        {"empty tables, count 0, ends after the header", [] { return figures::writeBaf(BafFile{}); }, 1, 0,
         [](const SkeletonAnimation& a) {
             ASSERT_EQ(a.actions().size(), 1u);
             EXPECT_TRUE(a.actions().at(0).empty());
         }},
        {"count 5 but cut after the header: loaded when the data ends",
         [] {
             BafFile f;
             f.actionCount = 5;
             return figures::writeBaf(f);
         },
         1, 0, [](const SkeletonAnimation& a) { EXPECT_EQ(a.actionsRead(), 1); }},
        {"a name running past the end is empty; the next entry follows the head",
         [] {
             BafFile f;
             f.actions = {{7, "", int16_t(100)}, {9, "ok", {}}};
             return figures::writeBaf(f);
         },
         1, 0,
         [](const SkeletonAnimation& a) {
             // The second entry's head and name were read where the first
             // name would have been; the tables after it read zeros.
             EXPECT_EQ(a.actionIds().at(""), 7);
             EXPECT_EQ(a.actionIds().at("ok"), 9);
         }},
        {"a negative name length is an empty name",
         [] {
             BafFile f;
             f.parts = {{3, "", int16_t(-4)}, {5, "leg", {}}};
             return figures::writeBaf(f);
         },
         1, 0, [](const SkeletonAnimation& a) { EXPECT_EQ(a.partIds().at("leg"), 5); }},
        {"a cut record keeps the defaults and ends the data",
         [] {
             Bytes b = figures::writeBaf(oneAction({0, 1, 2}));
             b.resize(b.size() - 31 - 15);
             return b;
         },
         1, 2,
         [](const SkeletonAnimation& a) {
             const PartRecord& cut = a.records()[1];
             EXPECT_EQ(cut.opacity, 0);
             EXPECT_EQ(cut.frameNumber, 0);
             EXPECT_EQ(cut.skewX, 1.0f);
             EXPECT_EQ(cut.scaleY, 1.0f);
             EXPECT_EQ(a.records()[0].x, 0.0f);
             EXPECT_EQ(a.actions().at(4).at(0).size(), 2u);
         }},
        {"duplicate action names: the first id; a duplicate action id: the last block",
         [] {
             BafFile f = oneAction({0, 1});
             f.actions.push_back({5, "a", {}});
             BafBlock again{4, {{2, {record(7)}, {}}}, {}};
             f.blocks.push_back(again);
             return figures::writeBaf(f);
         },
         2, 3,
         [](const SkeletonAnimation& a) {
             EXPECT_EQ(*a.actionId("a"), 4);
             ASSERT_EQ(a.actions().at(4).size(), 1u);
             EXPECT_EQ(a.actions().at(4).count(7), 1u);
             // The earlier block's records stay in the part's index.
             EXPECT_EQ(a.parts().at(2).records.size(), 3u);
         }},
        {"frames 0, 1 and 3: a frame count of 3", [] { return figures::writeBaf(oneAction({0, 1, 3})); }, 1, 3,
         [](const SkeletonAnimation& a) {
             const auto& frames = a.actions().at(4);
             EXPECT_EQ(frames.size(), 3u);
             EXPECT_EQ(frames.count(2), 0u);
             EXPECT_EQ(a.records()[size_t(frames.at(3)[0])].x, 3.0f);
         }},
        {"an id of -1 is no id",
         [] {
             BafFile f;
             f.actions = {{-1, "gone", {}}};
             return figures::writeBaf(f);
         },
         1, 0, [](const SkeletonAnimation& a) { EXPECT_FALSE(a.actionId("gone")); }},
        {"huge counts over little data: one tick, records in proportion to the data",
         [] {
             BafFile f = oneAction({0});
             f.actionCount = 32767;
             f.blocks[0].groupCount = 32767;
             f.blocks[0].groups[0].recordCount = 32767;
             return figures::writeBaf(f);
         },
         1, 2, [](const SkeletonAnimation& a) { EXPECT_LE(a.parts().size(), 1u); }},
        {"no data at all", [] { return Bytes(); }, 1, 0,
         [](const SkeletonAnimation& a) { EXPECT_TRUE(a.actionIds().empty()); }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto animation = SkeletonAnimation::create(bytesData(c.file()));
        EXPECT_FALSE(animation->isLoaded());
        EXPECT_EQ(ticksToLoad(*animation), c.ticks);
        EXPECT_EQ(animation->records().size(), c.records);
        EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, animation.get()));
        c.check(*animation);
    }
}

TEST(SkeletonAnimationTest, ReadsEveryRecordFieldAndKeepsTheBufferUntilLoaded)
{
    BafFile f = oneAction({0, 1});
    BafRecord& r = f.blocks[0].groups[0].records[1];
    r = BafRecord{-2.5f, 3.25f, 10.0f, -20.0f, 0.5f, 2.0f, 0xA2, 42, 17, 128, 1};
    f.blocks.push_back({6, {}, {}});
    f.actions.push_back({6, "b", {}});
    auto data = bytesData(figures::writeBaf(f));
    const std::weak_ptr<cocos2d::CCData> watch = data;
    const auto animation = SkeletonAnimation::create(data);
    data.reset();
    EXPECT_FALSE(watch.expired());
    tick();
    EXPECT_FALSE(animation->isLoaded());
    ASSERT_EQ(animation->records().size(), 2u);
    const PartRecord& p = animation->records()[1];
    EXPECT_EQ(p.x, -2.5f);
    EXPECT_EQ(p.y, 3.25f);
    EXPECT_EQ(p.skewX, 10.0f);
    EXPECT_EQ(p.skewY, -20.0f);
    EXPECT_EQ(p.scaleX, 0.5f);
    EXPECT_EQ(p.scaleY, 2.0f);
    EXPECT_EQ(p.flags, 0xA2);
    EXPECT_EQ(p.partFrame, 42);
    EXPECT_EQ(p.imageId, 17);
    EXPECT_EQ(p.opacity, 128);
    EXPECT_EQ(p.frameNumber, 1);
    EXPECT_EQ(p.anchorMode, 0);
    EXPECT_TRUE(p.attachedFrames.empty());
    tick();
    EXPECT_TRUE(animation->isLoaded());
    EXPECT_TRUE(animation->actions().at(6).empty());
    EXPECT_TRUE(watch.expired());
    // Further ticks read nothing.
    tick();
    EXPECT_EQ(animation->actionsRead(), 2);
}

TEST(SkeletonAnimationTest, DestroyedWhileReadingLeavesTheTick)
{
    auto animation = SkeletonAnimation::create(bytesData(figures::writeBaf(oneAction({0}))));
    const size_t before = Updater::instance()->listenerCount();
    animation.reset();
    EXPECT_EQ(Updater::instance()->listenerCount(), before - 1);
    tick();
}

} // namespace skeleton_animation_test
