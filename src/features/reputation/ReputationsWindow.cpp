#include "features/reputation/ReputationsWindow.h"

#include "app/Locale.h"
#include "data/Reputation.h"
#include "data/World.h"
#include "player/UserVO.h"

namespace Gui {
namespace Reputations {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

std::vector<const Reputation*> Window::collectShownReputations()
{
    const bool inClan = World::instance().getUser().getClanId() != 0;
    std::vector<const Reputation*> shown;
    for (const auto& entry : World::instance().getReputations()) {
        const Reputation& reputation = entry.second;
        if (reputation.notRep() || (reputation.isClanReputation() && !inClan))
            continue;
        shown.push_back(&reputation);
    }
    return shown;
}

Window::Window() : GUIWindow2("reputations", 2, 0), reputations_(collectShownReputations())
{
    setFlag(WidgetFlag::GroupMember, true);
    setSuperTitle(localizeText("Репутации"));
    setHelpButtonVisible(true);
    fitToScreen(2.0f);
}

} // namespace Reputations
} // namespace Gui

namespace Gui {
namespace Reputations {

void Window::requestRefresh(bool reloadList)
{
    refreshRows_ = true;
    if (reloadList)
        refreshList_ = true;
}

} // namespace Reputations
} // namespace Gui
