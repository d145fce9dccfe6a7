#include "location/GUIFarmSeedWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "screens/main/WindowShell.h"

GUICurrentNetFrame::GUICurrentNetFrame(GUIFarmSeedWindow* owner) : owner_(owner)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Horizontal, scaled(48));
    setChildAlignment(6);
    setAutoHeight(true);
    setAutoWidth(true);
    setPadding(0, scaled(32), 0, scaled(16));
    WindowShell::listenOnModel(this, {Evt::SetNetOnFarmPointReply});
}

GUICurrentNetFrame::~GUICurrentNetFrame() = default;

std::shared_ptr<GUIFarmSeedWindow> GUIFarmSeedWindow::create()
{
    auto widget = std::make_shared<GUIFarmSeedWindow>();
    widget->init_construct();
    return widget;
}

GUIFarmSeedWindow::GUIFarmSeedWindow() : GUIWindow2("farmSeedWindow", 2, 0)
{
    using WindowShell::scaled;
    setSuperTitle(localizeText("Вам доступно:"));
    WindowShell::centre(*this);
    setLayout(FrameLayout::Vertical, 0);
    currentNet_ = std::make_shared<GUICurrentNetFrame>(this);
    currentNet_->init_construct();
    addWidget(currentNet_, 0, 0.0f);
    seedList_ = GUIFrame::create();
    seedList_->init_construct();
    seedList_->setLayout(FrameLayout::Vertical, 0);
    seedList_->setAutoWidth(true);
    seedList_->setAutoHeight(true);
    addWidget(seedList_, 0, 0.0f);
    const float s = getGuiScale();
    setSize(static_cast<int32_t>(static_cast<float>(8 * scaled(168)) + 9.0f * 48.0f * s), scaled(620));
}

GUIFarmSeedWindow::~GUIFarmSeedWindow() = default;
