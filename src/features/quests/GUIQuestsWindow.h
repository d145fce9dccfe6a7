#pragma once

#include "gui/windows/GUIWindow2.h"

#include <cstdint>
#include <memory>
#include <string>

// The quest journal "taskslog"; its own deferred construction builds the
// journal's content.
class GUIQuestsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIQuestsWindow> create();

    GUIQuestsWindow();

    // The task view of the journal, made with its content (empty before).
    const GUIWidgetPtr& getTaskView() const { return details_; }
    void setTaskView(GUIWidgetPtr view) { details_ = std::move(view); }
    // The task type the journal displays; showing it again refills the view.
    int32_t getShownTaskType() const { return selected_; }
    void setShownTaskType(int32_t type) { selected_ = type; }
    void showTaskType(int32_t type);
    int32_t getTaskTypeShows() const { return taskTypeShows_; }
    // The header label over the view ("" until a type is shown).
    void setHeaderTitle(const std::string& title) { headerTitle_ = title; }
    const std::string& getHeaderTitle() const { return headerTitle_; }

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr list_;
    GUIWidgetPtr details_;
    GUIWidgetPtr emptyLabel_;
    GUIWidgetPtr buttons_;
    int32_t selected_ = 0;
    int32_t taskTypeShows_ = 0;
    std::string headerTitle_;
};
