#include "core/ActiveEventsExpressionObject.h"

#include "core/ExpressionModels.h"

int32_t ActiveEventsExpressionObject::isEventActive() const
{
    const ExpressionModels* models = expressionModels();
    return models && models->isEventActive(eventId_) ? 1 : 0;
}
