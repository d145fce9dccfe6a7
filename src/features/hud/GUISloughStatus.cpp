#include "features/hud/GUISloughStatus.h"

#include "core/NamedColors.h"
#include "features/hud/HudPlacement.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUISloughStatus> GUISloughStatus::create()
{
    auto widget = std::make_shared<GUISloughStatus>();
    widget->init_construct();
    return widget;
}

GUISloughStatus::GUISloughStatus()
{
    build([this](GUIFrame& header) {
        auto clock = GUISprite::create("static/data/gui/icons/clock.png");
        header.addWidget(clock, 0, 0.0f);
        valueLabel_ = GUILabel::create("0", "static/data/font/normal_gradient.fnt");
        valueLabel_->setColor(getNamedColor("lightYellow"));
        header.addWidget(valueLabel_, 0, 0.0f);
    });
    hangUnderTopPanel(*this, -16, 0x18);
}

GUISloughStatus::~GUISloughStatus() = default;
