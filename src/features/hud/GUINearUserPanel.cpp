#include "features/hud/GUINearUserPanel.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "features/hud/HudPlacement.h"
#include "gui/text/GUILabel.h"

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
    hangUnderTopPanel(*this, 16, 0x14);
}

GUINearUserPanel::~GUINearUserPanel() = default;
