/*
 * Turns the catalogue JSON into a Cashier with its packages, and keeps the map from package id to
 * store product id. ParseCashier passes each entry of "pks" to ParseCashierPackage and adds just
 * the ones that come back with a value, so one bad package does not cost the others. Parsing
 * changes nothing in the model: the result goes to the caller, and becomes current through
 * SetCashier.
 */
#include "purchasing/QuarloPurchasingModel.h"

#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSModelParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Reads the keys of one package, logging each of the wrong kind.
class PackageReader {
public:
    // Keeps a reference to the JSON, so a reader must not outlive the package object it reads. The
    // id serves the log lines alone.
    PackageReader(const engine::Json& json, std::string id) : m_json(json), m_id(std::move(id)) {}

    // A missing key and a JSON null both give none without a log line; another kind is logged
    // first. With numberAsText a number is returned as its JSON text, so 4.99 becomes "4.99";
    // without it the same number counts as the wrong kind.
    std::optional<std::string> Text(const char* key, bool numberAsText = false) const {
        const engine::Json* value = LenientJson::Member(&m_json, key);
        if (value == nullptr || value->is_null())
            return std::nullopt;
        if (value->is_string())
            return value->get<std::string>();
        if (numberAsText && value->is_number())
            return value->dump();
        WrongKind(key);
        return std::nullopt;
    }

    // Missing, null and wrong-kind values all read as 0, so a caller cannot tell them from a real
    // 0; the log line for the wrong kind is the one difference.
    int32_t Int(const char* key) const {
        const engine::Json* value = LenientJson::Member(&m_json, key);
        if (value == nullptr || value->is_null())
            return 0;
        if (auto number = LenientJson::Int32(value))
            return *number;
        WrongKind(key);
        return 0;
    }

    void WrongKind(const char* key) const {
        QuarloLogger::WarnFormat(
            "Cashier package {0}: \"{1}\" is of the wrong kind and reads as its default.", m_id,
            key);
    }

    // Only logs; the caller must still return none to drop the package.
    void Unsellable(const char* key) const {
        QuarloLogger::WarnFormat(
            "Cashier package {0} is skipped: \"{1}\" is missing or of the wrong kind.", m_id, key);
    }

private:
    const engine::Json& m_json;
    std::string m_id;
};

}  // namespace

std::unique_ptr<Cashier> QuarloPurchasingModel::ParseCashier(const engine::Json* jsonNode) const {
    if (jsonNode == nullptr || jsonNode->is_null())
        return nullptr;
    if (!jsonNode->is_object()) {
        QuarloLogger::Warn("The cashier (\"bPe\") is not an object; it is ignored.");
        return nullptr;
    }
    // The leading :: is needed because inside this class the plain name Cashier means the accessor
    // method.
    auto cashier = std::make_unique<::Cashier>();
    // Without a "pks" array the result is a catalogue with no packages, not null, and the fields
    // below are still read.
    if (const engine::Json* packages = LenientJson::Member(jsonNode, "pks");
        packages != nullptr && packages->is_array()) {
        for (const engine::Json& package : *packages)
            if (std::optional<CashierItem> item = ParseCashierPackage(package))
                cashier->AddPackage(std::move(*item));
    }
    cashier->CashierVersion = LenientJson::Text(jsonNode, "ver");
    cashier->CustomBundlePath = LenientJson::Text(jsonNode, "src");
    cashier->ImsMetadata = LenientJson::Text(jsonNode, "mDa");
    if (const engine::Json* tracking = LenientJson::Member(jsonNode, "tDa");
        tracking != nullptr && tracking->is_object())
        cashier->TrackingData = *tracking;
    if (const engine::Json* triggers = LenientJson::Member(jsonNode, "trg")) {
        // Just the number 1 switches a flag on: a missing key gives an empty optional, which never
        // equals 1, and 0 or 2 gives false too. Without "trg" both flags keep the defaults of
        // Cashier.
        cashier->TrackImpressions = LenientJson::Int32(triggers, "iEe") == 1;
        cashier->TrackClicks = LenientJson::Int32(triggers, "cEe") == 1;
    }
    return cashier;
}

std::optional<CashierItem> QuarloPurchasingModel::ParseCashierPackage(
    const engine::Json& jsonNode) const {
    if (!jsonNode.is_object()) {
        QuarloLogger::Warn("A cashier package is not an object; it is skipped.");
        return std::nullopt;
    }
    // The id is read ahead of the reader because the reader needs it for its log lines. It is read
    // again below through the reader, which logs a "pId" of the wrong kind.
    const std::optional<std::string> id = LenientJson::Text(&jsonNode, "pId");
    PackageReader read(jsonNode, id.value_or(""));

    CashierItem item;
    item.Id = read.Text("pId");
    item.ExternalId = read.Text("aSd");
    item.Price = read.Text("cot", true);
    item.CrossCost = read.Text("cCot");
    item.DiscountPercentage = read.Text("cDit");
    item.Bonus = read.Int("dit");
    item.PercentageMore = read.Int("pMe");
    // One tag sets at most one of the two flags: "B" gives BestValue, "C" gives MostPopular, and a
    // missing or different tag leaves both false.
    const std::optional<std::string> tag = read.Text("tag");
    item.BestValue = tag == "B";
    item.MostPopular = tag == "C";

    const engine::Json* actionValue = LenientJson::Member(&jsonNode, "aVe");
    if (actionValue == nullptr || !actionValue->is_object()) {
        read.Unsellable("aVe");
        return std::nullopt;
    }
    item.ImsActionValue = IMSModelParser().ParseActionValue(actionValue);
    // An object that the parser gives no value for drops the package just like a missing "aVe".
    if (item.ImsActionValue == nullptr) {
        read.Unsellable("aVe");
        return std::nullopt;
    }
    // Only the kind is checked here: an empty array passes and the package is kept.
    const engine::Json* goods = LenientJson::Member(&jsonNode, "gLt");
    if (goods == nullptr || !goods->is_array()) {
        read.Unsellable("gLt");
        return std::nullopt;
    }
    item.GoodsList = QuarloGoodsJsonParser::ParseGoodsList(*goods);
    return item;
}

std::optional<std::string> QuarloPurchasingModel::GetExternalPackageId(
    const std::string& internalPackageId) const {
    auto it = m_externalPackageIds.find(internalPackageId);
    if (it == m_externalPackageIds.end())
        return std::nullopt;
    return it->second;
}

void QuarloPurchasingModel::AddExternalPackageId(const std::string& internalPackageId,
                                                 const std::string& externalPackageId) {
    // A second call for the same package replaces the first: after "p1" to "a" and then "p1" to
    // "b", the lookup gives "b".
    m_externalPackageIds[internalPackageId] = externalPackageId;
}
