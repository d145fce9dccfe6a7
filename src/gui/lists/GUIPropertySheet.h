#pragma once

#include "gui/core/GUIFrame.h"

class GUIPropertyPage;
class GUIPropertySheet;
class GUITab;
class GUITabPanel;
using GUIPropertySheetPtr = std::shared_ptr<GUIPropertySheet>;

// Tabbed pages: a big tab row on top, an optional caption strip, and one
// page shown at a time below them. Pages load when shown and unload when
// replaced.
class GUIPropertySheet : public GUIFrame {
public:
    static GUIPropertySheetPtr create(const cocos2d::CCSize& size, bool withCaption, int32_t tabPanelRightPadding);

    ~GUIPropertySheet() override;

    void setSize(int32_t w, int32_t h) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void addPage(const std::shared_ptr<GUIPropertyPage>& page, int32_t labelWidth, const std::string& tooltip,
                 float delay);
    void addPageAndShow(const std::shared_ptr<GUIPropertyPage>& page, const std::string& tooltip);
    void showPage(const std::shared_ptr<GUIPropertyPage>& page);
    void selectPage(const std::shared_ptr<GUIPropertyPage>& page);
    void removePage(const std::shared_ptr<GUIPropertyPage>& page);
    std::shared_ptr<GUIPropertyPage> getPageByTag(int32_t tag) const;
    void reloadCurrentPage();

    const std::shared_ptr<GUITabPanel>& getTabPanel() const { return tabPanel_; }
    const std::shared_ptr<GUIPropertyPage>& getCurrentPage() const { return currentPage_; }
    const GUIFramePtr& getPageContainer() const { return pageContainer_; }
    const GUIFramePtr& getCaptionPanel() const { return captionPanel_; }

private:
    std::shared_ptr<GUITab> tabOf(const std::shared_ptr<GUIPropertyPage>& page) const;

    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUIPropertyPage> currentPage_;
    GUIFramePtr pageRow_;
    GUIFramePtr pageContainer_;
    GUIFramePtr captionPanel_;
};
