#include "features/items/GUIRepairWindow.h"

#include "data/ItemData.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIRepairWindow> GUIRepairWindow::create()
{
    auto widget = std::make_shared<GUIRepairWindow>();
    widget->init_construct();
    return widget;
}

GUIRepairWindow::GUIRepairWindow() : GUIWindow2("repairWindow", 1, 0)
{
    buildContent();
}

void GUIRepairWindow::buildContent()
{
    using WindowShell::scaled;
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setAutoWidth(true);
    content_->setAutoHeight(true);
    content_->setLayout(FrameLayout::Vertical, scaled(10));
    content_->setChildAlignment(3);
    const int32_t pad = scaled(20);
    content_->setPadding(pad, pad, pad, pad);
    warningLabel_ = GUILabel::create("", "static/data/font/normal.fnt", 0, 0, false);
    warningLabel_->setColor(getNamedColor("red"));
    costLabel_ = GUILabel::create("", "static/data/font/normal_bold.fnt", 0, 0, false);
    costLabel_->setColor(getNamedColor("standart"));
    stateLabel_ = GUILabel::create("", "static/data/font/normal.fnt", 0, 0, false);
    stateLabel_->setColor(getNamedColor("standart"));
    content_->addWidget(warningLabel_, 0, 0.0f);
    content_->addWidget(costLabel_, 0, 0.0f);
    content_->addWidget(stateLabel_, 0, 0.0f);
    addWidget(content_, 0, 0.0f);
    setAutoWidth(true);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
}

void GUIRepairWindow::setItem(const ItemData& item, int32_t mode)
{
    item_ = std::make_unique<ItemData>(item);
    mode_ = mode;
}

const ItemData& GUIRepairWindow::getItem() const
{
    static const ItemData none;
    return item_ ? *item_ : none;
}
