// Builds the statistics service's requests: the common fields, the MD5 signature over the post key
// and the request's own identifiers, and the post key itself last but hidden from the logs.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace statistics {

using Field = std::pair<const char*, std::string>;

// A new autoreleased POST to the statistics host. `fields` follow action, gameid, platformid and
// languageid; `signed` is the request's identifier text inside the signature; `trailing` fields
// come after postkey (the battle log's user hash).
engine::HttpRequest* buildRequest(const char* action, std::initializer_list<Field> fields,
                                  const std::string& signedText, std::initializer_list<Field> trailing = {});

}  // namespace statistics
