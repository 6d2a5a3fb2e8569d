#pragma once

#include "device/local/AdMode.h"
#include "device/local/PhoneFails.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Runtime.h"

#include <map>
#include <stdexcept>

namespace App {
class GameView;
}

namespace Device {
class LocalPhone;
}

namespace Playtest {

struct SessionOptions {
    Engine::RuntimeOptions runtime;
    /// Empty starts without a scene.
    std::string scene = "Game";
    /// Draws every frame off screen, and waits for the picture.
    bool render = false;
    Device::AdMode adMode = Device::AdMode::Fill;
    Device::PhoneFails phoneFails;
    /// Called once the runtime exists and the game's types are known, before the scene starts.
    Engine::Action prepare;
};

/// A command could not do what it was asked. The session goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. Reading one that is missing or malformed throws CommandError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t Count() const { return _words.size(); }
    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index) const;
    /// A whole number, zero or more.
    int Amount(std::size_t index) const;
    bool Has(std::string_view word) const;
    /// All of them as one text, for a name with spaces in it.
    std::string Joined() const;

private:
    std::vector<std::string> _words;
};

/// A button or toggle that a finger could press right now, and a point at which it would.
struct PressableButton {
    std::string name;
    Engine::Vector2 position;
};

/// The real game without a window, driven by calls or by the commands of docs/playtest.md. Its end quits the game.
class Session {
public:
    /// Adds its results to `answer`, or throws.
    using Command = std::function<void(const Arguments& arguments, Engine::Json& answer)>;

    /// Throws when the game cannot start.
    explicit Session(const SessionOptions& options);
    ~Session();

    /// Runs one command line. The answer has "ok", and "error" when that is false.
    Engine::Json Execute(std::string_view line);
    void AddCommand(std::string name, Command command);
    /// `describe` adds its fields to every answer of `state` and `step`.
    void AddStateFields(std::function<void(Engine::Json& state)> describe);

    void Step(int frames = 1);
    /// Steps until `condition` holds; false when it has not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3600);
    void SetFocus(bool hasFocus) { _runtime.SetFocus(hasFocus); }
    Engine::Json State() const;
    /// It records its calls, and opens no links.
    Device::LocalPhone& Phone() const { return *_phone; }

    std::vector<PressableButton> Buttons() const;
    bool CanPress(std::string_view name) const;
    /// A real press and release, in one frame. Throws CommandError unless the button is among Buttons.
    void Tap(std::string_view name);
    /// What every visible label reads.
    std::vector<std::string> Texts() const;
    /// Writes a PNG of the game as it stands, without running a frame.
    void Shot(const std::string& file);

private:
    void AddEngineCommands();
    void InstallPhone(const SessionOptions& options);
    App::GameView& GetView();
    void TakeStats(Engine::Json& answer);

    /// Logged by earlier sessions of this process.
    int _earlierErrors = Engine::Log::ErrorCount();
    Engine::Runtime _runtime;
    /// Made when something is first drawn.
    std::unique_ptr<App::GameView> _view;
    Device::LocalPhone* _phone = nullptr;
    bool _rendersEveryFrame = false;
    std::map<std::string, Command, std::less<>> _commands;
    std::vector<std::function<void(Engine::Json&)>> _stateFields;
    std::int64_t _frame = 0;
    std::vector<float> _frameMilliseconds;
    int _maxTriangles = 0;
};

/// For answers.
Engine::Json ToJson(Engine::Vector3 position);

} // namespace Playtest
