#include "location/GUISubArea.h"

#include "app/GuiScale.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "location/AreaMap.h"
#include "swf/TSWFLoader.h"

#include <utility>

std::shared_ptr<GUISubArea> GUISubArea::create(std::shared_ptr<AreaMap> areaMap)
{
    auto view = std::make_shared<GUISubArea>(std::move(areaMap));
    view->setActionTarget(view.get(), 0);
    view->setClipping(true, true);
    view->init_construct();
    return view;
}

GUISubArea::GUISubArea(std::shared_ptr<AreaMap> areaMap)
    : GUIArea(0, 0, std::move(areaMap)), loader_(std::make_unique<TSWFLoader>())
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
