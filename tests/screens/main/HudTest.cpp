#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Base64.h"
#include "core/Model.h"
#include "data/DmgType.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/MenuButton.h"
#include "data/Npc.h"
#include "data/NpcItem.h"
#include "data/Settings.h"
#include "data/TaskGoal.h"
#include "data/Spell.h"
#include "data/SpellRank.h"
#include "data/Url.h"
#include "data/BgPhase.h"
#include "data/SeaportSettings.h"
#include "data/HelpChapter.h"
#include "data/ChatChannel.h"
#include "features/chat/ChatTabSettings.h"
#include "features/arena/GUIArenaWindow.h"
#include "features/book/BookWindow.h"
#include "features/collections/CollectionsWindow.h"
#include "features/items/GUIChest.h"
#include "features/items/GUIQuickBuyingEffects.h"
#include "features/hud/GUIPersPanel.h"
#include "features/professions/ProfessionsWindow.h"
#include "player/DockVO.h"
#include "player/ShipVO.h"
#include "core/NamedColors.h"
#include "resources/StringUtils.h"
#include "data/World.h"
#include "data/MainWindowView.h"

#include <boost/optional/optional_io.hpp>

#include "data/MountTpl.h"
#include "features/character/GUIUserInfo.h"
#include "features/items/GUIPersWindow.h"
#include "features/ships/GUISeaDock.h"
#include "features/auction/GUIAuction.h"
#include "features/character/LevelupWindow.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/GUIChatPanel.h"
#include "features/clan/GUIClanExchanger.h"
#include "features/clan/GUIClanInfoWindow.h"
#include "features/hud/GUIBeltSwitcher.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/hud/GUIButtonPanelItem.h"
#include "features/hud/GUIShopButton.h"
#include "features/hud/GUICaptureTheFlagStatus.h"
#include "features/hud/GUIChestBonusIcon.h"
#include "features/hud/GUIEventsPad.h"
#include "features/hud/GUIItemCells.h"
#include "features/hud/GUINearUserPanel.h"
#include "features/hud/GUISloughStatus.h"
#include "features/hud/GUIUserScoreItem.h"
#include "features/hud/GUITopPanel.h"
#include "features/hud/SpellBookMark.h"
#include "features/items/GUIItemInfo.h"
#include "features/character/GUIUserInfo.h"
#include "player/ChatUsersRequests.h"
#include "features/hud/GUIBag.h"
#include "features/items/GUIEnchants.h"
#include "features/items/GUIPersWindow.h"
#include "features/moderation/GUIAdmin.h"
#include "features/seafight/GUIAmmoPanel.h"
#include "features/items/GUITradeDialog.h"
#include "features/misc/GUIGlobalSettings.h"
#include "features/misc/GUIHelpWindow.h"
#include "features/quests/GUITaskList.h"
#include "features/quests/GUITaskWindow.h"
#include "features/seafight/GUISeaFightStatus.h"
#include "features/seafight/GUISeaFightWidgets.h"
#include "protocol/PunishmentData.h"
#include "features/ships/GUISeaJourneyStatus.h"
#include "features/store/GUIStore.h"
#include "data/ItemKind.h"
#include "features/worldmap/GUIMap.h"
#include "fight/model/FightModel.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/NotificationItems.h"
#include "location/GUIAreaLinks.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "screens/main/OpenUrl.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include "player/HudBeltRequests.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

core::Amf hudObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& [k, v] : members)
        o[k] = v;
    return o;
}

bool hudLabelTreeHas(const GUIWidget& widget, const std::string& text)
{
    if (auto label = dynamic_cast<const GUILabel*>(&widget))
        if (label->getText().find(text) != std::string::npos)
            return true;
    if (auto view = dynamic_cast<const GUIRichTextView*>(&widget))
        if (view->getText().find(text) != std::string::npos)
            return true;
    if (auto frame = dynamic_cast<const GUIFrame*>(&widget))
        for (const auto& c : frame->getChildren())
            if (c && hudLabelTreeHas(*c, text))
                return true;
    return false;
}

class HudTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        commandLineGameDomain = "127.0.0.1";
        GuiTestScreen::SetUp();
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
        World::instance().deleteUser();
        FightModel::instance().reset();
    }
    void TearDown() override
    {
        World::instance().setMainGui(nullptr);
        gui.reset();
        World::instance().deleteUser();
        World::instance().setMenuButtons({});
        World::instance().setNpcs({});
        World::instance().setUrls({});
        World::instance().setSettings(Settings());
        FightModel::instance().reset();
        setWebPageOpener(nullptr);
        if (VeskuServer::exists())
            VeskuServer::instance().entryRecord = core::Amf();
        guiScale = 0.5f;
        GuiTestScreen::TearDown();
        commandLineGameDomain = oldDomain_;
        CrossShard::instance().reset();
        setLanguageArgument("");
        unsetenv("XDG_CACHE_HOME");
    }
    // A fresh game screen of that size on the location view.
    void enterLocation(int32_t w, int32_t h)
    {
        World::instance().setMainGui(nullptr);
        if (gui)
            root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(w, h);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
    }
    testsupport::TempDir cache_;
    std::string oldDomain_;
};

int32_t hudSpriteWidth(const char* path) { return GUISprite::create(path)->getWidth(); }
int32_t hudSpriteHeight(const char* path) { return GUISprite::create(path)->getHeight(); }

// ---------------------------------------------------------------------------
// HUD geometry over screen sizes and scales.

TEST_F(HudTest, HudGeometryFollowsTheFormulasOverSizesAndScales)
{
    struct Row {
        int32_t w, h;
        float scale;
    };
    const Row rows[] = {{1000, 800, 0.5f}, {1280, 800, 1.0f}, {1024, 768, 0.7f}, {801, 601, 0.35f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h) + " @" + std::to_string(row.scale));
        guiScale = row.scale;
        enterLocation(row.w, row.h);
        const float s = row.scale;
        const int32_t W = row.w, H = row.h;
        const auto& bottom = gui->getBottomPanel();
        ASSERT_TRUE(bottom);
        const int32_t cellW = hudSpriteWidth("static/data/gui/bottom/bottom_cell.png");
        const int32_t cellH = hudSpriteHeight("static/data/gui/bottom/bottom_cell.png");
        const int32_t B = bottom->getHeight();
        EXPECT_EQ(B, cellH);
        EXPECT_EQ(bottom->getWidth(), W);
        EXPECT_EQ(bottom->getX(), W / 2);
        EXPECT_EQ(bottom->getY(), 0);
        EXPECT_EQ(bottom->getAlign(), 0x21);
        EXPECT_FLOAT_EQ(bottom->getZOrder(), 9.0f);
        const int32_t T = gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
        const int32_t links = gui->getAreaLinks() ? gui->getAreaLinks()->getHeight() : 0;

        // The menu column: bottom-right corner at the right edge, 40·s above
        // the bar, up to the top panel.
        const auto& column = gui->getButtonPanel();
        ASSERT_TRUE(column);
        EXPECT_EQ(column->getX(), W);
        EXPECT_EQ(column->getY(), int32_t(float(B) + 40.0f * s));
        EXPECT_EQ(column->getAlign(), 0x28);
        EXPECT_EQ(column->getHeight(), H - B - T);
        EXPECT_TRUE(column->isOpen());
        EXPECT_EQ(column->getItems().size(), 15u);

        // MainGUI's padding.
        const int32_t side = int32_t(float(column->getWidth()) + 4.0f * s);
        EXPECT_EQ(gui->getPaddingLeft(), side);
        EXPECT_EQ(gui->getPaddingRight(), side);
        EXPECT_EQ(gui->getPaddingBottom(), links);
        EXPECT_EQ(gui->getPaddingTop(), int32_t(float(T) + 40.0f * s));

        // Events pad under the top panel; task list along the left edge.
        const auto& pad = gui->getEventsPad();
        EXPECT_EQ(pad->getWidth(), 4 * W / 5);
        EXPECT_EQ(pad->getHeight(), int32_t(80.0f * s));
        EXPECT_EQ(pad->getX(), W / 2);
        EXPECT_EQ(pad->getY(), H - T);
        EXPECT_EQ(pad->getAlign(), 0x11);
        const auto& tasks = gui->getTaskList();
        EXPECT_EQ(tasks->getWidth(), hudSpriteWidth("static/data/gui/quests/circleFrameHighlightGold.png") +
                                         tasks->getPaddingLeft() + tasks->getPaddingRight());
        EXPECT_EQ(tasks->getHeight(), int32_t(float(H) - (float(B) + 40.0f * s + float(T))));
        EXPECT_EQ(tasks->getX(), 0);
        EXPECT_EQ(tasks->getY(), int32_t(float(B) + 40.0f * s));
        EXPECT_EQ(tasks->getAlign(), 0x24);

        // Offer icon and notification column over the bar.
        const auto& offer = gui->getChestBonusIcon();
        EXPECT_EQ(offer->getX(), int32_t(float(W) - 200.0f * s));
        EXPECT_EQ(offer->getY(), B);
        EXPECT_EQ(offer->getAlign(), 0x28);
        EXPECT_FALSE(offer->isOpen());
        EXPECT_EQ(gui->getNotifications()->getX(), W / 2);
        EXPECT_EQ(gui->getNotifications()->getY(), B + links);
        EXPECT_TRUE(gui->getNotifications()->isOpen());

        // The location view fills the inner area above the bar and the links.
        const auto& view = gui->getMainAreaFrame();
        ASSERT_TRUE(view);
        EXPECT_FLOAT_EQ(view->getZOrder(), -1.0f);
        EXPECT_EQ(view->getWidth(), gui->getInnerWidth());
        EXPECT_EQ(view->getHeight(), gui->getInnerHeight() - (B + links));
        EXPECT_EQ(view->getLeft(), gui->getPaddingLeft());
        EXPECT_EQ(view->getBottom(), gui->getPaddingBottom() + B + links);
        EXPECT_EQ(view->getPaddingBottom(), 0);
        const auto& area = view->getArea();
        EXPECT_EQ(area->getName(), "area");
        EXPECT_EQ(area->getX(), view->getWidth() / 2);
        EXPECT_EQ(area->getY(), view->getHeight() / 2);
        EXPECT_EQ(area->getDragCatcher()->getWidth(), 200);

        // Inside the bar: without "addBelt" the belt strip starts right after
        // the chat button; the left slider keeps one cell and sits on a cell
        // boundary; the quick-access strip runs to the shop button.
        const int32_t L = int32_t(float(bottom->getChatButton()->getWidth()) - 8.0f * s);
        EXPECT_FALSE(bottom->getBeltSwitcher()->isVisible());
        const int32_t left = bottom->getLeftSlider()->getLeft();
        EXPECT_GE(left, L + cellW);
        EXPECT_EQ((left - L) % cellW, 0);
        EXPECT_EQ(bottom->getBeltList()->getLeft(), L);
        EXPECT_EQ(bottom->getBeltList()->getWidth(), left - L);
        const int32_t x1 = left + bottom->getLeftSlider()->getWidth();
        EXPECT_EQ(bottom->getLinkedList()->getLeft(), x1);
        const int32_t R = bottom->getShopButton()->getWidth();
        EXPECT_EQ(bottom->getLinkedList()->getWidth(), int32_t(float(W - (R + x1)) + 4.0f * s));
        EXPECT_FALSE(bottom->getMoroksBeltList()->isVisible());
        EXPECT_FALSE(bottom->getRightSlider()->isVisible());

        // The chat panel opens: column and stack rise by its height.
        auto chat = gui->getChatPanel();
        chat->setNormalHeight(100);
        chat->open();
        Model::instance()->dispatchEvent(Evt::ChatPanelHeight, EventParams());
        gui->placeBottomWidgets(100);
        const int32_t margin = int32_t(std::max(2.0f * s, 1.0f));
        EXPECT_EQ(column->getY(), int32_t(float(100 + B) + 40.0f * s));
        EXPECT_EQ(column->getHeight(), H - 100 - B - T);
        EXPECT_EQ(bottom->getY(), 100 - margin);
        EXPECT_EQ(gui->getNotifications()->getY(), 100 + B + links);
        EXPECT_EQ(offer->getY(), 100 + B);
        chat->close();
        Model::instance()->dispatchEvent(Evt::ChatPanelHeight, EventParams());
        EXPECT_EQ(column->getY(), int32_t(float(B) + 40.0f * s));

        // A second build re-places only what runs on every build.
        pad->setPosition(3, 4, 0x24);
        tasks->setPosition(5, 6, 0x24);
        offer->setPosition(1, 1, 0x24);
        offer->open();
        gui->setupWidgets();
        EXPECT_EQ(pad->getX(), 3);
        EXPECT_EQ(tasks->getX(), 5);
        EXPECT_EQ(offer->getX(), int32_t(float(W) - 200.0f * s));
        EXPECT_FALSE(offer->isOpen());
        EXPECT_EQ(gui->getEventsPad(), pad);
        EXPECT_EQ(gui->getPaddingLeft(), side);
    }
}

TEST_F(HudTest, PlaceBottomWidgetsKeepsAtLeastOnePixelOfMargin)
{
    guiScale = 0.4f;
    enterLocation(1000, 800);
    gui->placeBottomWidgets(0);
    EXPECT_EQ(gui->getBottomPanel()->getY(), 0);
    gui->placeBottomWidgets(10);
    EXPECT_EQ(gui->getBottomPanel()->getY(), 9);
    EXPECT_EQ(gui->getAreaLinks()->getY(), 9 + gui->getBottomPanel()->getHeight());
}

TEST_F(HudTest, ZoomLimitsStayFiniteWhileTheContentHasNoWidth)
{
    auto parent = GUIFrame::createWithSize(200, 100);
    auto area = GUIMainArea::create();
    parent->addWidget(area, 0, 0.0f);
    area->updateZoomLimits();
    EXPECT_FLOAT_EQ(area->getMaxZoom(), 1.5f);
    EXPECT_FLOAT_EQ(area->getMinZoom(), 0.75f);
    EXPECT_FLOAT_EQ(area->getZoom(), 1.0f);
    area->getContentNode()->setContentSize(cocos2d::CCSize(100.0f, 50.0f));
    area->updateZoomLimits();
    EXPECT_FLOAT_EQ(area->getMaxZoom(), 3.0f);
    EXPECT_FLOAT_EQ(area->getMinZoom(), 1.5f);
    EXPECT_FLOAT_EQ(area->getZoom(), 2.25f);
    EXPECT_TRUE(std::isfinite(area->getZoom()));
}

// ---------------------------------------------------------------------------
// The bottom bar.

TEST_F(HudTest, SlidersClampSnapAndStoreOnlyOnRelease)
{
    guiScale = 0.5f;
    enterLocation(1000, 800);
    const auto& bottom = gui->getBottomPanel();
    const auto& left = bottom->getLeftSlider();
    const int32_t c = int32_t(bottom->getCellWidth());
    const int32_t L = int32_t(float(bottom->getChatButton()->getWidth()) - 8.0f * 0.5f);
    const int32_t R = bottom->getShopButton()->getWidth();
    auto moveTo = [&](int32_t x) { left->setPosition(x, 0, 0x24); };
    const core::Amf& stored = World::instance().getUser().bottomPanelSettingsMobile;

    struct Case {
        const char* name;
        int32_t x;
        int32_t expected;
    };
    const int32_t limit = 1000 - R - c - left->getWidth();
    const int32_t snappedLimit = limit - (limit - L) % c + ((limit - L) % c * 2 >= c ? c : 0);
    const Case cases[] = {
        {"into the chat button", 0, L + c},
        {"past the shop side", 1000, snappedLimit},
        {"60% past a boundary", L + 3 * c + c * 6 / 10, L + 4 * c},
        {"40% past a boundary", L + 3 * c + c * 4 / 10, L + 3 * c},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        moveTo(cs.x);
        bottom->placeSlider(left, false, false);
        EXPECT_EQ(left->getLeft(), cs.expected);
        EXPECT_EQ(stored.find("sliderLeftX"), nullptr);
    }
    // Dragging clamps but neither snaps nor stores; the release does both.
    const int32_t between = L + 3 * c + c * 6 / 10;
    moveTo(between);
    WidgetParam param;
    bottom->onWidgetAction(left.get(), -29, Evt::WidgetDragged, param);
    EXPECT_EQ(left->getLeft(), between);
    EXPECT_EQ(stored.find("sliderLeftX"), nullptr);
    bottom->onWidgetAction(left.get(), -29, Evt::WidgetMoveOutside, param);
    EXPECT_EQ(left->getLeft(), L + 4 * c);
    ASSERT_NE(stored.find("sliderLeftX"), nullptr);
    EXPECT_EQ(stored.find("sliderLeftX")->toInt(), int32_t(float(L + 4 * c) / 0.5f));
    EXPECT_NE(stored.find("sliderRightX"), nullptr);

    // The stored positions come back in design pixels.
    World::instance().getUser().bottomPanelSettingsMobile =
        hudObject({{"sliderLeftX", core::Amf(int32_t((L + 2 * c) * 2))}, {"sliderRightX", core::Amf(900)}});
    gui->applyStoredSetting("bottomPanelSettingsMobile");
    EXPECT_EQ(left->getLeft(), L + 2 * c);
}

TEST_F(HudTest, BeltPlaceholdersOutsideFightsOnly)
{
    UserVO& user = World::instance().getUser();
    user.belt = {501, 502};
    user.linked = {601};
    enterLocation(1000, 800);
    const auto& bottom = gui->getBottomPanel();
    EXPECT_EQ(bottom->getBeltCells()->filledCount(), 2);
    EXPECT_EQ(bottom->getBeltCells()->tplAt(0), 501);
    EXPECT_EQ(bottom->getBeltCells()->countAt(0), 0);
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(bottom->getShowBeltProgress());
    EXPECT_EQ(bottom->getBeltCells()->filledCount(), 0);
    // The quick-access strip keeps its placeholders in fights too.
    bottom->rebuildLinked();
    EXPECT_EQ(bottom->getLinkedCells()->filledCount(), 1);
    gui->setState(MainGUI::StateLocation);
    EXPECT_TRUE(bottom->getShowBeltProgress());
    EXPECT_EQ(bottom->getBeltCells()->filledCount(), 2);

    // A moroks belt shows its strip and the right slider outside fights.
    user.skills["moroksBeltSize"] = 10.0;
    bottom->rebuildBelts(false);
    EXPECT_TRUE(bottom->getMoroksBeltList()->isVisible());
    EXPECT_TRUE(bottom->getRightSlider()->isVisible());
    user.skills["addBelt"] = 0.0;
    user.attrs["addBelt"] = 1.0;
    bottom->rebuildBelts(false);
    EXPECT_TRUE(bottom->getBeltSwitcher()->isVisible());
    EXPECT_EQ(bottom->getBeltSwitcher()->getName(), "button_switch_belt");
}

TEST_F(HudTest, HotStripFollowsTheModifiersAndKeysActOnPressOnly)
{
    World::instance().getUser().linked = {601, 602};
    World::instance().getUser().belt = {501};
    enterLocation(1000, 800);
    const auto& bottom = gui->getBottomPanel();
    auto labels = [&](const std::shared_ptr<GUIItemCells>& cells) { return cells->hotKeyLabel(0) + cells->hotKeyLabel(9); };
    struct Case {
        const char* name;
        int32_t scancode;
        bool pressed;
        std::string linked, belt, moroks;
    };
    const Case cases[] = {
        {"no modifier", 0, false, "10", "", ""},
        {"left ctrl down", 224, true, "", "10", ""},
        {"left ctrl up", 224, false, "10", "", ""},
        {"right shift down", 229, true, "", "", "10"},
        {"right shift up", 229, false, "10", "", ""},
        {"alt down", 226, true, "", "", ""},
        {"alt up", 226, false, "10", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scancode)
            bottom->handleKey(c.scancode, 0, c.pressed, false);
        EXPECT_EQ(labels(bottom->getLinkedCells()), c.linked);
        EXPECT_EQ(labels(bottom->getBeltCells()), c.belt);
        EXPECT_EQ(labels(bottom->getMoroksBeltCells()), c.moroks);
    }

    std::vector<int32_t> used;
    bottom->getLinkedCells()->setActivationHandler([&](int32_t, int32_t tpl) { used.push_back(tpl); });
    bottom->getBeltCells()->setActivationHandler([&](int32_t, int32_t tpl) { used.push_back(-tpl); });
    auto key = [&](Evt code, SDL_Scancode sc, SDL_Keycode sym, bool repeat) {
        SDL_Event e{};
        e.type = code == Evt::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        EventParams p;
        p["event"] = e;
        Model::instance()->dispatchEvent(code, p);
    };
    key(Evt::KeyDown, SDL_SCANCODE_2, SDLK_2, false);
    key(Evt::KeyDown, SDL_SCANCODE_2, SDLK_2, true);
    key(Evt::KeyUp, SDL_SCANCODE_2, SDLK_2, false);
    EXPECT_EQ(used, std::vector<int32_t>({602}));
    key(Evt::KeyDown, SDL_SCANCODE_3, SDLK_3, false); // an empty cell
    EXPECT_EQ(used.size(), 1u);
    key(Evt::KeyDown, SDL_SCANCODE_LCTRL, SDLK_LCTRL, false);
    key(Evt::KeyDown, SDL_SCANCODE_1, SDLK_1, false);
    key(Evt::KeyUp, SDL_SCANCODE_LCTRL, SDLK_LCTRL, false);
    EXPECT_EQ(used, std::vector<int32_t>({602, -501}));
}

TEST_F(HudTest, ItemBurstsRebuildTheBeltsOncePerFrame)
{
    enterLocation(1000, 800);
    const auto& bottom = gui->getBottomPanel();
    frame();
    const int32_t before = bottom->getRebuildCount();
    for (int i = 0; i < 50; ++i)
        Model::instance()->dispatchEvent(i % 2 ? Evt::ItemInfo : Evt::ItemDrop, EventParams());
    EXPECT_EQ(bottom->getRebuildCount(), before);
    EXPECT_TRUE(bottom->isRebuildPending());
    frame();
    frame();
    EXPECT_EQ(bottom->getRebuildCount(), before + 1);
    EXPECT_FALSE(bottom->isRebuildPending());
}

// ---------------------------------------------------------------------------
// The column.

TEST_F(HudTest, ColumnAvailabilityFollowActionsAndMarkers)
{
    AmfMap<MenuButton> buttons;
    buttons["book"] = MenuButton::fromAmf(hudObject({{"code", core::Amf("book")}, {"level", core::Amf(5)}}));
    World::instance().setMenuButtons(buttons);
    World::instance().getUser().level = 4;
    enterLocation(1000, 800);
    const auto& column = gui->getButtonPanel();
    EXPECT_FALSE(column->findItem("book")->isAvailable());
    EXPECT_TRUE(column->findItem("map")->isAvailable());
    EXPECT_EQ(column->findItem("book")->getButtonFrame()->getName(), "button_book");
    World::instance().getUser().level = 5;
    gui->updateHudVisibility();
    EXPECT_TRUE(column->findItem("book")->isAvailable());

    // Follow actions: an empty icon is the mouse; the store has no button.
    column->showFollowActions({{"learnSpell", ""}, {"buyInStore", "buy"}});
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "mouse");
    EXPECT_TRUE(column->findItem("book")->getPointer()->isVisible());
    EXPECT_EQ(column->focusIndex, -1);
    column->showFollowActions({{"createLot", "sell"}});
    EXPECT_EQ(column->focusIndex, 0);
    gui->setState(MainGUI::StateFight);
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "");
    EXPECT_FALSE(column->findItem("book")->getPointer()->isVisible());
    EXPECT_FALSE(column->isOpen());
    EXPECT_FALSE(gui->getTaskList()->isOpen());
    gui->setState(MainGUI::StateLocation);
    EXPECT_TRUE(column->isOpen());
    EXPECT_TRUE(gui->getTaskList()->isOpen());

    // Map markers.
    const auto map = column->findItem("map");
    map->updateMapMarkers(3, 0);
    ASSERT_TRUE(map->getMarker());
    EXPECT_EQ(map->getMarkerCount()->getText(), "3");
    EXPECT_FALSE(map->getSeaMarker());
    map->updateMapMarkers(2, 4);
    EXPECT_EQ(map->getMarkerCount()->getText(), "2");
    ASSERT_TRUE(map->getSeaMarker());
    EXPECT_EQ(map->getSeaMarkerCount()->getText(), "4");
    map->updateMapMarkers(0, 0);
    EXPECT_FALSE(map->getMarker());
    EXPECT_FALSE(map->getSeaMarker());
}

TEST(HudSpellBook, TheFirstLearnableSpellFollowsLinesRanksAndMastery)
{
    // Two lines of school 1: 10 -> 11 -> 12 and 20 -> 21; ranks 1..3 at
    // levels 1, 5, 10 needing school values 0, 50, 100.
    SpellBookInput base;
    base.ranks = {{1, 0, 1}, {2, 50, 5}, {3, 100, 10}};
    base.spells = {{10, {10, 1, 10, 11, 1}}, {11, {11, 1, 10, 12, 2}}, {12, {12, 1, 10, 0, 3}},
                   {20, {20, 1, 20, 21, 1}}, {21, {21, 1, 20, 0, 2}}};
    struct Case {
        const char* name;
        std::vector<int32_t> learned;
        int32_t level;
        double school;
        int32_t expected;
    };
    const Case cases[] = {
        {"nothing learned", {}, 10, 100.0, 0},
        {"next needs mastery", {10, 20}, 10, 10.0, 0},
        {"next learnable", {10, 20}, 10, 60.0, 11},
        {"level too low for rank 2", {10, 20}, 4, 60.0, 0},
        {"unstarted line offers its first", {10, 11, 12}, 1, 100.0, 20},
        {"line started by a higher rank", {11, 20}, 10, 100.0, 12},
        {"all learned", {10, 11, 12, 20, 21}, 10, 100.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpellBookInput in = base;
        in.learned = c.learned;
        in.level = c.level;
        in.schoolValues = {{1, c.school}};
        EXPECT_EQ(findLearnableSpell(in), c.expected);
    }
    EXPECT_EQ(spellMastery({}, 10.0), 0);
    EXPECT_EQ(spellMastery(base.ranks, -5.0), 1);
    EXPECT_EQ(spellMastery(base.ranks, 100.0), 3);
}

// ---------------------------------------------------------------------------
// The gate and the openers.

// Puts the player into prison (a punishment of the prison type) or out.
void setInPrison(UserVO& user, bool on)
{
    user.punishments.clear();
    if (!on)
        return;
    core::Amf prison = core::Amf::makeArray();
    prison["type"] = World::instance().getEnumValue("punishmentType", "prison");
    user.punishments[7] = readPunishmentData(prison).amfRecord();
}

TEST_F(HudTest, TheGateRefusesInItsOrderWithItsMessages)
{
    AmfMap<MenuButton> buttons;
    buttons["auction"] = MenuButton::fromAmf(hudObject({{"code", core::Amf("auction")}, {"level", core::Amf(5)}}));
    World::instance().setMenuButtons(buttons);
    core::Amf settings = core::Amf::makeArray();
    settings["globalStoreNpc"] = core::Amf(7);
    settings["denyAuctionAttr"] = core::Amf("noAuction");
    World::instance().setSettings(Settings::fromAmf(settings));
    AmfLongMap<Npc> npcs;
    npcs[7] = Npc::fromAmf(hudObject({{"denyAttr", core::Amf("noStore")}}));
    World::instance().setNpcs(npcs);
    enterLocation(1000, 800);
    UserVO& user = World::instance().getUser();

    struct Case {
        const char* name;
        const char* feature;
        int32_t level;
        bool prison;
        const char* attr;
        bool fight;
        bool allowed;
        const char* message;
    };
    const Case cases[] = {
        {"level below", "auction", 4, false, "", false, false, "Будет доступно с 5 уровня"},
        {"level equal", "auction", 5, false, "", false, true, ""},
        {"level before punishment", "auction", 4, true, "", false, false, "Будет доступно с 5 уровня"},
        {"auction punished", "auction", 5, true, "", false, false,
         "Участвовать в аукционе запрещено, на Вас наложено наказание"},
        {"auction denied", "auction", 5, false, "noAuction", false, false, "В текущий момент аукцион недоступен"},
        {"store punished", "store", 1, true, "", false, false, "Магазин недоступен, на Вас наложено наказание"},
        {"general store denied", "store", 1, false, "noStore", false, false, "В текущий момент магазин недоступен"},
        {"battles punished", "battles", 1, true, "", false, false, "Сражения недоступны, на Вас наложено наказание"},
        {"battles in a fight", "battles", 1, false, "", true, false, "Не доступно в бою"},
        {"clans hidden", "clans", 1, false, "hideInterfaceAndMorokForBG", false, false,
         "Клан недоступен, на Вас наложено наказание"},
        {"book punished", "book", 1, true, "", false, false, "Книга магии недоступна при наличии наказания"},
        {"professions in a fight", "professions", 1, false, "", true, false, "Не доступно в бою"},
        {"tasks punished", "taskslog", 1, true, "", false, false,
         "Журнал заданий недоступен, на Вас наложено наказание"},
        {"bag punished", "bag", 1, true, "", false, false,
         "Вы не можете использовать рюкзак, на Вас наложено наказание"},
        {"no record, no row", "map", 0, true, "", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.level = c.level;
        setInPrison(user, c.prison);
        user.attrs.clear();
        if (*c.attr)
            user.attrs[c.attr] = 1.0;
        FightModel::instance().inFight = c.fight;
        if (gui->getAlert())
            gui->getAlert()->close();
        EXPECT_EQ(gui->checkFeatureAvailable(c.feature, "", 0), c.allowed);
        EXPECT_FALSE(gui->getAlert() && gui->getAlert()->isOpen()) << "no title, no alert";
        EXPECT_EQ(gui->checkFeatureAvailable(c.feature, "Заголовок", 0), c.allowed);
        if (c.allowed) {
            EXPECT_FALSE(gui->getAlert() && gui->getAlert()->isOpen());
        } else {
            ASSERT_TRUE(gui->getAlert()) << "no alert";
            ASSERT_TRUE(gui->getAlert()->isOpen()) << "closed";
            EXPECT_TRUE(hudLabelTreeHas(*gui->getAlert(), c.message));
        }
    }
    FightModel::instance().inFight = false;
    setInPrison(user, false);
    user.attrs.clear();
    user.level = 4;
    // Refused through openWindowByName: nothing opens, nothing is said.
    gui->openWindowByName("auction", EventParams());
    EXPECT_FALSE(gui->getAuction()->isOpen());
    EXPECT_FALSE(gui->getAlert() && gui->getAlert()->isOpen());
}

TEST_F(HudTest, WindowsOpenByNameWithTheirRules)
{
    std::vector<std::string> opened;
    setWebPageOpener([&](const std::string& a) { opened.push_back(a); });
    VeskuServer::instance().entryRecord = hudObject({{"info_domain", core::Amf("info.tarvenor.test/")}});
    AmfMap<Url> urls;
    urls["forum"] = Url::fromAmf(hudObject({{"code", core::Amf("forum")}, {"url", core::Amf("/forum")}}));
    urls["clans"] = Url::fromAmf(hudObject({{"code", core::Amf("clans")}, {"url", core::Amf("/clans")}}));
    World::instance().setUrls(urls);
    enterLocation(1000, 800);

    struct Case {
        const char* name;
        EventParams params;
        GUIWidgetPtr opens;
        std::vector<std::string> browser;
    };
    EventParams taskWithId;
    taskWithId["id"] = int32_t(3);
    const Case cases[] = {
        {"bag", {}, gui->getPersWindow(), {}},
        {"clans", {}, gui->getClanInfoWindow(), {}},
        {"forum", {}, nullptr, {"https://info.tarvenor.test/forum"}},
        {"ratings", {}, nullptr, {}},
        {"gi", {}, nullptr, {}},
        {"map", {}, gui->getMap(), {}},
        {"clanexchanger", {}, nullptr, {}},
        {"taskWindow", {}, nullptr, {}},
        {"taskWindow", taskWithId, gui->getTaskWindow(), {}},
        {"settings", {}, gui->getGlobalSettings(), {}},
        {"nothingOfThatName", {}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& w : gui->gameScreenWidgets())
            if (w && w != c.opens && w->hasFlag(WidgetFlag::GroupMember))
                w->close();
        if (c.opens)
            c.opens->close();
        if (gui->getClanExchanger())
            gui->getClanExchanger()->close();
        if (gui->getTaskWindow())
            gui->getTaskWindow()->close();
        opened.clear();
        gui->openWindowByName(c.name, c.params);
        if (c.opens) {
            EXPECT_TRUE(c.opens->isOpen());
        }
        EXPECT_EQ(opened, c.browser);
        if (std::string(c.name) == "clanexchanger") {
            EXPECT_FALSE(gui->getClanExchanger()->isOpen());
        }
        if (std::string(c.name) == "taskWindow" && !c.opens) {
            EXPECT_FALSE(gui->getTaskWindow()->isOpen());
        }
    }

    // Through the window-name event the task window shows the task named.
    gui->getTaskWindow()->close();
    openModuleWithData("taskWindow", taskWithId);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(gui->getTaskWindow()->isOpen());
    EXPECT_EQ(gui->getTaskWindow()->getTaskId(), 3);
    gui->getTaskWindow()->close();

    // The column's exit button asks whether to leave, with the leave tag.
    if (gui->getAlert())
        gui->getAlert()->close();
    gui->openWindowByName("exit", EventParams());
    ASSERT_TRUE(gui->getAlert());
    EXPECT_TRUE(gui->getAlert()->isOpen());
    ASSERT_TRUE(gui->getAlert()->getTitleLabel());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ВЫХОД ИЗ ИГРЫ");
    EXPECT_TRUE(testsupport::labelTreeHas(*gui->getAlert(), "Выход"));
    gui->getAlert()->close();

    // Closing the chat raises an open trade dialog.
    gui->getChatPanel()->open();
    gui->getTradeDialog()->open();
    const float tradeZ = gui->getTradeDialog()->getZOrder();
    gui->closeWindowByName("chat");
    EXPECT_FALSE(gui->getChatPanel()->isOpen());
    EXPECT_GT(gui->getTradeDialog()->getZOrder(), tradeZ);

    // The character window opens through the module event, once closed.
    struct Modules : EventListener {
        std::vector<std::string> names;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            names.push_back(getAnyValue<std::string>(p, "module", ""));
        }
    } modules;
    Model::instance()->addListener(Evt::OpenModule, &modules);
    gui->getPersWindow()->close();
    gui->openCharacterWindow(1);
    gui->getPersWindow()->open();
    gui->openCharacterWindow(4);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(modules.names, std::vector<std::string>({"bag"}));
    Model::instance()->removeListener(Evt::OpenModule, &modules);
}

TEST_F(HudTest, ItemInformationAnnouncesTheQuickAccessPlacesOnly)
{
    enterLocation(1000, 800);
    struct Counter : EventListener {
        int count = 0;
        void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
    } counter;
    Model::instance()->addListener(Evt::ItemInfoOpened, &counter);
    struct Case {
        const char* place;
        int events;
    };
    for (const Case& c : {Case{"bag", 0}, Case{"linked", 1}, Case{"linked2", 1}, Case{"", 0}}) {
        SCOPED_TRACE(c.place);
        counter.count = 0;
        EventParams p;
        p["place"] = std::string(c.place);
        p["itemTplId"] = int32_t(42);
        gui->openItemInfo(p);
        EXPECT_EQ(counter.count, c.events);
        EXPECT_TRUE(gui->getItemInfo()->isOpen());
        EXPECT_EQ(gui->getItemInfo()->getTag(), 42);
        EXPECT_EQ(gui->getItemInfo()->getX(), 500);
        EXPECT_EQ(gui->getItemInfo()->getY(), 400);
    }
    Model::instance()->removeListener(Evt::ItemInfoOpened, &counter);

    // The window takes the parameters with their defaults, the NPC price of
    // the template, and the pack price of an item the player holds in the
    // bag or a quick-access panel when the player can afford the pack.
    World& world = World::instance();
    AmfLongMap<ItemTpl> tpls;
    tpls[8] = ItemTpl::fromAmf(hudObject({{"id", core::Amf(8)}, {"packItemTplId", core::Amf(9)}}));
    world.setItemTpls(tpls);
    world.setEnum({{"moneyType", {{"game", 1}}}});
    world.setSettings(Settings::fromAmf(hudObject({{"globalStoreNpc", core::Amf(3)}})));
    AmfLongMap<NpcItem> offers;
    offers[1] = readNpcItem(hudObject({{"id", core::Amf(1)}, {"npcId", core::Amf(3)}, {"itemTplId", core::Amf(9)},
                                       {"price", core::Amf(100)}, {"moneyType", core::Amf(1)}}));
    world.setNpcItems(offers);
    world.buildOffersIndex();
    world.getUser().money = 150;
    struct Pack {
        const char* place;
        int32_t packTplId;
    };
    for (const Pack& c : {Pack{"bag", 9}, Pack{"linked2", 9}, Pack{"chat", 0}}) {
        SCOPED_TRACE(c.place);
        EventParams p;
        p["place"] = std::string(c.place);
        p["itemTplId"] = int32_t(8);
        p["npcItem"] = offers[1];
        p["state"] = int32_t(2);
        gui->openItemInfo(p);
        const GUIItemInfo::Shown& shown = gui->getItemInfo()->getShown();
        EXPECT_EQ(shown.state, 2);
        EXPECT_EQ(gui->getItemInfo()->getBuiltState(), 2);
        EXPECT_EQ(shown.maxLevel, -1);
        EXPECT_EQ(shown.msgColor, getNamedColor("title"));
        EXPECT_EQ(shown.npcId, 3);
        EXPECT_EQ(shown.npcPriceTplId, 8);
        EXPECT_EQ(shown.npcPrice.id(), 1);
        EXPECT_EQ(shown.packTplId, c.packTplId);
        EXPECT_EQ(shown.packPrice.id(), c.packTplId != 0 ? 1 : 0);
    }
    world.getUser().money = 50; // the pack is not affordable
    EventParams p;
    p["place"] = std::string("bag");
    p["itemTplId"] = int32_t(8);
    p["maxLevel"] = int32_t(12);
    gui->openItemInfo(p);
    EXPECT_EQ(gui->getItemInfo()->getShown().packTplId, 0);
    EXPECT_EQ(gui->getItemInfo()->getShown().maxLevel, 12);
    world.setNpcItems({});
    world.buildOffersIndex();
    world.setEnum({});
    world.setItemTpls({});
}

TEST(HudOpenUrl, AddressesAreJoinedTrimmedAndTheirQueriesRewritten)
{
    std::vector<std::string> launched;
    setWebPageOpener([&](const std::string& a) { launched.push_back(a); });
    struct Case {
        const char* domain;
        const char* text;
        const char* address; // "" when nothing opens
    };
    const Case cases[] = {
        {"info.t.test/", "/page.html", "https://info.t.test/page.html"},
        {"info.t.test", "page.html", "https://info.t.testpage.html"},
        {"info.t.test/", "page.html", "https://info.t.test/page.html"},
        {"http://info.t.test/", "/a", "http://info.t.test/a"},
        {"info.t.test/", "  \t/a  ", "https://info.t.test/a"},
        {"info.t.test/", "   ", "https://info.t.test/"},
        {"info.t.test/", "", ""},
        {"info.t.test/", "HTTPS://x.test/a", "https://info.t.test/HTTPS://x.test/a"},
        {"info.t.test/", "https://x.test/a?q=a+b&flag&x=1=2&=v", "https://x.test/a?q=a%20b&flag&x=1%3D2&=v"},
        {"info.t.test/", "https://x.test/a?k=%41%2f&s=a%20b", "https://x.test/a?k=%41%2f&s=a%20b"},
        {"info.t.test/", "https://x.test/a?k=50%&t=%zz", "https://x.test/a?k=50%25&t=%25zz"},
        {"info.t.test/", "https://x.test/a?sig=YWJj+ZA==", "https://x.test/a?sig=YWJj%20ZA%3D%3D"},
        {"info.t.test/", "https://x.test/a??&&", "https://x.test/a"},
        {"info.t.test/", "https://x.test/a?k=\"><script>", "https://x.test/a?k=%22%3E%3Cscript%3E"},
        {"info.t.test/", "https://x.test/страница?ключ=знач",
         "https://x.test/%D1%81%D1%82%D1%80%D0%B0%D0%BD%D0%B8%D1%86%D0%B0?%D0%BA%D0%BB%D1%8E%D1%87="
         "%D0%B7%D0%BD%D0%B0%D1%87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VeskuServer::instance().entryRecord = hudObject({{"info_domain", core::Amf(c.domain)}});
        launched.clear();
        openUrl(c.text);
        if (*c.address)
            EXPECT_EQ(launched, std::vector<std::string>({c.address}));
        else
            EXPECT_TRUE(launched.empty());
    }
    VeskuServer::instance().entryRecord = core::Amf();
    launched.clear();
    openUrl("https://x.test/");
    EXPECT_TRUE(launched.empty()) << "nothing opens before the game server is entered";
    setWebPageOpener(nullptr);
}

// ---------------------------------------------------------------------------
// Status panels and stored settings.

TEST_F(HudTest, StatusRefreshOpensTheEventsPadUnlessSettingsHideIt)
{
    enterLocation(1000, 800);
    UserVO& user = World::instance().getUser();
    struct Case {
        const char* name;
        core::Amf value;
        bool padOpen;
    };
    const Case cases[] = {
        {"missing", core::Amf(), true},
        {"text 0", core::Amf("0"), true},
        {"number 0", core::Amf(0.0), true},
        {"text 1", core::Amf("1"), false},
        {"true", core::Amf(true), false},
        {"NaN", core::Amf(std::numeric_limits<double>::quiet_NaN()), false},
        {"false", core::Amf(false), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.globalSettings = core::Amf::makeArray();
        if (!c.value.isUndefined())
            user.globalSettings["noEventsPad"] = c.value;
        gui->refreshStatusPanels(0);
        EXPECT_EQ(gui->getEventsPad()->isOpen(), c.padOpen);
        EXPECT_FALSE(gui->getSloughStatus()->isOpen());
    }
    user.globalSettings = core::Amf();
    gui->setState(MainGUI::StateFight);
    gui->refreshStatusPanels(0);
    EXPECT_FALSE(gui->getEventsPad()->isOpen());
}

TEST_F(HudTest, FollowTargetsOfTheFollowedGoalUnlockAndPoint)
{
    AmfMap<MenuButton> buttons;
    for (const char* name : {"battles", "instance", "store", "book", "auction"})
        buttons[name] = MenuButton::fromAmf(hudObject({{"code", core::Amf(name)}, {"level", core::Amf(30)}}));
    World::instance().setMenuButtons(buttons);
    enterLocation(1000, 800);
    auto level = [](const char* name) { return World::instance().getMenuButtons().at(name).level(); };
    auto target = [](const char* action, const char* subType, const char* status) {
        TargetObjectVO t;
        t.setAction(action);
        t.setType("interface");
        t.setSubType(subType);
        t.setStatus(status);
        return t;
    };
    UserVO& user = World::instance().getUser();
    // A finished task's goal is never followed; the first open one is.
    TaskVO done;
    done.taskId = 2;
    done.finished = true;
    done.followedGoalId = 9;
    done.goals[9].id = 9;
    done.goals[9].interfaces = {target("", "buyInAuction", "")};
    user.tasks[2] = done;
    TaskVO open;
    open.taskId = 5;
    open.followedGoalId = 7;
    GoalVO& goal = open.goals[7];
    goal.id = 7;
    goal.interfaces = {target("", "enterToBattle", ""), target("", "buyInStore", ""),
                       target("openModule", "learnSpell", "buy")};
    user.tasks[5] = open;

    const auto& shop = gui->getBottomPanel()->getShopButton();
    const auto& column = gui->getButtonPanel();
    gui->runFollowAction();
    EXPECT_EQ(level("battles"), 0);
    EXPECT_EQ(level("instance"), 0);
    EXPECT_EQ(level("store"), 0);
    EXPECT_EQ(level("book"), 30) << "an openModule target only points the column";
    EXPECT_EQ(level("auction"), 30) << "a finished task is not followed";
    EXPECT_EQ(shop->getFollowIcon(), "mouse");
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "buy");

    // Another goal: the old targets go; a store outside the general one does
    // not point the shop button.
    user.tasks[5].goals[7].interfaces = {target("", "buyInNonGlobalStore", "coin"), target("", "unknown", "x")};
    gui->runFollowAction();
    EXPECT_EQ(shop->getFollowIcon(), "");
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "");

    // A reached goal leaves everything cleared and the column unpointed.
    user.tasks[5].goals[7].interfaces = {target("", "buyInStore", "coin"), target("", "learnSpell", "")};
    user.tasks[5].goals[7].reached = true;
    gui->runFollowAction();
    EXPECT_EQ(shop->getFollowIcon(), "");
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "");
    EXPECT_EQ(level("book"), 30);
    user.tasks[5].goals[7].reached = false;
    gui->runFollowAction();
    EXPECT_EQ(shop->getFollowIcon(), "coin");
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "mouse");
    EXPECT_EQ(level("book"), 0);
    gui->clearFollowTargets();
    EXPECT_EQ(shop->getFollowIcon(), "");
    EXPECT_EQ(column->findItem("book")->getFollowIcon(), "");
}

TEST(HudFollowAuction, TheBuyoutPriceComesOnlyFromACustomAuction)
{
    struct Case {
        const char* data;
        int32_t price;
    };
    const Case cases[] = {
        {"", 0},
        {"type:customAuction, buyoutPrice: 250", 250},
        {"type: customAuction ,buyoutPrice:  -12x}", -12},
        {"type:customAuction\nbuyoutPrice:abc", 0},
        {"type:customAuction, buyoutPrice:99999999999", INT32_MAX},
        {"type:otherAuction, buyoutPrice:250", 0},
        {"buyoutPrice:250", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(MainGUI::followAuctionPrice(c.data), c.price);
    }
}

TEST_F(HudTest, FollowTargetsReachTheStoreAndTheAuction)
{
    core::Amf settings = core::Amf::makeArray();
    settings["globalStoreNpc"] = core::Amf(7);
    World::instance().setSettings(Settings::fromAmf(settings));
    AmfLongMap<NpcItem> offers;
    offers[40] = NpcItem::fromAmf(hudObject({{"id", core::Amf(40)}, {"npcId", core::Amf(7)}, {"itemTplId", core::Amf(100)}}));
    offers[41] = NpcItem::fromAmf(hudObject({{"id", core::Amf(41)}, {"npcId", core::Amf(8)}, {"itemTplId", core::Amf(101)}}));
    World::instance().setNpcItems(offers);
    World::instance().buildOffersIndex();
    enterLocation(1000, 800);
    UserVO& user = World::instance().getUser();
    TaskVO task;
    task.taskId = 1;
    task.followedGoalId = 3;
    task.goals[3].id = 3;
    TargetObjectVO store;
    store.setSubType("buyInNonGlobalStore");
    store.setIds({101, 100, 999});
    TargetObjectVO lot;
    lot.setSubType("createLot");
    lot.setId(100);
    task.goals[3].interfaces = {store, lot};
    user.tasks[1] = task;

    gui->runFollowAction();
    ASSERT_TRUE(gui->getStore() && gui->getAuction());
    ASSERT_EQ(gui->getStore()->followOffers.size(), 1u) << "only the general store's offers";
    EXPECT_EQ(gui->getStore()->followOffers.begin()->first, 40);
    EXPECT_EQ(gui->getAuction()->followTarget.getSubType(), "createLot");
    EXPECT_EQ(gui->getAuction()->followTarget.getId(), 100);
    EXPECT_EQ(gui->getAuction()->followPrice, 0) << "a goal without a template names no price";
    EXPECT_EQ(gui->getBottomPanel()->getShopButton()->getFollowIcon(), "");

    // The goal's template names the buyout price of a custom auction.
    World::instance().setTaskGoals({{3, readTaskGoal(hudObject(
                                            {{"id", core::Amf(3)},
                                             {"mobileClientData", core::Amf("type:customAuction, buyoutPrice:250")}}))}});
    gui->runFollowAction();
    EXPECT_EQ(gui->getAuction()->followPrice, 250);
    World::instance().setTaskGoals({});

    gui->clearFollowTargets();
    EXPECT_EQ(gui->getAuction()->followPrice, 0);
    EXPECT_TRUE(gui->getStore()->followOffers.empty());
    EXPECT_EQ(gui->getAuction()->followTarget.getSubType(), "");
    World::instance().setNpcItems({});
}

TEST_F(HudTest, ScoreLinesFollowTheBattlegroundMembers)
{
    enterLocation(1000, 800);
    AmfLongMap<BgPhase> phases;
    core::Amf phase = core::Amf::makeArray();
    phase["id"] = 4;
    phase["panelType"] = "wellFightPanel";
    phases[4] = BgPhase::fromAmf(phase);
    World::instance().setBgPhases(phases);
    VeskuServer::instance().serverTime = 1000.0;
    UserVO& user = World::instance().getUser();
    user.nick = "Me";
    user.bg.active = true;
    user.bg.tplId = 2;
    user.bg.phaseId = 4;
    user.bg.phaseFinishTime = 1125.7;
    // Member-map order by key; "Gone" has left; "Me" and "B" tie with "A".
    const std::pair<int32_t, core::Amf> members[] = {
        {1, hudObject({{"nick", core::Amf("B")}, {"score", core::Amf(5)}})},
        {2, hudObject({{"nick", core::Amf("Gone")}, {"score", core::Amf(99)}, {"unbound", core::Amf(1)}})},
        {3, hudObject({{"nick", core::Amf("C")}, {"score", core::Amf(7)}})},
        {4, hudObject({{"nick", core::Amf("Me")}, {"score", core::Amf(5)}})},
        {5, hudObject({{"nick", core::Amf("A")}, {"score", core::Amf(5)}})},
    };
    for (const auto& [id, m] : members)
        user.bg.users[id] = BgUser(m);

    const auto& panel = gui->getSloughStatus();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        gui->refreshStatusPanels(0);
        EXPECT_TRUE(panel->isOpen());
        EXPECT_EQ(panel->entries, (std::vector<std::string>{"C", "B", "Me", "A"}));
        ASSERT_EQ(panel->getBody()->getChildCount(), 2);
        ASSERT_EQ(panel->getDetails()->getChildCount(), 2);
        // A frame lists its children newest first.
        const std::vector<GUIWidgetPtr> lines = {panel->getBody()->getChildren()[1],
                                                 panel->getBody()->getChildren()[0],
                                                 panel->getDetails()->getChildren()[1],
                                                 panel->getDetails()->getChildren()[0]};
        const char* nicks[] = {"C", "B", "Me", "A"};
        const char* scores[] = {"7", "5", "5", "5"};
        for (size_t i = 0; i < lines.size(); ++i) {
            auto item = std::dynamic_pointer_cast<GUIUserScoreItem>(lines[i]);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->getNick(), nicks[i]);
            ASSERT_EQ(item->getChildCount(), 2);
            auto nick = std::dynamic_pointer_cast<GUILabel>(item->getChildren()[1]);
            auto score = std::dynamic_pointer_cast<GUILabel>(item->getChildren()[0]);
            ASSERT_TRUE(nick && score);
            EXPECT_EQ(nick->getText(), nicks[i]);
            EXPECT_EQ(score->getText(), scores[i]);
            const auto want = getNamedColor(i == 2 ? "lightGreen" : "lightYellow");
            for (const auto& label : {nick, score}) {
                EXPECT_EQ(label->getColor().r, want.r);
                EXPECT_EQ(label->getColor().g, want.g);
                EXPECT_EQ(label->getColor().b, want.b);
            }
        }
        EXPECT_EQ(panel->getSecondsLeft(), 125);
        EXPECT_EQ(panel->getValueLabel()->getText(), formatTimeInterval(125, false, 2));
    }
    // The countdown ticks whole seconds; a long stall lands on 0 at once.
    panel->updateAnimation(0.6f);
    EXPECT_EQ(panel->getSecondsLeft(), 125);
    panel->updateAnimation(0.6f);
    EXPECT_EQ(panel->getSecondsLeft(), 124);
    EXPECT_EQ(panel->getValueLabel()->getText(), formatTimeInterval(124, false, 2));
    panel->updateAnimation(1e9f);
    EXPECT_EQ(panel->getSecondsLeft(), 0);

    // A phase already over hands its negative seconds on; a fight closes it all.
    VeskuServer::instance().serverTime = 1200.0;
    gui->refreshStatusPanels(0);
    EXPECT_EQ(panel->getSecondsLeft(), -74);
    gui->setState(MainGUI::StateFight);
    gui->refreshStatusPanels(0);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(panel->entries.empty());
    EXPECT_EQ(panel->getBody()->getChildCount(), 0);
    World::instance().setBgPhases({});
    VeskuServer::instance().serverTime = 0.0;
}

TEST(HudChatHeight, NormalHeightIsFormedIn64BitsAndClamped)
{
    struct Case {
        int32_t percent, screen, header, expected;
    };
    const Case cases[] = {
        {50, 800, 30, 400},
        {1, 800, 30, 60},
        {99, 800, 30, 740},
        {2000000000, 2000000, 30, 2000000 - 60},
        {-5, 800, 30, 60},
        {50, 800, 500, -200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainGUI::normalChatHeight(c.percent, c.screen, c.header), c.expected)
            << c.percent << " " << c.screen << " " << c.header;
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// The game screen by pixels: the generated pictures of the bar and the column
// are flat colours.

cocos2d::CCPoint hudCentre(GUIWidget& widget)
{
    return widget.convertToWorldSpace(
        cocos2d::CCPoint(float(widget.getWidth()) / 2.0f, float(widget.getHeight()) / 2.0f));
}

bool hudNear(const testsupport::Rgba& c, uint32_t rgb)
{
    auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
    return close(c.r, int(rgb >> 16) & 255) && close(c.g, int(rgb >> 8) & 255) && close(c.b, int(rgb) & 255);
}

TEST_F(HudTest, TheLocationScreenShowsTheBarAndTheColumnByPixels)
{
    guiScale = 0.125f;
    World::instance().getUser().belt = {501};
    enterLocation(kWidth, kHeight);
    EXPECT_FALSE(gui->getLoginFrame());
    EXPECT_FALSE(gui->getLoadFrame());
    frames(3);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    root->visit();

    const auto& bottom = gui->getBottomPanel();
    struct Case {
        const char* name;
        GUIWidget* widget;
        uint32_t rgb;
    };
    auto firstCell = std::dynamic_pointer_cast<GUIFrame>(bottom->getBeltCells())->getChildAt(0);
    auto auction = gui->getButtonPanel()->findItem("auction");
    const Case cases[] = {
        {"chat button", bottom->getChatButton().get(), 0xA04A3A},
        {"first belt cell", firstCell.get(), 0xB8A878},
        {"left slider", bottom->getLeftSlider().get(), 0x5E8A4A},
        {"shop icon", bottom->getShopButton()->getIcon().get(), 0x4A8A8A},
        {"auction icon", auction->getIcon().get(), 0xC89A48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.widget);
        const cocos2d::CCPoint p = hudCentre(*c.widget);
        const auto pixel = readPixel(int(p.x), int(p.y));
        EXPECT_TRUE(hudNear(pixel, c.rgb)) << pixel << " at " << p.x << "," << p.y;
    }
    // The column's picture lies above the bar; the column stands at the
    // screen's right edge (its captions may make it wider than half this
    // small screen).
    const cocos2d::CCPoint columnCorner = auction->getButtonFrame()->convertToWorldSpace(cocos2d::CCPoint(1.0f, 1.0f));
    EXPECT_GT(int(columnCorner.y), bottom->getHeight());
    auto& column = *gui->getButtonPanel();
    const cocos2d::CCPoint columnRight =
        column.convertToWorldSpace(cocos2d::CCPoint(float(column.getWidth()), float(column.getHeight()) / 2.0f));
    EXPECT_GT(int(columnRight.x), kWidth * 3 / 4);
}

} // namespace

namespace {

TEST_F(HudTest, StatusPanelsHangUnderTheTopPanelAndTheOfferIconIsBuiltClosed)
{
    guiScale = 1.0f;
    enterLocation(1001, 700);
    const int32_t T = gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
    const auto& score = gui->getSloughStatus();
    const auto& near = gui->getNearUserPanel();
    EXPECT_EQ(score->getX(), 1001 / 2 - 16);
    EXPECT_EQ(score->getY(), 700 - T);
    EXPECT_EQ(score->getAlign(), 0x18);
    EXPECT_EQ(near->getX(), 1001 / 2 + 16);
    EXPECT_EQ(near->getAlign(), 0x14);
    for (const StatusListPanel* panel : {static_cast<StatusListPanel*>(score.get()), static_cast<StatusListPanel*>(near.get())}) {
        EXPECT_FALSE(panel->isExpanded());
        EXPECT_FALSE(panel->getDetails()->isVisible());
        EXPECT_EQ(panel->getBody()->getChildCount(), 0);
        EXPECT_FALSE(panel->getArrow()->isFlipY());
    }
    EXPECT_EQ(score->getValueLabel()->getText(), "0");
    EXPECT_EQ(near->getHeaderLabel()->getText(), "Рядом");
    score->setExpanded(true);
    EXPECT_TRUE(score->getDetails()->isVisible());
    EXPECT_TRUE(score->getArrow()->isFlipY());
    EXPECT_LE(score->getList()->getHeight(), 700 / 3);

    const auto& sea = gui->getSeaFightStatus();
    EXPECT_EQ(sea->getWidth(), 680);
    EXPECT_EQ(sea->getX(), 1001 / 2);
    EXPECT_EQ(sea->getY(), 700 - T);
    EXPECT_EQ(sea->getAlign(), 0x11);
    EXPECT_EQ(sea->getLeftHalf()->getWidth(), 340);
    EXPECT_EQ(sea->getRightHalf()->getLeft(), 340);
    EXPECT_EQ(sea->getTimeLabel()->getText(), "14 мин. 50 сек.");
    EXPECT_EQ(gui->getCaptureTheFlagStatus()->getWidth(), 620);
    EXPECT_EQ(gui->getCaptureTheFlagStatus()->getHeight(), 130);
    EXPECT_EQ(gui->getSeaJourneyStatus()->getAlign(), 0x11);

    const auto& offer = gui->getChestBonusIcon();
    EXPECT_EQ(offer->getName(), "chestBonusIcon");
    EXPECT_TRUE(offer->hasFlag(WidgetFlag::ClosedInFight));
    EXPECT_EQ(offer->getWidth(), 200);
    EXPECT_EQ(offer->getHeight(), 146);
    EXPECT_EQ(offer->getDisplayState(), -1);
    EXPECT_FALSE(offer->getCaptionFrame()->isVisible());
    EXPECT_FLOAT_EQ(offer->getZOrder(), 7.0f);
}

} // namespace

namespace {

TEST_F(HudTest, ClicksOnTheArrowOrTheHeaderOfAStatusListToggleItsDetails)
{
    guiScale = 1.0f;
    enterLocation(1001, 700);
    const auto clickAt = [this](const GUIWidgetPtr& widget) {
        const auto at = widget->convertToWorldSpace(
            cocos2d::CCPoint(float(widget->getWidth()) / 2.0f, float(widget->getHeight()) / 2.0f));
        press(at.x, at.y);
        release(at.x, at.y);
        frames(3);
    };
    const std::shared_ptr<StatusListPanel> panels[] = {gui->getSloughStatus(), gui->getNearUserPanel()};
    for (const auto& panel : panels) {
        for (const auto& other : panels)
            other->close();
        panel->open();
        frames(3);
        ASSERT_FALSE(panel->isExpanded());
        clickAt(panel->getArrow());
        EXPECT_TRUE(panel->isExpanded());
        EXPECT_TRUE(panel->getDetails()->isVisible());
        EXPECT_TRUE(panel->getArrow()->isFlipY());
        clickAt(panel->getHeaderRow());
        EXPECT_FALSE(panel->isExpanded());
        EXPECT_FALSE(panel->getDetails()->isVisible());
        EXPECT_FALSE(panel->getArrow()->isFlipY());
        // A click on the body (a score line's own place) leaves the details alone.
        WidgetParam param{};
        panel->onWidgetAction(panel->getBody().get(), 0, Evt::WidgetClick, param);
        EXPECT_FALSE(panel->isExpanded());
    }
}

TEST_F(HudTest, TheSeaFightOverlayOpensOnItsEventAndClosesTheStatusPanels)
{
    enterLocation(1001, 700);
    const auto& overlay = gui->getSeaFightWidgets();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isOpen());
    const std::vector<GUIWidgetPtr> panels = {gui->getSeaFightStatus(), gui->getSeaJourneyStatus(),
                                              gui->getCaptureTheFlagStatus(), gui->getSloughStatus(),
                                              gui->getNearUserPanel()};
    for (const auto& panel : panels)
        panel->open();
    // Another model event leaves the overlay alone.
    Model::instance()->queueEvent(Evt::BgPhaseStarted, EventParams());
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(overlay->isOpen());
    Model::instance()->queueEvent(Evt::SeaFightEntered, EventParams());
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(overlay->isOpen());
    for (const auto& panel : panels)
        EXPECT_FALSE(panel->isOpen());
    // The next build of the screen closes it again.
    gui->setState(MainGUI::StateFight);
    gui->setState(MainGUI::StateLocation);
    EXPECT_FALSE(overlay->isOpen());
}

TEST_F(HudTest, RebuildingTheScreenClosesTheLinksListAndThePadCentresItsIcons)
{
    guiScale = 1.0f;
    enterLocation(1000, 700);
    // An open list of links and a selected link button go when the screen
    // is built again for the fight.
    const auto& links = gui->getAreaLinks();
    ASSERT_TRUE(links);
    GUIFramePtr list = GUIFrame::createWithSize(200, 100);
    gui->addWidget(list);
    links->setSubPanel(list);
    GUIFramePtr button = GUIFrame::createWithSize(40, 20);
    links->addWidget(button);
    links->selectChild(button);
    list->open();
    ASSERT_TRUE(button->isSelected());
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(button->isSelected());
    links->setSubPanel(nullptr);
    links->removeWidget(button);
    gui->removeWidget(list);

    // Icons narrower than the events pad hang centred from its top.
    const auto& pad = gui->getEventsPad();
    ASSERT_TRUE(pad);
    for (int i = 0; i < 2; ++i)
        pad->addItem(GUIFrame::createWithSize(60, 40));
    pad->updateScrollBar();
    const GUIFramePtr& content = pad->getContent();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getLeft(), pad->getPaddingLeft() + pad->getInnerWidth() / 2 - content->getWidth() / 2);
    EXPECT_EQ(content->getAlign(), 0x11);
}

TEST_F(HudTest, StoredSettingsAndTheLevelUpReachTheirWindows)
{
    enterLocation(1000, 800);
    UserVO& user = World::instance().getUser();
    struct Queued : EventListener {
        std::vector<std::pair<Evt, std::string>> seen;
        void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
        {
            seen.emplace_back(code, getAnyValue<std::string>(p, code == Evt::BeltChanged ? "belt" : "place", ""));
        }
    } queued;
    Model::instance()->addListener(Evt::BeltChanged, &queued);
    Model::instance()->addListener(Evt::LinkedPlaceChanged, &queued);

    user.bottomPanelSettingsMobile = hudObject({{"belt", core::Amf("belt2")}, {"linked", core::Amf("linked2")}});
    gui->applyStoredSetting("bottomPanelSettingsMobile");
    gui->applyStoredSetting("bottomPanelSettingsMobile"); // unchanged: nothing again
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(user.activeBelt, "belt2");
    EXPECT_EQ(user.activeLinkedList, "linked2");
    const std::vector<std::pair<Evt, std::string>> expected = {{Evt::BeltChanged, "belt2"},
                                                               {Evt::LinkedPlaceChanged, "linked2"}};
    EXPECT_EQ(queued.seen, expected);
    // Slider positions of 0 or below leave both sliders alone.
    const int32_t left = gui->getBottomPanel()->getLeftSlider()->getLeft();
    user.bottomPanelSettingsMobile = hudObject({{"sliderLeftX", core::Amf(0)}, {"sliderRightX", core::Amf(900)}});
    gui->applyStoredSetting("bottomPanelSettingsMobile");
    EXPECT_EQ(gui->getBottomPanel()->getLeftSlider()->getLeft(), left);
    Model::instance()->removeListener(Evt::BeltChanged, &queued);
    Model::instance()->removeListener(Evt::LinkedPlaceChanged, &queued);

    struct Case {
        const char* name;
        core::Amf value;
        bool pers, bag;
    };
    const Case cases[] = {
        {"bag closed", hudObject({{"bagOpen", core::Amf(false)}}), true, false},
        {"text flags", hudObject({{"bagOpen", core::Amf("1")}, {"persOpen", core::Amf("0")}}), false, true},
        {"not an object", core::Amf(5), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.globalSettings = c.value;
        gui->applyStoredSetting("globalSettings");
        EXPECT_EQ(gui->getPersWindow()->isPersOpen(), c.pers);
        EXPECT_EQ(gui->getPersWindow()->isBagOpen(), c.bag);
    }

    gui->onLevelChanged(6, false);
    EXPECT_FALSE(gui->getLevelupWindow()->isOpen());
    gui->onLevelChanged(6, true);
    EXPECT_TRUE(gui->getLevelupWindow()->isOpen());
}

} // namespace

namespace {

TEST_F(HudTest, TheStoreAndTheAuctionOpenByTheirRules)
{
    AmfLongMap<ItemTpl> tpls;
    core::Amf tpl = core::Amf::makeArray();
    tpl["id"] = 5;
    tpl["kindId"] = 77;
    tpls[5] = ItemTpl::fromAmf(tpl);
    World::instance().setItemTpls(std::move(tpls));
    enterLocation(1000, 800);
    const auto& store = gui->getStore();
    const auto& auction = gui->getAuction();

    // A template whose kind is missing opens nothing, but the auction closed.
    auction->open();
    gui->openStore(0, 5);
    EXPECT_FALSE(auction->isOpen());
    EXPECT_FALSE(store->isOpen());
    gui->openStore(0, 0);
    EXPECT_TRUE(store->isOpen());
    store->close();
    setInPrison(World::instance().getUser(), true);
    gui->openStore(0, 0);
    EXPECT_FALSE(store->isOpen());
    ASSERT_TRUE(gui->getAlert() && gui->getAlert()->isOpen());
    EXPECT_TRUE(hudLabelTreeHas(*gui->getAlert(), "Магазин недоступен, на Вас наложено наказание"));
    setInPrison(World::instance().getUser(), false);

    // With its kind known the store opens on the item's subtype, kind and
    // slot; without an item on all the NPC's goods.
    AmfLongMap<ItemTpl> slotted;
    tpl["slotId"] = 3;
    slotted[5] = ItemTpl::fromAmf(tpl);
    World::instance().setItemTpls(std::move(slotted));
    AmfLongMap<ItemKind> kinds;
    core::Amf kind = core::Amf::makeArray();
    kind["id"] = 77;
    kind["subtypeId"] = 12;
    kinds[77] = ItemKind::fromAmf(kind);
    World::instance().setItemKinds(std::move(kinds));
    gui->getAlert()->close();
    gui->openStore(4, 5);
    EXPECT_TRUE(store->isOpen());
    EXPECT_EQ(store->getNpcId(), 4);
    EXPECT_EQ(store->getSubtypeFilter(), 12);
    EXPECT_EQ(store->getKindFilter(), 77);
    EXPECT_EQ(store->getSlotFilter(), 3);
    store->close();
    gui->openStore(4, 0);
    EXPECT_TRUE(store->isOpen());
    EXPECT_EQ(store->getKindFilter(), 0);
    EXPECT_EQ(store->getSlotFilter(), 0);
    World::instance().setItemKinds({});

    // The auction closes the other open windows of its group.
    gui->getPersWindow()->open();
    ASSERT_TRUE(gui->getPersWindow()->hasFlag(WidgetFlag::GroupMember));
    gui->openWindowByName("auction", EventParams());
    EXPECT_TRUE(auction->isOpen());
    EXPECT_FALSE(gui->getPersWindow()->isOpen());
    gui->openWindowByName("helpInfo", EventParams());
    EXPECT_TRUE(gui->getHelpWindow()->isOpen());
    World::instance().setItemTpls({});
}

} // namespace

namespace {

TEST_F(HudTest, TheFightChoosesTheBeltAndFreesItsSwitcherAtItsEnd)
{
    World::instance().setFightConst({{"spellSrcType", {{"belt", 1}, {"belt2", 2}}}});
    enterLocation(1000, 800);
    const auto& bottom = gui->getBottomPanel();
    ASSERT_TRUE(bottom && bottom->getBeltSwitcher());
    EXPECT_EQ(bottom->getBeltCells()->getPlace(), "belt");

    // The own fighter's belt source becomes the active belt; the player
    // cannot switch belts until the fight ends.
    EventParams source;
    source["activeBeltSrcType"] = int32_t(2);
    FightModel::instance().dispatchEvent(Evt::ActiveBeltChanged, source);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(bottom->getBeltCells()->getPlace(), "belt2");
    EXPECT_FALSE(bottom->getBeltSwitcher()->isTouchEnabled());
    FightModel::instance().dispatchEvent(Evt::FightOver, EventParams());
    EXPECT_TRUE(bottom->getBeltSwitcher()->isTouchEnabled());
    World::instance().setFightConst({});
}

TEST_F(HudTest, ChatButtonAndPanelSwitcherGate)
{
    core::Amf settings = core::Amf::makeArray();
    settings["minLevelForMultipleLinkPresets"] = core::Amf(10);
    World::instance().setSettings(Settings::fromAmf(settings));
    enterLocation(1000, 800);
    const auto& bottom = gui->getBottomPanel();
    UserVO& user = World::instance().getUser();

    struct Modules : EventListener {
        std::vector<std::pair<Evt, std::string>> seen;
        void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
        {
            seen.emplace_back(code, getAnyValue<std::string>(p, "module", ""));
        }
    } modules;
    Model::instance()->addListener(Evt::OpenModule, &modules);
    Model::instance()->addListener(Evt::CloseModule, &modules);
    WidgetParam param;
    gui->getChatPanel()->close();
    bottom->onWidgetAction(bottom->getChatButton().get(), 0, Evt::WidgetClick, param);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(user.chatState);
    gui->getChatPanel()->open();
    gui->setState(MainGUI::StateFight);
    bottom->onWidgetAction(bottom->getChatButton().get(), 0, Evt::WidgetClick, param);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(user.chatState) << "the fight keeps the chat open";
    gui->setState(MainGUI::StateLocation);
    bottom->onWidgetAction(bottom->getChatButton().get(), 0, Evt::WidgetClick, param);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(user.chatState);
    const std::vector<std::pair<Evt, std::string>> expected = {{Evt::OpenModule, "chat"}, {Evt::CloseModule, "chat"}};
    EXPECT_EQ(modules.seen, expected);
    Model::instance()->removeListener(Evt::OpenModule, &modules);
    Model::instance()->removeListener(Evt::CloseModule, &modules);

    // The quick-access panel switcher shows from the settings' level on and
    // takes its room from the quick-access strip.
    const int32_t before = bottom->getLinkedList()->getWidth();
    user.level = 9;
    Model::instance()->dispatchEvent(Evt::LevelChanged, EventParams());
    EXPECT_FALSE(bottom->getPanelSwitcher()->isVisible());
    user.level = 10;
    Model::instance()->dispatchEvent(Evt::LevelChanged, EventParams());
    EXPECT_TRUE(bottom->getPanelSwitcher()->isVisible());
    EXPECT_EQ(bottom->getLinkedList()->getWidth(), before - bottom->getPanelSwitcher()->getWidth());
}

} // namespace

namespace {

TEST_F(HudTest, TheSpellBookButtonMarksALearnableSpellFromTheTables)
{
    AmfLongMap<DmgType> schools;
    schools[1] = DmgType::fromAmf(hudObject({{"code", core::Amf(1)}, {"trends", core::Amf(1)}, {"attr", core::Amf("fire")}}));
    schools[2] = DmgType::fromAmf(hudObject({{"code", core::Amf(2)}, {"trends", core::Amf(2)}, {"attr", core::Amf("ice")}}));
    World::instance().setDmgTypes(schools);
    AmfLongMap<SpellRank> ranks;
    ranks[1] = SpellRank::fromAmf(hudObject({{"rank", core::Amf(1)}, {"attr", core::Amf(0)}, {"level", core::Amf(1)}}));
    ranks[2] = SpellRank::fromAmf(hudObject({{"rank", core::Amf(2)}, {"attr", core::Amf(10)}, {"level", core::Amf(3)}}));
    World::instance().setSpellRanks(ranks);
    auto spell = [](int32_t id, int32_t school, int32_t first, int32_t next, int32_t rank) {
        return Spell::fromAmf(hudObject({{"id", core::Amf(id)}, {"dmgType", core::Amf(school)},
                                         {"firstSpellId", core::Amf(first)}, {"nextSpellId", core::Amf(next)},
                                         {"rank", core::Amf(rank)}}));
    };
    AmfLongMap<Spell> spells;
    spells[1] = spell(1, 1, 1, 2, 1);
    spells[2] = spell(2, 1, 1, 0, 2);
    spells[3] = spell(3, 2, 3, 0, 1);
    World::instance().setSpells(spells);
    UserVO& user = World::instance().getUser();
    user.trend = 1;
    user.level = 5;
    user.book = {1};
    enterLocation(1000, 800);
    const auto book = gui->getButtonPanel()->findItem("book");

    // The school value 5 keeps the mastery at rank 1: spell 2 needs rank 2.
    user.attrs["fire"] = 5.0;
    Model::instance()->dispatchEvent(Evt::BookChanged, EventParams());
    EXPECT_FALSE(book->getMarker());
    user.attrs["fire"] = 10.0;
    Model::instance()->dispatchEvent(Evt::AttrsChanged, EventParams());
    ASSERT_TRUE(book->getMarker());
    EXPECT_TRUE(book->getUpgradeIcon());
    World::instance().setSpells({});
    World::instance().setSpellRanks({});
    World::instance().setDmgTypes({});
}

// The player model reads the belt strips through the main window's hook,
// which goes with the main window.
TEST_F(HudTest, TheBeltCellsHookReportsTheStripsOfTheMainWindow)
{
    UserVO& user = World::instance().getUser();
    user.belt = {501, 502};
    std::vector<HudBeltRequests::Cell> cells;
    enterLocation(1000, 800);
    const auto& strip = gui->getBottomPanel()->getBeltCells();
    ASSERT_TRUE(HudBeltRequests::getBeltCells(false, cells));
    ASSERT_EQ(int32_t(cells.size()), strip->cellCount());
    EXPECT_EQ(cells[0].itemTplId, 501);
    EXPECT_EQ(cells[1].itemTplId, 502);
    EXPECT_FALSE(cells[1].empty);
    EXPECT_TRUE(cells.back().empty);
    EXPECT_TRUE(HudBeltRequests::getBeltCells(true, cells));
    World::instance().setMainGui(nullptr);
    root->removeChild(gui);
    gui.reset();
    EXPECT_FALSE(HudBeltRequests::getBeltCells(false, cells));
    EXPECT_TRUE(cells.empty());
}

} // namespace

namespace {

TEST_F(HudTest, ShipCrewStatusFollowsTheFightState)
{
    core::Amf seaport = core::Amf::makeArray();
    seaport["partyTplId"] = core::Amf(4);
    World::instance().setSeaportSettings(SeaportSettings::fromAmf(seaport));
    enterLocation(1000, 800);
    UserVO& user = World::instance().getUser();
    FightModel& fight = FightModel::instance();
    const auto& top = gui->getTopPanel();
    const auto& journey = gui->getSeaJourneyStatus();
    ASSERT_TRUE(top && journey && gui->getEventsPad());
    ASSERT_TRUE(top->getAmmoButton() && top->getShipBuffsButton());
    EXPECT_FALSE(top->getAmmoButton()->isVisible()) << "built hidden";
    struct Case {
        const char* name;
        bool crew;
        bool inFight;
        bool finished;
        bool noPad;
        bool padOpen;
        bool journeyOpen;
        bool shipButtons;
    };
    const Case cases[] = {
        {"no crew", false, false, false, false, true, false, false},
        {"no crew, pad hidden", false, false, false, true, false, false, false},
        {"crew outside a fight", true, false, false, false, false, true, true},
        {"crew after a finished fight", true, true, true, false, false, true, true},
        {"crew in a running fight", true, true, false, false, true, false, false},
        {"crew in a running fight, pad hidden", true, true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.party.setTplId(4);
        user.party.setId(c.crew ? "ship7" : "");
        DockShips ships;
        ships["ship7"] = ShipVO();
        user.dock.setShips(ships);
        fight.inFight = c.inFight;
        fight.finished = c.finished;
        user.globalSettings = core::Amf::makeArray();
        if (c.noPad)
            user.globalSettings["noEventsPad"] = core::Amf(true);
        gui->refreshStatusPanels(1);
        EXPECT_EQ(gui->getEventsPad()->isOpen(), c.padOpen);
        EXPECT_EQ(journey->isOpen(), c.journeyOpen);
        EXPECT_EQ(top->isSeaJourneyMode(), c.journeyOpen);
        EXPECT_EQ(journey->getShipText(), c.journeyOpen ? "ship7" : "");
        EXPECT_EQ(top->getAmmoButton()->isVisible(), c.shipButtons);
        EXPECT_EQ(top->getShipBuffsButton()->isVisible(), c.shipButtons);
        EXPECT_EQ(Model::instance()->hasListener(Evt::ShipsDetected, journey.get()), c.journeyOpen || c.crew);
    }
    // The fight screen closes the journey and hides the buttons again.
    fight.inFight = false;
    fight.finished = false;
    user.party.setId("ship7");
    gui->refreshStatusPanels(1);
    ASSERT_TRUE(journey->isOpen());
    ASSERT_TRUE(top->isSeaJourneyMode());
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(top->isSeaJourneyMode()) << "the fight screen itself ends the journey look";
    gui->refreshStatusPanels(0);
    EXPECT_FALSE(journey->isOpen());
    EXPECT_FALSE(top->isSeaJourneyMode());
    EXPECT_FALSE(top->getAmmoButton()->isVisible());
    EXPECT_FALSE(gui->getEventsPad()->isOpen());
    user.globalSettings = core::Amf();
    World::instance().setSeaportSettings({});
}

} // namespace

namespace {

TargetObjectVO hudFollowTarget(const char* subType, int32_t id, std::vector<int32_t> ids)
{
    TargetObjectVO t;
    t.setType("interface");
    t.setSubType(subType);
    t.setId(id);
    t.setIds(std::move(ids));
    return t;
}

void hudFollowOnly(UserVO& user, std::vector<TargetObjectVO> targets)
{
    user.tasks.clear();
    TaskVO task;
    task.taskId = 1;
    task.followedGoalId = 3;
    task.goals[3].id = 3;
    task.goals[3].interfaces = std::move(targets);
    user.tasks[1] = task;
}

TEST_F(HudTest, FollowTargetsReachEveryHolderAndLeaveThemAll)
{
    enterLocation(1000, 800);
    MainGUI& g = *gui;
    ASSERT_TRUE(g.getTopPanel() && g.getPersPanel() && g.getItemInfo() && g.getArenaWindow() && g.getBookWindow() &&
                g.getProfessionsWindow() && g.getCollectionsWindow() && g.getChest() && g.getQuickBuyingEffects());
    struct Case {
        const char* subType;
        std::function<bool()> set;
    };
    const Case cases[] = {
        {"findInBag",
         [&] {
             return g.getPersPanel()->getFollowTarget().getSubType() == "findInBag" &&
                    g.getPersPanel()->getFollowPointer() && g.getItemInfo()->getFollowMode() == 1 &&
                    g.getItemInfo()->getFollowTarget().getSubType() == "findInBag" &&
                    g.getPersWindow()->getBag()->target.getIds() == std::vector<int32_t>{11, 12};
         }},
        {"enterToBattle",
         [&] {
             return g.getTopPanel()->getFollowTarget().getSubType() == "enterToBattle" &&
                    g.getArenaWindow()->followTarget.getIds() == std::vector<int32_t>{11, 12};
         }},
        {"buyInStore",
         [&] {
             return g.getItemInfo()->getFollowMode() == 0 &&
                    g.getItemInfo()->getFollowTarget().getSubType() == "buyInStore";
         }},
        {"craftItem", [&] { return g.getProfessionsWindow()->getFollowTarget().has_value(); }},
        {"selectFarmProfession", [&] { return g.getProfessionsWindow()->getFollowTarget().has_value(); }},
        {"collectItem", [&] { return g.getCollectionsWindow()->getFollowedCollection() == 10; }},
        {"buyOrRentChest", [&] { return g.getChest()->isFollowed() && g.getChest()->isPanelHighlighted(); }},
        {"learnSpell", [&] { return g.getBookWindow()->getFollowedSpells() == std::vector<int32_t>{11, 12}; }},
        {"selectDragon",
         [&] {
             return g.getPersPanel()->getFollowTarget().getSubType() == "selectDragon" &&
                    g.getPersWindow()->getUserInfo()->getDragonTarget().getSubType() == "selectDragon";
         }},
        {"dragonTalents", [&] { return g.getPersPanel()->getFollowPointer() != nullptr; }},
        {"findInVipBuffs",
         [&] {
             return g.getTopPanel()->getFollowTarget().getSubType() == "findInVipBuffs" &&
                    g.getQuickBuyingEffects()->getFollowTarget().getSubType() == "findInVipBuffs";
         }},
    };
    auto nothingHeld = [&] {
        return g.getTopPanel()->getFollowTarget().getSubType().empty() &&
               g.getPersPanel()->getFollowTarget().getSubType().empty() && !g.getPersPanel()->getFollowPointer() &&
               g.getItemInfo()->getFollowTarget().getSubType().empty() && g.getItemInfo()->getFollowMode() == 0 &&
               g.getArenaWindow()->followTarget.getSubType().empty() &&
               g.getBookWindow()->getFollowedSpells().empty() && !g.getProfessionsWindow()->getFollowTarget() &&
               g.getCollectionsWindow()->getFollowedCollection() == 0 && !g.getChest()->isFollowed() &&
               !g.getChest()->isPanelHighlighted() &&
               g.getQuickBuyingEffects()->getFollowTarget().getSubType().empty() &&
               g.getPersWindow()->getBag()->target.getIds().empty() &&
               g.getPersWindow()->getUserInfo()->getDragonTarget().getSubType().empty();
    };
    UserVO& user = World::instance().getUser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        hudFollowOnly(user, {hudFollowTarget(c.subType, 10, {11, 12})});
        gui->runFollowAction();
        EXPECT_TRUE(c.set());
        gui->clearFollowTargets();
        EXPECT_TRUE(nothingHeld());
        // A reached goal leaves every holder empty too.
        gui->runFollowAction();
        user.tasks[1].goals[3].reached = true;
        gui->runFollowAction();
        EXPECT_TRUE(nothingHeld());
    }
    // The collections list waits for its refresh while closed.
    EXPECT_TRUE(g.getCollectionsWindow()->isRefreshPending());
    g.getCollectionsWindow()->open();
    gui->clearFollowTargets();
    EXPECT_FALSE(g.getCollectionsWindow()->isRefreshPending());
    // The fight screen drops the targets.
    hudFollowOnly(user, {hudFollowTarget("findInVipBuffs", 10, {})});
    gui->runFollowAction();
    gui->setState(MainGUI::StateFight);
    EXPECT_TRUE(nothingHeld());
}

TEST_F(HudTest, TheAuctionOpensOnThePageItsFollowTargetAsks)
{
    enterLocation(1000, 800);
    const auto& auction = gui->getAuction();
    ASSERT_TRUE(auction);
    CpyItemsCL::Map items;
    core::Amf item = core::Amf::makeArray();
    item["id"] = "it-9";
    item["itemTplId"] = 100;
    item["place"]["bag"] = 1;
    items["it-9"] = ItemData::fromAmf(item);
    AmfLongMap<ItemTpl> tpls;
    tpls[100] = ItemTpl::fromAmf(hudObject({{"id", core::Amf(100)}}));
    World::instance().setItemTpls(std::move(tpls));
    World::instance().setTaskGoals({{3, readTaskGoal(hudObject(
                                            {{"id", core::Amf(3)},
                                             {"mobileClientData", core::Amf("type:customAuction, buyoutPrice:250")}}))}});
    struct Case {
        const char* name;
        const char* subType;
        int32_t id;
        bool hasItem;
        bool openFirst;
        GUIAuction::Page page;
        const char* lotItem;
        int32_t buyTemplate;
    };
    const Case cases[] = {
        {"lot of a bag item", "createLot", 100, true, false, GUIAuction::Page::CreateLot, "it-9", 0},
        {"lot without the item", "createLot", 100, false, false, GUIAuction::Page::CreateLot, "", 0},
        {"lot, auction already open", "createLot", 100, true, true, GUIAuction::Page::CreateLot, "it-9", 0},
        {"buy page", "buyInAuction", 55, false, false, GUIAuction::Page::Buy, "", 55},
        {"buy page, auction already open", "buyInAuction", 56, false, true, GUIAuction::Page::Buy, "", 56},
        {"no auction target", "learnSpell", 1, false, false, GUIAuction::Page::None, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::instance().deleteUser();
        UserVO& u = World::instance().getUser();
        if (c.hasItem)
            const_cast<Bag&>(u.getBag()).setItems(items);
        auction->close();
        hudFollowOnly(u, {hudFollowTarget(c.subType, c.id, {})});
        if (c.openFirst)
            auction->open();
        const GUIAuction::Page before = auction->getPage();
        gui->runFollowAction();
        if (!c.openFirst) {
            EXPECT_EQ(auction->getPage(), before) << "a closed auction waits for its opening";
            gui->openWindowByName("auction", EventParams());
        }
        EXPECT_TRUE(auction->isOpen());
        EXPECT_TRUE(auction->isBuilt());
        if (c.page != GUIAuction::Page::None) {
            EXPECT_EQ(auction->getPage(), c.page);
        }
        if (c.page == GUIAuction::Page::CreateLot) {
            EXPECT_EQ(auction->getLotItemId(), c.lotItem);
            EXPECT_EQ(auction->getLotPrice(), 250);
        }
        if (c.page == GUIAuction::Page::Buy) {
            EXPECT_EQ(auction->getBuyTemplate(), c.buyTemplate);
        }
    }
    World::instance().setTaskGoals({});
    World::instance().setItemTpls({});
}

TEST_F(HudTest, StoreTargetsLeaveTheTaskGoalsCategory)
{
    enterLocation(1000, 800);
    const auto& store = gui->getStore();
    ASSERT_TRUE(store);
    struct Case {
        int32_t before;
        int32_t after;
    };
    for (const Case& c : {Case{-2, 0}, Case{-1, -1}, Case{0, 0}, Case{3, 3}}) {
        SCOPED_TRACE(c.before);
        for (const char* subType : {"buyInStore", "buyInNonGlobalStore"}) {
            store->selectedCategory = c.before;
            hudFollowOnly(World::instance().getUser(), {hudFollowTarget(subType, 0, {1})});
            gui->runFollowAction();
            EXPECT_EQ(store->selectedCategory, c.after);
        }
    }
}

TEST_F(HudTest, HelpBattlesAndExitOpenWithTheirParameters)
{
    AmfLongMap<HelpChapter> chapters;
    auto chapter = [&](int32_t id, int32_t order, int32_t part) {
        chapters[id] = HelpChapter::fromAmf(
            hudObject({{"id", core::Amf(id)}, {"order", core::Amf(order)}, {"helpPartId", core::Amf(part)}}));
    };
    chapter(1, 5, 2);
    chapter(2, 3, 2);
    chapter(3, 3, 2);
    chapter(4, 1, 7);
    World::instance().setHelpChapters(chapters);
    enterLocation(1000, 800);
    const auto& help = gui->getHelpWindow();
    ASSERT_TRUE(help);
    struct Case {
        const char* name;
        int32_t partId;
        int32_t chapterId;
        int32_t part;
        int32_t chapter;
    };
    const Case cases[] = {
        {"part: lowest order, then lowest id", 2, 0, 2, 2},
        {"part without chapters", 9, 0, 9, 0},
        {"chapter names its part", 0, 4, 7, 4},
        {"chapter wins over the part", 2, 4, 7, 4},
        {"unknown chapter keeps the part", 0, 99, 0, 99},
        {"nothing given", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        help->close();
        help->selectedPart = 0;
        help->selectedChapter = 0;
        EventParams p;
        if (c.partId)
            p["partId"] = c.partId;
        if (c.chapterId)
            p["chapterId"] = c.chapterId;
        gui->openWindowByName("helpInfo", p);
        EXPECT_TRUE(help->isOpen());
        EXPECT_EQ(help->selectedPart, c.part);
        EXPECT_EQ(help->selectedChapter, c.chapter);
    }
    World::instance().setHelpChapters({});

    const auto& arena = gui->getArenaWindow();
    ASSERT_TRUE(arena);
    arena->deferredBattleId = 8;
    gui->openWindowByName("battles", EventParams());
    EXPECT_TRUE(arena->isOpen());
    EXPECT_EQ(arena->deferredBattleId, 8) << "no id selects nothing";
    arena->close();
    EventParams battle;
    battle["id"] = int32_t(21);
    gui->openWindowByName("battles", battle);
    EXPECT_EQ(arena->battleToSelect, 21);
    EXPECT_EQ(arena->deferredBattleId, 0);
    EXPECT_EQ(arena->getSelectedBattle(), 21);

    gui->openWindowByName("exit", EventParams());
    ASSERT_TRUE(gui->getAlert() && gui->getAlert()->isOpen());
    EXPECT_TRUE(hudLabelTreeHas(*gui->getAlert(), "Вы действительно хотите выйти"));
}

} // namespace

namespace {

// Private 1, fight team 2, common 4, party 8 ("checkParty"), trade 16
// ("checkTrade"), party search 32 ("checkPartySearch").
void hudChatChannels()
{
    AmfLongMap<ChatChannel> channels;
    const std::tuple<int32_t, int32_t, const char*> rows[] = {
        {1, 1, ""}, {2, 2, ""}, {3, 4, ""}, {4, 8, "checkParty"}, {5, 16, "checkTrade"}, {6, 32, "checkPartySearch"},
    };
    for (const auto& [channel, bit, check] : rows)
        channels[channel] = ChatChannel::fromAmf(hudObject(
            {{"channel", core::Amf(channel)}, {"bit", core::Amf(bit)}, {"checkFunction", core::Amf(check)}}));
    World::instance().setChatChannels(channels);
    World::instance().setEnum({{"chatChannel",
                                {{"user", 1}, {"fightTeam", 2}, {"common", 3}, {"party", 4}, {"trade", 5},
                                 {"partySearch", 6}}}});
}

core::Amf hudChatTab(const char* id, int32_t order, int32_t mask)
{
    core::Amf sysOff = core::Amf::makeArray();
    sysOff.push_back(core::Amf("log"));
    return hudObject({{"id", core::Amf(id)},
                      {"title", core::Amf(std::string("T") + id)},
                      {"mask", core::Amf(mask)},
                      {"order", core::Amf(order)},
                      {"sysOff", sysOff},
                      {"showUnread", core::Amf("1")}});
}

// The chat tabs of the panel's row, in order.
std::vector<std::shared_ptr<GUIChatChannelTab>> hudChatRow(const GUIChatPanel& chat)
{
    std::vector<std::shared_ptr<GUIChatChannelTab>> out;
    for (const auto& tab : chat.getChannelTabs()->getTabs())
        if (auto chatTab = std::dynamic_pointer_cast<GUIChatChannelTab>(tab))
            out.push_back(chatTab);
    return out;
}

std::string hudTabIds(const std::vector<ChatTabData>& tabs)
{
    std::string out;
    for (const auto& t : tabs)
        out += (out.empty() ? "" : ",") + t.getId() + ":" + t.getTitle() + ":" + std::to_string(t.getMask());
    return out;
}

TEST_F(HudTest, StoredChatTabsAreRestoredByTheirChannels)
{
    hudChatChannels();
    UserVO& user = World::instance().getUser();
    struct Case {
        const char* name;
        core::Amf tabs;
        bool inParty;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {"empty object", core::Amf::makeArray(), false, std::nullopt},
        {"number", core::Amf(5), false, std::nullopt},
        {"non-empty string", core::Amf("x"), false, std::nullopt},
        {"same order: both kept, by member name",
         hudObject({{"b", hudChatTab("b", 1, 4)}, {"a", hudChatTab("a", 1, 4)}}), false,
         std::string("a:Ta:4,b:Tb:4")},
        {"ordered by order",
         hudObject({{"a", hudChatTab("a", 2, 4)}, {"b", hudChatTab("b", 1, 4)}}), false,
         std::string("b:Tb:4,a:Ta:4")},
        {"id naming no member: read from its own member", hudObject({{"x", hudChatTab("y", 1, 4)}}), false,
         std::string("y:Ty:4")},
        {"party only, no party", hudObject({{"p", hudChatTab("p", 1, 8)}}), false, std::string()},
        {"party only, in a party", hudObject({{"p", hudChatTab("p", 1, 8)}}), true, std::string("p:Tp:8")},
        {"no channel at all", hudObject({{"p", hudChatTab("p", 1, 0)}}), false, std::string("p:Tp:0")},
        {"private and party only", hudObject({{"p", hudChatTab("p", 1, 9)}}), false, std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.party.setId(c.inParty ? "party1" : "");
        const auto tabs = ChatTabSettings::restoreTabs(c.tabs, user);
        ASSERT_EQ(tabs.has_value(), c.shown.has_value());
        if (tabs) {
            EXPECT_EQ(hudTabIds(*tabs), *c.shown);
        }
    }
    const auto one = ChatTabSettings::restoreTabs(hudObject({{"a", hudChatTab("a", 1, 4)}}), user);
    ASSERT_TRUE(one && one->size() == 1);
    EXPECT_EQ(one->front().getSysOff(), std::vector<std::string>{"log"});
    EXPECT_TRUE(one->front().getShowUnread());
    World::instance().setChatChannels({});
    World::instance().setEnum({});
}

TEST_F(HudTest, TheChatPanelTakesItsStoredTabsHeightAndLevelTabs)
{
    hudChatChannels();
    enterLocation(1000, 700);
    const auto& chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    UserVO& user = World::instance().getUser();
    auto storeTabs = [&](int32_t count) {
        core::Amf tabs = core::Amf::makeArray();
        for (int32_t i = 0; i < count; ++i) {
            const std::string id = "t" + std::to_string(i);
            tabs[id] = hudChatTab(id.c_str(), i, 4);
        }
        user.chatSettings = hudObject({{"tabs", tabs}});
        gui->applyStoredSetting("chat");
    };
    struct Case {
        int32_t stored;
        size_t tabs;
        bool newTabButton;
    };
    for (const Case& c : {Case{10, 10, false}, Case{9, 10, true}, Case{1, 2, true}}) {
        SCOPED_TRACE(c.stored);
        storeTabs(c.stored);
        const auto row = hudChatRow(*chat);
        ASSERT_EQ(row.size(), c.tabs);
        EXPECT_EQ(row.back()->getTag() == GUIChatChannelTab::NewTabTag, c.newTabButton);
        EXPECT_EQ(chat->getChannelTabs()->getSelectedTab(), row.front());
        EXPECT_EQ(chat->currentTabTag, row.front()->getTag());
    }
    // An empty stored set, or one that is no object, changes nothing.
    user.chatSettings = hudObject({{"tabs", core::Amf::makeArray()}});
    gui->applyStoredSetting("chat");
    EXPECT_EQ(hudChatRow(*chat).size(), 2u);
    user.chatSettings = hudObject({{"tabs", core::Amf("x")}});
    gui->applyStoredSetting("chat");
    EXPECT_EQ(hudChatRow(*chat).size(), 2u);
    // A running boarding fight adds its tab and shows it.
    FightModel::instance().inFight = true;
    FightModel::instance().boardingFight = true;
    storeTabs(1);
    ASSERT_EQ(hudChatRow(*chat).size(), 3u);
    EXPECT_EQ(hudChatRow(*chat)[1]->data.getTitle(), "Текущий бой");
    EXPECT_EQ(hudChatRow(*chat)[1]->data.getMask(), 3);
    EXPECT_EQ(chat->currentTabTag, hudChatRow(*chat)[1]->getTag());
    FightModel::instance().reset();

    // The lock and the normal height of the stored global settings.
    struct Height {
        core::Amf value;
        int32_t height;
    };
    chat->setNormalHeight(123);
    for (const Height& h : {Height{core::Amf(50), 350}, Height{core::Amf("5"), 35}, Height{core::Amf(0), 35},
                            Height{core::Amf::makeArray(), 35}, Height{core::Amf(100.9), 700}}) {
        user.globalSettings = hudObject({{"lockChat", core::Amf(true)}, {"normalChatHeight", h.value}});
        gui->applyStoredSetting("globalSettings");
        EXPECT_TRUE(chat->isLocked());
        // Between twice the tabs strip and the screen less that.
        const int32_t strip = 2 * chat->getHeaderHeight();
        EXPECT_EQ(chat->getNormalHeight(), std::clamp(h.height, strip, gui->getHeight() - strip));
    }
    user.globalSettings = core::Amf();
    gui->applyStoredSetting("globalSettings");
    EXPECT_FALSE(chat->isLocked());

    // A level-up to exactly the trade level adds the trade tab once.
    core::Amf settings = core::Amf::makeArray();
    settings["tradeMinLevel"] = core::Amf(10);
    World::instance().setSettings(Settings::fromAmf(settings));
    storeTabs(1);
    auto tradeTabs = [&] {
        int n = 0;
        for (const auto& t : hudChatRow(*chat))
            n += t->data.getId() == "chatTab#trade" ? 1 : 0;
        return n;
    };
    user.level = 10;
    gui->onLevelChanged(10, false);
    EXPECT_EQ(tradeTabs(), 0) << "only a level-up";
    gui->onLevelChanged(10, true);
    ASSERT_EQ(tradeTabs(), 1);
    ASSERT_EQ(hudChatRow(*chat).size(), 3u);
    const auto trade = hudChatRow(*chat)[1];
    EXPECT_EQ(trade->data.getTitle(), "Торговый");
    EXPECT_EQ(trade->data.getMask(), 1 | 16);
    EXPECT_EQ(trade->data.getSysOff(), std::vector<std::string>{"log"});
    EXPECT_TRUE(trade->data.getShowUnread());
    EXPECT_EQ(hudChatRow(*chat).back()->getTag(), GUIChatChannelTab::NewTabTag);
    EXPECT_EQ(chat->currentTabTag, trade->getTag());
    ASSERT_TRUE(user.chatSettings.find("tabs"));
    EXPECT_TRUE(user.chatSettings.find("tabs")->find("chatTab#trade")) << "the tab set is stored";
    user.level = 11;
    gui->onLevelChanged(11, true);
    EXPECT_EQ(tradeTabs(), 1);
    World::instance().setChatChannels({});
    World::instance().setEnum({});
}

} // namespace

namespace {

TEST_F(HudTest, TheCharacterWindowOpensOnAPageOfItsUserInformation)
{
    enterLocation(1000, 800);
    const auto& window = gui->getPersWindow();
    ASSERT_TRUE(window && window->getUserInfo() && window->getBag());
    const auto& info = window->getUserInfo();
    struct Modules : EventListener {
        int count = 0;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            count += getAnyValue<std::string>(p, "module", "") == "bag" ? 1 : 0;
        }
    } modules;
    Model::instance()->addListener(Evt::OpenModule, &modules);
    struct Case {
        int32_t page;
        bool open;
        bool asksToOpen;
        int32_t mountAfter; // the mounts page's selection afterwards (5 before)
    };
    const Case cases[] = {
        {1, false, true, 5}, {2, false, true, 5}, {4, false, true, 0}, {4, true, false, 5}, {1, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << (c.open ? " open" : " closed"));
        if (c.open)
            window->open();
        else
            window->close();
        info->selectMount(5, false);
        info->showTab(7, false, false);
        modules.count = 0;
        gui->openCharacterWindow(c.page);
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(info->getCurrentTab(), c.page);
        EXPECT_EQ(info->getSelectedPage(), c.page);
        EXPECT_EQ(modules.count, c.asksToOpen ? 1 : 0);
        EXPECT_EQ(info->getSelectedMount(), c.mountAfter);
    }
    // In prison the gate refuses before any page changes.
    window->close();
    info->showTab(7, false, false);
    setInPrison(World::instance().getUser(), true);
    gui->openCharacterWindow(2);
    EXPECT_EQ(info->getCurrentTab(), 7);
    setInPrison(World::instance().getUser(), false);
    Model::instance()->removeListener(Evt::OpenModule, &modules);
}

TEST_F(HudTest, AmmoEnchantAndAdminRowsPassTheirParameters)
{
    enterLocation(1000, 800);
    ASSERT_TRUE(gui->getAmmoPanel() && gui->getEnchants() && gui->getAdmin());
    ItemData item;
    item.setId("sword");
    EventParams ammo;
    ammo["mode"] = GUIAmmoPanelMode::Fire;
    ammo["part"] = int32_t(7);
    EventParams ammoOfWrongTypes;
    ammoOfWrongTypes["mode"] = int32_t(3);
    ammoOfWrongTypes["part"] = std::string("7");
    EventParams enchant;
    enchant["item"] = item;
    EventParams admin;
    admin["nick"] = std::string("Vasya");
    admin["page"] = std::string("bans");
    struct Case {
        const char* name;
        EventParams params;
        GUIWidgetPtr opens;
        std::function<bool()> check;
    };
    const Case cases[] = {
        {"ammoPanel", ammo, gui->getAmmoPanel(),
         [&] { return gui->getAmmoPanel()->getPart() == 7 && gui->getAmmoPanel()->getMode() == GUIAmmoPanelMode::Fire; }},
        {"ammoPanel", ammoOfWrongTypes, gui->getAmmoPanel(),
         [&] { return gui->getAmmoPanel()->getPart() == 0 && gui->getAmmoPanel()->getMode() == GUIAmmoPanelMode::Buy; }},
        {"enchants", enchant, gui->getEnchants(),
         [&] { return gui->getEnchants()->getItem() && gui->getEnchants()->getItem()->getId() == "sword"; }},
        {"enchants", {}, gui->getEnchants(),
         [&] { return gui->getEnchants()->getItem() && gui->getEnchants()->getItem()->getId().empty(); }},
        {"admin", admin, gui->getAdmin(),
         [&] { return gui->getAdmin()->getNick() == "Vasya" && gui->getAdmin()->getPage() == "bans"; }},
        {"admin", {}, gui->getAdmin(),
         [&] { return gui->getAdmin()->getNick().empty() && gui->getAdmin()->getPage().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.opens->close();
        gui->openWindowByName(c.name, c.params);
        EXPECT_TRUE(c.opens->isOpen());
        EXPECT_TRUE(c.check());
    }
    // An open admin window shows the new player again.
    const int32_t refreshes = gui->getAdmin()->getRefreshCount();
    gui->openWindowByName("admin", admin);
    EXPECT_EQ(gui->getAdmin()->getRefreshCount(), refreshes + 1);
}

TEST_F(HudTest, StoredPanelSettingsReachTheirWindows)
{
    enterLocation(1000, 800);
    UserVO& user = World::instance().getUser();
    const auto& window = gui->getPersWindow();
    ASSERT_TRUE(window);

    // "globalSettings": the halves of an open character window follow.
    struct Halves {
        const char* name;
        core::Amf value;
        bool pers, bag;
    };
    const Halves halves[] = {
        {"bag missing, character off", hudObject({{"persOpen", core::Amf(false)}}), false, true},
        {"bag off", hudObject({{"bagOpen", core::Amf(0)}, {"persOpen", core::Amf(2.5)}}), true, false},
        {"both on", hudObject({}), true, true},
        {"texts", hudObject({{"bagOpen", core::Amf("0")}, {"persOpen", core::Amf("1")}}), true, false},
        {"not an object", core::Amf("0"), true, true},
    };
    window->open();
    for (const Halves& h : halves) {
        SCOPED_TRACE(h.name);
        user.globalSettings = h.value;
        gui->applyStoredSetting("globalSettings");
        EXPECT_EQ(window->isPersOpen(), h.pers);
        EXPECT_EQ(window->isBagOpen(), h.bag);
        EXPECT_EQ(window->getUserInfo()->isOpen(), h.pers);
        EXPECT_EQ(window->getBag()->isOpen(), h.bag);
    }
    // A closed window only keeps the flags.
    window->close();
    user.globalSettings = hudObject({{"bagOpen", core::Amf(false)}});
    gui->applyStoredSetting("globalSettings");
    EXPECT_FALSE(window->isBagOpen());
    EXPECT_FALSE(window->getUserInfo()->isOpen());

    // "mapSettingsMobile": the map takes its switches.
    ASSERT_TRUE(gui->getMap());
    user.mapSettingsMobile["proffs"] = true;
    user.mapSettingsMobile["clan"] = false;
    gui->applyStoredSetting("mapSettingsMobile");
    const std::map<std::string, bool> switches = {{"clan", false}, {"proffs", true}};
    EXPECT_EQ(gui->getMap()->getSwitches(), switches);

    // "storeSettingsMobile": hide, the trend and the basket; members that
    // are missing keep their value, a value that is not an object changes
    // nothing.
    const auto& store = gui->getStore();
    ASSERT_TRUE(store);
    struct Shop {
        const char* name;
        core::Amf value;
        bool hide;
        std::list<int32_t> trends;
        bool basket;
    };
    const Shop shops[] = {
        {"all", hudObject({{"hide", core::Amf(false)}, {"trend", core::Amf(2)}, {"basket", core::Amf(true)}}), false,
         {2}, true},
        {"trend 0", hudObject({{"trend", core::Amf(0)}}), false, {}, true},
        {"text flags", hudObject({{"hide", core::Amf("1")}, {"basket", core::Amf("0")}}), true, {}, false},
        {"not an object", core::Amf(true), true, {}, false},
    };
    for (const Shop& c : shops) {
        SCOPED_TRACE(c.name);
        user.storeSettingsMobile = c.value;
        gui->applyStoredSetting("storeSettingsMobile");
        EXPECT_EQ(store->getHideFlag(), c.hide);
        EXPECT_EQ(store->trends(), c.trends);
        EXPECT_EQ(store->isBasketShown(), c.basket);
    }

    // "playersTabsFilters": every list of the chat panel applies its filter.
    struct Filters : ChatUsersRequests::List {
        std::vector<int>* applied = nullptr;
        int kind = 0;
        void clearRows() override {}
        void updateButtonsFrame() override {}
        void addRow(const BaseUser&) override {}
        void refresh() override {}
        void removeRow(const std::string&) override {}
        void setUserOnline(const std::string&, bool) override {}
        void setLeader(const std::string&) override {}
        void applyFilter() override { applied->push_back(kind); }
    };
    std::vector<int> applied;
    Filters friends, party;
    friends.applied = party.applied = &applied;
    friends.kind = ChatUsersRequests::FriendsList;
    party.kind = ChatUsersRequests::PartyList;
    ChatUsersRequests::setListSource([&](int kind) -> ChatUsersRequests::List* {
        return kind == ChatUsersRequests::FriendsList ? &friends : kind == ChatUsersRequests::PartyList ? &party : nullptr;
    });
    gui->applyStoredSetting("playersTabsFilters");
    EXPECT_EQ(applied, (std::vector<int>{ChatUsersRequests::FriendsList, ChatUsersRequests::PartyList}));
    ChatUsersRequests::setListSource(nullptr);

    // "chatState" arriving through the player model: the chat panel opens at
    // its normal height when the player left it open and closes otherwise;
    // in a fight it opens at a third of the screen.
    const auto& chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    chat->setNormalHeight(200);
    auto storedChatState = [&user](bool open) {
        user.applyCustomData("chatState", encodeBase64(core::Amf(open).encodeToBytes()));
        Model::instance()->dispatchQueuedEvents();
    };
    chat->close();
    storedChatState(true);
    EXPECT_TRUE(chat->isOpen());
    EXPECT_EQ(chat->getHeight(), 200);
    storedChatState(false);
    EXPECT_FALSE(chat->isOpen());
    gui->setState(MainGUI::StateFight);
    storedChatState(false);
    EXPECT_TRUE(chat->isOpen());
    EXPECT_EQ(chat->getHeight(), 800 / 3);
    gui->setState(MainGUI::StateLocation);
}

TEST_F(HudTest, FollowTargetsRefreshTheOpenStoreArenaAndBag)
{
    enterLocation(1000, 800);
    MainGUI& g = *gui;
    ASSERT_TRUE(g.getStore() && g.getArenaWindow() && g.getAuction() && g.getPersWindow());
    UserVO& user = World::instance().getUser();
    const auto& bag = g.getPersWindow()->getBag();

    // Open holders refresh what they show; closed ones wait.
    struct Case {
        const char* subType;
        std::function<int32_t()> refreshes;
        GUIWidgetPtr holder;
    };
    const Case cases[] = {
        {"buyInStore", [&] { return g.getStore()->getListRefreshes(); }, g.getStore()},
        {"enterToBattle", [&] { return g.getArenaWindow()->getTargetRefreshes(); }, g.getArenaWindow()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        for (bool open : {false, true}) {
            if (open)
                c.holder->open();
            else
                c.holder->close();
            const int32_t before = c.refreshes();
            hudFollowOnly(user, {hudFollowTarget(c.subType, 10, {11})});
            g.runFollowAction();
            EXPECT_EQ(c.refreshes(), before + (open ? 2 : 0)) << "the clearing and the target";
            g.clearFollowTargets();
            EXPECT_EQ(c.refreshes(), before + (open ? 3 : 0));
        }
        c.holder->close();
    }
    // The auction's lot table waits for its lot page.
    g.getAuction()->open();
    g.clearFollowTargets();
    EXPECT_EQ(g.getAuction()->getLotTableRefreshes(), 0);
    g.getAuction()->close();

    // An open bag shows the tab of the target's first item and drops the
    // target on clearing.
    g.getPersWindow()->open();
    ASSERT_TRUE(bag->isOpen());
    bag->currentTab = 77;
    hudFollowOnly(user, {hudFollowTarget("findInBag", 10, {11, 12})});
    g.runFollowAction();
    EXPECT_EQ(bag->currentTab, GUIBag::AllItemsTab) << "no type for an unknown template";
    EXPECT_TRUE(bag->contentBuilt);
    g.clearFollowTargets();
    EXPECT_TRUE(bag->target.getIds().empty());
    EXPECT_TRUE(bag->contentBuilt) << "an open bag rebuilds at once";
    g.getPersWindow()->close();
    g.clearFollowTargets();
    EXPECT_FALSE(bag->contentBuilt) << "a closed bag rebuilds when it opens";
}

// World's store advice reads the shown mount and the open dock ship through
// the screen it was given; a screen that goes takes its view back, and a
// screen replaced by another leaves the newer one's view in place.
TEST_F(HudTest, WorldReadsTheShownMountAndTheOpenShipThroughTheScreen)
{
    AmfLongMap<MountTpl> mounts;
    core::Amf row = core::Amf::makeArray();
    row["id"] = core::Amf(7);
    mounts[7] = MountTpl::fromAmf(row);
    World::instance().setMountTpls(std::move(mounts));

    enterLocation(1000, 800);
    const MainWindowView* view = World::instance().getMainWindowView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(gui->getPersWindow() && gui->getPersWindow()->getUserInfo());
    EXPECT_EQ(view->profileMountTplId(), boost::optional<int32_t>(0));
    gui->getPersWindow()->getUserInfo()->selectMount(7, false);
    EXPECT_EQ(view->profileMountTplId(), boost::optional<int32_t>(7));
    gui->getPersWindow()->getUserInfo()->selectMount(8, false);
    EXPECT_EQ(view->profileMountTplId(), boost::optional<int32_t>(0));

    ASSERT_TRUE(gui->getSeaDock());
    gui->getSeaDock()->setOpenShipKey("ship-1");
    gui->getSeaDock()->close();
    EXPECT_EQ(view->openShipKey(), "");
    gui->getSeaDock()->open();
    EXPECT_EQ(view->openShipKey(), GUISeaDock::getOpenShipKey(gui->getSeaDock().get()));

    enterLocation(800, 600);
    EXPECT_NE(World::instance().getMainWindowView(), nullptr);
    EXPECT_NE(World::instance().getMainWindowView(), view);
    World::instance().setMainGui(nullptr);
    root->removeChild(gui);
    gui.reset();
    EXPECT_EQ(World::instance().getMainWindowView(), nullptr);
    World::instance().setMountTpls({});
}

} // namespace
