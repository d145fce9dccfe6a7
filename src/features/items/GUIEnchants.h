#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class EnchantsInfo;
class ItemData;
#include <string>

// The enchant window "enchants"; its pages are built by its own code.
class GUIEnchants : public GUIWindow2 {
public:
    static std::shared_ptr<GUIEnchants> create();

    GUIEnchants();

    // The selection the meta actions work on: the item (empty: none), the
    // row of its meta and the meta's item template.
    void select(const std::string& itemId, int32_t row, int32_t metaTplId);
    const std::string& getSelectedItemId() const { return selectedItemId_; }
    int32_t getSelectedRow() const { return selectedRow_; }
    int32_t getSelectedMetaTplId() const { return selectedMetaTplId_; }

    // The item the window enchants (a copy); its pending record starts as
    // the item's own enchant record.
    void setItem(const ItemData& item);
    // Takes the item and opens the window on it.
    void openWithItem(const ItemData& item);
    const ItemData* getItem() const { return item_.get(); }
    const EnchantsInfo& getPending() const;
    // Plans the meta into its slot: the first hand first, for a two-handed
    // weapon the second when the first is taken or already planned; an
    // occupied slot says so in the alert.
    void addMeta(int32_t metaTplId);
    // A planned meta (pending) leaves the plan; a meta the item carries asks
    // for confirmation (alert tag -122) with the cost of its removal.
    void removeMeta(int32_t metaTplId, bool pending, int32_t hand);
    // The money that removing a meta of the price costs: the integer part of
    // the refund rate times the price, bounded to 64 bits.
    static int64_t metaRemovalCost(double refundRate, int32_t price);

private:
    bool acceptsMeta(int32_t metaTplId) const;
    std::unique_ptr<ItemData> item_;
    std::unique_ptr<EnchantsInfo> pending_;
    GUIWidgetPtr sheet_;
    GUIWidgetPtr itemCell_;
    GUIWidgetPtr slots_;
    GUIWidgetPtr metas_;
    int64_t itemId_ = 0;
    std::string selectedItemId_;
    int32_t selectedRow_ = 0;
    int32_t selectedMetaTplId_ = 0;
};
