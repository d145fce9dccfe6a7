#pragma once

#include "data/NpcDialogData.h"
#include "data/RecordEvent.h"

// The server event "npcDialog": what an NPC offers when spoken to.
class NpcDialog : public RecordEvent<NpcDialogData> {
public:
    explicit NpcDialog(const core::Amf& message) : RecordEvent(message, ServerEventCode::NpcDialog) {}
};
