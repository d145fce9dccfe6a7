#include "player/ClanVO.h"

#include "data/ClanType.h"
#include "data/ItemInfo.h"
#include "player/CpyItemsCL.h"
#include "player/UserFarmPointVO.h"

#include <limits>

namespace clanvo_detail {

const BaseUser* findByNick(const std::vector<BaseUser>& list, const std::string& nick)
{
    for (const BaseUser& user : list) {
        if (user.nick() == nick)
            return &user;
    }
    return nullptr;
}

// The key after the largest one; 0 for an empty list.
int32_t nextKey(const ClanChatDataMap& list)
{
    if (list.empty())
        return 0;
    const int32_t last = list.rbegin()->first;
    return last == std::numeric_limits<int32_t>::max() ? last : last + 1;
}

bool eraseFirstOfClan(ClanChatDataMap& list, int32_t clanId)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->second.id() == clanId) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

ClanVO::FarmPointMap farmPointsOf(const AmfLongMap<HeroFarmPoint>& records)
{
    ClanVO::FarmPointMap points;
    for (const auto& entry : records)
        points[entry.first] = std::make_shared<UserFarmPointVO>(entry.second, entry.first);
    return points;
}

} // namespace clanvo_detail

double ClanVO::getAttr(const std::string& name) const
{
    const auto it = instanceAttrs.find(name);
    return it == instanceAttrs.end() ? 0.0 : it->second;
}

void ClanVO::setFromClanType(const ClanType& record)
{
    farmPoints = clanvo_detail::farmPointsOf(record.getFarmPoints());
    areaFarmPoints = clanvo_detail::farmPointsOf(record.getAreaFarmPoints());
    inWarFlag = record.getIsInWar() ? 1 : 0;
    id = record.getId();
    title = record.getTitle();
    limits = record.getLimits();
    createTime = record.getCreateTime();
    level = record.getLevel();
    kind = record.getKind();
    exp = record.getExp();
    emblemId = record.getEmblemId();
    clanWarWanted = record.getClanWarWanted();
    declaredWar = record.getDeclaredWar();
    leader = record.getLeader();
    roles.clear();
    // By the role's id, which members name; the record's own key for a role
    // without one.
    for (const auto& role : record.getRoles())
        roles[role.second.id().empty() ? role.first : role.second.id()] = role.second;
    std::vector<BaseUser> list;
    for (const auto& member : record.getMembers())
        list.push_back(member.second);
    setMembers(std::move(list));
    dissolveTime = record.getDissolveTime();
    clanChestSize = record.getClanChestSize();
    money = record.getMoney();
    clanWars = record.getClanWars();
    clanDuels = record.getClanDuels();
    score = record.getScore();
    clanWarStartTime = record.getClanWarStartTime();
    clanWarFinishTime = record.getClanWarFinishTime();
    inWar = record.getInWar();
    clanAllianceId = record.getClanAllianceId();
    clanAllianceAssault = record.getClanAllianceAssault();
    clanAllianceRequests = record.getClanAllianceRequests();
    clanAllianceEnterTime = record.getClanAllianceEnterTime();
    leaderVoteStarted = record.getLeaderVoteStarted();
    leaderVoteStartTime = record.getLeaderVoteStartTime();
    fashionId = record.getFashionId();
    alliance = record.getAlliance();
    items.clear();
    for (const auto& item : record.getItems())
        items[item.second.getId()] = item.second;
    houses = record.getHouses();
    instanceAttrs.clear();
    for (const auto& attr : record.getInstanceAttrs())
        instanceAttrs[attr.first] = attr.second;
    maxMemberCnt = record.getMaxMemberCnt();
    memberCnt = record.getMemberCnt();
    removeTime = record.getRemoveTime();
    description = record.getDescription();
    hideClanInfo = record.getHideClanInfo();
    exchangeRate = record.getExchangeRate();
    moneyExchange = record.getMoneyExchange();
    clanExactions.clear();
    for (const auto& request : record.getClanExactions())
        clanExactions.push_back(request.second);
}

void ClanVO::setMembers(std::vector<BaseUser> list)
{
    members = std::move(list);
    indexMembers();
}

void ClanVO::indexMembers()
{
    memberIndex.clear();
    memberIndex.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i)
        memberIndex.emplace(members[i].nick(), i);
}

const BaseUser* ClanVO::findMember(const std::string& nick) const
{
    const auto it = memberIndex.find(nick);
    return it == memberIndex.end() ? nullptr : &members[it->second];
}

BaseUser* ClanVO::findMember(const std::string& nick)
{
    const auto it = memberIndex.find(nick);
    return it == memberIndex.end() ? nullptr : &members[it->second];
}

void ClanVO::addMember(const BaseUser& user)
{
    members.push_back(user);
    memberIndex.emplace(user.nick(), members.size() - 1);
}

bool ClanVO::removeMember(const std::string& nick)
{
    const auto it = memberIndex.find(nick);
    if (it == memberIndex.end())
        return false;
    members.erase(members.begin() + std::ptrdiff_t(it->second));
    indexMembers();
    return true;
}

void ClanVO::clearLeaderVotes()
{
    for (BaseUser& member : members) {
        member.set<BaseUser::Field::vote>(BaseUser::Vote());
        member.set<BaseUser::Field::voteAuthority>(0);
    }
}

void ClanVO::addJoinRequest(const BaseUser& user)
{
    if (!clanvo_detail::findByNick(clanExactions, user.nick()))
        clanExactions.push_back(user);
}

void ClanVO::removeJoinRequest(const std::string& nick)
{
    for (auto it = clanExactions.begin(); it != clanExactions.end(); ++it) {
        if (it->nick() == nick) {
            clanExactions.erase(it);
            return;
        }
    }
}

void ClanVO::setRole(const ClanRole& role) { roles[role.id()] = role; }

void ClanVO::setRole(ClanRole&& role)
{
    ClanRole& slot = roles[role.id()];
    slot = std::move(role);
}

void ClanVO::removeRole(const std::string& roleId) { roles.erase(roleId); }

const ClanRole* ClanVO::findRole(const std::string& roleId) const
{
    const auto it = roles.find(roleId);
    return it == roles.end() ? nullptr : &it->second;
}

bool ClanVO::memberHasPermission(const std::string& nick, const std::string& permission) const
{
    if (id == 0)
        return false;
    const BaseUser* member = findMember(nick);
    if (!member)
        return false;
    if (member->leader())
        return true;
    const ClanRole* role = findRole(member->clanRoleId());
    if (!role)
        return false;
    const auto& permissions = role->permissions();
    const auto granted = permissions.find(permission);
    return granted != permissions.end() && granted->second;
}

void ClanVO::setAlliance(const AmfLongMap<Alliancer>& clans)
{
    if (&clans != &alliance)
        alliance = clans;
    if (!alliance.empty())
        setClanAllianceId(alliance.begin()->second.clanAllianceId());
}

void ClanVO::clearAllianceWar(int32_t clanId)
{
    for (auto& entry : alliance) {
        if (entry.second.id() == clanId) {
            entry.second.set<Alliancer::Field::inWar>(ClanChatData());
            return;
        }
    }
}

const BaseUser* ClanVO::findAllianceMember(const std::string& nick, int32_t clanId) const
{
    for (const auto& entry : alliance) {
        if (entry.second.id() != clanId)
            continue;
        for (const auto& member : entry.second.members()) {
            if (member.second.nick() == nick)
                return &member.second;
        }
        return nullptr;
    }
    return nullptr;
}

bool ClanVO::updateAllianceMember(const std::string& nick, int32_t clanId,
                                  const std::function<void(BaseUser&)>& change)
{
    for (auto& entry : alliance) {
        if (entry.second.id() != clanId)
            continue;
        // The allied clan's members are a field of its record: changed in a
        // copy that is stored back.
        AmfLongMap<BaseUser> clanMembers = entry.second.members();
        for (auto& member : clanMembers) {
            if (member.second.nick() == nick) {
                change(member.second);
                entry.second.set<Alliancer::Field::members>(std::move(clanMembers));
                return true;
            }
        }
        return false;
    }
    return false;
}

bool ClanVO::isAllianceAtWarWith(int32_t clanId) const
{
    for (const auto& entry : alliance) {
        const int32_t opponent = entry.second.inWar().id();
        if (opponent != 0 && opponent == clanId)
            return true;
    }
    return false;
}

bool ClanVO::isAllianceAtWarWithAlliance(const std::string& allianceId) const
{
    if (allianceId.empty())
        return false;
    for (const auto& entry : alliance) {
        const ClanChatData& opponent = entry.second.inWar();
        if (opponent.id() != 0 && !opponent.clanAllianceId().empty() && opponent.clanAllianceId() == allianceId)
            return true;
    }
    return false;
}

void ClanVO::addSentAllianceRequest(const ClanChatData& clan)
{
    ClanChatDataMap list = clanAllianceRequests.my();
    list[clanvo_detail::nextKey(list)] = clan;
    clanAllianceRequests.set<ClanAllianceRequests::Field::my>(std::move(list));
}

void ClanVO::addReceivedAllianceRequest(const ClanChatData& clan)
{
    ClanChatDataMap list = clanAllianceRequests.toMe();
    list[clanvo_detail::nextKey(list)] = clan;
    clanAllianceRequests.set<ClanAllianceRequests::Field::toMe>(std::move(list));
}

void ClanVO::removeSentAllianceRequest(const ClanChatData& clan)
{
    ClanChatDataMap list = clanAllianceRequests.my();
    if (clanvo_detail::eraseFirstOfClan(list, clan.id()))
        clanAllianceRequests.set<ClanAllianceRequests::Field::my>(std::move(list));
}

void ClanVO::removeReceivedAllianceRequest(const ClanChatData& clan)
{
    ClanChatDataMap list = clanAllianceRequests.toMe();
    if (clanvo_detail::eraseFirstOfClan(list, clan.id()))
        clanAllianceRequests.set<ClanAllianceRequests::Field::toMe>(std::move(list));
}

void ClanVO::applyChestItemInfo(const std::shared_ptr<ItemInfo>& info)
{
    if (!info)
        return;
    const auto it = items.find(info->id());
    if (it == items.end())
        items.emplace(info->id(), ItemData(info));
    else
        it->second.applyItemInfo(info);
}

void ClanVO::removeChestItem(const std::string& itemId) { items.erase(itemId); }

int64_t ClanVO::chestItemCount() const
{
    int64_t sum = 0;
    for (const auto& item : items)
        sum += CpyItemsCL::countAt(item.second, "chest");
    return sum;
}
