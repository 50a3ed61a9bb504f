// Form encoding of one value for a request body, through the transport's own escaping.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string formEncode(std::string_view value);

}  // namespace engine
