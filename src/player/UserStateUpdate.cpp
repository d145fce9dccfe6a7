#include "player/UserVO.h"

#include "core/Model.h"
#include "data/BotTpl.h"
#include "data/House.h"
#include "data/ItemTpl.h"
#include "data/MakeLooksAmf.h"
#include "data/Settings.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "network/CommandBuilders.h"
#include "network/VeskuServer.h"
#include "player/ExpirableItemsRequests.h"
#include "player/MainWindowRequests.h"
#include "protocol/UserInfo.h"

#include <algorithm>
#include <utility>

namespace userstate_detail {

void queue(Evt code) { Model::instance()->queueEvent(code); }

template <class T>
void queueWith(Evt code, const char* name, const T& value)
{
    EventParams params;
    params[name] = value;
    Model::instance()->queueEvent(code, params);
}

// The keys of an id map in ascending order.
template <class Map>
std::vector<int32_t> keysOf(const Map& map)
{
    std::vector<int32_t> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// Every goal reached (also when there are none).
bool allGoalsReached(const TaskVO& task)
{
    for (const auto& goal : task.goals) {
        if (!goal.second.reached)
            return false;
    }
    return true;
}

// A rank step: the first rank ever received (or a 0) is stored silently.
void applyRank(int32_t received, int32_t& stored, Evt code, const char* name, const char* upName, bool reinit)
{
    if (received != 0 && stored != 0) {
        const bool changed = received != stored;
        stored = received;
        if (changed) {
            EventParams params;
            params[name] = received;
            params[upName] = !reinit;
            Model::instance()->queueEvent(code, params);
        }
    } else {
        stored = received;
    }
}

} // namespace userstate_detail

void UserVO::resetUserStateMembers()
{
    dailyBonusState = Bonus();
}

void UserVO::applyUserState(const std::shared_ptr<UserInfo>& event)
{
    namespace d = userstate_detail;
    if (!event)
        return;
    const UserInfo& info = *event;
    Model* model = Model::instance();
    World& world = World::instance();
    const double now = getServerTime();

    // 1. The full state opens with a reset.
    const bool fullState = bool(info.userState());
    if (fullState) {
        reset("userState");
        reinitProcess = true;
    } else {
        reinitProcess = false;
    }
    // 2-3.
    if (const auto& v = info.id())
        id = *v;
    if (const auto& v = info.access())
        access = *v;
    // 4. Level.
    if (const auto& v = info.level()) {
        const int32_t received = *v;
        const bool levelUp = level > 0 && level < received && !reinitProcess;
        if (levelUp || (received != 0 && received != level)) {
            level = received;
            EventParams params;
            params["level"] = received;
            params["levelUp"] = levelUp;
            model->queueEvent(Evt::LevelChanged, params);
        }
    }
    // 5-9. Experience, ranks and honour.
    if (const auto& v = info.exp()) {
        exp = *v;
        d::queueWith(Evt::ExpChanged, "exp", exp);
    }
    if (const auto& v = info.rank())
        d::applyRank(*v, rank, Evt::RankChanged, "rank", "rankUp", reinitProcess);
    if (const auto& v = info.honor()) {
        honor = *v;
        d::queueWith(Evt::HonorChanged, "honor", honor);
    }
    if (const auto& v = info.rank2())
        d::applyRank(*v, rank2, Evt::Rank2Changed, "rank2", "rank2Up", reinitProcess);
    if (const auto& v = info.honor2()) {
        honor2 = *v;
        d::queueWith(Evt::Honor2Changed, "honor2", honor2);
    }
    // 10.
    if (const auto& v = info.gender())
        gender = *v;
    if (const auto& v = info.kind())
        setKind(*v);
    if (const auto& v = info.nick())
        nick = *v;
    // 11.
    if (const auto& v = info.areaId()) {
        areaId = *v;
        areaItems.clear();
        d::queueWith(Evt::AreaChanged, "areaId", areaId);
    }
    // 12.
    if (const auto& v = info.skills())
        skills = *v;
    // 13. Money: a premium increase shows its income tile.
    if (const auto& v = info.money()) {
        money = v->getAmount1();
        const int32_t premium = v->getAmount2();
        if (premium >= 0 && premium != realMoney) {
            const int32_t old = realMoney;
            realMoney = premium;
            const int64_t increase = int64_t(premium) - old;
            if (old >= 0 && increase > 0)
                showMoneyIncomeNotification(int32_t(increase), true);
        }
        d::queue(Evt::MoneyChanged);
    }
    // 14-15.
    if (const auto& v = info.invis())
        invis = *v;
    if (const auto& v = info.itemPresets()) {
        itemPresets.clear();
        for (const auto& preset : *v)
            itemPresets[preset.second.id()] = preset.second;
        d::queue(Evt::ItemPresetsChanged);
    }
    // 16.
    if (const auto& v = info.fashionId())
        fashionId = *v;
    if (const auto& v = info.fashionBgId())
        fashionBgId = *v;
    if (const auto& v = info.fashionIds())
        fashionIds = d::keysOf(*v);
    if (const auto& v = info.fashionBgIds())
        fashionBgIds = d::keysOf(*v);
    // 17.
    if (const auto& v = info.achievements()) {
        achievements = *v;
        d::queue(Evt::AchievementInfo);
    }
    // 18. Looks, from "outward" and from the bot template.
    bool looksChanged = false;
    if (const auto& v = info.outward()) {
        looks.update(*v, world.getLooks(), world.getLookGroups());
        looksChanged = true;
    }
    if (const auto& v = info.botTplId()) {
        botTplId = *v;
        const auto& bots = world.getBotTpls();
        const auto bot = bots.find(botTplId);
        if (bot != bots.end()) {
            gender = bot->second.gender();
            core::Amf botLooks;
            makeLooksAmf(botLooks, bot->second);
            looks.update(botLooks, world.getLooks(), world.getLookGroups());
            looksChanged = true;
        }
    }
    if (looksChanged)
        d::queue(Evt::LooksChanged);
    // 19-20.
    if (const auto& v = info.availableSmiles())
        availableSmiles = *v;
    if (const auto& v = info.availableGifts()) {
        availableGifts.clear();
        for (const auto& gift : *v)
            availableGifts.insert(gift.first);
    }
    if (const auto& v = info.married())
        married = *v;
    if (const auto& v = info.gifts()) {
        for (const auto& gift : *v)
            gifts[gift.second.id()] = gift.second;
        d::queue(Evt::GiftsChanged);
    }
    // 21-25.
    if (const auto& v = info.admin())
        admin = *v;
    if (const auto& v = info.trend()) {
        trend = *v;
        d::queueWith(Evt::TrendChanged, "trend", trend);
    }
    if (const auto& v = info.dailyBonus()) {
        dailyBonusState = *v;
        if (dailyBonusState.time() < now)
            d::queue(Evt::DailyBonusAvailable);
    }
    if (const auto& v = info.onlineBonus()) {
        onlineBonus = *v;
        d::queue(Evt::OnlineBonusChanged);
    }
    if (const auto& v = info.activeFarmProf()) {
        activeFarmProf = *v;
        d::queueWith(Evt::FarmProfChanged, "farmProf", activeFarmProf);
    }
    if (const auto& v = info.profChangeCnt())
        profChangeCnt = *v;
    if (const auto& v = info.freegoldStatus())
        freegoldStatus = *v;
    // 26-27.
    if (const auto& v = info.agilT0())
        agilT0 = *v;
    if (const auto& v = info.agilT1())
        agilT1 = *v;
    if (const auto& v = info.hpT0())
        hpT0 = *v;
    if (const auto& v = info.hpT1())
        hpT1 = *v;
    if (const auto& v = info.instAgilT0())
        instAgilT0 = double(*v);
    if (const auto& v = info.instAgilT1())
        instAgilT1 = double(*v);
    if (const auto& v = info.parts())
        parts = *v;
    // 28. Houses, and the rented ones whose end is more than a day away.
    if (const auto& v = info.houses()) {
        d::queue(Evt::HousesChanged);
        houses = *v;
        housesAboutToExpire.clear();
        const auto& table = world.getHouses();
        for (const auto& house : houses) {
            const auto tpl = table.find(house.first);
            if (tpl == table.end() || tpl->second.clan() || tpl->second.availableAlways())
                continue;
            const double rent = house.second.rent();
            if (house.second.bought() <= 0.0 && rent != 0.0 && rent - now > 86400.0)
                housesAboutToExpire.insert(house.first);
        }
    }
    // 30 before 29: the slots show this event's items.
    if (const auto& v = info.items()) {
        CpyItemsCL::Map byId(v->begin(), v->end());
        bag.setItems(byId);
    }
    if (const auto& v = info.npcItemGroups())
        npcItemGroups = *v;
    if (const auto& v = info.npcItemGroupsExpiration())
        npcItemGroupsExpiration = *v;
    for (auto& slot : slots)
        slot.second.itemId = 0;
    // The worn items in id order: the last of a slot's items fills it.
    for (const ItemData* item : bag.getWornItems()) {
        const auto slot = slots.find(item->getSlot());
        if (slot != slots.end())
            slot->second.itemId = item->getItemTplId();
    }
    // 31. Attributes merge.
    if (const auto& v = info.attrs()) {
        for (const auto& attr : *v)
            attrs[attr.first] = attr.second;
        d::queueWith(Evt::AttrsChanged, "attrs", *v);
    }
    // 32-34.
    if (const auto& v = info.book()) {
        book = d::keysOf(*v);
        d::queue(Evt::BookChanged);
    }
    if (const auto& v = info.recipes()) {
        for (const auto& recipe : *v)
            recipes[recipe.first] = recipe.second;
        d::queue(Evt::RecipesChanged);
    }
    if (const auto& v = info.buffs()) {
        buffs.clear();
        for (const auto& buff : *v)
            buffs[buff.second.id()] = buff.second;
        d::queue(Evt::BuffsChanged);
    }
    // 35. Tasks; a queue task with every goal reached finishes itself, once.
    if (const auto& v = info.tasks()) {
        tasks.clear();
        for (const auto& record : v->active())
            tasks[record.second.taskId()] = TaskVO(record.second);
        for (auto sent = finishTaskSent.begin(); sent != finishTaskSent.end();) {
            if (tasks.count(*sent))
                ++sent;
            else
                sent = finishTaskSent.erase(sent);
        }
        for (const auto& task : tasks) {
            const Task* tpl = task.second.getTemplate();
            if (tpl && tpl->queueId() > 0 && d::allGoalsReached(task.second))
                sendFinishTaskOnce(tpl->id());
        }
        for (const auto& record : v->finished()) {
            TaskVO task(record.second);
            task.finished = true;
            tasks[record.second.taskId()] = task;
        }
        refreshTaskPointers();
        d::queue(Evt::TasksChanged);
    }
    // 36-40.
    if (const auto& v = info.areaLinks()) {
        areaLinks = *v;
        d::queueWith(Evt::AreaLinksChanged, "areaLinks", areaLinks);
    }
    if (const auto& v = info.calendar()) {
        calendar = *v;
        d::queue(Evt::CalendarDiff);
    }
    if (const auto& v = info.userTracking()) {
        for (const auto& tracking : *v)
            userTracking.push_back(tracking.second);
    }
    if (const auto& v = info.gag())
        gag = *v;
    if (const auto& v = info.farmPoints()) {
        farmPoints.clear();
        for (const auto& point : *v)
            farmPoints[point.first] = std::make_shared<UserFarmPointVO>(point.second, point.first);
        d::queue(Evt::FarmPointsChanged);
    }
    // 41. Queues, in key order.
    if (const auto& v = info.queueList()) {
        for (const auto& record : *v) {
            updateQueue(record.second, true);
            d::queueWith(Evt::QueueUpdated, "queueId", record.second.id());
        }
    }
    // 42-43.
    if (const auto& v = info.followedQuests())
        followedQuests = *v;
    if (const auto& v = info.mounts())
        mounts = std::map<int32_t, int32_t>(v->begin(), v->end());
    if (const auto& v = info.autoUseItemTpls()) {
        autoUseItemTpls = std::map<int32_t, int32_t>(v->begin(), v->end());
        d::queue(Evt::AutoUseChanged);
    }
    // 44. The expiring-item watcher starts over from the new bag.
    if (info.items()) {
        d::queue(Evt::ItemsChanged);
        if (ExpirableItemsRequests::Watcher* watcher = ExpirableItemsRequests::watcher()) {
            std::map<std::string, double> watched;
            for (const auto& entry : bag.getItems()) {
                const double expireTime = entry.second.getExpireTime();
                if (expireTime <= 0.0)
                    continue;
                const double remaining = expireTime - now;
                if (remaining >= watcher->getWarningLeadTime())
                    watched[entry.first] = remaining;
            }
            watcher->watchOnly(std::move(watched));
        }
    }
    // 45-47.
    if (const auto& v = info.instantKillTime())
        instantKillTime = *v;
    if (const auto& v = info.moneyBonus()) {
        moneyBonus.apply(*v);
        EventParams params;
        params["moneyBonus"] = *v;
        params["delay"] = bool(info.dailyBonus()) && dailyBonusState.time() < now;
        model->queueEvent(Evt::MoneyBonus, params);
    }
    if (info.mentors())
        mentorsPresent = true;
    if (const auto& v = info.maxLoan())
        maxLoan = *v;
    if (const auto& v = info.loan())
        loan = *v;
    // 48. Custom data and the first log-in.
    if (const auto& v = info.customData()) {
        const AmfMap<std::string>& custom = *v;
        for (const auto& entry : custom)
            applyCustomData(entry.first, entry.second);
        if (!fullState || custom.empty())
            applyFirstLogin(custom);
        if (!custom.count("globalSettings"))
            MainWindowRequests::syncSettingsWithStored();
    }
    // 49-51.
    if (const auto& v = info.mode()) {
        mode = *v;
        EventParams params;
        params["mode"] = mode;
        params["veryFirstLogin"] = veryFirstLogin;
        model->queueEvent(Evt::ModeChanged, params);
    }
    if (const auto& v = info.party())
        applyPartyInfo(*v);
    if (const auto& v = info.mentors())
        setMentorsMembers(v->members());
    // 52. Clan.
    if (const auto& v = info.clan()) {
        const ClanType& record = *v;
        clan.setFromClanType(record);
        // Every alliance request the clan has received comes as its tile.
        for (const auto& request : record.getClanAllianceRequests().toMe())
            showClanAllianceRequest(request.second);
        EventParams params;
        params["userInfo"] = true;
        params["leaderVoteStarted"] = record.getLeaderVoteStarted();
        model->queueEvent(Evt::ClanInfo, params);
    }
    // 53-54.
    if (const auto& v = info.raid()) {
        raid.id = v->getId();
        raid.members.clear();
        for (const auto& member : v->members)
            raid.members.push_back(member.second);
        d::queue(Evt::RaidChanged);
    }
    if (const auto& v = info.expiredOfflineItems()) {
        if (ExpirableItemsRequests::Watcher* watcher = ExpirableItemsRequests::watcher()) {
            for (const auto& item : *v)
                watcher->addExpiredItem(item.second.itemTplId(), 0.0);
        }
    }
    // 55.
    d::queue(Evt::UserChanged);
    reinitProcess = false;
}

void UserVO::applyFirstLogin(const AmfMap<std::string>& custom)
{
    // A stored "veryFirstLogin" that is false, or does not decode, ends the
    // judgement: the account has entered before.
    veryFirstLogin = false;
    const auto stored = custom.find("veryFirstLogin");
    core::Amf value;
    if (stored == custom.end() || (decodeCustomDataValue(stored->second, value) && value.toBool())) {
        storeCustomData(core::Amf(false), "veryFirstLogin");
        veryFirstLogin = level == 1 && exp == 0 && honor == 0 && honor2 == 0;
    }
    if (!veryFirstLogin || forceLinkedApplied)
        return;
    forceLinkedApplied = true;
    std::set<int32_t> owned;
    for (const auto& item : bag.getItems())
        owned.insert(item.second.getItemTplId());
    for (const auto& forced : World::instance().getSettings().forceLinkedItemTpls()) {
        const int32_t tplId = forced.first;
        if (owned.count(tplId) && std::find(linked.begin(), linked.end(), tplId) == linked.end())
            linked.push_back(tplId);
    }
    if (linked.empty())
        return;
    storeBelt("linked");
    userstate_detail::queue(Evt::LinkedItemsChanged);
}


