#include "player/UserVO.h"

#include "core/Model.h"
#include "data/Area.h"
#include "data/Badge.h"
#include "data/ChatMessage.h"
#include "data/ChatUsers.h"
#include "data/ChatUsersDiff.h"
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
#include "data/SeaportSettings.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "player/PaymentRegistry.h"
#include "player/ChatUsersRequests.h"
#include "player/ExpirableItemsRequests.h"
#include "player/NotificationRequests.h"
#include "fight/model/FightUserVO.h"
#include "protocol/DragonEvents.h"
#include "fight/model/FightModel.h"
#include "core/AlertRequest.h"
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
#include "player/ClanUpdates.h"
#include "protocol/UserInfo.h"
#include "player/ResetAlert.h"
#include "player/MainWindowRequests.h"
#include "protocol/DiceEvents.h"
#include "protocol/SmallReplies.h"
#include "protocol/WorldEvents.h"
#include "data/MountTpl.h"
#include "data/NpcDialogData.h"
#include "data/ProcessStoreReply.h"
#include "data/ShipKind.h"
#include "data/ShipTpl.h"
#include "data/Slot.h"
#include "player/HudBeltRequests.h"
#include "player/MountsPageRequests.h"
#include "player/SeaDockRequests.h"
#include "network/ProcessStoreItem.h"
#include "network/CommandBuilders.h"
#include "resources/StringUtils.h"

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
    dock.reset();
    friends.clear();
    raid.id.clear();
    clan = ClanVO();
    chat.chatUsers.clear();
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
    pendingPreset = Preset();
    pendingPresetSeq = pendingFashionId = pendingFashionBgId = pendingFashionSeq = 0;
    freegoldStatus = false;
    achievements.clear();
    userTracking.clear();
    queues.clear();
    farmPoints.clear();
    areaFarmPoints.clear();
    resetUserStateMembers();

    if (reason == "reset")
        fightResults.clear();
    if (reason == "reset" || reason == "userState")
        Model::instance()->queueEvent(Evt::UserState);
    if (reason == "userState")
        Model::instance()->queueEvent(Evt::UserStateLoaded);
    // A whole state replacing the player's during a shown fight: the fight's
    // end must not apply its results over it.
    if (reason == "userState" && MainWindowRequests::state() == MainWindowRequests::FightState)
        FightModel::instance().setStateReloaded(true);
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
    if (event->code >= toInt(ServerEventCode::DockStateChanged) && event->code <= toInt(ServerEventCode::DropShipBuff))
        dock.applyServerEvent(event);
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
            model->queueEvent(Evt::HealInfo, std::move(params));
        }
        break;
    case ServerEventCode::Punishments:
        if (const auto* e = dynamic_cast<const Punishments*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["punishments"] = e->punishments();
            model->queueEvent(Evt::Punishments, std::move(params));
        }
        break;
    case ServerEventCode::ClanListReply:
        if (const auto* e = dynamic_cast<const ClanListReply*>(raw)) {
            EventParams params;
            params["clans"] = e->clans();
            params["clanExactions"] = e->clanExactions();
            model->queueEvent(Evt::ClanList, std::move(params));
        }
        break;
    case ServerEventCode::ClanPubInfoReply:
        if (const auto* e = dynamic_cast<const ClanPubInfoReply*>(raw)) {
            EventParams params;
            params["clan"] = e->clan();
            model->queueEvent(Evt::ClanPubInfo, std::move(params));
        }
        break;
    case ServerEventCode::ClanLedgerReply:
        if (const auto* e = dynamic_cast<const ClanLedgerReply*>(raw)) {
            EventParams params;
            params["clanLedger"] = e->clanLedger();
            params["clanMembers"] = e->clanMembers();
            model->queueEvent(Evt::ClanLedger, std::move(params));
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
            model->queueEvent(Evt::AssaultReply, std::move(params));
        }
        break;
    case ServerEventCode::FightListReply:
        if (const auto* e = dynamic_cast<const FightListReply*>(raw)) {
            EventParams params;
            params["seq"] = e->seq;
            params["status"] = e->replyStatus();
            params["fights"] = e->fights();
            model->queueEvent(Evt::FightList, std::move(params));
        }
        break;
    case ServerEventCode::AuctionQueryReply:
        if (const auto* e = dynamic_cast<const AuctionQueryReply*>(raw)) {
            EventParams params;
            params["seq"] = e->seq;
            params["lots"] = e->getLots();
            params["overflow"] = e->getOverflow();
            model->queueEvent(Evt::AuctionQuery, std::move(params));
        }
        break;
    case ServerEventCode::AuctionCmdReply:
        if (dynamic_cast<const AuctionCmdReply*>(raw)) {
            EventParams params;
            params["seq"] = event->seq;
            model->queueEvent(Evt::AuctionCommandReply, std::move(params));
        }
        break;
    case ServerEventCode::UserPubDataReply:
        if (const auto* e = dynamic_cast<const UserPubDataReply*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["user"] = e->getRecord();
            model->queueEvent(Evt::UserPubData, std::move(params));
        }
        break;
    case ServerEventCode::UserFullPubDataReply:
        if (const auto* e = dynamic_cast<const UserFullPubDataReply*>(raw)) {
            pubData = e->userFullPubData();
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["compare"] = pubDataMode;
            params["nick"] = pubDataNick;
            model->queueEvent(Evt::UserFullPubData, std::move(params));
        }
        break;
    case ServerEventCode::ProcessResults:
        if (const auto* e = dynamic_cast<const ProcessResultsEvent*>(raw)) {
            EventParams params;
            params["data"] = e->getResults();
            model->queueEvent(Evt::ProcessResults, std::move(params));
        }
        break;
    case ServerEventCode::EventsInfo:
        if (const auto* e = dynamic_cast<const EventsInfoEvent*>(raw)) {
            activeEvents.set(e->worldEvents());
            EventParams params;
            params["eventsInfo"] = e->worldEvents();
            model->queueEvent(Evt::EventsInfo, std::move(params));
        }
        break;
    case ServerEventCode::EventUpdated:
        if (const auto* e = dynamic_cast<const EventUpdatedEvent*>(raw)) {
            activeEvents.update(e->eventInfo());
            EventParams params;
            params["eventInfo"] = e->eventInfo();
            model->queueEvent(Evt::EventUpdated, std::move(params));
        }
        break;
    case ServerEventCode::SkinReply:
        if (const auto* e = dynamic_cast<const SkinReply*>(raw)) {
            EventParams params = uservo_detail::seqAndStatus(*e);
            params["items"] = e->items();
            model->queueEvent(Evt::SkinReply, std::move(params));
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
            model->queueEvent(Evt::AreaBots, std::move(params));
        }
        break;
    case ServerEventCode::AreaBotsDead:
        if (const auto* e = dynamic_cast<const AreaBotsDead*>(event.get())) {
            EventParams params;
            params["areaId"] = e->getAreaId();
            params["ids"] = e->getIds();
            model->queueEvent(Evt::AreaBotsDead, std::move(params));
        }
        break;
    case ServerEventCode::BonusInfo:
        if (const auto* e = dynamic_cast<const BonusInfoEvent*>(event.get())) {
            EventParams params;
            params["type"] = e->type();
            params["noMoney"] = e->noMoney();
            model->queueEvent(Evt::BonusInfo, std::move(params));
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
    case ServerEventCode::ChatUsers:
        if (const auto* e = dynamic_cast<const ChatUsers*>(raw)) {
            chat.setChatUsers(*e);
            EventParams params;
            params["users"] = e->getUsers();
            model->queueEvent(Evt::ChatUsers, std::move(params));
        }
        break;
    case ServerEventCode::ChatUsersDiff:
        if (const auto* e = dynamic_cast<const ChatUsersDiff*>(raw)) {
            chat.applyChatUsersDiff(*e);
            EventParams params;
            params["usersIn"] = e->getUsersIn();
            params["usersOut"] = e->getUsersOut();
            model->queueEvent(Evt::ChatUsersDiff, std::move(params));
        }
        break;
    case ServerEventCode::ClanSetDescriptionReply:
        if (const auto* e = dynamic_cast<const ClanSetDescriptionReply*>(raw)) {
            clan.setDescription(e->clanDescription());
            model->queueEvent(Evt::ClanDescriptionSet);
        }
        break;
    case ServerEventCode::ClanGetDescriptionReply:
        if (const auto* e = dynamic_cast<const ClanGetDescriptionReply*>(raw)) {
            clan.setDescription(e->clanDescription());
            model->queueEvent(Evt::ClanDescription);
        }
        break;
    case ServerEventCode::ProcessStoreReply:
        if (const auto* e = dynamic_cast<const ProcessStoreReply*>(raw)) {
            applyNpcPurchaseResult(e->seq, e->status, e->getNpcItems());
            if (!e->getNpcItemGroups().empty())
                npcItemGroups = e->getNpcItemGroups();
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
    if (applyAccountEvent(event))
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
    case ServerEventCode::ChatMessage:
        if (auto message = std::dynamic_pointer_cast<ChatMessage>(event)) {
            if (!ignoreList.count(message->getFrom())) {
                EventParams params;
                params["chatMessage"] = message;
                Model::instance()->queueEvent(Evt::ChatMessage, std::move(params));
            }
        }
        break;
    case ServerEventCode::SaveItemPresetReply:
        if (const auto* reply = dynamic_cast<const SaveItemPresetReply*>(event.get())) {
            if (pendingPresetSeq == 0 || reply->seq != pendingPresetSeq)
                break;
            if (reply->status && reply->id() != 0) {
                pendingPreset.set<Preset::Field::id>(reply->id());
                finishSavePreset();
            } else {
                failPresetCommand("save");
            }
        }
        break;
    case ServerEventCode::EquipItemPresetReply:
        if (const auto* reply = dynamic_cast<const EquipItemPresetReply*>(event.get())) {
            if (pendingPresetSeq == 0 || reply->seq != pendingPresetSeq)
                break;
            if (reply->status) {
                pendingPreset = reply->preset();
                finishEquipPreset();
            } else {
                failPresetCommand("equip");
            }
        }
        break;
    case ServerEventCode::RemoveItemPresetReply:
        if (const auto* reply = dynamic_cast<const RemoveItemPresetReply*>(event.get())) {
            if (pendingPresetSeq == 0 || reply->seq != pendingPresetSeq)
                break;
            if (reply->status)
                finishRemovePreset();
            else
                failPresetCommand("remove");
        }
        break;
    case ServerEventCode::UserInfo:
        if (auto info = std::dynamic_pointer_cast<UserInfo>(event))
            applyUserState(info);
        break;
    default:
        applySocialListEvent(*event);
        break;
    }
}

void UserVO::applyClanUpdates(const std::shared_ptr<BaseEvent>& event) { ClanUpdates::apply(*this, event); }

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
            model->queueEvent(Evt::Statues, std::move(params));
        }
        return;
    case ServerEventCode::StatueUpdated:
        if (const auto* statue = dynamic_cast<const StatueUpdated*>(e)) {
            EventParams params;
            params["data"] = statue->statues();
            model->queueEvent(Evt::StatueUpdated, std::move(params));
        }
        return;
    case ServerEventCode::AddGift:
        if (const auto* add = dynamic_cast<const AddGift*>(e)) {
            const BaseUserGift& gift = add->getRecord();
            gifts[gift.id()] = gift;
            EventParams params;
            params["giftId"] = gift.id();
            model->queueEvent(Evt::GiftAdded, std::move(params));
        }
        return;
    case ServerEventCode::DropGift:
        if (const auto* drop = dynamic_cast<const DropGift*>(e)) {
            gifts.erase(drop->getId());
            EventParams params;
            params["giftId"] = drop->getId();
            model->queueEvent(Evt::GiftDropped, std::move(params));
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
    if (applyProgressUpdate(event))
        return;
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
    // The old belt count is the old item's whenever there was one: a pending
    // refill moves by the belt's change, with or without a fighter.
    int32_t oldBeltCount = 0;
    int32_t usedInFight = 0;
    if (old && old->getTpl()) {
        oldBeltCount = CpyItemsCL::countAt(*old, uservo_detail::beltOf(*old->getTpl(), activeBelt));
        const FightUserVO* self = FightModel::instance().getSelf().get();
        if (self && uservo_detail::mainWindowInFight())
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
        if (ExpirableItemsRequests::Watcher* watcher = ExpirableItemsRequests::watcher())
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
            if (ExpirableItemsRequests::Watcher* watcher = ExpirableItemsRequests::watcher())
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
    Model::instance()->queueEvent(Evt::ItemDrop, std::move(params));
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
    const FightUserVO* self = fight.getSelf().get();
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
    tile.item = std::make_shared<const ItemData>(*item);
    tile.beltItem = beltItem;
    tile.stock = stock;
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
        Model::instance()->queueEvent(Evt::ChatChannelsChanged, std::move(params));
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
    members.reserve(data.members().size());
    for (const auto& member : data.members())
        members.push_back(member.second);
    party.editMembers() = std::move(members);
    party.setItems(data.items());
    Model::instance()->queueEvent(Evt::PartyChanged);
}

void UserVO::setMentorsMembers(const AmfLongMap<BaseUser>& members)
{
    mentors.clear();
    mentors.reserve(members.size());
    for (const auto& member : members)
        mentors.push_back(member.second);
    EventParams params;
    params["type"] = std::string("mentorsInfo");
    Model::instance()->queueEvent(Evt::MentorsUpdated, std::move(params));
}

void UserVO::addFriend(const BaseUser& user)
{
    BaseUser online = user;
    online.set<BaseUser::Field::online>(true);
    const auto same = std::find_if(friends.begin(), friends.end(),
                                   [&](const BaseUser& f) { return f.nick() == online.nick(); });
    BaseUser* kept = nullptr;
    if (same != friends.end()) {
        *same = std::move(online);
        kept = &*same;
    } else {
        friends.push_back(std::move(online));
        kept = &friends.back();
    }
    if (ChatUsersRequests::List* list = ChatUsersRequests::getChatUsersList(ChatUsersRequests::FriendsList)) {
        list->addRow(*kept);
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
        Model::instance()->queueEvent(Evt::ChatChannelsChanged, std::move(params));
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
    Model::instance()->queueEvent(Evt::MentorsTicketClosed, std::move(params));
}

void UserVO::setKind(int32_t value)
{
    kind = value;
    EventParams params;
    params["kind"] = value;
    Model::instance()->queueEvent(Evt::KindChanged, std::move(params));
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
    for (const auto& entry : bag.getItems()) {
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
    for (const auto& entry : bag.getItems()) {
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

// Clan, trade and tracking.

bool UserVO::isClanMember(const BaseUser& user) const { return clan.id != 0 && clan.findMember(user.nick()); }

bool UserVO::isClanLeader() const
{
    if (clan.id == 0)
        return false;
    const BaseUser* own = clan.findMember(nick);
    return own && own->leader();
}

bool UserVO::hasClanPermission(const std::string& permission) const { return clan.memberHasPermission(nick, permission); }

bool UserVO::clanMemberHasPermission(const BaseUser& member, const std::string& permission) const
{
    return clan.memberHasPermission(member.nick(), permission);
}

void UserVO::showClanInvitation(const BaseUser& inviter) { ClanUpdates::showClanInvitation(*this, inviter); }

void UserVO::showClanAllianceRequest(const ClanChatData& from) { ClanUpdates::showAllianceRequest(*this, from); }

// ---- Docks and ships

bool UserVO::isInDockArea() const { return areaId == World::instance().getSeaportSettings().dockArea(); }

std::string UserVO::checkShipAction(const ShipVO& ship) const
{
    const SeaportSettings& seaport = World::instance().getSeaportSettings();
    if (!ship.isAtPier())
        return localizeText("Корабль не у причала");
    if (!hasClanPermission("shipwright"))
        return localizeText("У вас не достаточно прав");
    if (ship.getDockId() == 0 || ship.getDockId() != dock.getId())
        return localizeText("Этот корабль не принадлежит вашему клану");
    // A player in no party is no crew, whatever the settings hold.
    const bool crew =
        !party.getId().empty() && party.getTplId() == seaport.partyTplId() && party.getId() == ship.getId();
    if (!isInDockArea() && !crew)
        return localizeText("Вы находитесь не на той локации");
    return std::string();
}

// ---- NPC purchases, equipment and presets

namespace uservo_shop_detail {

void alert(const std::string& title, const std::string& text)
{
    Vesku::Network::AlertRequest request;
    request.title = localizeText(title);
    request.text = text;
    Vesku::Network::openAlert(request);
}

// Capacities and weights are whole numbers; a missing or odd skill is 0.
int64_t skillValue(const AmfMap<double>& skills, const char* name)
{
    const auto it = skills.find(name);
    if (it == skills.end() || !std::isfinite(it->second))
        return 0;
    return int64_t(std::max(-9.0e15, std::min(9.0e15, it->second)));
}

// Sends the purchase and keeps it under the seq the send path gives it.
void sendPurchase(UserVO& user, const UserVO::NpcPurchase& purchase, std::string beltPlace)
{
    if (purchase.empty())
        return;
    const FightModel& fight = FightModel::instance();
    if (fight.isInFight() && !fight.isFinished())
        beltPlace.clear();
    std::vector<ProcessStoreItem> entries;
    for (const auto& entry : purchase)
        entries.push_back(ProcessStoreItem{entry.first.id(), entry.second, entry.first.key()});
    // The belt entry the purchase goes to: the template itself, or the entry
    // on the belts whose pack it is.
    int32_t beltItemTplId = 0;
    if (!beltPlace.empty()) {
        const int32_t tplId = purchase.front().first.itemTplId();
        const int32_t packEntry = user.findItemOnBelts(tplId).second;
        beltItemTplId = packEntry != 0 ? packEntry : tplId;
    }
    const int32_t seq = sendProcessStore(purchase.front().first.npcId(), beltPlace, beltItemTplId, entries);
    if (seq < 0)
        return;
    if (!beltPlace.empty())
        user.beltPurchaseSeq = seq;
    user.pendingNpcPurchases[seq] = purchase;
}

// The same bits in both slots under the first of the masks that the wanted
// slot has.
bool sameSlotKind(const Slot& wanted, const Slot& other)
{
    const std::pair<int32_t, int32_t> masks[] = {
        {wanted.getMask(), other.getMask()},
        {wanted.getDragonMask(), other.getDragonMask()},
        {wanted.getDragonFormMask(), other.getDragonFormMask()},
        {wanted.getMountMask(), other.getMountMask()},
        {wanted.getShipMask(), other.getShipMask()},
    };
    for (const auto& mask : masks) {
        if (mask.first != 0)
            return mask.first == mask.second;
    }
    return false;
}

} // namespace uservo_shop_detail

void UserVO::buyNpcItem(const NpcItem& npcItem, int32_t count, const std::string& confirmText)
{
    const auto& groups = World::instance().getNpcItemGroups();
    const auto group = groups.find(npcItem.npcItemGroupId());
    if (group != groups.end()) {
        // Nothing bought yet counts 0: a limit of 0 sells nothing.
        const auto bought = npcItemGroups.find(npcItem.npcItemGroupId());
        const int32_t count = bought == npcItemGroups.end() ? 0 : bought->second;
        if (count >= group->second.getMaxCnt()) {
            const auto expiry = npcItemGroupsExpiration.find(npcItem.npcItemGroupId());
            const double now = getServerTime();
            if (expiry != npcItemGroupsExpiration.end() && expiry->second > 0.0 && now < expiry->second) {
                const double left = std::min(expiry->second - now, double(std::numeric_limits<int32_t>::max()));
                uservo_shop_detail::alert(
                    "Внимание",
                    safeFormat(localizeText("Предмет временно недоступен. Вы сможете приобрести его через %s"),
                               formatTimeInterval(int32_t(left), false, 2)));
            } else {
                uservo_shop_detail::alert("Внимание",
                                          localizeText("Предмет временно недоступен. Вы сможете приобрести его позже."));
            }
            return;
        }
    }
    buyNpcItems({{npcItem, count}}, std::string(), confirmText);
}

bool UserVO::buyNpcItems(const NpcPurchase& items, const std::string& beltPlace, const std::string& confirmText)
{
    if (items.empty())
        return false;
    const World& world = World::instance();
    const int32_t real = world.getEnumValue("moneyType", "real");
    const int32_t game = world.getEnumValue("moneyType", "game");
    int64_t realTotal = 0;
    int64_t gameTotal = 0;
    std::map<int32_t, int64_t> badgeNeeds;
    for (const auto& entry : items) {
        const NpcItem& item = entry.first;
        if (!item.restricted().empty()) {
            uservo_shop_detail::alert("Покупка", item.restricted());
            return false;
        }
        const int64_t cost = int64_t(item.price()) * int64_t(entry.second);
        if (item.moneyType() == real)
            realTotal += cost;
        else if (item.moneyType() == game)
            gameTotal += cost;
        else if (item.badge() != 0)
            badgeNeeds[item.badge()] += cost;
    }
    int32_t missingBadge = 0;
    for (const auto& need : badgeNeeds) {
        if (getBadgeCount(need.first) < need.second) {
            missingBadge = need.first;
            break;
        }
    }
    if (getMoney() >= gameTotal && getRealMoney() >= realTotal && missingBadge == 0) {
        if (confirmText.empty()) {
            uservo_shop_detail::sendPurchase(*this, items, beltPlace);
            return true;
        }
        // The answer buys what was asked about, whatever changed meanwhile.
        Vesku::Network::AlertRequest question;
        question.title = localizeText("Внимание");
        question.text = confirmText;
        Vesku::Network::AlertRequest::Button yes;
        yes.text = localizeText("Да");
        yes.style = "Green";
        const NpcPurchase purchase = items;
        yes.action = [purchase, beltPlace] {
            uservo_shop_detail::sendPurchase(World::instance().getUser(), purchase, beltPlace);
        };
        Vesku::Network::AlertRequest::Button no;
        no.text = localizeText("Нет");
        no.style = "Red";
        question.buttons = {yes, no};
        Vesku::Network::openAlert(question);
        return true;
    }
    if (missingBadge != 0) {
        const auto& badges = world.getBadges();
        const auto badge = badges.find(missingBadge);
        if (badge != badges.end())
            uservo_shop_detail::alert(
                "Сообщение", safeFormat(localizeText("Требуемой валюты {item %i} не хватает для совершения покупки"),
                                        badge->second.itemTplId()));
        return false;
    }
    Vesku::Network::AlertRequest refusal;
    refusal.title = localizeText("Сообщение");
    refusal.text =
        localizeText("Недостаточно денег для покупки предмета. Воспользуйтесь банком для пополнения своего счета.");
    Vesku::Network::AlertRequest::Button bank;
    bank.text = localizeText("Банк");
    bank.style = "Green";
    bank.tag = -63;
    refusal.buttons.push_back(bank);
    Vesku::Network::openAlert(refusal);
    return false;
}

void UserVO::applyNpcPurchaseResult(int32_t seq, bool status, const AmfLongMap<NpcItem>& npcItems)
{
    Model* model = Model::instance();
    const auto pending = pendingNpcPurchases.find(seq);
    if (pending == pendingNpcPurchases.end()) {
        EventParams params;
        params["seq"] = seq;
        params["items"] = npcItems;
        model->queueEvent(Evt::NpcStoreReply, std::move(params));
        return;
    }
    const NpcPurchase& purchase = pending->second;
    if (status) {
        for (const auto& entry : purchase) {
            int32_t& count = npcItemGroups[entry.first.npcItemGroupId()];
            count = int32_t(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                              std::min<int64_t>(std::numeric_limits<int32_t>::max(),
                                                                int64_t(count) + entry.second)));
            EventParams params;
            params["npcItemId"] = entry.first.id();
            params["count"] = entry.second;
            params["result"] = true;
            model->queueEvent(Evt::NpcItemsBought, std::move(params));
        }
    }
    if (beltPurchaseSeq != 0 && beltPurchaseSeq == seq && !purchase.empty()) {
        const auto& tpls = World::instance().getItemTpls();
        const auto tpl = tpls.find(purchase.front().first.itemTplId());
        std::vector<HudBeltRequests::Cell> cells;
        if (tpl != tpls.end() && HudBeltRequests::getBeltCells(tpl->second.morok(), cells)) {
            const bool moroks = tpl->second.morok();
            const int64_t capacity = uservo_shop_detail::skillValue(skills, moroks ? "moroksBeltSize" : "beltSize");
            int64_t used = 0;
            for (const HudBeltRequests::Cell& cell : cells) {
                if (cell.empty)
                    continue;
                const auto cellTpl = tpls.find(cell.itemTplId);
                if (cellTpl != tpls.end())
                    used += int64_t(cellTpl->second.weight()) * int64_t(cell.count);
            }
            if (int64_t(tpl->second.weight()) > capacity - used) {
                Vesku::Network::AlertRequest request;
                request.title = localizeText("Внимание");
                request.text = safeFormat(localizeText("Недостаточно места %s"),
                                          localizeText(moroks ? "в фиоларе" : "в поясе") + ". ") +
                               localizeText("Купленные предметы отправлены в рюкзак.");
                Vesku::Network::AlertRequest::Button close;
                close.text = localizeText("Закрыть");
                close.style = "Green";
                request.buttons.push_back(close);
                Vesku::Network::openAlert(request);
            }
        }
    }
    if (beltPurchaseSeq != 0 && beltPurchaseSeq == seq)
        beltPurchaseSeq = 0;
    pendingNpcPurchases.erase(seq);
}

namespace uservo_shop_detail {

void clearPendingPreset(UserVO& user)
{
    user.pendingPresetSeq = 0;
    user.pendingPreset = Preset();
}

void queuePresetEvent(UserVO& user, Evt code)
{
    EventParams params;
    params["id"] = user.pendingPreset.id();
    clearPendingPreset(user);
    Model::instance()->queueEvent(code, params);
}

} // namespace uservo_shop_detail

void UserVO::finishSavePreset()
{
    itemPresets[pendingPreset.id()] = pendingPreset;
    uservo_shop_detail::queuePresetEvent(*this, Evt::ItemPresetSaved);
}

void UserVO::finishEquipPreset()
{
    itemPresets[pendingPreset.id()] = pendingPreset;
    uservo_shop_detail::queuePresetEvent(*this, Evt::ItemPresetEquipped);
}

void UserVO::finishRemovePreset()
{
    itemPresets.erase(pendingPreset.id());
    uservo_shop_detail::queuePresetEvent(*this, Evt::ItemPresetRemoved);
}

void UserVO::failPresetCommand(const std::string& process)
{
    uservo_shop_detail::clearPendingPreset(*this);
    EventParams params;
    params["process"] = process;
    Model::instance()->queueEvent(Evt::ItemPresetFailed, std::move(params));
}

namespace uservo_shop_detail {

bool wornIn(const ItemData& item, const char* place) { return CpyItemsCL::countAt(item, place) > 0; }

// A worn item ("slots") whose template answers the test.
template <class Test>
bool anyWorn(const Bag& bag, Test test)
{
    for (const auto& entry : bag.getItems()) {
        const ItemTpl* tpl = entry.second.getTpl();
        if (tpl && wornIn(entry.second, "slots") && test(*tpl))
            return true;
    }
    return false;
}

void equipOnSlots(const std::string& itemId, int32_t mountId)
{
    core::Amf options = core::Amf::makeArray();
    if (mountId != 0)
        options["mountId"] = core::Amf(mountId);
    sendItemToSlots(itemId, options);
}

// The ship selected in the sea dock takes the item when its kind has a slot
// for it; without a selected ship of the player's nothing happens.
void equipOnShip(const UserVO& user, const ItemData& item, const Slot&)
{
    const std::string key = SeaDockRequests::selectedShipKey();
    const DockShips& ships = user.dock.getShips();
    const auto ship = ships.find(key);
    if (key.empty() || ship == ships.end())
        return;
    const int32_t tplId = item.getItemTplId();
    if (ship->second.isEquippable() && !ship->second.isBusy() && ship->second.acceptsItem(tplId)) {
        core::Amf command = core::Amf::makeArray();
        command["cmd"] = "equipShip";
        command["shipId"] = key;
        command["itemId"] = item.getId();
        VeskuServer::instance().sendServerCommand(command, false);
    } else if (ship->second.acceptsItem(tplId)) {
        alert("Корабль", user.checkShipAction(ship->second));
    } else {
        alert("Корабль", localizeText("Вещь не подходит данному типу корабля"));
    }
}

} // namespace uservo_shop_detail

void UserVO::equipItem(const ItemData& item)
{
    if (item.getId().empty())
        return;
    const ItemTpl* tpl = item.getTpl();
    if (!tpl)
        return;
    const World& world = World::instance();
    const auto slotRow = world.getSlots().find(tpl->slotId());
    if (slotRow == world.getSlots().end())
        return;
    const Slot& slot = slotRow->second;
    const bool dragonSlot = slot.getDragonMask() != 0;
    const bool dragonFormSlot = slot.getDragonFormMask() != 0;
    const int32_t wearerClass = dragonFormSlot ? getDragonformItemValue() : dragonSlot ? dragon.trend : trend;
    const int32_t wearerLevel = dragonSlot && dragon.getTemplate() ? dragon.getLevel() : level;
    using uservo_shop_detail::alert;

    if (slot.getShipMask() != 0) {
        uservo_shop_detail::equipOnShip(*this, item, slot);
        return;
    }
    if (slot.getMountMask() != 0) {
        if (mounts.empty()) {
            alert("Внимание", localizeText("Вещь подходит только ездовому животному"));
            return;
        }
        const int32_t mountId = MountsPageRequests::selectedMountId();
        if (mountId == 0) {
            alert("Внимание", localizeText("Данную вещь можно одеть только на ездовое животное! Откройте интерфейс "
                                           "ездовых животных и выберите животное, на которое нужно одеть вещи!"));
            return;
        }
        const auto mount = mounts.find(mountId);
        if (mount == mounts.end())
            return;
        const auto mountTpl = world.getMountTpls().find(mount->second);
        if (mountTpl == world.getMountTpls().end())
            return;
        if (tpl->mountGroupId() != 0 && tpl->mountGroupId() != mountTpl->second.getGroupId()) {
            alert("Внимание", localizeText("Данная вещь не подходит выбранному животному!"));
            return;
        }
        if (mountTpl->second.getQuality() >= tpl->quality())
            uservo_shop_detail::equipOnSlots(item.getId(), mountId);
        else
            alert("Внимание", localizeText("Цвет вещи должен быть не выше цвета ездового животного."));
        return;
    }
    if (wearerLevel < tpl->level()) {
        alert("Внимание", localizeText("Невозможно надеть вещь, не подходящую по уровню"));
        return;
    }
    if (dragonSlot && !hasDragon()) {
        alert("Внимание", localizeText("Данную вещь можно надеть только на дракона"));
        return;
    }
    if (getAttr(world.getSettings().mixTrendAttr()) != 0.0) {
        uservo_shop_detail::equipOnSlots(item.getId(), 0);
        return;
    }
    if (tpl->trend() != 0 && wearerClass != 0 && tpl->trend() != wearerClass) {
        if (isClassSwapAllowed(slot.getId()))
            uservo_shop_detail::equipOnSlots(item.getId(), 0);
        else if (tpl->pureTrend())
            alert("Внимание", localizeText("Вы не можете экипировать регалию, неподходящую вашему классу"));
        else
            alert("Внимание", localizeText("Невозможно надевать вещи разных классов"));
        return;
    }
    if (tpl->trend() != 0 && tpl->pureTrend()) {
        const int32_t itemTrend = tpl->trend();
        if (uservo_shop_detail::anyWorn(bag, [itemTrend](const ItemTpl& worn) {
                return worn.recomendedTrend() != 0 && worn.recomendedTrend() != itemTrend;
            })) {
            alert("Внимание",
                  localizeText("Вы не можете экипировать регалию, потому что на вас надета бижутерия не вашего класса."));
            return;
        }
    } else if (tpl->recomendedTrend() != 0) {
        const int32_t jewelTrend = tpl->recomendedTrend();
        if (uservo_shop_detail::anyWorn(
                bag, [jewelTrend](const ItemTpl& worn) { return worn.pureTrend() && worn.trend() != jewelTrend; })) {
            alert("Внимание",
                  localizeText("Вы не можете надеть бижутерию другого класса, когда на вас экипирована регалия."));
            return;
        }
    }
    uservo_shop_detail::equipOnSlots(item.getId(), 0);
}

bool UserVO::isClassSwapAllowed(int32_t slotId) const
{
    const auto& slotsTable = World::instance().getSlots();
    const auto slotRow = slotsTable.find(slotId);
    if (slotRow == slotsTable.end())
        return false;
    const bool dragonForm = slotRow->second.getDragonFormMask() != 0;
    const char* place = dragonForm ? "dragonform" : "slots";
    const int32_t mask = dragonForm ? slotRow->second.getDragonFormMask() : slotRow->second.getMask();
    const ItemData* only = nullptr;
    int32_t bound = 0;
    for (const auto& entry : bag.getItems()) {
        const ItemTpl* tpl = entry.second.getTpl();
        if (tpl && tpl->trend() != 0 && uservo_shop_detail::wornIn(entry.second, place)) {
            only = &entry.second;
            ++bound;
        }
    }
    return bound == 1 && (only->getSlot() & mask) != 0;
}

ItemData UserVO::getMountItemData(int32_t slotId) const
{
    const auto& slotsTable = World::instance().getSlots();
    const auto wanted = slotsTable.find(slotId);
    if (wanted == slotsTable.end())
        return ItemData();
    std::string place;
    if (wanted->second.getMountMask() != 0) {
        place = safeFormat("mount_%i", MountsPageRequests::selectedMountId());
    } else if (wanted->second.getShipMask() != 0) {
        place = SeaDockRequests::selectedShipKey();
        if (place.empty())
            return ItemData();
    }
    for (const auto& entry : bag.getItems()) {
        const ItemData& item = entry.second;
        if (item.getSlot() == 0)
            continue;
        bool there = false;
        if (place.empty()) {
            for (const auto& count : item.getPlace())
                there = there || count.second != 0;
        } else {
            there = CpyItemsCL::countAt(item, place) != 0;
        }
        const ItemTpl* tpl = item.getTpl();
        if (!there || !tpl)
            continue;
        const auto own = slotsTable.find(tpl->slotId());
        if (own != slotsTable.end() && uservo_shop_detail::sameSlotKind(wanted->second, own->second))
            return item;
    }
    return ItemData();
}

void UserVO::setFashion(int32_t fashionIdToSet, int32_t fashionBgIdToSet)
{
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "setFashion";
    command["fashionId"] = core::Amf(fashionIdToSet);
    command["fashionBgId"] = core::Amf(fashionBgIdToSet);
    const int32_t seq = VeskuServer::instance().sendServerCommand(command, false);
    if (seq < 0) {
        pendingFashionId = pendingFashionBgId = pendingFashionSeq = 0;
        return;
    }
    pendingFashionId = fashionIdToSet;
    pendingFashionBgId = fashionBgIdToSet;
    pendingFashionSeq = seq;
}

void UserVO::setAutoUse(int32_t itemTplId)
{
    if (autoUseItemTpls.count(itemTplId))
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "setAutoUse";
    command["itemTplId"] = core::Amf(itemTplId);
    VeskuServer::instance().sendServerCommand(command, false);
}

void UserVO::unsetAutoUse(int32_t itemTplId)
{
    if (!autoUseItemTpls.erase(itemTplId))
        return;
    Model::instance()->queueEvent(Evt::AutoUseChanged);
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "unsetAutoUse";
    command["itemTplId"] = core::Amf(itemTplId);
    VeskuServer::instance().sendServerCommand(command, false);
}

void UserVO::saveItemPreset(const Preset& preset, bool renameOnly)
{
    if (pendingPresetSeq != 0)
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "saveItemPreset";
    if (preset.id() != 0)
        command["id"] = core::Amf(preset.id());
    command["title"] = preset.title();
    command["place"] = preset.place();
    if (renameOnly)
        command["renameOnly"] = core::Amf(true);
    const int32_t seq = VeskuServer::instance().sendServerCommand(command, false);
    if (seq < 0)
        return;
    pendingPreset = preset;
    pendingPresetSeq = seq;
}

void UserVO::processQuest(int32_t pointId)
{
    const auto& points = npcDialogNpc.get<QuestDescriptionMap>(NpcDialogData::Field::quests);
    const auto point = points.find(pointId);
    if (point == points.end())
        return;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "processQuest";
    command["npcId"] = core::Amf(npcDialogNpc.get<int32_t>(NpcDialogData::Field::npcId));
    command["questId"] = core::Amf(point->second.questId());
    if (point->second.pointId() != 0)
        command["pointId"] = core::Amf(point->second.pointId());
    command["key"] = point->second.key();
    command["history"] = core::Amf(true);
    VeskuServer::instance().sendServerCommand(command, false);
}

void UserVO::getUserFullPubData(const std::string& nickToShow, bool compare)
{
    pubDataMode = compare;
    pubDataNick = nickToShow;
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "getUserFullPubData";
    command["nick"] = nickToShow;
    VeskuServer::instance().sendServerCommand(command, true);
}

void UserVO::setHideClanInfo(bool hide)
{
    mode.set<Mode::Field::hideClanInfo>(hide);
    sendSetMode("hideClanInfo", hide ? 1 : 0);
}

void UserVO::setTrackedEventPanel(int32_t panelId)
{
    trackedEventPanelId = panelId;
    Model::instance()->dispatchEvent(Evt::TrackedEventChanged, EventParams());
}
