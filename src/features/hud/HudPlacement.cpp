#include "features/hud/HudPlacement.h"

#include "data/World.h"
#include "features/hud/GUITopPanel.h"
#include "screens/main/MainGUI.h"

void hangUnderTopPanel(GUIWidget& widget, int32_t dx, int32_t align)
{
    const auto& gui = World::instance().getMainGui();
    if (!gui)
        return;
    const int32_t top = gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
    widget.setPosition(gui->getWidth() / 2 + dx, gui->getHeight() - top, align);
}
