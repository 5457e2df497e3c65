#pragma once
// The plain class name of a type ("ToastManager", not "br::ToastManager"), for logs and for the
// names of objects the game creates on demand. Any thread.
#include <string>
#include <typeinfo>

namespace eng {

std::string PlainTypeName(const std::type_info& type);

template <class T>
std::string PlainTypeName() {
    return PlainTypeName(typeid(T));
}

}  // namespace eng
