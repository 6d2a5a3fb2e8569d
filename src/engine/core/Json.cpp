#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Document = nlohmann::ordered_json;

/// Far deeper than any content or record; it keeps a damaged save from overflowing the stack.
constexpr int MaxDepth = 64;

Json FromDocument(const Document& document) {
    if (document.is_array()) {
        Json array = Json::Array();
        array.Items().reserve(document.size());
        for (const Document& item : document) {
            array.Push(FromDocument(item));
        }
        return array;
    }
    if (document.is_object()) {
        Json object = Json::Object();
        object.Members().reserve(document.size());
        for (const auto& [key, value] : document.items()) {
            // Appending directly skips the search that At would make for each key.
            object.Members().push_back({key, FromDocument(value)});
        }
        return object;
    }
    if (document.is_number()) {
        const auto number = document.get<double>();
        // A double holds every whole number only up to 2^53, so larger ones become Real: 3 is an
        // Integer, 3.0 and 10000000000000000 are Real. The test also keeps values too big for
        // int64 away from that conversion.
        return document.is_number_float() || std::abs(number) > 0x1p53 ? Json(number) : document.get<std::int64_t>();
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    return document.is_boolean() ? Json(document.get<bool>()) : Json();
}

Document ToDocument(const Json& json) {
    Document document;
    switch (json.GetKind()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Integer:
        return static_cast<std::int64_t>(json.AsNumber());
    case Json::Kind::Real:
        return json.AsNumber();
    case Json::Kind::String:
        return json.AsString();
    case Json::Kind::Array:
        document = Document::array();
        for (const Json& item : json.Items()) {
            document.push_back(ToDocument(item));
        }
        break;
    case Json::Kind::Object:
        document = Document::object();
        for (const Json::Member& member : json.Members()) {
            // Assigning by key means that if two members share one, the later value replaces the
            // earlier.
            document[member.key] = ToDocument(member.value);
        }
        break;
    }
    return document;
}

} // namespace

Json::Json() = default;
// A bool shares _number with the numeric kinds, as 1 or 0.
Json::Json(bool value) : _kind(Kind::Bool), _number(value) {}
Json::Json(int value) : _kind(Kind::Integer), _number(value) {}
Json::Json(std::int64_t value) : _kind(Kind::Integer), _number(static_cast<double>(value)) {}
Json::Json(double value) : _kind(Kind::Real), _number(value) {}
Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would turn into a bool, as the language prefers that
// conversion to one through a class. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
    Json json;
    json._kind = Kind::Array;
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    return json;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // Throwing stops the parse before FromDocument can recurse into the nesting; the handler below
    // turns it into an empty result.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth) {
            throw std::runtime_error("nested too deeply");
        }
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const std::exception& exception) {
        // The copy starts after the bracket and the space behind it. The depth message has no
        // bracket and is passed on whole.
        if (error) {
            // The library's messages open with its own code in brackets.
            const std::string_view message = exception.what();
            *error = message.starts_with('[') ? message.substr(message.find(']') + 2) : message;
        }
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    // Text that is not valid UTF-8 gets replacement characters; the library's default would be to
    // throw.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(_members, key, &Member::key);
    return found == _members.end() ? nullptr : &found->value;
}

// Returning a shared null lets lookups be chained through keys that are absent.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

// Adding a key can reallocate the members, so a reference from an earlier call must not be kept
// across it.
Json& Json::At(std::string_view key) {
    _kind = Kind::Object;
    const auto found = std::ranges::find(_members, key, &Member::key);
    return found != _members.end() ? found->value : _members.emplace_back(Member{std::string(key), {}}).value;
}

// The value is taken as a copy before At runs, so it may come from this same object.
Json& Json::Set(std::string_view key, Json value) {
    At(key) = std::move(value);
    return *this;
}

Json& Json::Push(Json value) {
    _kind = Kind::Array;
    _items.push_back(std::move(value));
    return *this;
}

void Json::Erase(std::string_view key) {
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
}

} // namespace Engine
