#pragma once

#include <map>
#include <string>

// The purchases made through the platform's payment service, by transaction
// id. The Linux client has no payment service, so the registry stays empty.
class PaymentRegistry {
public:
    struct Transaction {
        // 6 when the purchase has finished.
        int state = 0;
        // A key of the static table "mobilePayments".
        std::string product;
    };

    static PaymentRegistry& instance();

    std::map<std::string, Transaction> transactions;
};
