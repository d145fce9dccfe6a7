#include "features/seafight/GUISeaFightWidgets.h"

#include "data/World.h"
#include "features/seafight/GUIShipsProgressBar.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUISeaFightWidgets> GUISeaFightWidgets::create()
{
    auto widget = std::make_shared<GUISeaFightWidgets>();
    widget->init_construct();
    return widget;
}

GUISeaFightWidgets::GUISeaFightWidgets()
{
    setWidth(WindowShell::screenWidth());
    setHeight(WindowShell::screenHeight());
    progressBar_ = std::make_shared<GUIShipsProgressBar>();
    progressBar_->init_construct();
    const int32_t w = getWidth();
    const int32_t h = getHeight();
    progressBar_->setPosition(w / 2, WindowShell::plusScaled(h - WindowShell::topPanelHeight(), -40), 0x11);
    addWidget(progressBar_, 0, 0.0f);
    layer_ = GUIFrame::createWithSize(w, h);
    addWidget(layer_, 0, 0.0f);
    WindowShell::listenOnModel(this, {Evt::SeaFightEntered});
}

void GUISeaFightWidgets::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code != Evt::SeaFightEntered) {
        GUIFrame::onEvent(code, sender, params);
        return;
    }
    if (const auto& gui = World::instance().getMainGui())
        gui->hideBattlegroundStatusPanels();
    open();
}
