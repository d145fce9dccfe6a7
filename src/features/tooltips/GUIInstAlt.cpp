#include "features/tooltips/GUIInstAlt.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "core/NamedColors.h"
#include "data/AmfRecord.h"
#include "features/worldmap/GUIInstAltFrame.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISeparator.h"

#include <vector>

std::shared_ptr<GUIInstAlt> GUIInstAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUIInstAlt>(data);
    alt->clientUpdate(0.0f);
    alt->init_construct();
    return alt;
}

GUIInstAlt::GUIInstAlt(const EventParams& data) : GUIBaseAlt(data)
{
    setAutoWidth(true);
    setAutoHeight(true);
    setUpFrame(FrameLayout::Vertical, 4, 8, 0, 8, 16);
    std::vector<int32_t> ids;
    if (const core::Amf* value = findAnyValue<core::Amf>(data_, "instIds")) {
        const AmfLongMap<int32_t> byPosition = readAmfLongMap<int32_t>(*value);
        for (const auto& entry : byPosition)
            ids.push_back(entry.second);
    }
    panel_ = GUIInstAltFrame::create(ids);
    panel_->init_construct();
    auto title = GUILabel::create(localizeText("Инстансы"), "static/data/font/normal_bold.fnt", 0, 0, false);
    title->setColor(getNamedColor("title"));
    // Stacked from the bottom: the panel lowest, the title on top.
    addWidget(panel_, 0, 0.0f);
    addWidget(GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false), 0, 0.0f);
    addWidget(title, 0, 0.0f);
}

GUIInstAlt::~GUIInstAlt() = default;

void GUIInstAlt::clientUpdate(float dt)
{
    placeNearPointer(20, 60, 20);
    GUIFrame::clientUpdate(dt);
}
