/*
 * Registers the session's built-in text commands, pairing a name with a handler that reads its
 * Arguments and writes its result into the Json answer. Handlers that need the session capture
 * `this`, so they are valid only while it lives; Find and Spawn work on the scene alone. A bad
 * word is reported by throwing CommandError. The input commands just queue or tap, and `step` is
 * the one here that runs a given number of frames before it answers.
 */
#include "playtest/Session.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Types.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Playtest {

using namespace Engine;

namespace {

Vector2 PointFrom(const Arguments& arguments) {
    return {arguments.Number(0), arguments.Number(1)};
}

// Matches the exact runtime class, so a component of a derived class is not found under its base's
// name. The name is checked first, which tells a misspelt type from one that merely has no
// objects, for which the list is empty.
void Find(const Arguments& arguments, Json& answer) {
    const std::string& type = arguments.Word(0);
    if (std::ranges::count(Types::Names(), type) == 0) {
        throw CommandError(fmt::format("unknown component '{}'", type));
    }
    Json& objects = answer.At("objects") = Json::Array();
    const GameObject* previous = nullptr;
    for (const Component* component : Scenes::FindAll<Component>()) {
        const GameObject& object = component->Host();
        // The exchange runs only for a component of the right type, so `previous` is the object of
        // the last match. Two matching components in a row on one object thus give one entry.
        if (Types::NameOf(typeid(*component)) == type && std::exchange(previous, &object) != &object) {
            objects.Push(Json().Set("name", object.Name()).Set("position", ToJson(object.Position())));
        }
    }
}

void Spawn(const Arguments& arguments, Json&) {
    const PrefabPtr prefab = Assets::Load<Prefab>(arguments.Word(0));
    std::optional<Vector3> position;
    if (arguments.Count() > 1) {
        position = {arguments.Number(1), arguments.Number(2), arguments.Number(3)};
    }
    // A piece of UI shows only under a canvas, and one that brings a canvas of its own needs none.
    GameObject* parent = nullptr;
    // A new canvas is made for each such spawn; otherwise the parent stays null.
    if (prefab->Has<RectTransform>() && !prefab->Has<Canvas>()) {
        parent = &GameObject::Create("SpawnCanvas");
        parent->AddComponent<Canvas>();
    }
    GameObject& object = Instantiate(prefab, parent);
    if (position) {
        object.SetPosition(*position);
    }
}

} // namespace

void Session::AddEngineCommands() {
    AddCommand("state", [this](const Arguments&, Json& answer) { answer = State(); });
    AddCommand("step", [this](const Arguments& arguments, Json& answer) {
        Step(arguments.Amount(0));
        answer = State();
    });
    AddCommand("down", [](const Arguments& arguments, Json&) { Input::QueueDown(PointFrom(arguments)); });
    AddCommand("move", [](const Arguments& arguments, Json&) { Input::QueueMove(PointFrom(arguments)); });
    AddCommand("up", [](const Arguments&, Json&) { Input::QueueUp(); });
    AddCommand("tap", [this](const Arguments& arguments, Json&) { Tap(arguments.Joined()); });
    // The points come from PressablePoint already rounded, so turning them into integers moves
    // none of them.
    AddCommand("buttons", [this](const Arguments&, Json& answer) {
        Json& buttons = answer.At("buttons") = Json::Array();
        for (const auto& [name, point] : Buttons()) {
            buttons.Push(Json().Set("name", name).Set("x", Math::ToInt(point.x)).Set("y", Math::ToInt(point.y)));
        }
    });
    AddCommand("texts", [this](const Arguments&, Json& answer) {
        Json& texts = answer.At("texts") = Json::Array();
        for (const std::string& text : Texts()) {
            texts.Push(text);
        }
    });
    AddCommand("focus", [this](const Arguments& arguments, Json&) {
        // Without this check, a misspelt word would count as "off" below.
        if (arguments.Word(0) != "on" && arguments.Word(0) != "off") {
            throw CommandError("the focus is either 'on' or 'off'");
        }
        SetFocus(arguments.Word(0) == "on");
    });
    AddCommand("shot", [this](const Arguments& arguments, Json&) { Shot(arguments.Joined()); });
    AddCommand("stats", [this](const Arguments&, Json& answer) { TakeStats(answer); });
    AddCommand("find", &Find);
    AddCommand("spawn", &Spawn);
}

} // namespace Playtest
