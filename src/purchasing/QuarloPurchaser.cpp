/*
 * Keeps the map from package ids to store product ids in memory, and purchase recovery records in
 * the engine's key-value store. The public record methods differ only in the kind text they pass
 * to StoreRecord, GetRecord and DeleteRecord, which build their key through RecordKey. The key
 * starts with the user id read at that moment, so a record is found again only while the same user
 * is signed in.
 */
#include "purchasing/QuarloPurchaser.h"

#include "engine/storage/Prefs.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

void QuarloPurchaser::AddExternalFeaturePackage(const std::string& internalPackageId,
                                                const std::string& externalPackageId) {
    // try_emplace leaves an existing entry untouched, so the old store id is still there to
    // compare and log.
    auto [it, added] = externalFeaturePackages.try_emplace(internalPackageId, externalPackageId);
    if (added)
        return;
    if (it->second != externalPackageId) {
        QuarloLogger::WarnFormat(
            "External feature package {0} had its original value {1} with value {2}. Make sure "
            "this is intended behavior.",
            internalPackageId, it->second, externalPackageId);
    }
    // Must stay after the warning, which prints the old value through the same iterator. The
    // latest mapping wins.
    it->second = externalPackageId;
}

std::optional<std::string> QuarloPurchaser::ExternalPackageId(
    const std::string& internalPackageId) const {
    auto it = externalFeaturePackages.find(internalPackageId);
    if (it == externalFeaturePackages.end())
        return std::nullopt;
    return it->second;
}

// The package id is ignored here: "4.99" gives "$4.99" whatever the package.
std::string QuarloPurchaser::GetLocalizedPrice(const std::string& priceUsd, const std::string&) {
    return "$" + priceUsd;
}

std::optional<std::string> QuarloPurchaser::UserId() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGeneralGameAdapter* adapter = ims == nullptr ? nullptr : ims->GeneralGameAdapter();
    if (adapter == nullptr)
        return std::nullopt;
    const int64_t id = adapter->GetUserData().ID;
    // Id 0 counts as no user, which keeps records from being filed under a shared "0" prefix.
    if (id == 0)
        return std::nullopt;
    return std::to_string(id);
}

std::optional<std::string> QuarloPurchaser::RecordKey(const char* kind, const std::string& id) {
    std::optional<std::string> user = UserId();
    if (!user)
        return std::nullopt;
    // User 42 with EXT_ID_RECORD and "4.99_pack_1" gives "42PurchaseDataExtId4.99_pack_1".
    // Changing this layout would orphan records already stored.
    return *user + kind + id;
}

void QuarloPurchaser::StoreRecord(const char* kind, const std::string& id,
                                  const std::string& internalId,
                                  const std::optional<std::string>& invoiceId) {
    std::optional<std::string> key = RecordKey(kind, id);
    if (!key)
        return;
    engine::KeyValueStore& store = engine::Prefs::Store();
    // A missing invoice id is written as empty text: "pack_1," reads back as "pack_1" and an empty
    // string, not as none.
    store.SetString(*key, internalId + "," + invoiceId.value_or(""));
    // The record must outlive a crash right after a payment.
    store.Save();
}

QuarloPurchaser::PurchaseRecord QuarloPurchaser::GetRecord(const char* kind,
                                                           const std::string& id) {
    std::optional<std::string> key = RecordKey(kind, id);
    if (!key || !engine::Prefs::Store().HasKey(*key))
        return {std::string(), std::nullopt};
    const std::string value = engine::Prefs::Store().GetString(*key);
    // Only the first comma splits, so "pack_1,a,b" gives "pack_1" and "a,b". The internal id
    // itself must therefore contain no comma.
    const std::size_t comma = value.find(',');
    if (comma == std::string::npos) {
        QuarloLogger::Warn("Purchase record " + *key + " has no invoice part: " + value);
        return {value, std::nullopt};
    }
    return {value.substr(0, comma), value.substr(comma + 1)};
}

void QuarloPurchaser::DeleteRecord(const char* kind, const std::string& id) {
    std::optional<std::string> key = RecordKey(kind, id);
    if (!key)
        return;
    engine::Prefs::Store().DeleteKey(*key);
    // Saved at once, as in StoreRecord, so the deletion does not wait for a later save.
    engine::Prefs::Store().Save();
}

void QuarloPurchaser::StorePurchaseDataByTransId(const std::string& id,
                                                 const std::string& internalId,
                                                 const std::optional<std::string>& invoiceId) {
    StoreRecord(TRANS_ID_RECORD, id, internalId, invoiceId);
}

void QuarloPurchaser::StorePurchaseDataByExtId(const std::string& id, const std::string& internalId,
                                               const std::optional<std::string>& invoiceId) {
    StoreRecord(EXT_ID_RECORD, id, internalId, invoiceId);
}

QuarloPurchaser::PurchaseRecord QuarloPurchaser::GetPurchaseDataByTransId(
    const std::string& id) const {
    return GetRecord(TRANS_ID_RECORD, id);
}

QuarloPurchaser::PurchaseRecord QuarloPurchaser::GetPurchaseDataByExtId(
    const std::string& id) const {
    return GetRecord(EXT_ID_RECORD, id);
}

void QuarloPurchaser::DeletePurchaseDataByTransId(const std::string& id) {
    DeleteRecord(TRANS_ID_RECORD, id);
}

void QuarloPurchaser::DeletePurchaseDataByExtId(const std::string& id) {
    DeleteRecord(EXT_ID_RECORD, id);
}
