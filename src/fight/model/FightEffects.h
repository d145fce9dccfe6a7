#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class FightEffectVO;
class FightEffects;

// A view of one fighter's effects (an effects strip). A view registers with
// FightEffects::addView and leaves with removeView, at the latest in its
// destructor; every registered view gets every change.
class FightEffectsView {
public:
    virtual ~FightEffectsView() = default;
    // The carrying fighter's round changed: rounds left are counted again.
    virtual void onRoundChanged(int32_t round) = 0;
    // The effect list of the fighter was replaced by a fight event.
    virtual void onEffectsChanged(const std::map<int32_t, std::shared_ptr<FightEffectVO>>& effects, bool changed) = 0;
};

// The effects on a fighter, with the sums of their immunities, the number of
// stuns and the last mount effect.
class FightEffects {
public:
    using Map = std::map<int32_t, std::shared_ptr<FightEffectVO>>;

    virtual ~FightEffects() = default;

    virtual int32_t getImmuns() const { return immuns; }
    virtual void setImmuns(int32_t value) { immuns = value; }
    virtual int32_t getDirect() const { return direct; }
    virtual void setDirect(int32_t value) { direct = value; }
    virtual int32_t getBotCast() const { return botCast; }
    virtual void setBotCast(int32_t value) { botCast = value; }
    virtual int32_t getStunCount() const { return stunCount; }
    virtual void setStunCount(int32_t value) { stunCount = value; }
    virtual int32_t getMountEffectId() const { return mountEffectId; }
    virtual void setMountEffectId(int32_t value) { mountEffectId = value; }

    // Stores the effect under its id (replacing one of that id), ORs its
    // immunities into the sums and, for an id not held before, counts a
    // "stuns" effect or remembers a "mounts" one. A null effect is ignored.
    void add(const std::shared_ptr<FightEffectVO>& effect);
    // Drops the effect of that id: uncounts it, announces Evt::EffectDropped
    // on it and erases it. False when no effect has that id. The sums are
    // not recomputed (recomputeSums after a batch).
    bool drop(int32_t effectId);
    // True when at least `count` spell groups of the held effects' templates
    // (static "itemTpls", "spellGroup") equal `group`; count <= 0 is false.
    bool hasEffectsOfGroup(int32_t group, int32_t count) const;
    // The three immunity sums from the held effects whose immunities are set.
    void recomputeSums();

    // Views of these effects; a view is held once.
    void addView(FightEffectsView* view);
    void removeView(FightEffectsView* view);
    const std::vector<FightEffectsView*>& getViews() const { return views; }
    void notifyRoundChanged(int32_t round) const;
    void notifyEffectsChanged(bool changed) const;

    int32_t immuns = 0;
    int32_t direct = 0;
    int32_t botCast = 0;
    int32_t stunCount = 0;
    int32_t mountEffectId = 0;
    Map effectsById;

private:
    std::vector<FightEffectsView*> views;
};
