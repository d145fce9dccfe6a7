#include "features/chat/GUIChatChannelTab.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/World.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/PickInputChannel.h"
#include "features/chatusers/GUITabSettingsPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIPopup.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kChatTabGearNormal = "static/data/gui/chat/btn_gear_normal.png";
constexpr const char* kChatTabGearPressed = "static/data/gui/chat/btn_gear_pressed.png";
constexpr const char* kChatTabPlus = "static/data/gui/userInfo/plus.png";
constexpr int32_t kChatTabSettingsPopup = 10;

const cocos2d::ccColor3B kChatTabTitleColour{72, 45, 23};

// "chatTab#" + the server time in the "%.17g" form; "_2", "_3", ... follow
// when the row holds the id already (tabs made within one second).
std::string generatedChatTabId(const GUITabPanel& row)
{
    char time[64];
    std::snprintf(time, sizeof time, "%.*g", 17, getServerTime());
    const std::string base = std::string("chatTab#") + time;
    std::string id = base;
    for (int32_t n = 2; findChannelTab(row, id); ++n)
        id = base + "_" + std::to_string(n);
    return id;
}

} // namespace

GUIChatChannelTab::GUIChatChannelTab()
    : GUITab(nullptr)
{
}

GUIChatChannelTab::~GUIChatChannelTab() = default;

GUIChatChannelTabPtr GUIChatChannelTab::create(GUIChannelTabPanel& row, ChatTabData& record, bool isNewTabButton)
{
    const float g = guiScale;
    if (record.getId().empty())
        record.setId(generatedChatTabId(row));

    auto content = GUIFrame::create();
    content->setLayout(FrameLayout::Horizontal, int32_t(10 * g));
    content->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    content->setAutoHeight(true);
    if (isNewTabButton) {
        content->addWidget(GUISprite::create(kChatTabPlus), 0, 0.0f);
        content->setAutoWidth(true);
    } else {
        // A row too narrow for its tabs gives width 0, never a negative one.
        const int32_t tabWidth = std::max(0, row.tabWidth);
        content->setWidth(tabWidth);
        auto gearNormal = GUISprite::create(kChatTabGearNormal);
        auto gearPressed = GUISprite::create(kChatTabGearPressed);
        const int32_t gearWidth = gearNormal ? gearNormal->getWidth() : 0;
        const int32_t wrap = std::max(0, int32_t(float(tabWidth) - float(gearWidth) - 10 * g));
        auto title = GUILabel::create(localizeText(record.getTitle()), "static/data/font/normal.fnt", wrap, 0,
                                      wrap != 0);
        title->setColor(kChatTabTitleColour);
        if (!record.getTeamTab()) {
            content->addWidget(gearNormal, 0, 0.0f);
            content->addWidget(gearPressed, 0, 0.0f);
            if (gearNormal)
                gearNormal->setVisible(false);
            if (gearPressed)
                gearPressed->setVisible(false);
        }
        content->addWidget(title, 0, 0.0f);
    }

    auto tab = std::make_shared<GUIChatChannelTab>();
    tab->init_construct();
    tab->setContent(content);

    auto mark = GUIFrame::create();
    mark->setLayout(FrameLayout::Horizontal, 0);
    mark->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    mark->setIgnoredByLayout(true);
    mark->setPosition(int32_t(float(tab->getWidth()) + 20 * g), int32_t(float(tab->getHeight()) + 44 * g),
                      WidgetAlign::CenterX | WidgetAlign::CenterY);
    tab->addWidget(mark, 0, 0.0f);
    mark->addWidget(GUISprite::create("static/data/gui/map/exclmGreenCircle.png"), 0, 0.0f);
    auto number = GUILabel::create("", "static/data/font/normal_bold.fnt", 0, 0, false);
    number->setIgnoredByLayout(true);
    number->setPosition(mark->getWidth() / 2, mark->getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
    number->setColor(cocos2d::ccColor3B{255, 255, 255});
    mark->addWidget(number, 0, 0.0f);
    mark->setVisible(false);
    tab->unreadMark = mark;
    tab->unreadLabel = number;

    tab->data = record;
    tab->inputChannel = 0;
    if (record.getMask() != 0 && !record.getTeamTab())
        tab->inputChannel = pickInputChannel(record.getMask());

    const int32_t tag = isNewTabButton ? NewTabTag : row.nextTag;
    ++row.nextTag;
    row.insertTab(tab, tag, false, 0.0f);
    // A tag of 0 is a real chat tab tag; the row numbers untagged tabs itself.
    tab->setTag(tag);
    row.updateTabs();
    row.showTabRange(row.getFirstVisible(), row.getVisibleCount());
    return tab;
}

void GUIChatChannelTab::setUnreadCount(int32_t count)
{
    if (count == unreadCount)
        return;
    unreadCount = count;
    if (unreadMark)
        unreadMark->setVisible(count > 0);
    if (unreadLabel)
        unreadLabel->setText(count >= 1 ? std::to_string(count) : std::string());
}

void GUIChatChannelTab::clearMessages()
{
    setUnreadCount(0);
    messages.clear();
}

bool GUIChatChannelTab::hasGear() const { return getTag() != NewTabTag && !data.getTeamTab(); }

void GUIChatChannelTab::hideGear()
{
    if (!hasGear())
        return;
    const GUIFrame* content = dynamic_cast<const GUIFrame*>(getContent().get());
    if (content) {
        const auto& children = content->getChildren();
        for (size_t i = 0; i < 2 && i < children.size(); ++i)
            if (dynamic_cast<GUISprite*>(children[i].get()))
                children[i]->setVisible(false);
    }
    settingsOpen = false;
}

void GUIChatChannelTab::showGear(bool pressed)
{
    if (!hasGear())
        return;
    hideGear();
    const GUIFrame* content = dynamic_cast<const GUIFrame*>(getContent().get());
    const size_t index = pressed ? 1 : 0;
    if (content && index < content->getChildren().size() &&
        dynamic_cast<GUISprite*>(content->getChildren()[index].get()))
        content->getChildren()[index]->setVisible(true);
    settingsOpen = pressed;
}

void GUIChatChannelTab::showSettingsPanel(bool withoutDelete, bool)
{
    if (data.getTeamTab())
        return;
    const auto self = std::static_pointer_cast<GUIChatChannelTab>(selfPtr());
    auto panel = std::make_shared<GUITabSettingsPanel>(self, withoutDelete);
    panel->init_construct();
    const auto& gui = World::instance().getMainGui();
    if (!gui)
        return;
    Gui::PopupDef def;
    def.type = kChatTabSettingsPopup;
    def.content = panel;
    def.target = self;
    def.preferredSides = {4};
    def.hideKeyboard = true;
    const std::weak_ptr<GUIChatChannelTab> weak = self;
    def.onClose = [weak] {
        if (const auto tab = weak.lock())
            tab->showGear(false);
    };
    showGear(gui->showPopup(def));
}

GUIChatChannelTabPtr findChannelTab(const GUITabPanel& row, const std::string& id)
{
    for (const auto& tab : row.getTabs())
        if (auto chatTab = std::dynamic_pointer_cast<GUIChatChannelTab>(tab))
            if (chatTab->data.getId() == id)
                return chatTab;
    return nullptr;
}

void removeChannelTab(GUITabPanel& row, const std::shared_ptr<GUITab>& tab)
{
    row.removeTab(tab);
    row.showTabRange(row.getFirstVisible(), row.getVisibleCount());
}

void selectChannelTabGear(const GUITabPanel& row, const GUIChatChannelTabPtr& tab, bool pressed)
{
    for (const auto& entry : row.getTabs())
        if (auto chatTab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry))
            chatTab->hideGear();
    if (tab)
        tab->showGear(pressed);
}
