#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class GUIOptions;
class GUIPropertyPage;
class GUIPageSwitcher;
using GUIPageSwitcherPtr = std::shared_ptr<GUIPageSwitcher>;

// Shows one page at a time out of its pages, following the selection of an
// option group whose items stand for the pages. The group is held weakly:
// without it the switcher keeps its current page.
class GUIPageSwitcher : public GUIFrame {
public:
    static GUIPageSwitcherPtr create(int32_t width, int32_t height, const std::shared_ptr<GUIOptions>& options);

    GUIPageSwitcher(int32_t width, int32_t height);
    ~GUIPageSwitcher() override;

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Each page once; the first one added is shown at once.
    void addPage(const std::shared_ptr<GUIPropertyPage>& page);
    void showPage(const std::shared_ptr<GUIPropertyPage>& page);
    // Points the group's marker at the option of the page.
    void markPage(const std::shared_ptr<GUIPropertyPage>& page);

    const std::shared_ptr<GUIPropertyPage>& getCurrentPage() const { return current_; }
    const std::vector<std::shared_ptr<GUIPropertyPage>>& getPages() const { return pages_; }

    // The look flag handed to the group's createItem.
    bool lightItemLook = true;

private:
    std::shared_ptr<GUIPropertyPage> current_;
    std::vector<std::shared_ptr<GUIPropertyPage>> pages_;
    std::weak_ptr<GUIOptions> options_;
};
