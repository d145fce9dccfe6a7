#pragma once

#include "fight/FightCmd.h"

#include <memory>
#include <string>

class FightUserVO;

// "gotoLoopAnim (id=… lvl=…)": a fighter goes back to a loop pose ("idle",
// "reserve"; "stun_loop" for a stunned fighter). Completes at once.
class GotoLoopAnimCmd : public FightCmd {
public:
    GotoLoopAnimCmd(const std::weak_ptr<FightUserVO>& fighter, const std::string& label);
    ~GotoLoopAnimCmd() override;

    void start() override;

    std::weak_ptr<FightUserVO> fighter;
    std::string label;
};

std::shared_ptr<GotoLoopAnimCmd> makeGotoLoopAnimCmd(const std::weak_ptr<FightUserVO>& fighter,
                                                     const std::string& label);
