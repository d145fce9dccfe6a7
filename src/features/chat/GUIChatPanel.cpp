#include "features/chat/GUIChatPanel.h"

#include "app/GuiScale.h"
#include "app/InputTranslation.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "engine/CCTextConversion.h"
#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "data/MsgType.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "features/chat/ChatTabSettings.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/GUIChatUserBox.h"
#include "features/chat/PickInputChannel.h"
#include "features/chatusers/GUIChatUsersList.h"
#include "features/chatusers/GUITabSettingsPanel.h"
#include "fight/model/FightModel.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/lists/GUITab.h"
#include "gui/lists/GUITabPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichChatEdit.h"
#include "gui/text/TextStyle.h"
#include "gui/widgets/GUISeparator.h"
#include "gui/widgets/GUISprite.h"
#include "core/NamedColors.h"
#include "network/VeskuServer.h"
#include "player/ChatUsersRequests.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The fight model's event 36: the player's fight with teammates is over.
constexpr Evt kChatPanelFightLeft = Evt(36);
constexpr int32_t kChatPanelDefaultInputRowWidth = 665;
int32_t chatPanelInputRowWidth = kChatPanelDefaultInputRowWidth;

const char* const kChatPanelBackground = "static/data/gui/chatMainBg.png";
const char* const kChatPanelSeparator = "static/data/gui/separators/vertical_yellow.png";

int32_t chatPanelScreenHeight()
{
    return int32_t(cocos2d::CCDirector::sharedDirector()->getWindowSize().height);
}

GUIFramePtr chatPanelRowFrame(int32_t spacing, int32_t align)
{
    auto frame = GUIFrame::create();
    frame->init_construct();
    frame->setLayout(FrameLayout::Horizontal, spacing);
    frame->setChildAlignment(align);
    return frame;
}

// The text cut to at most `count` code points.
std::string chatPanelFirstCodePoints(const std::string& text, size_t count)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (n == count)
                return text.substr(0, i);
            ++n;
        }
    return text;
}

} // namespace

std::shared_ptr<GUIChatPanel> GUIChatPanel::create(int32_t width, int32_t height)
{
    auto widget = std::make_shared<GUIChatPanel>(width, height);
    widget->init_construct();
    return widget;
}

GUIChatPanel::GUIChatPanel(int32_t width, int32_t height)
    : GUIFrame(width, height)
{
    setName("chat");
    setRaiseOnSelect(true);
    setTouchTransparent(false);
    // The panel starts closed and hidden; the main window opens it by name.
    setFlag(WidgetFlag::Open, false);
    setVisible(false);
}

// The subscriptions end with the listener base.
GUIChatPanel::~GUIChatPanel() = default;

int32_t GUIChatPanel::inputRowWidth() { return chatPanelInputRowWidth; }

void GUIChatPanel::resetInputRowWidth() { chatPanelInputRowWidth = kChatPanelDefaultInputRowWidth; }

int32_t GUIChatPanel::getHeaderHeight() const { return tabsBackground ? tabsBackground->getHeight() : 0; }

void GUIChatPanel::init_construct()
{
    GUIFrame::init_construct();
    const float g = guiScale;
    messageSpacing = int32_t(30 * g);
    usersListWidth = int32_t(920 * g);

    // The tabs strip along the top edge.
    tabsBackground = GUIFrame::create();
    tabsBackground->init_construct();
    const auto strip = tabsBackground->attachNode(createNineSliceTileset(0, "static/data/gui/chatTabsBackground_", 8));
    tabsBackground->setSize(getWidth(), strip ? strip->getMinHeight() : 0);
    tabsBackground->setLayout(FrameLayout::Horizontal, 0);
    tabsBackground->setChildAlignment(WidgetAlign::Right | WidgetAlign::CenterY);
    tabsBackground->setPadding(0, 0, usersListWidth, 0);

    normalHeight = int32_t(float(chatPanelScreenHeight()) * 0.5f);

    // The channel tab row with its scroll buttons.
    const auto scrollButton = [](const char* path, bool flip) {
        auto button = GUISpriteButton::create(path);
        button->init_construct();
        if (flip)
            button->setFlipX(true);
        return button;
    };
    const char* back = "static/data/gui/tabpanel/small_button_scroll_left.png";
    const char* backActive = "static/data/gui/tabpanel/small_button_scroll_left_active.png";
    channelTabs = GUIChannelTabPanel::create(
        "static/data/gui/tilesets/tabpanel/small_unselect_", "static/data/gui/tilesets/tabpanel/small_select_",
        std::max(0, int32_t(float(getInnerWidth()) - 10 * g)), scrollButton(back, false), scrollButton(back, true),
        scrollButton(backActive, false), scrollButton(backActive, true));
    channelTabs->setPadding(0, channelTabs->getPaddingBottom(), usersListWidth, channelTabs->getPaddingTop());
    channelTabs->updateTabs();
    // A panel too narrow for five tabs beside the users column gives width 0.
    const int32_t fitted = int32_t((float(getInnerWidth()) - float(usersListWidth) - 80 * g) / 5);
    channelTabs->tabWidth = std::max(0, std::min(int32_t(300 * g), fitted));
    channelTabs->setActionTarget(this, 0);
    channelTabs->setTouchTransparent(true);

    // The users tab row sizes itself to its tabs.
    usersTabs = GUITabPanel::create("static/data/gui/tilesets/tabpanel/small_unselect_",
                                    "static/data/gui/tilesets/tabpanel/small_select_", usersListWidth, nullptr,
                                    nullptr, nullptr, nullptr);
    usersTabs->setPadding(0, usersTabs->getPaddingBottom(), 0, usersTabs->getPaddingTop());
    usersTabs->updateTabs();
    usersTabs->setActionTarget(this, 0);

    createChatInputPanel();
    const int32_t inputH = inputPanel ? inputPanel->getHeight() : 0;

    usersColumn = GUIFrame::create();
    usersColumn->init_construct();
    usersColumn->setAutoWidth(true);
    usersColumn->setAutoHeight(true);
    usersColumn->setLayout(FrameLayout::Horizontal, 0);
    usersColumn->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    usersColumn->setPosition(getWidth(), inputH, WidgetAlign::Right | WidgetAlign::Bottom);
    usersListsFrame = GUIFrame::create();
    usersListsFrame->init_construct();
    usersListsFrame->setAutoWidth(true);
    usersListsFrame->setAutoHeight(true);
    usersListsFrame->setLayout(FrameLayout::Horizontal, 0);
    usersListsFrame->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
    usersColumn->addWidget(usersListsFrame, 0, 0.0f);

    channelSeparator = GUISeparator::create(kChatPanelSeparator, 0, true);
    channelSeparator->setPosition(int32_t(136 * g), 0, WidgetAlign::Left | WidgetAlign::Bottom);
    usersSeparator = GUISeparator::create(kChatPanelSeparator, 0, true);
    usersSeparator->setPosition(getWidth() - usersListWidth, 0, WidgetAlign::Left | WidgetAlign::Bottom);

    addWidget(tabsBackground, 0, 1.0f);
    addWidget(channelTabs, 0, 2.0f);
    addWidget(usersTabs, 0, 2.0f);
    addWidget(usersColumn, 0, 5.0f);
    usersColumn->setAutoHeight(false);
    addWidget(channelSeparator, 0, 5.0f);
    addWidget(usersSeparator, 0, 5.0f);

    attachNode(createSingleTilesetWithKey(0, kChatPanelBackground));

    messageList = GUIListPanel::create(false);
    messageList->stickMode = GUIListPanel::StickEnd;
    messageList->setIgnoredByLayout(true);
    if (const auto& content = messageList->getContent())
        content->setLayout(content->getLayoutKind(), 0);
    messageList->setStartIndicators(nullptr, nullptr);
    messageList->setEndIndicators(nullptr, nullptr);
    messageList->attachNode(createSingleTilesetWithKey(0, kChatPanelBackground));
    addWidget(messageList, 0, 4.0f);

    layoutChat(0, true);
    addUsersListTab(localizeText("Рядом"), 0, true);
    updateUsersListTabs(true);

    // The player model reaches the lists through this panel.
    const std::weak_ptr<GUIChatPanel> weak = std::static_pointer_cast<GUIChatPanel>(selfPtr());
    ChatUsersRequests::setListSource([weak](int kind) -> ChatUsersRequests::List* {
        const auto panel = weak.lock();
        if (!panel)
            return nullptr;
        const auto it = panel->usersLists.find(kind);
        return it == panel->usersLists.end() ? nullptr : it->second.get();
    });
    // The delete button of a tab's settings removes the tab from this panel.
    GUITabSettingsPanel::onDelete = [weak](const std::shared_ptr<GUIChatChannelTab>& tab) {
        if (const auto panel = weak.lock())
            panel->removeTab(tab);
    };

    FightModel::instance().addListener(Evt::FightHasTeammates, this);
    FightModel::instance().addListener(kChatPanelFightLeft, this);
    Model* model = Model::instance();
    for (Evt code : {Evt::ComplainReply, Evt::ChatChannelsChanged, Evt::ClanWarStarted, Evt::ClanWarFinished,
                     Evt::Reset, Evt::ChatInputChanged})
        model->addListener(code, this);
}

void GUIChatPanel::layoutChat(int32_t bottomInset, bool force)
{
    if (bottomInset == layoutInset && !force)
        return;
    layoutInset = bottomInset;
    const float g = guiScale;
    const int32_t H = getHeight();
    const int32_t inputH = inputPanel ? inputPanel->getHeight() : 0;
    const int32_t tabsH = tabsBackground ? tabsBackground->getHeight() : 0;
    messagesHeight = int32_t(float(H) - (40 * g + float(inputH) + float(tabsH))) - bottomInset;
    int32_t W = getWidth();
    if (usersTabs && usersTabs->isOpen())
        W -= usersListWidth;
    const int32_t y0 = bottomInset + inputH;
    if (messageList) {
        messageList->setPosition(2, y0, WidgetAlign::Left | WidgetAlign::Bottom);
        messageList->setSize(W, messagesHeight);
        messageList->updateStuck();
    }
    if (usersColumn) {
        if (messagesHeight > 0)
            usersColumn->open();
        else
            usersColumn->close();
        usersColumn->setHeight(std::max(0, messagesHeight));
        usersColumn->setPosition(getWidth(), y0, WidgetAlign::Right | WidgetAlign::Bottom);
    }
    for (const auto& entry : usersLists) {
        entry.second->setLayout(FrameLayout::None, 0);
        entry.second->setSize(usersListWidth, std::max(0, messagesHeight));
        entry.second->setLayout(FrameLayout::Vertical, int32_t(10 * g));
    }
    for (const auto& separator : {channelSeparator, usersSeparator})
        if (separator) {
            separator->setPosition(separator->getLeft(), bottomInset, WidgetAlign::Left | WidgetAlign::Bottom);
            separator->setLength(std::max(0, messagesHeight + inputH));
        }
    if (tabsBackground)
        tabsBackground->setPosition(0, H, WidgetAlign::Left | WidgetAlign::Top);
    if (channelTabs)
        channelTabs->setPosition(int32_t(10 * g), int32_t(float(H) - 4 * g), WidgetAlign::Left | WidgetAlign::Top);
    if (usersTabs)
        usersTabs->setPosition(getWidth(), int32_t(float(H) - 4 * g), WidgetAlign::Right | WidgetAlign::Top);
}

void GUIChatPanel::setChatHeight(int32_t height)
{
    if (height != getHeight()) {
        setHeight(height);
        setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    }
    const int32_t shown = isOpen() ? height : 0;
    if (shown == reportedHeight)
        return;
    reportedHeight = shown;
    EventParams params;
    params["height"] = shown;
    Model::instance()->dispatchEvent(Evt::ChatPanelHeight, params);
}

void GUIChatPanel::showUsersList(int32_t kind)
{
    for (const auto& entry : usersLists)
        entry.second->setVisible(false);
    const auto it = usersLists.find(kind);
    if (it != usersLists.end()) {
        it->second->setVisible(true);
        currentUsersList = kind;
    }
    if (settingsButton)
        settingsButton->setVisible(kind != 9);
}

void GUIChatPanel::updateUsersListTabs(bool force)
{
    const bool hidden = World::instance().getUser().isInterfaceHiddenForBattleground();
    if (!force && hidden == specialTabsHidden)
        return;
    specialTabsHidden = hidden;
    if (hidden) {
        for (int32_t kind : {1, 2, 3})
            removeUsersListTab(kind);
        return;
    }
    const std::pair<const char*, int32_t> lists[] = {{"Друзья", 1}, {"Рейд", 2}, {"Группа", 3}};
    for (const auto& [title, kind] : lists) {
        if (usersLists.count(kind))
            continue;
        const auto list = addUsersListTab(localizeText(title), kind, false);
        if (kind == 1)
            GUIChatUsersList::updateFriendsList(*list);
        else if (kind == 2)
            GUIChatUsersList::updateRaidList(*list);
        else
            GUIChatUsersList::updatePartyList(*list);
    }
    if (usersTabs) {
        usersTabs->selectTab(0, false);
        showUsersList(0);
    }
}

void GUIChatPanel::onOpen()
{
    GUIFrame::onOpen();
    int32_t height = normalHeight;
    if (const auto& gui = World::instance().getMainGui())
        if (gui->getState() == MainGUI::StateFight) {
            height = gui->getHeight() / 3;
            if (height < 1)
                height = int32_t(float(gui->getHeight()) * 0.5f);
        }
    setChatHeight(height);
    layoutChat(0, true);
    if (inputPanel)
        inputPanel->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
}

void GUIChatPanel::onClose()
{
    GUIFrame::onClose();
    if (reportedHeight != 0) {
        reportedHeight = 0;
        EventParams params;
        params["height"] = int32_t(0);
        Model::instance()->queueEvent(Evt::ChatPanelHeight, params);
    }
}

void GUIChatPanel::applyChatState(bool inFight)
{
    if (!inFight && !World::instance().getUser().chatState) {
        close();
        return;
    }
    if (isOpen()) {
        int32_t height = normalHeight;
        if (inFight)
            if (const auto& gui = World::instance().getMainGui())
                height = gui->getHeight() / 3;
        if (height > 0)
            setChatHeight(height);
        layoutChat(0, true);
        return;
    }
    open();
}

void GUIChatPanel::setInput(std::shared_ptr<GUIRichChatEdit> input) { chatEdit = std::move(input); }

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
    if (channelTabs && channelTabs->getTabs().empty())
        createDefaultTabs();
}

void GUIChatPanel::appendNewTabEntry()
{
    for (const auto& tab : channelTabs->getTabs())
        if (tab->getTag() == GUIChatChannelTab::NewTabTag)
            return;
    if (channelTabs->getTabs().size() >= MaxTabs)
        return;
    ChatTabData plus;
    GUIChatChannelTab::create(*channelTabs, plus, true);
}

std::shared_ptr<GUIChatChannelTab> GUIChatPanel::appendTab(ChatTabData record)
{
    for (const auto& tab : channelTabs->getTabs())
        if (tab->getTag() == GUIChatChannelTab::NewTabTag) {
            removeChannelTab(*channelTabs, tab);
            break;
        }
    auto tab = GUIChatChannelTab::create(*channelTabs, record, false);
    if (channelTabs->getTabs().size() < MaxTabs) {
        ChatTabData plus;
        GUIChatChannelTab::create(*channelTabs, plus, true);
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
        GUIChatChannelTab::create(*channelTabs, record, false);
    }
    appendNewTabEntry();
    if (const auto common = findChannelTab(*channelTabs, "chatTab#common")) {
        channelTabs->selectTab(common->getTag(), false);
        selectTab(common);
    }
}

void GUIChatPanel::setGroupTab(const std::string& kind, bool available)
{
    const std::string id = "chatTab#" + kind;
    if (available) {
        if (findChannelTab(*channelTabs, id))
            return;
        const char* title = kind == "clan" ? "Клановый" : kind == "party" ? "Групповой" : kind == "raid" ? "Рейд" : "";
        const int32_t mask = chatPanelChannelBit("user") | chatPanelChannelBit(kind.c_str());
        const auto tab =
            appendTab(ChatTabData(id, *title ? localizeText(title) : std::string(), mask, {"log"}, {}, false, true));
        channelTabs->selectTab(tab->getTag(), false);
        selectTab(tab);
        saveTabs();
        return;
    }
    for (const auto& entry : channelTabs->getTabs())
        if (const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry))
            if (!tab->data.getTeamTab()) {
                tab->inputChannel = 0;
                if (tab->data.getMask() != 0)
                    tab->inputChannel = pickInputChannel(tab->data.getMask());
            }
    if (const auto tab = findChannelTab(*channelTabs, id))
        removeTab(tab);
}

void GUIChatPanel::selectTab(const std::shared_ptr<GUIChatChannelTab>& tab)
{
    if (!tab)
        return;
    currentTabTag = tab->getTag();
    tab->setUnreadCount(0);
    selectChannelTabGear(*channelTabs, tab, false);
    updateInputChannels(tab);
}

void GUIChatPanel::removeTab(const std::shared_ptr<GUIChatChannelTab>& tab)
{
    if (!tab)
        return;
    const bool wasCurrent = tab->getTag() == currentTabTag;
    removeChannelTab(*channelTabs, tab);
    appendNewTabEntry();
    if (wasCurrent) {
        currentTabTag = -1;
        const auto& tabs = channelTabs->getTabs();
        if (!tabs.empty()) {
            channelTabs->selectTab(tabs.front()->getTag(), false);
            if (auto selected = std::dynamic_pointer_cast<GUIChatChannelTab>(channelTabs->getSelectedTab()))
                selectTab(selected);
        }
    }
    saveTabs();
    channelTabs->showTabRange(0, channelTabs->getVisibleCount());
    EventParams close;
    close["type"] = int32_t(10);
    Model::instance()->queueEvent(Evt::OpenWindow, close);
}

void GUIChatPanel::saveTabs()
{
    core::Amf tabs = core::Amf::makeArray();
    bool any = false;
    int32_t position = 0;
    for (const auto& entry : channelTabs->getTabs()) {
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
    if (auto selected = std::dynamic_pointer_cast<GUIChatChannelTab>(channelTabs->getSelectedTab()))
        updateInputChannels(selected);
}

std::shared_ptr<GUIChatChannelTab> GUIChatPanel::addTeamTab(bool autoSelect)
{
    if (findChannelTab(*channelTabs, "team"))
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

    auto tab = GUIChatChannelTab::create(*channelTabs, record, false);
    if (autoSelect) {
        for (const auto& entry : channelTabs->getTabs())
            if (entry->getTag() == GUIChatChannelTab::NewTabTag) {
                removeChannelTab(*channelTabs, entry);
                break;
            }
        appendNewTabEntry();
        if (chatPanelAutoSelectsTeamTab()) {
            channelTabs->selectTab(tab->getTag(), false);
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

void GUIChatPanel::createChatInputPanel()
{
    const float g = guiScale;
    inputBackground = GUISprite::create("static/data/gui/chat/buttons/chatBgPanel2.png");
    inputBackground->init_construct();
    const int32_t imageWidth = inputBackground->getWidth();
    float scale = 1.0f;
    if (getWidth() > imageWidth && imageWidth > 0) {
        scale = float(getWidth()) / float(imageWidth);
        inputBackground->setScaleX(scale);
        inputBackground->setIgnoredByLayout(true);
    }
    const int32_t barHeight = inputBackground->getHeight();
    inputPanel = GUIFrame::createWithSize(getWidth(), barHeight);
    inputPanel->init_construct();
    inputPanel->setTouchTransparent(false);
    inputPanel->addWidget(inputBackground, 0, -1.0f);

    auto clockColumn = chatPanelRowFrame(int32_t(10 * g), 3);
    clockColumn->setAutoHeight(true);
    clockColumn->setWidth(int32_t(136 * g));
    clockLabel = GUILabel::create("", "static/data/font/large.fnt", 0, 1, false);
    clockLabel->setColor(getNamedColor("standart"));
    clockColumn->addWidget(clockLabel, 0, 0.0f);

    inputRow = chatPanelRowFrame(int32_t(6 * g), 3);
    inputRow->setAutoHeight(true);
    channelIcons = chatPanelRowFrame(0, 3);
    channelIcons->setAutoWidth(true);
    channelIcons->setAutoHeight(true);
    for (const auto& entry : World::instance().getChatChannels()) {
        const ChatChannel& channel = entry.second;
        const std::string base = "static/data/gui/chat/channels/chatChannelIcon" + std::to_string(channel.iconType());
        GUIFramePtr frames[2];
        for (int i = 0; i < 2; ++i) {
            frames[i] = chatPanelRowFrame(0, 3);
            auto icon = GUISprite::create(base + (i == 0 ? ".png" : "s.png"));
            icon->init_construct();
            frames[i]->addWidget(icon, 0, 0.0f);
            frames[i]->setSize(int32_t(float(icon->getWidth()) * 2.5f), icon->getHeight() * 3);
            frames[i]->setVisible(false);
        }
        frames[0]->setActionTarget(this, -145);
        frames[0]->setTag(channel.channel());
        channelIcons->addWidget(frames[0], 0, 0.0f);
        channelIcons->addWidget(frames[1], 0, 0.0f);
        channelIconButtons[channel.channel()] = {frames[0], frames[1]};
    }

    // The input line.
    TextStyle style;
    style.font = "static/data/font/large_bold.fnt";
    style.resolveFont();
    style.color = getNamedColor("standart");
    chatEdit = GUIRichChatEdit::create(style, cocos2d::CCSize(float(int32_t(840 * g)), 72 * g));
    chatEdit->setSize(int32_t(840 * g), int32_t(72 * g));
    chatEdit->setActionTarget(this, 0);
    chatEdit->setTouchTransparent(true);
    chatEdit->setChildAlignment(WidgetAlign::CenterY);
    chatEdit->maxLength = MaxInputLength;
    chatEdit->attachNode(createNineSliceTileset(1, "static/data/gui/tilesets/general/edit_fields/edit_chat_", 8));
    chatEdit->placeholder = cocos2d::utf8ToWide(localizeText("Введите сообщение"));
    chatEdit->setText(std::wstring());
    if (const auto& flag = chatEdit->getFlagHolder())
        flag->setPadding(int32_t(10 * g), 0, 0, 0);

    inputRow->addWidget(channelIcons, 0, 0.0f);
    inputRow->addWidget(chatEdit, 0, 0.0f);

    settingsButton = GUISpriteButton::create("static/data/gui/chat/buttons/settingsButtonUnpressed.png");
    settingsButton->init_construct();
    settingsButton->setActionTarget(this, 0);
    auto settingsHolder = chatPanelRowFrame(0, 3);
    settingsHolder->setSize(settingsButton->getWidth(), settingsButton->getHeight());
    settingsHolder->addWidget(settingsButton, 0, 0.0f);

    minimizeFrame = chatPanelRowFrame(0, 3);
    minimizeFrame->setAutoWidth(true);
    minimizeFrame->setAutoHeight(true);
    minimizeFrame->setPadding(0, 0, 0, int32_t(4 * g));
    auto holder = chatPanelRowFrame(0, 3);
    holder->setAutoWidth(true);
    holder->setAutoHeight(true);
    holder->setPadding(0, int32_t(4 * g), 0, 0);
    minimizeButton = GUISpriteButton::create("static/data/gui/chat/buttons/minimizeButtonBg.png");
    minimizeButton->init_construct();
    const std::weak_ptr<GUIChatPanel> weak = std::static_pointer_cast<GUIChatPanel>(selfPtr());
    minimizeButton->setClickCallback([weak] {
        if (const auto panel = weak.lock())
            panel->minimize();
    });
    minimizeIcon = GUISprite::create("static/data/gui/chat/buttons/minimizeIcon_05.png");
    minimizeIcon->init_construct();
    minimizeIcon->setIgnoredByLayout(true);
    holder->addWidget(minimizeButton, 0, 0.0f);
    holder->addWidget(minimizeIcon, 0, 0.0f);
    minimizeIcon->setPosition(holder->getWidth() / 2, holder->getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    minimizeFrame->addWidget(holder, 0, 0.0f);

    if (scale != 1.0f)
        chatPanelInputRowWidth =
            int32_t(float(getWidth()) - float(clockColumn->getWidth() + settingsHolder->getWidth()) - 24 * g) -
            minimizeFrame->getWidth();
    inputRow->setWidth(std::max(0, chatPanelInputRowWidth));

    auto bar = chatPanelRowFrame(int32_t(6 * g), WidgetAlign::Left | WidgetAlign::CenterY);
    bar->setAutoWidth(true);
    bar->setAutoHeight(true);
    bar->setPosition(0, barHeight / 2, WidgetAlign::Left | WidgetAlign::CenterY);
    bar->addWidget(clockColumn, 0, 2.0f);
    bar->addWidget(inputRow, 0, 2.0f);
    bar->addWidget(settingsHolder, 0, 2.0f);
    bar->addWidget(minimizeFrame, 0, 2.0f);
    inputPanel->addWidget(bar, 0, 0.0f);

    auto barSeparator = GUISeparator::create(kChatPanelSeparator, barHeight, true);
    barSeparator->setPosition(int32_t(136 * g), barHeight / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    barSeparator->setIgnoredByLayout(true);
    inputPanel->addWidget(barSeparator, 0, 2.0f);

    addWidget(inputPanel, 0, 50.0f);
    if (const auto& flag = chatEdit->getFlagHolder())
        flag->setVisible(World::instance().getConfigLangs().size() >= 2);
    chatEdit->layoutContent();
}

std::vector<int32_t> GUIChatPanel::availableInputChannels(int32_t mask)
{
    std::vector<int32_t> channels;
    const UserVO& user = World::instance().getUser();
    for (const auto& entry : World::instance().getChatChannels()) {
        const ChatChannel& c = entry.second;
        if (!ChatTabSettings::isChannelAvailable(c.checkFunction(), user))
            continue;
        if (c.channel() == World::instance().getEnumValue("chatChannel", "user") || c.hideInSettings())
            continue;
        if ((c.bit() & ~mask) != 0)
            continue;
        channels.push_back(c.channel());
    }
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

void GUIChatPanel::setChatLanguage(int32_t language)
{
    chatLanguage = language;
    if (chatEdit)
        chatEdit->setLanguage(language);
}

void GUIChatPanel::updateInputChannels(const std::shared_ptr<GUIChatChannelTab>& tab)
{
    if (!tab)
        return;
    for (const auto& entry : channelIconButtons) {
        entry.second.first->setVisible(false);
        entry.second.second->setVisible(false);
    }
    const World& world = World::instance();
    const int32_t c = tab->inputChannel;
    const ChatChannel* record = nullptr;
    if (c != 0) {
        const auto& channels = world.getChatChannels();
        const auto it = channels.find(c);
        if (it != channels.end())
            record = &it->second;
    }
    if (record && record->langDepend()) {
        const std::optional<std::string> lang = readOptionalConfigText();
        if (chatLanguage == 0 && lang)
            setChatLanguage(world.getEnumValue("langs", *lang));
        else if (chatEdit)
            chatEdit->setLanguage(chatLanguage);
    } else if (chatEdit) {
        chatEdit->setLanguage(0);
    }
    for (int32_t channel : availableInputChannels(tab->data.getMask())) {
        const auto it = channelIconButtons.find(channel);
        if (it == channelIconButtons.end())
            continue;
        (channel == c ? it->second.second : it->second.first)->setVisible(true);
    }
    if (channelIcons)
        channelIcons->updateLayout();
    if (chatEdit) {
        const int32_t iconsWidth = channelIcons ? channelIcons->getWidth() : 0;
        chatEdit->setWidth(std::max(0, int32_t(float(chatPanelInputRowWidth - iconsWidth) - 6 * guiScale)));
        if (!chatEdit->getButtonsFrame())
            chatEdit->addChatButtons(this);
    }
}

void GUIChatPanel::minimize()
{
    const int32_t third = int32_t(float(chatPanelScreenHeight()) / 3);
    const auto& gui = World::instance().getMainGui();
    if (gui && gui->getState() == MainGUI::StateFight && third > 0) {
        setChatHeight(third);
        layoutChat(0, true);
        return;
    }
    closeModule(getName());
    World::instance().getUser().setChatState(false);
}

void GUIChatPanel::paste()
{
    if (!chatEdit)
        return;
    if (!chatEdit->isFocused())
        chatEdit->attachWithIME();
    // A clipboard of any size is cut to what the line can still take.
    const size_t used = chatEdit->getText().size();
    const size_t room = used >= size_t(MaxInputLength) ? 0 : size_t(MaxInputLength) - used;
    EventParams params;
    params["text"] = chatPanelFirstCodePoints(getClipboardText(), room);
    Model::instance()->queueEvent(Evt::InsertText, params);
}

void GUIChatPanel::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == kChatPanelFightLeft) {
        if (const auto tab = findChannelTab(*channelTabs, "team"))
            removeTab(tab);
        return;
    }
    switch (code) {
    case Evt::FightHasTeammates:
        addTeamTab(true);
        return;
    case Evt::ChatChannelsChanged:
        for (const char* kind : {"clan", "raid", "party"})
            if (params.count(kind)) {
                setGroupTab(kind, getAnyValue<bool>(params, kind, false));
                return;
            }
        return;
    case Evt::ClanWarStarted:
    case Evt::ClanWarFinished:
        updateWarList();
        return;
    default:
        GUIFrame::onEvent(code, sender, params);
    }
}

std::shared_ptr<GUIChatUsersList> GUIChatPanel::addUsersListTab(const std::string& title, int32_t kind, bool select)
{
    if (const auto it = usersLists.find(kind); it != usersLists.end())
        return it->second;
    const float g = guiScale;
    auto list = GUIChatUsersList::create(kind);
    list->setLayout(FrameLayout::None, 0);
    list->setSize(usersListWidth, std::max(0, messagesHeight));
    list->setLayout(FrameLayout::Vertical, int32_t(10 * g));
    list->setVisible(false);
    usersLists[kind] = list;
    if (usersListsFrame)
        usersListsFrame->addWidget(list, 0, 0.0f);
    if (usersTabs) {
        // The title is a plain label, never markup.
        auto label = GUILabel::create(title, "static/data/font/normal.fnt", 0, 1, false);
        label->setColor(cocos2d::ccColor3B{72, 45, 23});
        usersTabs->addTab(label, kind, false);
        if (select)
            usersTabs->selectTab(kind, false);
    }
    if (select)
        showUsersList(kind);
    if (kind == 4) {
        EventParams params;
        params["clan"] = true;
        Model::instance()->queueEvent(Evt::ChatChannelsChanged, std::move(params));
        list->applyFilter();
    }
    if (usersTabs)
        usersTabs->showTabRange(usersTabs->getFirstVisible(), usersTabs->getVisibleCount());
    return list;
}

void GUIChatPanel::removeUsersListTab(int32_t kind)
{
    const auto it = usersLists.find(kind);
    if (it == usersLists.end())
        return;
    bool wasSelected = false;
    if (usersTabs)
        if (const auto tab = usersTabs->findTab(kind)) {
            wasSelected = tab == usersTabs->getSelectedTab();
            usersTabs->removeTab(tab);
        }
    if (usersListsFrame)
        usersListsFrame->removeWidget(it->second, false);
    usersLists.erase(it);
    EventParams close;
    close["type"] = int32_t(17);
    Model::instance()->queueEvent(Evt::OpenWindow, close);
    if (wasSelected) {
        if (usersTabs)
            usersTabs->selectTab(0, false);
        showUsersList(0);
    }
    if (kind == 4) {
        EventParams params;
        params["clan"] = false;
        Model::instance()->queueEvent(Evt::ChatChannelsChanged, std::move(params));
    }
    if (usersTabs)
        usersTabs->showTabRange(usersTabs->getFirstVisible(), usersTabs->getVisibleCount());
}

void GUIChatPanel::updateClanList()
{
    const UserVO& user = World::instance().getUser();
    if (user.getClanId() == 0 || user.isInterfaceHiddenForBattleground()) {
        removeUsersListTab(4);
        return;
    }
    const bool present = usersLists.count(4) != 0;
    const auto list = addUsersListTab(localizeText("Клан"), 4, false);
    if (!present)
        list->fillClanList(0);
}

void GUIChatPanel::updateWarList()
{
    const UserVO& user = World::instance().getUser();
    const ClanVO& clan = user.getClanVO();
    bool atWar = clan.inWarFlag != 0 || clan.inWar.getId() != 0;
    for (const auto& entry : clan.clanWars)
        atWar = atWar || entry.second != 0;
    if (!atWar || user.isInterfaceHiddenForBattleground()) {
        removeUsersListTab(9);
        return;
    }
    if (!usersLists.count(9))
        addUsersListTab(localizeText("Война"), 9, true);
}

void GUIChatPanel::addRecipient(const std::string& nick, bool isPrivate)
{
    if (nick.empty() || !chatEdit)
        return;
    bool found = false;
    for (const auto& box : chatEdit->getUserBoxes()) {
        box->privateMode = isPrivate;
        found = found || box->getNick() == nick;
    }
    if (found)
        return;
    auto box = GUIChatUserBox::create(nick, 0, 0);
    box->privateMode = isPrivate;
    box->owner = chatEdit;
    chatEdit->addUserBox(box, false);
}
