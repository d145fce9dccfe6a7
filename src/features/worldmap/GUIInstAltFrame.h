#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

// The instances of a world-map marker: one block per instance of the table
// "instanceTpls" in list order; the first unknown id ends the list.
class GUIInstAltFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIInstAltFrame> create(const std::vector<int32_t>& instIds);

    explicit GUIInstAltFrame(const std::vector<int32_t>& instIds);
    ~GUIInstAltFrame() override;
};
