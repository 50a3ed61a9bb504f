/*
 * Checks that run before an action's own work: nullopt lets the request go on, anything else is a
 * finished rejection that has already been logged. The code check starts with the field check,
 * then tests the user hash and last the two keys.
 */
#include "tools/services/Service.h"

#include "tools/services/ServicesLog.h"
#include "tools/services/Signatures.h"

namespace services {

std::optional<ServiceReply> checkRequestFields(const char* service, const char* action,
                                               const ServiceForm& form,
                                               std::initializer_list<const char*> required,
                                               std::initializer_list<const char*> integers) {
    // A field sent empty is not missing: an empty gameid gets past here and fails the integer
    // check as "badfield".
    std::string missing = form.firstMissing(required);
    if (!missing.empty()) {
        log("%s: %s rejected: no field %s", service, action, missing.c_str());
        return ServiceReply::rejection(ServiceReply::kBadRequest, "missingfield");
    }
    std::string notInteger = form.firstNotInteger(integers);
    if (!notInteger.empty()) {
        log("%s: %s rejected: field %s is not a number", service, action, notInteger.c_str());
        return ServiceReply::rejection(ServiceReply::kBadRequest, "badfield");
    }
    return std::nullopt;
}

std::optional<ServiceReply> checkCodeRequest(const char* service, const char* action, const ServiceForm& form,
                                             const std::string& developerKey) {
    if (auto rejected = checkRequestFields(
            service, action, form,
            {"gameid", "postkey", "developerkey", "code", "userhash", "gameversion", "platformid"},
            {"gameid", "gameversion", "platformid"})) {
        return rejected;
    }
    const std::string userHash = form.fieldOr("userhash");
    if (!isUserHash(userHash)) {
        log("%s: %s rejected: not a user hash", service, action);
        return ServiceReply::rejection(ServiceReply::kBadRequest, "baduserhash");
    }
    const std::string keyDigest = form.fieldOr("developerkey");
    // This value is built from the digest the client sent, so a matching post key proves nothing
    // alone. The comparison of that digest with the one of the service's own key ties the request
    // to the secret, and both must hold. An empty developerKey rejects the request whatever it
    // carries.
    const std::string expected =
        codePostKey(keyDigest, form.fieldOr("gameid"), form.fieldOr("code"), userHash);
    if (developerKey.empty() || !sameSecret(keyDigest, sha1Hex(developerKey)) ||
        !sameSecret(form.fieldOr("postkey"), expected)) {
        log("%s: %s rejected: bad signature", service, action);
        return ServiceReply::rejection(ServiceReply::kForbidden, "badsignature");
    }
    return std::nullopt;
}

}  // namespace services
