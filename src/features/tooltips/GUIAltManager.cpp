#include "features/tooltips/GUIAltManager.h"

#include "features/tooltips/GUIBaseAlt.h"
#include "features/tooltips/GUIExpAlt.h"
#include "features/tooltips/GUIHealAlt.h"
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
    if (type == "task")
        return GUITaskAlt::create(data);
    if (type == "text")
        return GUITextAlt::create(data);
    if (type == "userIcon" || type == "dragonIcon" || type == "mountIcon" || type == "fightUser")
        return GUIHealAlt::create(data);
    return nullptr;
}
