#pragma once

#include "gui/lists/GUIPropertyPage.h"

#include <memory>

class ClanListProvider;
class GUIClanInfoWindow;
class GUIVirtualizedListPanel;

// The clan list page of the clan window: a virtualized list of the clans,
// fed by its ClanListProvider.
class GUIClanListPage : public GUIPropertyPage {
public:
    GUIClanListPage(GUIClanInfoWindow* owner, const std::shared_ptr<GUIPropertySheet>& sheet);
    ~GUIClanListPage() override;

    // Builds the list for the page's size and subscribes the page to its
    // clan events.
    void build(int32_t width, int32_t height);

    // The rows kept by the list: the page's height over 100 design pixels,
    // plus 10 design pixels' worth.
    static int32_t listCountFor(int32_t innerHeight, float scale);

    const std::shared_ptr<ClanListProvider>& getProvider() const { return provider_; }
    const std::shared_ptr<GUIVirtualizedListPanel>& getList() const { return list_; }
    int32_t getListCount() const { return listCount_; }

private:
    GUIClanInfoWindow* owner_ = nullptr;
    std::weak_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<ClanListProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    int32_t listCount_ = 0;
    GUIWidgetPtr search_;
    GUIWidgetPtr message_;
};
