// One service of the server: an endpoint path and a table of actions, each a member that turns a
// request's fields into a reply. The server routes a request by path and by its "action" field;
// the codes and lobby services join as further classes of this kind.
#pragma once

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

}  // namespace services
