#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <utility>

#include "device/Store.h"
#include "engine/tasks/Task.h"
#include "purchasing/PurchaseDataModel.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/QuarloPurchasingInvoicer.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

class QuarloPurchasingModel;

// The purchaser contract: buys a package (Purchase), keeps the store's
// products in step with the shop (UpdatePurchaser), answers price labels,
// records which store product sells the packages of other features (offers,
// passes), and keeps the recovery records that let an interrupted purchase
// be completed later:
//
//   auto [data, failure] = co_await purchaser.Purchase(PurchaseDataModel("pack_1", {}, {}));
//   purchaser.AddExternalFeaturePackage("io_pack_1", "4.99_pack_1");
//
// A recovery record is a stored text "internal id,invoice id" under the
// signed-in user's id + "PurchaseDataTransId" + the store's transaction id,
// or + "PurchaseDataExtId" + the store product id; the user's id is the
// in-app-message controller's general adapter's, in decimal.
//
// The model is the controller's and must outlive the purchaser. Main thread
// only; not copyable.
class QuarloPurchaser : public QuarloPurchasingInvoicer {
public:
    using ProductSet = std::set<device::ProductDefinition>;
    using UpdateCallback = std::function<void(const ProductSet& products)>;
    // The record of a completed purchase and None, or none and why it failed.
    using PurchaseResult = std::pair<std::optional<SuccessfulPurchasePackageData>, PurchaseFailure>;
    // (internal package id, invoice id): empty and none when there is no record.
    using PurchaseRecord = std::pair<std::string, std::optional<std::string>>;

    static constexpr const char* TRANS_ID_RECORD = "PurchaseDataTransId";
    static constexpr const char* EXT_ID_RECORD = "PurchaseDataExtId";

    explicit QuarloPurchaser(QuarloPurchasingModel* model) : model(model) {}
    ~QuarloPurchaser() override = default;

    // Buys the package: invoice, store purchase, completion with the server.
    // Ends with the completed purchase's record and None, or none and the
    // failure.
    virtual engine::Task<PurchaseResult> Purchase(PurchaseDataModel purchaseData) = 0;

    // Maps internalPackageId to externalPackageId. Replacing another store
    // id logs the Warn line "External feature package {0} had its original
    // value {1} with value {2}. Make sure this is intended behavior.".
    void AddExternalFeaturePackage(const std::string& internalPackageId,
                                   const std::string& externalPackageId);
    // The store id mapped to internalPackageId, or none.
    std::optional<std::string> ExternalPackageId(const std::string& internalPackageId) const;
    const std::map<std::string, std::string>& ExternalFeaturePackages() const {
        return externalFeaturePackages;
    }

    // The price label of a package: "$" + priceUsd here.
    virtual std::string GetLocalizedPrice(const std::string& priceUsd,
                                          const std::string& packageId);
    // Declares the shop's products to the store (starting it first when
    // asked and not started), then calls callback with them.
    virtual engine::Task<void> UpdatePurchaser(bool initializeStoreIfNeeded,
                                               UpdateCallback callback) = 0;

    // The recovery records (see above). Without a signed-in user there is no
    // key: Store and Delete do nothing and Get reads no record.
    void StorePurchaseDataByTransId(const std::string& id, const std::string& internalId,
                                    const std::optional<std::string>& invoiceId);
    void StorePurchaseDataByExtId(const std::string& id, const std::string& internalId,
                                  const std::optional<std::string>& invoiceId);
    // The value split at its first ","; a value without one is all package id
    // (no invoice id), with a Warn line.
    PurchaseRecord GetPurchaseDataByTransId(const std::string& id) const;
    PurchaseRecord GetPurchaseDataByExtId(const std::string& id) const;
    void DeletePurchaseDataByTransId(const std::string& id);
    void DeletePurchaseDataByExtId(const std::string& id);

    // The signed-in user's id in decimal: none without an in-app-message
    // controller, its general adapter, or a user (id 0).
    static std::optional<std::string> UserId();

protected:
    QuarloPurchasingModel* model;
    std::map<std::string, std::string> externalFeaturePackages;

private:
    static std::optional<std::string> RecordKey(const char* kind, const std::string& id);
    static void StoreRecord(const char* kind, const std::string& id, const std::string& internalId,
                            const std::optional<std::string>& invoiceId);
    static PurchaseRecord GetRecord(const char* kind, const std::string& id);
    static void DeleteRecord(const char* kind, const std::string& id);
};
