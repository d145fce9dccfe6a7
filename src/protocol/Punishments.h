#pragma once

#include "protocol/EventClassMacros.h"
#include "protocol/PunishmentData.h"

// The punishments of a player.
#define PUNISHMENTS_FIELDS(F) F(0, "punishments", AmfLongMap<PunishmentData>, punishments)
PROTOCOL_RECORD_EVENT_CLASS(Punishments, Punishments, PUNISHMENTS_FIELDS)
