#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <optional>

class FightResultVO;

// The game-screen window "fightresults".
class GUIFightResults : public GUIWindow2 {
public:
    static std::shared_ptr<GUIFightResults> create();

    GUIFightResults();
    ~GUIFightResults() override;

    // Shows the result: a different result on show is closed first; showNow
    // is kept with it for the window's content.
    void showResult(const FightResultVO& result, float showNow);
    // The result on show; null before the first.
    const FightResultVO* getResult() const { return result_.get(); }
    float getShowNow() const { return showNow_; }

private:
    std::unique_ptr<FightResultVO> result_;
    float showNow_ = 0.0f;
};
