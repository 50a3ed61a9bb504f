#include "online/StatisticsForm.h"

#include "data/MD5.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Device.h"
#include "online/VarnSendRequestStatistic.h"

namespace statistics {

engine::HttpRequest* buildRequest(const char* action, std::initializer_list<Field> fields,
                                  const std::string& signedText, std::initializer_list<Field> trailing) {
    const std::string postKey = engine::ServiceConfig::postKey();
    const std::string platform = std::to_string(VarnSendRequestStatistic::kPlatformId);
    const std::string game = std::to_string(VarnSendRequestStatistic::kGameId);
    const std::string language = std::to_string(engine::Device::getLanguage());

    auto* request = engine::HttpRequest::create();
    request->setUrl(engine::ServiceConfig::host(engine::ServiceHost::kStatistics) +
                    VarnSendRequestStatistic::kPath);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setTag(VarnSendRequestStatistic::kRequestTag);
    request->addFormField("action", action);
    request->addFormField("gameid", game);
    request->addFormField("platformid", platform);
    request->addFormField("languageid", language);
    for (const auto& [name, value] : fields) request->addFormField(name, value);
    request->addFormField("md5",
                          MD5::getMD5String(postKey + platform + game + language + signedText + postKey));
    // The service takes its key in plain text beside the signature; the logs never see it.
    request->addFormField("postkey", postKey, true);
    // What follows the key is the player's user hash, a bearer secret: the logs never see it either.
    for (const auto& [name, value] : trailing) request->addFormField(name, value, true);
    return request;
}

}  // namespace statistics
