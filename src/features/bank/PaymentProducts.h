#pragma once

#include <cstdint>
#include <map>
#include <string>

// The platform store's products and purchases as the bank windows and the
// player model share them; process-wide, created on first use. Main thread.
class PaymentProducts {
public:
    struct Product {
        std::string productId;
        std::string title;
        std::string price;
        double priceValue = 0.0;
    };
    struct Transaction {
        std::string transactionId;
        std::string productId;
        int32_t state = 0;
    };

    static PaymentProducts& instance();

    std::map<std::string, Product> products;
    std::map<std::string, Transaction> transactions;
    int32_t state = 0;
};
