#pragma once

#include "gui/core/GUIFrame.h"

class GUILabel;
class GUIBadge;
using GUIBadgePtr = std::shared_ptr<GUIBadge>;

// A badge's picture and a count. An unknown badge or a negative count leaves
// the frame empty.
class GUIBadge : public GUIFrame {
public:
    static GUIBadgePtr create(int32_t badgeId, int32_t count, bool large);
    GUIBadge(int32_t badgeId, int32_t count, bool large);
    ~GUIBadge() override;

    const std::shared_ptr<GUILabel>& countLabel() const { return count_; }

private:
    std::shared_ptr<GUILabel> count_;
};
