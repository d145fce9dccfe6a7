#include "core/Amf.h"
#include "data/MountTpl.h"
#include "data/World.h"
#include "features/character/GUIUserInfo.h"
#include "player/TargetObjectVO.h"

#include <gtest/gtest.h>

namespace {

TEST(GUIUserInfoTest, ShowTabRecordsEveryTabAndSelectsOnlyThePagesOneToEight)
{
    auto info = GUIUserInfo::create(300, -20, false);
    EXPECT_EQ(info->getWidth(), 300);
    EXPECT_EQ(info->getHeight(), 0);
    EXPECT_FALSE(info->isOpen());
    EXPECT_EQ(info->getCurrentTab(), 0);
    struct Case {
        int32_t tab;
        bool keepPage;
        bool stats;
        int32_t page; // the selected page afterwards
    };
    const Case cases[] = {
        {1, false, false, 1}, {4, false, true, 4}, {8, false, false, 8}, {0, false, false, 8},
        {9, false, false, 8}, {-1, false, false, 8}, {2, true, false, 8}, {2, false, false, 2},
    };
    for (const Case& c : cases) {
        info->showTab(c.tab, c.keepPage, c.stats);
        EXPECT_EQ(info->getCurrentTab(), c.tab) << c.tab;
        EXPECT_EQ(info->getSelectedPage(), c.page) << c.tab;
    }
}

TEST(GUIUserInfoTest, DragonTargetsAndTheShownMount)
{
    auto info = GUIUserInfo::create(100, 100, true);
    struct Case {
        const char* subType;
        bool kept;
    };
    for (const Case& c : {Case{"selectDragon", true}, Case{"dragonTraining", true}, Case{"dragonTalents", true},
                          Case{"findInBag", false}, Case{"", false}}) {
        info->clearFollowTarget();
        TargetObjectVO target;
        target.setSubType(c.subType);
        target.setIds({4});
        info->showFollowTarget(target);
        EXPECT_EQ(info->getDragonTarget().getSubType(), c.kept ? c.subType : "") << c.subType;
    }
    info->clearFollowTarget();
    EXPECT_TRUE(info->getDragonTarget().getIds().empty());

    AmfLongMap<MountTpl> mounts;
    core::Amf row = core::Amf::makeArray();
    row["id"] = core::Amf(7);
    mounts[7] = MountTpl::fromAmf(row);
    World::instance().setMountTpls(std::move(mounts));
    for (const auto& [selected, shown] : {std::pair<int32_t, int32_t>{7, 7}, {8, 0}, {0, 0}}) {
        info->selectMount(selected, false);
        EXPECT_EQ(info->getSelectedMount(), selected);
        EXPECT_EQ(info->getShownMountTplId(), shown) << selected;
    }
    World::instance().setMountTpls({});
}

} // namespace
