#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The quest journal "taskslog"; its own deferred construction builds the
// journal's content.
class GUIQuestsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIQuestsWindow> create();

    GUIQuestsWindow();

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr list_;
    GUIWidgetPtr details_;
    GUIWidgetPtr emptyLabel_;
    GUIWidgetPtr buttons_;
    int32_t selected_ = 0;
};
