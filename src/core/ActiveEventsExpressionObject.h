#pragma once

#include "core/ExpressionObject.h"

#include <string>

// A game event as the current object of "context.event": it answers only
// whether the player's active events hold it.
class ActiveEventsExpressionObject : public ExpressionObject {
public:
    explicit ActiveEventsExpressionObject(int32_t eventId) : eventId_(eventId) {}

    int32_t getLevel() const override { return 0; }
    int32_t getId() const override { return 0; }
    int32_t getKind() const override { return 0; }
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string&) const override { return 0.0; }
    int32_t isEventActive() const override;
    const std::string& getName() const override { return name_; }

private:
    int32_t eventId_;
    std::string name_;
};
