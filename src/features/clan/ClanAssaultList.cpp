#include "features/clan/ClanAssaultList.h"

#include "core/Model.h"
#include "network/CommandBuilders.h"
#include "network/VeskuServer.h"

ClanAssaultList::ClanAssaultList(const BaseUser& shown, std::function<void()> onListed)
    : user(shown)
    , onListed_(std::move(onListed))
{
    Model::instance()->addListener(Evt::AssaultReply, this);
    core::Amf request = core::Amf::makeArray();
    request["cmd"] = "clanAssault";
    seq = VeskuServer::instance().sendServerCommand(request, false);
}

ClanAssaultList::~ClanAssaultList() = default;

void ClanAssaultList::start(int32_t assaultId) const { sendClanAssault(user.nick(), assaultId); }

void ClanAssaultList::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::AssaultReply || seq <= 0 || getAnyValue<int32_t>(params, "seq", 0) != seq)
        return;
    Model::instance()->removeListener(Evt::AssaultReply, this);
    assaults = getAnyValue<AmfLongMap<Assault>>(params, "assaults", AmfLongMap<Assault>());
    if (onListed_)
        onListed_();
}
