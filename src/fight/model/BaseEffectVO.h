#pragma once

#include "core/EventDispatcher.h"

#include <cstdint>

namespace core {
class Amf;
}

// The common part of an effect that lies on a fighter. Announces its own end
// (Evt::EffectDropped) and updates (Evt::EffectUpdated) on itself.
class BaseEffectVO : public EventDispatcher {
public:
    virtual int32_t getId() const { return id; }
    virtual void setId(int32_t value) { id = value; }
    virtual int32_t getItemTplId() const { return itemTplId; }
    virtual void setItemTplId(int32_t value) { itemTplId = value; }
    virtual bool isAnyDrop() const { return anyDrop; }
    virtual void setAnyDrop(bool value) { anyDrop = value; }
    virtual int32_t getInjuryId() const { return injuryId; }
    virtual void setInjuryId(int32_t value) { injuryId = value; }

    // Reads "id", "itemTplId", "anyDrop" and "injuryId", each when present.
    virtual void parse(const core::Amf& record);

    int32_t id = 0;
    int32_t itemTplId = 0;
    bool anyDrop = false;
    int32_t injuryId = 0;
};
