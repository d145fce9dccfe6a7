#include "fight/scene/FlightSymbolSmall.h"

#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "fight/scene/FlightSymbols.h"
#include "gui/text/GUILabel.h"

std::shared_ptr<FlightSymbolSmall> FlightSymbolSmall::create(int32_t value, bool red)
{
    auto symbol = std::make_shared<FlightSymbolSmall>();
    symbol->red = red;
    symbol->setAutoWidth(true);
    symbol->setAutoHeight(true);
    symbol->setLayout(FrameLayout::Horizontal, 0);
    symbol->label = GUILabel::create("+" + safeFormat("%i", value), "static/data/font/normal_outlined.fnt", 0, 0, false);
    if (symbol->label) {
        symbol->label->setColor(getNamedColor(red ? "red" : "blue"));
        symbol->addWidget(symbol->label, 0, 0.0f);
    }
    return symbol;
}

// The same rise and fade as the fight numbers.
FlightSymbolSmall::FlightSymbolSmall()
    : yOffsets(FlightSymbols::riseCurve()), opacities(FlightSymbols::opacityCurve())
{
}

FlightSymbolSmall::~FlightSymbolSmall() = default;

void FlightSymbolSmall::clientUpdate(float dt)
{
    if (!finished) {
        stepTimer -= dt;
        if (stepTimer <= 0.0f) {
            stepTimer = 0.03846154f;
            ++step;
            if (step < Steps && size_t(step) < yOffsets.size() && size_t(step) < opacities.size()) {
                if (label)
                    label->setOpacity(uint8_t(int32_t(opacities[size_t(step)] * 255.0f) & 0xff));
                setPosition(getX(), int32_t(yOffsets[size_t(step)]), getAlign());
            } else {
                finished = true;
            }
        }
    }
    GUIWidget::clientUpdate(dt);
}
