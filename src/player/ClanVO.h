#pragma once

#include "core/ExpressionObject.h"
#include "data/Alliancer.h"
#include "data/BaseUser.h"
#include "data/ClanAllianceRequests.h"
#include "data/ClanExchangeInfo.h"
#include "data/ClanRole.h"
#include "data/ItemData.h"
#include "data/Limits.h"
#include "data/Money.h"
#include "data/OppClanType.h"
#include "data/UserHouse.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ClanType;
class ItemInfo;
class UserFarmPointVO;

// The logged-in player's clan: identity, economy, war and alliance, members,
// join requests, roles, chest items and farm points. The player always has
// one; its id is 0 while the player is in no clan. The expressions read it
// as "context.clan".
//
// A copy shares the farm point objects of the clan it was copied from.
class ClanVO : public ExpressionObject {
public:
    using FarmPointMap = std::map<int32_t, std::shared_ptr<UserFarmPointVO>>;

    int32_t getLevel() const override { return level; }
    int32_t getId() const override { return id; }
    int32_t getKind() const override { return kind; }
    int32_t isClanInWar() const override { return inWarFlag; }
    double getAttr(const std::string& name) const override;
    // The treasury as stored; a negative amount is not clamped.
    int32_t getRealMoney() const override { return money.getAmount2(); }
    int32_t getMoney() const override { return money.getAmount1(); }
    ExpressionObject* getClan() const override { return const_cast<ClanVO*>(this); }
    int32_t getClanId() const override { return getId(); }
    const std::string& getName() const override { return title; }

    // Every member of the clan record; the farm point maps get a new point
    // object per entry and the member and join-request lists follow the
    // record's maps in key order.
    void setFromClanType(const ClanType& record);

    void setDescription(const std::string& text) { description = text; }
    void setClanAllianceId(const std::string& value) { clanAllianceId = value; }

    // Members, compared by nick byte for byte; the first of a nick counts.
    const std::vector<BaseUser>& getMembers() const { return members; }
    void setMembers(std::vector<BaseUser> list);
    const BaseUser* findMember(const std::string& nick) const;
    // For changes that keep the member's nick.
    BaseUser* findMember(const std::string& nick);
    // Appends without testing for the nick; callers test first.
    void addMember(const BaseUser& user);
    // Erases the first member of the nick, keeping the others' order.
    bool removeMember(const std::string& nick);
    // Every member's vote becomes empty and its vote authority 0.
    void clearLeaderVotes();

    // Join requests (exactions): one per nick, the first one kept.
    void addJoinRequest(const BaseUser& user);
    void removeJoinRequest(const std::string& nick);

    // Roles by their id.
    void setRole(const ClanRole& role);
    void setRole(ClanRole&& role);
    void removeRole(const std::string& roleId);
    const ClanRole* findRole(const std::string& roleId) const;
    // The member's role grants the permission (its map value is true); the
    // leader has every permission. False for a nick that is no member.
    bool memberHasPermission(const std::string& nick, const std::string& permission) const;

    // Replaces the alliance; a non-empty one names the clan's alliance after
    // its first clan.
    void setAlliance(const AmfLongMap<Alliancer>& clans);
    // The allied clan's war ends.
    void clearAllianceWar(int32_t clanId);
    // A member of the allied clan of that id; null when either is missing.
    const BaseUser* findAllianceMember(const std::string& nick, int32_t clanId) const;
    // Changes that member; false when there is none.
    bool updateAllianceMember(const std::string& nick, int32_t clanId, const std::function<void(BaseUser&)>& change);
    bool isAllianceAtWarWith(int32_t clanId) const;
    bool isAllianceAtWarWithAlliance(const std::string& allianceId) const;

    // Alliance requests sent ("my") and received ("toMe"). A new request goes
    // under the largest key + 1 (0 in an empty list), so that a kept request
    // is never overwritten after a removal left a gap; removal takes the
    // first request of the clan's id and renumbers nothing.
    void addSentAllianceRequest(const ClanChatData& clan);
    void addReceivedAllianceRequest(const ClanChatData& clan);
    void removeSentAllianceRequest(const ClanChatData& clan);
    void removeReceivedAllianceRequest(const ClanChatData& clan);

    // The chest: an item event adds or updates the item of its id.
    void applyChestItemInfo(const std::shared_ptr<ItemInfo>& info);
    void removeChestItem(const std::string& itemId);
    // The count of every chest item in the place "chest".
    int64_t chestItemCount() const;

    FarmPointMap farmPoints;
    FarmPointMap areaFarmPoints;
    int32_t inWarFlag = 0;
    int32_t id = 0;
    std::string title;
    Limits limits;
    double createTime = 0.0;
    int32_t level = 0;
    int32_t kind = 0;
    int32_t exp = 0;
    int32_t emblemId = 0;
    double clanWarWanted = 0.0;
    bool declaredWar = false;
    BaseUser leader;
    std::map<std::string, ClanRole> roles;
    double dissolveTime = 0.0;
    int32_t clanChestSize = 0;
    Money money;
    AmfLongMap<int32_t> clanWars;
    int32_t clanDuels = 0;
    int32_t score = 0;
    double clanWarStartTime = 0.0;
    double clanWarFinishTime = 0.0;
    // The opponent of the running war; id 0 when none.
    OppClanType inWar;
    std::string clanAllianceId;
    bool clanAllianceAssault = false;
    ClanAllianceRequests clanAllianceRequests;
    double clanAllianceEnterTime = 0.0;
    bool leaderVoteStarted = false;
    double leaderVoteStartTime = 0.0;
    int32_t fashionId = 0;
    // The allied clans by clan id, with the clan each fights and its members.
    AmfLongMap<Alliancer> alliance;
    std::map<std::string, ItemData> items;
    AmfLongMap<UserHouse> houses;
    std::map<std::string, double> instanceAttrs;
    int32_t maxMemberCnt = 0;
    int32_t memberCnt = 0;
    double removeTime = 0.0;
    std::string description;
    bool hideClanInfo = false;
    double exchangeRate = 0.0;
    ClanExchangeInfo moneyExchange;
    std::vector<BaseUser> clanExactions;

private:
    void indexMembers();

    std::vector<BaseUser> members;
    // Nick to the position of its first member: the member lists of the
    // windows ask per row, against clans of hundreds.
    std::unordered_map<std::string, size_t> memberIndex;
};
