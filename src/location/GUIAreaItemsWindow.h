#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUIAreaItemsBag;

// The list of items lying on the location "areaItemsWindow".
class GUIAreaItemsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaItemsWindow> create();

    GUIAreaItemsWindow();

    const std::shared_ptr<GUIAreaItemsBag>& getBag() const { return bag_; }

private:
    std::shared_ptr<GUIAreaItemsBag> bag_;
};
