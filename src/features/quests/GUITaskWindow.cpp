#include "features/quests/GUITaskWindow.h"

#include "core/Model.h"
#include "gui/windows/GUIPopup.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUITaskWindow> GUITaskWindow::create()
{
    auto widget = std::make_shared<GUITaskWindow>();
    widget->init_construct();
    return widget;
}

GUITaskWindow::GUITaskWindow() : GUIWindow2("taskWindow", 1, 0)
{
    setHelpButtonVisible(true);
    setLayout(FrameLayout::Vertical, 0);
    setPadding(0, 0, 0, getPaddingTop());
    const int32_t W = WindowShell::screenWidth();
    const int32_t H = WindowShell::screenHeight();
    setSize(2 * W / 3, 3 * H / 4);
    setPosition(W / 2, H / 2, 3);
}

void GUITaskWindow::runConfirmAction()
{
    // Taken first: the action may ask again with a new one.
    std::function<void()> action = std::move(confirmAction_);
    confirmAction_ = nullptr;
    if (action)
        action();
}

void GUITaskWindow::showTask(int32_t taskId)
{
    // Type 18: the hint bubbles of tasks.
    EventParams closeBubbles;
    closeBubbles["type"] = Gui::PopupType(18);
    Model::instance()->queueEvent(Evt::OpenWindow, closeBubbles);
    taskId_ = taskId;
    setTag(taskId);
    if (isOpen())
        refresh();
    else
        open();
}
