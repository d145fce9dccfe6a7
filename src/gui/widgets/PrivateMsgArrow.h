#pragma once

#include "gui/core/GUIFrame.h"

#include <set>
#include <string>

class PrivateMsgArrow;
using PrivateMsgArrowPtr = std::shared_ptr<PrivateMsgArrow>;

// The arrow of a chat line that addresses a set of players, publicly (the
// chat picture mirrored left to right) or privately (the drop picture
// mirrored top to bottom).
class PrivateMsgArrow : public GUIFrame {
public:
    static PrivateMsgArrowPtr create(const std::set<std::string>& nicks, bool isPrivate);
    PrivateMsgArrow(const std::set<std::string>& nicks, bool isPrivate);
    ~PrivateMsgArrow() override;

    const std::set<std::string>& nicks() const { return nicks_; }
    bool isPrivate() const { return private_; }

private:
    std::set<std::string> nicks_;
    bool private_ = false;
};
