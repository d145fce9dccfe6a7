#include "FigureTestSupport.h"

#include "media/Skeleton.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonDecoration.h"

#include <set>
#include <sstream>

namespace character_dressing_test {

using namespace figuretest;

const char* kindName(DecorationKind kind)
{
    switch (kind) {
    case DecorationKind::Base: return "base";
    case DecorationKind::SkinLook: return "skin";
    case DecorationKind::GroupLook: return "group";
    case DecorationKind::SlotItem: return "slot";
    case DecorationKind::Weapon: return "weapon";
    }
    return "?";
}

// "kind part part ..." with "+a" / "+p" after parts drawn above / in pairs.
std::string describe(const DecorationLoad& load)
{
    std::ostringstream os;
    os << kindName(load.kind);
    for (const DecorationPart& p : load.parts)
        os << " " << p.partName << (p.above ? "+a" : "") << (p.pair ? "+p" : "") << "@" << p.framePrefix;
    return os.str();
}

class CharacterDressing : public FigureFixture {
protected:
    void SetUp() override
    {
        FigureFixture::SetUp();
        setItems({
            amfObject({{"id", 10}, {"packMobile", "static/t/armour_m.tar"}, {"fPackMobile", "static/t/armour_f.tar"}}),
            amfObject({{"id", 11}, {"packMobile", "static/t/helm.tar"}, {"helmHair", false}}),
            amfObject({{"id", 12}, {"packMobile", "static/t/hat.tar"}, {"helmHair", true}}),
            amfObject({{"id", 13}, {"packMobile", "static/t/sword.tar"}, {"weaponType", 1}}),
            amfObject({{"id", 14}, {"packMobile", "static/t/shield.tar"}, {"weaponType", 2}}),
            amfObject({{"id", 15}, {"packMobile", "static/t/gloves.tar"}}),
            amfObject({{"id", 16}, {"pack", "static/t/old.tar"}, {"fPack", "static/t/old_f.tar"}}),
            amfObject({{"id", 17}, {"weaponType", 2}}),
        });
        setLooks({
            amfObject({{"id", 1}, {"swfMobile", "static/t/hair1.tar"}, {"lookGroupId", kHairGroup}}),
            amfObject({{"id", 2}, {"swfMobile", "static/t/skin2.tar"}, {"lookGroupId", kFaceGroup}, {"skin", true}}),
            amfObject({{"id", 3}, {"swfMobile", ""}, {"lookGroupId", kFaceGroup}}),
        });
        setSkeletons({
            amfObject({{"gender", kMale}, {"type", 0}, {"fileAndroid", "static/t/male0.tar"}}),
            amfObject({{"gender", kMale}, {"type", 1}, {"fileAndroid", "static/t/male1.tar"}}),
            amfObject({{"gender", kMale}, {"type", 3}, {"fileAndroid", "static/t/male3.tar"}}),
            amfObject({{"gender", kFemale}, {"type", 0}, {"fileAndroid", "static/t/female0.tar"}}),
            amfObject({{"gender", kFemale}, {"type", 3}, {"fileAndroid", "static/t/female3.tar"}}),
        });
    }
};

// What each dressing asks for, read from the loader right after the call.
TEST_F(CharacterDressing, PackagesChosenForAFigure)
{
    const std::string body = "static/data/arena/male_default_body.tar";
    const std::string fbody = "static/data/arena/female_default_body.tar";
    const std::string hair = "static/t/hair1.tar";
    const std::string skin = "static/t/skin2.tar";
    const std::string skinParts = "skin leg@skin2 hand@skin2 body@skin2 head@skin2";
    struct Case {
        const char* name;
        int32_t kind;
        std::map<int32_t, int32_t> items;
        std::string skeletonName;
        std::string skeleton;
        bool female;
        std::map<std::string, std::string> decorations; // besides the skeleton's skin
    };
    const Case cases[] = {
        {"male without items", kMale, {}, "", "static/t/male0.tar", false,
         {{body, "slot body@male_default_body_body"}, {hair, "group head@hair1"}, {skin, skinParts}}},
        {"female body item", kFemale, {{10, kBodyMask}}, "", "static/t/female0.tar", true,
         {{"static/t/armour_f.tar", "slot body@armour_f_body"}, {hair, "group head@hair1"}, {skin, skinParts}}},
        {"female item without female package", kFemale, {{15, 32}}, "", "static/t/female0.tar", true,
         {{"static/t/gloves.tar", "slot leg+p@gloves_leg hand+a+p@gloves_hand"},
          {fbody, "slot body@female_default_body_body"},
          {hair, "group head@hair1"},
          {skin, skinParts}}},
        {"helmet hides hair", kMale, {{11, kHeadMask}}, "", "static/t/male0.tar", false,
         {{"static/t/helm.tar", "slot head@helm_head"}, {body, "slot body@male_default_body_body"}, {skin, skinParts}}},
        {"hat keeps hair", kMale, {{12, kHeadMask}}, "", "static/t/male0.tar", false,
         {{"static/t/hat.tar", "slot head@hat_head"},
          {body, "slot body@male_default_body_body"},
          {hair, "group head@hair1"},
          {skin, skinParts}}},
        {"two weapon types pick type 3", kMale, {{13, 7}, {14, 4}}, "", "static/t/male3.tar", false,
         {{"static/t/sword.tar", "weapon weapon1@sword"},
          {"static/t/shield.tar", "weapon weapon2@shield"},
          {body, "slot body@male_default_body_body"},
          {hair, "group head@hair1"},
          {skin, skinParts}}},
        {"slot mask 2 is the first weapon", kMale, {{13, 2}}, "", "static/t/male1.tar", false,
         {{"static/t/sword.tar", "weapon weapon1@sword"},
          {body, "slot body@male_default_body_body"},
          {hair, "group head@hair1"},
          {skin, skinParts}}},
        {"no skeleton template", kFemale, {{13, 7}, {17, 4}, {99, 2}}, "", "", true, {}},
        {"desktop package", kFemale, {{16, kBodyMask}, {17, 4}, {99, 2}}, "", "static/t/female0.tar", true,
         {{"static/t/old_f.tar", "slot body@old_f_body"}, {hair, "group head@hair1"}, {skin, skinParts}}},
        {"named skeleton", kMale, {{16, kBodyMask}}, "static/t/custom_ui.tar", "static/t/custom_ui.tar", false,
         {{"static/t/old.tar", "slot body@old_body"}, {hair, "group head@hair1"}, {skin, skinParts}}},
    };
    for (const Case& c : cases) {
        drainReads();
        auto sprite = BattleSprite::create();
        const int32_t result = sprite->setCharacter(c.kind, appearance({3, 2, 1}), c.items, c.skeletonName, nullptr);
        const auto& manager = *BinaryBattleManager::instance();
        EXPECT_EQ(sprite->getSkeleton()->isFemale(), c.female && !c.skeleton.empty()) << c.name;
        EXPECT_EQ(sprite->isUiVariant(), c.skeletonName.find("_ui") != std::string::npos) << c.name;
        std::map<std::string, std::string> asked;
        for (const auto& entry : manager.pendingDecorations)
            asked[entry.first] = describe(entry.second);
        std::map<std::string, std::string> expected = c.decorations;
        if (c.skeleton.empty()) {
            // Nothing to load: the load failed at once.
            EXPECT_EQ(result, 2) << c.name;
            EXPECT_TRUE(manager.requests.empty()) << c.name;
            EXPECT_TRUE(asked.empty()) << c.name;
            continue;
        }
        expected[c.skeleton] = "base";
        EXPECT_EQ(result, 2) << c.name;
        EXPECT_EQ(asked, expected) << c.name;
        ASSERT_EQ(manager.requests.size(), 1u) << c.name;
        // The skeleton package twice (animation and skin), every other once.
        std::multiset<std::string> pending(manager.requests[0].pendingUrls.begin(),
                                           manager.requests[0].pendingUrls.end());
        EXPECT_EQ(pending.count(c.skeleton), 2u) << c.name;
        EXPECT_EQ(pending.size(), expected.size() + 1) << c.name;
        sprite.reset();
        EXPECT_TRUE(manager.requests.empty()) << c.name;
    }
}

TEST_F(CharacterDressing, TheSameFigureAgainLoadsNothing)
{
    auto sprite = BattleSprite::create();
    const std::map<int32_t, int32_t> items{{10, kBodyMask}};
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({1}), items, "", nullptr), 2);
    const size_t pending = BinaryBattleManager::instance()->requests[0].pendingUrls.size();

    // The same kind, look ids, items and skeleton: only the colours and the
    // render texture are taken over.
    core::Amf red = core::Amf::makeArray();
    red["hairColor"] = int32_t(0xFF0000);
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({1}, red), items, "", nullptr), 0);
    EXPECT_EQ(sprite->getHairColor(), (cocos2d::ccColor3B{255, 0, 0}));
    EXPECT_EQ(BinaryBattleManager::instance()->requests[0].pendingUrls.size(), pending);

    // Without a colour the hair is grey; a text colour is read as a number.
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({1}), items, "", nullptr), 0);
    EXPECT_EQ(sprite->getHairColor(), (cocos2d::ccColor3B{0x5D, 0x5D, 0x5D}));
    core::Amf text = core::Amf::makeArray();
    text["hairColor"] = "255";
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({1}, text), items, "", nullptr), 0);
    EXPECT_EQ(sprite->getHairColor(), (cocos2d::ccColor3B{0, 0, 255}));
    EXPECT_EQ(sprite->getSkinColor(), cocos2d::engineColors::white);

    // Anything else differing dresses again.
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({1, 2}), items, "", nullptr), 2);
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({1, 2}), {{10, kHeadMask}}, "", nullptr), 2);
    EXPECT_EQ(sprite->setCharacter(kFemale, appearance({1, 2}), {{10, kHeadMask}}, "", nullptr), 2);
    EXPECT_EQ(sprite->setCharacter(kFemale, appearance({1, 2}), {{10, kHeadMask}}, "static/t/x.tar", nullptr), 2);
    EXPECT_EQ(BinaryBattleManager::instance()->requests.size(), 1u);
}

// ---- Package loading

class PackageLoading : public CharacterDressing {
protected:
    void writeFigure()
    {
        writeSkeleton("static/t/male0.tar", figures::figureSpec(figures::FigureKind::Humanoid, "male0", 4));
        writePackage("static/t/armour_m.tar",
                     figures::decorationPackage(figures::slotItemDecoration("armour_m_body", 0x20C040)));
        writePackage("static/t/hair1.tar",
                     figures::decorationPackage(figures::lookDecoration("hair1", {"head"}, 0xC02080)));
    }
    std::shared_ptr<BattleSprite> dressed(RecordingDelegate& d, std::map<int32_t, int32_t> items = {{10, kBodyMask}})
    {
        auto sprite = BattleSprite::create();
        sprite->delegate = &d;
        EXPECT_EQ(sprite->setCharacter(kMale, appearance({1}), items, "", nullptr), 2);
        return sprite;
    }
};

TEST_F(PackageLoading, EveryUrlIsReadOnceForAllItsFigures)
{
    writeFigure();
    ReadCounter reads;
    RecordingDelegate d1, d2;
    auto a = dressed(d1);
    auto b = dressed(d2);
    ASSERT_TRUE(pumpUntil([&] { return !d1.calls.empty() && !d2.calls.empty(); }));
    EXPECT_EQ(d1.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_EQ(d2.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_EQ(reads.reads, (std::map<std::string, int>{
                               {"static/t/male0.tar", 1}, {"static/t/armour_m.tar", 1}, {"static/t/hair1.tar", 1}}));
    EXPECT_EQ(a->getSkeleton()->animation(), b->getSkeleton()->animation());
    EXPECT_EQ(a->getSkeleton()->decorations().size(), 3u);
    EXPECT_EQ(a->getSkeleton()->decorations(), b->getSkeleton()->decorations());
    EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty());
    EXPECT_TRUE(BinaryBattleManager::instance()->pendingDecorations.empty());

    // A third figure comes from the caches: result 1, no read.
    RecordingDelegate d3;
    auto c = BattleSprite::create();
    c->delegate = &d3;
    EXPECT_EQ(c->setCharacter(kMale, appearance({1}), {{10, kBodyMask}}, "", nullptr), 1);
    ASSERT_TRUE(pumpUntil([&] { return !d3.calls.empty(); }));
    EXPECT_EQ(d3.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_EQ(reads.reads.size(), 3u);
    EXPECT_EQ(reads.reads["static/t/male0.tar"], 1);
}

TEST_F(PackageLoading, ABrokenPackageFailsEveryFigureWaitingForIt)
{
    struct Case {
        const char* name;
        std::function<void()> write;
        bool animationCached;
    };
    const Case cases[] = {
        {"missing skeleton package",
         [this] {
             writeFigure();
             std::remove((root->path() + "/static/t/male0.tar").c_str());
         },
         false},
        {"511 bytes",
         [this] {
             writeFigure();
             writePackage("static/t/male0.tar", figures::Bytes(511, 0));
         },
         false},
        {"512 bytes without members",
         [this] {
             writeFigure();
             writePackage("static/t/male0.tar", figures::Bytes(512, 0));
         },
         false},
        {"skeleton without its atlas description",
         [this] {
             writeFigure();
             const auto spec = figures::figureSpec(figures::FigureKind::Humanoid, "male0", 4);
             const figures::Atlas skin = figures::figureSkin(spec);
             writePackage("static/t/male0.tar",
                            figures::writeTar({{"actions.baf", figures::writeBaf(figures::figureAnimation(spec))},
                                               {"skin.pvr.ccz", skin.pvrCcz}}));
         },
         true},
        {"item atlas that does not unpack",
         [this] {
             writeFigure();
             const figures::Atlas atlas =
                 figures::buildAtlas(figures::slotItemDecoration("armour_m_body", 1).pictures, "atlas.pvr.ccz");
             writePackage("static/t/armour_m.tar",
                            figures::writeTar({{"atlas.pvr.ccz", figures::Bytes(300, 7)}, {"atlas.pvr.plist", atlas.plist}}));
         },
         true},
    };
    for (const Case& c : cases) {
        drainReads();
        c.write();
        RecordingDelegate d1, d2;
        auto a = dressed(d1);
        auto b = dressed(d2);
        ASSERT_TRUE(pumpUntil([&] { return !d1.calls.empty() && !d2.calls.empty(); })) << c.name;
        EXPECT_EQ(d1.calls, std::vector<std::string>{"loaded 0"}) << c.name;
        EXPECT_EQ(d2.calls, std::vector<std::string>{"loaded 0"}) << c.name;
        EXPECT_EQ(bool(SkeletonAnimationManager::instance()->find("static/t/male0.tar")), c.animationCached) << c.name;
        pumpFrames(20);
        EXPECT_EQ(d1.calls.size(), 1u) << c.name;
        EXPECT_TRUE(BinaryBattleManager::instance()->requests.empty()) << c.name;
        EXPECT_EQ(a->getLoadState(), 1) << c.name;
    }
}

// A package that failed is read again by the next figure that needs it.
TEST_F(PackageLoading, AFailedPackageIsFetchedAgainByTheNextFigure)
{
    writeFigure();
    const figures::Atlas atlas =
        figures::buildAtlas(figures::slotItemDecoration("armour_m_body", 0x20C040).pictures, "atlas.pvr.ccz");
    writePackage("static/t/armour_m.tar",
                 figures::writeTar({{"atlas.pvr.ccz", figures::Bytes(300, 7)}, {"atlas.pvr.plist", atlas.plist}}));
    RecordingDelegate d1;
    auto first = dressed(d1);
    ASSERT_TRUE(pumpUntil([&] { return !d1.calls.empty(); }));
    EXPECT_EQ(d1.calls, std::vector<std::string>{"loaded 0"});
    for (int i = 0; i < 60; ++i) {
        pumpFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    writeFigure();
    RecordingDelegate d2;
    auto second = dressed(d2);
    ASSERT_TRUE(pumpUntil([&] { return !d2.calls.empty(); }));
    EXPECT_EQ(d2.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_EQ(second->getSkeleton()->decorations().size(), 3u);
}

TEST_F(PackageLoading, AWeaponWhoseAtlasCannotBeDecodedStillDresses)
{
    writeFigure();
    const figures::Atlas atlas = figures::buildAtlas(
        figures::weaponDecoration("sword", {"weapon1"}, 0x3050E0, std::nullopt).pictures, "atlas.pvr.ccz");
    const std::string emptyPlist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict></dict></plist>";
    struct Case {
        const char* name;
        figures::Bytes texture;
        figures::Bytes plist;
    };
    const Case cases[] = {
        {"texture that does not unpack", figures::Bytes(300, 7), atlas.plist},
        {"empty atlas description", atlas.pvrCcz, figures::Bytes(emptyPlist.begin(), emptyPlist.end())},
    };
    // The sword (weapon type 1) picks the skeleton of type 1.
    writeSkeleton("static/t/male1.tar", figures::figureSpec(figures::FigureKind::Humanoid, "male1", 4));
    for (const Case& c : cases) {
        drainReads();
        writePackage("static/t/sword.tar",
                     figures::writeTar({{"atlas.pvr.ccz", c.texture}, {"atlas.pvr.plist", c.plist}}));
        RecordingDelegate d;
        auto sprite = dressed(d, {{10, kBodyMask}, {13, 7}});
        ASSERT_TRUE(pumpUntil([&] { return !d.calls.empty(); })) << c.name;
        EXPECT_EQ(d.calls, std::vector<std::string>{"loaded 1"}) << c.name;
        std::shared_ptr<SkeletonDecoration> weapon;
        for (const auto& decoration : sprite->getSkeleton()->decorations())
            if (decoration->kind == DecorationKind::Weapon)
                weapon = decoration;
        ASSERT_TRUE(weapon) << c.name;
        EXPECT_FALSE(weapon->framesLoaded) << c.name;
        EXPECT_EQ(sprite->getSkeleton()->decorations().size(), 4u) << c.name;
    }
}

TEST_F(PackageLoading, AnswersAfterClearAreIgnored)
{
    writeFigure();
    RecordingDelegate d;
    auto sprite = dressed(d);
    BinaryBattleManager::instance()->clear();
    for (int i = 0; i < 200; ++i) {
        pumpFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(d.calls.empty());
    EXPECT_FALSE(SkeletonAnimationManager::instance()->find("static/t/male0.tar"));
    EXPECT_FALSE(SkeletonDecorationManager::instance()->find("static/t/hair1.tar"));
    EXPECT_TRUE(BinaryBattleManager::instance()->pendingDecorations.empty());

    // After the log-out a new dressing fetches its packages again.
    EXPECT_EQ(sprite->setCharacter(kMale, appearance({}), {{10, kBodyMask}}, "", nullptr), 2);
    ASSERT_TRUE(pumpUntil([&] { return !d.calls.empty(); }));
    EXPECT_EQ(d.calls, std::vector<std::string>{"loaded 1"});
}

TEST_F(PackageLoading, DragonformsAndSkeletons)
{
    AmfLongMap<BotTpl> bots;
    bots[5] = readBotTpl(amfObject({{"id", 5}, {"fightSwfMobile", "static/t/dragon.tar"}}));
    bots[6] = readBotTpl(amfObject({{"id", 6}}));
    World::instance().setBotTpls(std::move(bots));
    writeSkeleton("static/t/dragon.tar", figures::figureSpec(figures::FigureKind::Dragonform, "dragon", 6));
    writePackage("static/t/sword.tar",
                 figures::decorationPackage(figures::weaponDecoration("sword", {"weapon1"}, 0x3050E0, std::nullopt)));
    writePackage("static/t/gloves.tar", figures::decorationPackage(figures::slotItemDecoration("gloves_leg", 0x808020)));

    RecordingDelegate d;
    auto sprite = BattleSprite::create();
    sprite->delegate = &d;
    EXPECT_EQ(sprite->setDragonform(5, {{13, 7}, {15, 64}}, nullptr), 2);
    std::map<std::string, std::string> asked;
    for (const auto& entry : BinaryBattleManager::instance()->pendingDecorations)
        asked[entry.first] = describe(entry.second);
    EXPECT_EQ(asked, (std::map<std::string, std::string>{{"static/t/dragon.tar", "base"},
                                                         {"static/t/sword.tar", "weapon weapon1@sword"},
                                                         {"static/t/gloves.tar", "slot leg+p@gloves_leg hand+a+p@gloves_hand"}}));
    ASSERT_TRUE(pumpUntil([&] { return !d.calls.empty(); }));
    EXPECT_EQ(d.calls, std::vector<std::string>{"loaded 1"});
    EXPECT_EQ(sprite->setDragonform(5, {{13, 7}, {15, 64}}, nullptr), 0);

    // From the caches, then a template without a package: a failed load.
    d.calls.clear();
    auto other = BattleSprite::create();
    other->delegate = &d;
    EXPECT_EQ(other->setDragonform(5, {{13, 7}}, nullptr), 1);
    ASSERT_TRUE(pumpUntil([&] { return !d.calls.empty(); }));
    EXPECT_EQ(d.calls, std::vector<std::string>{"loaded 1"});
    d.calls.clear();
    EXPECT_EQ(other->setDragonform(6, {}, nullptr), 2);
    ASSERT_TRUE(pumpUntil([&] { return !d.calls.empty(); }));
    EXPECT_EQ(d.calls, std::vector<std::string>{"loaded 0"});

    // setSkeleton with the cached package: 1.
    d.calls.clear();
    EXPECT_EQ(other->setSkeleton("static/t/dragon.tar", nullptr), 1);
    ASSERT_TRUE(pumpUntil([&] { return !d.calls.empty(); }));
    EXPECT_EQ(d.calls, std::vector<std::string>{"loaded 1"});
}

TEST(BinaryBattleManagerStem, OnlyTheFileNamesExtensionGoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"static/v1.2/body.tar", "static/v1.2/body"},
        {"static/v1.2/body", "static/v1.2/body"},
        {"a/b.c.tar", "a/b.c"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BinaryBattleManager::packageStem(c.first), c.second) << c.first;
}

} // namespace character_dressing_test
