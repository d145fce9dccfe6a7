#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <memory>

class GUILabel;
class GUIListPanel;
class GUISeparator;

// The special effects quick-buy window "quickBuyEffect": the category list on
// the left, a separator and the effects on sale on the right, with both
// headers in the title bar.
class GUIQuickBuyingEffects : public GUIWindow2 {
public:
    static std::shared_ptr<GUIQuickBuyingEffects> create();

    GUIQuickBuyingEffects();
    ~GUIQuickBuyingEffects() override;

    const std::shared_ptr<GUIListPanel>& getEffectsList() const { return effectsList_; }
    const std::shared_ptr<GUIListPanel>& getCategoryList() const { return categoryList_; }
    const std::shared_ptr<GUILabel>& getNoEffectsLabel() const { return noEffectsLabel_; }
    const GUIFramePtr& getTitleFrame() const { return titleFrame_; }

    // A followed task goal's target among the effects.
    void setFollowTarget(const TargetObjectVO& target) { followTarget_ = target; }
    void clearFollowTarget() { followTarget_ = TargetObjectVO(); }
    const TargetObjectVO& getFollowTarget() const { return followTarget_; }

private:
    int32_t category_ = 0;
    std::shared_ptr<GUIListPanel> effectsList_;
    std::shared_ptr<GUIListPanel> categoryList_;
    std::shared_ptr<GUILabel> noEffectsLabel_;
    std::shared_ptr<GUISeparator> separator_;
    GUIFramePtr titleFrame_;
    std::shared_ptr<GUILabel> categoriesHeader_;
    std::shared_ptr<GUILabel> effectsHeader_;
    bool loaded_ = false;
    int32_t targetId_ = 0;
    TargetObjectVO followTarget_;
};
