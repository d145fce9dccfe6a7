#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <string>

class ActionPointer;

// The pointer beside a line of the task list: an arrow with the message's
// icon and its short text ("Новое задание", the progress of a goal). When it
// shows it reports itself open, which plays its open sound (none unless set).
class TaskListActionPointer : public GUIFrame {
public:
    static std::shared_ptr<TaskListActionPointer> create();

    TaskListActionPointer();
    ~TaskListActionPointer() override;

    void show(int32_t taskId, const std::string& icon, const std::string& text);

    int32_t getTaskId() const { return taskId_; }
    const std::string& getIcon() const { return icon_; }
    const std::string& getText() const { return text_; }
    int32_t getShowCount() const { return showCount_; }
    const std::shared_ptr<ActionPointer>& getArrow() const { return arrow_; }

private:
    std::shared_ptr<ActionPointer> arrow_;
    int32_t taskId_ = 0;
    std::string icon_;
    std::string text_;
    int32_t showCount_ = 0;
};
