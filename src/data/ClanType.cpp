#include "data/ClanType.h"

ClanType ClanType::fromAmf(const core::Amf& source)
{
    ClanType clan;
    clan.readProperties(source);
    // The opponent counts as soon as the member exists, null included: the
    // server sends "inWar": null for a war whose opponent is not known yet.
    if (const core::Amf* inWar = source.isArray() ? source.find("inWar") : nullptr) {
        OppClanType opp = readOppClanType(*inWar);
        opp.setIsActive(true);
        clan.setInWar(opp);
        clan.setIsInWar(true);
    }
    // A clan of an alliance takes the alliance id of its lowest-keyed ally
    // over its own member.
    if (!clan.getAlliance().empty())
        clan.setClanAllianceId(clan.getAlliance().begin()->second.clanAllianceId());
    return clan;
}
