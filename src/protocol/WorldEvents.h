#pragma once

#include "data/Action.h"
#include "protocol/ActionDialogData.h"
#include "protocol/CalendarItem.h"
#include "protocol/EventClassMacros.h"
#include "protocol/EventInfo.h"

// The game calendar, world events, bonus notices, the player's timed action,
// server confirmation dialogs and social actions.

#define CALENDAR_DIFF_FIELDS(F)                                \
    F(0, "calendarIn", AmfLongMap<CalendarItem>, calendarIn)   \
    F(1, "calendarOut", AmfLongMap<int32_t>, calendarOut)
PROTOCOL_RECORD_EVENT_CLASS(CalendarDiffEvent, CalendarDiff, CALENDAR_DIFF_FIELDS)

// "events" is a table of world events here, not nested server events; the
// getter is named worldEvents so that it does not hide BaseEvent::events.
#define EVENTS_INFO_FIELDS(F) F(0, "events", AmfLongMap<EventInfo>, worldEvents)
PROTOCOL_RECORD_EVENT_CLASS(EventsInfoEvent, EventsInfo, EVENTS_INFO_FIELDS)

PROTOCOL_VALUE_EVENT_CLASS(EventUpdatedEvent, EventUpdated, EventInfo, eventInfo, setEventInfo, readEventInfo)

#define BONUS_INFO_FIELDS(F)                              \
    F(0, "type", std::string, type)                       \
    F(1, "noMoney", bool, noMoney)
PROTOCOL_RECORD_EVENT_CLASS(BonusInfoEvent, BonusInfo, BONUS_INFO_FIELDS)

#define USER_ACTION_FIELDS(F) F(0, "action", Action, action)
PROTOCOL_RECORD_EVENT_CLASS(UserActionEvent, UserAction, USER_ACTION_FIELDS)

PROTOCOL_VALUE_EVENT_CLASS(ActionDialogEvent, ActionDialog, ActionDialogData, dialog, setDialog,
                           readActionDialogData)

#define SOC_EVENT_FIELDS(F)                               \
    F(0, "action", std::string, action)                   \
    F(1, "objectType", std::string, objectType)           \
    F(2, "objectId", std::string, objectId)
PROTOCOL_RECORD_EVENT_CLASS(SocEvent, SocEvent, SOC_EVENT_FIELDS)
