#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <memory>

// The task window "taskWindow": two thirds of the screen wide, three
// quarters high, centred; its content is built when it opens.
class GUITaskWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUITaskWindow> create();

    GUITaskWindow();

    // Closes the task hint bubbles and shows the task (opens the window when
    // it is closed).
    void showTask(int32_t taskId);
    // The task the window shows (0: none).
    int32_t getTaskId() const { return taskId_; }
    void setTaskId(int32_t id) { taskId_ = id; }
    // The player's state or the running event changed.
    void refresh() { ++refreshCount_; }
    int32_t getRefreshCount() const { return refreshCount_; }
    // A task changed (0: the task list as a whole); the last one announced.
    void updateForTask(int32_t taskId) { lastTaskUpdate_ = taskId; ++taskUpdates_; }
    int32_t getTaskUpdates() const { return taskUpdates_; }
    int32_t getLastTaskUpdate() const { return lastTaskUpdate_; }
    // The action of the window's confirm question, set when it asks.
    void setConfirmAction(std::function<void()> action) { confirmAction_ = std::move(action); }
    void runConfirmAction();

private:
    GUIWidgetPtr list_;
    GUIWidgetPtr details_;
    GUIWidgetPtr buttons_;
    int32_t taskId_ = 0;
    int32_t refreshCount_ = 0;
    int32_t taskUpdates_ = 0;
    int32_t lastTaskUpdate_ = -1;
    std::function<void()> confirmAction_;
    GUIWidgetPtr reward_;
};
