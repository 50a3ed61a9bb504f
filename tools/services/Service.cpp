#include "tools/services/Service.h"

#include "tools/services/ServicesLog.h"

namespace services {

std::optional<ServiceReply> checkRequestFields(const char* service, const char* action,
                                               const ServiceForm& form,
                                               std::initializer_list<const char*> required,
                                               std::initializer_list<const char*> integers) {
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

}  // namespace services
