#include "features/character/GUIUserInfo.h"

#include "data/MountTpl.h"
#include "data/World.h"
#include "features/items/GUIPersWindow.h"

#include <algorithm>

std::shared_ptr<GUIUserInfo> GUIUserInfo::create(int32_t width, int32_t height, bool compareMode)
{
    auto panel = std::make_shared<GUIUserInfo>(width, height, compareMode);
    panel->init_construct();
    return panel;
}

GUIUserInfo::GUIUserInfo(int32_t width, int32_t height, bool compareMode) : compareMode_(compareMode)
{
    setSize(std::max(width, 0), std::max(height, 0));
    setFlag(WidgetFlag::Open, false);
    setVisible(false);
}

GUIUserInfo::~GUIUserInfo() = default;

void GUIUserInfo::showTab(int32_t tab, bool keepPage, bool showStats)
{
    currentTab_ = tab;
    if (!compareMode_ && characterWindow_)
        characterWindow_->setPresetsMode(false, std::string());
    if (!keepPage && tab >= FirstTab && tab <= LastTab) {
        selectedPage_ = tab;
        showStats_ = showStats;
    }
}

void GUIUserInfo::showFollowTarget(const TargetObjectVO& target)
{
    const std::string& subType = target.getSubType();
    if (subType != "selectDragon" && subType != "dragonTraining" && subType != "dragonTalents")
        return;
    dragonTarget_ = target;
}

void GUIUserInfo::clearFollowTarget() { dragonTarget_ = TargetObjectVO(); }

void GUIUserInfo::selectMount(int32_t mountId, bool fromList)
{
    (void)fromList;
    selectedMount_ = mountId;
}

int32_t GUIUserInfo::getShownMountTplId() const
{
    const auto& tpls = World::instance().getMountTpls();
    return tpls.find(selectedMount_) != tpls.end() ? selectedMount_ : 0;
}
