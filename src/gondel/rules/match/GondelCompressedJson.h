#pragma once

#include <cstdint>

#include "engine/data/Json.h"
#include "platform/socket/Param.h"

// The packed document of the start-of-match and end-of-match messages: the
// parameter's text is Base64 of a gzip stream of socket JSON ("~", "(", ")"
// for ",", "{", "}"). Every failure (not Base64, not gzip, a truncated
// stream, text that is not JSON) throws std::invalid_argument, as the other
// parameter readers do, so the command manager drops the message with one
// Error line and no record is half built.
class GondelCompressedJson {
public:
    GondelCompressedJson() = delete;

    // The document at i; std::out_of_range when i is not there.
    static engine::Json Read(const ParamList& list, int32_t i);

    // The integer under key when the key holds one (a JSON integer, a whole
    // real or decimal text that fits); otherwise fallback, so one odd field
    // leaves the rest of the document readable.
    static int64_t Long(const engine::Json& document, const char* key, int64_t fallback = 0);
    static int32_t Int(const engine::Json& document, const char* key, int32_t fallback = 0);
};
