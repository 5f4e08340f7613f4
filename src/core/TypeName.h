#pragma once
// The plain class name of a type ("WaitToDoSomething"), used to name objects created for it.
#include <string>
#include <typeinfo>

namespace core {

std::string PlainTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = PlainTypeName(typeid(T));
    return name;
}

}  // namespace core
