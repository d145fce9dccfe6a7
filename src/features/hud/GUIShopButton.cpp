#include "features/hud/GUIShopButton.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUIShopButton> GUIShopButton::create()
{
    auto button = std::make_shared<GUIShopButton>();
    button->init_construct();
    return button;
}

GUIShopButton::GUIShopButton()
    : GUIButtonPanelItem("static/data/gui/main_menu/buttonBack.png", "static/data/gui/main_menu/iconShop.png", "",
                         "store", 1.0f)
{
    setTooltipText(localizeText("Магазин"), false);
    setAutoWidth(false);
    setAutoHeight(false);
    auto size = GUISprite::create("static/data/gui/bottom/bottom_btn_chat.png");
    setSize(size->getWidth(), size->getHeight());
    size->setIgnoredByLayout(true);
    size->setPosition(getWidth() / 2, getHeight() / 2, 3);
    addWidget(size, 0, -1.0f);
    setLayout(0, 0);
    buttonFrame_->setIgnoredByLayout(true);
    buttonFrame_->setPosition(int32_t(float(getWidth() / 2) - 4.0f * getGuiScale()), getHeight() / 2, 3);
    pointer_->setPosition(int32_t(-20.0f * getGuiScale()), getHeight() / 2, 0x8 | 0x2);
}

GUIShopButton::~GUIShopButton() = default;
