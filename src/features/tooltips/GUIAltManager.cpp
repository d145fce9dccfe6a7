#include "features/tooltips/GUIAltManager.h"

#include "features/tooltips/GUIBaseAlt.h"
#include "features/tooltips/GUICellAlt.h"
#include "features/tooltips/GUIExpAlt.h"
#include "features/tooltips/GUIHealAlt.h"
#include "features/tooltips/GUIInstAlt.h"
#include "features/tooltips/GUIProfessionAlt.h"
#include "features/tooltips/GUIShipAlt.h"
#include "features/tooltips/GUISimpleCellAlt.h"
#include "features/tooltips/GUITaskAlt.h"
#include "features/tooltips/GUITextAlt.h"
#include "features/tooltips/GUITimerAlt.h"
#include "screens/main/WindowShell.h"

namespace {

// Shared by every manager: ids stay unique across game screens.
int32_t gAltIdCounter = 0;

int32_t nextAltId()
{
    // Past the 32-bit range the count starts again at 1; 0 stays "none".
    gAltIdCounter = gAltIdCounter == INT32_MAX ? 1 : gAltIdCounter + 1;
    return gAltIdCounter;
}

// The item tooltip, or the pair of it and, greyed, the item it is compared
// with.
std::shared_ptr<GUIBaseAlt> createCellAlt(const EventParams& data)
{
    auto first = std::make_shared<GUICellAlt>(data);
    first->init_construct();
    const ItemData& compared = first->comparedItem();
    if (compared.getId().empty())
        return first;
    EventParams other;
    other["type"] = getAnyValue<std::string>(data, "type", std::string());
    other["place"] = getAnyValue<std::string>(data, "place", std::string());
    other["itemTplId"] = compared.getItemTplId();
    other["itemData"] = compared;
    other["compareItem"] = first->item();
    other["grey"] = true;
    auto second = std::make_shared<GUICellAlt>(other);
    second->init_construct();
    return GUICellAlt::createPair(first, second);
}

} // namespace

std::shared_ptr<GUIAltManager> GUIAltManager::create()
{
    auto m = std::make_shared<GUIAltManager>();
    m->init_construct();
    return m;
}

GUIAltManager::GUIAltManager()
{
    setFlag(WidgetFlag::StayOnTop, true);
    setTouchTransparent(true);
    setRaiseOnSelect(true);
    setSize(WindowShell::screenWidth(), WindowShell::screenHeight());
}

GUIAltManager::~GUIAltManager()
{
    current_.reset();
}

int32_t GUIAltManager::showAlt(cocos2d::CCNode* requester, const EventParams& data)
{
    if (currentId_ != 0)
        hideAlt(currentId_);
    current_ = createAlt(data);
    if (!current_)
        return 0;
    currentId_ = nextAltId();
    addWidget(current_, 0, 0.0f);
    current_->anchorToWidget(requester);
    return currentId_;
}

void GUIAltManager::hideAlt(int32_t id)
{
    if (id >= 0 && id != currentId_)
        return;
    if (current_) {
        removeWidget(current_, false);
        current_.reset();
    }
    currentId_ = 0;
}

std::shared_ptr<GUIBaseAlt> createAlt(const EventParams& data)
{
    const std::string type = getAnyValue<std::string>(data, "type", std::string());
    if (type == "timer")
        return GUITimerAlt::create(data);
    if (type == "exp" || type == "rank" || type == "rank2")
        return GUIExpAlt::create(data);
    if (type == "cell")
        return createCellAlt(data);
    if (type == "task")
        return GUITaskAlt::create(data);
    if (type == "text")
        return GUITextAlt::create(data);
    if (type == "userIcon" || type == "dragonIcon" || type == "mountIcon" || type == "fightUser")
        return GUIHealAlt::create(data);
    if (type == "ship")
        return GUIShipAlt::create(data);
    if (type == "inst")
        return GUIInstAlt::create(data);
    if (type == "profArea")
        return GUIProfessionAlt::create(data);
    if (type == "simpleCell")
        return GUISimpleCellAlt::create(data);
    return nullptr;
}
