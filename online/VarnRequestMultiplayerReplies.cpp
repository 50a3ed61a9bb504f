// The link's replies: the common reading of every reply (its keys, the service's action, the
// opponent's silence) and what each request's reply then does to the queue and the battle. What the
// opponent's device sent is checked before the battle sees it; a message that fails is logged and
// left unapplied.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLineList.h"
#include "engine/network/HttpReply.h"
#include "engine/platform/Log.h"
#include "online/VarnRequestMultiplayer.h"

namespace {

// A deck holds at most this many cards.
constexpr size_t kMaxPackCards = 60;
constexpr size_t kFactionCount = 6;
// Targets that are not cards: a concede, a pass, the start of a card's turn.
constexpr int kFirstSpecialTarget = -2;
constexpr int kLastSpecialTarget = 0;

enum class Key {
    kAction,
    kValue,
    kDelayOpponent,
    kEmotionName,
    kCardActive,
    kCardTarget,
    kCardTag,
    kAreaTag,
    kCardTagInArea,
    kCardName,
    kFractionFilter,
    kCardBack,
};

struct KeyName {
    const char* name;
    Key key;
};

constexpr KeyName kKeys[] = {
    {"action", Key::kAction},
    {"value", Key::kValue},
    {"delayopponent", Key::kDelayOpponent},
    {"emotionname", Key::kEmotionName},
    {"cardactive", Key::kCardActive},
    {"CardActive", Key::kCardActive},
    {"cardtarget", Key::kCardTarget},
    {"CardTarget", Key::kCardTarget},
    {"cardtag", Key::kCardTag},
    {"CardTag", Key::kCardTag},
    {"areatag", Key::kAreaTag},
    {"AreaTag", Key::kAreaTag},
    {"cardtaginarea", Key::kCardTagInArea},
    {"CardTagInArea", Key::kCardTagInArea},
    {"cardname", Key::kCardName},
    {"CardName", Key::kCardName},
    {"FractionFilter", Key::kFractionFilter},
    {"CardBack", Key::kCardBack},
};

// The integer a string value starts with; 0 when it starts with none or does not fit.
int integerOf(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    if (!text.empty() && *first == '+') ++first;
    if (std::from_chars(first, text.data() + text.size(), value).ec != std::errc()) return 0;
    return value;
}

bool isCardTag(int value) {
    return value >= VarnRequestMultiplayer::kFirstOwnTag && value <= VarnRequestMultiplayer::kLastOpponentTag;
}

bool isFractionFilter(const std::string& text) {
    return text.size() == kFactionCount &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

}  // namespace

void VarnRequestMultiplayer::_handleResponse(int kind, engine::HttpResponse* response) {
    // The emote's reply says nothing about the request the others wait for.
    if (kind != kRequestSetEmotion) waiting_ = false;
    if (!_readReply(response)) return;
    switch (kind) {
        case kVarnRequestSetCardsPack:
            if (!queue_.empty() && queue_.front() == kind) _popRequest();
            _addRequest(kVarnRequestGetCardsPack);
            break;
        case kVarnRequestGetCardsPack:
            _afterGetCardsPack();
            break;
        case kVarnRequestSetCardsPosition:
            if (!queue_.empty() && queue_.front() == kind) _popRequest();
            _addRequest(kVarnRequestGetCardsPosition);
            break;
        case kVarnRequestGetCardsPosition:
            _afterGetCardsPosition();
            break;
        case kVarnRequestSetCardStep:
            _afterSetCardStep();
            break;
        case kVarnRequestGetCardStep:
            _afterGetCardStep();
            break;
        default:
            // updateconnection, setgameover and the emote are only read.
            break;
    }
}

bool VarnRequestMultiplayer::_readReply(engine::HttpResponse* response) {
    // Everything a reply brings is its own: nothing of an earlier one is added to it.
    received_ = Received{};
    emotionToSend_.clear();
    const engine::HttpReply reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArray);
    if (!reply.ok()) {
        _reportMessage(kMessageNoReply, secondsWithoutReply_);
        return false;
    }
    secondsWithoutReply_ = 0;
    for (const engine::JsonObject& object : reply.objects) {
        for (const engine::JsonMember& member : object.members) {
            if (!member.isString()) continue;
            const KeyName* key = nullptr;
            for (const KeyName& entry : kKeys)
                if (member.name == entry.name) key = &entry;
            if (!key) continue;
            const std::string& text = member.text;
            switch (key->key) {
                case Key::kAction:
                    received_.action = text;
                    break;
                case Key::kValue:
                    received_.value = text;
                    break;
                case Key::kDelayOpponent:
                    received_.opponentDelay = integerOf(text);
                    break;
                case Key::kEmotionName:
                    if (emotion_.target) (emotion_.target->*emotion_.callback)(text);
                    break;
                case Key::kCardActive:
                    received_.cardActive = integerOf(text);
                    break;
                case Key::kCardTarget:
                    received_.cardTarget = integerOf(text);
                    break;
                case Key::kCardTag:
                    received_.cardTags.push_back(integerOf(text));
                    break;
                case Key::kAreaTag:
                    received_.areaTags.push_back(integerOf(text));
                    break;
                case Key::kCardTagInArea:
                    received_.positions.push_back(integerOf(text));
                    break;
                case Key::kCardName:
                    received_.cardNames.push_back(text);
                    break;
                case Key::kFractionFilter:
                    received_.fractionFilter = text;
                    break;
                case Key::kCardBack:
                    received_.cardBack = text;
                    break;
            }
        }
    }
    if (received_.action == "unschedule") {
        _stopTick();
        stopped_ = true;
    } else if (received_.action == "gameover" && received_.value == "concedeopponent") {
        _gameOver(kGameOverOpponentConceded);
    } else if (received_.action == "clearthisstep") {
        clearThisStep_ = integerOf(received_.value);
    }
    _reportMessage(kMessageOpponentDelay, static_cast<float>(received_.opponentDelay));
    return true;
}

void VarnRequestMultiplayer::_afterGetCardsPack() {
    const Received& got = received_;
    if (got.cardNames.empty() || got.cardBack.empty() || got.fractionFilter.empty()) return;
    if (queue_.empty() || queue_.front() != kVarnRequestGetCardsPack) return;
    if (!_isPackValid()) return;
    _popRequest();
    if (pack_.target) (pack_.target->*pack_.callback)(got.cardNames, got.cardBack, got.fractionFilter);
}

bool VarnRequestMultiplayer::_isPackValid() const {
    const Received& got = received_;
    const char* fault = nullptr;
    if (got.cardNames.size() > kMaxPackCards) fault = "too many cards";
    const VarnAllCardData* catalogue = VarnAllCardData::sharedAllCardData();
    for (const std::string& name : got.cardNames)
        if (!fault && (!catalogue || !catalogue->getCardData(name)))
            fault = "a card the catalogue does not hold";
    if (!fault && !isFractionFilter(got.fractionFilter)) fault = "a faction filter of other than six flags";
    if (!fault) {
        const std::vector<std::string> backs = VarnLineList::readTag(kCryptoPathListCardBack);
        if (std::find(backs.begin(), backs.end(), got.cardBack) == backs.end())
            fault = "an unknown card back";
    }
    if (!fault) return true;
    engine::log("VarnRequestMultiplayer: the opponent's pack is ignored: %s", fault);
    return false;
}

void VarnRequestMultiplayer::_afterGetCardsPosition() {
    if (queue_.empty() || queue_.front() != kVarnRequestGetCardsPosition) return;
    const Received& got = received_;
    if (!statistics_ || statistics_->getGamePhase() != VarnStatistics::kPhaseTactics) {
        // Positions count in the tactics phase only; the question waits behind the others.
        _popRequest();
        _addRequest(kVarnRequestGetCardsPosition);
        return;
    }
    if (got.cardTags.empty() || got.areaTags.empty() || got.positions.empty()) return;
    if (got.cardTags.size() != got.areaTags.size() || got.cardTags.size() != got.positions.size()) {
        engine::log("VarnRequestMultiplayer: the opponent's positions are ignored: lists of unequal length");
        return;
    }
    _popRequest();
    if (positions_.target)
        (positions_.target->*positions_.callback)(got.cardTags, got.areaTags, got.positions);
}

void VarnRequestMultiplayer::_afterSetCardStep() {
    if (clearThisStep_ >= 0) {
        // The service holds every step up to that number: those are not sent again.
        size_t kept = 0;
        for (size_t i = 0; i < stepNumbers_.size(); ++i) {
            if (stepNumbers_[i] <= clearThisStep_) continue;
            stepNumbers_[kept] = stepNumbers_[i];
            stepPairs_[kept] = stepPairs_[i];
            ++kept;
        }
        stepNumbers_.resize(kept);
        stepPairs_.resize(kept);
        clearThisStep_ = -1;
    }
    if (stepNumbers_.empty() && !queue_.empty() && queue_.front() == kVarnRequestSetCardStep) _popRequest();
}

void VarnRequestMultiplayer::_afterGetCardStep() {
    if (queue_.empty() || queue_.front() != kVarnRequestGetCardStep) return;
    const int active = received_.cardActive;
    const int target = received_.cardTarget;
    const bool arrived = active != 0 || target != 0;
    if (!arrived && queue_.size() == 1) return;
    _popRequest();
    // FIXME: refuse a step that belongs to another phase or round than the battle's, rather than
    // leave it to be replayed in a later one; the steps carry neither, so this waits for the rules
    // core's round and phase.
    if (!arrived || !statistics_ || statistics_->getGamePhase() != VarnStatistics::kPhaseAction) return;
    const bool targetValid =
        isCardTag(target) || (target >= kFirstSpecialTarget && target <= kLastSpecialTarget);
    if (!isCardTag(active) || !targetValid) {
        // Taken and dropped: asking again would bring the same step for ever.
        engine::log("VarnRequestMultiplayer: step %d ignored: card %d, target %d out of range", stepTag_,
                    active, target);
        ++stepTag_;
        engine::log("stepTag_ = %d", stepTag_);
        return;
    }
    if (!step_.target) return;
    if (!(step_.target->*step_.callback)(active, target)) {
        // The battle was busy: the step is asked for again. A start step names a card that is not
        // acting yet, so the tick would never ask for it by itself and both devices would wait.
        _addRequest(kVarnRequestGetCardStep);
        return;
    }
    engine::log("VarnRequestMultiplayer: opponent step %d: %d %d", stepTag_, active, target);
    ++stepTag_;
    engine::log("stepTag_ = %d", stepTag_);
}
