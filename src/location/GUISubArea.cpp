#include "location/GUISubArea.h"

#include "app/GuiScale.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "swf/TSWFLoader.h"

std::shared_ptr<GUISubArea> GUISubArea::create()
{
    auto view = std::make_shared<GUISubArea>();
    view->setActionTarget(view.get(), 0);
    view->setClipping(true, true);
    view->init_construct();
    return view;
}

GUISubArea::GUISubArea() : GUIFrame(0, 0), loader_(std::make_unique<TSWFLoader>())
{
    drawScale_ = 2.0f * getGuiScale();
}

GUISubArea::~GUISubArea() = default;

bool GUISubArea::initWithSubAreaId(int32_t subAreaId)
{
    areaId_ = subAreaId;
    const auto& subAreas = World::instance().getSubareas();
    const auto found = subAreas.find(subAreaId);
    if (found == subAreas.end()) {
        record_.reset();
        return false;
    }
    record_ = found->second;
    if (const auto size = record_->windowSize())
        setSize(static_cast<int32_t>(static_cast<float>(size->first) * drawScale_),
                static_cast<int32_t>(static_cast<float>(size->second) * drawScale_));
    movieReady_ = false;
    loader_->setOnLoaded([this] { movieReady_ = true; });
    loader_->load(record_->areaBack().empty() ? record_->swf() : record_->areaBack());
    return true;
}
