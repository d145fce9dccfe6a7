#include "features/items/GUILootDistribution.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUILootDistribution> GUILootDistribution::create()
{
    auto widget = std::make_shared<GUILootDistribution>();
    widget->init_construct();
    return widget;
}

GUILootDistribution::GUILootDistribution() : GUIWindow2("lootDistrWindow", 1, 0)
{
    using WindowShell::scaled;
    setTitle(localizeText("Распределение"), 1);
    setHelpButtonVisible(false);
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setLayout(FrameLayout::Vertical, 5);
    content_->setChildAlignment(6);
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    const int32_t pad = scaled(10);
    content_->setPadding(pad, pad, pad, pad);
    addWidget(content_, 0, 0.0f);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setAutoHeight(true);
    setAutoWidth(true);
    WindowShell::centre(*this);
}
