#pragma once

#include "protocol/EventClassMacros.h"
#include "protocol/Preset.h"

// Replies that carry little beyond BaseEvent::status; the effects of the
// command arrive as server events in the same message. "status" read into a
// record is separate from BaseEvent::status: absent, the record has no entry
// (false) while BaseEvent::status stays true. Its getter is replyStatus so
// that it does not hide BaseEvent::status.

#define SERVER_PONG_FIELDS(F) F(0, "status", bool, replyStatus)
PROTOCOL_RECORD_EVENT_CLASS(ServerPong, ServerPong, SERVER_PONG_FIELDS)

PROTOCOL_RECORD_EVENT_CLASS(ComplainReply, ComplainReply, PROTOCOL_DUMMY_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(SetFashionReply, SetFashionReply, PROTOCOL_DUMMY_FIELD)

#define USE_RECIPE_REPLY_FIELDS(F)                        \
    F(0, "id", int32_t, id)                               \
    F(1, "process", boost::optional<double>, process)     \
    F(2, "cooldown", boost::optional<double>, cooldown)
PROTOCOL_RECORD_EVENT_CLASS(UseRecipeReply, UseRecipeReply, USE_RECIPE_REPLY_FIELDS)

#define FINISH_RECIPE_REPLY_FIELDS(F)                     \
    F(0, "id", int32_t, id)                               \
    F(1, "cooldown", boost::optional<double>, cooldown)
PROTOCOL_RECORD_EVENT_CLASS(FinishRecipeReply, FinishRecipeReply, FINISH_RECIPE_REPLY_FIELDS)

#define SKIN_REPLY_FIELDS(F) F(0, "items", AmfMap<int32_t>, items)
PROTOCOL_RECORD_EVENT_CLASS(SkinReply, SkinReply, SKIN_REPLY_FIELDS)

#define ENTER_REPLY_FIELDS(F)                             \
    F(0, "status", bool, replyStatus)                     \
    F(1, "error", boost::optional<std::string>, error)    \
    F(2, "reset", bool, reset)                            \
    F(3, "guestExceeded", bool, guestExceeded)
PROTOCOL_RECORD_EVENT_CLASS(EnterReply, EnterReply, ENTER_REPLY_FIELDS)

PROTOCOL_RECORD_EVENT_CLASS(ImproveFarmPointReply, ImproveFarmPointReply, PROTOCOL_DUMMY_BOOL_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(SetNetOnFarmPointReply, SetNetOnFarmPointReply, PROTOCOL_DUMMY_BOOL_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(WaterFarmPointReply, WaterFarmPointReply, PROTOCOL_DUMMY_BOOL_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(UseItemReply, UseItemReply, PROTOCOL_DUMMY_BOOL_FIELD)

#define SAVE_ITEM_PRESET_REPLY_FIELDS(F) F(0, "id", int32_t, id)
PROTOCOL_RECORD_EVENT_CLASS(SaveItemPresetReply, SaveItemPresetReply, SAVE_ITEM_PRESET_REPLY_FIELDS)

#define EQUIP_ITEM_PRESET_REPLY_FIELDS(F) F(0, "preset", Preset, preset)
PROTOCOL_RECORD_EVENT_CLASS(EquipItemPresetReply, EquipItemPresetReply, EQUIP_ITEM_PRESET_REPLY_FIELDS)

PROTOCOL_RECORD_EVENT_CLASS(RemoveItemPresetReply, RemoveItemPresetReply, PROTOCOL_DUMMY_FIELD)
