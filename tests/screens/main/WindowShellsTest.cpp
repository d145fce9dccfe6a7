#include "app/GuiScale.h"
#include "features/arena/GUIArenaReminder.h"
#include "features/arena/GUIArenaWindow.h"
#include "features/auction/GUIAuction.h"
#include "features/bank/GUIBank.h"
#include "features/book/BookWindow.h"
#include "features/character/GUIDragonRenameWindow.h"
#include "features/character/GUISelectClass.h"
#include "features/character/LevelupWindow.h"
#include "features/character/Rank2Window.h"
#include "features/character/RankWindow.h"
#include "features/character/ReputationRankWindow.h"
#include "features/chat/GUIChatMessageWindow.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chatusers/GUIActionDialog.h"
#include "features/chatusers/GUIChangeRoleDialog.h"
#include "features/chatusers/GUIUserCompare.h"
#include "features/chatusers/GUIUserInfoExt.h"
#include "features/clan/GUIClanExchanger.h"
#include "features/clan/GUIClanGenericListWindow.h"
#include "features/collections/CollectionsWindow.h"
#include "features/collections/GUIAchievementsWindow.h"
#include "features/collections/GUICollectionBuyWnd.h"
#include "features/collections/GUICollectionReadyWindow.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/hud/GUICaptureTheFlagStatus.h"
#include "features/hud/GUIChestBonusIcon.h"
#include "features/hud/GUIEventsPad.h"
#include "features/hud/GUINearUserPanel.h"
#include "features/hud/GUIOppPanel.h"
#include "features/hud/GUIPersPanel.h"
#include "features/hud/GUISloughStatus.h"
#include "features/hud/GUITopPanel.h"
#include "features/items/GUIBagBoostWindow.h"
#include "features/items/GUIChest.h"
#include "features/items/GUIDressRoom.h"
#include "features/items/GUIEnchants.h"
#include "features/items/GUIGiftsWindow.h"
#include "features/items/GUIItemInfo.h"
#include "features/items/GUILootDistribution.h"
#include "features/items/GUIMedalInfo.h"
#include "features/items/GUIPartyLootDialog.h"
#include "features/items/GUIPersWindow.h"
#include "features/items/GUIPresetRenameWindow.h"
#include "features/items/GUIQuickBuyingEffects.h"
#include "features/items/GUIRecommendedEnchantsWindow.h"
#include "features/items/GUIRecommendedItemsWindow.h"
#include "features/items/GUIRepairWindow.h"
#include "features/items/GUITradeDialog.h"
#include "features/items/GUIUniqueItemBuyWindow.h"
#include "features/minigames/GUIDiceWnd.h"
#include "features/misc/DailyBonusWindow.h"
#include "features/misc/GUIGlobalSettings.h"
#include "features/misc/GUIHelpWindow.h"
#include "features/misc/GUIMentors.h"
#include "features/misc/GUIMentorsSupport.h"
#include "features/misc/OfferWindow.h"
#include "features/misc/StatueWindow.h"
#include "features/moderation/GUIAdmin.h"
#include "features/moderation/GUIBugReport.h"
#include "features/professions/GUIProcessResults.h"
#include "features/professions/ProfessionsWindow.h"
#include "features/quests/GUINpcActionWindow.h"
#include "features/quests/GUINpcDialog.h"
#include "features/quests/GUIQuestsWindow.h"
#include "features/quests/GUITaskList.h"
#include "features/quests/GUITaskWindow.h"
#include "features/reputation/ReputationsWindow.h"
#include "features/seafight/GUIAmmoPanel.h"
#include "features/seafight/GUIDetectedShipsWindow.h"
#include "features/seafight/GUISeaFightStatus.h"
#include "features/seafight/GUISeaFightWidgets.h"
#include "features/seafight/GUIShipBuffs.h"
#include "features/ships/GUISeaDock.h"
#include "features/ships/GUISeaJourneyStatus.h"
#include "features/ships/GUIShipInfo.h"
#include "features/ships/GUIShipRenameWindow.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIProfAlt.h"
#include "features/worldmap/GUIMap.h"
#include "fight/GUIAttackUserDialog.h"
#include "fight/GUIBotPanel.h"
#include "fight/GUICurseUserDialog.h"
#include "fight/GUIFightResults.h"
#include "fight/GUIFightWidgets.h"
#include "fight/GUIHealRequested.h"
#include "fight/GUIHealerDialog.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIEditTextWnd.h"
#include "gui/windows/GUIPopup.h"
#include "gui/windows/MessageWindow.h"
#include "gui/windows/NotificationItems.h"
#include "location/GUIAreaFightsDialog.h"
#include "location/GUIAreaLinkConfirmWindow.h"
#include "location/GUIAreaLinkDialog.h"
#include "location/GUIAreaLinks.h"
#include "location/GUIFarmSeedWindow.h"
#include "location/GUIMinerWindow.h"
#include "location/GUIPrisonWindow.h"
#include "location/GUITeleportDialog.h"
#include "location/GUITeleportItemBuyDialog.h"
#include "screens/login/GuestRegistrationWindow.h"
#include "screens/main/GUILoader.h"
#include "screens/main/GUIRenameWindow.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/clan/GUIClanInfoWindow.h"
#include "features/chatusers/GUIChatUser.h"
#include "features/clan/GUIClanListPage.h"
#include "features/hud/GUIBonusInfoWindow.h"
#include "features/hud/GUIBuffsList.h"
#include "features/hud/GUIItemCell.h"
#include "features/hud/GUIItemCells.h"
#include "features/hud/GUITutorialPad.h"
#include "features/items/ExpirableItemsManager.h"
#include "features/items/GUILootPopup.h"
#include "features/minigames/GUIMiniGameWindow.h"
#include "features/minigames/MiniGameController.h"
#include "features/store/GUIStore.h"
#include "fight/GUIAttackPanel.h"
#include "location/GUIAreaItemsBag.h"
#include "location/AreaMap.h"
#include "location/GUIAreaItemsWindow.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "location/GUINetWindow.h"
#include "location/GUISubArea.h"
#include "location/GUISubAreaWindow.h"
#include "location/TAreaPreloaderWnd.h"
#include "engine/CCRenderTexture.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIArrowScroll.h"
#include "gui/lists/GUIPropertySheet.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIWindow2.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WidgetsHolder.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "network/VeskuServer.h"
#include "support/GameScreenChecks.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "platform/WritableFolder.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

core::Amf shellRecord(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf r;
    for (const auto& f : fields)
        r[f.first] = f.second;
    return r;
}

struct ScreenCase {
    int32_t width;
    int32_t height;
    float scale;
};

const ScreenCase kScreens[] = {{1000, 800, 0.5f}, {1366, 768, 1.0f}, {1281, 801, 0.75f}};

int32_t sc(float n, float s)
{
    return static_cast<int32_t>(n * s);
}

using Size = std::pair<int32_t, int32_t>;
// Computes the expected size from the screen, the scale and the built widget
// (whose title overhang the fitted windows use); no function, no check.
using SizeRule = std::function<std::optional<Size>(const ScreenCase&, GUIWidget&)>;

// The size GUIWindow2::fitToScreen(ratio) gives on the screen.
std::optional<Size> fittedWith(const ScreenCase& c, GUIWidget& w, float ratio)
{
    auto* window = dynamic_cast<GUIWindow2*>(&w);
    if (!window)
        return std::nullopt;
    int32_t top = window->getTitleOverhang();
    if (window->getStyle() >= 2)
        top += sc(36, c.scale);
    const int32_t available = c.height - top - sc(148, c.scale);
    return Size{std::min(c.width - 2 * sc(120, c.scale), int32_t(float(available) * ratio)), available};
}

std::optional<Size> fitted(const ScreenCase& c, GUIWidget& w)
{
    return fittedWith(c, w, 2.0f);
}

SizeRule widthOnly(std::function<int32_t(const ScreenCase&)> width)
{
    return [width](const ScreenCase& c, GUIWidget& w) { return std::optional<Size>(Size{width(c), w.getHeight()}); };
}

SizeRule fixedSize(std::function<Size(const ScreenCase&)> size)
{
    return [size](const ScreenCase& c, GUIWidget&) { return std::optional<Size>(size(c)); };
}

const SizeRule kFit = fitted;

constexpr uint32_t kGroup = 0x10;
constexpr uint32_t kCloseOnSibling = 0x20;
constexpr uint32_t kSeparate = 0x40;
constexpr uint32_t kOnTop = 0x80;
constexpr uint32_t kLocationOnly = 0x4;
constexpr uint32_t kCheckedFlags = kGroup | kCloseOnSibling | kSeparate | kOnTop | kLocationOnly;
constexpr int kNoCheck = -1;

struct ShellRow {
    int creator;
    bool (*isClass)(const GUIWidget&);
    const char* name;      // the widget name ("" none), nullptr: not checked
    int style;             // kNoCheck: not a window of these shells
    const char* title;     // source text, nullptr: not checked, "": none
    const char* superTitle;
    int flags;             // the checked bits, kNoCheck: not checked
    SizeRule size;
    std::vector<Evt> subscriptions;
    const char* openSound; // nullptr: none
    bool openAfterBuild;
};

template <class T>
bool shellIs(const GUIWidget& widget)
{
    return dynamic_cast<const T*>(&widget) != nullptr;
}

// One row per shell of the game screen's build order that these windows
// define; rows of other parts of the screen are left out.
std::vector<ShellRow> shellRows()
{
    return {
        {5, shellIs<GUIAttackUserDialog>, "attackUserDialog", 1, "Нападение", "", 0, nullptr, {}, nullptr, false},
        {6, shellIs<GUIHealerDialog>, "healerDialog", 3, "", "Лечение игрока", 0, kFit, {}, nullptr, false},
        {7, shellIs<GUIPartyLootDialog>, "partyLootDialog", 1, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {8, shellIs<GUILootDistribution>, "lootDistrWindow", 1, "Распределение", "", 0, nullptr, {}, nullptr, false},
        {9, shellIs<GUIAreaFightsDialog>, "areaFightsDialog", 2, "", "Текущие бои в локации", kGroup, kFit, {}, nullptr, false},
        {10, shellIs<GUICurseUserDialog>, "curseUserDialog", 1, "", "", 0, nullptr, {}, nullptr, false},
        {11, shellIs<GUIPopupManager>, "", kNoCheck, nullptr, nullptr, kOnTop, nullptr, {}, nullptr, true},
        {12, shellIs<GUINumpad>, "numpad", kNoCheck, nullptr, nullptr, kSeparate | kOnTop, nullptr, {}, nullptr, false},
        {13, shellIs<GUILootPopup>, "", kNoCheck, nullptr, nullptr, 0, nullptr, {}, nullptr, false},
        {14, shellIs<GUITradeDialog>, "tradeDialogWindow", 3, nullptr, nullptr, 0, nullptr, {}, nullptr, false},
        {15, shellIs<GUIAreaLinkDialog>, "areaLinkDialog", 1, "", "", 0, widthOnly([](const ScreenCase& c) { return sc(720, c.scale); }), {}, nullptr, false},
        {16, shellIs<GUIItemInfo>, "itemInfoWindow", kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {17, shellIs<GUIMedalInfo>, "medalInfoWindow", 1, "", "", kCloseOnSibling, widthOnly([](const ScreenCase& c) { return sc(880, c.scale); }), {},
         nullptr, false},
        {18, shellIs<GUIAmmoPanel>, "ammoPanel", 1, "", "", kGroup, nullptr, {}, nullptr, false},
        {19, shellIs<GUIArenaWindow>, "battles", 2, "", "Сражения", kGroup, kFit, {}, "battles", false},
        {20, shellIs<GUIArenaReminder>, "arenaReminder", 1, "Сражение", "", kOnTop, nullptr,
         {Evt::QueuesChanged, Evt::QueueInfo, Evt::QueueUpdated, Evt::QueueDeclined, Evt::UserState}, nullptr, false},
        {21, shellIs<GUIQuestsWindow>, "taskslog", 2, "", "Журнал заданий", 0, kFit, {}, nullptr, false},
        {22, shellIs<GUITaskWindow>, "taskWindow", 1, "", "", 0, fixedSize([](const ScreenCase& c) { return Size{2 * c.width / 3, 3 * c.height / 4}; }), {},
         nullptr, false},
        {23, shellIs<GUINpcDialog>, "npcDialog", 1, "", "", kSeparate, nullptr, {}, nullptr, false},
        {24, shellIs<GUIProfAlt>, "profAlt", kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {25, shellIs<GUIFrame>, "", kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {26, shellIs<ExpirableItemsManager>, "", kNoCheck, nullptr, nullptr, 0, nullptr, {}, nullptr, false},
        {27, shellIs<GUIGlobalSettings>, "settings", 2, "", "", 0, nullptr, {}, nullptr, false},
        {28, shellIs<Modules::Login::Alert::GuestRegistrationWindow>, "guestRegistrationWindow", 0, "", "", 0, nullptr, {Evt::KindChanged}, nullptr, false},
        {29, shellIs<GUIBugReport>, "bugReportWindow", 2, "", "Сообщить об ошибке", kSeparate, kFit, {}, nullptr, false},
        {37, shellIs<GUIBonusInfoWindow>, "bonusInfoWindow", kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {38, shellIs<GUIBonusInfoWindow>, "bonusInfoWindow", kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {39, shellIs<GUIUniqueItemBuyWindow>, "uniqueItemBuyWindow", 1, "Покупка", "", kCloseOnSibling, widthOnly([](const ScreenCase& c) { return 2 * c.width / 3; }), {}, nullptr, false},
        {47, shellIs<GUIStore>, "store", 3, "", "Магазин", kGroup, kFit, {}, "store", false},
        {48, shellIs<GUIAuction>, "auction", 2, "", "Аукцион", 0, kFit, {}, "auction", false},
        {49, shellIs<Gui::Book::Window>, "book", 2, "", "Книга заклинаний", kGroup, kFit, {}, "book", false},
        {50, shellIs<Gui::Reputations::Window>, "reputations", 2, "", "Репутации", kGroup, kFit, {}, nullptr, false},
        {51, shellIs<GUIRepairWindow>, "repairWindow", 1, "", "", 0, nullptr, {}, nullptr, false},
        {52, shellIs<Modules::Collections::Window>, "collections", 2, "", "Коллекции", kGroup, kFit, {}, "collections", false},
        {53, shellIs<Gui::Professions::Window>, "professions", 2, "", "Профессии", kGroup, kFit, {}, "professions", false},
        {54, shellIs<GUIAchievementsWindow>, "achievements", 2, "", "Достижения", kGroup, kFit, {}, nullptr, false},
        {55, shellIs<GUISelectClass>, "selectclass", 1, "Выберите класс", "", kOnTop, kFit, {}, nullptr, false},
        {56, shellIs<GUIMentors>, "mentors", 2, "", "Хранители мудрости", 0, nullptr, {}, nullptr, false},
        {57, shellIs<GUIMentorsSupport>, "mentors_support", 1, "Поддержка", "", 0, nullptr, {}, nullptr, false},
        {58, shellIs<GUIAdmin>, "admin", 2, "", "Модерирование", 0, nullptr, {}, nullptr, false},
        {59, shellIs<GUIClanInfoWindow>, "clans", 2, "", "Клан", kGroup, kFit, {Evt::UserChanged, Evt::ClanInfo, Evt::ClanCleared}, nullptr, false},
        {60, shellIs<GUIMiniGameWindow>, "miniGameWindow", 2, "", "", kSeparate, nullptr, {}, nullptr, false},
        {61, shellIs<GUIDiceWnd>, "diceWindow", kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {62, shellIs<GUISubAreaWindow>, "subAreaWindow", 2, "", "", 0, nullptr, {}, nullptr, false},
        {63, shellIs<GUITeleportDialog>, "teleportDialog", kNoCheck, nullptr, nullptr, 0, nullptr, {}, nullptr, false},
        {64, shellIs<GUITeleportItemBuyDialog>, "teleportItemBuyDialog", 1, "Перемещение", "", 0, nullptr, {}, nullptr, false},
        {65, shellIs<GUIRecommendedItemsWindow>, "recItemsWindow", 1, "", "", 0, widthOnly([](const ScreenCase& c) { return sc(1330, c.scale); }), {}, nullptr, false},
        {66, shellIs<GUIRecommendedEnchantsWindow>, "recEnchantWindow", 1, "Лучшие меты в слоты предмета", "", 0,
         widthOnly([](const ScreenCase& c) { return sc(1330, c.scale); }), {}, nullptr, false},
        {67, shellIs<GUIAreaLinkConfirmWindow>, "linkConfirmWindow", 1, "", "", kSeparate, nullptr, {}, nullptr, false},
        {68, shellIs<GUIEnchants>, "enchants", 2, "", "", 0, nullptr, {}, nullptr, false},
        {69, shellIs<GUIFarmSeedWindow>, "farmSeedWindow", 2, "", "Вам доступно:", 0, fixedSize([](const ScreenCase& c) {
             return Size{int32_t(float(8 * sc(168, c.scale)) + 9.0f * 48.0f * c.scale), sc(620, c.scale)};
         }),
         {}, nullptr, false},
        {70, shellIs<GUINetWindow>, "netWindow", 1, "", "", 0, fixedSize([](const ScreenCase& c) {
             return Size{int32_t(float(7 * sc(168, c.scale)) + 8.0f * 32.0f * c.scale), sc(912, c.scale)};
         }),
         {}, nullptr, false},
        {71, shellIs<GUIAreaItemsWindow>, "areaItemsWindow", 2, "", "", 0, nullptr, {}, nullptr, false},
        {72, shellIs<GUIMinerWindow>, "minerWindow", 2, "", "", 0, kFit, {Evt::FarmPointUpdated, Evt::AreaFarmPointUpdated}, nullptr, false},
        {73, shellIs<GUIBagBoostWindow>, "bagBoostWindow", 1, "Рюкзак переполнен", "", 0, widthOnly([](const ScreenCase& c) { return sc(900, c.scale); }), {},
         nullptr, false},
        {74, shellIs<GUILoader>, "main_gear", kNoCheck, nullptr, nullptr, kSeparate, nullptr, {}, nullptr, false},
        {75, shellIs<GUIFightResults>, "fightresults", kNoCheck, nullptr, nullptr, kSeparate,
         widthOnly([](const ScreenCase& c) { return sc(1040, c.scale); }), {}, nullptr, false},
        {76, shellIs<GUIMap>, "map", 2, "", "Карты", kGroup,
         [](const ScreenCase& c, GUIWidget& w) { return fittedWith(c, w, 1.5f); }, {}, "map", false},
        {77, shellIs<GUIBank>, "bank", 2, "", "Банк", kNoCheck, kFit, {}, nullptr, false},
        {78, shellIs<GUIHelpWindow>, "helpInfo", 2, "", "Справочник", kGroup, kFit, {}, nullptr, false},
        {79, shellIs<Modules::Bonus::OfferWindow>, "bonusOfferWindow", 1, "", "", kSeparate, nullptr, {Evt::MoneyBonus}, nullptr, false},
        {80, shellIs<Modules::Bonus::DailyBonusWindow>, "dailyBonusWindow", 1, "", "", kSeparate | kOnTop, nullptr, {Evt::MoneyBonus}, nullptr, false},
        {81, shellIs<Gui::Levelup::Window>, "levelUp", 1, "", "", kSeparate | kLocationOnly, nullptr, {}, "vesku_level_up", false},
        {82, shellIs<Modules::Upgrade::ReputationRank::Window>, "upgradeWindow", 0, "", "", 0, nullptr, {}, nullptr, false},
        {83, shellIs<Modules::Upgrade::Rank::Window>, "upgradeWindow", 0, "", "", 0, nullptr, {}, nullptr, false},
        {84, shellIs<Modules::Upgrade::Rank2::Window>, "upgradeWindow", 0, "", "", 0, nullptr, {}, nullptr, false},
        {85, shellIs<GUIProcessResults>, "processResultWindow", 0, "", "", 0, widthOnly([](const ScreenCase& c) { return sc(1036, c.scale); }), {Evt::ProcessResults},
         nullptr, false},
        {86, shellIs<GUICollectionReadyWindow>, "collectionReadyWindow", 1, "Коллекция собрана", "", 0, nullptr, {}, "vesku_collections", false},
        {87, shellIs<GUICollectionBuyWnd>, "collectionBuyWindow", 0, "", "", kSeparate, nullptr, {}, nullptr, false},
        {88, shellIs<GUIDragonRenameWindow>, "dragonRenameWindow", 1, "Переименовать дракона", "", 0, widthOnly([](const ScreenCase& c) { return c.width / 3; }), {},
         nullptr, false},
        {89, shellIs<GUIPresetRenameWindow>, "presetWindow", 1, "Переименовать комплект", "", 0, widthOnly([](const ScreenCase& c) { return c.width / 3; }), {},
         nullptr, false},
        {90, shellIs<GUIRenameWindow>, "renameWindow", 1, "Окно переименования", "", kSeparate, widthOnly([](const ScreenCase& c) { return c.width / 3; }),
         {}, nullptr, false},
        {91, shellIs<GUIShipRenameWindow>, "shipRenameWindow", 1, "", "", 0, widthOnly([](const ScreenCase& c) { return c.width / 3; }), {}, nullptr, false},
        {92, shellIs<GUIShipBuffs>, "shipBuffsWindow", 3, "", "Корабельные усиления", 0, kFit, {}, nullptr, false},
        {93, shellIs<GUIDetectedShipsWindow>, "detectShipsWindow", 1, "Корабли в зоне видимости", "", 0,
         fixedSize([](const ScreenCase& c) { return Size{c.width / 2, c.height / 2}; }), {}, nullptr, false},
        {94, shellIs<GUIShipInfo>, "shipInfoWindow", 1, "", "", kCloseOnSibling, widthOnly([](const ScreenCase& c) { return sc(880, c.scale); }), {},
         nullptr, false},
        {95, shellIs<GUIChest>, "chest", 2, "", "Сундук", kGroup, nullptr, {}, nullptr, false},
        {96, shellIs<GUIDressRoom>, "dressroom", 2, "", "Цирюльня", kGroup, kFit, {}, nullptr, false},
        {97, shellIs<GUISeaDock>, "seaDockWindow", 2, "", "Верфь", kGroup, kFit, {}, nullptr, false},
        {98, shellIs<GUIGiftsWindow>, "giftsWindow", 2, "", "Подарки", kGroup, nullptr, {}, nullptr, false},
        {99, shellIs<Gui::Message::Window>, "msgWindow", 1, "", "", kSeparate, nullptr, {}, nullptr, false},
        {100, shellIs<GUIChatMessageWindow>, "chatMessageWindow", 1, "", "", 0, fixedSize([](const ScreenCase& c) { return Size{sc(1400, c.scale), sc(600, c.scale)}; }),
         {}, nullptr, false},
        {101, shellIs<GUIChangeRoleDialog>, "changeRoleDialog", 1, "", "", kSeparate, nullptr, {}, nullptr, false},
        {102, shellIs<GUIClanGenericListWindow>, "clanListWindow", 1, "", "", 0, nullptr, {}, nullptr, false},
        {103, shellIs<Gui::Message::InfoWindow>, "infoWindow", 1, "", "", kGroup, nullptr, {}, nullptr, false},
        {104, shellIs<GUIHealRequested>, "healRequestedWindow", 1, "Лечение", "", 0, nullptr, {}, nullptr, false},
        {105, shellIs<Gui::Message::GUIEditTextWnd>, "editTextWindow", 1, "", "", 0, nullptr, {}, nullptr, false},
        {106, shellIs<GUIActionDialog>, "actionDialog", 1, "Действие", "", kOnTop, nullptr, {}, nullptr, false},
        {107, shellIs<GUIUserInfoExt>, "userExtInfoWindow", 2, "", "Персонаж", kGroup, kFit, {}, nullptr, false},
        {108, shellIs<GUIUserCompare>, "userCompare", 2, "", "Сравнение персонажей", kGroup, kFit, {}, nullptr, false},
        {109, shellIs<TAreaPreloaderWnd>, "areaPreloader", kNoCheck, nullptr, nullptr, kSeparate, nullptr, {}, nullptr, false},
        {110, shellIs<GUIPrisonWindow>, "prisonWindow", 1, "", "", 0,
         fixedSize([](const ScreenCase& c) { return Size{sc(1200, c.scale), sc(800, c.scale)}; }), {}, nullptr, false},
        {111, shellIs<GUIBotPanel>, nullptr, kNoCheck, nullptr, nullptr, kNoCheck, nullptr, {}, nullptr, false},
        {112, shellIs<GUIAttackPanel>, "", kNoCheck, nullptr, nullptr, 0, nullptr, {}, nullptr, false},
        {113, shellIs<GUIQuickBuyingEffects>, "quickBuyEffect", 3, "", "Особые эффекты", 0, kFit, {}, nullptr, false},
        {114, shellIs<GUINpcActionWindow>, "npcActionWindow", 1, "", "", kLocationOnly, nullptr, {Evt::NpcActionStarted}, nullptr, false},
        {115, shellIs<GUIClanExchanger>, "clanexchanger", 3, "", "Дедаирский меняла", 0, kFit,
         {Evt::AreaChanged, Evt::MoneyChanged, Evt::ClanInfo, Evt::ClanMemberInfo}, nullptr, false},
        {121, shellIs<GUISeaFightWidgets>, "", kNoCheck, nullptr, nullptr, 0, fixedSize([](const ScreenCase& c) { return Size{c.width, c.height}; }),
         {Evt::SeaFightEntered}, nullptr, false},
        {122, shellIs<GUITutorialPad>, "tutorialPad", kNoCheck, nullptr, nullptr, kSeparate, fixedSize([](const ScreenCase& c) {
             return Size{c.width, c.height};
         }),
         {}, nullptr, false},
        {123, shellIs<Modules::Statue::Window>, "statueWindow", 0, "", "", 0, nullptr, {}, nullptr, false},
        {124, shellIs<GUIBuffsList>, "", kNoCheck, nullptr, nullptr, 0, nullptr, {}, nullptr, false},
        {125, shellIs<GUIAltManager>, "", kNoCheck, nullptr, nullptr, kOnTop, fixedSize([](const ScreenCase& c) { return Size{c.width, c.height}; }),
         {}, nullptr, true},
    };
}

// The subscriptions that a row's step makes for the children it builds:
// the dispatcher (Model unless said), the listening child and the codes.
struct ChildListening {
    EventDispatcher* source;
    EventListener* listener;
    std::vector<Evt> codes;
};

std::vector<ChildListening> childSubscriptions(int creator, GUIWidget& w)
{
    EventDispatcher* model = Model::instance();
    if (auto* clans = dynamic_cast<GUIClanInfoWindow*>(&w); clans && creator == 59)
        return {{model, clans->getClanListPage().get(),
                 {Evt::ClanList, Evt::ClanExactionSent, Evt::ClanExactionDeclined, Evt::ClanInfo, Evt::ClanWarDeclared,
                  Evt::ClanWarStarted, Evt::ClanWarFinished}}};
    if (auto* seeds = dynamic_cast<GUIFarmSeedWindow*>(&w); seeds && creator == 69)
        return {{model, seeds->getCurrentNetFrame().get(), {Evt::SetNetOnFarmPointReply}}};
    if (auto* banner = dynamic_cast<GUINpcActionWindow*>(&w); banner && creator == 114)
        return {{banner->getOfferImage().get(), banner, {Evt::SpriteImageSet}}};
    return {};
}

std::string shownText(const std::shared_ptr<GUILabel>& label)
{
    return label ? label->getText() : std::string();
}

class WindowShellsTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        commandLineGameDomain = "127.0.0.1";
        GuiTestScreen::SetUp();
        setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        if (gui)
            gui->setState(MainGUI::StateLoading);
        World::instance().setSettings(Settings());
        World::instance().setItemSubtypes({});
        World::instance().deleteUser();
        GuiTestScreen::TearDown();
        commandLineGameDomain = oldDomain_;
        CrossShard::instance().reset();
        setLanguageArgument("");
        unsetenv("XDG_CACHE_HOME");
        guiScale = 0.5f;
    }

    // Builds the game screen afresh on a screen of the case's size and scale.
    void buildGameScreen(const ScreenCase& c)
    {
        gui->setState(MainGUI::StateLoading);
        guiScale = c.scale;
        guiScaleComputed = true;
        gui->setSize(c.width, c.height);
        gui->setState(MainGUI::StateLocation);
    }

    GUIWidgetPtr widgetOfCreator(int creator)
    {
        const auto widgets = gui->gameScreenWidgets();
        const size_t index = size_t(creator - 5);
        return index < widgets.size() ? widgets[index] : nullptr;
    }

    testsupport::TempDir cache_;
    std::string oldDomain_;
};

TEST_F(WindowShellsTest, EveryShellFollowsItsRowOnEveryScreen)
{
    const auto rows = shellRows();
    for (const ScreenCase& screen : kScreens) {
        buildGameScreen(screen);
        for (const ShellRow& row : rows) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " s " +
                         std::to_string(screen.scale) + " row " + std::to_string(row.creator));
            const GUIWidgetPtr w = widgetOfCreator(row.creator);
            ASSERT_TRUE(w);
            EXPECT_TRUE(row.isClass(*w));
            if (row.name) {
                EXPECT_EQ(w->getName(), row.name);
            }
            auto* window = dynamic_cast<GUIWindow2*>(w.get());
            if (row.style != kNoCheck) {
                ASSERT_TRUE(window);
                EXPECT_EQ(window->getStyle(), row.style);
            }
            if (row.title && window) {
                EXPECT_EQ(shownText(window->getTitleLabel()), toUpper(localizeText(row.title)));
            }
            if (row.superTitle && window) {
                EXPECT_EQ(shownText(window->getSuperTitleLabel()), toUpper(localizeText(row.superTitle)));
            }
            if (row.flags != kNoCheck) {
                EXPECT_EQ(w->getFlags() & kCheckedFlags, uint32_t(row.flags));
            }
            if (row.size) {
                const auto expected = row.size(screen, *w);
                ASSERT_TRUE(expected);
                EXPECT_EQ(w->getWidth(), expected->first);
                EXPECT_EQ(w->getHeight(), expected->second);
            }
            for (Evt code : row.subscriptions)
                EXPECT_TRUE(Model::instance()->hasListener(code, w.get())) << int(code);
            for (const ChildListening& child : childSubscriptions(row.creator, *w)) {
                ASSERT_TRUE(child.source && child.listener);
                for (Evt code : child.codes)
                    EXPECT_TRUE(child.source->hasListener(code, child.listener)) << int(code);
            }
            const auto sound = w->soundByEvt().find(Evt::WindowOpened);
            if (row.openSound) {
                ASSERT_NE(sound, w->soundByEvt().end());
                EXPECT_EQ(sound->second, row.openSound);
            } else {
                EXPECT_TRUE(sound == w->soundByEvt().end() || sound->second.empty());
            }
            EXPECT_EQ(w->isOpen(), row.openAfterBuild);
        }
    }
    // The same shells again on the fight screen and back: nothing is made
    // twice and no subscription is doubled.
    const auto before = gui->gameScreenWidgets();
    const size_t listeners = Model::instance()->listenerCount();
    gui->setState(MainGUI::StateFight);
    gui->setState(MainGUI::StateLocation);
    EXPECT_EQ(gui->gameScreenWidgets(), before);
    EXPECT_EQ(Model::instance()->listenerCount(), listeners);
}

// The children whose classes belong to other parts of the client: the item
// grids of the two bags, the player lines of the attack and effects panels
// and the empty movie loaders.
TEST_F(WindowShellsTest, ItemGridsPlayerLinesAndMovieLoadersAreBuiltEmpty)
{
    for (const ScreenCase& screen : {kScreens[0], kScreens[1]}) {
        SCOPED_TRACE(screen.scale);
        buildGameScreen(screen);
        struct GridCase {
            const char* what;
            GUIFrame* bag;
            std::shared_ptr<GUIItemCells> grid;
            int32_t columns;
            int32_t rows;
            int32_t mode;
            std::string title;
            std::string colour;
        };
        ASSERT_TRUE(gui->getAreaItemsWindow() && gui->getNetWindow());
        const auto& areaBag = gui->getAreaItemsWindow()->getBag();
        const auto& netsBag = gui->getNetWindow()->getBag();
        ASSERT_TRUE(areaBag && netsBag);
        const GridCase grids[] = {
            {"area items", areaBag.get(), areaBag->getGrid(), 8, 4, 0, localizeText("Взять"), "Cyan"},
            {"nets", netsBag.get(), netsBag->getGrid(), 7, 2, 0x40, "", ""},
        };
        for (const GridCase& g : grids) {
            SCOPED_TRACE(g.what);
            ASSERT_TRUE(g.grid);
            EXPECT_EQ(g.grid->getColumns(), g.columns);
            EXPECT_EQ(g.grid->getRows(), g.rows);
            EXPECT_EQ(g.grid->cellCount(), g.columns * g.rows);
            EXPECT_EQ(g.grid->getPlace(), "bag");
            for (int32_t i = 0; i < g.grid->cellCount(); ++i) {
                const auto cell = g.grid->cellAt(i);
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->getActionTarget(), static_cast<GUIWidget*>(g.bag));
                EXPECT_EQ(cell->getMode(), g.mode);
                EXPECT_EQ(cell->getTitle(), g.title);
                EXPECT_EQ(cell->getTitleColorName(), g.colour);
            }
            // Row by row from the top left.
            const auto first = g.grid->cellAt(0);
            const auto second = g.grid->cellAt(1);
            const auto nextRow = g.grid->cellAt(g.columns);
            EXPECT_EQ(first->getBottom(), second->getBottom());
            EXPECT_LT(first->getLeft(), second->getLeft());
            EXPECT_GT(first->getBottom(), nextRow->getBottom());
            EXPECT_EQ(g.grid->getWidth(), g.columns * first->getWidth());
            EXPECT_EQ(g.grid->getHeight(), g.rows * first->getHeight());
            // The page arrows lie lowest, the grid right above them.
            ASSERT_GE(g.bag->getChildCount(), 2);
            EXPECT_TRUE(std::dynamic_pointer_cast<GUIArrowScroll>(g.bag->getChildAt(0)));
            EXPECT_EQ(g.bag->getChildAt(1), g.grid);
            EXPECT_GE(g.grid->getBottom(), g.bag->getChildAt(0)->getBottom() + g.bag->getChildAt(0)->getHeight());
        }

        struct LineCase {
            const char* what;
            std::shared_ptr<GUIChatUser> line;
            GUIFrame* row;
        };
        ASSERT_TRUE(gui->getAttackPanel() && gui->getBuffsList());
        const LineCase lines[] = {
            {"attack panel", gui->getAttackPanel()->getPlayerLine(), nullptr},
            {"effects panel", gui->getBuffsList()->getPlayerLine(), gui->getBuffsList()->getPlayerRow().get()},
        };
        for (const LineCase& l : lines) {
            SCOPED_TRACE(l.what);
            ASSERT_TRUE(l.line);
            EXPECT_EQ(l.line->getMode(), UserLineMode::ListItem);
            EXPECT_EQ(l.line->getLineWidth(), sc(820, screen.scale));
            EXPECT_EQ(l.line->getFont(), "static/data/font/normal.fnt");
            EXPECT_TRUE(l.line->getUser().nick().empty());
            EXPECT_FALSE(l.line->getNickLabel());
            if (l.row) {
                // "На персонажа" first, the player line beside it.
                ASSERT_EQ(l.row->getChildCount(), 2);
                EXPECT_EQ(l.row->getChildAt(1), l.line);
                EXPECT_LT(l.row->getChildAt(0)->getLeft(), l.line->getLeft());
            }
        }

        ASSERT_TRUE(gui->getMiniGameWindow() && gui->getSubAreaWindow() && gui->getSubAreaWindow()->getView());
        auto preloader = std::dynamic_pointer_cast<TAreaPreloaderWnd>(widgetOfCreator(109));
        ASSERT_TRUE(preloader);
        for (TSWFLoader* loader : {&gui->getMiniGameWindow()->getSwfLoader(),
                                   &gui->getSubAreaWindow()->getView()->getSwfLoader(), &preloader->getSwfLoader()}) {
            EXPECT_TRUE(loader->getUrl().empty());
            EXPECT_FALSE(loader->isLoading());
            EXPECT_FALSE(loader->getOnLoaded());
        }
        EXPECT_FLOAT_EQ(gui->getSubAreaWindow()->getView()->getDrawScale(), 2.0f * screen.scale);
        // The sub-location view shows the location screen's own scene, which
        // the window holds too.
        ASSERT_TRUE(gui->getMainAreaFrame() && gui->getMainAreaFrame()->getArea());
        const auto& scene = gui->getMainAreaFrame()->getArea()->getAreaMap();
        ASSERT_TRUE(scene);
        EXPECT_EQ(gui->getSubAreaWindow()->getView()->getAreaMap(), scene);
        EXPECT_EQ(gui->getSubAreaWindow()->getLocationScene(), scene);
        EXPECT_EQ(scene->getParent(), gui->getMainAreaFrame()->getArea()->getContentFrame().get());
        EXPECT_FLOAT_EQ(scene->getZOrder(), 5.0f);
    }
}

TEST_F(WindowShellsTest, TheTwoKillRewardWindowsAreDistinct)
{
    buildGameScreen(kScreens[0]);
    auto bots = std::dynamic_pointer_cast<GUIBonusInfoWindow>(widgetOfCreator(37));
    auto users = std::dynamic_pointer_cast<GUIBonusInfoWindow>(widgetOfCreator(38));
    ASSERT_TRUE(bots && users);
    EXPECT_NE(bots, users);
    EXPECT_EQ(bots->getRewardKey(), "killedBots");
    EXPECT_EQ(users->getRewardKey(), "killedUsers");
    bots->open();
    EXPECT_FALSE(users->isOpen());
}

TEST_F(WindowShellsTest, LootPopupListsThePartyBesideItsLeftPointingArrow)
{
    World::instance().getUser().party.setMembers(
        {BaseUser::fromAmf(shellRecord({{"nick", "Ария"}})), BaseUser::fromAmf(shellRecord({{"nick", "Борис"}}))});
    auto popup = GUILootPopup::create();
    EXPECT_EQ(popup->getNicks(), (std::vector<std::string>{"Ария", "Борис"}));
    EXPECT_EQ(popup->getContentFrame()->getChildCount(), 2);
    popup->updateLayout();
    EXPECT_LT(popup->getArrowFrame()->getLeft(), popup->getContentFrame()->getLeft());
    EXPECT_TRUE(popup->isIgnoredByLayout());
    World::instance().getUser().party.setMembers({});
    popup->refresh();
    EXPECT_TRUE(popup->getNicks().empty());
    EXPECT_EQ(popup->getContentFrame()->getChildCount(), 0);
}

TEST_F(WindowShellsTest, LeavingTheGameScreenLeavesNoShellListeningOnModel)
{
    gui->setState(MainGUI::StateLoading);
    // The game screen is built for a logged-in player, whose model listens on
    // Model by itself.
    World::instance().getUser();
    const size_t before = Model::instance()->listenerCount();
    buildGameScreen(kScreens[0]);
    EXPECT_GT(Model::instance()->listenerCount(), before);
    gui->setState(MainGUI::StateLoading);
    EXPECT_EQ(Model::instance()->listenerCount(), before);
}

TEST_F(WindowShellsTest, EveryWindowOpensLaysOutDrawsAndCloses)
{
    buildGameScreen(kScreens[0]);
    int drawn = 0;
    for (const ShellRow& row : shellRows()) {
        SCOPED_TRACE(row.creator);
        const GUIWidgetPtr w = widgetOfCreator(row.creator);
        ASSERT_TRUE(w);
        auto* window = dynamic_cast<GUIWindow2*>(w.get());
        if (!window)
            continue;
        const bool wasOpen = w->isOpen();
        if (!wasOpen) {
            EXPECT_TRUE(w->open());
        }
        EXPECT_TRUE(w->isOpen());
        // Past the opening animation.
        frames(30, 0.02f);
        window->updateLayout();
        // Drawn alone at the lower left corner of the framebuffer: its frame
        // covers the corner. Windows whose content (and size) their own code
        // makes on opening are drawn empty.
        w->setPosition(0, 0, 0x24);
        clear();
        w->visit();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        if (w->getWidth() > 8 && w->getHeight() > 8) {
            const testsupport::Rgba corner = readPixel(std::min(w->getWidth() / 2, kWidth / 2), 4);
            EXPECT_FALSE(corner == (testsupport::Rgba{0, 0, 0, 255})) << corner;
            ++drawn;
        }
        w->close();
        frame();
        EXPECT_FALSE(w->isOpen());
    }
    EXPECT_GT(drawn, 50);
}

TEST_F(WindowShellsTest, ShopSpecialTabsFollowTheSettingsAndTheBasketStoresItsSettings)
{
    AmfLongMap<ItemSubType> subtypes;
    subtypes[42] = ItemSubType::fromAmf(shellRecord({{"id", 42}, {"bigPicture", "static/data/gui/icons/tabAll.png"}}));
    World::instance().setItemSubtypes(std::move(subtypes));
    struct Case {
        std::optional<int32_t> giftSubtype;
        int32_t expectedId;
        const char* picture;
    };
    for (const Case& c : {Case{42, -4, "static/data/gui/icons/tabAll.png"}, Case{7, 0, ""}, Case{std::nullopt, 0, ""}}) {
        core::Amf settings = shellRecord({{"levelCap", 80}});
        if (c.giftSubtype)
            settings["giftSubtype"] = *c.giftSubtype;
        World::instance().setSettings(readSettings(settings));
        auto store = GUIStore::create();
        const auto& records = store->getSpecialSubTypes();
        EXPECT_EQ(records[0].getId(), -1);
        EXPECT_EQ(records[0].getTitle(), localizeText("Избранное"));
        EXPECT_EQ(records[0].getBigPicture(), "static/data/gui/icons/heart.png");
        EXPECT_EQ(records[1].getId(), -2);
        EXPECT_EQ(records[1].getTitle(), localizeText("Цели задания"));
        EXPECT_EQ(records[2].getId(), -3);
        EXPECT_EQ(records[2].getBigPicture(), "static/data/gui/icons/tabAll.png");
        EXPECT_EQ(records[3].getId(), c.expectedId);
        EXPECT_EQ(records[3].getBigPicture(), c.picture);
        EXPECT_EQ(records[3].getTitle(), c.expectedId ? localizeText("Подарки") : std::string());
        EXPECT_EQ(store->getLevelFrom(), 1);
        EXPECT_EQ(store->getLevelTo(), 80);
        EXPECT_EQ(store->getExtraTitleFrame()->getChildCount(), 1);
    }

    // Two basket clicks before the shop ever opened: the stored settings
    // follow the flag, with the hide flag and the first trend (0 without).
    auto store = GUIStore::create();
    store->toggleBasket();
    const core::Amf& first = World::instance().getUser().storeSettingsMobile;
    EXPECT_TRUE(first["basket"].toBool());
    EXPECT_TRUE(first["hide"].toBool());
    EXPECT_EQ(first["trend"].toInt(), 0);
    store->trends() = {9, 4};
    store->toggleBasket();
    const core::Amf& second = World::instance().getUser().storeSettingsMobile;
    EXPECT_FALSE(second["basket"].toBool());
    EXPECT_EQ(second["trend"].toInt(), 9);
}

TEST_F(WindowShellsTest, ExpiringItemsLeadTimeIsAtLeastTenSeconds)
{
    for (const auto& c : std::vector<std::pair<std::optional<double>, double>>{
             {std::nullopt, 10.0}, {0.0, 10.0}, {4.5, 10.0}, {10.0, 10.0}, {60.0, 60.0}, {-3.0, 10.0}}) {
        core::Amf settings = shellRecord({});
        if (c.first)
            settings["itemExpiredNotificationWarning"] = *c.first;
        World::instance().setSettings(readSettings(settings));
        EXPECT_DOUBLE_EQ(ExpirableItemsManager::create()->getWarningLeadTime(), c.second);
    }
}

TEST_F(WindowShellsTest, ClanListKeepsRowsForItsHeight)
{
    EXPECT_EQ(GUIClanListPage::listCountFor(600, 1.0f), 16);
    EXPECT_EQ(GUIClanListPage::listCountFor(300, 0.5f), 11);
    EXPECT_EQ(GUIClanListPage::listCountFor(0, 1.0f), 10);
    buildGameScreen(kScreens[1]);
    const auto clans = gui->getClanInfoWindow();
    ASSERT_TRUE(clans);
    const auto& page = clans->getClanListPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getListCount(), GUIClanListPage::listCountFor(page->getInnerHeight(), 1.0f));
    EXPECT_FLOAT_EQ(clans->getPageHeight(),
                    float(clans->getSheet()->getPageContainer()->getInnerHeight() + 3));
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ClanList, page.get()));
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ClanWarFinished, page.get()));
}

TEST_F(WindowShellsTest, TutorialMaskIsMadeOnlyForADarkeningAboveZero)
{
    for (const auto& c : std::vector<std::pair<std::optional<double>, bool>>{
             {0.6, true}, {0.0, false}, {-0.5, false}, {std::nullopt, false}}) {
        core::Amf settings = shellRecord({});
        if (c.first)
            settings["tutorialBackground"] = *c.first;
        World::instance().setSettings(readSettings(settings));
        auto pad = GUITutorialPad::create();
        EXPECT_EQ(bool(pad->getMask()), c.second);
        EXPECT_FLOAT_EQ(pad->getMaskClearColor()[3], float(c.first.value_or(0.0)));
        EXPECT_FALSE(pad->isOpen());
        EXPECT_FALSE(pad->isVisible());
        EXPECT_FALSE(pad->getGlowFrame()->isVisible());
        if (c.second) {
            EXPECT_EQ(pad->getMask()->getParent(), pad.get());
        }
    }
}

TEST_F(WindowShellsTest, MiniGameControllerOutlivingItsWindowDoesNothing)
{
    auto window = GUIMiniGameWindow::create();
    auto controller = std::dynamic_pointer_cast<MiniGameControllerV1>(window->getController());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->isAttached());
    EXPECT_EQ(controller->lockWindow(), window);
    EXPECT_TRUE(controller->tick(0.1f));
    // A load or tick that completes after the window is gone.
    window.reset();
    EXPECT_FALSE(controller->isAttached());
    EXPECT_FALSE(controller->lockWindow());
    EXPECT_FALSE(controller->lockHost());
    EXPECT_FALSE(controller->tick(0.1f));
}

TEST_F(WindowShellsTest, NumpadKeysFormFourRowsAndTheKeyboardReachesThePad)
{
    buildGameScreen(kScreens[1]);
    auto pad = gui->getNumpad();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->getName(), "numpad");
    const int32_t g = sc(4, 1.0f);
    const int32_t L = pad->getPaddingLeft();
    const int32_t B = pad->getPaddingBottom();
    // The keys are the pad's sprite buttons, tagged with their codes.
    auto keyOf = [&](int32_t code) -> GUIWidgetPtr {
        for (const auto& child : pad->getChildren())
            if (dynamic_cast<GUISpriteButton*>(child.get()) && child->getTag() == code)
                return child;
        return nullptr;
    };
    GUIWidgetPtr first = keyOf(-1);
    ASSERT_TRUE(first);
    const int32_t w = first->getWidth();
    const int32_t h = first->getHeight();
    const int32_t rows[4][3] = {{-1, 0, -2}, {7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(rows[r][k]);
            GUIWidgetPtr key = keyOf(rows[r][k]);
            ASSERT_TRUE(key);
            EXPECT_EQ(key->getLeft(), L + k * (w + g));
            EXPECT_EQ(key->getBottom(), B + r * (h + g));
        }
    EXPECT_EQ(pad->getWidth(), L + 2 * g + pad->getPaddingRight() + 3 * w);
    EXPECT_FALSE(pad->getDisplay()->isTouchEnabled());
    pad->openRequest("amount", "TITLE", "", 500, 0);
    pad->keyboard().insertText("7", 1);
    pad->keyboard().insertText("x", 1);
    pad->keyboard().insertText("3", 1);
    frame();
    EXPECT_EQ(pad->getValue(), 73);
    pad->keyboard().deleteBackward();
    frame();
    EXPECT_EQ(pad->getValue(), 7);
}

// The commands the client logs as it sends them.
struct ShellsCommandLog : EventListener {
    ShellsCommandLog() { Model::instance()->addListener(Evt::LogRecord, this); }
    ~ShellsCommandLog() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
            lines.push_back(*(*r)->title + " " + (*r)->bodyText());
    }
    bool logged(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

class WindowShellsEndToEnd : public WindowShellsTest {
protected:
    void SetUp() override
    {
        WindowShellsTest::SetUp();
        // The shard list names the game server's own domain.
        commandLineGameDomain = oldDomain_;
        platform::setWritableFolderOverride(cache_.path());
        VeskuServer::destroyInstance();
        Vesku::Network::Logic::ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
    }
    void TearDown() override
    {
        if (gui)
            gui->setState(MainGUI::StateLoading);
        testsupport::resetGameSession();
        WindowShellsTest::TearDown();
    }
};

// On the game screen reached through the local server every shell is found
// by its name, opened, drawn and closed; the shop's basket stores its settings
// on the server; going back to the login screen leaves nothing listening.
TEST_F(WindowShellsEndToEnd, EveryShellOpensByNameOnTheGameScreenOfTheLocalServer)
{
    testsupport::LocalServerProcess server;
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.nextSeq > 1 && vs.waitingCommands.empty(); }));
    ShellsCommandLog log;
    World::instance().getUser();
    // The count is taken on the Loading screen after a login screen, as the
    // test returns to them: the login screen's own fields listen too.
    gui->setState(MainGUI::StateLogin);
    gui->setState(MainGUI::StateLoading);
    Model::instance()->dispatchQueuedEvents();
    const size_t listeners = Model::instance()->listenerCount();

    buildGameScreen(kScreens[0]);
    for (const ShellRow& row : shellRows()) {
        SCOPED_TRACE(row.creator);
        const GUIWidgetPtr w = widgetOfCreator(row.creator);
        ASSERT_TRUE(w);
        auto* window = dynamic_cast<GUIWindow2*>(w.get());
        if (!window)
            continue;
        const GUIWidgetPtr found = gui->findWidgetByName(w->getName(), false, false);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->getName(), w->getName());
        EXPECT_TRUE(w->open());
        frames(20, 0.02f);
        w->setPosition(0, 0, 0x24);
        clear();
        w->visit();
        if (w->getWidth() > 8 && w->getHeight() > 8) {
            EXPECT_FALSE(readPixel(4, 4) == (testsupport::Rgba{0, 0, 0, 255}));
        }
        w->close();
        frame();
        EXPECT_FALSE(w->isOpen());
    }

    std::static_pointer_cast<GUIStore>(widgetOfCreator(47))->toggleBasket();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        frame();
        return log.logged("<< CMD: storeCustomData");
    }));

    // Every shell is destroyed with the game screen, which ends its Model
    // subscriptions; the login screen's own listeners come on top.
    testsupport::expectGameScreenGoneOnLogin(*gui, listeners);
}

} // namespace
