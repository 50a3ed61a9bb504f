#include "engine/platform/JsonText.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>

namespace engine {
namespace {

constexpr unsigned kIterative = rapidjson::kParseIterativeFlag;
constexpr unsigned kIterativeUtf8 = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// Builds the document from the reader's events, refusing an array or object opened too deep.
class DepthCappedBuilder {
public:
    explicit DepthCappedBuilder(rapidjson::Document& doc) : doc_(doc) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool value) { return doc_.Bool(value); }
    bool Int(int value) { return doc_.Int(value); }
    bool Uint(unsigned value) { return doc_.Uint(value); }
    bool Int64(int64_t value) { return doc_.Int64(value); }
    bool Uint64(uint64_t value) { return doc_.Uint64(value); }
    bool Double(double value) { return doc_.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return doc_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return doc_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return doc_.Key(text, length, copy); }
    bool StartObject() { return open() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --depth_;
        return doc_.EndObject(members);
    }
    bool StartArray() { return open() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return doc_.EndArray(elements);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool open() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep_ = true;
        return false;
    }

    rapidjson::Document& doc_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

JsonParseResult parseJson(std::string_view text, rapidjson::Document& doc, JsonEncoding encoding) {
    JsonParseResult result;
    bool tooDeep = false;
    rapidjson::ParseResult parsed;
    auto generate = [&](rapidjson::Document& target) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        DepthCappedBuilder builder(target);
        rapidjson::Reader reader;
        parsed = encoding == JsonEncoding::kUtf8 ? reader.Parse<kIterativeUtf8>(input, builder)
                                                 : reader.Parse<kIterative>(input, builder);
        tooDeep = builder.tooDeep();
        return !parsed.IsError();
    };
    doc.SetNull();
    doc.Populate(generate);
    result.offset = parsed.Offset();
    if (tooDeep) {
        result.error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at offset " +
                       std::to_string(result.offset);
    } else if (parsed.IsError()) {
        result.error = std::string(rapidjson::GetParseError_En(parsed.Code())) + " at offset " +
                       std::to_string(result.offset);
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace engine
