#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

class AreaMap;

// A frame that shows a location scene: the location screen owns its scene,
// the sub-location view shows the location screen's.
class GUIArea : public GUIFrame {
public:
    explicit GUIArea(std::shared_ptr<AreaMap> areaMap);
    // The frame of the given size (no layout, content centred, touches pass
    // through) showing the scene.
    GUIArea(int32_t width, int32_t height, std::shared_ptr<AreaMap> areaMap);
    ~GUIArea() override;

    const std::shared_ptr<AreaMap>& getAreaMap() const { return areaMap_; }

private:
    std::shared_ptr<AreaMap> areaMap_;
};
