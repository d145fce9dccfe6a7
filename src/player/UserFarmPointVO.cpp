#include "player/UserFarmPointVO.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "core/Updater.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/FarmPointQueries.h"
#include "data/HeroFarmPoint.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "network/VeskuServer.h"

UserFarmPointVO::UserFarmPointVO(const HeroFarmPoint& record, int32_t pointId)
    : id(pointId)
{
    update(record);
}

UserFarmPointVO::~UserFarmPointVO() = default;

const FarmPoint* UserFarmPointVO::getTemplate() const
{
    const auto& table = World::instance().getFarmPoints();
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

void UserFarmPointVO::update(const HeroFarmPoint& record)
{
    state = record.state();
    processTime = record.processTime();
    seedId = record.seedId();
    botTplId = record.botTplId();
    seedCnt = record.seedCnt();
    watered = record.watered();
    wateringTime = record.wateringTime();
    improveId = record.improveId();
    improveTime = record.improveTime();
    netItemId = record.netItemId();
    products = record.products();
    owner = record.owner();
    pretender = record.pretender();
    fightId = record.fightId();
    if (record.quantity())
        quantity = record.quantity();
    teamDefender = record.teamDefender();
    teamPretender = record.teamPretender();
    refreshState();
}

void UserFarmPointVO::refreshState()
{
    busy = false;
    needsAction = false;
    if (!netItemId.empty())
        busy = true;
    const FarmPoint* tpl = getTemplate();
    if (!tpl)
        return;
    const World& world = World::instance();
    const auto& farms = world.getFarms();
    const auto farm = farms.find(tpl->farmId());
    const std::string name = world.getEnumName("farmPointState", state);
    if (name == "ready") {
        busy = true;
        needsAction = true;
    } else if (name == "grow") {
        busy = true;
        if (farm != farms.end() && farm->second.watering() && !watered) {
            if (double(wateringTime) - getServerTime() <= 0.0) {
                needsAction = true;
                EventParams params;
                params["id"] = id;
                Model::instance()->queueEvent(Evt::FarmPointUpdated, params);
            } else {
                checkTime = double(wateringTime) + 1.0;
                Updater* updater = Updater::instance();
                if (!updater->hasListener(Evt::Update, this))
                    updater->addListener(Evt::Update, this);
            }
        }
    } else if (name == "dead") {
        needsAction = !isSidiansFarmPoint(*tpl) && double(processTime) <= getServerTime();
    }
}

void UserFarmPointVO::onEvent(Evt code, EventDispatcher*, const EventParams&)
{
    if (code != Evt::Update || checkTime == 0.0 || !(checkTime < getServerTime()))
        return;
    checkTime = 0.0;
    Updater::instance()->removeListener(Evt::Update, this);
    refreshState();
}

void UserFarmPointVO::getProductTexts(std::set<std::pair<int32_t, std::string>>& out) const
{
    out.clear();
    const auto& tpls = World::instance().getItemTpls();
    for (const auto& product : products) {
        const auto tpl = tpls.find(product.first);
        if (tpl == tpls.end())
            continue;
        const std::string text = safeFormat("%s (%s %s)", tpl->second.title(), product.second, localizeText("шт."));
        out.insert({tpl->second.quality(), text});
    }
}
