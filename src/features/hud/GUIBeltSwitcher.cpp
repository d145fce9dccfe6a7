#include "features/hud/GUIBeltSwitcher.h"

#include "app/Locale.h"
#include "gui/widgets/GUISprite.h"

GUIBeltSwitcherPtr GUIBeltSwitcher::create()
{
    auto switcher = std::make_shared<GUIBeltSwitcher>();
    switcher->init_construct();
    return switcher;
}

GUIBeltSwitcher::GUIBeltSwitcher() : GUISpriteButton("")
{
    setImage("static/data/gui/bottom/bottom_bar_switcher.png", false);
    firstSelected_ = GUISprite::create("static/data/gui/bottom/button_I_selected.png");
    firstUnselected_ = GUISprite::create("static/data/gui/bottom/button_I_unselected.png");
    secondSelected_ = GUISprite::create("static/data/gui/bottom/button_II_selected.png");
    secondUnselected_ = GUISprite::create("static/data/gui/bottom/button_II_unselected.png");
    const int32_t w = getWidth();
    const int32_t h = getHeight();
    for (const auto& s : {firstSelected_, firstUnselected_}) {
        s->setPosition(w / 2, h / 2 + 1, 0x21);
        addChild(s, 2.0f);
    }
    for (const auto& s : {secondSelected_, secondUnselected_}) {
        s->setPosition(w / 2, h / 2 - 1, 0x11);
        addChild(s, 2.0f);
    }
    firstSelected_->setVisible(true);
    secondUnselected_->setVisible(true);
    firstUnselected_->setVisible(false);
    secondSelected_->setVisible(false);
}

GUIBeltSwitcher::~GUIBeltSwitcher() = default;

bool GUIBeltSwitcher::showsFirst() const { return firstSelected_->isVisible(); }

void GUIBeltSwitcher::setPlace(const std::string& place)
{
    place_ = place;
    const bool first = place == "belt" || place == "linked";
    const bool second = place == "belt2" || place == "linked2";
    if (!first && !second)
        return;
    firstSelected_->setVisible(first);
    secondUnselected_->setVisible(first);
    firstUnselected_->setVisible(second);
    secondSelected_->setVisible(second);
    if (place == "linked" || place == "linked2") {
        setTooltipText(localizeText("Переключить панель быстрого доступа"), false);
        setName("button_switch_panel");
    } else {
        setTooltipText(localizeText("Переключить пояс"), false);
        setName("button_switch_belt");
    }
}
