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

private:
    GUIFramePtr content_;
    std::unordered_map<int32_t, GUIWidgetPtr> cells_;
};
