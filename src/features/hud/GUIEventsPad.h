#pragma once

#include "gui/lists/GUIListPanel.h"

#include <memory>

// The horizontal pad of running events that hangs under the top panel.
class GUIEventsPad : public GUIListPanel {
public:
    static std::shared_ptr<GUIEventsPad> create();

    GUIEventsPad();
    ~GUIEventsPad() override;

    // The player's state or the running event changed: the pad lays out again.
    void refresh();
    int32_t getRefreshCount() const { return refreshCount_; }

private:
    int32_t refreshCount_ = 0;
};
