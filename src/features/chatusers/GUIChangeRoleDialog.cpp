#include "features/chatusers/GUIChangeRoleDialog.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUIChangeRoleDialog> GUIChangeRoleDialog::create()
{
    auto widget = std::make_shared<GUIChangeRoleDialog>();
    widget->init_construct();
    return widget;
}

GUIChangeRoleDialog::GUIChangeRoleDialog() : GUIWindow2("changeRoleDialog", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setCloseButtonVisible(true);
    setHelpButtonVisible(false);
    setSeparateLayer(true);
    content_ = GUIFrame::create();
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    content_->setLayout(FrameLayout::Vertical, scaled(20));
    content_->setChildAlignment(3);
    content_->setPadding(scaled(40), scaled(20), scaled(40), scaled(20));
    addWidget(content_, 0, 0.0f);
}
