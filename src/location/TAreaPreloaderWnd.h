#pragma once

#include "gui/core/GUIFrame.h"
#include "swf/TSWFLoader.h"

#include <memory>

// The location preloader "areaPreloader": a separate-layer overlay shown while
// a location loads; it starts hidden and closed.
class TAreaPreloaderWnd : public GUIFrame {
public:
    static std::shared_ptr<TAreaPreloaderWnd> create();

    TAreaPreloaderWnd();

    // The loader of the location's preview movie.
    TSWFLoader& getSwfLoader() { return swfLoader_; }

private:
    GUIWidgetPtr picture_;
    int64_t areaId_ = 0;
    GUIWidgetPtr progress_;
    GUIWidgetPtr movie_;
    TSWFLoader swfLoader_;
};
