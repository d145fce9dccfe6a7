#include "data/UserFullPubData.h"

#include "data/ItemTpl.h"
#include "data/MakeLooksAmf.h"
#include "data/World.h"

void UserFullPubData::readReply(const core::Amf& r, const Tables& tables)
{
    readUser(r);
    setGhost(r["ghost"].toBool());
    setBuffs(readAmfLongMap<BuffData>(r["buffs"]));
    setParts(readAmfLongMap<int32_t>(r["parts"]));
    setHonor(r["honor"].toInt());
    setRegisterTime(r["registerTime"].toDouble());
    setLastLoginTime(r["lastLoginTime"].toDouble());
    setMarried(readBaseUser(r["married"]));
    // Always present afterwards, empty when the reply has none.
    set<Field::collections>(readAmfLongMap<int32_t>(r["collections"]));
    setSkills(readAmfMap<double>(r["skills"]));
    setPunished(r["punished"].toBool());
    setPrisoner(r["prisoner"].toBool());
    setLangs(r["langs"].toInt());
    setDragon(readDragonData(r["dragon"]));
    setMounts(readAmfLongMap<int32_t>(r["mounts"]));
    setMountId(0);

    if (r.find("outward"))
        looks_.update(r["outward"], tables.looks, tables.lookGroups);

    const core::Amf* botTplId = r.find("botTplId");
    setBotTplId(botTplId ? botTplId->toInt() : 0);
    auto bot = tables.botTpls.find(botTplId_);
    if (botTplId && bot != tables.botTpls.end()) {
        set<Field::gender>(bot->second.gender());
        core::Amf botLooks;
        makeLooksAmf(botLooks, bot->second);
        looks_.update(botLooks, tables.looks, tables.lookGroups);
    }

    const auto& itemTpls = World::instance().getItemTpls();
    for (const auto& buff : buffs_) {
        auto tpl = itemTpls.find(buff.second.itemTplId());
        if (tpl != itemTpls.end() && tpl->second.mountId() != 0) {
            setMountId(tpl->second.mountId());
            break;
        }
    }
}

void UserFullPubData::readReply(const core::Amf& reply)
{
    const World& w = World::instance();
    readReply(reply, Tables{w.getBotTpls(), w.getLooks(), w.getLookGroups()});
}
