#include "features/items/GUIRecommendedItemsWindow.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIBatchSprite.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIRecommendedItemsWindow> GUIRecommendedItemsWindow::create()
{
    auto widget = std::make_shared<GUIRecommendedItemsWindow>();
    widget->init_construct();
    return widget;
}

GUIRecommendedItemsWindow::GUIRecommendedItemsWindow() : GUIWindow2("recItemsWindow", 1, 0)
{
    using WindowShell::scaled;
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setAutoHeight(true);
    setWidth(scaled(1330));
    ribbon_ = GUIBatchSprite::create("static/data/gui/quests/ribbonWideRed.png", 1);
    ribbon_->setIgnoredByLayout(true);
    addWidget(ribbon_, 0, 0.0f);
    picture_ = GUISprite::create("");
    picture_->init_construct();
    picture_->setImage(getLocalePath("gui/bestEquipment.png"), false);
    picture_->setIgnoredByLayout(true);
    addWidget(picture_, 0, 0.0f);
    auto content = WindowShell::autoFrame(FrameLayout::Vertical, scaled(20), 3);
    content->setPadding(0, scaled(20), 0, scaled(40));
    addWidget(content, 0, 0.0f);
    list_ = GUIListPanel::create(false);
    WindowShell::setListSpacing(*list_, scaled(8));
    list_->setSize(WindowShell::plusScaled(getWidth(), -60), scaled(496));
    continueButton_ = makeGreenButton(localizeText("Продолжить"));
    continueButton_->setActionTarget(this, 0);
    titleLabel_ = GUILabel::create("", "static/data/font/huge_bold.fnt", 0, 0, false);
    titleLabel_->setColor(getNamedColor("standart"));
    content->addWidget(continueButton_, 0, 0.0f);
    content->addWidget(list_, 0, 0.0f);
    content->addWidget(titleLabel_, 0, 0.0f);
    WindowShell::centre(*this);
}
