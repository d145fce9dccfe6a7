#include "features/worldmap/GUIInstAltFrame.h"

#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIInstAltFrame> GUIInstAltFrame::create(const std::vector<int32_t>& instIds)
{
    return std::make_shared<GUIInstAltFrame>(instIds);
}

GUIInstAltFrame::GUIInstAltFrame(const std::vector<int32_t>& instIds)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(10.0f));
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    const int32_t pad = scaled(20.0f);
    setPadding(pad, pad, pad, pad);
    setAutoWidth(true);
    setAutoHeight(true);
    const auto& tpls = World::instance().getInstanceTpls();
    for (int32_t id : instIds) {
        const auto tpl = tpls.find(id);
        if (tpl == tpls.end())
            break;
        auto title = GUILabel::create(tpl->second.title(), "static/data/font/normal.fnt", 0, 0, false);
        title->setColor(getNamedColor("standart"));
        addWidget(title, getChildCount(), 0.0f);
    }
}

GUIInstAltFrame::~GUIInstAltFrame() = default;
