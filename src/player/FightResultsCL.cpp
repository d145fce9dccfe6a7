#include "player/FightResultsCL.h"

#include "core/Updater.h"
#include "fight/model/FightModel.h"
#include "player/MainWindowRequests.h"

FightResultsCL::~FightResultsCL() = default;

void FightResultsCL::addResult(const FightResultVO& result)
{
    const std::string id = result.getFightId();
    results[id] = result;
    timers[id] = 0.5;
    if (!result.getSkinnerProducts().empty())
        lastSkinnerFightId = id;
    Updater* updater = Updater::instance();
    if (!updater->hasListener(Evt::Update, this))
        updater->addListener(Evt::Update, this);
}

void FightResultsCL::clear()
{
    lastSkinnerFightId.clear();
    results.clear();
    timers.clear();
    Updater::instance()->removeListener(Evt::Update, this);
}

void FightResultsCL::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::Update)
        return;
    const double dt = getAnyValue<float>(params, "time", 0.0f);
    for (auto& timer : timers) {
        if (timer.second <= 0.0)
            continue;
        timer.second -= dt;
        if (timer.second > 0.0)
            continue;
        const std::string id = timer.first;
        const auto stored = results.find(id);
        // deliverResult erases the entry: hand it a copy.
        const FightResultVO result = stored == results.end() ? emptyResult : stored->second;
        deliverResult(result, false);
        return;
    }
}

// While the main window shows a fight, a result that does not end the current
// fight (or arrives during a tournament's rounds 1 to 6) becomes a tile through
// the fight model; otherwise, and always when forced, the window shows it.
void FightResultsCL::deliverResult(const FightResultVO& result, bool force)
{
    const FightModel& fight = FightModel::instance();
    bool deferToModel = false;
    float showNow = 0.0f;
    if (MainWindowRequests::state() == MainWindowRequests::FightState) {
        const int32_t round = fight.getVar("round");
        const bool same = fight.getId() == result.getFightId();
        const bool noData = fight.getVars().isUndefined() || fight.getVars().isNull();
        const bool runningRound = fight.isTournament(false);
        const bool tournament = fight.isTournament(true);
        const bool ends = (noData || !runningRound || (tournament && round == 7)) &&
                          result.getNextFightId().empty() && same;
        deferToModel = !force && !ends;
    } else {
        const bool noId = result.getFightId().empty();
        deferToModel = !force && !noId;
        showNow = noId ? 0.75f : 0.0f;
    }
    const std::string id = result.getFightId();
    if (deferToModel) {
        EventParams params;
        params["type"] = std::string("fightresults");
        params["vo"] = result;
        FightModel::instance().dispatchEvent(Evt::FightNotification, params);
    } else {
        MainWindowRequests::showFightResults(result, showNow);
    }
    results.erase(id);
    timers.erase(id);
    if (timers.empty())
        Updater::instance()->removeListener(Evt::Update, this);
}
