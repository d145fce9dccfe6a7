// MainGUI: small transient windows close when the player touches the screen
// outside them.

#include "screens/main/MainGUI.h"

#include "features/hud/GUIBuffsList.h"
#include "features/items/GUIItemInfo.h"
#include "features/items/GUILootPopup.h"
#include "features/tooltips/GUIProfAlt.h"
#include "fight/GUIAttackPanel.h"
#include "fight/GUIBotPanel.h"
#include "fight/GUIFightResults.h"
#include "gui/windows/GUIAlert.h"
#include "location/GUIAreaLinks.h"
#include "location/GUIFarmSeedWindow.h"
#include "location/GUIMinerWindow.h"
#include "location/GUINetWindow.h"
#include "location/GUITeleportDialog.h"
#include "features/quests/TutorialManager.h"
#include "location/GUITeleportItemBuyDialog.h"

namespace maingui_touches_detail {

template <class W>
bool openUnder(const std::shared_ptr<W>& widget, const cocos2d::CCPoint& p)
{
    return widget && widget->isOpen() && widget->hitTestPoint(p);
}

template <class W>
void closeIfOpenOutside(const std::shared_ptr<W>& widget, const cocos2d::CCPoint& p)
{
    if (widget && widget->isOpen() && !widget->hitTestPoint(p))
        widget->close();
}

} // namespace maingui_touches_detail

bool MainGUI::acceptsScreenTouch(const cocos2d::CCTouchSet& touches) const
{
    return isVisible() && isTouchEnabled() && !isHidden() && !touches.empty();
}

void MainGUI::closeOnTouchBegan(const cocos2d::CCPoint& p)
{
    namespace d = maingui_touches_detail;
    if (minerWindow_ && itemInfo_ && farmSeedWindow_ && minerWindow_->isOpen() && !minerWindow_->hitTestPoint(p) &&
        !d::openUnder(itemInfo_, p) && !d::openUnder(farmSeedWindow_, p))
        minerWindow_->close();
    d::closeIfOpenOutside(buffsList_, p);
}

bool MainGUI::onTouchEnded(const cocos2d::CCTouchSet& touches)
{
    namespace d = maingui_touches_detail;
    if (!acceptsScreenTouch(touches))
        return false;
    const cocos2d::CCPoint p = touchToGL(**touches.begin());
    const bool handled = GUIFrame::onTouchEnded(touches);
    // While a tutorial step is on screen, touches close nothing.
    if (!TutorialManager::instance().currentStep.empty())
        return handled;
    d::closeIfOpenOutside(lootPopup_, p);
    if (teleportDialog_ && teleportDialog_->closesOnOutsideTouch)
        d::closeIfOpenOutside(teleportDialog_, p);
    d::closeIfOpenOutside(teleportItemBuyDialog_, p);
    if (fightResults_ && !getChildren().empty() && getChildren().back() == fightResults_)
        d::closeIfOpenOutside(fightResults_, p);
    d::closeIfOpenOutside(botPanel_, p);
    d::closeIfOpenOutside(attackPanel_, p);
    d::closeIfOpenOutside(profAlt_, p);
    if (!d::openUnder(itemInfo_, p) && !d::openUnder(alert_, p))
        d::closeIfOpenOutside(farmSeedWindow_, p);
    if (!d::openUnder(itemInfo_, p))
        d::closeIfOpenOutside(netWindow_, p);
    if (areaLinks_ && !areaLinks_->hitTestPoint(p) && !d::openUnder(areaLinks_->getSubPanel(), p))
        areaLinks_->collapse();
    return handled;
}
