#pragma once

#include <vector>

// Receives change notifications of an indexed collection.
template <typename Index>
class CollectionChangesListener {
public:
    enum class ChangeType : int {
        // The rows of these indices have new content; count and order kept.
        Update = 0,
        // Rows were added, removed or re-ordered, or everything changed.
        Reset = 1,
        // The selected row changed: its index is the first element.
        Selection = 2,
    };

    virtual ~CollectionChangesListener() = default;
    virtual void onCollectionChanged(ChangeType type, const std::vector<Index>& indices) = 0;
};
