#include "features/chat/GUIChatPanel.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/ChatMessage.h"
#include "data/MsgType.h"
#include "features/chat/ChatTabSettings.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/PickInputChannel.h"
#include "features/chatusers/GUITabSettingsPanel.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "data/ChatChannel.h"
#include "data/World.h"
#include "gui/text/GUIRichChatEdit.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <cstdlib>

std::shared_ptr<GUIChatPanel> GUIChatPanel::create()
{
    auto widget = std::make_shared<GUIChatPanel>();
    widget->init_construct();
    return widget;
}

GUIChatPanel::GUIChatPanel()
{
    setName("chat");
    // The panel starts closed and hidden; the main window opens it by name.
    setFlag(WidgetFlag::Open, false);
    setVisible(false);
}

void GUIChatPanel::applyChatState(bool inFight)
{
    World& world = World::instance();
    if (!inFight && !world.getUser().chatState) {
        close();
        return;
    }
    int32_t height = normalHeight_;
    if (inFight)
        if (const auto& gui = world.getMainGui())
            height = gui->getHeight() / 3;
    if (height > 0)
        setSize(getWidth(), height);
    open();
}

void GUIChatPanel::init_construct()
{
    GUIFrame::init_construct();
    const float g = guiScale;
    const int32_t usersListWidth = int32_t(920 * g);
    channelTabs_ = GUIChannelTabPanel::create("static/data/gui/tilesets/tabpanel/small_unselect_",
                                              "static/data/gui/tilesets/tabpanel/small_select_",
                                              std::max(0, int32_t(float(getInnerWidth()) - 10 * g)), nullptr, nullptr,
                                              nullptr, nullptr);
    channelTabs_->updateTabs();
    // A panel too narrow for five tabs beside the users column gives width 0.
    const int32_t fitted = int32_t((float(getInnerWidth()) - float(usersListWidth) - 80 * g) / 5);
    channelTabs_->tabWidth = std::max(0, std::min(int32_t(300 * g), fitted));
    channelTabs_->setActionTarget(this, 0);
    channelTabs_->setTouchTransparent(true);
    addWidget(channelTabs_, 0, 2.0f);
    Model::instance()->addListener(Evt::ChatChannelsChanged, this);
    // The delete button of a tab's settings removes the tab from this panel.
    const std::weak_ptr<GUIChatPanel> weak = std::static_pointer_cast<GUIChatPanel>(selfPtr());
    GUITabSettingsPanel::onDelete = [weak](const std::shared_ptr<GUIChatChannelTab>& tab) {
        if (const auto panel = weak.lock())
            panel->removeTab(tab);
    };
}

void GUIChatPanel::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code != Evt::ChatChannelsChanged) {
        GUIFrame::onEvent(code, sender, params);
        return;
    }
    for (const char* kind : {"clan", "raid", "party"})
        if (params.count(kind)) {
            setGroupTab(kind, getAnyValue<bool>(params, kind, false));
            return;
        }
}

namespace {

int32_t chatPanelChannelBit(const char* name)
{
    const ChatChannel* channel = World::instance().getChatChannelByName(name);
    return channel ? channel->bit() : 0;
}

// The global setting "autoSelectTeamTab": missing, or global settings that
// are no object, count as on.
bool chatPanelAutoSelectsTeamTab()
{
    const core::Amf& settings = World::instance().getUser().globalSettings;
    const core::Amf* value = settings.type() == core::Amf::Array ? settings.find("autoSelectTeamTab") : nullptr;
    if (!value)
        return true;
    switch (value->type()) {
    case core::Amf::True: return true;
    case core::Amf::Integer:
    case core::Amf::Double: return value->toDouble() != 0.0;
    case core::Amf::String: return std::strtod(value->toString().c_str(), nullptr) != 0.0;
    default: return false;
    }
}

} // namespace

void GUIChatPanel::onUserInfo()
{
    ++userInfoUpdates_;
    if (channelTabs_ && channelTabs_->getTabs().empty())
        createDefaultTabs();
}

void GUIChatPanel::appendNewTabEntry()
{
    for (const auto& tab : channelTabs_->getTabs())
        if (tab->getTag() == GUIChatChannelTab::NewTabTag)
            return;
    if (channelTabs_->getTabs().size() >= MaxTabs)
        return;
    ChatTabData plus;
    GUIChatChannelTab::create(*channelTabs_, plus, true);
}

std::shared_ptr<GUIChatChannelTab> GUIChatPanel::appendTab(ChatTabData record)
{
    for (const auto& tab : channelTabs_->getTabs())
        if (tab->getTag() == GUIChatChannelTab::NewTabTag) {
            removeChannelTab(*channelTabs_, tab);
            break;
        }
    auto tab = GUIChatChannelTab::create(*channelTabs_, record, false);
    if (channelTabs_->getTabs().size() < MaxTabs) {
        ChatTabData plus;
        GUIChatChannelTab::create(*channelTabs_, plus, true);
    }
    return tab;
}

void GUIChatPanel::createDefaultTabs()
{
    const UserVO& user = World::instance().getUser();
    struct DefaultTab {
        const char* id;
        const char* title;
        const char* channel;
        // The channel check under which the tab is built.
        const char* check;
        bool showUnread;
    };
    const DefaultTab defaults[] = {
        {"chatTab#common", "Основной", "area", "", false},
        {"chatTab#trade", "Торговый", "trade", "checkTrade", false},
        {"chatTab#partysearch", "Поиск группы", "partySearch", "checkPartySearch", false},
        {"chatTab#clan", "Клановый", "clan", "checkClan", true},
        {"chatTab#party", "Групповой", "party", "checkParty", true},
        {"chatTab#raid", "Рейд", "raid", "checkRaid", true},
    };
    for (const DefaultTab& d : defaults) {
        if (!ChatTabSettings::isChannelAvailable(d.check, user))
            continue;
        ChatTabData record(d.id, localizeText(d.title), chatPanelChannelBit("user") | chatPanelChannelBit(d.channel),
                           {"log"}, {}, false, d.showUnread);
        GUIChatChannelTab::create(*channelTabs_, record, false);
    }
    appendNewTabEntry();
    if (const auto common = findChannelTab(*channelTabs_, "chatTab#common")) {
        channelTabs_->selectTab(common->getTag(), false);
        selectTab(common);
    }
}

void GUIChatPanel::setGroupTab(const std::string& kind, bool available)
{
    const std::string id = "chatTab#" + kind;
    if (available) {
        if (findChannelTab(*channelTabs_, id))
            return;
        const char* title = kind == "clan" ? "Клановый" : kind == "party" ? "Групповой" : kind == "raid" ? "Рейд" : "";
        const int32_t mask = chatPanelChannelBit("user") | chatPanelChannelBit(kind.c_str());
        const auto tab =
            appendTab(ChatTabData(id, *title ? localizeText(title) : std::string(), mask, {"log"}, {}, false, true));
        channelTabs_->selectTab(tab->getTag(), false);
        selectTab(tab);
        saveTabs();
        return;
    }
    for (const auto& entry : channelTabs_->getTabs())
        if (const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry))
            if (!tab->data.getTeamTab()) {
                tab->inputChannel = 0;
                if (tab->data.getMask() != 0)
                    tab->inputChannel = pickInputChannel(tab->data.getMask());
            }
    if (const auto tab = findChannelTab(*channelTabs_, id))
        removeTab(tab);
}

void GUIChatPanel::selectTab(const std::shared_ptr<GUIChatChannelTab>& tab)
{
    if (!tab)
        return;
    currentTabTag = tab->getTag();
    tab->setUnreadCount(0);
    selectChannelTabGear(*channelTabs_, tab, false);
}

void GUIChatPanel::removeTab(const std::shared_ptr<GUIChatChannelTab>& tab)
{
    if (!tab)
        return;
    const bool wasCurrent = tab->getTag() == currentTabTag;
    removeChannelTab(*channelTabs_, tab);
    appendNewTabEntry();
    if (wasCurrent) {
        currentTabTag = -1;
        const auto& tabs = channelTabs_->getTabs();
        if (!tabs.empty()) {
            channelTabs_->selectTab(tabs.front()->getTag(), false);
            if (auto selected = std::dynamic_pointer_cast<GUIChatChannelTab>(channelTabs_->getSelectedTab()))
                selectTab(selected);
        }
    }
    saveTabs();
    channelTabs_->showTabRange(0, channelTabs_->getVisibleCount());
    EventParams close;
    close["type"] = int32_t(10);
    Model::instance()->queueEvent(Evt::OpenWindow, close);
}

void GUIChatPanel::saveTabs()
{
    core::Amf tabs = core::Amf::makeArray();
    bool any = false;
    int32_t position = 0;
    for (const auto& entry : channelTabs_->getTabs()) {
        const int32_t order = position++;
        const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry);
        if (!tab || tab->getTag() == GUIChatChannelTab::NewTabTag || tab->data.getTeamTab())
            continue;
        const ChatTabData& data = tab->data;
        // A title edited in the settings shows on the tab.
        if (const auto* content = dynamic_cast<const GUIFrame*>(tab->getContent().get()))
            if (content->getChildren().size() > 2)
                if (auto* title = dynamic_cast<GUILabel*>(content->getChildren()[2].get()))
                    title->setText(data.getTitle());
        core::Amf member = core::Amf::makeArray();
        member["id"] = data.getId();
        member["title"] = data.getTitle();
        member["mask"] = data.getMask();
        core::Amf sysOff = core::Amf::makeArray();
        for (const std::string& text : data.getSysOff())
            sysOff.push_back(core::Amf(text));
        member["sysOff"] = sysOff;
        member["showUnread"] = data.getShowUnread();
        member["order"] = order;
        tabs[data.getId()] = member;
        any = true;
    }
    core::Amf chat = core::Amf::makeArray();
    chat["tabs"] = any ? tabs : core::Amf();
    UserVO& user = World::instance().getUser();
    user.chatSettings = chat;
    user.storeCustomData(chat, "chat");
}

std::shared_ptr<GUIChatChannelTab> GUIChatPanel::addTeamTab(bool autoSelect)
{
    if (findChannelTab(*channelTabs_, "team"))
        return nullptr;
    World& world = World::instance();
    std::vector<std::string> sysOff;
    for (const auto& entry : world.getMsgTypes()) {
        const std::string& code = entry.second.code();
        if (code != "fight" && code != "break" && code != "important")
            sysOff.push_back(code);
    }
    ChatTabData record("team", localizeText("Текущий бой"), chatPanelChannelBit("user") | chatPanelChannelBit("fightTeam"),
                       std::move(sysOff), {}, true, true);

    auto message = std::make_shared<ChatMessage>();
    message->setMsg(localizeText("Вкладка текущего боя. Здесь вы можете общаться с другими воинами, которые сражаются "
                                 "на вашей стороне, а также получать сообщения о ходе боя и его результатах."));
    message->setMsgTime(getServerTime());
    message->setSystem("SYSTEM");
    const ChatChannel* fightTeam = world.getChatChannelByName("fightTeam");
    message->setChannel(fightTeam ? fightTeam->channel() : 0);
    EventParams params;
    params["chatMessage"] = message;
    Model::instance()->queueEvent(Evt::ChatMessage, std::move(params));

    auto tab = GUIChatChannelTab::create(*channelTabs_, record, false);
    if (autoSelect) {
        for (const auto& entry : channelTabs_->getTabs())
            if (entry->getTag() == GUIChatChannelTab::NewTabTag) {
                removeChannelTab(*channelTabs_, entry);
                break;
            }
        appendNewTabEntry();
        if (chatPanelAutoSelectsTeamTab()) {
            channelTabs_->selectTab(tab->getTag(), false);
            selectTab(tab);
        }
    }
    return tab;
}

void GUIChatPanel::addressInput(const std::vector<std::string>& nicks, bool privately)
{
    // A chat line names a bounded number of players.
    addressees_.assign(nicks.begin(), nicks.begin() + std::min<size_t>(nicks.size(), 100));
    inputFlags = privately ? (inputFlags | 2) : (inputFlags & ~2);
}
