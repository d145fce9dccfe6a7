#include "features/items/GUIRecommendedEnchantsWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIRecommendedEnchantsWindow> GUIRecommendedEnchantsWindow::create()
{
    auto widget = std::make_shared<GUIRecommendedEnchantsWindow>();
    widget->init_construct();
    return widget;
}

GUIRecommendedEnchantsWindow::GUIRecommendedEnchantsWindow() : GUIWindow2("recEnchantWindow", 1, 0)
{
    using WindowShell::scaled;
    setTitle(localizeText("Лучшие меты в слоты предмета"), 1);
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setAutoHeight(true);
    setWidth(scaled(1330));
    auto content = WindowShell::autoFrame(FrameLayout::Vertical, scaled(20), 3);
    content->setPadding(0, scaled(20), 0, scaled(20));
    addWidget(content, 0, 0.0f);
    list_ = GUIListPanel::create(false);
    WindowShell::setListSpacing(*list_, scaled(8));
    const float s = getGuiScale();
    list_->setSize(WindowShell::plusScaled(getWidth(), -60), static_cast<int32_t>(160.0f * s * 4.0f + 8.0f * s * 3.0f));
    continueButton_ = makeGreenButton(localizeText("Продолжить"));
    continueButton_->setActionTarget(this, 0);
    titleLabel_ = GUILabel::create("", "static/data/font/large_bold.fnt", 0, 0, false);
    titleLabel_->setColor(getNamedColor("standart"));
    emptyLabel_ = GUILabel::create(localizeText("Для этого слота нет доступных мет"), "static/data/font/normal_bold.fnt", 0,
                                   0, false);
    emptyLabel_->setColor(getNamedColor("standart"));
    content->addWidget(continueButton_, 0, 0.0f);
    content->addWidget(emptyLabel_, 0, 0.0f);
    content->addWidget(list_, 0, 0.0f);
    content->addWidget(titleLabel_, 0, 0.0f);
    WindowShell::centre(*this);
}
