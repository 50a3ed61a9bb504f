// One service of the server: an endpoint path and a table of actions, each a member that turns a
// request's fields into a reply. The server routes a request by path and by its "action" field;
// the codes and lobby services join as further classes of this kind.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tools/services/ServiceForm.h"
#include "tools/services/ServiceReply.h"

namespace services {

class Service {
public:
    virtual ~Service() = default;
    // "/backup/api.php", …
    virtual const char* path() const = 0;
    // Name used in log lines.
    virtual const char* name() const = 0;
    // Unknown actions are rejected by the caller when this returns false.
    virtual bool handles(std::string_view action) const = 0;
    virtual ServiceReply handle(std::string_view action, const ServiceForm& form) = 0;
};

// An action table entry of service class S.
template <typename S>
struct ServiceAction {
    const char* action;
    ServiceReply (S::*handler)(const ServiceForm&);
};

template <typename S, size_t N>
const ServiceAction<S>* findAction(const ServiceAction<S> (&table)[N], std::string_view action) {
    for (const auto& entry : table) {
        if (action == entry.action) return &entry;
    }
    return nullptr;
}

// Runs the action's handler from the table, or rejects an action the table lacks.
template <typename S, size_t N>
ServiceReply dispatchAction(S& service, const ServiceAction<S> (&table)[N], std::string_view action,
                            const ServiceForm& form) {
    const auto* entry = findAction(table, action);
    if (!entry) return ServiceReply::rejection(ServiceReply::kBadRequest, "unknownaction");
    return (service.*entry->handler)(form);
}

// The checks every signed request passes before its signature is looked at: each required field
// present, each numeric one a decimal integer. A rejection, logged under the service's name, when
// one is not.
std::optional<ServiceReply> checkRequestFields(const char* service, const char* action,
                                               const ServiceForm& form,
                                               std::initializer_list<const char*> required,
                                               std::initializer_list<const char*> integers);

// The checks of a code request (getrewards, changebackup): its fields as the codes screen sends
// them, a user hash, the digest of the service's developer key and the post key signed over the
// code. A rejection, logged under the service's name, when one fails.
std::optional<ServiceReply> checkCodeRequest(const char* service, const char* action, const ServiceForm& form,
                                             const std::string& developerKey);

}  // namespace services
