/*
 * Turns a runtime type name into a bare class name by demangling and trimming.
 */
#include "game/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Arguments go first, or rfind would turn "a::Box<b::C>" into "C>".
    std::size_t templateArgs = name.find('<');
    if (templateArgs != std::string::npos) name.erase(templateArgs);
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace game
