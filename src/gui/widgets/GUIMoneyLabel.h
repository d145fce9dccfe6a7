#pragma once

#include "gui/core/GUIFrame.h"

#include <set>
#include <string>

class GUICustomRichTextView;
class GUIMoneyLabel;
using GUIMoneyLabelPtr = std::shared_ptr<GUIMoneyLabel>;

// The player's own money (and chosen badges) on one line, rebuilt whenever
// the player model reports a change while the label is open and visible.
class GUIMoneyLabel : public GUIFrame {
public:
    static GUIMoneyLabelPtr create();
    GUIMoneyLabel();
    ~GUIMoneyLabel() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onOpen() override;
    void onClose() override;

    void refresh();
    void subscribe();
    // The markup the label shows for the player's state now.
    std::string makeText() const;

    const std::shared_ptr<GUICustomRichTextView>& view() const { return view_; }

    bool showMoney = true;
    bool showReal = true;
    bool showBadges = false;
    std::set<int32_t> badgeIds;

private:
    std::shared_ptr<GUICustomRichTextView> view_;
};
