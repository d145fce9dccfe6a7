#pragma once

#include "core/EventListener.h"
#include "data/AmfLongMap.h"
#include "data/BaseUser.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

class FarmPoint;
class HeroFarmPoint;

// One farm point in use: what grows or is set there, its timers, its holder
// and contender, and two derived flags. While a watering deadline lies ahead
// it follows the frame tick until the deadline has passed.
class UserFarmPointVO : public EventListener {
public:
    UserFarmPointVO(const HeroFarmPoint& record, int32_t pointId);
    ~UserFarmPointVO() override;

    // The "farmPoints" row of the id, looked up when asked; null when absent.
    const FarmPoint* getTemplate() const;

    void update(const HeroFarmPoint& record);
    // Re-derives isActive (busy) and isReady (needs action): a net or a
    // growing or ready state makes the point busy; a ready point, a growing
    // one whose watering is due, and a dead one (not of the Sidians) whose
    // process time has passed need action.
    void refreshState();
    // "title (count шт.)" per product whose item template exists, ordered by
    // the template's quality, then by text.
    void getProductTexts(std::set<std::pair<int32_t, std::string>>& out) const;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    bool isActive() const { return busy; }
    bool isReady() const { return needsAction; }

    double checkTime = 0.0;
    int32_t state = 0;
    int32_t processTime = 0;
    int32_t seedId = 0;
    int32_t botTplId = 0;
    int32_t seedCnt = 0;
    bool watered = false;
    int32_t wateringTime = 0;
    int32_t improveId = 0;
    double improveTime = 0.0;
    std::string netItemId;
    AmfLongMap<int32_t> products;
    BaseUser owner;
    BaseUser pretender;
    std::string fightId;
    int32_t id = 0;
    bool busy = false;
    bool needsAction = false;
    boost::optional<int32_t> quantity;
    boost::optional<int32_t> teamDefender;
    boost::optional<int32_t> teamPretender;
};
