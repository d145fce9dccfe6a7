#include "features/hud/GUINearUserPanel.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/World.h"
#include "features/hud/GUITopPanel.h"
#include "gui/text/GUILabel.h"
#include "screens/main/MainGUI.h"

std::shared_ptr<GUINearUserPanel> GUINearUserPanel::create()
{
    auto widget = std::make_shared<GUINearUserPanel>();
    widget->init_construct();
    return widget;
}

GUINearUserPanel::GUINearUserPanel()
{
    build([this](GUIFrame& header) {
        headerLabel_ = GUILabel::create(localizeText("Рядом"), "static/data/font/normal_gradient.fnt");
        headerLabel_->setColor(getNamedColor("lightYellow"));
        header.addWidget(headerLabel_, 0, 0.0f);
    });
    if (const auto& gui = World::instance().getMainGui()) {
        const int32_t top = gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
        setPosition(gui->getWidth() / 2 + 16, gui->getHeight() - top, 0x14);
    }
}

GUINearUserPanel::~GUINearUserPanel() = default;
