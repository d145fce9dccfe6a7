#include "screens/main/GameScreenView.h"

#include "features/character/GUIUserInfo.h"
#include "features/items/GUIPersWindow.h"
#include "features/ships/GUISeaDock.h"
#include "screens/main/MainGUI.h"

boost::optional<int32_t> GameScreenView::profileMountTplId() const
{
    const auto& pers = gui_.getPersWindow();
    if (!pers || !pers->getUserInfo())
        return boost::none;
    return pers->getUserInfo()->getShownMountTplId();
}

std::string GameScreenView::openShipKey() const
{
    return GUISeaDock::getOpenShipKey(gui_.getSeaDock().get());
}
