#pragma once

#include "gui/core/GUIFrame.h"

#include <vector>

namespace guitest {

// One delivered widget action.
struct Received {
    GUIWidget* sender;
    int32_t id;
    Evt evt;
    WidgetParam param;
    int frame;
};

// A frame that records every action delivered to it, with the frame number
// the test keeps in `clock`.
class Recorder : public GUIFrame {
public:
    static std::shared_ptr<Recorder> make(int32_t w = 0, int32_t h = 0)
    {
        auto r = std::make_shared<Recorder>();
        r->setSize(w, h);
        return r;
    }
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override
    {
        received.push_back(Received{sender, id, evt, param, clock ? *clock : 0});
    }
    std::vector<Evt> codes() const
    {
        std::vector<Evt> out;
        for (auto& r : received)
            out.push_back(r.evt);
        return out;
    }
    std::vector<Received> received;
    const int* clock = nullptr;
};

// A plain widget of a size at a position, touch enabled.
inline GUIWidgetPtr makeWidget(int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto widget = GUIWidget::create();
    widget->setSize(w, h);
    widget->setPosition(x, y, 0x24);
    return widget;
}

} // namespace guitest
