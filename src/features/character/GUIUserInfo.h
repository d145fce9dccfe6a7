#pragma once

#include "gui/core/GUIFrame.h"
#include "player/TargetObjectVO.h"

#include <memory>

class GUIPersWindow;

// The logged-in player's own character panel: pages for the profile (1),
// the dragon (2 with a dragon, 3 without), the mounts (4 with mounts, 5
// without), the Nephilim (6), the gifts (7) and the achievements (8). The
// character window shows it beside the bag; the compare window shows it as
// its left half.
class GUIUserInfo : public GUIFrame {
public:
    static constexpr int32_t FirstTab = 1;
    static constexpr int32_t LastTab = 8;

    static std::shared_ptr<GUIUserInfo> create(int32_t width, int32_t height, bool compareMode);
    GUIUserInfo(int32_t width, int32_t height, bool compareMode);
    ~GUIUserInfo() override;

    // Records the tab; keepPage false selects the tab's page first (tabs 1
    // to 8; other numbers select nothing). The own panel leaves the
    // character window's presets mode.
    virtual void showTab(int32_t tab, bool keepPage, bool showStats);
    int32_t getCurrentTab() const { return currentTab_; }
    // The tab whose page is shown; 0 before any page was selected.
    int32_t getSelectedPage() const { return selectedPage_; }
    bool isShowingStats() const { return showStats_; }
    bool isCompareMode() const { return compareMode_; }

    // A dragon follow target ("selectDragon", "dragonTraining",
    // "dragonTalents") for the dragon page; other targets are ignored.
    void showFollowTarget(const TargetObjectVO& target);
    void clearFollowTarget();
    const TargetObjectVO& getDragonTarget() const { return dragonTarget_; }

    // The mount page's selection (0: the page picks its default mount when
    // it loads) and the template of the mount it shows (0 when none).
    void selectMount(int32_t mountId, bool fromList);
    int32_t getSelectedMount() const { return selectedMount_; }
    int32_t getShownMountTplId() const;

    // The character window that owns the panel (none in the compare window).
    void setCharacterWindow(GUIPersWindow* window) { characterWindow_ = window; }

private:
    bool compareMode_ = false;
    int32_t currentTab_ = 0;
    int32_t selectedPage_ = 0;
    bool showStats_ = false;
    int32_t selectedMount_ = 0;
    TargetObjectVO dragonTarget_;
    GUIPersWindow* characterWindow_ = nullptr;
};
