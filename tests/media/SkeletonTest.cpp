#include "FigurePackages.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/Look.h"
#include "data/LookGroup.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "media/Skeleton.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonDecoration.h"
#include "resources/PlistReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace skeleton_test {

using figures::AtlasPicture;
using Frames = std::vector<std::shared_ptr<cocos2d::CCSpriteFrame>>;

void tick() { Updater::instance()->dispatchEvent(Evt::Update, EventParams{{"time", 0.04f}}); }

struct LoadedEvents : EventListener {
    std::vector<std::pair<int32_t, bool>> seen;
    LoadedEvents() { Model::instance()->addListener(Evt::SkeletonLoaded, this); }
    ~LoadedEvents() override { Model::instance()->removeListener(Evt::SkeletonLoaded, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        seen.emplace_back(getAnyValue<int32_t>(p, "skid", -1), getAnyValue<bool>(p, "success", false));
    }
};

std::shared_ptr<SkeletonDecoration> decoration(DecorationKind kind, std::vector<DecorationPart> parts,
                                               int32_t lookId = 0)
{
    auto d = std::make_shared<SkeletonDecoration>();
    d->kind = kind;
    d->parts = std::move(parts);
    d->lookId = lookId;
    return d;
}

core::Amf lookRow(int32_t id, int32_t group, bool skin)
{
    core::Amf a;
    a["id"] = core::Amf(id);
    a["lookGroupId"] = core::Amf(group);
    a["skin"] = core::Amf(skin);
    return a;
}

core::Amf groupRow(int32_t id, int32_t layer, bool painted, bool tinted)
{
    core::Amf a;
    a["id"] = core::Amf(id);
    a["layer"] = core::Amf(layer);
    a["painted"] = core::Amf(painted);
    a["tinted"] = core::Amf(tinted);
    return a;
}

// A figure with pair parts, an "a_" part for the right hand only and a
// weapon with the numbered forms 0 and 2; the first record of "body" in the
// first action shows no decoration image (partFrame 255).
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The package loader's hook (a process-wide singleton installs it)
        // comes back after the tests that replace it.
        savedResetHook = Skeleton::resetHook();
        Model::instance()->dispatchQueuedEvents();
        figure.name = "skt";
        const char* names[] = {"body", "handl", "handr", "a_handr", "weapon1", "weapon1_0", "weapon1_2", "head"};
        for (int16_t i = 0; i < 8; ++i) {
            const std::string n = names[i];
            const bool skin = n.rfind("a_", 0) != 0 && n.rfind("weapon", 0) != 0;
            figure.parts.push_back({n, i, 0, 0, 6, 6, figures::paletteColour(3, i), skin});
        }
        figures::BafFile file = figures::figureAnimation(figure);
        file.blocks[0].groups[0].records[0].partFrame = PartRecord::NoPartFrame;
        const figures::Bytes baf = figures::writeBaf(file);
        animation = SkeletonAnimation::create(cocos2d::CCData::copyOf(baf.data(), baf.size()));
        while (!animation->isLoaded())
            tick();

        std::vector<AtlasPicture> pictures;
        for (const auto& p : figure.parts) {
            if (p.skinImage)
                pictures.push_back({figures::skinFrameName(figure, p), 6, 6, p.rgb});
        }
        for (const auto& d : {figures::slotItemDecoration("skt_item", 1), figures::slotItemDecoration("skt_mail", 2),
                              figures::weaponDecoration("skt_sword", {"weapon1"}, 3, 4),
                              figures::lookDecoration("skt_hair", {"head", "hand"}, 5),
                              figures::lookDecoration("skt_face", {"head"}, 6),
                              figures::lookDecoration("skt_tone", {"body"}, 7)})
            pictures.insert(pictures.end(), d.pictures.begin(), d.pictures.end());
        // A bow whose atlas has the female frames only.
        for (uint8_t f = 0; f < 2; ++f)
            pictures.push_back({figures::femaleWeaponFrameName("skt_bow", "weapon1", f), 4, 4, 8});
        registerFrames(pictures);

        AmfLongMap<Look> looks;
        looks.emplace(1, Look::fromAmf(lookRow(1, 10, false)));  // group layer 5, painted
        looks.emplace(2, Look::fromAmf(lookRow(2, 11, false)));  // group layer 2, tinted
        looks.emplace(3, Look::fromAmf(lookRow(3, 10, true)));   // a skin look
        looks.emplace(4, Look::fromAmf(lookRow(4, 99, false)));  // a look without group
        AmfLongMap<LookGroup> groups;
        groups.emplace(10, LookGroup::fromAmf(groupRow(10, 5, true, false)));
        groups.emplace(11, LookGroup::fromAmf(groupRow(11, 2, false, true)));
        World::instance().setLooks(std::move(looks));
        World::instance().setLookGroups(std::move(groups));
    }

    void TearDown() override
    {
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromTexture(texture);
        World::instance().setLooks({});
        World::instance().setLookGroups({});
        Skeleton::setResetHook(savedResetHook);
        Model::instance()->dispatchQueuedEvents();
    }

    void registerFrames(const std::vector<AtlasPicture>& pictures)
    {
        const figures::Atlas atlas = figures::buildAtlas(pictures, "t.pvr.ccz");
        const auto dict = readPlistDictionary(cocos2d::CCData::copyOf(atlas.plist.data(), atlas.plist.size()));
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, texture);
    }

    static std::shared_ptr<cocos2d::CCSpriteFrame> frame(const std::string& name)
    {
        return cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }

    // The skeleton's record of the part in the frame of the action.
    static const PartRecord& recordOf(const Skeleton& s, const std::string& action, int16_t frameNumber,
                                      const std::string& part)
    {
        const int16_t partId = *s.animation()->partId(part);
        const auto& indices = s.actions().at(*s.animation()->actionId(action)).at(frameNumber);
        const auto& ofPart = s.partIndex().at(partId).records;
        for (const int32_t i : indices) {
            if (std::find(ofPart.begin(), ofPart.end(), i) != ofPart.end())
                return s.records()[size_t(i)];
        }
        static const PartRecord none;
        ADD_FAILURE() << "no record of " << part;
        return none;
    }

    // Dresses a skeleton with the decorations, ticking until it is loaded.
    std::shared_ptr<Skeleton> dressed(const std::vector<std::shared_ptr<SkeletonDecoration>>& decorations,
                                      bool female = false)
    {
        auto s = Skeleton::create();
        s->setAnimation(animation);
        for (const auto& d : decorations)
            s->addDecoration(d);
        s->setFemale(female);
        s->start();
        for (int n = 0; n < 100 && s->state() != Skeleton::Loaded; ++n)
            tick();
        EXPECT_EQ(s->state(), Skeleton::Loaded);
        return s;
    }

    static Frames framesOf(const PartRecord& r)
    {
        Frames out;
        for (const auto& a : r.attachedFrames)
            out.push_back(a.frame);
        return out;
    }

    figures::FigureSpec figure;
    std::shared_ptr<SkeletonAnimation> animation;
    std::shared_ptr<cocos2d::CCTexture2D> texture = std::make_shared<cocos2d::CCTexture2D>();
    std::function<void(int32_t)> savedResetHook;
};

TEST_F(SkeletonTest, BindsLooksFirstByLayerThenTheRestInOrder)
{
    const auto base = decoration(DecorationKind::Base, {});
    const auto weapon = decoration(DecorationKind::Weapon, {});
    const auto layer5 = decoration(DecorationKind::GroupLook, {}, 1);
    const auto skin = decoration(DecorationKind::SkinLook, {}, 3);
    const auto layer2 = decoration(DecorationKind::GroupLook, {}, 2);
    const auto item = decoration(DecorationKind::SlotItem, {});
    const auto noGroup = decoration(DecorationKind::GroupLook, {}, 4);
    const auto skin2 = decoration(DecorationKind::SkinLook, {}, 77);
    auto s = Skeleton::create();
    s->setAnimation(animation);
    for (const auto& d : {base, weapon, layer5, skin, layer2, item, noGroup, skin2})
        s->addDecoration(d);
    EXPECT_EQ(s->state(), Skeleton::Waiting);
    tick();
    EXPECT_EQ(s->state(), Skeleton::Waiting);
    s->start();
    tick();
    ASSERT_EQ(s->state(), Skeleton::Binding);
    const std::vector<std::shared_ptr<SkeletonDecoration>> order(s->sortedDecorations().begin(),
                                                                 s->sortedDecorations().end());
    const std::vector<std::shared_ptr<SkeletonDecoration>> expected = {skin,  skin2, layer2, layer5,
                                                                       base,  weapon, item,  noGroup};
    EXPECT_EQ(order, expected);
}

TEST_F(SkeletonTest, BaseBindsFourPartsPerTickAndAnnouncesOnce)
{
    LoadedEvents events;
    auto s = Skeleton::create();
    s->setAnimation(animation);
    s->addDecoration(decoration(DecorationKind::Base, {}));
    s->start();
    tick(); // copies the animation
    const auto boundParts = [&] {
        int n = 0;
        for (const auto& e : s->partIndex())
            n += e.second.bound ? 1 : 0;
        return n;
    };
    EXPECT_EQ(boundParts(), 0);
    tick();
    EXPECT_EQ(boundParts(), 4);
    EXPECT_EQ(s->sortedDecorations().size(), 1u);
    tick(); // the last four of the eight parts: complete
    EXPECT_EQ(boundParts(), 8);
    EXPECT_TRUE(s->sortedDecorations().empty());
    EXPECT_EQ(s->state(), Skeleton::Binding);
    tick();
    EXPECT_EQ(s->state(), Skeleton::Loaded);
    EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, s.get()));
    EXPECT_TRUE(events.seen.empty()); // queued, not dispatched
    Model::instance()->dispatchQueuedEvents();
    tick();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(events.seen, (std::vector<std::pair<int32_t, bool>>{{s->skid(), true}}));

    // Skin images: every record of a skin part shows its own image, even the
    // one without a decoration image; the weapon parts have none.
    const PartRecord& body0 = recordOf(*s, "enter", 0, "body");
    EXPECT_EQ(framesOf(body0), Frames{frame("skt_body.png")});
    EXPECT_EQ(body0.attachedFrames[0].tint, TintKind::None);
    EXPECT_TRUE(recordOf(*s, "idle", 3, "weapon1").attachedFrames.empty());
    // The animation's own records stay bare.
    for (const auto& r : animation->records())
        ASSERT_TRUE(r.attachedFrames.empty());
}

TEST_F(SkeletonTest, WithoutDecorationsLoadsOnTheSecondTick)
{
    auto s = Skeleton::create();
    s->setAnimation(animation);
    s->start();
    tick();
    EXPECT_EQ(s->state(), Skeleton::Binding);
    tick();
    EXPECT_EQ(s->state(), Skeleton::Loaded);
}

TEST_F(SkeletonTest, WaitsForTheAnimationToFinishReading)
{
    const figures::Bytes baf = figures::writeBaf(figures::figureAnimation(figure));
    auto reading = SkeletonAnimation::create(cocos2d::CCData::copyOf(baf.data(), baf.size()));
    auto s = Skeleton::create();
    s->setAnimation(reading);
    s->start();
    // The skeleton subscribed after the animation, so it sees the last block
    // in the same tick.
    int ticks = 0;
    while (s->state() == Skeleton::Ready && ticks < 100) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, int(figures::figureActions().size()));
    EXPECT_EQ(s->records().size(), reading->records().size());
}

TEST_F(SkeletonTest, SlotItemsUsePairsAndTheAboveParts)
{
    const auto s = dressed({decoration(DecorationKind::SlotItem, {{"hand", "skt_item", true, true, false}}),
                            decoration(DecorationKind::SlotItem, {{"body", "skt_mail", false, false, false}})});
    // attack_1 has 12 frames: partFrame 0 below frame 6, 1 from it.
    EXPECT_EQ(framesOf(recordOf(*s, "attack_1", 2, "handl")), Frames{frame("skt_item_00.png")});
    EXPECT_EQ(framesOf(recordOf(*s, "attack_1", 7, "handl")), Frames{frame("skt_item_01.png")});
    EXPECT_EQ(framesOf(recordOf(*s, "attack_1", 2, "a_handr")), Frames{frame("skt_item_00.png")});
    EXPECT_TRUE(recordOf(*s, "attack_1", 2, "handr").attachedFrames.empty());
    // partFrame 255: no decoration image.
    EXPECT_TRUE(recordOf(*s, "enter", 0, "body").attachedFrames.empty());
    EXPECT_EQ(framesOf(recordOf(*s, "enter", 1, "body")), Frames{frame("skt_mail_00.png")});
}

TEST_F(SkeletonTest, WeaponsBindNumberedPartsAndFemaleVariants)
{
    const DecorationPart sword{"weapon1", "skt_sword", false, false, false};
    const DecorationPart bow{"weapon1", "skt_bow", false, false, false};
    struct Case {
        const char* name;
        DecorationPart part;
        bool female;
        const char* expected; // frame of weapon1 in frame 0, or none
    };
    const Case cases[] = {
        {"male sword", sword, false, "skt_sword_weapon1_00.png"},
        {"female sword: the _f variant", sword, true, "skt_sword_fweapon1_00.png"},
        {"female bow with only _f frames", bow, true, "skt_bow_fweapon1_00.png"},
        {"male bow: nothing", bow, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = dressed({decoration(DecorationKind::Weapon, {c.part})}, c.female);
        for (const char* part : {"weapon1", "weapon1_0"}) {
            const PartRecord& r = recordOf(*s, "idle", 0, part);
            if (c.expected) {
                EXPECT_EQ(framesOf(r), Frames{frame(c.expected)});
                EXPECT_EQ(r.anchorMode, 1);
            } else {
                EXPECT_TRUE(r.attachedFrames.empty());
                EXPECT_EQ(r.anchorMode, 0);
            }
        }
        // Number 1 is missing, so number 2 is not part of the weapon.
        EXPECT_TRUE(recordOf(*s, "idle", 0, "weapon1_2").attachedFrames.empty());
    }
}

TEST_F(SkeletonTest, LooksTakeTheirTintAndStackInBindingOrder)
{
    const auto s = dressed({
        decoration(DecorationKind::Base, {}),
        decoration(DecorationKind::GroupLook, {{"head", "skt_hair", false, false, false}}, 1), // painted: hair
        decoration(DecorationKind::GroupLook, {{"head", "skt_face", false, false, false},
                                               {"hand", "skt_hair", false, false, false}},
                   2), // tinted: skin
        decoration(DecorationKind::SkinLook, {{"body", "skt_tone", false, false, false}}, 3), // skin: skin
        decoration(DecorationKind::SkinLook, {{"head", "skt_hair", false, false, false}}, 1), // not skin: none
    });
    const PartRecord& head = recordOf(*s, "idle", 0, "head");
    ASSERT_EQ(head.attachedFrames.size(), 4u);
    // Skin look, group layer 2, group layer 5, then the base skin.
    EXPECT_EQ(head.attachedFrames[0].frame, frame("skt_hair_head_00.png"));
    EXPECT_EQ(head.attachedFrames[0].tint, TintKind::None);
    EXPECT_EQ(head.attachedFrames[1].frame, frame("skt_face_head_00.png"));
    EXPECT_EQ(head.attachedFrames[1].tint, TintKind::Skin);
    EXPECT_EQ(head.attachedFrames[2].frame, frame("skt_hair_head_00.png"));
    EXPECT_EQ(head.attachedFrames[2].tint, TintKind::Hair);
    EXPECT_EQ(head.attachedFrames[3].frame, frame("skt_head.png"));
    // A look on a pair binds both sides.
    EXPECT_EQ(recordOf(*s, "idle", 0, "handl").attachedFrames[0].frame, frame("skt_hair_hand_00.png"));
    EXPECT_EQ(recordOf(*s, "idle", 0, "handr").attachedFrames[0].frame, frame("skt_hair_hand_00.png"));
    const PartRecord& body = recordOf(*s, "idle", 0, "body");
    ASSERT_EQ(body.attachedFrames.size(), 2u);
    EXPECT_EQ(body.attachedFrames[0].tint, TintKind::Skin);
}

TEST_F(SkeletonTest, FrameDigitsFollowThePartFrame)
{
    EXPECT_EQ(Skeleton::frameDigits(7), "07");
    EXPECT_EQ(Skeleton::frameDigits(42), "42");
    EXPECT_EQ(Skeleton::frameDigits(0), "00");
}

TEST_F(SkeletonTest, ResetForgetsTheLoadAndNotifies)
{
    LoadedEvents events;
    std::vector<int32_t> dropped;
    Skeleton::setResetHook([&](int32_t skid) { dropped.push_back(skid); });
    auto s = dressed({decoration(DecorationKind::Base, {})}, true);
    Model::instance()->dispatchQueuedEvents();
    events.seen.clear();
    s->reset(true);
    EXPECT_EQ(s->state(), Skeleton::Waiting);
    EXPECT_FALSE(s->isFemale());
    EXPECT_FALSE(s->animation());
    EXPECT_TRUE(s->decorations().empty());
    EXPECT_TRUE(s->records().empty());
    EXPECT_TRUE(s->actions().empty());
    EXPECT_EQ(dropped, std::vector<int32_t>{s->skid()});
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(events.seen, (std::vector<std::pair<int32_t, bool>>{{s->skid(), false}}));

    // Reset while binding leaves the tick; without notify nothing is queued.
    auto t = Skeleton::create();
    t->setAnimation(animation);
    t->start();
    t->reset(false);
    EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, t.get()));
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(events.seen.size(), 1u);
    EXPECT_NE(t->skid(), s->skid());
}

} // namespace skeleton_test
