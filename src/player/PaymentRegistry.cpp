#include "player/PaymentRegistry.h"

PaymentRegistry& PaymentRegistry::instance()
{
    static PaymentRegistry registry;
    return registry;
}
