#pragma once

#include "resources/CountdownTimer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class DiceController;
class DicePlayer;

// One roll waiting to be shown; a turn without a player ends the game.
struct DiceTurn {
    std::vector<int32_t> values;
    DicePlayer* player = nullptr;
};

// The turns of one side of the dice table (the local player's dice 1 to 3 or
// the others' 4 to 6), shown one at a time for 2.5 s each.
class DiceTurnsController : public std::enable_shared_from_this<DiceTurnsController> {
public:
    static constexpr double kTurnSeconds = 2.5;
    static constexpr size_t kDicePerSide = 3;

    DiceTurnsController(DiceController* owner, bool localSide);

    void pushTurn(std::vector<int32_t> values, DicePlayer* player);
    // Shows the front turn (it stays queued until its timer ends).
    void playFront();
    // Empties the queue and stops the turn timer.
    void clear();
    // The turn timer's per-frame update.
    void update();

    bool isLocalSide() const { return localSide_; }
    const std::deque<DiceTurn>& getQueue() const { return queue_; }
    CountdownTimer& getTimer() { return timer_; }

private:
    void finishFront();

    DiceController* owner_;
    bool localSide_;
    CountdownTimer timer_;
    std::deque<DiceTurn> queue_;
};
