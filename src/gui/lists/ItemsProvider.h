#pragma once

#include "gui/lists/CollectionChangesListener.h"

#include <memory>

class GUIWidget;

// The data source of a virtualized list: hands out row widgets by index and
// tells its listener (the page cache) about changes.
class ItemsProvider {
public:
    virtual ~ItemsProvider() = default;

    virtual int size() = 0;
    // The row widget of the index; empty for an index outside 0..size - 1.
    virtual std::shared_ptr<GUIWidget> get(const int& index) = 0;
    virtual void selectRow(const std::shared_ptr<GUIWidget>& row) { (void)row; }
    virtual void deselectRow(const std::shared_ptr<GUIWidget>& row) { (void)row; }
    // Drops the provider's own entries; called by the list's owner.
    virtual void clear() {}

    CollectionChangesListener<int>* getListener() const { return listener_; }
    void setListener(CollectionChangesListener<int>* listener) { listener_ = listener; }

protected:
    // Passes a change on to the listener when one is set.
    void notify(CollectionChangesListener<int>::ChangeType type, const std::vector<int>& indices)
    {
        if (listener_)
            listener_->onCollectionChanged(type, indices);
    }

private:
    CollectionChangesListener<int>* listener_ = nullptr;
};
