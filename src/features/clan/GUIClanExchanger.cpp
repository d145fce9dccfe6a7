#include "features/clan/GUIClanExchanger.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIClanExchanger> GUIClanExchanger::create()
{
    auto widget = std::make_shared<GUIClanExchanger>();
    widget->init_construct();
    return widget;
}

GUIClanExchanger::GUIClanExchanger() : GUIWindow2("clanexchanger", 3, 0)
{
    setCloseButtonVisible(true);
    setHelpButtonVisible(false);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Дедаирский меняла"));
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    const int32_t pad = WindowShell::scaled(10);
    content_->setLayout(FrameLayout::Vertical, pad);
    content_->setChildAlignment(3);
    content_->setPadding(pad, pad, pad, pad);
    addWidget(content_, 0, 0.0f);
    WindowShell::listenOnModel(this, {Evt::AreaChanged, Evt::MoneyChanged, Evt::ClanInfo, Evt::ClanMemberInfo});
}
