#include "location/objects/StatueObject.h"

#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/misc/StatueWindow.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"

#include <cmath>

namespace {

const StatueView* statueViewOf(int32_t viewId)
{
    const auto& views = World::instance().getStatueViews();
    const auto found = views.find(viewId);
    return found == views.end() ? nullptr : &found->second;
}

} // namespace

StatueObject::StatueObject(GUIFrame* ownerFrame) : SwfObject2(ownerFrame) {}

StatueObject::~StatueObject() = default;

void StatueObject::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    SwfObject2::onEvent(code, sender, params);
    if (code != Evt::StatueUpdated)
        return;
    const auto* data = findAnyValue<AmfLongMap<StatueData>>(params, "data");
    if (!data || data->empty() || !statueView)
        return;
    const StatueView* view = statueViewOf(data->begin()->second.viewId());
    if (!view || view->statueId() != statueView->statueId())
        return;
    statueDatas = *data;
    statueView = view;
    updateView();
}

void StatueObject::update(float dt)
{
    countdownTimerUpdate(constructionCountdown);
    SwfObject2::update(dt);
}

void StatueObject::updateView()
{
    if (statueDatas.empty() || !statueView)
        return;
    const StatueData& first = statueDatas.begin()->second;
    World& world = World::instance();
    const auto& statues = world.getStatues();
    const auto statue = statues.find(statueView->statueId());
    if (statue == statues.end())
        return;
    const double now = getServerTime();
    const double end = first.createTime() + statue->second.underConstruction();
    if (now < end) {
        const StatueView* building = nullptr;
        for (const auto& entry : world.getStatueViews()) {
            if (entry.second.underConstruction() && entry.second.statueId() == statue->second.id())
                building = &entry.second;
        }
        deactivate();
        if (building)
            parseClientData(building->clientData());
        constructionCountdown.start(end);
        constructionCountdown.secondsShown = int(std::trunc(end - now));
        constructionCountdown.setOnFinish([this] { updateView(); });
        lowerHideCount();
        return;
    }
    deactivate();
    parseClientData(statueView->clientData());
    lowerHideCount();
}

void StatueObject::setSelected(bool on)
{
    SwfObject2::setSelected(on);
    if (!selected)
        return;
    const auto& gui = World::instance().getMainGui();
    if (gui && gui->getStatueWindow())
        gui->getStatueWindow()->open();
}
