/*
 * Builds the statistics forms and hands them to the HTTP client through one shared instance made
 * on first use. Launch and break reports are sent without a reply handler, so their outcome is not
 * looked at here. The battle log makes a round trip: the finished games are loaded from the data
 * store and sent in one request, and the reply handler deletes just the ids the service names.
 * Whenever that reply fails, cannot be parsed or reports an error, nothing is deleted.
 */
#include "online/VarnSendRequestStatistic.h"

#include <cstdlib>
#include <memory>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"
#include "online/StatisticsForm.h"
#include "store/VarnWorkingDB.h"

namespace {

// Holds the reference that new gives; purge releases it.
VarnSendRequestStatistic* sharedInstance = nullptr;

void send(engine::HttpRequest* request) { engine::HttpClient::getInstance()->send(request); }

// The ids the reply confirms, or nothing when its last "error" is not 0. Only string values count,
// as everywhere in the service replies.
std::vector<int> confirmedIds(const std::vector<engine::JsonObject>& objects) {
    // Stays 0 when the reply has no string "error". For the objects {"error":"0"}, {"id":"4"},
    // {"id":"9"} the result is 4 and 9; with "error":"1" it is empty. An unquoted number is
    // skipped, both as an error and as an id.
    int error = 0;
    std::vector<int> ids;
    for (const auto& object : objects) {
        for (const auto& member : object.members) {
            if (!member.isString()) continue;
            if (member.name == "error") error = std::atoi(member.text.c_str());
            if (member.name == "id") ids.push_back(std::atoi(member.text.c_str()));
        }
    }
    // Tested after the loop, since an error may follow ids that were already collected.
    if (error != 0) ids.clear();
    return ids;
}

}  // namespace

VarnSendRequestStatistic::VarnSendRequestStatistic() { engine::log("VarnSendRequestStatistic()"); }

VarnSendRequestStatistic::~VarnSendRequestStatistic() { engine::log("~VarnSendRequestStatistic()"); }

// After a purge the next call makes a new instance, so a pointer from before the purge must not be
// kept.
VarnSendRequestStatistic* VarnSendRequestStatistic::sharedSendRequestStatistic() {
    if (!sharedInstance) sharedInstance = new VarnSendRequestStatistic();
    return sharedInstance;
}

void VarnSendRequestStatistic::purge() {
    if (!sharedInstance) return;
    // A reply still in flight must not reach the destroyed instance: its request lets go of it.
    engine::HttpClient::getInstance()->cancelRequestsForTarget(sharedInstance);
    sharedInstance->release();
    sharedInstance = nullptr;
}

// Both values still go into the form, as 0.
void VarnSendRequestStatistic::sendRequest(int actionId) { sendRequest(actionId, 0, 0); }

void VarnSendRequestStatistic::sendRequest(int actionId, int value1, int value2) {
    const std::string id = std::to_string(actionId);
    send(statistics::buildRequest(
        "setlaunch",
        {{"actionid", id}, {"value1", std::to_string(value1)}, {"value2", std::to_string(value2)}}, id));
}

void VarnSendRequestStatistic::sendRequestBreak(int breakId, const std::string& value) {
    const std::string id = std::to_string(breakId);
    auto* request = statistics::buildRequest("setbreak", {{"breakid", id}, {"value", value}}, id);
    send(request);
    engine::log("%s", request->getRequestDataForLog().c_str());
}

// Sends the logged games as one request; the texts in it are filled together by a single load.
void VarnSendRequestStatistic::sendRequestBattleLog(const std::string& userHash) {
    std::string ids, gameTimes, isWins, raitings, gameTypes, startCards, endCards, playRounds, deckIds,
        fractionTags;
    {
        // The block ends the data base object's life before the request is built, so none is held
        // while the reply is awaited. The reply handler makes its own.
        auto db = std::make_unique<VarnWorkingDB>();
        db->loadLogGamesPlayed(ids, gameTimes, isWins, raitings, gameTypes, startCards, endCards, playRounds,
                               deckIds, fractionTags);
    }
    // With no ids there is nothing to report, and no request is made.
    if (ids.empty()) return;
    auto* request = statistics::buildRequest("setbattle",
                                             {{"id", ids},
                                              {"gametime", gameTimes},
                                              {"iswin", isWins},
                                              {"raiting", raitings},
                                              {"gametype", gameTypes},
                                              {"startcards", startCards},
                                              {"endcards", endCards},
                                              {"playrounds", playRounds},
                                              {"playerdeckid", deckIds},
                                              {"fractiontag", fractionTags}},
                                             ids, {{"userhash", userHash}});
    // The target set here is what purge cancels by, so a request that calls back into this object
    // must name it as its target.
    request->setResponseCallback(this,
                                 httpresponse_selector(VarnSendRequestStatistic::_onHttpRequestBattleLog));
    send(request);
}

void VarnSendRequestStatistic::_onHttpRequestBattleLog(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) return;
    if (!engine::HttpReply::logCompletion(*response)) {
        engine::HttpReply::logFailure(*response, true);
        return;
    }
    auto objects = engine::JsonReader::parse(response->getResponseData());
    // A body that does not parse is treated as an empty list, which confirms nothing and leaves
    // the rows in place.
    auto ids = confirmedIds(objects ? *objects : std::vector<engine::JsonObject>{});
    if (ids.empty()) return;
    auto db = std::make_unique<VarnWorkingDB>();
    db->deleteLogGamesPlayed(ids);
}
