// A reply body as the game's reply handlers read it: the frame check, then the engine's JSON reader
// and the lookups the handlers make in what it returns.
#include <string_view>

#include "engine/network/HttpReply.h"
#include "engine/network/JsonReader.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    varn::fuzz::FuzzEnvironment::get();
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    engine::HttpReply::isFramed(body, engine::HttpReplyFrame::kArray);
    engine::HttpReply::isFramed(body, engine::HttpReplyFrame::kArrayOrObject);
    if (auto objects = engine::JsonReader::parse(body)) {
        for (const auto& object : *objects) object.findString("error");
    }
    return 0;
}
