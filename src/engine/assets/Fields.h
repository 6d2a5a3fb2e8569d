#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

#include <map>
#include <typeinfo>

namespace Engine {

class Fields;

/// Finds what an address such as "Head/Jaw" names. The scene implements it.
class ReferenceResolver {
public:
    using Filter = bool (*)(Object&);

    /// The object at `address`, or its first component, that passes `filter`; null when there is none.
    virtual Object* Resolve(std::string_view address, Filter filter) = 0;
    /// The counterpart of `original` in a copy being made, or `original` itself when it lies outside.
    virtual Object* Counterpart(Object& original) = 0;
    /// The action `name` of a component at `address`; empty when there is none.
    virtual Action ResolveAction(std::string_view address, std::string_view name) = 0;

protected:
    ~ReferenceResolver() = default;
};

/// One value being read from JSON or written to it, and where in its file it stands.
class Slot {
public:
    /// Saved records are read leniently: keys that nobody asks for are ignored, as older and newer saves have them.
    static Slot Reading(const Json& source, std::string_view place, ReferenceResolver* resolver = nullptr,
                        bool isLenient = false);
    static Slot Writing(Json& target);

    bool IsReading() const { return _source != nullptr; }
    const Json& Source() const { return *_source; }
    Json& Target() const { return *_target; }
    ReferenceResolver* Resolver() const { return _resolver; }

    /// When reading, these must exist; when writing, they are added.
    Slot Member(std::string_view key) const;
    Slot Item(std::size_t index) const;
    /// When reading, the length of the list, which must be one. When writing, starts a list of `size`.
    std::size_t ListSize(std::size_t size) const;
    /// When reading, fails unless the value is an object. When writing, starts one.
    void ExpectObject() const;

    /// "Levels/Level01: Gate: ScaleTrigger.level".
    std::string Place() const;
    /// Throws a ContentError that names the place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class Fields;

    const Json* _source = nullptr;
    Json* _target = nullptr;
    const Slot* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    ReferenceResolver* _resolver = nullptr;
    bool _isLenient = false;
};

/// Calls into components that content sets up, such as a button's. In content, a list of "Address.Action":
/// `"onClick": ["MainMenu.G_StartLevel"]`.
class Bindings {
public:
    void Invoke() const;

private:
    friend void Transfer(const Slot& slot, Bindings& value);

    std::vector<std::string> _names;
    std::vector<Action> _actions;
};

/// The editable fields of a class, declared once for loading, saving and copying:
///
///     void Gate::Describe(Engine::Fields& fields) {
///         fields("collider", _collider)("levelText", _levelText);
///         fields.Action("G_Open", this, &Gate::G_Open);
///     }
///
/// A field is anything with a Transfer overload below, which includes any record with a Describe of its own. A field
/// that the content leaves out keeps its default; a key that no field takes is an error.
class Fields {
public:
    explicit Fields(const Slot& slot);
    /// Transfers nothing and only looks for the action `name`.
    explicit Fields(std::string_view actionName) : _wantedAction(actionName) {}

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (Take(name)) {
            Transfer(_slot->Member(name), value);
        }
        return *this;
    }

    /// Offers a method to Bindings and to animation events.
    template <class Owner, class Method>
    Fields& Action(std::string_view name, Owner* owner, Method method) {
        if (name == _wantedAction) {
            _foundAction = Guard(owner, [owner, method] { std::invoke(method, owner); });
        }
        return *this;
    }

    /// Whether values are being set, as opposed to saved or copied out.
    bool IsReading() const { return _slot && _slot->IsReading(); }
    /// Whether the content being read has this key.
    bool Has(std::string_view name) const { return IsReading() && _slot->Source().Find(name); }
    /// Throws a ContentError that names the record being read.
    [[noreturn]] void Fail(std::string_view problem) const { _slot->Fail(problem); }

    /// Fails on a key that no field took.
    void Finish() const;
    const Engine::Action& FoundAction() const { return _foundAction; }

private:
    bool Take(std::string_view name);

    const Slot* _slot = nullptr;
    std::vector<bool> _taken;
    std::string_view _wantedAction;
    Engine::Action _foundAction;
};

void Transfer(const Slot& slot, bool& value);
void Transfer(const Slot& slot, int& value);
void Transfer(const Slot& slot, float& value);
void Transfer(const Slot& slot, double& value);
void Transfer(const Slot& slot, std::string& value);
/// A list of numbers, or one number for every axis.
void Transfer(const Slot& slot, Vector2& value);
void Transfer(const Slot& slot, Vector3& value);
void Transfer(const Slot& slot, Vector4& value);
/// "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
void Transfer(const Slot& slot, Color& value);
/// `[[time, value], ...]`, one number for a constant, or the name of an Ease.
void Transfer(const Slot& slot, Curve& value);
/// `[[time, colour], ...]`.
void Transfer(const Slot& slot, Gradient& value);
void Transfer(const Slot& slot, LayerMask& value);
void Transfer(const Slot& slot, AssetReference& value);
void Transfer(const Slot& slot, Bindings& value);
void Transfer(const Slot& slot, Json& value);

namespace Detail {

void TransferEnum(const Slot& slot, int& value, std::span<const std::string_view> names);
Object* TransferReference(const Slot& slot, const Object* value, const std::type_info& type,
                          ReferenceResolver::Filter filter);
std::shared_ptr<Object> TransferShared(const Slot& slot, std::shared_ptr<Object> value, const std::type_info& type,
                                       ReferenceResolver::Filter filter, void (*describe)(Object&, Fields&));

template <class T>
bool Is(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
}

} // namespace Detail

/// The enumerator's name, or its number.
template <class E>
requires std::is_enum_v<E>
void Transfer(const Slot& slot, E& value) {
    int number = static_cast<int>(value);
    Detail::TransferEnum(slot, number, Detail::EnumNames<E>);
    value = static_cast<E>(number);
}

template <class Record>
requires requires(Record record, Fields fields) {
    record.Describe(fields);
}
void Transfer(const Slot& slot, Record& value) {
    Fields fields(slot);
    value.Describe(fields);
    fields.Finish();
}

/// The address of an object in the same template (see Prefab); null for none.
template <class T>
void Transfer(const Slot& slot, Ref<T>& value) {
    value = dynamic_cast<T*>(Detail::TransferReference(slot, AsObject(value.Get()), typeid(T), &Detail::Is<T>));
}

/// An asset, by its path or written in place; or a polymorphic record, which derives from Object, has a virtual
/// Describe and names its registered class under "class". Null for none.
template <class T>
void Transfer(const Slot& slot, std::shared_ptr<T>& value) {
    const auto describe = [](Object& object, Fields& fields) { static_cast<T&>(object).Describe(fields); };
    value = std::static_pointer_cast<T>(Detail::TransferShared(slot, value, typeid(T), &Detail::Is<T>, describe));
}

template <class T>
void Transfer(const Slot& slot, std::optional<T>& value) {
    if (slot.IsReading()) {
        value = slot.Source().IsNull() ? std::optional<T>() : T();
    }
    if (value) {
        Transfer(slot, *value);
    }
}

template <class T>
void Transfer(const Slot& slot, std::vector<T>& values) {
    const std::size_t size = slot.ListSize(values.size());
    if (slot.IsReading()) {
        values = std::vector<T>(size);
    }
    for (std::size_t i = 0; i < size; ++i) {
        Transfer(slot.Item(i), values[i]);
    }
}

template <class T, class Compare>
void Transfer(const Slot& slot, std::map<std::string, T, Compare>& values) {
    slot.ExpectObject();
    if (slot.IsReading()) {
        values.clear();
        for (const Json::Member& member : slot.Source().Members()) {
            values[member.key];
        }
    }
    for (auto& [key, value] : values) {
        Transfer(slot.Member(key), value);
    }
}

} // namespace Engine
