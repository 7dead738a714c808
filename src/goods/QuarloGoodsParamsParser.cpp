/*
 * Turns socket composites into goods through the registry, much as the JSON parser does, but here
 * a kind's reader may report bad input by throwing. ParseGoodsList hands each composite child to
 * ParseGoods, which takes the code from the first position, runs the reader found for it and turns
 * an exception into one Error line through LogFault.
 */
#include "goods/QuarloGoodsParamsParser.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "goods/GoodParamReader.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/CompositeParam.h"

namespace {

// "<what> caught while parsing good of type '<code>':", the error, and the
// good's composite (what the sender sent), one per line.
void LogFault(std::string_view what, const std::string& code, const std::exception& error,
              const CompositeParam& param) {
    QuarloLogger::Error(std::string(what) + " caught while parsing good of type '" + code + "':\n" +
                        error.what() + "\n" + param.ToString());
}

}  // namespace

const QuarloGoodKinds::Registry<IParamsGoodParser>& QuarloGoodsParamsParser::GoodParsers() {
    return QuarloGoodKinds::ParamsReaders();
}

QuarloGoodsList QuarloGoodsParamsParser::ParseGoodsList(const CompositeParam& param) {
    QuarloGoodsList list;
    // The dynamic_cast gives null for a plain child and for a null entry alike, so one test skips
    // both.
    for (const auto& child : param.Params())
        if (const auto* good = dynamic_cast<const CompositeParam*>(child.get()))
            ParseGoods(*good, list);
    return list;
}

void QuarloGoodsParamsParser::ParseGoods(const CompositeParam& param,
                                         QuarloGoodsList& qoGoodsList) {
    const ParamList& values = param.Params();
    // Must precede the front() call below, which needs at least one entry.
    if (values.empty()) {
        QuarloLogger::Error("An empty composite among the goods was skipped");
        return;
    }
    // A composite or missing entry at the code's place names no kind.
    const std::string code(values.front() ? values.front()->Value() : std::string_view());
    const auto& parsers = GoodParsers();
    if (const auto parser = parsers.find(code); parser != parsers.end()) {
        // The order of the handlers matters: std::exception is the base of out_of_range and
        // invalid_argument, so placed first it would catch them too and they would lose their own
        // wording in the log.
        try {
            parser->second->ParseIntoQuarloGoodsList(param, qoGoodsList);
        } catch (const std::out_of_range& error) {
            LogFault("Argument out of range", code, error, param);
        } catch (const GoodParamReader::InvalidCast& error) {
            LogFault("Invalid cast", code, error, param);
        } catch (const std::invalid_argument& error) {
            LogFault("Invalid number", code, error, param);
        } catch (const std::exception& error) {
            LogFault("Error", code, error, param);
        }
    }
    // Reached after a failed read as well, since no handler returns.
    if (code == "BM")
        qoGoodsList.MGAP = true;
    else if (code == "BC")
        qoGoodsList.PurchaseMission = true;
}
