/*
 * Builds a table filter from either of its two wire forms, and writes, compares and prints it. The
 * JSON form goes through a GoodJsonReader, which also records failures, so the caller learns of a
 * bad item from the reader and not from the returned filter. The socket form fills just the
 * variants, sub-variants and game mode. Both sets are sorted and free of duplicates, which makes
 * equality and the printed text independent of the order in which values arrived.
 */
#include "goods/kinds/TableFilterData.h"

#include <vector>

#include "goods/GoodJsonReader.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/MessageReadExtensions.h"

namespace {

// The texts of the array at key; a non-text element fails the item.
std::set<std::string> ReadTexts(GoodJsonReader& node, std::string_view key) {
    std::set<std::string> texts;
    // A null array yields the empty set; a repeated text is kept once, so ["a","b","a"] gives {a,
    // b}.
    const engine::Json* array = node.Array(key);
    if (array == nullptr)
        return texts;
    for (const engine::Json& element : *array) {
        if (!element.is_string()) {
            // The texts gathered so far are dropped. Parse does not look at the failure and reads
            // on, so only the reader knows of it.
            node.Fail(key, "holds an element that is not a text");
            return {};
        }
        texts.insert(element.get<std::string>());
    }
    return texts;
}

// The non-empty values of the composite at position, when it is one.
std::vector<std::string> ValuesAt(const CompositeParam& param, int position) {
    std::vector<std::string> values;
    // The index and the static_cast below check nothing themselves, so they rest on this test.
    if (!MessageReadExtensions::IsComp(param, position))
        return values;
    const auto& inner =
        static_cast<const CompositeParam&>(*param.Params()[static_cast<std::size_t>(position)]);
    // Order is kept, which matters for the game mode: its first non-empty value wins, so "", "b",
    // "c" gives "b".
    for (std::string& value : MessageReadExtensions::ToStringList(inner))
        if (!value.empty())
            values.push_back(std::move(value));
    return values;
}

}  // namespace

// The two sets share a type and stand side by side, so swapped arguments would compile unnoticed.
TableFilterData::TableFilterData(int32_t minBuyIn, int32_t maxBuyIn, bool isSpecialOnly,
                                 std::string gameModeType, std::set<std::string> variants,
                                 std::set<std::string> subVariants)
    : MinBuyIn(minBuyIn),
      MaxBuyIn(maxBuyIn),
      IsSpecialOnly(isSpecialOnly),
      Variants(std::move(variants)),
      SubVariants(std::move(subVariants)),
      GameModeType(std::move(gameModeType)) {}

TableFilterData TableFilterData::Parse(GoodJsonReader& node) {
    TableFilterData filter;
    filter.IsSpecialOnly = node.Flag("iSl");
    filter.GameModeType = node.TextOr("gMe");
    filter.MinBuyIn = node.Int32Or("min", 0);
    filter.MaxBuyIn = node.Int32Or("max", 0);
    filter.Variants = ReadTexts(node, "gVt");
    filter.SubVariants = ReadTexts(node, "gSVt");
    return filter;
}

TableFilterData TableFilterData::Parse(const CompositeParam& param) {
    TableFilterData filter;
    if (MessageReadExtensions::IsEmptyComp(param))
        return filter;
    for (std::string& variant : ValuesAt(param, 4))
        filter.Variants.insert(std::move(variant));
    for (std::string& subVariant : ValuesAt(param, 5))
        filter.SubVariants.insert(std::move(subVariant));
    if (auto modes = ValuesAt(param, 6); !modes.empty())
        filter.GameModeType = std::move(modes.front());
    return filter;
}

// The flag goes out as a number because Parse reads "iSl" as true when 1. Both sets are written in
// sorted order.
engine::Json TableFilterData::ParseFromTableFilterData(const TableFilterData& tableFilterData) {
    return engine::Json{{"min", tableFilterData.MinBuyIn},
                        {"max", tableFilterData.MaxBuyIn},
                        {"iSl", tableFilterData.IsSpecialOnly ? 1 : 0},
                        {"gMe", tableFilterData.GameModeType},
                        {"gVt", tableFilterData.Variants},
                        {"gSVt", tableFilterData.SubVariants}};
}

bool TableFilterData::Equals(const TableFilterData& other) const {
    return MinBuyIn == other.MinBuyIn && MaxBuyIn == other.MaxBuyIn &&
           IsSpecialOnly == other.IsSpecialOnly && Variants == other.Variants &&
           SubVariants == other.SubVariants && GameModeType == other.GameModeType;
}

std::string TableFilterData::ToString() const {
    return "MinBuyIn=" + std::to_string(MinBuyIn) + " MaxBuyIn=" + std::to_string(MaxBuyIn) +
           " IsSpecialOnly=" + (IsSpecialOnly ? "True" : "False") +
           " GameModeType=" + GameModeType + " Variants=" + PrintHashSet(Variants) +
           " SubVariants=" + PrintHashSet(SubVariants);
}

std::string TableFilterData::PrintHashSet(const std::set<std::string>& values) {
    // Without this return the closing step below would overwrite the opening brace and give "}".
    if (values.empty())
        return "{}";
    std::string text = "{";
    for (const std::string& value : values)
        text += value + ",";
    // Each value leaves a comma behind it, and the last one becomes the brace: "{a,b," turns into
    // "{a,b}".
    text.back() = '}';
    return text;
}
