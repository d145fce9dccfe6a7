#pragma once

#include "data/MainWindowView.h"

class MainGUI;

// The game screen as World's store advice sees it: the mount the player's
// character panel shows and the ship open in the sea dock. Answers from
// whatever windows the screen has at the moment it is asked.
class GameScreenView : public MainWindowView {
public:
    explicit GameScreenView(const MainGUI& gui) : gui_(gui) {}

    boost::optional<int32_t> profileMountTplId() const override;
    std::string openShipKey() const override;

private:
    const MainGUI& gui_;
};
