#pragma once

#include "gui/windows/GUIWindow2.h"

#include <cstdint>
#include <memory>
#include <string>

// The kill-reward window "bonusInfoWindow": the reward for killed bots or
// for killed players, one window of each kind.
class GUIBonusInfoWindow : public GUIWindow2 {
public:
    enum Type : int32_t { KilledBots = 0, KilledUsers = 1 };

    static std::shared_ptr<GUIBonusInfoWindow> create(Type type);

    explicit GUIBonusInfoWindow(Type type);

    Type getType() const { return type_; }
    // The reward's key: "killedBots" or "killedUsers".
    const std::string& getRewardKey() const { return rewardKey_; }

private:
    Type type_ = KilledBots;
    std::string rewardKey_;
};
