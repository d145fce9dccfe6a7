#include "features/hud/GUIButtonPanel.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanelItem.h"
#include "features/hud/GUITopPanel.h"
#include "screens/main/MainGUI.h"

namespace gui_button_panel {

struct MenuRow {
    const char* window;
    const char* caption;
    const char* icon;
    const char* background;
};

const MenuRow kMenuRows[] = {
    {"auction", "Аукцион", "static/data/gui/main_menu/iconAuction.png", nullptr},
    {"map", "Карта", "static/data/gui/main_menu/iconMap.png", nullptr},
    {"reputations", "Репутации", "static/data/gui/main_menu/iconReputation.png", nullptr},
    {"collections", "Коллекции", "static/data/gui/main_menu/iconCollections.png", nullptr},
    {"taskslog", "Задания", "static/data/gui/main_menu/iconQuests.png", nullptr},
    {"book", "Заклинания", "static/data/gui/main_menu/iconSpellbook.png", nullptr},
    {"professions", "Профессии", "static/data/gui/main_menu/iconProfession.png", nullptr},
    {"achievements", "Достижения", "static/data/gui/main_menu/iconAchievements.png", nullptr},
    {"clans", "Кланы", "static/data/gui/main_menu/iconClans.png", nullptr},
    {"forum", "Форум", "static/data/gui/main_menu/iconForum.png", nullptr},
    {"profile", "Профиль", "static/data/gui/main_menu/iconProfile.png", nullptr},
    {"ratings", "Рейтинги", "static/data/gui/main_menu/iconRating.png", nullptr},
    {"settings", "Настройки", "static/data/gui/main_menu/iconSettings.png", nullptr},
    {"helpInfo", "Учебник", "static/data/gui/tutorial/tutorialHero.png", nullptr},
    {"exit", "Выход", "", "static/data/gui/main_menu/ButtonExit.png"},
};

} // namespace gui_button_panel

std::shared_ptr<GUIButtonPanel> GUIButtonPanel::create()
{
    auto panel = std::make_shared<GUIButtonPanel>();
    panel->init_construct();
    panel->updatePosition();
    panel->scrollToStart();
    panel->updateAvailability();
    return panel;
}

GUIButtonPanel::GUIButtonPanel() { speed = 200.0f; }

void GUIButtonPanel::init_construct()
{
    GUIScrollPanel::init_construct();
    for (const auto& row : gui_button_panel::kMenuRows) {
        auto item = GUIButtonPanelItem::create(row.background ? row.background
                                                              : "static/data/gui/main_menu/buttonBack.png",
                                               row.icon, localizeText(row.caption), row.window, 1.0f);
        items_.push_back(item);
        addItem(item);
    }
    if (getContent())
        setWidth(getContent()->getWidth() + getPaddingLeft() + getPaddingRight());
    Model::instance()->addListener(Evt::ChatPanelHeight, this);
}

GUIButtonPanel::~GUIButtonPanel() = default;

void GUIButtonPanel::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ChatPanelHeight) {
        updatePosition();
        return;
    }
    GUIScrollPanel::onEvent(code, sender, params);
}

void GUIButtonPanel::updatePosition()
{
    const auto& gui = World::instance().getMainGui();
    if (!gui)
        return;
    int32_t below = 0;
    if (const auto& chat = gui->getChatPanel(); chat && chat->isOpen())
        below += chat->getHeight();
    if (const auto& bottom = gui->getBottomPanel())
        below += bottom->getHeight();
    const int32_t top = gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
    setPosition(gui->getWidth(), int32_t(float(below) + 40.0f * getGuiScale()), 0x28);
    const int32_t offset = getScrollOffset();
    setHeight(gui->getHeight() - below - top);
    scrollTo(offset);
}

void GUIButtonPanel::updateAvailability()
{
    for (const auto& item : items_)
        item->updateAvailability();
}

std::string GUIButtonPanel::followActionWindow(const std::string& action)
{
    static const std::pair<const char*, const char*> kRows[] = {
        {"createLot", "auction"},        {"buyInAuction", "auction"}, {"craftItem", "professions"},
        {"selectFarmProfession", "professions"}, {"buyInStore", "store"}, {"collectItem", "collections"},
        {"learnSpell", "book"},
    };
    for (const auto& [name, window] : kRows)
        if (action == name)
            return window;
    return std::string();
}

std::shared_ptr<GUIButtonPanelItem> GUIButtonPanel::findItem(const std::string& windowName) const
{
    for (const auto& item : items_)
        if (item->getWindowName() == windowName)
            return item;
    return nullptr;
}

void GUIButtonPanel::showFollowActions(const std::vector<FollowAction>& actions)
{
    for (const auto& [action, iconName] : actions) {
        const std::string icon = iconName.empty() ? std::string("mouse") : iconName;
        focusIndex = -1;
        const std::string window = followActionWindow(action);
        if (window.empty() || items_.empty())
            continue;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i]->getWindowName() != window)
                continue;
            items_[i]->setFollowAction(icon);
            focusIndex = int32_t(i);
            clampContent(true);
            break;
        }
    }
}

void GUIButtonPanel::clearFollowActions()
{
    for (const auto& item : items_)
        item->setFollowAction(std::string());
    focusIndex = -1;
}
