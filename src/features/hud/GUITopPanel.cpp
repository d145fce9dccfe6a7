#include "features/hud/GUITopPanel.h"
#include "features/hud/GUIBattleButton.h"
#include "features/hud/GUIOppPanel.h"
#include "gui/text/GUILabel.h"
#include "features/hud/GUIPersPanel.h"
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/buttons/GUISpriteButton.h"

std::shared_ptr<GUITopPanel> GUITopPanel::create()
{
    auto widget = std::make_shared<GUITopPanel>();
    widget->init_construct();
    return widget;
}

GUITopPanel::GUITopPanel()
{
}

void GUITopPanel::init_construct()
{
    GUIFrame::init_construct();
    persPanel_ = GUIPersPanel::create();
    oppPanel_ = GUIOppPanel::create();
    addWidget(persPanel_, 0, 0.0f);
    addWidget(oppPanel_, 0, 0.0f);
    // The sea-journey buttons hang below the panel, hidden until the crew's
    // journey status shows them.
    const float s = getGuiScale();
    auto journeyButton = [this](const char* path, const char* tooltip, int32_t x) {
        GUISpriteButtonPtr button = GUISpriteButton::create(path);
        button->setVisible(false);
        button->setFlag(WidgetFlag::IgnoredByLayout, true);
        button->setActionTarget(this, 0);
        button->setTooltipText(localizeText(tooltip), true);
        button->setPosition(x, 0, 0x14);
        addWidget(button, -1, 6.0f);
        return button;
    };
    ammoButton_ = journeyButton("static/data/gui/ammostore.png", "Купить снаряды", int32_t(360.0f * s));
    shipBuffsButton_ = journeyButton("static/data/gui/shipBuff.png", "Эффекты",
                                     ammoButton_->getWidth() + int32_t(360.0f * s) + int32_t(8.0f * s));
    if (!battleButton_) {
        battleButton_ = GUIBattleButton::create();
        battleButton_->setActionTarget(this, 0);
        battleButton_->setName("button_pvp");
        addWidget(battleButton_, 0, 0.0f);
    }
}

void GUITopPanel::hideArenaQueue()
{
    if (!battleButton_)
        return;
    battleButton_->setWaiting(false);
    if (battleButton_->hasDice() && battleButton_->getDiceValue() != 0)
        return; // a running dice game keeps its view
    if (!battleButton_->hasDice())
        battleButton_->getFightFrame()->setVisible(true);
    else
        battleButton_->getDiceFrame()->setVisible(true);
    battleButton_->getWaitingGroup()->setVisible(false);
}

void GUITopPanel::setArenaQueueTime(const std::string& text)
{
    if (!battleButton_)
        return;
    battleButton_->getQueueTimeLine()->setText(text);
    battleButton_->getQueueTimeLine()->setVisible(!text.empty());
}

void GUITopPanel::setArenaQueueInfo(const std::string& text)
{
    if (!battleButton_)
        return;
    battleButton_->getQueueInfoLine()->setText(text);
    battleButton_->getQueueInfoLine()->setVisible(!text.empty());
}

void GUITopPanel::setBattlesAvailable(bool available)
{
    battlesAvailable_ = available;
    updateBattleButtonColor();
}

void GUITopPanel::setSeaJourneyMode(bool on)
{
    seaJourneyMode_ = on;
    if (battleButton_)
        battleButton_->setShowingShip(on);
    updateBattleButtonColor();
}

void GUITopPanel::updateBattleButtonColor()
{
    if (!battleButton_)
        return;
    const bool white = battlesAvailable_ || seaJourneyMode_;
    battleButton_->setColor(white ? cocos2d::ccColor3B{255, 255, 255} : cocos2d::ccColor3B{128, 128, 128});
}
