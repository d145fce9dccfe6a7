#include "screens/main/MainGUI.h"

#include "features/tooltips/GUIAltManager.h"
#include "screens/main/GUILoader.h"
#include "screens/main/GUIRenameWindow.h"
#include "screens/main/WidgetsHolder.h"

namespace {

// A window starts closed, and closes on every entry into the fight screen;
// on a return to the location screen only those not kept for it close.
template <class T, class Creator>
void mainGuiWindowRow(Modules::MainWindow::WidgetsHolder* holder, MainGUI::State state, std::shared_ptr<T>& member,
                      Creator creator)
{
    if (!member) {
        if (holder)
            holder->addWidget(member, creator);
        if (member)
            member->close();
        return;
    }
    if (state == MainGUI::StateFight || !member->hasFlag(WidgetFlag::ClosedInFight))
        member->close();
}

template <class T, class Creator, class... Extra>
void mainGuiPanelRow(Modules::MainWindow::WidgetsHolder* holder, std::shared_ptr<T>& member, Creator creator,
                     Extra... extra)
{
    if (!member && holder)
        holder->addWidget(member, creator, extra...);
}

} // namespace

void MainGUI::setupWidgets()
{
    auto* holder = holder_.get();
    if (!holder)
        return;
    guestRegistration_ = false;
    mainGuiWindowRow(holder, state_, popupFrame_, [] {
        auto frame = GUIFrame::create();
        frame->init_construct();
        frame->setAutoWidth(true);
        frame->setAutoHeight(true);
        return frame;
    });
    mainGuiPanelRow(holder, loader_, [] {
        auto loader = GUILoader::create();
        loader->close();
        return loader;
    });
    mainGuiWindowRow(holder, state_, renameWindow_, [] { return GUIRenameWindow::create(); });
    mainGuiPanelRow(holder, tooltipManager_, [] { return GUIAltManager::create(); });
}
