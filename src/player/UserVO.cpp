#include "player/UserVO.h"

#include "core/Model.h"
#include "data/Area.h"
#include "data/Badge.h"
#include "data/AreaBotsDead.h"
#include "data/AreaBotsEvent.h"
#include "data/AreaItemDrop.h"
#include "data/AreaItems.h"
#include "data/AssaultReply.h"
#include "data/AuctionQueryReply.h"
#include "data/HealInfoReply.h"
#include "data/ProcessResultsEvent.h"
#include "data/BgPhase.h"
#include "data/IdEvents.h"
#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/RecordEvents.h"
#include "data/World.h"
#include "app/Locale.h"
#include "core/ExpressionContext.h"
#include "core/ExpressionTree.h"
#include "core/HtmlColor.h"
#include "core/SafeFormat.h"
#include "data/Achievement.h"
#include "data/BgTpl.h"
#include "data/House.h"
#include "data/NpcAction.h"
#include "data/NpcItemGroup.h"
#include "data/PartyData.h"
#include "data/PartySettings.h"
#include "data/Npc.h"
#include "data/Payment.h"
#include "data/Quality.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "features/bank/PaymentRegistry.h"
#include "features/chatusers/ChatUsersRequests.h"
#include "features/items/ExpirableItemsManager.h"
#include "features/notifications/NotificationRequests.h"
#include "fight/FightUserVO.h"
#include "protocol/DragonEvents.h"
#include "fight/FightModel.h"
#include "network/AlertRequest.h"
#include "network/VeskuServer.h"
#include "protocol/BaseEvent.h"
#include "protocol/ClanReplies.h"
#include "protocol/DragonEvents.h"
#include "protocol/FightListReply.h"
#include "protocol/PlainEvents.h"
#include "protocol/PlainReplies.h"
#include "protocol/PunishmentData.h"
#include "protocol/Punishments.h"
#include "protocol/UserFullPubDataReply.h"
#include "player/ResetAlert.h"
#include "screens/main/MainWindowRequests.h"
#include "protocol/DiceEvents.h"
#include "protocol/SmallReplies.h"
#include "protocol/WorldEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace uservo_detail {

// Adds the value unless the list has it already.
void appendOnce(std::vector<int32_t>& list, int32_t value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// The "seq" and "status" of a reply, for the windows that sent the command.
EventParams seqAndStatus(const BaseEvent& event)
{
    EventParams params;
    params["seq"] = event.seq;
    params["status"] = event.status;
    return params;
}

} // namespace uservo_detail

UserVO::UserVO()
{
    reset("init");
    Model* model = Model::instance();
    model->addListener(Evt::PaymentTransaction, this);
    model->addListener(Evt::Reset, this);
    model->addListener(Evt::ServerEvent, this);
}

UserVO::~UserVO() = default;

void UserVO::reset(const std::string& reason)
{
    nick.clear();
    id = level = exp = gender = honor = honor2 = 0;
    admin = false;
    activeFarmProf = profChangeCnt = rank = rank2 = repRankId = areaId = 0;
    money = realMoney = -1;
    kind = trend = botTplId = fashionId = fashionBgId = 0;
    fashionIds.clear();
    fashionBgIds.clear();
    payOffLoanSeq = 0;
    agilT0 = agilT1 = hpT0 = hpT1 = instAgilT0 = instAgilT1 = 0.0;
    veryFirstLogin = forceLinkedApplied = invis = false;
    activeBelt = "belt";
    activeLinkedList = "linked";
    parts.clear();
    skills.clear();
    attrs.clear();
    beltPurchaseSeq = trackedEventPanelId = reservedCounter = 0;
    pendingNpcPurchases.clear();
    npcItemGroups.clear();
    npcItemGroupsExpiration.clear();
    bag.clear();
    dragon = DragonVO();
    dailyBonus = DailyBonus();
    onlineBonus = OnlineBonus();
    book.clear();
    buffs.clear();
    tasks.clear();
    areaLinks.clear();
    npcDialogNpc = AmfRecord();
    npcDialogPoints = AmfRecord();
    linked.clear();
    linked2.clear();
    belt.clear();
    belt2.clear();
    moroksBelt.clear();
    storeFavorites.clear();
    calendar.clear();
    autoUseItemTpls.clear();
    mounts.clear();
    party.clear();
    followedQuests.clear();
    recipes.clear();
    looks.clear();
    moneyBonus = UserMoneyBonus();
    gag = GagSet();
    punishments.clear();
    married = BaseUser();
    gifts.clear();
    dock = DockVO();
    friends.clear();
    raid.id.clear();
    clan = ClanVO();
    mentorsPresent = false;
    ignoreList.clear();
    mapSettingsMobile.clear();
    socShareSelectedNets.clear();
    for (core::Amf* value : {&storeSettingsMobile, &bottomPanelSettingsMobile, &chatSettings, &slotsMobile,
                             &fightlistSettings, &eventTasks, &playersTabsFilters, &tutorials, &globalSettings})
        value->clear();
    houses.clear();
    housesAboutToExpire.clear();
    tradeOpen = false;
    instantKillTime = 0.0;
    pubData = UserFullPubData();
    pubDataMode = false;
    pubDataNick.clear();
    activeEvents.clear();
    activeEventsFlagA = false;
    activeEventsFlagB = true;
    beltRefillCounts.clear();
    itemPresets.clear();
    pendingPreset = AmfRecord();
    pendingPresetSeq = pendingFashionId = pendingFashionBgId = pendingFashionSeq = 0;
    freegoldStatus = false;
    achievements.clear();

    if (reason == "reset")
        fightResults.clear();
    if (reason == "reset" || reason == "userState")
        Model::instance()->queueEvent(Evt::UserState);
    if (reason == "userState")
        Model::instance()->queueEvent(Evt::UserStateLoaded);
    // A whole state replacing the player's during a shown fight: the fight's
    // end must not apply its results over it.
    if (reason == "userState" && MainWindowRequests::state() == MainWindowRequests::FightState)
        FightModel::instance().setUserStateReset(true);
}

void UserVO::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    switch (code) {
    case Evt::Reset:
        reset("reset");
        break;
    case Evt::PaymentTransaction: {
        const std::string id = getAnyValue<std::string>(params, "transactionId", std::string());
        const auto& transactions = PaymentRegistry::instance().transactions;
        const auto transaction = transactions.find(id);
        if (transaction == transactions.end() || transaction->second.state != 6)
            break;
        const Payment* payment = World::instance().getMobilePayment(transaction->second.product);
        if (payment && payment->moneyType() == World::instance().getEnumValue("moneyType", "game"))
            showMoneyIncomeNotification(payment->amount(), false);
        break;
    }
    case Evt::ServerEvent:
        if (const std::shared_ptr<BaseEvent>* event = findAnyValue<std::shared_ptr<BaseEvent>>(params, "evt")) {
            if (*event)
                applyUpdates(*event);
        }
        break;
    default:
        break;
    }
}

void UserVO::applyUpdates(const std::shared_ptr<BaseEvent>& event)
{
    Model* model = Model::instance();
    if (slots.empty()) {
        for (const char* name : UserSlots::names)
            UserSlots::addSlot(slots, name);
    }
    const BaseEvent* raw = event.get();
    switch (static_cast<ServerEventCode>(event->code)) {
    case ServerEventCode::DragonInfo:
        if (const auto* e = dynamic_cast<const DragonInfo*>(raw))
            dragon.update(e->dragon(), true);
        break;
    case ServerEventCode::AddDragonBuff:
        if (const auto* e = dynamic_cast<const AddDragonBuff*>(raw))
            dragon.addBuff(e->getRecord());
        break;
    case ServerEventCode::HealInfo:
        if (const auto* e = dynamic_cast<const HealInfoReply*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["healMult"] = e->getHealMult();
            params["healRank"] = e->getHealRank();
            params["myHealRank"] = e->getMyHealRank();
            params["injuries"] = e->getInjuries();
            model->queueEvent(Evt::HealInfo, params);
        }
        break;
    case ServerEventCode::Punishments:
        if (const auto* e = dynamic_cast<const Punishments*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["punishments"] = e->punishments();
            model->queueEvent(Evt::Punishments, params);
        }
        break;
    case ServerEventCode::ClanListReply:
        if (const auto* e = dynamic_cast<const ClanListReply*>(raw)) {
            EventParams params;
            params["clans"] = e->clans();
            params["clanExactions"] = e->clanExactions();
            model->queueEvent(Evt::ClanList, params);
        }
        break;
    case ServerEventCode::ClanPubInfoReply:
        if (const auto* e = dynamic_cast<const ClanPubInfoReply*>(raw)) {
            EventParams params;
            params["clan"] = e->clan();
            model->queueEvent(Evt::ClanPubInfo, params);
        }
        break;
    case ServerEventCode::ClanLedgerReply:
        if (const auto* e = dynamic_cast<const ClanLedgerReply*>(raw)) {
            EventParams params;
            params["clanLedger"] = e->clanLedger();
            params["clanMembers"] = e->clanMembers();
            model->queueEvent(Evt::ClanLedger, params);
        }
        break;
    case ServerEventCode::ClanSendExactionReply:
        if (dynamic_cast<const ClanSendExactionReply*>(raw))
            model->queueEvent(Evt::ClanExactionSent, uservo_detail::seqAndStatus(*event));
        break;
    case ServerEventCode::AssaultReply:
        if (const auto* e = dynamic_cast<const AssaultReply*>(raw)) {
            EventParams params;
            params["seq"] = e->seq;
            params["assaults"] = e->getAssaults();
            model->queueEvent(Evt::AssaultReply, params);
        }
        break;
    case ServerEventCode::FightListReply:
        if (const auto* e = dynamic_cast<const FightListReply*>(raw)) {
            EventParams params;
            params["seq"] = e->seq;
            params["status"] = e->replyStatus();
            params["fights"] = e->fights();
            model->queueEvent(Evt::FightList, params);
        }
        break;
    case ServerEventCode::AuctionQueryReply:
        if (const auto* e = dynamic_cast<const AuctionQueryReply*>(raw)) {
            EventParams params;
            params["seq"] = e->seq;
            params["lots"] = e->getLots();
            params["overflow"] = e->getOverflow();
            model->queueEvent(Evt::AuctionQuery, params);
        }
        break;
    case ServerEventCode::AuctionCmdReply:
        if (dynamic_cast<const AuctionCmdReply*>(raw)) {
            EventParams params;
            params["seq"] = event->seq;
            model->queueEvent(Evt::AuctionCommandReply, params);
        }
        break;
    case ServerEventCode::UserPubDataReply:
        if (const auto* e = dynamic_cast<const UserPubDataReply*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["user"] = e->getRecord();
            model->queueEvent(Evt::UserPubData, params);
        }
        break;
    case ServerEventCode::UserFullPubDataReply:
        if (const auto* e = dynamic_cast<const UserFullPubDataReply*>(raw)) {
            pubData = e->userFullPubData();
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["compare"] = pubDataMode;
            params["nick"] = pubDataNick;
            model->queueEvent(Evt::UserFullPubData, params);
        }
        break;
    case ServerEventCode::ProcessResults:
        if (const auto* e = dynamic_cast<const ProcessResultsEvent*>(raw)) {
            EventParams params;
            params["data"] = e->getResults();
            model->queueEvent(Evt::ProcessResults, params);
        }
        break;
    case ServerEventCode::EventsInfo:
        if (const auto* e = dynamic_cast<const EventsInfoEvent*>(raw)) {
            activeEvents.set(e->worldEvents());
            EventParams params;
            params["eventsInfo"] = e->worldEvents();
            model->queueEvent(Evt::EventsInfo, params);
        }
        break;
    case ServerEventCode::EventUpdated:
        if (const auto* e = dynamic_cast<const EventUpdatedEvent*>(raw)) {
            activeEvents.update(e->eventInfo());
            EventParams params;
            params["eventInfo"] = e->eventInfo();
            model->queueEvent(Evt::EventUpdated, params);
        }
        break;
    case ServerEventCode::SkinReply:
        if (const auto* e = dynamic_cast<const SkinReply*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["items"] = e->items();
            model->queueEvent(Evt::SkinReply, params);
        }
        break;
    case ServerEventCode::EnterReply:
        if (const auto* e = dynamic_cast<const EnterReply*>(raw))
            applyEnterReplyFlags(*e);
        break;
    case ServerEventCode::ImproveFarmPointReply:
        if (dynamic_cast<const ImproveFarmPointReply*>(raw))
            model->queueEvent(Evt::ImproveFarmPointReply, uservo_detail::seqAndStatus(*event));
        break;
    case ServerEventCode::SetNetOnFarmPointReply:
        if (dynamic_cast<const SetNetOnFarmPointReply*>(raw))
            model->queueEvent(Evt::SetNetOnFarmPointReply, uservo_detail::seqAndStatus(*event));
        break;
    case ServerEventCode::WaterFarmPointReply:
        if (dynamic_cast<const WaterFarmPointReply*>(raw))
            model->queueEvent(Evt::WaterFarmPointReply, uservo_detail::seqAndStatus(*event));
        break;
    case ServerEventCode::AreaBots:
        if (const auto* e = dynamic_cast<const AreaBotsEvent*>(event.get())) {
            EventParams params;
            params["bots"] = e->getBots();
            model->queueEvent(Evt::AreaBots, params);
        }
        break;
    case ServerEventCode::AreaBotsDead:
        if (const auto* e = dynamic_cast<const AreaBotsDead*>(event.get())) {
            EventParams params;
            params["areaId"] = e->getAreaId();
            params["ids"] = e->getIds();
            model->queueEvent(Evt::AreaBotsDead, params);
        }
        break;
    case ServerEventCode::BonusInfo:
        if (const auto* e = dynamic_cast<const BonusInfoEvent*>(event.get())) {
            EventParams params;
            params["type"] = e->type();
            params["noMoney"] = e->noMoney();
            model->queueEvent(Evt::BonusInfo, params);
        }
        break;
    case ServerEventCode::ComplainReply:
        if (dynamic_cast<const ComplainReply*>(event.get()))
            model->queueEvent(Evt::ComplainReply, uservo_detail::seqAndStatus(*event));
        break;
    case ServerEventCode::UseItemReply:
        if (dynamic_cast<const UseItemReply*>(event.get()))
            model->queueEvent(Evt::UseItemReply, uservo_detail::seqAndStatus(*event));
        break;
    case ServerEventCode::AreaItems:
        if (const auto* e = dynamic_cast<const AreaItems*>(event.get())) {
            // The event keys its items by list position; the container keys
            // them by item id so that later drops find them.
            CpyItemsCL::Map byId;
            for (const auto& entry : e->getItems())
                byId[entry.second.getId()] = entry.second;
            areaItems.setItems(byId);
            model->queueEvent(Evt::AreaItems);
        }
        break;
    case ServerEventCode::AreaItemInfo:
        if (auto e = std::dynamic_pointer_cast<ItemInfo>(event)) {
            areaItems.putItem(ItemData(e));
            model->queueEvent(Evt::AreaItemInfo);
        }
        break;
    case ServerEventCode::AreaItemDrop:
        if (const auto* e = dynamic_cast<const ItemDrop*>(event.get())) {
            areaItems.removeItem(e->getId());
            model->queueEvent(Evt::AreaItemDrop);
        }
        break;
    case ServerEventCode::SetFashionReply:
        if (dynamic_cast<const SetFashionReply*>(event.get()) && event->seq == pendingFashionSeq) {
            if (event->status) {
                fashionId = pendingFashionId;
                fashionBgId = pendingFashionBgId;
                uservo_detail::appendOnce(fashionIds, fashionId);
                uservo_detail::appendOnce(fashionBgIds, fashionBgId);
                model->queueEvent(Evt::UserChanged);
            }
            pendingFashionId = pendingFashionBgId = pendingFashionSeq = 0;
        }
        break;
    default:
        break;
    }
    applyActions(event);
    applyClanUpdates(event);
    applyInventoryUpdates(event);
}

void UserVO::applyEnterReplyFlags(const EnterReply& reply)
{
    if (reply.guestExceeded())
        MainWindowRequests::showGuestRegistrationWindow();
    if (reply.reset())
        Detail::showResetAlert(true);
}

void UserVO::applyActions(const std::shared_ptr<BaseEvent>& event)
{
    if (!event)
        return;
    switch (static_cast<ServerEventCode>(event->code)) {
    case ServerEventCode::Reset:
        if (dynamic_cast<const Reset*>(event.get()))
            Detail::showResetAlert(false);
        break;
    case ServerEventCode::GuestExceeded:
        if (dynamic_cast<const GuestExceeded*>(event.get()))
            MainWindowRequests::showGuestRegistrationWindow();
        break;
    default:
        break;
    }
}

void UserVO::applyClanUpdates(const std::shared_ptr<BaseEvent>&) {}

void UserVO::applyInventoryUpdates(const std::shared_ptr<BaseEvent>& event)
{
    if (!event)
        return;
    Model* model = Model::instance();
    BaseEvent* e = event.get();
    switch (static_cast<ServerEventCode>(event->code)) {
    case ServerEventCode::AddBuff:
        if (const auto* add = dynamic_cast<const AddBuff*>(e)) {
            const BuffData& buff = add->getRecord();
            showCurseNotification(buff);
            buffs[buff.id()] = buff;
            model->queueEvent(Evt::BuffsChanged);
        }
        return;
    case ServerEventCode::DropBuff:
        if (const auto* drop = dynamic_cast<const DropBuff*>(e)) {
            buffs.erase(drop->getId());
            model->queueEvent(Evt::BuffsChanged);
        }
        return;
    case ServerEventCode::ItemInfo:
        if (auto info = std::dynamic_pointer_cast<ItemInfo>(event))
            applyItemInfo(info);
        return;
    case ServerEventCode::ItemDrop:
        if (const auto* drop = dynamic_cast<const ItemDrop*>(e))
            applyItemDrop(drop->getId());
        return;
    case ServerEventCode::StatuesInfo:
        if (const auto* statues = dynamic_cast<const StatuesInfo*>(e)) {
            EventParams params;
            params["statues"] = statues->statues();
            model->queueEvent(Evt::Statues, params);
        }
        return;
    case ServerEventCode::StatueUpdated:
        if (const auto* statue = dynamic_cast<const StatueUpdated*>(e)) {
            EventParams params;
            params["data"] = statue->statues();
            model->queueEvent(Evt::StatueUpdated, params);
        }
        return;
    case ServerEventCode::AddGift:
        if (const auto* add = dynamic_cast<const AddGift*>(e)) {
            const BaseUserGift& gift = add->getRecord();
            gifts[gift.id()] = gift;
            EventParams params;
            params["giftId"] = gift.id();
            model->queueEvent(Evt::GiftAdded, params);
        }
        return;
    case ServerEventCode::DropGift:
        if (const auto* drop = dynamic_cast<const DropGift*>(e)) {
            gifts.erase(drop->getId());
            EventParams params;
            params["giftId"] = drop->getId();
            model->queueEvent(Evt::GiftDropped, params);
        }
        return;
    case ServerEventCode::AchievementInfo:
        if (const auto* info = dynamic_cast<const AchievementInfo*>(e)) {
            achievements[info->id()] = info->createTime();
            model->queueEvent(Evt::AchievementInfo);
            const auto& table = World::instance().getAchievements();
            const auto achievement = table.find(info->id());
            if (achievement == table.end())
                return;
            ExpressionContext context;
            context.activator = context.instance = this;
            if (!achievement->second.condAvailable().holds(context))
                return;
            NotificationRequests::Tile tile;
            tile.kind = "achievement";
            tile.key = info->id();
            tile.icon = achievement->second.picture();
            tile.closeAfter = 60.0;
            tile.texts.push_back({localizeText("Получено достижение"), "title", "static/data/font/normal_bold.fnt"});
            tile.texts.push_back({achievement->second.title(), "green", "static/data/font/large_bold.fnt"});
            NotificationRequests::add(tile);
        }
        return;
    case ServerEventCode::AchievementDrop:
        if (const auto* drop = dynamic_cast<const AchievementDrop*>(e)) {
            achievements.erase(drop->id());
            model->queueEvent(Evt::AchievementInfo);
        }
        return;
    default:
        break;
    }
    if (payOffLoanSeq != 0 && payOffLoanSeq == event->seq) {
        payOffLoanSeq = 0;
        loan = Loan();
        model->queueEvent(Evt::UserChanged);
        return;
    }
    model->queueEvent(Evt::CommandResult, uservo_detail::seqAndStatus(*event));
}

namespace uservo_detail {

// "moroksBelt" for a moroks' item, else the player's current belt.
std::string beltOf(const ItemTpl& tpl, const std::string& activeBelt)
{
    return tpl.morok() ? std::string("moroksBelt") : activeBelt;
}

bool mainWindowInFight() { return MainWindowRequests::state() == MainWindowRequests::FightState; }

} // namespace uservo_detail

void UserVO::applyItemInfo(const std::shared_ptr<ItemInfo>& info)
{
    const ItemData* old = bag.findItem(info->id());
    const int32_t oldCountInBag = old ? CpyItemsCL::countAt(*old, "bag") : 0;
    int32_t oldBeltCount = 0;
    int32_t usedInFight = 0;
    const FightUserVO* self = FightModel::instance().getSelfFighter().get();
    if (old && self && old->getTpl()) {
        oldBeltCount = CpyItemsCL::countAt(*old, uservo_detail::beltOf(*old->getTpl(), activeBelt));
        if (uservo_detail::mainWindowInFight())
            usedInFight = self->getSpellUsedCount(old->getItemTplId());
    }
    const bool wasIntact = old && old->getDurability() > 0;
    EventParams params;
    bag.applyItemInfo(info, params);
    const ItemData& item = *bag.findItem(info->id());
    const ItemTpl* tpl = item.getTpl();
    const bool broke = wasIntact && item.getDurability() == 0 && item.getMaxDurability() >= 2 && tpl &&
                       tpl->slotId() != 0;
    params["itemId"] = item.getId();
    params["oldCountInBag"] = oldCountInBag;
    params["showBrokenNotification"] = broke;
    params["itemTplId"] = tpl ? tpl->id() : 0;
    Model::instance()->queueEvent(Evt::ItemInfo, params);
    if (item.getExpireTime() > 0.0) {
        if (ExpirableItemsManager* watcher = ExpirableItemsManager::current())
            watcher->trackExpiringItem(&item, true);
    }
    const bool ranOut = usedInFight != 0 && CpyItemsCL::countAt(item, "bag") == 0;
    if (tpl && (tpl->toBelt() || tpl->morok())) {
        const std::string belt = uservo_detail::beltOf(*tpl, activeBelt);
        if (ranOut) {
            beltRefillCounts[belt][tpl->id()] = usedInFight;
        } else if (!uservo_detail::mainWindowInFight()) {
            const auto counts = beltRefillCounts.find(belt);
            if (counts != beltRefillCounts.end()) {
                const auto entry = counts->second.find(tpl->id());
                if (entry != counts->second.end()) {
                    const int64_t left =
                        int64_t(entry->second) + oldBeltCount - CpyItemsCL::countAt(item, belt);
                    if (left <= 0)
                        counts->second.erase(entry);
                    else
                        entry->second = int32_t(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
                }
            }
        }
    }
    if (ranOut)
        dropAutoUseItem(&item);
}

void UserVO::applyItemDrop(const std::string& id)
{
    int32_t itemTplId = 0;
    if (const ItemData* item = bag.findItem(id)) {
        if (item->getExpireTime() > 0.0) {
            if (ExpirableItemsManager* watcher = ExpirableItemsManager::current())
                watcher->trackExpiringItem(item, false);
        }
        const ItemTpl* tpl = item->getTpl();
        itemTplId = tpl ? tpl->id() : 0;
        const FightModel& fight = FightModel::instance();
        if (fight.isInFight() && !fight.isFinished())
            droppedInFightItems.push_back(*item);
        dropAutoUseItem(item);
    }
    bag.removeItem(id);
    EventParams params;
    params["itemId"] = id;
    params["itemTplId"] = itemTplId;
    Model::instance()->queueEvent(Evt::ItemDrop, params);
}

void UserVO::showMoneyIncomeNotification(int32_t amount, bool premium)
{
    NotificationRequests::Tile tile;
    tile.kind = "moneyIncome";
    tile.icon = premium ? "static/data/gui/icons/notification/i_real.png"
                        : "static/data/gui/icons/notification/i_trade.png";
    tile.closeAfter = 60.0;
    tile.pauseTimer = true;
    const std::string text = localizeText(premium ? "Ваш счет реалов увеличен на сумму"
                                                  : "Ваш счет золота увеличен на сумму") +
                             ": {" + (premium ? "real" : "money") + " " + std::to_string(amount) + ", 1}";
    tile.texts.push_back({text, "standart", "static/data/font/large.fnt"});
    NotificationRequests::add(tile);
}

void UserVO::showCurseNotification(const BuffData& buff)
{
    if (buff.injuryId() == 0 || buffs.count(buff.id()))
        return;
    const auto& injuries = World::instance().getInjuries();
    const auto injury = injuries.find(buff.injuryId());
    if (injury == injuries.end() || injury->second.slot() != 47185)
        return;
    NotificationRequests::Tile tile;
    tile.kind = "curse";
    tile.key = injury->second.itemTplId();
    tile.closeAfter = 60.0;
    const auto& tpls = World::instance().getItemTpls();
    const auto tpl = tpls.find(injury->second.itemTplId());
    if (tpl != tpls.end()) {
        tile.icon = tpl->second.picture();
        tile.texts.push_back({safeFormat(localizeText("Вас поразили порчей \"%s\""), injury->second.title()),
                              "standart", "static/data/font/normal_bold.fnt"});
    }
    NotificationRequests::add(tile);
}

void UserVO::dropAutoUseItem(const ItemData* item)
{
    if (!item || isWellFightArea(*this))
        return;
    const ItemTpl* tpl = item->getTpl();
    if (!tpl)
        return;
    bool enabled = false;
    if (globalSettings.isArray()) {
        if (const core::Amf* value = globalSettings.find("dropAutoUseItem")) {
            switch (value->type()) {
            case core::Amf::True: enabled = true; break;
            case core::Amf::Integer:
            case core::Amf::Double: enabled = value->toDouble() != 0.0; break;
            case core::Amf::String: enabled = std::strtod(value->str().c_str(), nullptr) != 0.0; break;
            default: break;
            }
        }
    }
    if (!enabled)
        return;
    const FightModel& fight = FightModel::instance();
    const FightUserVO* self = fight.getSelfFighter().get();
    const bool usedInFight =
        self && uservo_detail::mainWindowInFight() && self->getSpellUsedCount(tpl->id()) > 0;
    const bool autoUse = autoUseItemTpls.count(tpl->id()) != 0;
    const bool beltItem = tpl->toBelt() || tpl->morok();
    const World& world = World::instance();
    const bool buyable = world.isItemInGlobalStore(tpl->id()) ||
                         (tpl->packItemTplId() != 0 && world.isItemInGlobalStore(tpl->packItemTplId()));
    bool storeDenied = false;
    const auto& npcs = world.getNpcs();
    const auto npc = npcs.find(world.getSettings().globalStoreNpc());
    if (npc != npcs.end() && !npc->second.denyAttr().empty())
        storeDenied = getAttr(npc->second.denyAttr()) != 0.0;
    const bool notify = buyable && !storeDenied;
    if (!((beltItem || autoUse) && usedInFight)) {
        if (!autoUse || (fight.isInFight() && !fight.isFinished()))
            return;
    }
    if (!notify)
        return;
    NotificationRequests::remove("outOfItem", tpl->id());
    const bool stock = !findHousesWithItem(*item, houses).empty();
    NotificationRequests::Tile tile;
    tile.kind = "outOfItem";
    tile.key = tpl->id();
    tile.itemTplId = tpl->id();
    tile.closeAfter = 15.0;
    std::string nameColour;
    const auto& qualities = world.getQualities();
    const auto quality = qualities.find(tpl->quality());
    if (quality != qualities.end())
        nameColour = colorToString(int32_t(quality->second.getColor().value), 2);
    tile.texts.push_back({localizeText(beltItem ? "Закончился предмет:"
                                                : "Закончился предмет, настроенный на автоиспользование:"),
                          "brown", "static/data/font/normal_bold.fnt"});
    tile.texts.push_back({"\"" + tpl->title() + "\"", nameColour, "static/data/font/normal_bold.fnt"});
    if (stock)
        tile.texts.push_back({localizeText("У вас есть запас в комнате в таверне."), "#00AA77",
                              "static/data/font/normal_bold.fnt"});
    const int32_t boughtTplId = tpl->id();
    tile.actions.push_back({localizeText("Купить"), [boughtTplId] { MainWindowRequests::openGlobalStoreOffer(boughtTplId); }});
    NotificationRequests::add(tile);
}

void UserVO::dropAutoUseItemsOfFight()
{
    std::vector<ItemData> items;
    items.swap(droppedInFightItems);
    for (const ItemData& item : items)
        dropAutoUseItem(&item);
}

void UserVO::clearParty()
{
    party.clear();
    if (ChatUsersRequests::List* list = ChatUsersRequests::getChatUsersList(ChatUsersRequests::PartyList)) {
        EventParams params;
        params["party"] = false;
        Model::instance()->queueEvent(Evt::ChatChannelsChanged, params);
        list->clearRows();
        list->updateButtonsFrame();
    }
    Model::instance()->queueEvent(Evt::PartyInfo);
}

void UserVO::applyPartyInfo(const PartyData& data)
{
    party.setId(data.id());
    party.setTplId(data.tplId());
    party.setLevel(data.level());
    party.setDropMode(data.dropMode());
    party.setInstance(data.instance());
    std::vector<BaseUser> members;
    for (const auto& member : data.members())
        members.push_back(member.second);
    party.setMembers(members);
    party.setItems(data.items());
    Model::instance()->queueEvent(Evt::PartyChanged);
}

void UserVO::setMentorsMembers(const AmfLongMap<BaseUser>& members)
{
    mentors.clear();
    for (const auto& member : members)
        mentors.push_back(member.second);
    EventParams params;
    params["type"] = std::string("mentorsInfo");
    Model::instance()->queueEvent(Evt::MentorsUpdated, params);
}

void UserVO::addFriend(const BaseUser& user)
{
    BaseUser online = user;
    online.set<BaseUser::Field::online>(true);
    const auto same = std::find_if(friends.begin(), friends.end(),
                                   [&](const BaseUser& f) { return f.nick() == online.nick(); });
    if (same != friends.end())
        *same = online;
    else
        friends.push_back(online);
    if (ChatUsersRequests::List* list = ChatUsersRequests::getChatUsersList(ChatUsersRequests::FriendsList)) {
        list->addRow(online);
        list->updateButtonsFrame();
    }
}

void UserVO::clearRaid()
{
    raid.id.clear();
    raid.members.clear();
    if (ChatUsersRequests::List* list = ChatUsersRequests::getChatUsersList(ChatUsersRequests::RaidList)) {
        EventParams params;
        params["raid"] = false;
        Model::instance()->queueEvent(Evt::ChatChannelsChanged, params);
        list->refresh();
    }
}

void UserVO::clearMentors()
{
    mentors.clear();
    Model::instance()->queueEvent(Evt::MentorsCleared);
}

void UserVO::removeMentorsTicket(int32_t ticketId)
{
    mentorsTickets.erase(ticketId);
    EventParams params;
    params["id"] = ticketId;
    Model::instance()->queueEvent(Evt::MentorsTicketClosed, params);
}

void UserVO::setKind(int32_t value)
{
    kind = value;
    EventParams params;
    params["kind"] = value;
    Model::instance()->queueEvent(Evt::KindChanged, params);
}

bool isWellFightArea(const UserVO& user)
{
    const BgVO& bg = user.getBg();
    if (!bg.active || bg.finished)
        return false;
    const auto& phases = World::instance().getBgPhases();
    const auto it = phases.find(bg.phaseId);
    return it != phases.end() && it->second.panelType() == "wellFightPanel";
}

int32_t UserVO::getMaxHp() const
{
    const auto it = skills.find("maxHp");
    if (it == skills.end() || !std::isfinite(it->second))
        return 0;
    const double limit = double(std::numeric_limits<int32_t>::max());
    return int32_t(std::max(-limit, std::min(limit, it->second)));
}

#include <algorithm>
#include <climits>

int32_t UserVO::getHp() const
{
    const double now = getServerTime();
    const int32_t maxHp = getMaxHp();
    if (now <= hpT0)
        return 0;
    if (now > hpT1 || hpT1 <= hpT0)
        return maxHp;
    return int32_t((now - hpT0) * double(maxHp) / (hpT1 - hpT0));
}

int32_t UserVO::isAllyArea() const
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(areaId);
    const int32_t areaKind = it == areas.end() ? 0 : it->second.kind();
    return areaKind != 0 && areaKind == kind ? 1 : 0;
}

int32_t UserVO::isEnemyArea() const
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(areaId);
    const int32_t areaKind = it == areas.end() ? 0 : it->second.kind();
    return areaKind != 0 && areaKind != kind ? 1 : 0;
}

double UserVO::getAttr(const std::string& name) const
{
    const auto it = attrs.find(name);
    return it == attrs.end() ? 0.0 : it->second;
}

int32_t UserVO::hasBuff(int32_t itemTplId) const
{
    for (const auto& buff : buffs) {
        if (buff.second.itemTplId() == itemTplId)
            return 1;
    }
    return 0;
}

const GoalVO* UserVO::findTaskGoal(int32_t goalId) const
{
    for (const auto& task : tasks) {
        if (const GoalVO* goal = task.second.findGoal(goalId))
            return goal;
    }
    return nullptr;
}

bool UserVO::isInPrison() const
{
    if (punishments.empty())
        return false;
    const int32_t prison = World::instance().getEnumValue("punishmentType", "prison");
    // The punishment records are the server's PunishmentData: their type is
    // the field "type".
    for (const auto& punishment : punishments) {
        if (punishment.second.get<int32_t>(PunishmentData::Field::type) == prison)
            return true;
    }
    return false;
}

int32_t UserVO::getDragonformItemValue() const
{
    for (const auto& entry : bag.items) {
        const ItemData& item = entry.second;
        if (CpyItemsCL::countAt(item, "dragonform") <= 0)
            continue;
        const ItemTpl* tpl = item.getTpl();
        if (tpl && tpl->trend() != 0)
            return tpl->trend();
    }
    return 0;
}

namespace uservo_detail {

bool onRunningBattleground(const BgVO& bg) { return bg.active && !bg.isFinished(); }

bool phasePanelIs(const BgVO& bg, const char* panel)
{
    if (!onRunningBattleground(bg))
        return false;
    const auto& phases = World::instance().getBgPhases();
    const auto it = phases.find(bg.phaseId);
    return it != phases.end() && it->second.panelType() == panel;
}

bool hasLeader(const std::vector<BaseUser>& members, const std::string& nick)
{
    for (const BaseUser& member : members) {
        if (member.leader() && member.nick() == nick)
            return true;
    }
    return false;
}

bool reached(int32_t level, int32_t limit, bool exact) { return exact ? level == limit : level >= limit; }

} // namespace uservo_detail

bool UserVO::isSeaFightPhase() const { return uservo_detail::phasePanelIs(bg, "seaFightPanel"); }

bool UserVO::isAncientCapitalPhase() const { return uservo_detail::phasePanelIs(bg, "ancientCapitalPanel"); }

bool UserVO::isBattlegroundItemTradeDenied() const
{
    if (!uservo_detail::onRunningBattleground(bg))
        return false;
    const auto& tpls = World::instance().getBgTpls();
    const auto it = tpls.find(bg.tplId);
    return it != tpls.end() && it->second.denyDropOrSellItems();
}

bool UserVO::isInterfaceHiddenForBattleground() const { return getAttr("hideInterfaceAndMorokForBG") != 0.0; }

bool UserVO::isSelf(const BaseUser* user) const { return user && user->nick() == nick; }

bool UserVO::isPartyMember(const BaseUser& user) const
{
    if (party.getId().empty())
        return false;
    for (const BaseUser& member : party.getMembers()) {
        if (member.nick() == user.nick())
            return true;
    }
    return false;
}

bool UserVO::isPartyLeader() const
{
    return !party.getId().empty() && uservo_detail::hasLeader(party.getMembers(), nick);
}

bool UserVO::isRaidLeader() const { return !raid.id.empty() && uservo_detail::hasLeader(raid.members, nick); }

bool UserVO::isLevelReached(bool exact) const
{
    return uservo_detail::reached(level, World::instance().getSettings().tradeMinLevel(), exact);
}

bool UserVO::isPartyLevelReached(bool exact) const
{
    return uservo_detail::reached(level, World::instance().getPartySettings().minLevel(), exact);
}

int32_t UserVO::getMoneyOf(int32_t moneyType) const
{
    return moneyType == World::instance().getEnumValue("moneyType", "real") ? getRealMoney() : getMoney();
}

int32_t UserVO::getNpcItemGroupRemaining(const NpcItem& offer) const
{
    const auto& groups = World::instance().getNpcItemGroups();
    const auto group = groups.find(offer.npcItemGroupId());
    if (group == groups.end())
        return -1;
    const auto bought = npcItemGroups.find(offer.npcItemGroupId());
    const int64_t left = int64_t(group->second.getMaxCnt()) - (bought == npcItemGroups.end() ? 0 : bought->second);
    return int32_t(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                     std::min<int64_t>(std::numeric_limits<int32_t>::max(), left)));
}

int32_t UserVO::getEquippedMountId() const
{
    const auto& tpls = World::instance().getItemTpls();
    for (const auto& buff : buffs) {
        const auto tpl = tpls.find(buff.second.itemTplId());
        if (tpl != tpls.end() && tpl->second.mountId() != 0)
            return tpl->second.mountId();
    }
    return 0;
}

bool UserVO::hasNoPartyBuff() const
{
    const auto& tpls = World::instance().getItemTpls();
    for (const auto& buff : buffs) {
        const auto tpl = tpls.find(buff.second.itemTplId());
        if (tpl != tpls.end() && tpl->second.noParty())
            return true;
    }
    return false;
}

bool UserVO::isMechanoidKind(int32_t value) const
{
    return World::instance().getSettings().mechanoidKinds().count(value) != 0;
}

bool UserVO::hasMechHealer() const
{
    const int32_t mech = World::instance().getEnumValue("slotMask", "mech");
    const int32_t healer = World::instance().getSettings().healerItemKindId();
    for (const auto& entry : bag.items) {
        const ItemTpl* tpl = entry.second.getTpl();
        if (entry.second.getSlot() == mech && tpl && tpl->kindId() == healer)
            return true;
    }
    return false;
}

const Area* UserVO::getCurrentArea() const
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(areaId);
    return it == areas.end() ? nullptr : &it->second;
}

double UserVO::getCurrentAgility() const
{
    const double now = getServerTime();
    if (now <= agilT0)
        return 0.0;
    const auto skill = skills.find("maxAgil");
    const double limit = double(std::numeric_limits<int32_t>::max());
    const double maxAgil = skill == skills.end() || !std::isfinite(skill->second)
                               ? 0.0
                               : std::trunc(std::max(-limit, std::min(limit, skill->second)));
    if (now > agilT1 || agilT1 <= agilT0)
        return maxAgil;
    return (now - agilT0) * maxAgil / (agilT1 - agilT0);
}

int32_t UserVO::findActiveTimedNpcAction() const
{
    const double now = getServerTime();
    for (const auto& action : World::instance().getNpcActions()) {
        const auto attr = attrs.find(action.second.attrActionFinish());
        if (attr != attrs.end() && attr->second - now > 0.0)
            return action.second.id();
    }
    return 0;
}

int32_t UserVO::checkRentedChest(int32_t houseId, bool showAlert) const
{
    const auto& table = World::instance().getHouses();
    const auto house = table.find(houseId);
    int32_t result = 0;
    if (house == table.end()) {
        result = 0;
    } else if (house->second.availableAlways()) {
        result = 3;
    } else if (house->second.clan()) {
        result = 0;
    } else {
        const auto own = houses.find(houseId);
        if (own == houses.end())
            result = 0;
        else if (own->second.bought() > 0)
            result = 3;
        else if (own->second.rent() != 0 && getServerTime() > own->second.rent())
            result = 1;
        else
            result = 2;
    }
    if (showAlert && result < 2) {
        Vesku::Network::AlertRequest alert;
        alert.title = localizeText("Сундук");
        alert.text = localizeText(result == 0 ? "Действие невозможно. Сундук не арендован"
                                              : "Действие невозможно. Время аренды истекло");
        Vesku::Network::openAlert(alert);
    }
    return result;
}

int32_t UserVO::getBadgeCount(int32_t badgeId) const
{
    const auto& badges = World::instance().getBadges();
    const auto it = badges.find(badgeId);
    if (it == badges.end())
        return 0;
    return std::max(bag.countByTpl(it->second.itemTplId(), "bag"), 0);
}
