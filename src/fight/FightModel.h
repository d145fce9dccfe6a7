#pragma once

#include "core/Amf.h"
#include "core/EventDispatcher.h"

#include <memory>
#include <vector>

class FightUserVO;

// The current fight. Its own dispatcher announces what happens in it
// (Evt::FightNotification with "type", ...); listeners stay subscribed
// across resets.
class FightModel : public EventDispatcher {
public:
    static FightModel& instance();

    // Clears every field to its empty value.
    void reset();

    bool isInFight() const { return inFight; }
    bool isFinished() const { return finished; }
    // A boarding fight (the fight's graph is the sea-fight settings'
    // boarding graph).
    bool isBoardingFight() const { return boardingFight; }
    int32_t getLevel() const { return level; }
    bool isFreeAssault() const { return freeAssault; }
    // The player's own fighter ("persSelf"); may be empty.
    const std::shared_ptr<FightUserVO>& getSelfFighter() const { return selfFighter; }
    // The member of the fight's "vars" as an integer: true 1, an integer, a
    // double cut, a text read as a decimal number, anything else 0.
    int32_t getVar(const std::string& name) const;

    // The data object's "round": true 1, an integer, a double cut, a text
    // read as a decimal number, anything else 0.
    int32_t getRound() const;
    // With anyRound a tournament fight at all; without, one in a round above
    // 0.
    bool isTournament(bool anyRound) const;

    bool inFight = false;
    // The server's "fightFinish" arrived.
    bool fightFinishReceived = false;
    std::string fightId;
    bool tournament = false;
    // The fight's data object; undefined without a fight.
    core::Amf data;
    bool finished = false;
    bool boardingFight = false;
    int32_t level = 0;
    bool freeAssault = false;
    bool pvp = false;
    int32_t areaId = 0;
    int32_t assaultId = 0;
    bool notClosable = false;
    core::Amf vars;
    std::shared_ptr<FightUserVO> selfFighter;
    // Every fighter of the fight, the player's own included.
    std::vector<std::shared_ptr<FightUserVO>> fighters;
    // The fighter whose turn the fight shows (0: none) and the player's target.
    int32_t currentFighterId = 0;
    std::shared_ptr<FightUserVO> target;
    void setTarget(std::shared_ptr<FightUserVO> fighter) { target = std::move(fighter); }
    // The fighter of that id among the fight's fighters; empty when none.
    std::shared_ptr<FightUserVO> findFighter(int32_t id) const;

    // ---- A full user state arriving during a fight
    // Set when the player's whole state was replaced while the fight screen
    // showed: the fight's end then only announces Evt::FightFinished on
    // Model, since the state it would apply is already there.
    void setUserStateReset(bool reset) { userStateReset = reset; }
    bool isUserStateReset() const { return userStateReset; }
    // The server's "fightFinish": with the flag set Evt::FightFinished (366)
    // is queued and nothing else changes; otherwise the fight is marked as
    // finished by the server.
    void onFightFinish();
    bool userStateReset = false;

    // The animation time a battle sprite had left over after its last frame
    // step, in seconds.
    void setFrameTimeRemainder(float seconds) { frameTimeRemainder = seconds; }
    float getFrameTimeRemainder() const { return frameTimeRemainder; }
    float frameTimeRemainder = 0.0f;
};
