// MainGUI: clicked markup links, the Escape key and the leave question.

#include "screens/main/MainGUI.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/Achievement.h"
#include "data/AchievementsSubGroup.h"
#include "data/ItemData.h"
#include "data/NpcItem.h"
#include "data/Settings.h"
#include "data/World.h"
#include "fight/GUIFightResults.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chatusers/GUIUserMenu.h"
#include "gui/windows/GUIPopup.h"
#include "features/store/GUIStore.h"
#include "gui/text/GUIRichChatEdit.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIWindow2.h"
#include "features/hud/GUITutorialPad.h"
#include "features/items/GUIItemInfo.h"
#include "gui/buttons/GUISpriteButton.h"
#include "player/UserVO.h"
#include "screens/login/LoginFrame.h"
#include "screens/main/OpenUrl.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

namespace maingui_links_detail {

// The item information of a link: the player's own item when the id names
// one, else the template alone shown as "chat".
EventParams itemInfoParams(int32_t tplId, const std::string& itemId)
{
    EventParams info;
    info["place"] = std::string("chat");
    info["itemTplId"] = tplId;
    if (itemId.empty())
        return info;
    World& world = World::instance();
    const auto& items = world.getUser().getBag().getItems();
    const auto found = items.find(itemId);
    if (found != items.end()) {
        info["place"] = found->second.getPlaceName();
        info["itemData"] = found->second;
    }
    if (const NpcItem* offer = world.findNpcItem(world.getSettings().globalStoreNpc(), tplId))
        info["npcItem"] = *offer;
    return info;
}

// A decimal number of a link's text; empty or not a number gives 0.
int32_t decimalOrZero(const std::string& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(value.c_str(), &end, 10);
    if (end == value.c_str() || parsed > INT32_MAX || parsed < INT32_MIN)
        return 0;
    return static_cast<int32_t>(parsed);
}

// Opens the achievements window and asks it to show the achievement's group
// and subgroup when the static data knows the achievement.
void openAchievement(int32_t achievId)
{
    openModuleWithData("achievements", EventParams());
    World& world = World::instance();
    const auto& achievements = world.getAchievements();
    const auto found = achievements.find(achievId);
    if (found == achievements.end())
        return;
    const int32_t subgroupId = found->second.subGroupId();
    const auto& subgroups = world.getAchievementsSubGroups();
    const auto subgroup = subgroups.find(subgroupId);
    EventParams select;
    select["groupId"] = subgroup == subgroups.end() ? 0 : subgroup->second.groupId();
    select["subgroupId"] = subgroupId;
    select["achievementId"] = achievId;
    Model::instance()->queueEvent(Evt::OpenAchievements, select);
}

// The leave question: "Выход" answers with the tag, "Отмена" only closes.
void askToLeave(MainGUI& gui, const std::string& text, int32_t leaveTag)
{
    gui.initAlertWindow();
    const auto& alert = gui.getAlert();
    if (!alert)
        return;
    GUIAlertButtons buttons;
    appendAlertButton(buttons, GUIAlertButtonWithTag(localizeText("Выход"), "Red", leaveTag, std::nullopt));
    appendAlertButton(buttons, GUIAlertButtonWithTag(localizeText("Отмена"), "Green", 0, std::nullopt));
    alert->openAlertWindow(localizeText("Выход из игры"), text, buttons, false, false, {});
}

} // namespace maingui_links_detail

void MainGUI::onTextLink(const EventParams& params)
{
    namespace d = maingui_links_detail;
    const std::string* tagText = findAnyValue<std::string>(params, "tag");
    if (!tagText)
        return;
    const std::string& tag = *tagText;
    auto text = [&params](const char* key) { return getAnyValue<std::string>(params, key, std::string()); };
    auto number = [&params](const char* key) { return getAnyValue<int32_t>(params, key, 0); };
    const Settings& settings = World::instance().getSettings();

    if (tag == "obj") {
        if (text("tplId") == "queueTpls") {
            EventParams open;
            open["id"] = number("elementId");
            openModuleWithData("battles", open);
        }
    } else if (tag == "link") {
        openUrl(text("url"));
    } else if (tag == "fight") {
        // The value enters the settings' address pattern percent-encoded, so
        // it cannot change the address's path or query.
        openUrl(safeFormat(settings.fightResultURI(), percentEncodeUrlValue(text("fightId"))));
    } else if (tag == "event") {
        openUrl(safeFormat(settings.eventResultURI(), percentEncodeUrlValue(text("url"))));
    } else if (tag == "auction") {
        openAuction(number("itemTplId"));
    } else if (tag == "collection") {
        openCollections(number("collectionId"));
    } else if (tag == "store") {
        if (store_)
            store_->openForNpcFiltered(settings.globalStoreNpc(), d::decimalOrZero(text("subtypeId")),
                                       d::decimalOrZero(text("kindId")), 0);
    } else if (tag == "smile") {
        if (chatPanel_) {
            if (const auto& input = chatPanel_->getInput()) {
                if (!input->isFocused())
                    input->attachWithIME();
                const std::string smiley = "(" + text("code") + ")";
                input->insertText(smiley.c_str(), static_cast<int32_t>(smiley.size()));
            }
            chatPanel_->inputFlags &= ~1;
        }
    } else if (tag == "user") {
        if (chatPanel_ && !text("nick").empty())
            chatPanel_->addressInput({text("nick")}, false);
    } else if (tag == "users") {
        if (chatPanel_)
            if (const auto* nicks = findAnyValue<std::set<std::string>>(params, "nicks"); nicks && !nicks->empty())
                chatPanel_->addressInput(std::vector<std::string>(nicks->begin(), nicks->end()),
                                         getAnyValue<bool>(params, "private", false));
    } else if (tag == "privateuser") {
        if (chatPanel_ && !text("nick").empty())
            chatPanel_->addressInput({text("nick")}, true);
    } else if (tag == "iteminfo") {
        const std::string itemId = params.count("item") ? text("itemId") : std::string();
        openItemInfo(d::itemInfoParams(number("itemTplId"), itemId));
    } else if (tag == "bank") {
        openModuleWithData("bank", EventParams());
    } else if (tag == "helpInfo") {
        openModuleWithData("helpInfo", params);
    } else if (tag == "userinfo") {
        // Through the model, which remembers the nick and the plain view for
        // its answer (216).
        const std::string nick = text("nick");
        UserVO& user = World::instance().getUser();
        if (!nick.empty() && !user.isInterfaceHiddenForBattleground())
            user.getUserFullPubData(nick, false);
    } else if (tag == "usermenu") {
        const GUIWidgetPtr item = getAnyValue<GUIWidgetPtr>(params, "item", GUIWidgetPtr());
        const std::string nick = text("nick");
        if (item && !nick.empty()) {
            Gui::PopupDef def;
            def.type = 17;
            def.content = GUIUserMenu::create(nick, item);
            def.target = item;
            def.preferredSides = {2, 1};
            def.touchSafeWidgets = {item};
            def.loading = true;
            showPopup(def);
        }
    } else if (tag == "achievement") {
        d::openAchievement(number("achievId"));
    }
}

void MainGUI::onEscapeKey()
{
    if (state_ == StateLocation || state_ == StateFight) {
        if (numpad_ && numpad_->isOpen()) {
            numpad_->close();
            return;
        }
        if (fightResults_ && fightResults_->isOpen()) {
            fightResults_->close();
            return;
        }
        if ((tutorialPad_ && tutorialPad_->isOpen()) || openModules_.empty())
            return;
        const std::string& last = openModules_.back();
        for (const auto& child : getChildren()) {
            if (!child || child->getName() != last)
                continue;
            auto* window = dynamic_cast<GUIWindow2*>(child.get());
            const bool closable = window && ((window->getCloseButton() && !window->getCloseButton()->isHidden()) ||
                                             window->hasFlag(WidgetFlag::EscapeCloses));
            if (closable) {
                window->close();
                return;
            }
            break;
        }
        showExitConfirmation();
        return;
    }
    // On the log-in screen the controller takes the key first: it goes back
    // one page, or holds on while the game loads.
    if (state_ != StateLogin || !loginFrame_ || loginFrame_->goBack())
        return;
    if (alert_ && alert_->isOpen()) {
        alert_->close();
        return;
    }
    maingui_links_detail::askToLeave(*this, localizeText("Вы действительно хотите выйти из игры?"), -202);
}

void MainGUI::showExitConfirmation()
{
    if (itemInfo_ && itemInfo_->isOpen())
        itemInfo_->close();
    const std::string text =
        safeFormat(localizeText("Вы действительно хотите выйти из игры?\nПосле выхода Ваш персонаж будет "
                                "оставаться\nв игре еще %s сек."),
                   std::to_string(World::instance().getSettings().offlineDelay()));
    maingui_links_detail::askToLeave(*this, text, -151);
}
