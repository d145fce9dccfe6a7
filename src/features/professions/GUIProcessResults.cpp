#include "features/professions/GUIProcessResults.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUIProcessResults> GUIProcessResults::create()
{
    auto widget = std::make_shared<GUIProcessResults>();
    widget->init_construct();
    return widget;
}

GUIProcessResults::GUIProcessResults() : GUIWindow2("processResultWindow", 0, 0)
{
    using WindowShell::scaled;
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setSize(scaled(1036), 0);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setAutoHeight(true);
    const int32_t W = WindowShell::screenWidth();
    const int32_t H = WindowShell::screenHeight();
    setPosition(W / 2, WindowShell::plusScaled(H / 2, -80), 3);
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setLayout(FrameLayout::Vertical, scaled(20));
    content_->setChildAlignment(3);
    content_->setAutoWidth(true);
    content_->setAutoHeight(true);
    content_->setPadding(0, scaled(20), 0, scaled(40));
    addWidget(content_, 0, static_cast<float>(getChildCount()));
    WindowShell::listenOnModel(this, {Evt::ProcessResults});
}

void GUIProcessResults::showPendingResults()
{
    if (!pending_)
        return;
    pending_ = false;
    open();
}
