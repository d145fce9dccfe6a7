#pragma once

#include "gui/windows/GUIWindow2.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

class GUISeparator;

// The healer dialog "healerDialog": a left panel and a right panel of five
// frames, split by a yellow separator; its own code fills them when it opens.
class GUIHealerDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIHealerDialog> create();

    GUIHealerDialog();

    const GUIFramePtr& getLeftPanel() const { return leftPanel_; }
    const GUIFramePtr& getRightPanel() const { return rightPanel_; }
    // The right panel's frames, from the top one down to the bottom row.
    const std::array<GUIFramePtr, 5>& getRightFrames() const { return rightFrames_; }

private:
    std::map<int32_t, GUIWidgetPtr> injuries_;
    int64_t injuriesPrice_ = 0;
    int32_t injuriesCount_ = 0;
    bool healAll_ = true;
    std::map<int32_t, GUIWidgetPtr> patients_;
    int64_t patientsPrice_ = 0;
    int32_t patientsCount_ = 0;
    std::shared_ptr<GUISeparator> separator_;
    GUIFramePtr leftPanel_;
    GUIFramePtr rightPanel_;
    std::array<GUIFramePtr, 5> rightFrames_;
    std::array<GUIWidgetPtr, 6> parts_;
    std::unordered_map<int32_t, GUIWidgetPtr> boxes_;
};
