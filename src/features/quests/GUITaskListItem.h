#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

class TaskListActionPointer;

// One line of the task list, tagged with its task's id, with the pointer
// beside it and what the pointer has already said about the task.
class GUITaskListItem : public GUIFrame {
public:
    static std::shared_ptr<GUITaskListItem> create(int32_t taskId);

    GUITaskListItem();
    ~GUITaskListItem() override;

    int32_t getTaskId() const { return taskId_; }
    const std::shared_ptr<TaskListActionPointer>& getPointer() const { return pointer_; }
    // The line's content reads its task again.
    void refreshContent() { ++contentRefreshes_; }
    int32_t getContentRefreshes() const { return contentRefreshes_; }

    // The followed goal last announced, and whether the new-task and
    // task-done messages have been shown.
    int32_t shownFollowedGoal = 0;
    bool newMessageShown = false;
    bool doneMessageShown = false;

private:
    int32_t taskId_ = 0;
    std::shared_ptr<TaskListActionPointer> pointer_;
    int32_t contentRefreshes_ = 0;
};
