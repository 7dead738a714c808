/*
 * Turns the missions server's JSON into mission, challenge and progress models. Mission lists go
 * from ParseMissionsModelData through ParseMission to ParseQuarloChallenge and end in
 * CreateQuarloMissionModel, which picks the class by mission type. The two progress formats share
 * ReadUpdates and produce the same update model. Members are read through Fields, which throws on
 * bad data, and nothing here catches it, so one malformed element fails the whole list. Elements
 * that are empty or no objects are skipped instead. No state is kept between calls.
 */
#include "missions/comms/QuarloMissionsJsonParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/data/JsonInteger.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloGenieMissionModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using Error = QuarloMissionsJsonParser::MissionsJsonError;

// Stands in for a mission's missing "cCId".
constexpr int32_t DEFAULT_ACTIVE_ORDER = 1;
// Tiers and challenge states in this state are not chosen.
constexpr char LOCKED_LETTER = 'L';
// No mission lasts this long; an end interval beyond it is cut so that the
// cast to whole seconds stays defined.
constexpr double LONGEST_INTERVAL_SECONDS = 1e15;

// Only the first character counts, in either case: "l" and "Locked" both give 76, the code of 'L'.
// Callers cast the code straight to a status enumeration, whose values must therefore be capital
// letter codes.
int32_t LetterCode(std::string_view text) {
    if (text.empty())
        throw Error("empty status letter");
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast to unsigned char.
    return std::toupper(static_cast<unsigned char>(text.front()));
}

// Typed reads of the members of one server object. Absent and JSON null
// count alike as missing; a needed member that is missing, or any member of
// the wrong type, throws MissionsJsonError naming the object and the key.
class Fields {
public:
    // Keeps a reference and a view, copying neither, so the JSON object and the text behind what
    // must outlive this reader.
    Fields(const engine::Json& object, std::string_view what) : m_object(object), m_what(what) {}

    // Returns a pointer into the document, and null for any member of something that is no object.
    // The other reads build on it, which is why JSON null counts as missing in all of them.
    const engine::Json* Find(std::string_view key) const {
        if (!m_object.is_object())
            return nullptr;
        const auto it = m_object.find(key);
        return it == m_object.end() || it->is_null() ? nullptr : &*it;
    }

    // Builds messages such as: mission "eDIl" is missing. Being noreturn, it lets value-returning
    // functions such as NeededText end in a call to it.
    [[noreturn]] void Fail(std::string_view key, std::string_view reason) const {
        throw Error(std::string(m_what) + " \"" + std::string(key) + "\" " + std::string(reason));
    }

    const engine::Json& Needed(std::string_view key) const {
        const engine::Json* value = Find(key);
        if (value == nullptr)
            Fail(key, "is missing");
        return *value;
    }

    // The key serves only the error message, so the same check works for a member and for an
    // element of an array. A value that does not fit Int throws rather than being cut.
    template <typename Int>
    Int IntegerOf(std::string_view key, const engine::Json& value) const {
        const auto number = engine::JsonInteger<Int>(value, {.wholeReals = true});
        if (!number)
            Fail(key, "is not a whole number of its size");
        return *number;
    }

    template <typename Int>
    Int NeededInteger(std::string_view key) const {
        return IntegerOf<Int>(key, Needed(key));
    }

    // Empty only when the member is missing; a wrong type still throws. A value_or at the call
    // therefore covers absence, not bad data.
    template <typename Int>
    std::optional<Int> Integer(std::string_view key) const {
        const engine::Json* value = Find(key);
        if (value == nullptr)
            return std::nullopt;
        return IntegerOf<Int>(key, *value);
    }

    double NeededNumber(std::string_view key) const {
        const engine::Json& value = Needed(key);
        // Whole and fractional numbers both pass, so 3600 and 3600.5 are accepted, but the text
        // "3600" is not.
        if (!value.is_number())
            Fail(key, "is not a number");
        return value.get<double>();
    }

    // An empty text counts as present and is returned as such; only a missing member gives
    // nullopt.
    std::optional<std::string> Text(std::string_view key) const {
        const engine::Json* value = Find(key);
        if (value == nullptr)
            return std::nullopt;
        if (!value->is_string())
            Fail(key, "is not a text");
        return value->get<std::string>();
    }

    std::string NeededText(std::string_view key) const {
        if (auto text = Text(key))
            return std::move(*text);
        Fail(key, "is missing");
    }

    // The fallback is for a missing member only: 0 or "false" in place of a boolean throws.
    bool BoolOr(std::string_view key, bool fallback) const {
        const engine::Json* value = Find(key);
        if (value == nullptr)
            return fallback;
        if (!value->is_boolean())
            Fail(key, "is not a boolean");
        return value->get<bool>();
    }

    // The array at key, or null when it is missing; throws when it is there
    // but no array.
    const engine::Json* Array(std::string_view key) const {
        const engine::Json* value = Find(key);
        if (value != nullptr && !value->is_array())
            Fail(key, "is not an array");
        return value;
    }

    const engine::Json& NeededArray(std::string_view key) const {
        const engine::Json& value = Needed(key);
        if (!value.is_array())
            Fail(key, "is not an array");
        return value;
    }

    // One element that is no fitting whole number fails the whole array, so the result has as many
    // entries as the array and in the same order.
    std::vector<int32_t> Numbers(std::string_view key, const engine::Json& array) const {
        std::vector<int32_t> numbers;
        numbers.reserve(array.size());
        for (const engine::Json& element : array)
            numbers.push_back(IntegerOf<int32_t>(key, element));
        return numbers;
    }

    // The status letter's code at key (needed).
    int32_t LetterCode(std::string_view key) const {
        const std::string text = NeededText(key);
        // Tested here as well as in the free function so that the error names the object and the
        // key.
        if (text.empty())
            Fail(key, "is an empty status letter");
        // The qualifier is needed because this method's name hides the free function.
        return ::LetterCode(text);
    }

private:
    // Both are borrowed from the caller, so a Fields is meant as a short-lived local beside the
    // JSON it reads.
    const engine::Json& m_object;
    std::string_view m_what;
};

// An element that yields nothing: no object, or one without members.
bool HasNoMembers(const engine::Json& node) {
    // True for {}, null and plain values such as 5, which the list readers then skip without an
    // error.
    return !node.is_object() || node.empty();
}

const engine::Json& ArrayOrFail(const engine::Json& node, std::string_view what) {
    if (!node.is_array())
        throw Error(std::string(what) + " is not an array");
    return node;
}

// Accepts the id as text or number and gives text either way: "42" and 42 both become "42", while
// 42.0 is a real number and fails.
std::string MissionIdText(const Fields& fields) {
    const engine::Json& id = fields.Needed("mId");
    if (id.is_string())
        return id.get<std::string>();
    if (id.is_number_integer())
        return id.dump();
    fields.Fail("mId", "is neither a text nor a whole number");
}

// Clamps before the cast, since converting a double outside the range of int64_t is undefined.
// Fractions are dropped towards zero: 90.9 gives 90 and -1.7 gives -1.
int64_t WholeSeconds(double seconds) {
    return static_cast<int64_t>(
        std::trunc(std::clamp(seconds, -LONGEST_INTERVAL_SECONDS, LONGEST_INTERVAL_SECONDS)));
}

// The position of the element that is not locked and has the greatest "oId"
// (the first among equals), or nullopt.
std::optional<size_t> ChooseUnlocked(const engine::Json& array, std::string_view what) {
    std::optional<size_t> chosen;
    // Starts below 0 so that an element without "oId", which counts as order 0, can still be
    // chosen; negative orders never are.
    int32_t greatest = -1;
    for (size_t i = 0; i < array.size(); ++i) {
        const Fields fields(array[i], what);
        if (!array[i].is_object())
            throw Error(std::string(what) + " is not an object");
        const int32_t order = fields.Integer<int32_t>("oId").value_or(0);
        // With orders 1 'C', 2 'A' and 3 'L' this picks position 1, the element of order 2. The
        // letter is read before the order is compared, so each element needs a valid "sts" even
        // when it cannot win. The strict comparison keeps the first of equal orders.
        if (fields.LetterCode("sts") != LOCKED_LETTER && order > greatest) {
            greatest = order;
            chosen = i;
        }
    }
    return chosen;
}

// One update per element of node that yields one, or nullopt (with an Info
// line) for a missing node.
std::optional<std::vector<QuarloMissionUpdateModel>> ReadUpdates(
    const engine::Json* node, std::string_view what,
    std::optional<QuarloMissionUpdateModel> (*readOne)(const engine::Json&)) {
    if (node == nullptr || node->is_null()) {
        QuarloLogger::Info("Response doesn't contain missions data");
        return std::nullopt;
    }
    // An empty array gives an empty list, unlike the nullopt of a missing node. Skipped elements
    // leave no gap, so positions need not match the input.
    std::vector<QuarloMissionUpdateModel> updates;
    for (const engine::Json& element : ArrayOrFail(*node, what))
        if (auto update = readOne(element))
            updates.push_back(std::move(*update));
    return updates;
}

}  // namespace

// Missing data gives nullopt with an Info line, a node that is no array throws, and an empty array
// gives an empty list.
std::optional<QuarloMissionModels> QuarloMissionsJsonParser::ParseMissionsModelData(
    const engine::Json* node) {
    if (node == nullptr || node->is_null()) {
        QuarloLogger::Info("Response dont contains missions data");
        return std::nullopt;
    }
    QuarloMissionModels missions;
    for (const engine::Json& element : ArrayOrFail(*node, "missions"))
        if (auto mission = ParseMission(element))
            missions.push_back(std::move(mission));
    // Counts the missions kept, after empty elements were skipped.
    QuarloLogger::Log("Found {0} missions", LoggingLevel::Info, missions.size());
    return missions;
}

// Returns null only for an element without members. A missing "mId", "eDIl", "mTe", "mSs" or "chs"
// throws and so fails the whole mission list.
std::shared_ptr<QuarloMissionModel> QuarloMissionsJsonParser::ParseMission(
    const engine::Json& node) {
    if (HasNoMembers(node))
        return nullptr;
    const Fields fields(node, "mission");
    std::string missionId = MissionIdText(fields);
    std::string assets = fields.Text("mAs").value_or("");
    std::vector<GenieEventContribution> contributions =
        ParseEventContributions(fields.Array("eCn"));
    std::shared_ptr<const QuarloGoodsList> goods;
    // A mission's own goods are optional, and a "gLt" of another type is ignored, because Find
    // does not check types; goods then stays null. For a challenge the same key is required.
    if (const engine::Json* goodsArray = fields.Find("gLt"); goodsArray && goodsArray->is_array())
        goods = std::make_shared<const QuarloGoodsList>(
            QuarloGoodsJsonParser::ParseGoodsList(*goodsArray));
    const int64_t endInterval = WholeSeconds(fields.NeededNumber("eDIl"));
    const int32_t type = fields.NeededInteger<int32_t>("mTe");
    const auto status = static_cast<MissionStatus>(fields.LetterCode("mSs"));
    std::optional<int32_t> activeOrder = fields.Integer<int32_t>("cCId");
    if (!activeOrder) {
        QuarloLogger::WarnFormat(
            "When parsing mission of type {0}, no cCid was found,default value to 1", type);
        activeOrder = DEFAULT_ACTIVE_ORDER;
    }
    std::vector<std::shared_ptr<QuarloChallengeModel>> challenges;
    // A challenge of unknown kind comes back as null and is left out while the mission stays, so
    // the list can be shorter than "chs" or even empty.
    for (const engine::Json& element : fields.NeededArray("chs"))
        if (auto challenge = ParseQuarloChallenge(element))
            challenges.push_back(std::move(challenge));
    QuarloLogger::Log("Found {0} challenges", LoggingLevel::Info, challenges.size());
    return CreateQuarloMissionModel(std::move(missionId), std::move(challenges), endInterval,
                                    std::move(goods), type, status, *activeOrder, std::move(assets),
                                    std::move(contributions));
}

// Null means leave this challenge out: the element had no members, or its kind is unknown. Bad
// data in a needed member throws instead.
std::shared_ptr<QuarloChallengeModel> QuarloMissionsJsonParser::ParseQuarloChallenge(
    const engine::Json& node) {
    if (HasNoMembers(node))
        return nullptr;
    const Fields fields(node, "challenge");
    const auto status = static_cast<ChallengeStatus>(fields.LetterCode("cSs"));
    std::vector<int32_t> targets = fields.Numbers("thd", fields.NeededArray("thd"));
    const int32_t order = fields.NeededInteger<int32_t>("oId");
    const int32_t bet = fields.NeededInteger<int32_t>("bet");
    const MissionBetOperator betOperator = ParseBetOperator(fields.NeededText("bOr"));
    const int32_t kindNumber = fields.NeededInteger<int32_t>("tId");
    // "uCPs" wins when present. Without it, "prs": [7, 9] gives 7, and a missing or empty "prs"
    // gives 0.
    std::optional<int32_t> progress = fields.Integer<int32_t>("uCPs");
    if (!progress) {
        // The older form: the progress is the first of "prs".
        const engine::Json* steps = fields.Find("prs");
        progress = 0;
        if (steps != nullptr && steps->is_array() && !steps->empty())
            progress = fields.IntegerOf<int32_t>("prs", steps->front());
    }
    auto goods = std::make_shared<const QuarloGoodsList>(
        QuarloGoodsJsonParser::ParseGoodsList(fields.NeededArray("gLt")));
    const bool isOptIn = fields.BoolOr("oIn", false);

    // The kind is judged after all members were read, so a challenge of unknown kind with
    // malformed members still throws rather than being dropped.
    const std::optional<ChallengeTypes> kind = ParseChallengeTypes(kindNumber);
    if (!kind) {
        QuarloLogger::ErrorFormat("Unknown challenge type {0} ignoring challenge", kindNumber);
        return nullptr;
    }
    // Only logged: the challenge is still built, with an empty target list.
    if (targets.empty())
        QuarloLogger::ErrorFormat(
            "Challenge of order {0} has no target numbers; its step count is 0", order);
    return std::make_shared<QuarloChallengeModel>(status, std::move(targets), order, bet,
                                                  betOperator, *kind, *progress, std::move(goods),
                                                  isOptIn);
}

// A missing node means no contributions. Elements are held to a stricter rule than missions: {} is
// not skipped but throws, since both "eId" and "con" are needed.
std::vector<GenieEventContribution> QuarloMissionsJsonParser::ParseEventContributions(
    const engine::Json* node) {
    std::vector<GenieEventContribution> contributions;
    if (node == nullptr || node->is_null())
        return contributions;
    for (const engine::Json& element : ArrayOrFail(*node, "\"eCn\"")) {
        if (!element.is_object())
            throw Error("an element of \"eCn\" is not an object");
        const Fields fields(element, "contribution");
        contributions.push_back(
            {fields.NeededInteger<int32_t>("eId"), fields.NeededInteger<int32_t>("con")});
    }
    return contributions;
}

// The type number chooses the class and is also passed on unchanged, so a mission of unlisted type
// becomes a plain QuarloMissionModel that still carries its number. Contributions reach only the
// genie model; for other types they are dropped.
std::shared_ptr<QuarloMissionModel> QuarloMissionsJsonParser::CreateQuarloMissionModel(
    std::string missionID, std::vector<std::shared_ptr<QuarloChallengeModel>> challenges,
    int64_t endDateInterval, std::shared_ptr<const QuarloGoodsList> goods, int32_t missionType,
    MissionStatus missionStatus, int32_t activeChallengeOrder, std::string missionAssets,
    std::vector<GenieEventContribution> eventsContribution) {
    switch (static_cast<MissionTypes>(missionType)) {
        case MissionTypes::Genie:
            return std::make_shared<QuarloGenieMissionModel>(
                std::move(missionID), std::move(challenges), endDateInterval, std::move(goods),
                missionType, missionStatus, activeChallengeOrder, std::move(missionAssets),
                std::move(eventsContribution));
        case MissionTypes::Weekly:
            return std::make_shared<QuarloWeeklyMissionModel>(
                std::move(missionID), std::move(challenges), endDateInterval, std::move(goods),
                missionType, missionStatus, activeChallengeOrder, std::move(missionAssets));
        default:
            return std::make_shared<QuarloMissionModel>(
                std::move(missionID), std::move(challenges), endDateInterval, std::move(goods),
                missionType, missionStatus, activeChallengeOrder, std::move(missionAssets));
    }
}

std::optional<std::vector<QuarloMissionUpdateModel>>
QuarloMissionsJsonParser::ParseMissionsProgressModelData(const engine::Json* node) {
    return ReadUpdates(node, "progress records", &QuarloMissionsJsonParser::ParseMissionProgress);
}

// Reads one flat record that names its challenge by "oId". Missing numbers become 0, but both
// status letters are needed and throw when absent.
std::optional<QuarloMissionUpdateModel> QuarloMissionsJsonParser::ParseMissionProgress(
    const engine::Json& node) {
    if (HasNoMembers(node))
        return std::nullopt;
    const Fields fields(node, "progress record");
    // Numbers only: a text id, which ParseMission accepts, throws here.
    const int64_t id = fields.Integer<int64_t>("mId").value_or(0);
    const int32_t type = fields.Integer<int32_t>("mTe").value_or(0);
    const auto status = static_cast<MissionStatus>(fields.LetterCode("mSs"));
    const int32_t order = fields.Integer<int32_t>("oId").value_or(0);
    const int32_t progress = fields.Integer<int32_t>("uCPs").value_or(0);
    const auto challengeStatus = static_cast<ChallengeStatus>(fields.LetterCode("sts"));
    std::vector<int32_t> delta;
    // A missing "dPs" leaves the delta empty; one that is no array throws.
    if (const engine::Json* steps = fields.Array("dPs"))
        delta = fields.Numbers("dPs", *steps);
    return QuarloMissionUpdateModel(id, type, status, progress, order, challengeStatus,
                                    std::move(delta));
}

std::optional<std::vector<QuarloMissionUpdateModel>>
QuarloMissionsJsonParser::ParseMissionsStatesModelData(const engine::Json* node) {
    return ReadUpdates(node, "mission states",
                       &QuarloMissionsJsonParser::ParseMissionStateProgress);
}

// Reduces a nested state to one update: the unlocked tier of greatest order, then the unlocked
// challenge of greatest order within it. With tiers 1 'C' and 2 'A', where tier 2 holds challenges
// 1 'C' and 2 'L', the update is for challenge 1 of tier 2. When nothing can be chosen the result
// is nullopt, so ReadUpdates skips the mission.
std::optional<QuarloMissionUpdateModel> QuarloMissionsJsonParser::ParseMissionStateProgress(
    const engine::Json& node) {
    if (HasNoMembers(node))
        return std::nullopt;
    const Fields fields(node, "mission state");
    const int64_t id = fields.Integer<int64_t>("id").value_or(0);
    const int32_t type = fields.Integer<int32_t>("tye").value_or(0);
    // Read before the tiers, so a missing mission letter throws even where the state would yield
    // no update.
    const auto status = static_cast<MissionStatus>(fields.LetterCode("sts"));

    const engine::Json* tiers = fields.Find("tis");
    if (tiers == nullptr || !tiers->is_array() || tiers->empty())
        return std::nullopt;
    const std::optional<size_t> tier = ChooseUnlocked(*tiers, "tier");
    // All tiers being locked is a normal state, not an error.
    if (!tier)
        return std::nullopt;
    const engine::Json* challenges = Fields((*tiers)[*tier], "tier").Find("chs");
    // There is no falling back to a lower tier: if the chosen one has no challenges, the mission
    // yields no update.
    if (challenges == nullptr || !challenges->is_array() || challenges->empty())
        return std::nullopt;
    const std::optional<size_t> chosen = ChooseUnlocked(*challenges, "challenge state");
    if (!chosen)
        return std::nullopt;

    const Fields challenge((*challenges)[*chosen], "challenge state");
    // The order reported is the challenge's own; the tier's order served only for the choice and
    // is not passed on.
    const int32_t order = challenge.Integer<int32_t>("oId").value_or(0);
    const engine::Json& steps = challenge.NeededArray("prs");
    // "prs" must be an array here, but it may be empty, which counts as progress 0; otherwise its
    // first element is the progress.
    const int32_t progress = steps.empty() ? 0 : challenge.IntegerOf<int32_t>("prs", steps.front());
    std::vector<int32_t> delta;
    if (const engine::Json* gained = challenge.Array("dPs"))
        delta = challenge.Numbers("dPs", *gained);
    const auto challengeStatus = static_cast<ChallengeStatus>(challenge.LetterCode("sts"));
    return QuarloMissionUpdateModel(id, type, status, progress, order, challengeStatus,
                                    std::move(delta));
}

// Takes the first letter in either case and throws MissionsJsonError on an empty text.
MissionStatus QuarloMissionsJsonParser::GetMissionStatus(std::string_view text) {
    return static_cast<MissionStatus>(LetterCode(text));
}

ChallengeStatus QuarloMissionsJsonParser::GetChallengeStatus(std::string_view text) {
    return static_cast<ChallengeStatus>(LetterCode(text));
}

// Compares the whole text and its case, unlike the status letters: "M" is Max, while "m" or "Max"
// falls through to Exact, as does any other text.
MissionBetOperator QuarloMissionsJsonParser::ParseBetOperator(std::string_view text) {
    if (text == "M")
        return MissionBetOperator::Max;
    if (text == "N")
        return MissionBetOperator::Min;
    return MissionBetOperator::Exact;
}

// An empty result is what makes ParseQuarloChallenge log the number and drop the challenge.
std::optional<ChallengeTypes> QuarloMissionsJsonParser::ParseChallengeTypes(int32_t number) {
    return ChallengeTypesFromNumber(number);
}
