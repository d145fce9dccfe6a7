#include "features/quests/GUITaskWindow.h"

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
