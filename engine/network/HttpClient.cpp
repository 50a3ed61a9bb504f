#include "engine/network/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/network/CurlHandles.h"
#include "engine/network/HttpTransfer.h"
#include "engine/network/ServiceConfig.h"

#if __has_include("engine/director/Director.h")
#include "engine/director/Director.h"
#define VARN_HTTP_HAS_DIRECTOR 1
#endif

namespace engine {

namespace {

// Longest single wait inside waitForResponses, so the deadline is checked often.
constexpr int kMaxWaitSliceMs = 100;
// Rounds of a settle: replies whose callbacks send again, up to this depth, land at the same boundary.
constexpr int kMaxSettleRounds = 16;

HttpClient* gInstance = nullptr;

#ifdef VARN_HTTP_HAS_DIRECTOR
// Alive while a director holds our frame service: when that director is destroyed it drops the
// service and with it the token, and the next send() registers with the new director.
std::weak_ptr<int> gFrameServiceToken;

void ensureFrameService() {
    if (!gFrameServiceToken.expired()) return;
    auto token = std::make_shared<int>(0);
    // The service polls whichever client exists and never creates one.
    Director::getInstance()->addFrameService(
        [token](float) {
            if (gInstance) gInstance->poll();
        },
        [] { return !gInstance || gInstance->getPendingCount() == 0; });
    gFrameServiceToken = token;
}
#else
void ensureFrameService() {}
#endif

}  // namespace

// A transfer and a response carry the number of their request in sending order, so that a settle
// can deliver in that order whatever order the transfers finished in.
struct InFlight {
    std::unique_ptr<HttpTransfer> transfer;
    uint64_t order;
};
struct Ready {
    RefPtr<HttpResponse> response;
    uint64_t order;
};

struct HttpClient::Impl {
    curl::Multi multi;
    HttpTimeouts timeouts{kDefaultConnectTimeout, kDefaultReadTimeout};
    std::vector<InFlight> inFlight;
    std::deque<Ready> ready;
    uint64_t nextOrder = 0;
    int pumping = 0;
    bool destroyRequested = false;

    Impl() {
        curl::ensureGlobalInit();
        multi.reset(curl_multi_init());
    }

    ~Impl() { dropAll(); }

    // Takes over the one reference of a new response.
    void enqueue(HttpResponse* response, uint64_t order) {
        ready.push_back({RefPtr<HttpResponse>(response), order});
        response->release();
    }

    void add(HttpRequest* request) {
        uint64_t order = nextOrder++;
        const size_t limit = request->getMaxResponseBytes();
        auto transfer = std::make_unique<HttpTransfer>(
            request, HttpLimits{timeouts, limit > 0 ? limit : ServiceConfig::maxReplyBytes()});
        if (!transfer->isReady()) {
            enqueue(transfer->makeSetupFailure(), order);
            return;
        }
        if (!multi || curl_multi_add_handle(multi.get(), transfer->handle()) != CURLM_OK) {
            enqueue(transfer->makeSetupFailure(), order);
            return;
        }
        inFlight.push_back({std::move(transfer), order});
    }

    void collectFinished() {
        if (!multi) return;
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* handle = message->easy_handle;
            CURLcode result = message->data.result;
            auto it = std::find_if(inFlight.begin(), inFlight.end(),
                                   [handle](const auto& t) { return t.transfer->handle() == handle; });
            if (it == inFlight.end()) continue;
            curl_multi_remove_handle(multi.get(), handle);
            enqueue(it->transfer->makeResponse(result), it->order);
            inFlight.erase(it);
        }
    }

    void deliver(HttpClient* client) {
        while (!ready.empty() && !destroyRequested) {
            RefPtr<HttpResponse> response = std::move(ready.front().response);
            ready.pop_front();
            RefPtr<HttpRequest> request = response->getHttpRequest();
            RefPtr<Ref> target = request->getTarget();
            SEL_HttpResponse selector = request->getSelector();
            // The request lets go of its target now; our own reference keeps it alive for the call.
            request->clearResponseCallback();
            if (target && selector) (target.get()->*selector)(client, response.get());
        }
    }

    void pumpOnce(HttpClient* client) {
        collectFinished();
        deliver(client);
    }

    // Pumps without delivering until nothing is in flight or the deadline has passed.
    void finishInFlight(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            collectFinished();
            if (inFlight.empty()) return;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0) return;
            int slice = static_cast<int>(std::min<long long>(left, kMaxWaitSliceMs));
            if (multi) curl_multi_poll(multi.get(), nullptr, 0, slice, nullptr);
        }
    }

    void sortReadyByOrder() {
        std::stable_sort(ready.begin(), ready.end(),
                         [](const Ready& a, const Ready& b) { return a.order < b.order; });
    }

    // Takes the matching transfers and responses out first and lets go of them afterwards: a target
    // released here may run code that calls the client again.
    void drop(Ref* target, bool all) {
        std::vector<std::unique_ptr<HttpTransfer>> droppedTransfers;
        std::vector<RefPtr<HttpResponse>> droppedResponses;
        auto matches = [&](HttpRequest* request) { return all || request->getTarget() == target; };
        for (auto it = inFlight.begin(); it != inFlight.end();) {
            if (matches(it->transfer->request())) {
                if (multi) curl_multi_remove_handle(multi.get(), it->transfer->handle());
                droppedTransfers.push_back(std::move(it->transfer));
                it = inFlight.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = ready.begin(); it != ready.end();) {
            if (matches(it->response->getHttpRequest())) {
                droppedResponses.push_back(std::move(it->response));
                it = ready.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& transfer : droppedTransfers) transfer->request()->clearResponseCallback();
        for (auto& response : droppedResponses) response->getHttpRequest()->clearResponseCallback();
    }

    void dropAll() { drop(nullptr, true); }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance() {
    if (!gInstance) gInstance = new HttpClient();
    return gInstance;
}

void HttpClient::destroyInstance() {
    HttpClient* old = gInstance;
    if (!old) return;
    gInstance = nullptr;
    if (old->impl_->pumping > 0) {
        // Called from a callback: the pump that is running deletes the client when it returns.
        old->impl_->destroyRequested = true;
        old->impl_->dropAll();
        return;
    }
    delete old;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    impl_->add(request);
    ensureFrameService();
}

void HttpClient::setTimeoutForConnect(int seconds) { impl_->timeouts.connectSeconds = seconds; }
int HttpClient::getTimeoutForConnect() const { return static_cast<int>(impl_->timeouts.connectSeconds); }
void HttpClient::setTimeoutForRead(int seconds) { impl_->timeouts.readSeconds = seconds; }
int HttpClient::getTimeoutForRead() const { return static_cast<int>(impl_->timeouts.readSeconds); }

void HttpClient::cancelRequestsForTarget(Ref* target) {
    if (target) impl_->drop(target, false);
}

void HttpClient::poll() {
    ++impl_->pumping;
    impl_->pumpOnce(this);
    if (--impl_->pumping == 0 && impl_->destroyRequested) delete this;
}

bool HttpClient::waitForResponses(double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(realSeconds, 0.0)));
    Impl& s = *impl_;
    ++s.pumping;
    bool done = false;
    for (;;) {
        s.pumpOnce(this);
        if (s.destroyRequested || getPendingCount() == 0) {
            done = true;
            break;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        if (!s.ready.empty()) continue;
        int slice = static_cast<int>(std::min<long long>(left, kMaxWaitSliceMs));
        if (s.multi) curl_multi_poll(s.multi.get(), nullptr, 0, slice, nullptr);
    }
    if (--s.pumping == 0 && s.destroyRequested) delete this;
    return done;
}

bool HttpClient::settle(double realSecondsPerRound) {
    using Clock = std::chrono::steady_clock;
    const auto slice = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(realSecondsPerRound, 0.0)));
    Impl& s = *impl_;
    ++s.pumping;
    // A count, not a time, ends a callback chain that keeps sending, so a run still repeats.
    for (int round = 0; round < kMaxSettleRounds && !s.destroyRequested && getPendingCount() > 0; ++round) {
        s.finishInFlight(Clock::now() + slice);
        bool timedOut = !s.inFlight.empty();
        s.sortReadyByOrder();
        s.deliver(this);
        if (timedOut) break;
    }
    bool done = s.destroyRequested || getPendingCount() == 0;
    if (--s.pumping == 0 && s.destroyRequested) delete this;
    return done;
}

size_t HttpClient::getPendingCount() const { return impl_->inFlight.size() + impl_->ready.size(); }

}  // namespace engine
