// Reports to the launch statistics service what the player does: launches and menu choices
// (setlaunch), figures that do not match the data store (setbreak), and the log of finished
// battles (setbattle), whose rows the data store keeps until the service confirms them.
// One shared instance; its requests never change what the player sees.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class VarnSendRequestStatistic : public engine::Ref {
public:
    static constexpr int kGameId = 17;
    static constexpr int kPlatformId = 2;
    static constexpr const char* kPath = "/launch/api.php";
    static constexpr const char* kRequestTag = "POST result on server";

    static VarnSendRequestStatistic* sharedSendRequestStatistic();
    // Destroys the shared instance; a battle-log reply still in flight then reaches nothing.
    static void purge();

    void sendRequest(int actionId);
    void sendRequest(int actionId, int value1, int value2);
    void sendRequestBreak(int breakId, const std::string& value);
    void sendRequestBattleLog(const std::string& userHash);

    // The battle-log reply: deletes the rows the service confirmed.
    void _onHttpRequestBattleLog(engine::HttpClient* client, engine::HttpResponse* response);

    ~VarnSendRequestStatistic() override;

private:
    VarnSendRequestStatistic();
};
