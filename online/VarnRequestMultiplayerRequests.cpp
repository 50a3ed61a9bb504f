// The link's requests: one form of fixed fields in a fixed order per action, each with its tag and
// its reply handler. The game hash, the two players' shared secret, is left out of the logged body.
#include <span>
#include <string>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnGameSetting.h"
#include "engine/base/Array.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/Log.h"
#include "online/VarnRequestMultiplayer.h"

namespace {

// Keys that tie the field lists, the name table and the switch in _fieldValue together. A new
// field needs an entry in all three: without a row in kFieldNames it is skipped silently, and
// without a case in _fieldValue it goes out empty.
enum Field {
    kGameId,
    kGameHash,
    kUserTag,
    kCardName,
    kCardBack,
    kFractionFilter,
    kGameRound,
    kCardTag,
    kAreaTag,
    kCardTagInArea,
    kCardActive,
    kCardTarget,
    kStepNumbers,
    kGameStep,
    kEmotionName,
    kWinStatus,
};

struct FieldName {
    Field field;
    const char* name;
    bool hidden;
};

// Looked up by the field member, not by position, so the rows may stand in any order. kStepNumbers
// and kGameStep share the form name "gamestep": the first is a colon-separated list, the second a
// single number, and no field list below holds both.
constexpr FieldName kFieldNames[] = {
    {kGameId, "gameid", false},           {kGameHash, "gamehash", true},
    {kUserTag, "usertag", false},         {kCardName, "cardname", false},
    {kCardBack, "cardback", false},       {kFractionFilter, "fractionfilter", false},
    {kGameRound, "gameround", false},     {kCardTag, "cardtag", false},
    {kAreaTag, "areatag", false},         {kCardTagInArea, "cardtaginarea", false},
    {kCardActive, "cardactive", false},   {kCardTarget, "cardtarget", false},
    {kStepNumbers, "gamestep", false},    {kGameStep, "gamestep", false},
    {kEmotionName, "emotionname", false}, {kWinStatus, "winstatus", false},
};

// The order within a list is the order in which _sendRequest adds the fields to the form, so
// moving an entry changes the body that is sent.
constexpr Field kSetPackFields[] = {kGameId, kGameHash, kCardName, kCardBack, kFractionFilter, kUserTag};
constexpr Field kGameFields[] = {kGameId, kGameHash, kUserTag};
constexpr Field kSetPositionFields[] = {kGameId,  kGameHash,      kGameRound, kCardTag,
                                        kAreaTag, kCardTagInArea, kUserTag};
constexpr Field kGetPositionFields[] = {kGameId, kGameHash, kGameRound, kUserTag};
constexpr Field kSetStepFields[] = {kGameId, kGameHash, kCardActive, kCardTarget, kStepNumbers, kUserTag};
constexpr Field kGetStepFields[] = {kGameId, kGameHash, kGameStep, kUserTag};
constexpr Field kEmotionFields[] = {kGameId, kGameHash, kEmotionName, kUserTag};
constexpr Field kGameOverFields[] = {kGameId, kGameHash, kGameStep, kUserTag, kWinStatus};

using Handler = void (VarnRequestMultiplayer::*)(engine::HttpClient*, engine::HttpResponse*);

// The span only points at one of the constexpr arrays above, which last as long as the program. A
// list built on the stack would leave it dangling.
struct Request {
    const char* action;
    const char* tag;
    std::span<const Field> fields;
};

// By request kind: updateconnection, the seven queue types, setemotion.
const Request kRequests[] = {
    {"updateconnection", "POST APIUpdateConnection", kGameFields},
    {"setcardspack", "POST SetCardPack", kSetPackFields},
    {"getcardspack", "POST APIGetCardPack", kGameFields},
    {"setcardsposition", "POST APISetCardsPosition", kSetPositionFields},
    {"getcardsposition", "POST APIGetCardsPosition", kGetPositionFields},
    {"setcardstep", "POST APISetCardStep", kSetStepFields},
    {"getcardstep", "POST APIGetCardStep", kGetStepFields},
    {"setgameover", "POST ApiSetGameOver", kGameOverFields},
    {"setemotion", "POST APIGetCardStep", kEmotionFields},
};

// Joins the texts that value makes of the items with colons and no trailing one: 3, 5 and 8 give
// "3:5:8", and an empty list gives an empty string. Colons inside an item are not escaped. The
// callback must return a std::string, since the separator is prepended to it with +.
template <typename T, typename Value>
std::string joined(const std::vector<T>& items, Value value) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i ? ":" : "") + value(items[i]);
    return text;
}

}  // namespace

namespace {

// Runs parallel to kRequests: the same index picks the request and its reply handler, and the
// template argument repeats that index. A request kind added or moved in one table must be added
// or moved in the other.
constexpr Handler kHandlers[] = {
    &VarnRequestMultiplayer::_onReply<0>, &VarnRequestMultiplayer::_onReply<1>,
    &VarnRequestMultiplayer::_onReply<2>, &VarnRequestMultiplayer::_onReply<3>,
    &VarnRequestMultiplayer::_onReply<4>, &VarnRequestMultiplayer::_onReply<5>,
    &VarnRequestMultiplayer::_onReply<6>, &VarnRequestMultiplayer::_onReply<7>,
    &VarnRequestMultiplayer::_onReply<8>,
};

}  // namespace

// Builds the form for one kind and sends it. The kind indexes both tables unchecked, so it must
// lie between 0 and 8.
void VarnRequestMultiplayer::_sendRequest(int kind) {
    // _fieldValue reads setting_ without a test of its own, so this check has to come before any
    // field is added.
    if (!setting_) {
        engine::log("VarnRequestMultiplayer: no game to send for");
        return;
    }
    const Request& entry = kRequests[kind];
    auto* request = engine::HttpRequest::create();
    request->setUrl(serverUrl_);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->addFormField("action", entry.action);
    // The outer loop keeps the order of the request's list; the inner one only finds the name and
    // the hidden flag of the field.
    for (Field field : entry.fields) {
        for (const FieldName& name : kFieldNames)
            if (name.field == field) request->addFormField(name.name, _fieldValue(field), name.hidden);
    }
    request->setTag(entry.tag);
    // The request holds the link until its reply has been handled.
    request->setResponseCallback(this, static_cast<engine::SEL_HttpResponse>(kHandlers[kind]));
    engine::HttpClient::getInstance()->send(request);
    engine::log("%s", request->getRequestDataForLog().c_str());
    // An emote returns before waiting_ is set, so sending one does not mark the link as waiting
    // for a reply.
    if (kind == kRequestSetEmotion) {
        // The emote goes once; its reply is only read.
        emotionToSend_.clear();
        return;
    }
    waiting_ = true;
    // The counter rises for game-over requests alone, because the kind is tested first. The tick
    // stops right after the send that brings the count to kGameOverSends, without waiting for that
    // reply.
    if (kind == kVarnRequestSetGameOver && ++gameOverSends_ >= kGameOverSends) _stopTick();
}

// Turns one field into the text for the form, from the link's state at the moment of sending. The
// caller must have made sure that setting_ is not null. The parameter is an int because Field is
// local to this file and the class declaration cannot name it.
std::string VarnRequestMultiplayer::_fieldValue(int field) const {
    switch (field) {
        case kGameId:
            return std::to_string(setting_->getGameId());
        case kGameHash:
            return setting_->getGameHash();
        case kUserTag:
            return std::to_string(setting_->getUserTag());
        case kCardName:
            return joined(ownCardNames_, [](const std::string& name) { return name; });
        case kCardBack:
            return ownCardBack_;
        case kFractionFilter:
            return ownFractionFilter_;
        case kGameRound:
            return std::to_string(gameRound_);
        // The three fields share this code so that their lists run over the same cards in the same
        // order: the third entry of each describes the same card. That holds as long as the card
        // array stays unchanged while the form is built.
        case kCardTag:
        case kAreaTag:
        case kCardTagInArea: {
            // Every card of the player's, in the order of the card array, in the player's numbering.
            std::vector<VarnCard*> own;
            // Without statistics or a card array the list stays empty and the field goes out as an
            // empty string. Objects that are no cards, and cards with tags outside the player's
            // own range, are passed over; both ends of the range belong to it.
            if (engine::Array* cards = statistics_ ? statistics_->getArrayCards() : nullptr)
                for (engine::Ref* object : *cards)
                    if (auto* card = dynamic_cast<VarnCard*>(object);
                        card && card->getTag() >= kFirstOwnTag && card->getTag() <= kLastOwnTag)
                        own.push_back(card);
            // A missing board yields 0 for each card instead of a shorter list, so cardtaginarea
            // still lines up with cardtag and areatag.
            const VarnSortInfo* board = statistics_ ? statistics_->getSortInfo() : nullptr;
            return joined(own, [&](VarnCard* card) {
                const int value = field == kCardTag   ? card->getTag()
                                  : field == kAreaTag ? card->getArea()
                                  : board             ? board->getCardTagInCardArea(card)
                                                      : 0;
                return std::to_string(value);
            });
        }
        // Active and target come from the same stepPairs_, so equal positions in the two lists
        // form one pair. Both tags pass through swapTag on the way out, unlike the tags sent for
        // kCardTag.
        case kCardActive:
            return joined(stepPairs_,
                          [](const Pending& step) { return std::to_string(swapTag(step.cardActive)); });
        case kCardTarget:
            return joined(stepPairs_,
                          [](const Pending& step) { return std::to_string(swapTag(step.cardTarget)); });
        case kStepNumbers:
            // Step numbers are no card tags: they go as they are.
            return joined(stepNumbers_, [](int number) { return std::to_string(number); });
        case kGameStep:
            return std::to_string(stepTag_);
        case kEmotionName:
            return emotionToSend_;
        case kWinStatus:
            return winStatus_;
    }
    // Reached when the value matches no case above; the field is then sent with an empty value.
    return {};
}
