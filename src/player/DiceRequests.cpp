#include "player/DiceRequests.h"

#include "core/RequestHook.h"

namespace DiceRequests {
namespace {

RequestHook<void(const DiceInfo&)>& diceWindow()
{
    static auto* hook = new RequestHook<void(const DiceInfo&)>;
    return *hook;
}

} // namespace

void setDiceWindowHandler(std::function<void(const DiceInfo&)> handler) { diceWindow().set(std::move(handler)); }

void openDiceWindow(const DiceInfo& info) { diceWindow()(info); }

} // namespace DiceRequests
