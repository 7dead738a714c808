/*
 * Implements the in-app-message adapter contract with empty bodies and null zones, so a test can
 * derive from it and run code that needs an adapter without any purchase, claim or event taking
 * place.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/contract/IIMSGameAdapter.h"

// An in-app-message adapter that answers every operation with nothing: the
// base of tests' adapters, which override what they observe. Header-only.
class ImsGameAdapterStub : public IIMSGameAdapter {
public:
    std::shared_ptr<IMSInteractionZone> GetIZone(const std::string&) override { return nullptr; }
    std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(const std::string&,
                                                                    int32_t) override {
        return nullptr;
    }
    // The attempt is dropped unused in this and the other purchase and claim overloads, so a test
    // that waits for an outcome must override the overload its code calls.
    void BuyPackage(const std::string&, PurchaseAttempt) override {}
    void BuyPackage(std::shared_ptr<IMSInteractionZone>, int32_t, PurchaseAttempt) override {}
    void AddPackageIdToPurchaser(const std::string&, const std::string&) override {}
    void ClaimBonus(std::shared_ptr<IMSInteractionZone>, int32_t, ClaimAttempt) override {}
    void TriggerIMSEvent(const std::string&, bool) override {}
    void ExecuteActionByLocation(const std::string&, std::optional<QuarloPopupAddMode>) override {}
    void ExecuteActionByZone(const std::string&, int32_t,
                             std::optional<QuarloPopupAddMode>) override {}
    void AddIMSEvent(const engine::Json&) override {}
};
