/*
 * Pins the number and the name of each purchase failure, because a number that was stored or came
 * from a peer would change its meaning if the enum were reordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "purchasing/PurchaseFailure.h"

// The numbers are written out instead of counted, so a value inserted in the middle fails here.
// Those from 1 to 7 also lie one above the store codes 0 to 6 that PurchaseFailConverter accepts.
TEST(PurchaseFailureTest, EveryValueHasItsNameAndNumber) {
    struct Case {
        PurchaseFailure failure;
        int number;
        const char* name;
    };
    for (const Case c :
         {Case{PurchaseFailure::None, 0, "None"},
          Case{PurchaseFailure::PurchasingUnavailable, 1, "PurchasingUnavailable"},
          Case{PurchaseFailure::ExistingPurchasePending, 2, "ExistingPurchasePending"},
          Case{PurchaseFailure::ProductUnavailable, 3, "ProductUnavailable"},
          Case{PurchaseFailure::SignatureInvalid, 4, "SignatureInvalid"},
          Case{PurchaseFailure::UserCancelled, 5, "UserCancelled"},
          Case{PurchaseFailure::PaymentDeclined, 6, "PaymentDeclined"},
          Case{PurchaseFailure::DuplicateTransaction, 7, "DuplicateTransaction"},
          Case{PurchaseFailure::NetworkError, 8, "NetworkError"},
          Case{PurchaseFailure::Unknown, 9, "Unknown"}}) {
        EXPECT_EQ(static_cast<int>(c.failure), c.number) << c.name;
        EXPECT_EQ(PurchaseFailureName(c.failure), c.name);
    }
    // A number from outside the list (a stored or peer value) reads as Unknown.
    EXPECT_EQ(PurchaseFailureName(static_cast<PurchaseFailure>(42)), "Unknown");
}
