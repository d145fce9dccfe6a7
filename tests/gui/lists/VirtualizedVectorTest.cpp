#include "gui/core/GUIWidget.h"
#include "gui/lists/VirtualizedVector.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using Change = CollectionChangesListener<int>::ChangeType;

// A provider of `count` rows that records every index asked for and keeps
// one widget per index.
class RecordingProvider : public ItemsProvider {
public:
    explicit RecordingProvider(int count) : count(count) {}
    int size() override { return count; }
    std::shared_ptr<GUIWidget> get(const int& index) override
    {
        asked.push_back(index);
        if (index < 0 || index >= count)
            return nullptr;
        auto& w = widgets[index];
        if (!w)
            w = GUIWidget::create();
        return w;
    }
    void send(Change type, const std::vector<int>& indices) { notify(type, indices); }
    int count;
    std::vector<int> asked;
    std::map<int, std::shared_ptr<GUIWidget>> widgets;
};

struct Downstream : CollectionChangesListener<int> {
    void onCollectionChanged(ChangeType type, const std::vector<int>& indices) override
    {
        calls.push_back({type, indices});
    }
    std::vector<std::pair<ChangeType, std::vector<int>>> calls;
};

std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

TEST(VirtualizedVectorTest, ReadsPagesWithOneNeighbourAndDropsLeastRecentlyUsed)
{
    struct Case {
        int pageSize, maxPages, count;
        std::vector<int> reads;
        std::vector<int32_t> pagesAfter; // most recent first
        std::vector<int> askedByLastRead;
    };
    const std::vector<Case> cases = {
        // Row 17: page 1, then page 2 (position 7 > 5, 1 < 25 / 10); rows
        // 20..29 asked whatever the count is.
        {10, 3, 25, {17}, {2, 1}, range(10, 29)},
        // Row 12: page 1, then page 0 (position 2 < 5).
        {10, 3, 25, {12}, {0, 1}, [] {
             auto v = range(10, 19);
             auto w = range(0, 9);
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }()},
        // Page size 1: no neighbour ever.
        {1, 15, 30, {0, 5}, {5, 0}, {5}},
        // Pages 0..2 cached, row 55 (position 5: no neighbour) drops the oldest.
        {10, 3, 100, {0, 15, 25, 55}, {5, 2, 1}, range(50, 59)},
        // Outside the rows: an empty row and no neighbour past the end.
        {10, 3, 5, {8}, {0}, range(0, 9)},
    };
    for (const auto& c : cases) {
        auto provider = std::make_shared<RecordingProvider>(c.count);
        VirtualizedVector cache(c.pageSize, c.maxPages, provider);
        std::shared_ptr<GUIWidget> last;
        for (int r : c.reads) {
            provider->asked.clear();
            last = cache.read(r);
        }
        EXPECT_EQ(cache.cachedPages(), c.pagesAfter) << "pageSize " << c.pageSize << " read " << c.reads.back();
        EXPECT_EQ(provider->asked, c.askedByLastRead) << "read " << c.reads.back();
        if (c.reads.back() < c.count) {
            EXPECT_EQ(last, provider->widgets[c.reads.back()]);
        } else {
            EXPECT_FALSE(last);
        }
    }
}

TEST(VirtualizedVectorTest, CachedRowsAreHandedOutAgainWithoutAskingTheProvider)
{
    auto provider = std::make_shared<RecordingProvider>(100);
    VirtualizedVector cache(10, 3, provider);
    auto first = cache.read(3);
    const auto askedOnce = provider->asked.size();
    EXPECT_EQ(cache.read(3), first);
    EXPECT_EQ(cache.read(4), first == nullptr ? nullptr : provider->widgets[4]);
    EXPECT_EQ(provider->asked.size(), askedOnce);
}

TEST(VirtualizedVectorTest, ChangesUpdateTheCacheAndGoDownstream)
{
    struct Case {
        const char* name;
        std::vector<int> cachedReads;
        Change type;
        std::vector<int> indices;
        std::vector<int> passed;
        std::vector<int32_t> pagesAfter;
    };
    const std::vector<Case> cases = {
        {"update of an uncached page", {5}, Change::Update, {42}, {}, {0}},
        {"update inside one page drops it once", {5}, Change::Update, {3, 4}, range(0, 9), {}},
        {"update of two pages", {15, 25}, Change::Update, {21, 12}, [] {
             auto v = range(20, 29);
             auto w = range(10, 19);
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }(), {}},
        {"reset drops all and passes an empty list", {15}, Change::Reset, {1, 2}, {}, {}},
        {"selection keeps the pages", {5}, Change::Selection, {7}, {7}, {0}},
    };
    for (const auto& c : cases) {
        auto provider = std::make_shared<RecordingProvider>(100);
        VirtualizedVector cache(10, 3, provider);
        Downstream down;
        cache.setDownstream(&down);
        for (int r : c.cachedReads)
            cache.read(r);
        provider->send(c.type, c.indices);
        ASSERT_EQ(down.calls.size(), 1u) << c.name;
        EXPECT_EQ(down.calls[0].first, c.type) << c.name;
        EXPECT_EQ(down.calls[0].second, c.passed) << c.name;
        EXPECT_EQ(cache.cachedPages(), c.pagesAfter) << c.name;
        if (c.type == Change::Reset) {
            EXPECT_EQ(cache.getRowCount(), -1) << c.name;
        }
    }
    // Unknown change kinds do nothing.
    auto provider = std::make_shared<RecordingProvider>(10);
    VirtualizedVector cache(10, 3, provider);
    Downstream down;
    cache.setDownstream(&down);
    cache.read(1);
    cache.onCollectionChanged(Change(7), {1});
    EXPECT_TRUE(down.calls.empty());
    EXPECT_EQ(cache.cachedPageCount(), 1);
}

TEST(VirtualizedVectorTest, ProviderOutlivingTheCacheNotifiesNobody)
{
    auto provider = std::make_shared<RecordingProvider>(10);
    {
        VirtualizedVector cache(10, 3, provider);
        EXPECT_EQ(provider->getListener(), &cache);
    }
    EXPECT_EQ(provider->getListener(), nullptr);
    provider->send(Change::Reset, {});

    // A second cache over the same provider keeps its link when the first dies.
    auto a = std::make_unique<VirtualizedVector>(10, 3, provider);
    VirtualizedVector b(10, 3, provider);
    a.reset();
    EXPECT_EQ(provider->getListener(), &b);
}

TEST(VirtualizedVectorTest, PageBoundsAreRaisedToWhatReadAheadNeeds)
{
    auto provider = std::make_shared<RecordingProvider>(10);
    VirtualizedVector a(10, 0, provider);
    EXPECT_EQ(a.getMaxPages(), 2);
    VirtualizedVector b(1, 0, provider);
    EXPECT_EQ(b.getMaxPages(), 1);
    VirtualizedVector c(0, 5, provider);
    EXPECT_EQ(c.getPageSize(), 1);
    EXPECT_FALSE(c.read(-3));
}

} // namespace
