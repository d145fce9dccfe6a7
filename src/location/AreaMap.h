#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// The scene of the current location. The location screen makes one and the
// sub-location window shows the same one; its map objects come with the
// location's own loading.
class AreaMap : public GUIFrame {
public:
    static std::shared_ptr<AreaMap> create();

    AreaMap();
    ~AreaMap() override;
};
