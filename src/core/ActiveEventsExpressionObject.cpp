#include "core/ActiveEventsExpressionObject.h"

#include "data/World.h"
#include "player/UserVO.h"

int32_t ActiveEventsExpressionObject::isEventActive() const
{
    return World::instance().getUser().activeEvents.count(eventId_) != 0 ? 1 : 0;
}
