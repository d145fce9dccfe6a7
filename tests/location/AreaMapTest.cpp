#include "location/AreaMap.h"

#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/notifications/ActionPointer.h"
#include "location/GUIAreaButton.h"
#include "location/LocationTestData.h"
#include "location/objects/MapObject.h"
#include "location/objects/SwfObject2.h"
#include "network/VeskuServer.h"

#include <gtest/gtest.h>

using location_test::table;

namespace {

// A map object hit inside its own rectangle, counting its visits and
// activations.
class BoxObject : public MapObject {
public:
    BoxObject(int32_t kindCode, AreaMap* map, float x, float y, float w, float h)
        : MapObject(kindCode, map), w_(w), h_(h)
    {
        setPosition(cocos2d::CCPoint(x, y));
    }
    bool hitTest(const cocos2d::CCPoint& p) override
    {
        const cocos2d::CCPoint& o = getPosition();
        return p.x >= o.x && p.x <= o.x + w_ && p.y >= o.y && p.y <= o.y + h_;
    }
    void visit() override { drawOrder->push_back(this); }
    void activate() override
    {
        MapObject::activate();
        activations->push_back(this);
    }
    void afterInteraction() override { ++interactions; }

    std::vector<const MapObject*>* drawOrder = nullptr;
    std::vector<const MapObject*>* activations = nullptr;
    int interactions = 0;

private:
    float w_;
    float h_;
};

class AreaMapTest : public ::testing::Test {
protected:
    std::shared_ptr<BoxObject> add(AreaMap::ObjectList& list, int32_t kindCode, float x, float y, float w = 50,
                                   float h = 50)
    {
        auto o = std::make_shared<BoxObject>(kindCode, map.get(), x, y, w, h);
        o->drawOrder = &drawn;
        o->activations = &activated;
        list.push_back(o);
        return o;
    }
    void TearDown() override
    {
        World::instance().setAreaLinks({});
        World::instance().setSettings({});
    }

    std::shared_ptr<AreaMap> map = AreaMap::create();
    std::vector<const MapObject*> drawn;
    std::vector<const MapObject*> activated;
};

} // namespace

TEST_F(AreaMapTest, DrawsInLayersWithBotsSortedByTheirFeet)
{
    auto low = add(map->bots, MapObject::KindBot, 0, 50);
    auto high = add(map->bots, MapObject::KindBot, 0, 100);
    auto tie = add(map->bots, MapObject::KindBot, 10, 100);
    auto button = add(map->buttons, MapObject::KindButton, 0, 0);
    auto razmap = add(map->razmapObjects, MapObject::KindRazmap, 0, 0);
    auto farm = add(map->farmObjects, MapObject::KindFarm, 0, 0);
    auto other = add(map->razmapObjects, MapObject::KindRazmap, 0, 0);
    other->sub = 3;
    map->drawObjects(0);
    const std::vector<const MapObject*> expected = {razmap.get(), farm.get(), high.get(), tie.get(), low.get(),
                                                    button.get()};
    EXPECT_EQ(drawn, expected);
    drawn.clear();
    map->drawObjects(3);
    EXPECT_EQ(drawn, std::vector<const MapObject*>{other.get()});
}

TEST_F(AreaMapTest, RemovalWaitsForTheNextUpdate)
{
    auto bot = add(map->bots, MapObject::KindBot, 0, 0);
    map->pendingActivation.push_back(bot);
    EXPECT_EQ(map->pickObject(cocos2d::CCPoint(10, 10), 0, false), bot);
    bot->requestRemoval();
    EXPECT_EQ(map->bots.size(), 1u);
    EXPECT_EQ(map->selectedObject, bot);
    map->clientUpdate(0.016f);
    EXPECT_TRUE(map->bots.empty());
    EXPECT_TRUE(map->pendingActivation.empty());
    EXPECT_FALSE(map->selectedObject);
    EXPECT_EQ(bot->owner, nullptr);
}

TEST_F(AreaMapTest, ActivationPutsFarmObjectsFirstThenLinksInOrder)
{
    auto a = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    a->linkId = 30;
    auto b = add(map->bots, MapObject::KindBot, 0, 0);
    b->linkId = 0;
    auto c = add(map->farmObjects, MapObject::KindFarm, 0, 0);
    auto d = add(map->buttons, MapObject::KindButton, 0, 0);
    d->linkId = 10;
    for (const auto& o : {a, b, c, d})
        map->pendingActivation.push_back(o);
    map->selectedObject = d;
    map->activationPending = true;
    map->sortPendingActivation();
    map->clientUpdate(0.0f);
    // Merged pairwise: the farm object first, then link 10 before link 30;
    // the object without a link keeps its place after link 30.
    const std::vector<const MapObject*> expected = {c.get(), d.get(), a.get(), b.get()};
    EXPECT_EQ(activated, expected);
    EXPECT_EQ(d->interactions, 1);
    EXPECT_TRUE(map->pendingActivation.empty());
    EXPECT_FALSE(map->activationPending);
}

TEST_F(AreaMapTest, PickingFollowsTheListsAndThePointers)
{
    struct Case {
        const char* what;
        bool hover;
        cocos2d::CCPoint point;
        int expected; // index into objects, -1 nothing
    };
    auto botLow = add(map->bots, MapObject::KindBot, 0, 50, 50, 80); // 0
    auto botHigh = add(map->bots, MapObject::KindBot, 0, 100, 50, 100); // 1
    auto swf = add(map->swfObjects, MapObject::KindSwf, 200, 0);  // 2
    auto botUnderSwf = add(map->bots, MapObject::KindBot, 200, 0); // 3
    auto farm = add(map->farmObjects, MapObject::KindFarm, 400, 0); // 4
    auto botUnderFarm = add(map->bots, MapObject::KindBot, 400, 0); // 5
    auto pointed = add(map->buttons, MapObject::KindButton, 600, 0); // 6
    pointed->setActionIcon("talk");
    pointed->actionPointer->setSize(40, 40);
    pointed->actionPointer->setPosition(800, 300, 0x4 | 0x20);
    const std::vector<std::shared_ptr<BoxObject>> objects = {botLow, botHigh, swf, botUnderSwf, farm, botUnderFarm,
                                                             pointed};
    map->drawObjects(0);
    const float px = float(pointed->actionPointer->getLeft() + 1);
    const float py = float(pointed->actionPointer->getBottom() + 1);
    const Case cases[] = {
        {"overlapping bots: the one in front", false, {10, 110}, 0},
        {"only the bot further up", false, {10, 170}, 1},
        {"swf over bot", false, {210, 10}, 2},
        {"farm over bot", false, {410, 10}, 4},
        {"action pointer on touch", false, {px, py}, 6},
        {"action pointer ignored by hover", true, {px, py}, -1},
        {"hover over swf", true, {210, 10}, 2},
        {"empty ground", false, {1000, 1000}, -1},
    };
    for (const Case& c : cases) {
        const auto before = map->selectedObject;
        const auto got = map->pickObject(c.point, 0, c.hover);
        const MapObject* want = c.expected < 0 ? nullptr : objects[size_t(c.expected)].get();
        EXPECT_EQ(got.get(), want) << c.what;
        if (c.hover) {
            EXPECT_EQ(map->selectedObject, before) << c.what;
            if (want) {
                EXPECT_TRUE(want->hovered) << c.what;
            }
        } else {
            EXPECT_EQ(map->selectedObject.get(), want) << c.what;
            for (const auto& o : objects)
                EXPECT_EQ(o->selected, o.get() == want) << c.what;
        }
    }
}

TEST_F(AreaMapTest, HiddenObjectsAndOtherSubLocationsAreNotPicked)
{
    auto hidden = add(map->bots, MapObject::KindBot, 0, 0);
    hidden->raiseHideCount();
    auto sub = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    sub->sub = 2;
    EXPECT_FALSE(map->pickObject(cocos2d::CCPoint(10, 10), 0, false));
    EXPECT_EQ(map->pickObject(cocos2d::CCPoint(10, 10), 2, false), sub);
}

TEST_F(AreaMapTest, FreezeStopsExitsUntilTheCountdownEnds)
{
    World& w = World::instance();
    w.setAreaLinks(table<AreaLink>({{{"id", 1}, {"fromId", 1}, {"toId", 2}}, {{"id", 2}, {"fromId", 1}, {"toId", 0}}}));
    Settings settings = Settings::fromAmf(location_test::object({{"changeAreaDelay", 5}}));
    w.setSettings(settings);
    VeskuServer::instance().serverTime = 1000.0;
    auto exit = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    exit->linkId = 1;
    auto npc = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    npc->linkId = 2;
    map->freezeArea();
    EXPECT_TRUE(exit->frozen);
    EXPECT_FALSE(npc->frozen);
    EXPECT_DOUBLE_EQ(map->freezeCountdown.endTime, 1005.0);
    VeskuServer::instance().serverTime = 1003.0;
    map->freezeArea();
    EXPECT_DOUBLE_EQ(map->freezeCountdown.endTime, 1008.0);
    VeskuServer::instance().serverTime = 1006.0;
    map->clientUpdate(0.0f);
    EXPECT_TRUE(exit->frozen);
    VeskuServer::instance().serverTime = 1008.5;
    map->clientUpdate(0.0f);
    EXPECT_FALSE(exit->frozen);
    EXPECT_EQ(map->freezeCountdown.endTime, 0.0);
    VeskuServer::instance().serverTime = 0.0;
}

TEST_F(AreaMapTest, HiddenLocationActivatesNothingUntilShownAgain)
{
    auto bot = add(map->bots, MapObject::KindBot, 0, 0);
    auto sub = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    sub->sub = 4;
    map->hideSubArea(0);
    EXPECT_TRUE(map->activationSuspended);
    EXPECT_EQ(map->pendingActivation.size(), 1u);
    EXPECT_TRUE(bot->viewReleased);
    map->updateLinkObjects({});
    EXPECT_FALSE(map->activationPending);
    map->clientUpdate(0.0f);
    EXPECT_TRUE(activated.empty());
    map->showSubArea(0);
    EXPECT_FALSE(map->activationSuspended);
    map->clientUpdate(0.0f);
    EXPECT_EQ(activated, std::vector<const MapObject*>{bot.get()});
    activated.clear();
    map->showSubArea(4);
    EXPECT_EQ(activated, std::vector<const MapObject*>{sub.get()});
    map->hideSubArea(4);
    EXPECT_TRUE(sub->viewReleased);
    EXPECT_FALSE(bot->viewReleased);
}

TEST_F(AreaMapTest, UnselectWithoutAFrameDoesNothing)
{
    auto bot = add(map->bots, MapObject::KindBot, 0, 0);
    map->pickObject(cocos2d::CCPoint(10, 10), 0, false);
    unselectAreaMapObjects(nullptr);
    EXPECT_TRUE(bot->selected);
}

TEST_F(AreaMapTest, FindersMatchLinkAndBotIdentity)
{
    auto bot = add(map->bots, MapObject::KindBot, 0, 0);
    bot->linkId = 7;
    auto swf = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    swf->linkId = 7;
    auto other = add(map->swfObjects, MapObject::KindSwf, 0, 0);
    other->linkId = 8;
    EXPECT_EQ(map->findObjectByLinkId(7), bot);
    EXPECT_EQ(map->findObjectByLinkId(8), other);
    EXPECT_FALSE(map->findObjectByLinkId(0));
    EXPECT_FALSE(map->findBot(1, 1));
}
