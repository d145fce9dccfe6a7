#pragma once

#include "fight/FightServCmd.h"

#include <cstdint>
#include <memory>
#include <string>

// "castSpell": the player uses a spell or an item in a fight. Made while a
// fight is loaded, it resolves the item template of its source and marks
// the cast pending (a spell that ends the turn makes the fighter inactive at
// once); a failure undoes the marks.
class CastSpellCmd : public FightServCmd {
public:
    // request: {"cmd": "castSpell", "srcType", "srcId", "targetId"}.
    explicit CastSpellCmd(const core::Amf& request);
    ~CastSpellCmd() override;

    void complete() override;
    void fault() override;

    // Marks the cast pending, or with cancel undoes the marks; with notify
    // a spell that ends the turn announces the changed action state.
    void markPending(bool cancel, bool notify);

    int32_t getSpellTplId() const { return spellTplId; }

private:
    void resolveSpellTplId();
    void applyReply();

    // The item template of the spell or item used; 0 when unresolved.
    int32_t spellTplId = 0;
};

std::shared_ptr<CastSpellCmd> makeCastSpellCmd(int32_t srcType, int32_t srcId, int32_t targetId);
std::shared_ptr<CastSpellCmd> makeCastSpellCmd(int32_t srcType, const std::string& srcId, int32_t targetId);
