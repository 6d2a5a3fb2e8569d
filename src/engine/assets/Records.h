#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"

namespace Engine {

/// A plain record as one line of JSON, its keys in the order of its Describe.
template <class Record>
std::string ToJson(Record record) {
    Json json;
    Transfer(Slot::Writing(json), record);
    return json.ToString();
}

/// Nothing for text that is malformed or of the wrong shape. Missing keys keep their defaults; unknown ones are
/// ignored.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json) {
        return std::nullopt;
    }
    try {
        Record record;
        Transfer(Slot::Reading(*json, "record", nullptr, true), record);
        return record;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

} // namespace Engine
