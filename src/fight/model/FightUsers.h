#pragma once

#include "core/EventListener.h"

#include <cstdint>
#include <map>
#include <memory>

namespace core {
class Amf;
}
class BaseEvent;
class FightUserVO;

// The fighters of the current fight by id, with the number of fighters and of
// dead fighters per team. Every listed fighter is counted once under its team
// (and once among the dead when dead) and is listened to for
// Evt::FighterDeadChanged, which keeps the dead counts.
class FightUsers : public EventListener {
public:
    using Map = std::map<int32_t, std::shared_ptr<FightUserVO>>;

    // A "persList" longer than this is refused (logged once) and the list
    // is kept.
    static constexpr size_t MaxFighters = 2048;

    FightUsers() = default;
    FightUsers(const FightUsers&) = delete;
    FightUsers& operator=(const FightUsers&) = delete;
    ~FightUsers() override;

    // Replaces the fighters by the "persList" value (an array by position or
    // an object by integer member names); the counters start at 0 (entries
    // for teams 1 and 2 always exist). False (and nothing changed) for a list over MaxFighters.
    bool setList(const core::Amf& persList);
    // Lists the fighter under its id (replacing one listed there) and
    // announces Evt::FighterAdded on the fight model.
    std::shared_ptr<FightUserVO> add(const std::shared_ptr<FightUserVO>& fighter);
    // Unlists the fighter of that id and announces Evt::FighterRemoved on
    // the fight model; an id not listed changes nothing.
    void remove(int32_t fighterId);
    // Applies the event to the fighter its "id" names (a missing "id" reads
    // 0), making and listing it when unknown; returns it (null only for a
    // null event).
    std::shared_ptr<FightUserVO> update(const std::shared_ptr<BaseEvent>& event);
    // Empties the fighter map (fighters stay alive while others hold them,
    // still listened to); the counters keep their values until the next
    // list.
    void clearFighters();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    const Map& getFighters() const { return fighters; }
    // The fighter of that id; null when not listed.
    std::shared_ptr<FightUserVO> find(int32_t fighterId) const;
    int32_t teamCount(int32_t team) const;
    int32_t deadCount(int32_t team) const;

    Map fighters;
    std::map<int32_t, int32_t> teamCounts;
    std::map<int32_t, int32_t> deadCounts;
    // Free for the fight commands.
    std::map<int32_t, int32_t> extra;

private:
    struct Counted {
        int32_t team = 0;
        bool dead = false;
    };
    // Brings the counters of the listed fighter of that id in line with its
    // team and death now (a parse may change both, also from inside another
    // fighter's parse).
    void recount(int32_t fighterId);
    void uncount(int32_t fighterId);

    // What each listed fighter is counted as.
    std::map<int32_t, Counted> counted;
};
