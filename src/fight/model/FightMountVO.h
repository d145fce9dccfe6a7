#pragma once

#include "fight/model/FightUserVO.h"

class MountTpl;

// A fighter's mount: a fighter record with the mount's weapon flag and its
// template.
class FightMountVO : public FightUserVO {
public:
    static std::shared_ptr<FightMountVO> create(const std::shared_ptr<BaseEvent>& event);

    bool getMountWeapon() const { return mountWeapon; }
    void setMountWeapon(bool value) { mountWeapon = value; }
    const MountTpl* getMountTpl() const { return mountTpl; }
    void setMountTpl(const MountTpl* value) { mountTpl = value; }

    // The rider's "mount" record: the template of its "id" (null when the
    // table lacks it) and its "weapon", each when present.
    void applyMountData(const core::Amf& data);

    bool mountWeapon = false;
    const MountTpl* mountTpl = nullptr;
};
