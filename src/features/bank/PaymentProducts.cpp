#include "features/bank/PaymentProducts.h"

PaymentProducts& PaymentProducts::instance()
{
    static PaymentProducts products;
    return products;
}
