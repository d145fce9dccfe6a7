#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <memory>
#include <string>

// The auction window "auction": its pages are built on its first opening;
// the reload flag, set at construction, has that opening reload the current
// page.
class GUIAuction : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAuction> create();

    GUIAuction();

    bool reloadsOnOpen() const { return reloadOnOpen_; }

    // The pages are made once, on the first opening that needs them.
    bool isBuilt() const { return built_; }
    void setupWidgets() { built_ = true; }
    // Opens the window on its buy page for the item template.
    void openBuyPage(int32_t itemTplId);
    // Opens the window on the lot creation for the item (empty: none chosen
    // yet) at the buyout price.
    void openCreateLot(const std::string& itemId, int32_t price, bool fromFollow);

    enum class Page { None, Buy, CreateLot };
    Page getPage() const { return page_; }
    int32_t getBuyTemplate() const { return targetId_; }
    const std::string& getLotItemId() const { return lotItemId_; }
    int32_t getLotPrice() const { return lotPrice_; }
    // The lot table of the lot page shows the follow marks again; nothing
    // while the page has no table.
    void refreshLotTable();
    int32_t getLotTableRefreshes() const { return lotTableRefreshes_; }

    // What a followed task goal asks of the auction, with the buyout price
    // its client data names (0 when none).
    TargetObjectVO followTarget;
    int32_t followPrice = 0;

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr buyPage_;
    GUIWidgetPtr sellPage_;
    int32_t targetId_ = 0;
    int32_t targetKind_ = 0;
    bool reloadOnOpen_ = true;
    bool built_ = false;
    Page page_ = Page::None;
    std::string lotItemId_;
    int32_t lotPrice_ = 0;
    int32_t lotTableRefreshes_ = 0;
};
