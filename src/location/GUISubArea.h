#pragma once

#include "gui/core/GUIFrame.h"
#include "swf/TSWFLoader.h"

#include <memory>

// The sub-location view of the sub-location window: drawn at twice the GUI
// scale, clipped to its frame, the target of its own children's actions.
class GUISubArea : public GUIFrame {
public:
    static std::shared_ptr<GUISubArea> create();

    GUISubArea();
    ~GUISubArea() override;

    // The factor by which touch positions are divided to reach the scene.
    float getDrawScale() const { return drawScale_; }
    // The loader of the sub-location's movie.
    TSWFLoader& getSwfLoader() { return swfLoader_; }

private:
    int32_t areaId_ = 0;
    GUIWidgetPtr background_;
    GUIWidgetPtr objects_;
    TSWFLoader swfLoader_;
    float drawScale_ = 1.0f;
};
