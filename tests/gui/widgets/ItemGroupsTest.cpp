#include "data/ItemGroup.h"
#include "data/ItemKind.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "gui/widgets/ItemGroups.h"

#include <gtest/gtest.h>

namespace {

core::Amf row(std::initializer_list<std::pair<const char*, int32_t>> fields)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& f : fields)
        v[f.first] = core::Amf(f.second);
    return v;
}

TEST(ItemGroups, OrderedByGroupOrderThenIdWithUnknownGroupsLast)
{
    World& w = World::instance();
    AmfLongMap<ItemGroup> groups;
    groups[10] = ItemGroup::fromAmf(row({{"id", 10}, {"order", 2}}));
    groups[11] = ItemGroup::fromAmf(row({{"id", 11}, {"order", 1}}));
    groups[12] = ItemGroup::fromAmf(row({{"id", 12}, {"order", 1}})); // same order as 11
    w.setItemGroups(std::move(groups));
    AmfLongMap<ItemKind> kinds;
    const std::pair<int32_t, int32_t> kindGroups[] = {{1, 10}, {2, 11}, {3, 12}, {4, 0}, {5, 99}};
    for (const auto& k : kindGroups)
        kinds[k.first] = ItemKind::fromAmf(row({{"id", k.first}, {"groupId", k.second}}));
    w.setItemKinds(std::move(kinds));
    AmfLongMap<ItemTpl> tpls;
    // template id -> kind id; template 108 has no kind record.
    const std::pair<int32_t, int32_t> tplKinds[] = {{101, 1}, {102, 2}, {103, 1}, {104, 3}, {105, 4},
                                                    {106, 5}, {107, 2}, {108, 77}};
    for (const auto& t : tplKinds)
        tpls[t.first] = ItemTpl::fromAmf(row({{"id", t.first}, {"kindId", t.second}}));
    w.setItemTpls(std::move(tpls));

    const ItemTplGroups got = groupItemTplsByItemGroup({107, 106, 105, 104, 103, 102, 101, 108, 999});
    const ItemTplGroups want = {{11, {102, 107}}, {12, {104}}, {10, {101, 103}}, {0, {105}}, {99, {106}}};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(groupItemTplsByItemGroup({}).empty());

    w.setItemGroups({});
    w.setItemKinds({});
    w.setItemTpls({});
}

} // namespace
