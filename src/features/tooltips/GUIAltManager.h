#pragma once

#include "core/EventParams.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>

// The tooltip layer of the main window: a full-screen, touch-transparent,
// stay-on-top frame that shows one tooltip at a time near a widget, built
// from the widget's tooltip data ("type" selects the kind).
class GUIAltManager : public GUIFrame {
public:
    static std::shared_ptr<GUIAltManager> create();

    GUIAltManager();
    ~GUIAltManager() override;

    // Hides the current tooltip, shows one for the widget and returns its id.
    virtual int32_t showAlt(GUIWidget* widget, const EventParams& data);
    // Hides the current tooltip when its id is id; a negative id hides any.
    virtual void hideAlt(int32_t id);

    int32_t currentId() const { return currentId_; }
    const EventParams& currentData() const { return currentData_; }

private:
    bool shown_ = false;
    GUIWidgetPtr tooltip_;
    int32_t nextId_ = 1;
    int32_t currentId_ = 0;
    EventParams currentData_;
};
