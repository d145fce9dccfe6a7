#include "features/seafight/GUISeaFightStatus.h"

#include "features/hud/HudPlacement.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

namespace gui_sea_fight_status {

GUIFramePtr half(int32_t w, int32_t h, const char* icon, std::shared_ptr<GUILabel>& label, const char* text)
{
    GUIFramePtr frame = GUIFrame::createWithSize(w, h);
    frame->setLayout(2, 8);
    frame->setPadding(8, 0, 8, 0);
    auto sprite = std::make_shared<GUISprite>();
    sprite->setImage(icon, false);
    frame->addWidget(sprite, 0, 0.0f);
    label = GUILabel::create(text, "static/data/font/normal_gradient.fnt", 0, 0, 0);
    frame->addWidget(label, 0, 0.0f);
    frame->updateLayout();
    return frame;
}

} // namespace gui_sea_fight_status

std::shared_ptr<GUISeaFightStatus> GUISeaFightStatus::create()
{
    auto widget = std::make_shared<GUISeaFightStatus>();
    widget->init_construct();
    return widget;
}

GUISeaFightStatus::GUISeaFightStatus()
{
    namespace d = gui_sea_fight_status;
    setChildAlignment(3);
    setSize(680, 80);
    attachNode(createNineSliceTileset(0, "static/data/gui/panels/panel16", 8));
    const int32_t w = getWidth();
    const int32_t h = getHeight();

    GUIFramePtr separator = GUIFrame::create();
    separator->init_construct();
    TilesetPtr line = createNineSliceTileset(0, "static/data/gui/panels/panel16Separator", 8);
    // Without the GUI atlas there is no separator picture.
    separator->setSize(line ? line->getMinWidth() : 0, int32_t(float(getInnerHeight()) + -20.0f));
    if (line)
        separator->attachNode(line);
    separator->setIgnoredByLayout(true);
    separator->setPosition(w / 2, h / 2, 3);
    addWidget(separator, 0, 0.0f);

    leftHalf_ = d::half(w / 2, h, "static/data/gui/icons/clock.png", timeLabel_, "14 мин. 50 сек.");
    addWidget(leftHalf_, 0, 0.0f);
    rightHalf_ = d::half(w / 2, h, "static/data/gui/icons/moneyBagIcon.png", valueLabel_, "120");
    rightHalf_->setPosition(w / 2, 0, 0x24);
    addWidget(rightHalf_, 0, 0.0f);

    hangUnderTopPanel(*this, 0, 0x11);
}

GUISeaFightStatus::~GUISeaFightStatus() = default;
