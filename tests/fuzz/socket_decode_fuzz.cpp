// Feeds arbitrary frames to the socket decoder. Beyond "no crash, no leak,
// no undefined behaviour", it checks the decoder's own promises: a failed
// decode leaves no parameters, the readers never throw on a decoded tree
// where they promise not to, and a decoded message encodes to text that
// decodes to the same tree (an empty composite reads back as one empty
// value, as the grammar says). The bytes read as socket JSON by our own
// reader give the library parser's events whenever it reads them at all.
// No main: libFuzzer provides it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "QuietGameFuzz.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/Encoder.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SocketCommUtils.h"
#include "platform/socket/SocketJsonReader.h"

#include <nlohmann/json.hpp>

namespace {

using fuzz::Check;

// The tree in one text, with an empty composite written as it decodes back.
void Canon(const ParamList& params, std::string& out) {
    out += '[';
    for (const auto& p : params) {
        if (const auto* c = dynamic_cast<const CompositeParam*>(p.get())) {
            if (c->Params().empty())
                out += "['' ]";  // as Canon writes a composite of one empty value
            else
                Canon(c->Params(), out);
        } else {
            out += '\'';
            out += p ? p->Value() : std::string_view();
            out += '\'';
        }
        out += ' ';
    }
    out += ']';
}

// The SAX events in one text.
struct Events {
    std::string text;
    bool Add(char kind, std::string_view value = {}) {
        text += kind;
        text += value;
        text += '\0';
        return true;
    }
    bool null() { return Add('n'); }
    bool boolean(bool value) { return Add(value ? 't' : 'f'); }
    bool number_integer(int64_t value) { return Add('i', std::to_string(value)); }
    bool number_unsigned(uint64_t value) { return Add('u', std::to_string(value)); }
    bool number_float(double, const std::string& value) { return Add('d', value); }
    bool string(std::string& value) { return Add('s', value); }
    bool binary(nlohmann::json::binary_t&) { return Add('b'); }
    bool start_object(std::size_t) { return Add('{'); }
    bool key(std::string& value) { return Add('k', value); }
    bool end_object() { return Add('}'); }
    bool start_array(std::size_t) { return Add('['); }
    bool end_array() { return Add(']'); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }
};

void CheckSocketJson(std::string_view bytes) {
    Events ours;
    if (SocketJsonReader::Read(bytes, ours) != SocketJsonReader::Outcome::Read)
        return;
    Events library;
    Check(nlohmann::json::sax_parse(SocketCommUtils::SocketJsonIterator(bytes.begin()),
                                    SocketCommUtils::SocketJsonIterator(bytes.end()), &library));
    Check(ours.text == library.text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceGameLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Decoder decoder('{', '}', ',');
    static const Encoder encoder('{', '}', ',');
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckSocketJson(bytes);

    MMessage message;
    if (!decoder.Decode(bytes, message)) {
        Check(message.Params.empty());
        return 0;
    }
    (void)message.ToString();
    (void)MessageReadExtensions::IsEmptyComp(message.Params);
    for (int32_t i = 0; i < static_cast<int32_t>(message.Params.size()); ++i) {
        if (MessageReadExtensions::IsComp(message.Params, i)) {
            const CompositeParam& c = MessageReadExtensions::GetComp(message.Params, i);
            (void)MessageReadExtensions::ToStringList(c);
            try {
                (void)MessageReadExtensions::TryGetInt(c, 0, -1);
            } catch (const std::invalid_argument&) {
                // a value that is not a number: the reader's documented failure
            }
        }
    }

    MMessage again;
    Check(decoder.Decode(encoder.Encode(message), again));
    Check(again.Code == message.Code);
    std::string first, second;
    Canon(message.Params, first);
    Canon(again.Params, second);
    Check(first == second);
    return 0;
}
