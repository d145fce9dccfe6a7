#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The announcement that a collection is complete "collectionReadyWindow".
class GUICollectionReadyWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUICollectionReadyWindow> create();

    GUICollectionReadyWindow();

    // The completed collection the window announces.
    int32_t getCollectionId() const { return collectionId_; }
    void setCollectionId(int32_t id) { collectionId_ = id; }

private:
    GUIWidgetPtr content_;
    int32_t collectionId_ = 0;
};
