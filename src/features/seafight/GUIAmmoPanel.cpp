#include "features/seafight/GUIAmmoPanel.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAmmoPanel> GUIAmmoPanel::create()
{
    auto widget = std::make_shared<GUIAmmoPanel>();
    widget->init_construct();
    return widget;
}

GUIAmmoPanel::GUIAmmoPanel() : GUIWindow2("ammoPanel", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, 0);
    updateLayout();
    setAutoWidth(true);
    setAutoHeight(true);
    WindowShell::centre(*this);
    setFlag(WidgetFlag::GroupMember, true);
    content_ = GUIFrame::create();
    content_->init_construct();
    const int32_t pad = scaled(8);
    content_->setLayout(FrameLayout::Vertical, pad);
    content_->setPadding(pad, pad, pad, pad);
    content_->setWidth(WindowShell::screenWidth() / 3);
    content_->setAutoHeight(true);
    addWidget(content_, 0, 0.0f);
}

void GUIAmmoPanel::showPart(int32_t part, GUIAmmoPanelMode mode)
{
    part_ = part;
    mode_ = mode;
    open();
}
