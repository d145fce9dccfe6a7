#pragma once

#include "gui/lists/ItemsProvider.h"

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

class GUIWidget;

// A cache of row widgets over an ItemsProvider: rows are fetched a page at a
// time and at most maxPages pages are kept, least recently used dropped
// first. Provider changes update the cache and then go downstream.
class VirtualizedVector : public CollectionChangesListener<int> {
public:
    using Row = std::shared_ptr<GUIWidget>;
    using Rows = std::vector<Row>;

    VirtualizedVector(int32_t pageSize, int32_t maxPages, std::shared_ptr<ItemsProvider> provider);
    ~VirtualizedVector() override;
    VirtualizedVector(const VirtualizedVector&) = delete;
    VirtualizedVector& operator=(const VirtualizedVector&) = delete;

    void onCollectionChanged(ChangeType type, const std::vector<int>& indices) override;
    virtual void requestPage(int32_t page);
    virtual void storePage(int32_t page, const Rows& rows);
    virtual void loadPage(int32_t page);
    // The row at a position of a cached page.
    virtual Row& itemAt(int32_t page, int32_t position);
    void trim();

    // Reads row i: requests its page and at most one neighbour, trims, and
    // returns the row (empty outside the provider's range).
    Row read(int32_t index);
    // Re-reads the provider's row count.
    int32_t readRowCount();
    // Drops every page and forgets the row count.
    void dropAll();

    int32_t getRowCount() const { return rowCount_; }
    int32_t getPageSize() const { return pageSize_; }
    int32_t getMaxPages() const { return maxPages_; }
    int32_t cachedPageCount() const { return int32_t(pages_.size()); }
    bool isCached(int32_t page) const { return pageIndex_.count(page) != 0; }
    // Page numbers, most recently used first.
    std::vector<int32_t> cachedPages() const;
    const std::shared_ptr<ItemsProvider>& getProvider() const { return provider_; }
    void setDownstream(CollectionChangesListener<int>* downstream) { downstream_ = downstream; }
    // Calls fn(row) for every non-empty row of every cached page.
    template <typename Fn>
    void forEachCachedRow(Fn fn) const
    {
        for (const auto& node : pages_)
            for (const auto& row : node.rows)
                if (row)
                    fn(row);
    }

private:
    struct PageNode {
        int32_t page;
        Rows rows;
    };
    using PageList = std::list<PageNode>;

    void dropPage(int32_t page);

    int32_t rowCount_ = -1;
    int32_t pageSize_ = 1;
    int32_t maxPages_ = 1;
    PageList pages_;
    std::unordered_map<int32_t, PageList::iterator> pageIndex_;
    std::shared_ptr<ItemsProvider> provider_;
    CollectionChangesListener<int>* downstream_ = nullptr;
};
