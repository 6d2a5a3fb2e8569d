#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep the order of their keys. Reading one as the wrong kind gives zero or nothing.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Object();
    /// Nothing for text that is malformed or nested absurdly deep; `error` then says what and where.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// On one line, without spaces.
    std::string ToString() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const { return _kind == Kind::Bool && _number != 0.0; }
    double AsNumber() const { return _number; }
    const std::string& AsString() const { return _text; }
    const std::vector<Json>& Items() const { return _items; }
    std::vector<Json>& Items() { return _items; }
    const std::vector<Member>& Members() const { return _members; }
    std::vector<Member>& Members() { return _members; }

    /// Null when there is no such key.
    const Json* Find(std::string_view key) const;
    /// A null value when there is no such key.
    const Json& operator[](std::string_view key) const;
    /// Makes this an object and returns the value under `key`, added as null if need be.
    Json& At(std::string_view key);
    /// These two make this an object or an array, and return it for chaining.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    void Erase(std::string_view key);

    /// What the value has been resolved to, such as a loaded asset, so that this happens once.
    mutable std::shared_ptr<void> attachment;

private:
    Kind _kind = Kind::Null;
    double _number = 0.0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace Engine
