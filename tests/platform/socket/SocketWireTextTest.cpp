#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Text.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/Encoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SimpleParam.h"
#include "platform/socket/SocketCommUtils.h"

namespace {

const Decoder kDecoder('{', '}', ',');
const Encoder kEncoder('{', '}', ',');

// A decoded tree in a form that shows empty values and kinds: values in
// quotes, composites in parentheses.
std::string Describe(const ParamList& params) {
    std::string out;
    for (const auto& p : params) {
        if (!out.empty())
            out += ' ';
        if (auto* c = dynamic_cast<const CompositeParam*>(p.get()))
            out += "(" + Describe(c->Params()) + ")";
        else if (p)
            out += "'" + std::string(p->Value()) + "'";
        else
            out += "null";
    }
    return out;
}

struct DecodeCase {
    const char* name;
    std::string wire;
    bool ok;
    std::string code;
    std::string tree;
};

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, ReadsTheGrammar) {
    const DecodeCase& c = GetParam();
    MMessage message;
    ASSERT_EQ(kDecoder.Decode(c.wire, message), c.ok) << c.wire;
    EXPECT_EQ(message.Code, c.code);
    EXPECT_EQ(Describe(message.Params), c.tree);
}

INSTANTIATE_TEST_SUITE_P(
    Decoder, DecodeTable,
    ::testing::Values(
        DecodeCase{"BareCode", "G8", true, "G8", ""},
        DecodeCase{"EmptyBlockIsOneEmptyValue", "XX{}", true, "XX", "''"},
        DecodeCase{"NestedAndEmptyNested", "A1{1,{2,3},{},4}", true, "A1",
                   "'1' ('2' '3') ('') '4'"},
        DecodeCase{"TrailingSeparatorAddsEmptyValue", "S1{5,{a,b},}", true, "S1",
                   "'5' ('a' 'b') ''"},
        DecodeCase{"ValueThenEmpty", "A1{a,}", true, "A1", "'a' ''"},
        DecodeCase{"ValueAfterBlockNeedsSeparator", "A1{a,{b},c}", true, "A1", "'a' ('b') 'c'"},
        DecodeCase{"TextRightAfterBlockIsDropped", "A1{a,{b}c}", true, "A1", "'a' ('b')"},
        DecodeCase{"TextAfterBlockDroppedUpToSeparator", "A1{a,{b}c,d}", true, "A1",
                   "'a' ('b') 'd'"},
        DecodeCase{"BlockInBlock", "A1{{b}}", true, "A1", "('b')"},
        DecodeCase{"TextBeforeNestedBlockIsDropped", "A1{a{b}}", true, "A1", "('b')"},
        DecodeCase{"UnterminatedKeepsCompletedValues", "A1{1,2", true, "A1", "'1'"},
        DecodeCase{"UnterminatedNested", "A1{1,{2,3", true, "A1", "'1' ('2')"},
        DecodeCase{"AfterOuterBlockIgnored", "A1{a}{b},c", true, "A1", "'a'"},
        DecodeCase{"BeforeOuterBlockIgnored", "A1xy{a}", true, "A1", "'a'"},
        DecodeCase{"MultiByteValues", "M1{h\xC3\xA9llo,\xE6\x97\xA5\xE6\x9C\xAC}", true, "M1",
                   "'h\xC3\xA9llo' '\xE6\x97\xA5\xE6\x9C\xAC'"},
        DecodeCase{"InvalidBytesBecomeReplacement", "M1{a\xFF}", true, "M1", "'a\xEF\xBF\xBD'"},
        DecodeCase{"CodeCountsUtf16Units",
                   "\xC3\xA9"
                   "1{a}",
                   true,
                   "\xC3\xA9"
                   "1",
                   "'a'"},
        DecodeCase{"AstralCharacterIsTheWholeCode", "\xF0\x9F\x98\x80{a}", true, "\xF0\x9F\x98\x80",
                   "'a'"},
        DecodeCase{"CodeCuttingASurrogatePair", "a\xF0\x9F\x98\x80{a}", true, "a\xEF\xBF\xBD",
                   "'a'"},
        DecodeCase{"Empty", "", false, "", ""}, DecodeCase{"OneCharacter", "A", false, "", ""},
        DecodeCase{"ValueBeforeBlock", "A1a,{b}", false, "A1", ""},
        DecodeCase{"EndBeforeBlock", "A1}", false, "A1", ""},
        DecodeCase{"NoBlockAtAll", "A1abc", false, "A1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecoderTest, EmptinessIsAboutValuesNotCount) {
    MMessage echo;
    ASSERT_TRUE(kDecoder.Decode("XX{}", echo));
    ASSERT_EQ(echo.Params.size(), 1u);
    EXPECT_TRUE(MessageReadExtensions::IsEmptyComp(echo.Params));

    MMessage m;
    ASSERT_TRUE(kDecoder.Decode("A1{1,{2,3},{},4}", m));
    EXPECT_TRUE(MessageReadExtensions::IsComp(m.Params, 1));
    EXPECT_TRUE(MessageReadExtensions::IsComp(m.Params, 2));
    EXPECT_TRUE(MessageReadExtensions::IsEmpty(m.Params[2]));
    EXPECT_FALSE(MessageReadExtensions::IsEmpty(m.Params[1]));
    EXPECT_EQ(MessageReadExtensions::GetInt(m.Params, 3), 4);
}

TEST(DecoderTest, NestingIsBoundedSoHostileFramesCannotExhaustTheStack) {
    auto nested = [](int depth) {
        return "N1" + std::string(static_cast<size_t>(depth), '{') + "x" +
               std::string(static_cast<size_t>(depth), '}');
    };
    MMessage m;
    EXPECT_TRUE(kDecoder.Decode(nested(Decoder::MaxDepth), m));
    EXPECT_EQ(m.Code, "N1");
    EXPECT_FALSE(kDecoder.Decode(nested(Decoder::MaxDepth + 1), m));
    EXPECT_EQ(m.Code, "N1");
    EXPECT_TRUE(m.Params.empty());
    EXPECT_FALSE(kDecoder.Decode("N1" + std::string(60000, '{'), m));
}

TEST(DecoderTest, DecodedValuesOutliveTheMessageAndEachOther) {
    std::shared_ptr<Param> kept;
    {
        MMessage m;
        ASSERT_TRUE(kDecoder.Decode("K1{first,{second},a-value-longer-than-fifteen}", m));
        kept = MessageReadExtensions::Get(MessageReadExtensions::GetComp(m.Params, 1).Params(), 0);
        ASSERT_TRUE(kDecoder.Decode("K2{other}", m));  // the first tree is gone now
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Value(), "second");
}

// What a command may keep of a decoded message (an entry as a shared
// pointer or as a copy, a copy of a list, a composite's list moved out, a
// copy of the message) stays intact when the message is gone and the same
// thread has decoded others into the same and into new messages since.
TEST(DecoderTest, KeptPartsOutliveLaterDecodesOnTheSameThread) {
    const std::string longValue(40, 'L');
    std::shared_ptr<Param> keptValue;
    std::shared_ptr<Param> keptComposite;
    ParamRef keptEntry;
    ParamList keptList;
    ParamList movedOut;
    MMessage keptCopy;
    {
        MMessage a;
        ASSERT_TRUE(kDecoder.Decode("A1{first,{" + longValue + ",{x\xC3\xA9,y}},last}", a));
        const CompositeParam& inner = MessageReadExtensions::GetComp(a.Params, 1);
        keptValue = MessageReadExtensions::Get(inner.Params(), 0);
        keptComposite = a.Params[1];
        keptEntry = a.Params[2];
        keptList = a.Params;
        keptCopy = a;
        const auto innermost = std::dynamic_pointer_cast<CompositeParam>(inner.Params()[1].Share());
        ASSERT_TRUE(innermost);
        movedOut = std::move(innermost->Params());

        // Decoding again reuses the thread's scratch and replaces a's tree.
        ASSERT_TRUE(kDecoder.Decode("B1{" + std::string(500, 'b') + ",{c,{d}},e}", a));
        MMessage b;
        ASSERT_TRUE(kDecoder.Decode("B2{1,{2,{3,{4}}},\xFF" + longValue + "}", b));
        EXPECT_EQ(Describe(b.Params), "'1' ('2' ('3' ('4'))) '\xEF\xBF\xBD" + longValue + "'");
    }
    ASSERT_TRUE(keptValue);
    EXPECT_EQ(keptValue->Value(), longValue);
    ASSERT_TRUE(keptComposite);
    EXPECT_EQ(keptComposite->ToString(), "{" + longValue + ",{}}");
    EXPECT_EQ(keptEntry->Value(), "last");
    EXPECT_EQ(Describe(keptList), "'first' ('" + longValue + "' ()) 'last'");
    EXPECT_EQ(Describe(keptCopy.Params), Describe(keptList));
    EXPECT_EQ(Describe(movedOut), "'x\xC3\xA9' 'y'");

    // A decoded list that grows keeps the entries it had.
    keptCopy.Params.push_back(std::make_shared<SimpleParam>("added"));
    EXPECT_EQ(Describe(keptCopy.Params), Describe(keptList) + " 'added'");
}

// A thread decodes into its last message's memory again only once nothing
// of that message is in use: while a part is kept, the next message gets
// memory of its own and the kept part reads as before. Where a message's
// first value lies shows which memory it got.
TEST(DecoderTest, ALastMessagesMemoryServesAgainOnlyOnceNothingOfItIsKept) {
    const auto firstAt = [](const MMessage& m) { return m.Params[0]->Value().data(); };
    const std::string big =
        "L1{" + std::string(300000, 'x') + ",{" + std::string(70000, 'y') + "}}";
    std::shared_ptr<Param> kept;
    const char* at = nullptr;
    {
        MMessage a;
        ASSERT_TRUE(kDecoder.Decode("A1{alpha,{beta,gamma},delta}", a));
        at = firstAt(a);
    }
    {
        MMessage b;
        ASSERT_TRUE(kDecoder.Decode("B1{bravo,{charlie},echo}", b));
        EXPECT_EQ(firstAt(b), at) << "a message nothing keeps leaves its memory to the next";
        EXPECT_EQ(Describe(b.Params), "'bravo' ('charlie') 'echo'");
        kept = MessageReadExtensions::Get(MessageReadExtensions::GetComp(b.Params, 1).Params(), 0);
    }
    {
        MMessage c;
        ASSERT_TRUE(kDecoder.Decode("C1{crane,{heron}}", c));
        EXPECT_NE(firstAt(c), at) << "a kept value's memory was decoded into";
        EXPECT_EQ(kept->Value(), "charlie");
        EXPECT_EQ(Describe(c.Params), "'crane' ('heron')");
        at = firstAt(c);
        // Decoding into the same message lets its last tree go first; a long
        // message's blocks do not keep the memory from serving again.
        ASSERT_TRUE(kDecoder.Decode(big, c));
        ASSERT_EQ(c.Params.size(), 2u);
        EXPECT_EQ(c.Params[0]->Value().size(), 300000u);
        ASSERT_TRUE(kDecoder.Decode("C2{" + std::string(900, 'z') + ",{q,{r}},s}", c));
        EXPECT_EQ(Describe(c.Params), "'" + std::string(900, 'z') + "' ('q' ('r')) 's'");
        ASSERT_TRUE(kDecoder.Decode("C3{curlew}", c));
        EXPECT_EQ(firstAt(c), at);
        EXPECT_EQ(Describe(c.Params), "'curlew'");
    }
    EXPECT_EQ(kept->Value(), "charlie");
    kept.reset();
}

// A copy of a value holds its own text, whether the value was decoded (a
// view into its message's memory, which the next message then overwrites)
// or made by a sender, short or long.
TEST(DecoderTest, ACopiedValueHoldsItsOwnText) {
    const std::string longValue(40, 'v');
    std::vector<SimpleParam> copies;
    {
        MMessage m;
        ASSERT_TRUE(kDecoder.Decode("V1{short,{" + longValue + "},}", m));
        copies.push_back(MessageReadExtensions::GetSimple(m.Params, 0));
        copies.push_back(MessageReadExtensions::GetSimple(
            MessageReadExtensions::GetComp(m.Params, 1).Params(), 0));
        copies.push_back(MessageReadExtensions::GetSimple(m.Params, 2));
    }
    copies.push_back(SimpleParam(std::string("mine")));
    copies.push_back(SimpleParam(longValue + "!"));
    copies.push_back(SimpleParam(copies.back()));
    {
        MMessage m;  // decoded into the first message's memory again
        ASSERT_TRUE(kDecoder.Decode("W1{" + std::string(80, 'w') + "}", m));
        // A cleared list may still hold its memory: the next tree is whole.
        m.Params.clear();
        ASSERT_TRUE(kDecoder.Decode("W2{x,{y}}", m));
        EXPECT_EQ(Describe(m.Params), "'x' ('y')");
    }
    const std::string expected[] = {"short", longValue,       "",
                                    "mine",  longValue + "!", longValue + "!"};
    ASSERT_EQ(copies.size(), std::size(expected));
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i].Value(), expected[i]) << i;
}

// Ill-formed UTF-8 anywhere in a frame reads as the repaired frame would:
// every sequence that is not UTF-8 becomes U+FFFD and the tree keeps its
// shape.
TEST(DecoderTest, IllFormedBytesReadAsTheRepairedFrame) {
    const std::string wires[] = {
        "M1{a\xC0\xAF,b}",                    // overlong
        "M1{\xED\xA0\x80}",                   // a surrogate
        "M1{\xF4\x90\x80\x80,x}",             // above U+10FFFF
        "M1{a\xE6\x97,b}",                    // cut short by a separator
        "M1{a,\xE6\x97",                      // cut short by the end
        "M1{\x80\x80{\xBF}}",                 // stray continuation bytes
        "M1{a,{b}\xFF,c}",                    // in text that is dropped
        "M1{a}\xFF",                          // after the outer block
        "M1\xFE{a}",                          // before the outer block
        "M1{\xF0\x9F\x98\x80,\xF0\x9F\x98}",  // a whole and a cut astral character
        "\xFF\xFE{a\xFF}",                    // in the code
    };
    for (const std::string& wire : wires) {
        MMessage read;
        MMessage repaired;
        const bool ok = kDecoder.Decode(wire, read);
        EXPECT_EQ(ok, kDecoder.Decode(engine::Utf8Sanitize(wire), repaired)) << wire;
        EXPECT_EQ(read.Code, repaired.Code) << wire;
        EXPECT_EQ(Describe(read.Params), Describe(repaired.Params)) << wire;
    }
}

// The frame is checked block by block as its separators are found: a
// character may straddle two blocks, and a bad sequence may lie in any block,
// however far in; each reads as the repaired frame would, and a good one
// keeps its bytes.
TEST(DecoderTest, CharactersAcrossTheScansBlocksReadWhole) {
    const std::string kinds[][2] = {
        {"\xC3\xA9", ""},                 // two bytes
        {"\xE6\x97\xA5", ""},             // three
        {"\xF0\x9F\x98\x80", ""},         // four
        {"\xC3", "bad"},                  // cut by the separator
        {"\xE6\x97", "bad"},              // cut by the separator
        {"\xF0\x9F\x98\xC3\xA9", "bad"},  // cut by the next character
        {"\xBF", "bad"},                  // a stray continuation byte
    };
    for (std::size_t pad = 50; pad <= 200; ++pad) {
        for (const auto& kind : kinds) {
            const std::string value = std::string(pad, 'a') + kind[0];
            for (const std::string& wire :
                 {"M1{" + value + ",b}", "M1{{x,{" + value + "}},b}", "M1{a,b,{c," + value + "}"}) {
                MMessage read;
                MMessage repaired;
                ASSERT_TRUE(kDecoder.Decode(wire, read)) << pad;
                ASSERT_TRUE(kDecoder.Decode(engine::Utf8Sanitize(wire), repaired)) << pad;
                ASSERT_EQ(Describe(read.Params), Describe(repaired.Params)) << pad << " " << wire;
                if (kind[1].empty())
                    ASSERT_NE(Describe(read.Params).find(value), std::string::npos) << pad;
            }
        }
    }
}

// A reader may change a decoded tree: replace an entry, grow a composite's
// list, make a composite share another's list. What the changes put in the
// tree goes with the tree, also when the thread decodes its next message
// into the same memory, or when the message ends a thread's memory.
TEST(DecoderTest, WhatAChangedTreeWasGivenGoesWithIt) {
    using Change = void (*)(MMessage&, const std::shared_ptr<Param>&);
    const Change changes[] = {
        [](MMessage& m, const std::shared_ptr<Param>& given) { m.Params[0] = given; },
        [](MMessage& m, const std::shared_ptr<Param>& given) { *(m.Params.begin() + 1) = given; },
        [](MMessage& m, const std::shared_ptr<Param>& given) {
            std::dynamic_pointer_cast<CompositeParam>(m.Params[1].Share())->AddParam(given);
        },
        [](MMessage& m, const std::shared_ptr<Param>& given) {
            auto inner = std::dynamic_pointer_cast<CompositeParam>(m.Params[1].Share());
            inner->Params()[0] = given;
        },
        [](MMessage& m, const std::shared_ptr<Param>& given) {
            auto holder = std::make_shared<CompositeParam>();
            holder->AddParam(given);
            std::dynamic_pointer_cast<CompositeParam>(m.Params[1].Share())
                ->SetParamsInternal(holder);
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        for (const bool sameThread : {true, false}) {
            std::weak_ptr<Param> watched;
            auto work = [&] {
                MMessage m;
                ASSERT_TRUE(kDecoder.Decode("C1{a,{b,c},d}", m));
                auto given = std::make_shared<SimpleParam>("given");
                watched = given;
                changes[i](m, given);
            };
            if (sameThread) {
                work();
                MMessage next;  // into the first message's memory again
                ASSERT_TRUE(kDecoder.Decode("C2{e,{f}}", next));
                EXPECT_EQ(Describe(next.Params), "'e' ('f')");
            } else {
                std::thread(work).join();
            }
            EXPECT_TRUE(watched.expired()) << "change " << i << (sameThread ? "" : " on a thread");
        }
    }
}

TEST(DecoderTest, ReplacesWhatTheMessageHeld) {
    MMessage m;
    ASSERT_TRUE(kDecoder.Decode("A1{1,2,3}", m));
    ASSERT_TRUE(kDecoder.Decode("B2", m));
    EXPECT_EQ(m.Code, "B2");
    EXPECT_TRUE(m.Params.empty());
}

struct EncodeCase {
    const char* name;
    MMessage (*build)();
    std::string wire;
};

MMessage Build(std::string code, std::vector<std::shared_ptr<Param>> params) {
    MMessage m(std::move(code));
    m.Params = std::move(params);
    return m;
}

std::shared_ptr<CompositeParam> Comp(std::vector<std::shared_ptr<Param>> children) {
    auto c = std::make_shared<CompositeParam>();
    for (auto& child : children)
        c->AddParam(child);
    return c;
}

std::shared_ptr<Param> Val(std::string v) {
    return std::make_shared<SimpleParam>(std::move(v));
}

class EncodeTable : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTable, WritesTheGrammar) {
    EXPECT_EQ(kEncoder.Encode(GetParam().build()), GetParam().wire);
}

INSTANTIATE_TEST_SUITE_P(
    Encoder, EncodeTable,
    ::testing::Values(EncodeCase{"NoParamsIsBareCode", [] { return Build("G8", {}); }, "G8"},
                      EncodeCase{"KeepAlive", [] { return Build("XX", {Val("")}); }, "XX{}"},
                      EncodeCase{"NestedAndTrailingEmpty",
                                 [] {
                                     return Build("S1", {std::make_shared<SimpleParam>(5),
                                                         Comp({Val("a"), Val("b")}), Val("")});
                                 },
                                 "S1{5,{a,b},}"},
                      EncodeCase{"EmptyComposite", [] { return Build("A1", {Comp({})}); },
                                 "A1{{}}"},
                      EncodeCase{"NullEntryIsEmptyValue",
                                 [] {
                                     return Build("A1", {nullptr, Val("x")});
                                 },
                                 "A1{,x}"},
                      EncodeCase{"CodeWrittenAsItIs", [] { return Build("ABC", {}); }, "ABC"},
                      EncodeCase{"IllFormedUtf8IsSentAsReplacement",
                                 [] { return Build("M1", {Val("a\xFF")}); }, "M1{a\xEF\xBF\xBD}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncoderTest, RoundTripKeepsSeparatorFreeMessagesExceptEmptyComposites) {
    MMessage m =
        Build("R1", {Val("1"), Comp({Val("h\xC3\xA9"), Comp({Val("deep")})}), Val(""), Comp({})});
    MMessage back;
    ASSERT_TRUE(kDecoder.Decode(kEncoder.Encode(m), back));
    EXPECT_EQ(back.Code, "R1");
    EXPECT_EQ(Describe(back.Params), "'1' ('h\xC3\xA9' ('deep')) '' ('')");
}

TEST(SimpleParamTest, IntegersArePlainDecimalText) {
    EXPECT_EQ(SimpleParam(int32_t{-42}).Value(), "-42");
    EXPECT_EQ(SimpleParam(int64_t{-9876543210123}).Value(), "-9876543210123");
    EXPECT_EQ(SimpleParam(int64_t{1} << 40).Value(), "1099511627776");
}

TEST(CompositeParamTest, SetParamsInternalSharesTheVeryList) {
    auto source = Comp({Val("a")});
    auto sharer = std::make_shared<CompositeParam>();
    sharer->SetParamsInternal(source);
    source->AddValueParam(7);
    sharer->AddValueParam("b");
    EXPECT_EQ(Describe(source->Params()), "'a' '7' 'b'");
    EXPECT_EQ(&source->Params(), &sharer->Params());
    source.reset();  // the sharer keeps the list alive
    EXPECT_EQ(Describe(sharer->Params()), "'a' '7' 'b'");
}

TEST(MMessageTest, LogForm) {
    MMessage m = Build("S1", {Val("5"), Comp({Val("a"), Comp({})}), Val("")});
    EXPECT_EQ(m.ToString(), "[Message: code=S1, params=5,{a,{}},]");
    EXPECT_EQ(MMessage("G8").ToString(), "[Message: code=G8, params=]");
}

TEST(SocketCommUtilsTest, RestoresJsonCarriedInAParameter) {
    EXPECT_EQ(SocketCommUtils::ConvertSocketJsonToActualJson("(a:1~b:(c:[2~3]))"),
              "{a:1,b:{c:[2,3]}}");
    EXPECT_EQ(SocketCommUtils::ConvertSocketJsonToActualJson("[\"x\":\"y\"]"), "[\"x\":\"y\"]");
    // No escaping exists, so a parenthesis inside a string value turns too.
    EXPECT_EQ(SocketCommUtils::ConvertSocketJsonToActualJson("(\"n\":\"a (b)\")"),
              "{\"n\":\"a {b}\"}");
}

// Read through the turning iterator, a parser sees what it sees in the
// restored copy: the same document, or the same complaint at the same place.
TEST(SocketCommUtilsTest, TheTurningIteratorReadsAsTheRestoredCopy) {
    for (const std::string text : {"(\"a\":1~\"b\":(\"c\":[2~3]))", "(\"n\":\"a (b)\")", "[1~2]",
                                   "(\"a\": x)", "(\"a\":1", "((", "", "(\"a\":1) )"}) {
        SCOPED_TRACE(text);
        const auto parse = [](auto first, auto last) {
            try {
                return nlohmann::json::parse(first, last).dump();
            } catch (const std::exception& failure) {
                return std::string("failed: ") + failure.what();
            }
        };
        const std::string restored = SocketCommUtils::ConvertSocketJsonToActualJson(text);
        const std::string_view view = text;
        EXPECT_EQ(parse(SocketCommUtils::SocketJsonIterator(view.begin()),
                        SocketCommUtils::SocketJsonIterator(view.end())),
                  parse(restored.begin(), restored.end()));
    }
}

}  // namespace
