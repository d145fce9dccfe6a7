#pragma once

#include <cstdint>
#include <string>

#include <boost/optional.hpp>

// What World's store advice reads from the game screen: the mount shown by
// the profile window and the ship the sea dock window has open. World holds
// none until the game screen gives itself, and then every answer is "none".
class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // The mount template id the profile window shows (0 when it shows no
    // mount); none without a profile window.
    virtual boost::optional<int32_t> profileMountTplId() const = 0;
    // The key of the player's ship open in the sea dock window; empty when
    // the window is closed.
    virtual std::string openShipKey() const = 0;
};
