// The resource-point window opened at a touched farm point, the world map's
// farm points popup, and two screen queries: the shown location's id and the
// server's chat language.
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/World.h"
#include "features/tooltips/GUIProfAlt.h"
#include "features/worldmap/WorldMapFarmPoints.h"
#include "location/GUIMainAreaFrame.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace farm_points_test {

core::Amf record(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf out = core::Amf::makeArray();
    for (const auto& field : fields)
        out[field.first] = field.second;
    return out;
}

// Location 7 holds points 11 (farm 1, profession 3), 12 (clan war), 13
// (Sidians) and 14 (farm 1 again); location 8 holds point 21 (farm 1).
class MainGUIFarmPointsTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        // The program's cache folder is a temporary one (set up before any
        // test runs).
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        gui->setSize(1000, 800);
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        frame();

        World& w = World::instance();
        w.setEnum({{"farm", {{"clanWar", 10}, {"sidians", 12}}}});
        AmfLongMap<Farm> farms;
        farms[1] = readFarm(record({{"id", core::Amf(1)}, {"profId", core::Amf(3)}}));
        farms[2] = readFarm(record({{"id", core::Amf(2)}, {"code", core::Amf(10)}}));
        farms[4] = readFarm(record({{"id", core::Amf(4)}, {"code", core::Amf(12)}}));
        w.setFarms(farms);
        AmfLongMap<FarmPoint> points;
        auto point = [&](int32_t id, int32_t area, int32_t farm) {
            points[id] = readFarmPoint(
                record({{"id", core::Amf(id)}, {"areaId", core::Amf(area)}, {"farmId", core::Amf(farm)}}));
        };
        point(11, 7, 1);
        point(12, 7, 2);
        point(13, 7, 4);
        point(14, 7, 1);
        point(21, 8, 1);
        w.setFarmPoints(points);
        oldProfession_ = w.getUser().activeFarmProf;
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.getUser().activeFarmProf = oldProfession_;
        w.setFarmPoints({});
        w.setFarms({});
        w.setEnum({});
        GuiTestScreen::TearDown();
        VeskuServer::destroyInstance();
        setLanguageArgument("");
    }
    static std::vector<int32_t> shownPoints(const GUIFrame& popup)
    {
        std::vector<int32_t> ids;
        for (const auto& child : popup.getChildren())
            if (auto window = std::dynamic_pointer_cast<GUIProfAlt>(child)) {
                EXPECT_TRUE(window->isListMode());
                ids.push_back(window->getFarmPointId());
            }
        return ids;
    }

    int32_t oldProfession_ = 0;
};

TEST_F(MainGUIFarmPointsTest, ThePointWindowGrowsTowardTheMiddleAndFollowsItsPoint)
{
    auto window = gui->getProfAlt();
    ASSERT_TRUE(window);
    struct Case {
        float x, y;
        int32_t align;
    };
    const Case cases[] = {
        {800.0f, 600.0f, WidgetAlign::Right | WidgetAlign::Top},
        {100.0f, 100.0f, WidgetAlign::Left | WidgetAlign::Bottom},
        {100.0f, 600.0f, WidgetAlign::Left | WidgetAlign::Top},
        {800.0f, 100.0f, WidgetAlign::Right | WidgetAlign::Bottom},
    };
    for (const Case& c : cases) {
        window->close();
        window->openForPoint(11, cocos2d::CCPoint(c.x, c.y));
        EXPECT_TRUE(window->isOpen()) << c.x << "," << c.y;
        EXPECT_EQ(window->getAlign(), c.align) << c.x << "," << c.y;
        EXPECT_EQ(window->getFarmPointId(), 11);
        EXPECT_EQ(window->getAwaitedSeq(), -1);
        EXPECT_FALSE(window->isListMode());
        EXPECT_TRUE(Model::instance()->hasListener(Evt::AreaFarmPointUpdated, window.get()));
        EXPECT_TRUE(Model::instance()->hasListener(Evt::FarmPointUpdated, window.get()));
    }
    // Its own closing ends the subscriptions.
    window->close();
    EXPECT_FALSE(Model::instance()->hasListener(Evt::AreaFarmPointUpdated, window.get()));
    EXPECT_FALSE(Model::instance()->hasListener(Evt::FarmPointUpdated, window.get()));
    // A point the static data lacks shows nothing.
    window->openForPoint(999, cocos2d::CCPoint(100.0f, 100.0f));
    EXPECT_FALSE(window->isOpen());
    window->close();
}

TEST_F(MainGUIFarmPointsTest, ThePopupListsTheLocationsPointsOfEachKind)
{
    auto popup = gui->getPopupFrame();
    ASSERT_TRUE(popup);
    World::instance().getUser().activeFarmProf = 3;
    struct Case {
        void (MainGUI::*show)(int32_t);
        int32_t location;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {&MainGUI::showProfessionFarmPoints, 7, {11, 14}},
        {&MainGUI::showClanWarFarmPoints, 7, {12}},
        {&MainGUI::showSidianFarmPoints, 7, {13}},
        {&MainGUI::showProfessionFarmPoints, 8, {21}},
        {&MainGUI::showClanWarFarmPoints, 8, {}},
    };
    for (const Case& c : cases) {
        (gui.get()->*c.show)(c.location);
        EXPECT_EQ(shownPoints(*popup), c.ids) << c.location;
        EXPECT_EQ(popup->getTag(), c.location);
        EXPECT_EQ(popup->getX(), gui->getWidth() / 2);
        EXPECT_EQ(popup->getY(), gui->getHeight() / 2);
        EXPECT_EQ(popup->getAlign(), WidgetAlign::CenterX | WidgetAlign::CenterY);
        EXPECT_TRUE(popup->isOpen());
    }
    // Without a profession the profession popup opens empty.
    World::instance().getUser().activeFarmProf = 0;
    popup->close();
    gui->showProfessionFarmPoints(7);
    EXPECT_TRUE(shownPoints(*popup).empty());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(collectFarmPointIds(7, 3).empty());
    popup->close();
}

TEST_F(MainGUIFarmPointsTest, TheShownLocationsId)
{
    EXPECT_EQ(GUIMainAreaFrame::getAreaId(nullptr), 0);
    auto view = gui->getMainAreaFrame();
    ASSERT_TRUE(view);
    EXPECT_EQ(GUIMainAreaFrame::getAreaId(view.get()), 0);
    view->setLocation(readArea(record({{"id", core::Amf(7)}, {"title", core::Amf("Гавань")}})));
    EXPECT_EQ(GUIMainAreaFrame::getAreaId(view.get()), 7);
}

TEST_F(MainGUIFarmPointsTest, TheServersChatLanguageComesFromTheLogInRecord)
{
    struct Case {
        const char* name;
        core::Amf entry;
        std::optional<std::string> lang;
    };
    const Case cases[] = {
        {"no record", core::Amf(), std::nullopt},
        {"no lang", record({{"host", core::Amf("h")}}), std::nullopt},
        {"lang", record({{"host", core::Amf("h")}, {"lang", core::Amf("de")}}), std::string("de")},
        {"empty lang", record({{"lang", core::Amf("")}}), std::string()},
        {"mistyped lang", record({{"lang", core::Amf(5)}}), std::nullopt},
    };
    for (const Case& c : cases) {
        VeskuServer::destroyInstance();
        EXPECT_FALSE(VeskuServer::exists());
        if (!c.entry.isUndefined())
            VeskuServer::instance().entryRecord = c.entry;
        EXPECT_EQ(readOptionalConfigText(), c.lang) << c.name;
        // The connection's record is made when it does not exist yet.
        EXPECT_TRUE(VeskuServer::exists()) << c.name;
    }
}

} // namespace farm_points_test
