#include "fight/GUICurseUserDialog.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUICurseUserDialog> GUICurseUserDialog::create()
{
    auto widget = std::make_shared<GUICurseUserDialog>();
    widget->init_construct();
    return widget;
}

GUICurseUserDialog::GUICurseUserDialog() : GUIWindow2("curseUserDialog", 1, 0)
{
    using WindowShell::scaled;
    setSize(scaled(800), scaled(1000));
    lowerFrame_ = GUIFrame::create();
    lowerFrame_->init_construct();
    lowerFrame_->setLayout(FrameLayout::Vertical, scaled(10));
    lowerFrame_->setChildAlignment(0x11);
    lowerFrame_->setAutoHeight(true);
    lowerFrame_->setAutoWidth(true);
    lowerFrame_->setPadding(scaled(40), scaled(20), scaled(40), 0);
    addWidget(lowerFrame_, 0, 0.0f);
    upperFrame_ = GUIFrame::create();
    upperFrame_->init_construct();
    upperFrame_->setLayout(FrameLayout::Vertical, scaled(20));
    upperFrame_->setChildAlignment(0x11);
    upperFrame_->setAutoHeight(true);
    upperFrame_->setAutoWidth(true);
    upperFrame_->setPadding(scaled(20), 0, scaled(20), scaled(20));
    addWidget(upperFrame_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoHeight(true);
    setAutoWidth(true);
}
