#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The classes that content may name: components, assets and the records of polymorphic lists. Each goes by its
/// name in the code, without the namespace.
namespace Engine::Types {

using Factory = Object* (*)();

void Register(const std::type_info& type, Factory factory, std::string_view extension = {});

template <class... T>
void Add() {
    (Register(typeid(T), []() -> Object* { return new T(); }), ...);
}

/// An asset class that reads the files with this extension (".svg").
template <class T>
void AddFile(std::string_view extension) {
    Register(
        typeid(T), []() -> Object* { return new T(); }, extension);
}

/// Null for an unknown name.
std::unique_ptr<Object> Create(std::string_view name);
/// The name under which content knows a class, registered or not.
const std::string& NameOf(const std::type_info& type);
/// Every registered name, sorted.
std::vector<std::string> Names();

struct FileType {
    std::string extension;
    Factory factory = nullptr;
};

const std::vector<FileType>& FileTypes();

} // namespace Engine::Types
