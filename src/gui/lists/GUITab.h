#pragma once

#include "gui/core/GUIFrame.h"

class GUITab;
using GUITabPtr = std::shared_ptr<GUITab>;

// One tab of a tab panel: a content widget on a nine-slice background with an
// unselected look (attached node 0) and a selected look (node 1). Its
// identity is its node tag.
class GUITab : public GUIFrame {
public:
    static GUITabPtr create(const GUIWidgetPtr& content);

    explicit GUITab(const GUIWidgetPtr& content);
    ~GUITab() override;

    void setSelected(bool selected) override;
    void setTouchEnabled(bool enabled) override;

    void setContent(const GUIWidgetPtr& content);
    // Applies the two looks now (delay 0) or as a deferred action.
    void setTilesets(const std::string& unselected, const std::string& selected, float delay);

    const GUIWidgetPtr& getContent() const { return content_; }
    // A free slot for the owner (the property sheet keeps the tab's page here).
    GUIWidgetPtr page;

private:
    void applyTilesets(const std::string& unselected, const std::string& selected);

    GUIWidgetPtr content_;
};
