#include "features/arena/GUIArenaReminder.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIArenaReminder> GUIArenaReminder::create()
{
    auto widget = std::make_shared<GUIArenaReminder>();
    widget->init_construct();
    return widget;
}

GUIArenaReminder::GUIArenaReminder() : GUIWindow2("arenaReminder", 1, 0)
{
    setTitle(localizeText("Сражение"), 0);
    setStayOnTop(true);
    setHelpButtonVisible(false);
    setCloseButtonVisible(false);
    setAutoWidth(true);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    WindowShell::centre(*this);
    WindowShell::listenOnModel(this, {Evt::QueuesChanged, Evt::QueueInfo, Evt::QueueUpdated, Evt::QueueDeclined,
                                      Evt::UserState});
}
