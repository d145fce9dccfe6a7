#include "features/tooltips/GUISimpleCellAlt.h"

#include "features/items/ItemInfoBlocks.h"
#include "features/tooltips/GUICellAlt.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUISimpleCellAlt> GUISimpleCellAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUISimpleCellAlt>(data);
    alt->init_construct();
    return alt;
}

GUISimpleCellAlt::GUISimpleCellAlt(const EventParams& data) : GUIBaseAlt(data)
{
}

GUISimpleCellAlt::~GUISimpleCellAlt() = default;

void GUISimpleCellAlt::init_construct()
{
    setSize(WindowShell::scaled(720.0f), 0);
    setAutoHeight(true);
    setUpFrame(FrameLayout::Vertical, 8, 16, 8, 16, 8);
    const EventParams* record = findAnyValue<EventParams>(data_, "customData");
    const EventParams medal = record ? *record : EventParams();
    fillMedalAlt(*this, medal);
    auto title = GUILabel::create(getAnyValue<std::string>(medal, "title", std::string()),
                                  "static/data/font/normal_bold.fnt", getInnerWidth(), 1, false);
    title->setColor(itemQualityColor(getAnyValue<int32_t>(medal, "quality", 0)));
    addWidget(title, 0, 0.0f);
    clientUpdate(0.0f);
}

void GUISimpleCellAlt::clientUpdate(float dt)
{
    placeNearPointer(56, 56, 56);
    GUIFrame::clientUpdate(dt);
}
