#pragma once

#include "data/AmfLongMap.h"
#include "data/ItemData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A container of items keyed by item id: the player's bag or the items lying
// on the current location. The items are read through getItems() and changed
// only through the container's methods, which keep the index of the worn
// items.
class CpyItemsCL {
public:
    using Map = std::map<std::string, ItemData>;

    CpyItemsCL() = default;
    CpyItemsCL(const CpyItemsCL& other);
    CpyItemsCL& operator=(const CpyItemsCL& other);
    virtual ~CpyItemsCL() = default;

    virtual void clear();
    // Replaces the content by a copy; giving the container its own map
    // changes nothing.
    virtual void setItems(const Map& source);
    const Map& getItems() const { return items_; }
    // Stores a copy under the item's id, replacing an item of that id.
    virtual void addItem(const ItemData& item);
    virtual void putItem(const ItemData& item);
    virtual void removeItem(const std::string& id);
    const ItemData* findItem(const std::string& id) const;
    // The first item in id order whose template is tplId and, unless place is
    // empty, whose count at place is not 0. An item whose template the static
    // data lacks never matches.
    const ItemData* findItemByTpl(int32_t tplId, const std::string& place) const;
    // The sum of the counts at place of the items of that template.
    virtual int32_t countByTpl(int32_t tplId, const std::string& place) const;
    // Copies of the items whose count at place is above 0.
    virtual Map itemsAt(const std::string& place) const;
    // The worn items (a "slots" count other than 0), in id order.
    const std::vector<const ItemData*>& getWornItems() const { return worn_; }

    // The cells place uses: one per item with a count above 0 there or at its
    // partner place ("bag" and "auction" share cells); "noWeight" items take
    // none.
    static int32_t countItemsAt(const CpyItemsCL& items, const std::string& place);
    // The item worn in the tool slot, or null.
    static const ItemData* findEquippedTool(const CpyItemsCL& items);

    // The item's count at place; 0 when it has no entry there.
    static int32_t countAt(const ItemData& item, const std::string& place);
    // True when the item's template exists and has that id.
    static bool hasTemplate(const ItemData& item, int32_t tplId);

protected:
    // The stored item of that id, for a change that ends with refileWorn; null
    // when there is none.
    ItemData* findStoredItem(const std::string& id);
    // Files the stored item in the worn index or takes it out, as its counts
    // say now.
    void refileWorn(const ItemData& item);

private:
    void rebuildWorn();

    Map items_;
    std::vector<const ItemData*> worn_;
};

// The sell value of an amount of money: times "refundRate", and for a broken
// item times "brokenItemMult" to the fourth power.
float applyPriceFactors(int32_t amount, bool broken);
