#include "fight/GUIHealRequested.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIHealRequested> GUIHealRequested::create()
{
    auto widget = std::make_shared<GUIHealRequested>();
    widget->init_construct();
    return widget;
}

GUIHealRequested::GUIHealRequested() : GUIWindow2("healRequestedWindow", 1, 0)
{
    using WindowShell::scaled;
    setTitle(localizeText("Лечение"), 1);
    content_ = GUIFrame::create();
    content_->setLayout(FrameLayout::Vertical, scaled(20));
    content_->setChildAlignment(0x14);
    content_->setPadding(scaled(30), scaled(10), scaled(30), scaled(10));
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    addWidget(content_, 0, 0.0f);
    buttonRow_ = GUIFrame::create();
    buttonRow_->setLayout(FrameLayout::Horizontal, scaled(10));
    buttonRow_->setChildAlignment(0x11);
    buttonRow_->setAutoHeight(true);
    buttonRow_->setAutoWidth(true);
    content_->addWidget(buttonRow_, 0, 0.0f);
    priceColumn_ = GUIFrame::create();
    priceColumn_->setLayout(FrameLayout::Vertical, scaled(10));
    priceColumn_->setChildAlignment(0x14);
    priceColumn_->setAutoHeight(true);
    priceColumn_->setAutoWidth(true);
    content_->addWidget(priceColumn_, 0, 0.0f);
    injuryColumn_ = GUIFrame::create();
    injuryColumn_->setLayout(FrameLayout::Vertical, scaled(10));
    injuryColumn_->setChildAlignment(0x11);
    injuryColumn_->setAutoHeight(true);
    injuryColumn_->setAutoWidth(true);
    content_->addWidget(injuryColumn_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoHeight(true);
    setAutoWidth(true);
    WindowShell::centre(*this);
}
