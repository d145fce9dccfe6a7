#include "app/Locale.h"
#include "core/Model.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/auction/GUIAuction.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUITopPanel.h"
#include "features/store/GUIStore.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/windows/NotificationItems.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "screens/main/GUILoader.h"
#include "screens/main/GUILoaderTimer.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WidgetsHolder.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

enum class BuildRule { Window, Panel, Inner };

struct BuildRow {
    int creator;
    const char* cls;
    const char* name;
    int z;
    BuildRule rule;
};

// The game screen's build order: creator, class, name, z, rule.
const BuildRow kBuildOrder[] = {
    {5, "GUIAttackUserDialog", "attackUserDialog", 0, BuildRule::Window},
    {6, "GUIHealerDialog", "healerDialog", 0, BuildRule::Window},
    {7, "GUIPartyLootDialog", "partyLootDialog", 0, BuildRule::Window},
    {8, "GUILootDistribution", "lootDistrWindow", 0, BuildRule::Window},
    {9, "GUIAreaFightsDialog", "areaFightsDialog", 0, BuildRule::Window},
    {10, "GUICurseUserDialog", "curseUserDialog", 0, BuildRule::Window},
    {11, "GUIPopupManager", "", 0, BuildRule::Panel},
    {12, "GUINumpad", "numpad", 0, BuildRule::Window},
    {13, "GUILootPopup", "", 0, BuildRule::Window},
    {14, "GUITradeDialog", "tradeDialogWindow", 0, BuildRule::Window},
    {15, "GUIAreaLinkDialog", "areaLinkDialog", 0, BuildRule::Window},
    {16, "GUIItemInfo", "itemInfoWindow", 0, BuildRule::Window},
    {17, "GUIMedalInfo", "medalInfoWindow", 0, BuildRule::Window},
    {18, "GUIAmmoPanel", "ammoPanel", 0, BuildRule::Window},
    {19, "GUIArenaWindow", "battles", 0, BuildRule::Window},
    {20, "GUIArenaReminder", "arenaReminder", 0, BuildRule::Window},
    {21, "GUIQuestsWindow", "taskslog", 0, BuildRule::Window},
    {22, "GUITaskWindow", "taskWindow", 0, BuildRule::Window},
    {23, "GUINpcDialog", "npcDialog", 0, BuildRule::Window},
    {24, "GUIProfAlt", "profAlt", 0, BuildRule::Window},
    {25, "GUIFrame", "", 0, BuildRule::Window},
    {26, "ExpirableItemsManager", "", 0, BuildRule::Window},
    {27, "GUIGlobalSettings", "settings", 0, BuildRule::Window},
    {28, "Modules::Login::Alert::GuestRegistrationWindow", "guestRegistrationWindow", 0, BuildRule::Window},
    {29, "GUIBugReport", "bugReportWindow", 0, BuildRule::Window},
    {30, "GUITopPanel", "", 2, BuildRule::Panel},
    {31, "GUIPersPanel", "my_panel", 0, BuildRule::Inner},
    {32, "GUIOppPanel", "opp_panel", 0, BuildRule::Inner},
    {33, "GUIChatPanel", "chat", 10, BuildRule::Panel},
    {34, "GUIBottomPanel", "", 9, BuildRule::Panel},
    {35, "GUIAreaLinks", "", 8, BuildRule::Panel},
    {36, "GUIChestBonusIcon", "chestBonusIcon", 7, BuildRule::Panel},
    {37, "GUIBonusInfoWindow", "bonusInfoWindow", 0, BuildRule::Window},
    {38, "GUIBonusInfoWindow", "bonusInfoWindow", 0, BuildRule::Window},
    {39, "GUIUniqueItemBuyWindow", "uniqueItemBuyWindow", 0, BuildRule::Window},
    {40, "Gui::Notification::ItemsFrame", "", 0, BuildRule::Window},
    {41, "GUIEventsPad", "", 0, BuildRule::Panel},
    {42, "GUITaskList", "", 0, BuildRule::Panel},
    {43, "GUIButtonPanel", "", 1, BuildRule::Panel},
    {44, "GUIMainAreaFrame", "", -1, BuildRule::Panel},
    {45, "GUIFightWidgets", "fight", -1, BuildRule::Panel},
    {46, "GUIPersWindow", "bag", 0, BuildRule::Window},
    {47, "GUIStore", "store", 0, BuildRule::Window},
    {48, "GUIAuction", "auction", 0, BuildRule::Window},
    {49, "Gui::Book::Window", "book", 0, BuildRule::Window},
    {50, "Gui::Reputations::Window", "reputations", 0, BuildRule::Window},
    {51, "GUIRepairWindow", "repairWindow", 0, BuildRule::Window},
    {52, "Modules::Collections::Window", "collections", 0, BuildRule::Window},
    {53, "Gui::Professions::Window", "professions", 0, BuildRule::Window},
    {54, "GUIAchievementsWindow", "achievements", 0, BuildRule::Window},
    {55, "GUISelectClass", "selectclass", 0, BuildRule::Window},
    {56, "GUIMentors", "mentors", 0, BuildRule::Window},
    {57, "GUIMentorsSupport", "mentors_support", 0, BuildRule::Window},
    {58, "GUIAdmin", "admin", 0, BuildRule::Window},
    {59, "GUIClanInfoWindow", "clans", 0, BuildRule::Window},
    {60, "GUIMiniGameWindow", "miniGameWindow", 0, BuildRule::Window},
    {61, "GUIDiceWnd", "diceWindow", 0, BuildRule::Window},
    {62, "GUISubAreaWindow", "subAreaWindow", 0, BuildRule::Window},
    {63, "GUITeleportDialog", "teleportDialog", 0, BuildRule::Window},
    {64, "GUITeleportItemBuyDialog", "teleportItemBuyDialog", 0, BuildRule::Window},
    {65, "GUIRecommendedItemsWindow", "recItemsWindow", 0, BuildRule::Window},
    {66, "GUIRecommendedEnchantsWindow", "recEnchantWindow", 0, BuildRule::Window},
    {67, "GUIAreaLinkConfirmWindow", "linkConfirmWindow", 0, BuildRule::Window},
    {68, "GUIEnchants", "enchants", 0, BuildRule::Window},
    {69, "GUIFarmSeedWindow", "farmSeedWindow", 0, BuildRule::Window},
    {70, "GUINetWindow", "netWindow", 0, BuildRule::Window},
    {71, "GUIAreaItemsWindow", "areaItemsWindow", 0, BuildRule::Window},
    {72, "GUIMinerWindow", "minerWindow", 0, BuildRule::Window},
    {73, "GUIBagBoostWindow", "bagBoostWindow", 0, BuildRule::Window},
    {74, "GUILoader", "main_gear", 0, BuildRule::Panel},
    {75, "GUIFightResults", "fightresults", 2, BuildRule::Window},
    {76, "GUIMap", "map", 0, BuildRule::Window},
    {77, "GUIBank", "bank", 0, BuildRule::Window},
    {78, "GUIHelpWindow", "helpInfo", 0, BuildRule::Window},
    {79, "Modules::Bonus::OfferWindow", "bonusWindow", 0, BuildRule::Window},
    {80, "Modules::Bonus::DailyBonusWindow", "dailyBonusWindow", 0, BuildRule::Window},
    {81, "Gui::Levelup::Window", "levelUp", 0, BuildRule::Window},
    {82, "Modules::Upgrade::ReputationRank::Window", "upgradeWindow", 0, BuildRule::Window},
    {83, "Modules::Upgrade::Rank::Window", "upgradeWindow", 0, BuildRule::Window},
    {84, "Modules::Upgrade::Rank2::Window", "upgradeWindow", 0, BuildRule::Window},
    {85, "GUIProcessResults", "processResultWindow", 0, BuildRule::Window},
    {86, "GUICollectionReadyWindow", "collectionReadyWindow", 0, BuildRule::Window},
    {87, "GUICollectionBuyWnd", "collectionBuyWindow", 0, BuildRule::Window},
    {88, "GUIDragonRenameWindow", "dragonRenameWindow", 0, BuildRule::Window},
    {89, "GUIPresetRenameWindow", "presetWindow", 0, BuildRule::Window},
    {90, "GUIRenameWindow", "renameWindow", 0, BuildRule::Window},
    {91, "GUIShipRenameWindow", "shipRenameWindow", 0, BuildRule::Window},
    {92, "GUIShipBuffs", "shipBuffsWindow", 0, BuildRule::Window},
    {93, "GUIDetectedShipsWindow", "detectShipsWindow", 0, BuildRule::Window},
    {94, "GUIShipInfo", "shipInfoWindow", 0, BuildRule::Window},
    {95, "GUIChest", "chest", 0, BuildRule::Window},
    {96, "GUIDressRoom", "dressroom", 0, BuildRule::Window},
    {97, "GUISeaDock", "seaDockWindow", 0, BuildRule::Window},
    {98, "GUIGiftsWindow", "giftsWindow", 0, BuildRule::Window},
    {99, "Gui::Message::Window", "msgWindow", 0, BuildRule::Window},
    {100, "GUIChatMessageWindow", "chatMessageWindow", 0, BuildRule::Window},
    {101, "GUIChangeRoleDialog", "changeRoleDialog", 0, BuildRule::Window},
    {102, "GUIClanGenericListWindow", "clanListWindow", 0, BuildRule::Window},
    {103, "Gui::Message::InfoWindow", "infoWindow", 0, BuildRule::Window},
    {104, "GUIHealRequested", "healRequestedWindow", 0, BuildRule::Window},
    {105, "Gui::Message::GUIEditTextWnd", "editTextWindow", 0, BuildRule::Window},
    {106, "GUIActionDialog", "actionDialog", 0, BuildRule::Window},
    {107, "GUIUserInfoExt", "userExtInfoWindow", 0, BuildRule::Window},
    {108, "GUIUserCompare", "userCompare", 0, BuildRule::Window},
    {109, "TAreaPreloaderWnd", "areaPreloader", 0, BuildRule::Window},
    {110, "GUIPrisonWindow", "prisonWindow", 0, BuildRule::Window},
    {111, "GUIBotPanel", "", 0, BuildRule::Window},
    {112, "GUIAttackPanel", "", 0, BuildRule::Window},
    {113, "GUIQuickBuyingEffects", "quickBuyEffect", 0, BuildRule::Window},
    {114, "GUINpcActionWindow", "npcActionWindow", 0, BuildRule::Window},
    {115, "GUIClanExchanger", "clanexchanger", 0, BuildRule::Window},
    {116, "GUISeaFightStatus", "", 0, BuildRule::Panel},
    {117, "GUISeaJourneyStatus", "", 0, BuildRule::Panel},
    {118, "GUICaptureTheFlagStatus", "", 0, BuildRule::Panel},
    {119, "GUISloughStatus", "", 0, BuildRule::Panel},
    {120, "GUINearUserPanel", "", 0, BuildRule::Panel},
    {121, "GUISeaFightWidgets", "", 4000, BuildRule::Panel},
    {122, "GUITutorialPad", "tutorialPad", 99999, BuildRule::Panel},
    {123, "Modules::Statue::Window", "statueWindow", 0, BuildRule::Window},
    {124, "GUIBuffsList", "", 0, BuildRule::Window},
    {125, "GUIAltManager", "", 0, BuildRule::Panel},
};

std::string className(const GUIWidget& w)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(w).name();
}

class BuildOrderTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        commandLineGameDomain = "127.0.0.1";
        GuiTestScreen::SetUp();
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(1000, 800);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
    }
    void TearDown() override
    {
        World::instance().setSettings(Settings());
        GuiTestScreen::TearDown();
        commandLineGameDomain = oldDomain_;
        CrossShard::instance().reset();
        setLanguageArgument("");
        unsetenv("XDG_CACHE_HOME");
    }
    testsupport::TempDir cache_;
    std::string oldDomain_;
};

TEST_F(BuildOrderTest, TheBuiltScreenFollowsTheTable)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    const auto widgets = gui->gameScreenWidgets();
    const size_t rows = sizeof(kBuildOrder) / sizeof(kBuildOrder[0]);
    ASSERT_EQ(rows, 121u);
    ASSERT_EQ(widgets.size(), rows);
    ASSERT_TRUE(gui->getWidgetsHolder());
    EXPECT_EQ(gui->getWidgetsHolder()->removerCount(), 121u);
    // Children in build order after the root content frame (every
    // registration has order 0).
    std::vector<GUIWidget*> attached;
    for (const auto& c : gui->getChildren())
        if (c != gui->getRootContent())
            attached.push_back(c.get());
    size_t next = 0;
    for (size_t i = 0; i < rows; ++i) {
        const BuildRow& row = kBuildOrder[i];
        SCOPED_TRACE(std::to_string(row.creator) + " " + row.cls);
        const GUIWidgetPtr& w = widgets[i];
        ASSERT_TRUE(w);
        EXPECT_EQ(className(*w), row.cls);
        EXPECT_EQ(w->getName(), std::string(row.name) == "bonusWindow" ? "bonusOfferWindow" : row.name);
        if (row.rule == BuildRule::Inner) {
            EXPECT_EQ(w->getParent(), gui->getTopPanel().get());
            continue;
        }
        EXPECT_FLOAT_EQ(w->getZOrder(), float(row.z));
        ASSERT_LT(next, attached.size());
        EXPECT_EQ(attached[next++], w.get());
        const bool stepOpens = row.creator == 40;   // the notification strip
        const bool stepCloses = row.creator == 36 || // the chest bonus icon
                                row.creator == 121 || row.creator == 18 ||
                                row.creator == 122 || // the tutorial pad starts hidden and closed
                                row.creator == 74 || // the loader starts closed
                                row.creator == 33 || // the chat panel starts closed
                                row.creator == 45 || // the location screen closes the fight widgets
                                (row.creator >= 116 && row.creator <= 120); // the status refresh closes them
        if (row.rule == BuildRule::Window || stepCloses)
            EXPECT_EQ(w->isOpen(), stepOpens);
        else
            EXPECT_TRUE(w->isOpen());
    }
    EXPECT_TRUE(gui->getNumpad()->hasFlag(WidgetFlag::StayOnTop));
    EXPECT_TRUE(gui->getPopupFrame()->hasFlag(WidgetFlag::RaiseOnSelect));
    EXPECT_FALSE(gui->getPopupFrame()->hasFlag(WidgetFlag::TouchTransparent));
}

TEST_F(BuildOrderTest, FightAndLocationRebuildNothingAndApplyTheWindowRule)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    auto locationOnly = gui->getStore();
    auto plain = gui->getAuction();
    locationOnly->setFlag(WidgetFlag::ClosedInFight, true);
    locationOnly->open();
    plain->open();
    const auto before = gui->gameScreenWidgets();
    const size_t children = gui->getChildren().size();
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(locationOnly->isOpen());
    EXPECT_FALSE(plain->isOpen());
    // Opened during the fight, the location-only window waits for the
    // location screen; every other window is closed on the way back.
    locationOnly->open();
    plain->open();
    EXPECT_FALSE(locationOnly->isOpen());
    gui->setState(MainGUI::StateLocation);
    EXPECT_FALSE(plain->isOpen());
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(locationOnly->isOpen());
    EXPECT_FALSE(plain->isOpen());
    EXPECT_EQ(gui->gameScreenWidgets(), before);
    EXPECT_EQ(gui->getChildren().size(), children);
    EXPECT_EQ(gui->getWidgetsHolder()->removerCount(), 121u);
}

TEST_F(BuildOrderTest, TheBusyOverlayIsBuiltCentredWithItsGearAboveItsTextsAndLiftsTheChat)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    const auto& loader = gui->getLoader();
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->isOpen());
    EXPECT_EQ(loader->getX(), 1000 / 2);
    EXPECT_EQ(loader->getY(), 800 / 2);
    EXPECT_EQ(loader->getAlign(), 3);
    EXPECT_TRUE(loader->hasFlag(WidgetFlag::SeparateLayer));
    EXPECT_TRUE(loader->hasFlag(WidgetFlag::RaiseOnSelect));
    // The timer comes first in the vertical layout, so the gear is above it;
    // in the timer the message is above the waiting line.
    ASSERT_TRUE(loader->getGear() && loader->getTimer());
    EXPECT_EQ(loader->getChildren().front(), loader->getTimer());
    EXPECT_GT(loader->getGear()->getBottom(), loader->getTimer()->getBottom());
    const auto& timer = loader->getTimer();
    EXPECT_GT(timer->getTextLabel()->getBottom(), timer->getCountdownLabel()->getBottom());

    // Opening the overlay reaches the main window, which keeps the open chat
    // above it.
    const auto& chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    chat->open();
    gui->showLoader("", 0.0, false, {}, false);
    ASSERT_TRUE(loader->isOpen());
    frames(2);
    ASSERT_TRUE(loader->isOpen());
    EXPECT_TRUE(chat->hasFlag(WidgetFlag::StayOnTop));
    gui->hideLoader();
    EXPECT_FALSE(chat->hasFlag(WidgetFlag::StayOnTop));
}

TEST_F(BuildOrderTest, LeavingTheGameScreenEmptiesEveryMemberAndTheClanRowFollowsTheSetting)
{
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    std::weak_ptr<GUIWidget> top = gui->getTopPanel();
    gui->setState(MainGUI::StateLoading);
    for (const auto& w : gui->gameScreenWidgets())
        EXPECT_FALSE(w);
    EXPECT_TRUE(top.expired());

    // The row reads the "settings" table as loaded: present and empty
    // skips the clan window, a text or no field builds it.
    struct ClanCase {
        const char* value; // nullptr: the field is absent
        bool built;
    };
    for (const ClanCase& c : {ClanCase{"", false}, ClanCase{"1", true}, ClanCase{nullptr, true}}) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        core::Amf settings;
        settings["levelCap"] = 100;
        if (c.value)
            settings["inGameClanSupport"] = std::string(c.value);
        World::instance().setSettings(Settings::fromAmf(settings));
        gui->setState(MainGUI::StateLocation);
        EXPECT_EQ(bool(gui->getClanInfoWindow()), c.built);
        EXPECT_EQ(gui->getWidgetsHolder()->removerCount(), c.built ? 121u : 120u);
        gui->setState(MainGUI::StateLoading);
    }
    World::instance().setSettings(Settings());
}

} // namespace
