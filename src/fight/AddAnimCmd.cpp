#include "fight/AddAnimCmd.h"

#include "data/ItemTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "protocol/BaseEvent.h"

AddAnimCmd::AddAnimCmd(std::string eventName, std::shared_ptr<BaseEvent> source)
    : ServEvt(std::move(eventName), std::move(source))
{
}

AddAnimCmd::~AddAnimCmd() = default;

void AddAnimCmd::start()
{
    if (event) {
        auto intOf = [this](const char* key) {
            const core::Amf* v = event->data.find(key);
            return v ? v->toInt() : 0;
        };
        const auto target = FightModel::instance().findFighter(intOf("targetId"));
        const std::shared_ptr<Char> place = target ? target->getChar() : nullptr;
        const auto& templates = World::instance().getItemTpls();
        const auto tpl = templates.find(intOf("itemTplId"));
        if (place && tpl != templates.end()) {
            const std::string label = tpl->second.getCasterAction();
            if (!label.empty())
                place->model->playAnimation(label, 0, std::string());
            const std::string effect = tpl->second.getCasterEffect();
            if (!effect.empty() && place->persId != 0)
                place->model->addOverlayVideo(effect);
            place->model->startOverlayVideo();
        }
    }
    complete();
}
