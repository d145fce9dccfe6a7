#pragma once

#include <cstdint>

// The one list of event codes: model events on the hubs, main-thread posts,
// widget actions and the per-frame tick share these numbers. The numbers are
// fixed; a subsystem that needs a code of its own adds it here with a number
// no other code uses.
#define TARVENOR_EVT_CODES(X) \
    X(Update, 0) \
    X(WindowEvent, 1) \
    X(KeyUp, 2) \
    X(KeyDown, 3) \
    X(BackKey, 4) \
    X(MouseUp, 5) \
    X(MouseDown, 6) \
    X(MouseMove, 7) \
    X(MouseWheel, 8) \
    X(TextInput, 9) \
    X(ReturnReleased, 10) \
    X(ReturnPressed, 11) \
    X(InsertText, 12) \
    X(CopyText, 13) \
    X(ScriptCookiesChanged, 14) \
    X(ResetToLogin, 15) \
    X(NetworkError, 17) \
    X(CommandResult, 18) \
    X(ServerEvent, 19) \
    X(BgFinished, 78) \
    X(BgLeft, 79) \
    X(BgPhaseStarted, 80) \
    X(BgAttrAdded, 81) \
    X(BgMemberUpdated, 82) \
    X(SeaFightState, 91) \
    X(UserState, 99) \
    X(UserChanged, 103) \
    X(AreaLinksChanged, 104) \
    X(KindChanged, 106) \
    X(MoroksBeltChanged, 115) \
    X(FightSpellDisabled, 117) \
    X(ChatMessage, 118) \
    X(TaskInfo, 119) \
    X(NpcItemsBought, 122) \
    X(ProcessResults, 124) \
    X(PartyInfo, 129) \
    X(MentorsUpdated, 133) \
    X(MentorsTicketAdded, 136) \
    X(FarmPointUpdated, 142) \
    X(AreaFarmPointUpdated, 143) \
    X(FarmPointAttacked, 144) \
    X(ItemInfo, 145) \
    X(ItemDrop, 146) \
    X(Statues, 147) \
    X(StatueUpdated, 148) \
    X(BuffsChanged, 154) \
    X(AttrsChanged, 158) \
    X(BeltChanged, 162) \
    X(CalendarDiff, 168) \
    X(CollectionExchanged, 169) \
    X(AreaChanged, 170) \
    X(ClanAllianceRequest, 171) \
    X(ClanAllianceRequestDeclined, 172) \
    X(ClanExactionDeclined, 174) \
    X(ClanExactionSent, 175) \
    X(ClanList, 176) \
    X(ClanLedger, 180) \
    X(ClanInfo, 181) \
    X(ClanMemberInfo, 184) \
    X(ClanMemberRemoved, 185) \
    X(ClanMemberOnline, 186) \
    X(ClanMemberOffline, 187) \
    X(ClanMemberUpdated, 188) \
    X(ClanWarHistory, 195) \
    X(ClanRoleInfo, 196) \
    X(ClanRoleRemoved, 197) \
    X(FightList, 198) \
    X(QueueUpdated, 199) \
    X(QueueDeclined, 200) \
    X(QueueInfo, 201) \
    X(QueuesChanged, 202) \
    X(AssaultReply, 203) \
    X(AuctionCommandReply, 204) \
    X(AuctionQuery, 205) \
    X(SkinReply, 206) \
    X(UseItemReply, 207) \
    X(BonusInfo, 208) \
    X(ImproveFarmPointReply, 209) \
    X(SetNetOnFarmPointReply, 210) \
    X(WaterFarmPointReply, 211) \
    X(HealInfo, 212) \
    X(ComplainReply, 213) \
    X(Complaint, 214) \
    X(UserPubData, 215) \
    X(ChatUsers, 217) \
    X(ChatUsersDiff, 218) \
    X(EventsInfo, 219) \
    X(ActiveEventChanged, 221) \
    X(UserTrackingUpdated, 222) \
    X(UserTrackingFinished, 223) \
    X(GiftAdded, 224) \
    X(GiftDropped, 225) \
    X(MoneyBonus, 228) \
    X(DockInfo, 233) \
    X(DockStateChanged, 234) \
    X(ShipInfo, 235) \
    X(ShipStateChanged, 236) \
    X(ShipDrop, 237) \
    X(ShipItemInfo, 238) \
    X(ShipItemDrop, 239) \
    X(ShipsDetected, 240) \
    X(ShipsDisappeared, 241) \
    X(ShipInvite, 242) \
    X(ShipBuffAdded, 243) \
    X(ShipBuffDropped, 244) \
    X(ShipJournal, 245) \
    X(PunishmentInfo, 246) \
    X(Punishments, 247) \
    X(AchievementInfo, 249) \
    X(LogRecord, 272) \
    X(ToggleLogWindow, 273) \
    X(NewLogin, 275) \
    X(EnterReply, 276) \
    X(LoginActionLogin, 277) \
    X(LoginActionEnter, 278) \
    X(LoginActionNoAdditionalData, 279) \
    X(AreaBots, 281) \
    X(AreaBotsDead, 282) \
    X(AreaItems, 283) \
    X(AreaItemInfo, 284) \
    X(AreaItemDrop, 285) \
    X(XmlParsed, 290) \
    X(Unzipped, 291) \
    X(ResourceLoaded, 293) \
    X(AmfResourceLoaded, 294) \
    X(ResourceSaved, 295) \
    X(BackgroundDownloadProgress, 296) \
    X(Reset, 298) \
    X(ChatPanelHeight, 302) \
    X(WidgetPress, 308) \
    X(WidgetMoveInside, 309) \
    X(WidgetClick, 310) \
    X(WidgetDragged, 311) \
    X(WidgetMoveOutside, 312) \
    X(WidgetHold, 313) \
    X(WidgetDoubleClick, 314) \
    X(WidgetPinch, 315) \
    X(WindowOpened, 316) \
    X(WindowClosed, 317) \
    X(CloseModule, 318) \
    X(OpenModule, 319) \
    X(ScrollChanged, 320) \
    X(AlertButton, 323) \
    X(WidgetResized, 324) \
    X(WidgetSelected, 325) \
    X(SpriteImageSet, 326) \
    X(TabChanged, 327) \
    X(ListScrollState, 331) \
    X(WidgetMouseMove, 339) \
    X(WidgetWheel, 340) \
    X(WidgetMoveLimit, 342) \
    X(WidgetToFront, 343) \
    X(ScreenState, 344) \
    X(PersWindowOpen, 345) \
    X(TouchesBegan, 349) \
    X(Touches, 350) \
    X(TouchesEnded, 351) \
    X(FightFinished, 366) \
    X(NumpadValue, 367) \
    X(NumpadClosed, 368) \
    X(OpenWindow, 374) \
    X(PanelExpanded, 377) \
    X(OpenAchievements, 378) \
    X(BlockUI, 380) \
    X(ChatChannelsChanged, 383) \
    X(ConnectionRestored, 387) \
    X(DiceRollInfo, 391) \
    X(WidgetHover, 392) \
    X(PlayEffect, 393)

enum class Evt : int32_t {
#define TARVENOR_EVT_ENUM(name, value) name = value,
    TARVENOR_EVT_CODES(TARVENOR_EVT_ENUM)
#undef TARVENOR_EVT_ENUM
};

// The code's name as written above ("ServerEvent"); "" for a number without one.
const char* evtName(Evt code);
