// Where the seal sends its anti-tamper report. The statistics sender lives in a higher layer, so it
// registers itself here at launch; until then (and in the store's own tests) nothing is sent.
// The launch sets it to a function that calls VarnSendRequestStatistic::sendRequestBreak(set, value).
#pragma once

#include <functional>
#include <string>

class VarnSealReport {
public:
    using Sender = std::function<void(int breakId, const std::string& value)>;

    static void setSender(Sender sender);
    // Sends one report when a sender is registered.
    static void send(int breakId, const std::string& value);
};
