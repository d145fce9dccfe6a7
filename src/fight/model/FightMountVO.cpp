#include "fight/model/FightMountVO.h"

#include "data/MountTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "protocol/BaseEvent.h"

std::shared_ptr<FightMountVO> FightMountVO::create(const std::shared_ptr<BaseEvent>& event)
{
    auto mount = std::make_shared<FightMountVO>();
    mount->parse(event);
    return mount;
}

void FightMountVO::applyMountData(const core::Amf& data)
{
    if (const core::Amf* v = data.find("id")) {
        const auto& tpls = World::instance().getMountTpls();
        const auto it = tpls.find(v->toInt());
        if (it != tpls.end())
            mountTpl = &it->second;
    }
    if (const core::Amf* v = data.find("weapon"))
        mountWeapon = v->toBool();
}
