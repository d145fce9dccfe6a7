#include "features/clan/GUIClanGenericListWindow.h"

#include "gui/lists/GUIListPanel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIClanGenericListWindow> GUIClanGenericListWindow::create()
{
    auto widget = std::make_shared<GUIClanGenericListWindow>();
    widget->init_construct();
    return widget;
}

GUIClanGenericListWindow::GUIClanGenericListWindow() : GUIWindow2("clanListWindow", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    list_ = GUIListPanel::create(false);
    if (const auto& content = list_->getContent())
        content->setPadding(scaled(40), scaled(20), scaled(40), scaled(20));
    addWidget(list_, 0, 0.0f);
}
