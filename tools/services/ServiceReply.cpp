/*
 * Builds the replies; a rejection is itself a json call with one object, so errors have the same
 * array shape as data and get rapidjson's escaping too.
 */
#include "tools/services/ServiceReply.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace services {

ServiceReply ServiceReply::json(const std::vector<ReplyObject>& objects, int status) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const auto& object : objects) {
        writer.StartObject();
        // Pairs are written in their given order, and a key listed twice appears twice, since the
        // object is a vector and not a map.
        for (const auto& [key, value] : object) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        }
        writer.EndObject();
    }
    writer.EndArray();
    return ServiceReply{status, "application/json", std::string(buffer.GetString(), buffer.GetSize())};
}

ServiceReply ServiceReply::bytes(std::string data) {
    return ServiceReply{kOk, "application/octet-stream", std::move(data)};
}

ServiceReply ServiceReply::rejection(int status, const std::string& word) {
    return json({{{"error", word}}}, status);
}

}  // namespace services
