#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace eng {

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop the namespaces of the class itself, not those inside template arguments.
    std::size_t end = std::min(name.find('<'), name.size());
    if (auto colon = name.rfind("::", end); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

}  // namespace eng
