#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

// One line of the battleground score list: the member's nick and score.
class GUIUserScoreItem : public GUIFrame {
public:
    static std::shared_ptr<GUIUserScoreItem> create(const std::string& nick, int32_t width);

    const std::string& getNick() const { return nick_; }

private:
    std::string nick_;
};
