#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The task window "taskWindow": two thirds of the screen wide, three
// quarters high, centred; its content is built when it opens.
class GUITaskWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUITaskWindow> create();

    GUITaskWindow();

    // The task the window shows (0: none).
    int32_t getTaskId() const { return taskId_; }
    void setTaskId(int32_t id) { taskId_ = id; }

private:
    GUIWidgetPtr list_;
    GUIWidgetPtr details_;
    GUIWidgetPtr buttons_;
    int32_t taskId_ = 0;
    GUIWidgetPtr reward_;
};
