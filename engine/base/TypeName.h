// The readable name of a C++ type, for messages that say what kind of object they speak of (a
// scene's layer, the node that lies on top of a tap).
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The demangled name ("engine::ui::Button"), or the compiler's own when it cannot be demangled.
std::string typeName(const std::type_info& type);

}  // namespace engine
