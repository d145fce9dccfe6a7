#pragma once

#include "core/EventListener.h"
#include "fight/FightCmd.h"

#include <cstdint>
#include <memory>
#include <string>

class Char;
class FightUserVO;

// "loadChar (id=… lvl=…)": binds a fighter of the fight model to an arena
// place and dresses the place's clip as a character, a bot skeleton or a
// dragon form, with a ghost body while the figure's packages come. Ends when
// the fighter stands on the arena (25, after binding), when the place is
// freed (32), at once for a fighter ready at the start, or after 7 s
// (without binding).
class LoadCharacterCmd : public FightCmd, public EventListener {
public:
    static constexpr float TimeoutSeconds = 7.0f;

    LoadCharacterCmd(const std::weak_ptr<FightUserVO>& fighter, const std::shared_ptr<Char>& place);
    ~LoadCharacterCmd() override;

    void start() override;
    void finish() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void bindFighter();

    std::weak_ptr<FightUserVO> fighter;
    std::shared_ptr<Char> place;

    // How the figure was dressed, kept for the log and the tests.
    enum class Dressing { None, Character, Skeleton, Dragonform };
    Dressing dressing = Dressing::None;
    std::string skeletonPath;
    std::string mountSkeleton;
    std::string ghostPath;
    int32_t gender = 0;
    int32_t result = -1;

private:
    // Steps 4 to 12 of the start: bind, dress and show the figure.
    void dress(const std::shared_ptr<FightUserVO>& fighter);
};

std::shared_ptr<LoadCharacterCmd> makeLoadCharacterCmd(const std::weak_ptr<FightUserVO>& fighter,
                                                       const std::shared_ptr<Char>& place);
