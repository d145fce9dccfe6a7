#pragma once

#include "core/EventParams.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

class GUIBaseAlt;

// The tooltip layer of the main window: a full-screen, touch-transparent,
// stay-on-top frame that shows one tooltip at a time near a widget, built
// from the widget's tooltip data ("type" selects the kind).
class GUIAltManager : public GUIFrame {
public:
    static std::shared_ptr<GUIAltManager> create();

    GUIAltManager();
    ~GUIAltManager() override;

    // Hides the current tooltip, shows one built from the data and returns
    // its id: the next value of a process-wide counter, never reused. 0 when
    // the data makes no tooltip.
    virtual int32_t showAlt(cocos2d::CCNode* requester, const EventParams& data);
    // Hides the current tooltip when id is its id; a negative id hides any.
    virtual void hideAlt(int32_t id);

    int32_t currentId() const { return currentId_; }
    const std::shared_ptr<GUIBaseAlt>& currentAlt() const { return current_; }

private:
    std::shared_ptr<GUIBaseAlt> current_;
    int32_t currentId_ = 0;
};

// The tooltip of the data's kind ("type", matched exactly); empty for any
// other type.
std::shared_ptr<GUIBaseAlt> createAlt(const EventParams& data);
