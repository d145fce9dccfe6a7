#include "features/minigames/DiceTurnsController.h"

#include "features/minigames/DiceController.h"
#include "network/VeskuServer.h"

DiceTurnsController::DiceTurnsController(DiceController* owner, bool localSide) : owner_(owner), localSide_(localSide)
{
}

void DiceTurnsController::pushTurn(std::vector<int32_t> values, DicePlayer* player)
{
    // One side has three dice; the server sends no more, extra values are
    // not shown.
    if (values.size() > kDicePerSide)
        values.resize(kDicePerSide);
    queue_.push_back(DiceTurn{std::move(values), player});
}

void DiceTurnsController::playFront()
{
    if (queue_.empty())
        return;
    const DiceTurn& turn = queue_.front();
    if (turn.player) {
        owner_->showDice(localSide_, turn.values);
        owner_->highlightPlayer(turn.player);
    }
    std::weak_ptr<DiceTurnsController> weak = weak_from_this();
    timer_.start(getServerTime() + kTurnSeconds);
    timer_.secondsShown = 2;
    timer_.setOnFinish([weak] {
        if (auto self = weak.lock())
            self->finishFront();
    });
    if (localSide_)
        owner_->updateRollButton(false);
}

void DiceTurnsController::finishFront()
{
    if (queue_.empty())
        return;
    const DiceTurn turn = queue_.front();
    queue_.pop_front();
    timer_.endTime = 0.0;
    timer_.secondsShown = 0;
    owner_->turnFinished(localSide_, turn);
}

void DiceTurnsController::clear()
{
    queue_.clear();
    timer_.endTime = 0.0;
    timer_.secondsShown = 0;
    timer_.onFinish = nullptr;
}

void DiceTurnsController::update()
{
    countdownTimerUpdate(timer_);
}
