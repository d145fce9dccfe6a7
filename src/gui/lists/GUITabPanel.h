#pragma once

#include "gui/core/GUIFrame.h"

#include <string>
#include <vector>

class GUITab;
class GUITabPanel;
using GUITabPanelPtr = std::shared_ptr<GUITabPanel>;

// A row of tabs with optional scroll arrows: pressing a tab selects it and
// tells the action target (Evt::TabChanged, or Evt::TabReselected for the
// tab already selected; the float carries the tab's tag). Tabs wider than
// the panel show as a window of consecutive tabs moved by the arrows.
class GUITabPanel : public GUIFrame {
public:
    static GUITabPanelPtr create(const std::string& unselectedTileset, const std::string& selectedTileset,
                                 int32_t width, const GUIWidgetPtr& leftArrow, const GUIWidgetPtr& rightArrow,
                                 const GUIWidgetPtr& leftArrowActive, const GUIWidgetPtr& rightArrowActive);

    GUITabPanel(const std::string& unselectedTileset, const std::string& selectedTileset, int32_t width,
                const GUIWidgetPtr& leftArrow, const GUIWidgetPtr& rightArrow, const GUIWidgetPtr& leftArrowActive,
                const GUIWidgetPtr& rightArrowActive);
    ~GUITabPanel() override;
    void init_construct() override;

    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void addTab(const GUIWidgetPtr& content, int32_t tag, bool atFront);
    void insertTab(const std::shared_ptr<GUITab>& tab, int32_t tag, bool atFront, float tilesetDelay);
    bool selectTab(int32_t tag, bool keepScroll);
    void showTabRange(int32_t first, int32_t count);
    void fitTabs();
    void updateTabs();
    void removeTab(const std::shared_ptr<GUITab>& tab);
    void removeAllTabs();
    void setTabTooltip(int32_t tag, const std::string& text);

    const std::vector<std::shared_ptr<GUITab>>& getTabs() const { return tabs_; }
    const std::shared_ptr<GUITab>& getSelectedTab() const { return selectedTab_; }
    std::shared_ptr<GUITab> findTab(int32_t tag) const;
    int32_t getFirstVisible() const { return firstVisible_; }
    int32_t getVisibleCount() const { return visibleCount_; }
    const GUIFramePtr& getRow() const { return row_; }
    const GUIWidgetPtr& getLeftArrow() const { return leftArrow_; }
    const GUIWidgetPtr& getRightArrow() const { return rightArrow_; }
    const GUIWidgetPtr& getLeftArrowActive() const { return leftArrowActive_; }
    const GUIWidgetPtr& getRightArrowActive() const { return rightArrowActive_; }

    bool keepScrollOnResize = false;
    GUIWidgetPtr marker;
    int32_t markerTag = 0;

private:
    int32_t indexOf(const GUITab* tab) const;
    void setAllTabsVisible(bool visible);

    bool inSetSize_ = false;
    std::vector<std::shared_ptr<GUITab>> tabs_;
    std::string unselectedTileset_;
    std::string selectedTileset_;
    int32_t firstVisible_ = 0;
    int32_t visibleCount_ = 0;
    std::shared_ptr<GUITab> selectedTab_;
    GUIFramePtr row_;
    GUIWidgetPtr leftArrow_;
    GUIWidgetPtr rightArrow_;
    GUIWidgetPtr leftArrowActive_;
    GUIWidgetPtr rightArrowActive_;
    bool childrenAdded_ = false;
};

// The standard big tab panel with its four scroll arrows.
GUITabPanelPtr createTabScrollButtons(int32_t width);
// A caption strip to put beside or under a big tab panel.
GUIFramePtr createTabCaptionPanel(int32_t width, bool title);
