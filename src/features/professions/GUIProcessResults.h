#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <unordered_map>

// The results window of a finished process "processResultWindow": a content
// frame the window fills on the process results event.
class GUIProcessResults : public GUIWindow2 {
public:
    static std::shared_ptr<GUIProcessResults> create();

    GUIProcessResults();

    const GUIFramePtr& getContentFrame() const { return content_; }
    // A result that came while a fight was on screen waits for its end.
    void setPendingResults(bool pending) { pending_ = pending; }
    bool hasPendingResults() const { return pending_; }
    // Opens the window for the waiting result.
    void showPendingResults();

private:
    GUIFramePtr content_;
    std::unordered_map<int32_t, GUIWidgetPtr> cells_;
    bool pending_ = false;
};
