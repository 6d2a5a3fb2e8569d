/*
 * Moves values between Json and live objects through one set of Transfer overloads, with the Slot
 * deciding the direction. A Slot made by Reading has a source and one made by Writing has a
 * target; Member and Item derive child slots that point back to their parent, so a failure can
 * spell out its full place. Fields transfers what a record's Describe names, and Finish then
 * rejects keys that nothing took. When written, references and shared objects do not become text:
 * they ride along as attachments, which the matching Transfer reads back when an object is copied.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Types.h"
#include "engine/math/Ease.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

namespace {

/// How closely a curve that is given as an ease follows it.
constexpr int KeysPerEase = 32;

// Hands back the source so that a check and a read fit in one expression. Fail throws, so no
// caller goes on with a value of the wrong kind; the message quotes at most 60 characters of it.
const Json& Expect(const Slot& slot, bool isRightKind, std::string_view what) {
    if (!isRightKind) {
        slot.Fail(fmt::format("expected {}, found {:.60}", what, slot.Source().ToString()));
    }
    return slot.Source();
}

// One number sets every axis when reading: 2 fills a Vector3 with 2, 2, 2, each axis reading the
// same slot. Otherwise the list must have exactly one number for each axis. When writing, ListSize
// starts a list of that length and returns it, so the check passes.
void TransferAxes(const Slot& slot, std::initializer_list<float*> axes) {
    const bool isUniform = slot.IsReading() && slot.Source().IsNumber();
    if (!isUniform && slot.ListSize(axes.size()) != axes.size()) {
        slot.Fail(fmt::format("expected {} numbers", axes.size()));
    }
    std::size_t index = 0;
    for (float* axis : axes) {
        Transfer(isUniform ? slot : slot.Item(index++), *axis);
    }
}

/// A list of `[time, value]` pairs.
template <class Key, class Value>
void TransferKeys(const Slot& slot, std::vector<Key>& keys, Value Key::*value) {
    keys.resize(slot.ListSize(keys.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Slot pair = slot.Item(i);
        if (pair.ListSize(2) != 2) {
            pair.Fail("expected [time, value]");
        }
        Transfer(pair.Item(0), keys[i].time);
        Transfer(pair.Item(1), keys[i].*value);
    }
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) {
        slot.Fail("the keys are not in order of time");
    }
}

// The class comes from "class" or, without that key, from the field's own type. An object that
// fails the filter comes back undescribed, because describe casts to the field's type without a
// check; TransferShared then applies the filter again and reports the mismatch.
std::shared_ptr<Object> ReadInPlace(const Slot& slot, const std::type_info& type, ReferenceResolver::Filter filter,
                                    void (*describe)(Object&, Fields&)) {
    const Json& json = slot.Source();
    // When the source carries an InlineAsset, the asset built first is kept there, so reading the
    // same Json again yields the same shared object. The cast is unchecked: an attachment that
    // gets here must be an InlineAsset.
    const auto cache = std::static_pointer_cast<AssetLoader::InlineAsset>(json.attachment);
    if (cache && cache->asset) {
        return cache->asset;
    }
    const std::string& className = json.Find("class") ? json["class"].AsString() : Types::NameOf(type);
    std::shared_ptr<Object> object = Types::Create(className);
    // For an asset, the object made above only serves to tell that it is one; the loader builds
    // the real one, which replaces it.
    if (json.Find("template") || dynamic_cast<Asset*>(object.get())) {
        object = AssetLoader::FromJson(json, slot.Place(), className);
        if (cache) {
            cache->asset = object;
        }
    } else if (!object) {
        slot.Fail(fmt::format("there is no class \"{}\"", className));
    } else if (filter(*object)) {
        Fields fields(slot);
        describe(*object, fields);
        fields.Finish();
    }
    return object;
}

} // namespace

Slot Slot::Reading(const Json& source, std::string_view place, ReferenceResolver* resolver, bool isLenient) {
    Slot slot;
    slot._source = &source;
    slot._key = place;
    slot._resolver = resolver;
    slot._isLenient = isLenient;
    return slot;
}

Slot Slot::Writing(Json& target) {
    Slot slot;
    slot._target = &target;
    return slot;
}

Slot Slot::Member(std::string_view key) const {
    Slot slot = IsReading() ? Reading((*_source)[key], key, _resolver, _isLenient) : Writing(_target->At(key));
    // Points at the slot this was called on, which must therefore stay alive while the child is
    // used.
    slot._parent = this;
    return slot;
}

Slot Slot::Item(std::size_t index) const {
    Slot slot = IsReading() ? Reading(_source->Items().at(index), {}, _resolver, _isLenient)
                            : Writing(_target->Items().at(index));
    slot._parent = this;
    slot._index = index;
    return slot;
}

std::size_t Slot::ListSize(std::size_t size) const {
    if (IsReading()) {
        return Expect(*this, _source->IsArray(), "a list").Items().size();
    }
    *_target = Json::Array();
    _target->Items().resize(size);
    return size;
}

void Slot::ExpectObject() const {
    if (IsReading()) {
        Expect(*this, _source->IsObject(), "an object");
    } else {
        *_target = Json::Object();
    }
}

// Built on demand by climbing the parents. A root "Levels/Level01" with members "Gate" and then
// "level", and item 2 of that, gives "Levels/Level01: Gate.level[2]": the first member joins with
// a colon, and later ones with a dot because the outer text already holds a colon.
std::string Slot::Place() const {
    if (!_parent) {
        return std::string(_key);
    }
    if (_key.empty()) {
        return fmt::format("{}[{}]", _parent->Place(), _index);
    }
    const std::string outer = _parent->Place();
    return fmt::format("{}{}{}", outer, outer.find(':') == std::string::npos ? ": " : ".", _key);
}

void Slot::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

Fields::Fields(const Slot& slot) : _slot(&slot) {
    slot.ExpectObject();
    if (slot.IsReading()) {
        _taken.resize(slot.Source().Members().size());
    }
}

// Decides whether operator() transfers a field. When writing, every field goes out; with only an
// action name there is no slot, so none does. When reading, a missing key returns false and the
// field keeps its value.
bool Fields::Take(std::string_view name) {
    if (!IsReading()) {
        return _slot != nullptr;
    }
    const auto& members = _slot->Source().Members();
    const auto found = std::ranges::find(members, name, &Json::Member::key);
    if (found == members.end()) {
        return false;
    }
    _taken[static_cast<std::size_t>(found - members.begin())] = true;
    return true;
}

void Fields::Finish() const {
    // When writing or only looking for an action, _taken is empty and the loop ends before _slot
    // is touched, so the size test has to come first.
    for (std::size_t i = 0; i < _taken.size() && !_slot->_isLenient; ++i) {
        const std::string& key = _slot->Source().Members()[i].key;
        if (!_taken[i] && key != "class" && key != "note") {
            _slot->Member(key).Fail("there is no such field");
        }
    }
}

void Bindings::Invoke() const {
    for (const Action& action : _actions) {
        action();
    }
}

// Only the names are stored; reading looks up each action afresh. "MainMenu.G_StartLevel" splits
// at its last dot into the address "MainMenu" and the action "G_StartLevel". A name without a dot,
// or a slot without a resolver, fails just like an unknown action.
void Transfer(const Slot& slot, Bindings& value) {
    Transfer(slot, value._names);
    if (!slot.IsReading()) {
        return;
    }
    value._actions.clear();
    for (const std::string_view name : value._names) {
        const std::size_t dot = name.rfind('.');
        Action action;
        if (dot != std::string_view::npos && slot.Resolver()) {
            action = slot.Resolver()->ResolveAction(name.substr(0, dot), name.substr(dot + 1));
        }
        if (!action) {
            slot.Fail(fmt::format("there is no action \"{}\"", name));
        }
        value._actions.push_back(std::move(action));
    }
}

void Transfer(const Slot& slot, bool& value) {
    if (slot.IsReading()) {
        value = Expect(slot, slot.Source().GetKind() == Json::Kind::Bool, "true or false").AsBool();
    } else {
        slot.Target() = value;
    }
}

void Transfer(const Slot& slot, int& value) {
    if (slot.IsReading()) {
        const double number = slot.Source().AsNumber();
        Expect(slot, slot.Source().IsNumber() && number == Math::ToInt(number), "a whole number");
        value = Math::ToInt(number);
    } else {
        slot.Target() = value;
    }
}

void Transfer(const Slot& slot, float& value) {
    if (slot.IsReading()) {
        const double number = slot.Source().AsNumber();
        // A double beyond the float range, such as 1e39, has no defined conversion to float, so it
        // is refused before the cast.
        Expect(slot, slot.Source().IsNumber() && std::abs(number) <= std::numeric_limits<float>::max(), "a number");
        value = static_cast<float>(number);
    } else {
        // By way of the shortest text that reads back the same, so that 0.1f is not saved as 0.10000000149.
        const std::string text = fmt::format("{}", value);
        double number = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        slot.Target() = number;
    }
}

void Transfer(const Slot& slot, double& value) {
    if (slot.IsReading()) {
        value = Expect(slot, slot.Source().IsNumber(), "a number").AsNumber();
    } else {
        slot.Target() = value;
    }
}

void Transfer(const Slot& slot, std::string& value) {
    if (slot.IsReading()) {
        value = Expect(slot, slot.Source().IsString(), "a text").AsString();
    } else {
        slot.Target() = value;
    }
}

void Transfer(const Slot& slot, Json& value) {
    if (slot.IsReading()) {
        value = slot.Source();
    } else {
        slot.Target() = value;
    }
}

void Transfer(const Slot& slot, Vector2& value) {
    TransferAxes(slot, {&value.x, &value.y});
}

void Transfer(const Slot& slot, Vector3& value) {
    TransferAxes(slot, {&value.x, &value.y, &value.z});
}

void Transfer(const Slot& slot, Vector4& value) {
    TransferAxes(slot, {&value.x, &value.y, &value.z, &value.w});
}

void Transfer(const Slot& slot, Color& value) {
    if (slot.IsReading() && !slot.Source().IsArray()) {
        const std::optional<Color> color = Color::FromHex(slot.Source().AsString());
        Expect(slot, color.has_value(), "a colour such as \"#ff8800\"");
        value = *color;
    } else if (slot.IsReading() && slot.Source().Items().size() == 3) {
        // Three numbers leave alpha out, so it is set here rather than keeping the field's earlier
        // value.
        value.a = 1.0f;
        TransferAxes(slot, {&value.r, &value.g, &value.b});
    } else {
        TransferAxes(slot, {&value.r, &value.g, &value.b, &value.a});
    }
}

void Transfer(const Slot& slot, Curve& value) {
    std::vector<Curve::Key> keys = value.Keys();
    if (slot.IsReading() && slot.Source().IsNumber()) {
        keys.assign(1, {});
        Transfer(slot, keys[0].value);
    } else if (slot.IsReading() && slot.Source().IsString()) {
        Ease ease{};
        Transfer(slot, ease);
        keys.clear();
        // The end is included, so there are 33 keys, from time 0 in steps of 1/32 to exactly 1;
        // key 16 lies at 0.5.
        for (int i = 0; i <= KeysPerEase; ++i) {
            const float time = static_cast<float>(i) / KeysPerEase;
            keys.push_back({time, Evaluate(ease, time)});
        }
    } else {
        TransferKeys(slot, keys, &Curve::Key::value);
    }
    value = Curve(std::move(keys));
}

void Transfer(const Slot& slot, Gradient& value) {
    TransferKeys(slot, value.keys, &Gradient::Key::color);
}

void Transfer(const Slot& slot, LayerMask& value) {
    // Masks are written only to copy a live object, so the bits will do.
    if (!slot.IsReading()) {
        slot.Target() = std::int64_t{value.bits};
    } else if (slot.Source().GetKind() == Json::Kind::Integer) {
        // Going through a signed 64-bit integer keeps the conversion defined for negative numbers:
        // -1 becomes 4294967295, which has every bit set.
        value.bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(slot.Source().AsNumber()));
    } else {
        value = {};
        for (std::size_t i = 0; i < slot.ListSize(0); ++i) {
            const Slot item = slot.Item(i);
            const int layer = Layers::Find(item.Source().AsString());
            Expect(item, layer >= 0, "the name of a layer");
            value = value | LayerMask::Of(layer);
        }
    }
}

void Transfer(const Slot& slot, AssetReference& value) {
    if (slot.IsReading() && slot.Source().IsNull()) {
        value = {};
    } else {
        Transfer(slot, value.path);
    }
}

// Writes the number, but reads either a number or a name. names[0] belongs to FirstEnumValue and
// each later name to the next number. An empty name marks a number that cannot be chosen, so it is
// refused even when given as a number.
void Detail::TransferEnum(const Slot& slot, int& value, std::span<const std::string_view> names) {
    if (!slot.IsReading()) {
        slot.Target() = value;
        return;
    }
    const Json& json = slot.Source();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int number = static_cast<int>(i) + FirstEnumValue;
        if (!names[i].empty() && (json.IsNumber() ? json.AsNumber() == number : json.AsString() == names[i])) {
            value = number;
            return;
        }
    }
    std::string choices = "one of";
    for (const std::string_view name : names) {
        choices += name.empty() ? "" : fmt::format(" {}", name);
    }
    Expect(slot, false, choices);
}

// A live value travels to a copy as the attachment of a null.

Object* Detail::TransferReference(const Slot& slot, const Object* value, const std::type_info& type,
                                  ReferenceResolver::Filter filter) {
    if (!slot.IsReading()) {
        Object* object = const_cast<Object*>(value);
        slot.Target().attachment = std::make_shared<Ref<Object>>(object);
        return object;
    }
    const Json& json = slot.Source();
    if (json.IsNull()) {
        // A null with an attachment was written by the branch above during a copy, so the object
        // is swapped for its counterpart; a plain null means no object. The cast relies on the
        // attachment being a Ref<Object>.
        Object* original = json.attachment ? static_cast<Ref<Object>*>(json.attachment.get())->Get() : nullptr;
        return original ? slot.Resolver()->Counterpart(*original) : nullptr;
    }
    Expect(slot, json.IsString() && slot.Resolver(), "the address of an object in the same template");
    Object* found = slot.Resolver()->Resolve(json.AsString(), filter);
    if (!found) {
        slot.Fail(fmt::format("there is no {} at \"{}\"", Types::NameOf(type), json.AsString()));
    }
    return found;
}

std::shared_ptr<Object> Detail::TransferShared(const Slot& slot, std::shared_ptr<Object> value,
                                               const std::type_info& type, ReferenceResolver::Filter filter,
                                               void (*describe)(Object&, Fields&)) {
    if (!slot.IsReading()) {
        slot.Target().attachment = value;
        return value;
    }
    const Json& json = slot.Source();
    if (json.IsNull()) {
        // A copy shares the object instead of cloning it. A plain null has no attachment and
        // yields an empty pointer, which must return here, before the filter dereferences it.
        return std::static_pointer_cast<Object>(json.attachment);
    }
    if (json.IsString()) {
        try {
            value = Assets::LoadAny(json.AsString());
        } catch (const ContentError& error) {
            // Thrown again with this slot's place in front, so the message shows which field asked
            // for the asset.
            slot.Fail(error.what());
        }
    } else {
        Expect(slot, json.IsObject(), "a path or an object");
        value = ReadInPlace(slot, type, filter, describe);
    }
    if (!filter(*value)) {
        slot.Fail(fmt::format("expected a {}, found a {}", Types::NameOf(type), Types::NameOf(typeid(*value))));
    }
    return value;
}

} // namespace Engine
