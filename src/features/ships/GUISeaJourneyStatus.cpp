#include "features/ships/GUISeaJourneyStatus.h"

#include "features/hud/HudPlacement.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUISeaJourneyStatus> GUISeaJourneyStatus::create()
{
    auto widget = std::make_shared<GUISeaJourneyStatus>();
    widget->init_construct();
    return widget;
}

GUISeaJourneyStatus::GUISeaJourneyStatus()
{
    TilesetPtr background = createNineSliceTileset(0, "static/data/gui/panels/panel7", 8);
    if (background) {
        background->setColor(cocos2d::ccColor3B{0, 0, 0});
        background->setOpacity(127);
    }
    setSize(280, 80);
    setAutoWidth(true);
    if (background)
        attachNode(background);
    setLayout(2, 8);
    setPadding(16, 0, 16, 0);
    auto clock = std::make_shared<GUISprite>();
    clock->setImage("static/data/gui/icons/clock.png", false);
    addWidget(clock, 0, 0.0f);
    textLabel_ = GUILabel::create("", "static/data/font/normal_gradient.fnt");
    addWidget(textLabel_, 0, 0.0f);
    hangUnderTopPanel(*this, 0, 0x11);
}

GUISeaJourneyStatus::~GUISeaJourneyStatus() = default;

void GUISeaJourneyStatus::reset()
{
    shipText_.clear();
}

bool GUISeaJourneyStatus::refresh()
{
    if (shipText_.empty())
        return false;
    open();
    return true;
}
