// Decode and dispatch of realistic match messages, beside parsing the same
// content as JSON with nlohmann-json and a memchr pass over the bytes (the
// floor for anything that reads every byte). Counters: messages/s and bytes/s
// (shown as MB/s), and heap allocations per message, which must not grow
// with the length of the values.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Allocations.h"
#include "Baseline.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "platform/socket/Command.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// What a table receives during a round: deals, turns, plays, draws, the
// players' block, a round end with goods, a JSON-carrying parameter, and the
// keep-alive.
const std::vector<std::string>& MatchMessages() {
    static const std::vector<std::string> messages = {
        "D1{{R1,R2,G5,B7,Y3,W0,R9,G2,B4,Y8},{B1,G1},12,3450,1}",
        "T1{4821337,1,15,{R5,G7,B2},0}",
        "S1{4821337,R5,{G,7},0}",
        "S2{998877,G7,{},1,{R,3}}",
        "W1{4821337,{B9,Y1},2}",
        "P3{{4821337,Lena,1,3,54,125000,{1,2}},{998877,Bot_7,2,2,61,98000,{3}}}",
        "E1{1,{4821337,1250,{C,0,500},{G,0,2}},{998877,-1250,{},{}}}",
        "J1{(t:12~p:[(id:1~q:2)~(id:3~q:5)]~n:\"Spring Cup\")}",
        "XX{}",
        "R4{4821337,{R1,R2},{},3}",
    };
    return messages;
}

nlohmann::json ToJson(const ParamList& params) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& p : params) {
        if (const auto* c = dynamic_cast<const CompositeParam*>(p.get()))
            array.push_back(ToJson(c->Params()));
        else
            array.push_back(p->Value());
    }
    return array;
}

// The same messages as JSON: ["S1",["4821337","R5",["G","7"],"0"]].
const std::vector<std::string>& MatchMessagesAsJson() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        const Decoder decoder('{', '}', ',');
        for (const auto& text : MatchMessages()) {
            MMessage m;
            decoder.Decode(text, m);
            out.push_back(nlohmann::json::array({m.Code, ToJson(m.Params)}).dump());
        }
        return out;
    }();
    return texts;
}

int64_t TotalBytes(const std::vector<std::string>& texts) {
    int64_t n = 0;
    for (const auto& t : texts)
        n += static_cast<int64_t>(t.size());
    return n;
}

void Report(benchmark::State& state, const std::vector<std::string>& texts,
            int64_t allocationsBefore) {
    const int64_t messages = state.iterations() * static_cast<int64_t>(texts.size());
    state.SetItemsProcessed(messages);
    state.SetBytesProcessed(state.iterations() * TotalBytes(texts));
    state.counters["allocs_per_msg"] =
        static_cast<double>(bench::Allocations() - allocationsBefore) /
        static_cast<double>(messages);
}

void BM_SocketDecode(benchmark::State& state) {
    const Decoder decoder('{', '}', ',');
    const auto& texts = MatchMessages();
    const int64_t before = bench::Allocations();
    for (auto _ : state) {
        for (const auto& text : texts) {
            MMessage m;
            benchmark::DoNotOptimize(decoder.Decode(text, m));
            benchmark::DoNotOptimize(std::as_const(m.Params).data());
        }
    }
    Report(state, texts, before);
}
BENCHMARK(BM_SocketDecode);

// A handler of the None queue that reads its first value, as a command would.
class ReadingCommand : public Command {
public:
    void Execute(const MMessage& message) override {
        if (!message.Params.empty())
            benchmark::DoNotOptimize(MessageReadExtensions::GetString(message.Params, 0).size());
    }
    QueueTypes QueueType() const override { return QueueTypes::None; }
};

// The manager lives as long as the benchmark's world, so each run registers.
void RegisterReaders() {
    auto reader = std::make_shared<ReadingCommand>();
    for (const auto& text : MatchMessages())
        QuarloSocketServerCommandManager::Instance().RegisterCommand(text.substr(0, 2), reader);
}

void BM_SocketDecodeAndDispatch(benchmark::State& state) {
    engine::World world;
    RegisterReaders();
    auto& manager = QuarloSocketServerCommandManager::Instance();
    const Decoder decoder('{', '}', ',');
    const auto& texts = MatchMessages();
    const int64_t before = bench::Allocations();
    for (auto _ : state) {
        for (const auto& text : texts) {
            MMessage m;
            if (decoder.Decode(text, m))
                manager.ExecuteCommand(std::move(m));
        }
    }
    Report(state, texts, before);
}
BENCHMARK(BM_SocketDecodeAndDispatch);

// A Gondel turn as the server sends it, in the game's forms: start of turn
// with its freeze block, a played card with its result JSON, a draw, a phase,
// an end of turn, a round end and a reconnect.
const std::vector<std::string>& GondelTurnMessages() {
    static const std::vector<std::string> messages = {
        "G3{4821337,4,0,1700000000123,R5|B7|G2,90,2,{5,7},1,(\"fCd\":(\"fPd\":(\"1\":(\"ifo\""
        ":true~\"fotl\":2~\"ct\":2~\"fc\":\"R5|G7\")))),SC}",
        "S1{4821337,0,0,1,{R5|GK,,B7|Y1,(\"cCr\":\"R\"~\"lDc\":\"Y1|B2\")},,1,SC|SW}",
        "S3{4821337,0,1,{2,Y3|B4,1}}",
        "S2{4821337,2,1,{8,R1|R2|G3|B4|Y5|R6|G7|B8,R1},1}",
        "S4{4821337,0,1}",
        "G4{4821337,30,{{0,2,10,30,3,2,1},{1,2,0,12,3,1,0}}}",
        "G8{0,4821337,{{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Lena,5000,10,12,55,40},{1002,2,1,"
        "(\"gEr\": \"F\"~ \"id\": 3),Bot_7,700,5,4,20,0}},20,2,4,0,0,0,15,600,0,R5|B7|G2,R5,G2|Y4,"
        "{3,5},0,,1,3,{2,1},(\"lDc\":\"Y1|B2\"),,SC,}",
    };
    return messages;
}

// A Game-queue handler that reads its first value: the dispatch and queue
// cost without a record, the baseline of the Gondel commands.
class ReadingGameCommand : public ReadingCommand {
public:
    QueueTypes QueueType() const override { return QueueTypes::Game; }
};

// Decodes and dispatches every message, releasing the Game queue after each
// one as the turn does once it has applied a record.
void DispatchAll(const std::vector<std::string>& texts) {
    auto& manager = QuarloSocketServerCommandManager::Instance();
    const Decoder decoder('{', '}', ',');
    for (const auto& text : texts) {
        MMessage m;
        if (decoder.Decode(text, m))
            manager.ExecuteCommand(std::move(m));
        manager.EnableCommandsQueue(QueueTypes::Game, "bench");
    }
}

// The same through the Gondel commands, which build their records, against
// the reading handler on the same frames in the same run (x_reading_stub).
void BM_SocketDecodeAndDispatchGondel(benchmark::State& state) {
    const auto& texts = GondelTurnMessages();
    double stub = 0;
    {
        engine::World world;
        world.SetClockSource(std::make_unique<engine::ManualClock>());
        auto reader = std::make_shared<ReadingGameCommand>();
        for (const auto& text : texts)
            QuarloSocketServerCommandManager::Instance().RegisterCommand(text.substr(0, 2), reader);
        stub = bench::MeanNanoseconds([&] { DispatchAll(texts); });
    }
    engine::World world;
    world.SetClockSource(std::make_unique<engine::ManualClock>());
    auto& manager = QuarloSocketServerCommandManager::Instance();
    manager.RegisterCommand("G3", std::make_shared<StartTurnCommandGondelExtension>());
    manager.RegisterCommand("S1", std::make_shared<GondelPlayCardCommand>());
    manager.RegisterCommand("S3", std::make_shared<GondelDrawCardCommand>());
    manager.RegisterCommand("S2", std::make_shared<GondelStartPhaseCommand>());
    manager.RegisterCommand("S4", std::make_shared<GondelEndTurnCommand>());
    manager.RegisterCommand("G4", std::make_shared<EndRoundCommandGondelExtension>());
    manager.RegisterCommand("G8", std::make_shared<ReconnectCommandGondelExtension>());
    // Once before counting: the first dispatch sets up the world's lock timer
    // and the commands' events, which later turns reuse.
    DispatchAll(texts);
    const int64_t before = bench::Allocations();
    {
        bench::Ratio againstStub(state, "x_reading_stub", stub);
        for (auto _ : state)
            DispatchAll(texts);
    }
    Report(state, texts, before);
}
BENCHMARK(BM_SocketDecodeAndDispatchGondel);

void BM_NlohmannJsonParse(benchmark::State& state) {
    const auto& texts = MatchMessagesAsJson();
    const int64_t before = bench::Allocations();
    for (auto _ : state) {
        for (const auto& text : texts) {
            nlohmann::json j = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(j.size());
        }
    }
    Report(state, texts, before);
}
BENCHMARK(BM_NlohmannJsonParse);

void BM_MemchrScan(benchmark::State& state) {
    const auto& texts = MatchMessages();
    for (auto _ : state) {
        for (const auto& text : texts) {
            const char* at = text.data();
            const char* end = at + text.size();
            int commas = 0;
            while ((at = static_cast<const char*>(std::memchr(at, ',', end - at))) != nullptr) {
                ++commas;
                ++at;
            }
            benchmark::DoNotOptimize(commas);
        }
    }
    Report(state, texts, bench::Allocations());
}
BENCHMARK(BM_MemchrScan);

// Decode against the two baselines on the same content, in one run: the
// JSON parse of the same tree (x_nlohmann) and a memchr pass over the same
// bytes (x_memchr). A set is decoded message by message, each into a fresh
// message, as the connector's drain does.
struct Corpus {
    std::vector<std::string> wire;
    std::vector<std::string> json;
};

Corpus MakeCorpus(std::vector<std::string> wire) {
    Corpus corpus;
    const Decoder decoder('{', '}', ',');
    for (const auto& text : wire) {
        MMessage m;
        decoder.Decode(text, m);
        corpus.json.push_back(nlohmann::json::array({m.Code, ToJson(m.Params)}).dump());
    }
    corpus.wire = std::move(wire);
    return corpus;
}

// Today's match messages (about 34 bytes each).
const Corpus& ShortAscii() {
    static const Corpus corpus = MakeCorpus(MatchMessages());
    return corpus;
}

// The same, with names and texts in several scripts.
const Corpus& ShortUtf8() {
    static const Corpus corpus = MakeCorpus({
        "D1{{R1,R2,G5,B7,Y3,W0,R9,G2,B4,Y8},{B1,G1},12,3450,1}",
        "T1{4821337,1,15,{R5,G7,B2},0}",
        "S1{4821337,R5,{G,7},0}",
        "S2{998877,G7,{},1,{R,3}}",
        "W1{4821337,{Gr\xC3\xBC\xC3\x9F"
        "e,K\xC3\xB6ln},2}",
        "P3{{4821337,L\xC3\xA9na,1,3,54,125000,{1,2}},{998877,\xE6\x97\xA5\xE6\x9C\xAC_7,2,2,61,"
        "98000,{3}}}",
        "E1{1,{4821337,1250,{C,0,500},{G,0,2}},{998877,-1250,{},{}}}",
        "J1{(t:12~p:[(id:1~q:2)~(id:3~q:5)]~n:\"Fr\xC3\xBChlingspokal\")}",
        "XX{}",
        "R4{4821337,{\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD,R2},{},3}",
    });
    return corpus;
}

// Round ends of four players with their goods and the next hand (about 200
// bytes each).
std::vector<std::string> RoundEnds(const char* const names[4]) {
    std::vector<std::string> out;
    for (int round = 0; round < 8; ++round) {
        std::string text = "E1{" + std::to_string(round) + ",";
        for (int player = 0; player < 4; ++player) {
            text += "{" + std::to_string(4821337 + player * 7919) + "," + names[player] + "," +
                    std::to_string((round + 1) * (player % 2 ? -310 : 1250)) + ",{C,0,500},{G,0," +
                    std::to_string(player) + "}},";
        }
        text += "{R1,R2,G5,B7,Y3,W0,R9,G2,B4,Y8},12,3450,1}";
        out.push_back(std::move(text));
    }
    return out;
}

const Corpus& MatchAscii() {
    static const char* const names[4] = {"Lena", "Bot_7", "Marek", "Ida"};
    static const Corpus corpus = MakeCorpus(RoundEnds(names));
    return corpus;
}

const Corpus& MatchUtf8() {
    static const char* const names[4] = {"L\xC3\xA9na", "\xE6\x97\xA5\xE6\x9C\xAC_7",
                                         "M\xC3\xA1rek", "\xD0\x98\xD0\xB4\xD0\xB0"};
    static const Corpus corpus = MakeCorpus(RoundEnds(names));
    return corpus;
}

// One message of 10,000 composites, about 1 MB: a ranking.
std::vector<std::string> Ranking(const std::string& name, const std::string& cup) {
    std::string text = "L1{";
    for (int i = 0; i < 10000; ++i) {
        if (i > 0)
            text += ',';
        text += "{" + std::to_string(4821337 + i) + "," + name + std::to_string(i) + "," +
                std::to_string(i % 60) + "," + std::to_string(125000 + i * 3) +
                ",{R5,G7,B2,Y9},{C,0,500},{G,0,2}," + cup + ",1}";
    }
    text += '}';
    return {text};
}

const Corpus& RankingAscii() {
    static const Corpus corpus =
        MakeCorpus(Ranking("Player_no_", "Spring Cup qualifier round two"));
    return corpus;
}

const Corpus& RankingUtf8() {
    static const Corpus corpus = MakeCorpus(
        Ranking("Spieler_J\xC3\xBCrgen_", "Fr\xC3\xBChlingspokal \xE6\x97\xA5\xE6\x9C\xAC"));
    return corpus;
}

int64_t MemchrPass(const std::vector<std::string>& texts) {
    int64_t commas = 0;
    for (const auto& text : texts) {
        const char* at = text.data();
        const char* end = at + text.size();
        while ((at = static_cast<const char*>(std::memchr(at, ',', end - at))) != nullptr) {
            ++commas;
            ++at;
        }
    }
    return commas;
}

// Each tree is read as a command reads it, through the constant list: a
// writable one would have the next decode release the tree part by part.
void DecodeAll(const Decoder& decoder, const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        MMessage m;
        benchmark::DoNotOptimize(decoder.Decode(text, m));
        benchmark::DoNotOptimize(std::as_const(m.Params).data());
    }
}

void ParseAllAsJson(const std::vector<std::string>& texts) {
    for (const auto& text : texts)
        benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
}

// The three take turns inside every iteration, a batch of sets each, so that
// a change of the machine's load falls on all of them alike (a baseline timed
// once before the loop moved the ratios by a factor of two on a busy
// machine); a batch lasts long enough that reading the clock is no part of
// the figure. The ratios are the totals' over the whole run.
void BM_DecodeAgainstBaselines(benchmark::State& state, const Corpus& (*corpus)()) {
    using Clock = std::chrono::steady_clock;
    const Corpus& c = corpus();
    const Decoder decoder('{', '}', ',');
    const double memchrSet =
        bench::MeanNanoseconds([&] { benchmark::DoNotOptimize(MemchrPass(c.wire)); });
    const int batch = std::max(1, static_cast<int>(20000.0 / std::max(memchrSet, 1.0)));
    Clock::duration decodeTime{}, memchrTime{}, jsonTime{};
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::Allocations();
        const auto start = Clock::now();
        for (int k = 0; k < batch; ++k)
            DecodeAll(decoder, c.wire);
        const auto decoded = Clock::now();
        allocations += bench::Allocations() - before;
        for (int k = 0; k < batch; ++k)
            benchmark::DoNotOptimize(MemchrPass(c.wire));
        const auto scanned = Clock::now();
        for (int k = 0; k < batch; ++k)
            ParseAllAsJson(c.json);
        const auto parsed = Clock::now();
        decodeTime += decoded - start;
        memchrTime += scanned - decoded;
        jsonTime += parsed - scanned;
        state.SetIterationTime(std::chrono::duration<double>(decoded - start).count());
    }
    const auto decodeNs = static_cast<double>(decodeTime.count());
    if (memchrTime.count() > 0 && jsonTime.count() > 0) {
        state.counters["x_memchr"] = decodeNs / static_cast<double>(memchrTime.count());
        state.counters["x_nlohmann"] = decodeNs / static_cast<double>(jsonTime.count());
    }
    const int64_t sets = state.iterations() * batch;
    const int64_t messages = sets * static_cast<int64_t>(c.wire.size());
    state.SetItemsProcessed(messages);
    state.SetBytesProcessed(sets * TotalBytes(c.wire));
    state.counters["allocs_per_msg"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(messages, 1));
    state.counters["bytes_per_msg"] =
        static_cast<double>(TotalBytes(c.wire)) / static_cast<double>(c.wire.size());
    state.counters["sets_per_iteration"] = batch;
}
// Time is the decode's, per iteration of sets_per_iteration sets.
BENCHMARK_CAPTURE(BM_DecodeAgainstBaselines, Short_Ascii, ShortAscii)->UseManualTime();
BENCHMARK_CAPTURE(BM_DecodeAgainstBaselines, Short_Utf8, ShortUtf8)->UseManualTime();
BENCHMARK_CAPTURE(BM_DecodeAgainstBaselines, Match_Ascii, MatchAscii)->UseManualTime();
BENCHMARK_CAPTURE(BM_DecodeAgainstBaselines, Match_Utf8, MatchUtf8)->UseManualTime();
BENCHMARK_CAPTURE(BM_DecodeAgainstBaselines, Ranking1MB_Ascii, RankingAscii)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeAgainstBaselines, Ranking1MB_Utf8, RankingUtf8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A frame's drain of 10,000 match messages that arrived at once: each is
// decoded and dispatched; the first locks the Game queue and the rest wait
// in it. Values of 4 and of 60 characters show that allocations follow the
// number of values, not their length.
class LockingCommand : public Command {
public:
    void Execute(const MMessage&) override {}
    QueueTypes QueueType() const override { return QueueTypes::Game; }
};

void BM_DrainTenThousandQueued(benchmark::State& state) {
    engine::World world;
    world.SetClockSource(std::make_unique<engine::ManualClock>());
    auto& manager = QuarloSocketServerCommandManager::Instance();
    manager.RegisterCommand("G1", std::make_shared<LockingCommand>());
    const std::string value(static_cast<size_t>(state.range(0)), 'v');
    std::vector<std::string> texts;
    for (int i = 0; i < 10000; ++i)
        texts.push_back("G1{" + std::to_string(i) + "," + value + ",{R5," + value + "},0}");
    const Decoder decoder('{', '}', ',');
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::Allocations();
        for (const auto& text : texts) {
            MMessage m;
            if (decoder.Decode(text, m))
                manager.ExecuteCommand(std::move(m));
        }
        allocations += bench::Allocations() - before;
        state.PauseTiming();
        manager.ClearCommandsQueues();
        state.ResumeTiming();
    }
    const int64_t messages = state.iterations() * static_cast<int64_t>(texts.size());
    state.SetItemsProcessed(messages);
    state.SetBytesProcessed(state.iterations() * TotalBytes(texts));
    state.counters["allocs_per_msg"] =
        static_cast<double>(allocations) / static_cast<double>(messages);
}
BENCHMARK(BM_DrainTenThousandQueued)->Arg(4)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
