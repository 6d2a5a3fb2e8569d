/*
 * Runs the game without a window and steps it frame by frame, either by direct calls or by text
 * commands. Execute splits a line, looks its first word up among the registered commands and turns
 * exceptions into an answer. Step is where frames are run, and it gathers the timings that
 * TakeStats later reports and clears. The view is made on first use, so a session that draws
 * nothing has none.
 */
#include "playtest/Session.h"

#include "app/GameTypes.h"
#include "app/GameView.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "playtest/game/GameCommands.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Playtest {

using namespace Engine;

namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

double ResidentMegabytes() {
    double totalPages = 0.0;
    double residentPages = 0.0;
    // The first two fields of statm count pages, total and resident. If the file cannot be opened,
    // both stay zero.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

Session::Session(const SessionOptions& options) : _runtime(options.runtime), _rendersEveryFrame(options.render) {
    App::RegisterGameTypes();
    AddEngineCommands();
    AddGameCommands(*this);
    InstallPhone(options);
    if (options.prepare) {
        options.prepare();
    }
    // Step uses the view without a check when every frame is drawn, so it has to exist before the
    // first one.
    if (_rendersEveryFrame) {
        GetView();
    }
    if (!options.scene.empty()) {
        _runtime.Start(options.scene);
    }
}

// Defined here because the header merely declares GameView, and destroying the unique_ptr needs
// the full type.
Session::~Session() = default;

Json Session::Execute(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string name;
    words >> name;
    // The iterator goes on after the name and splits at any whitespace, so several spaces in a row
    // count as one.
    const Arguments arguments({std::istream_iterator<std::string>(words), {}});

    Json answer;
    answer.Set("ok", true);
    try {
        const auto command = _commands.find(name);
        if (command == _commands.end()) {
            throw CommandError(fmt::format("unknown command '{}'", name));
        }
        command->second(arguments, answer);
    } catch (const std::exception& error) {
        // Fields that the command added before it threw stay in the answer beside the error.
        answer.Set("ok", false).Set("error", error.what());
    }
    return answer;
}

void Session::AddCommand(std::string name, Command command) {
    _commands[std::move(name)] = std::move(command);
}

void Session::AddStateFields(std::function<void(Json&)> describe) {
    _stateFields.push_back(std::move(describe));
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // When frames are drawn, the measured time includes drawing and presenting them.
        const auto start = std::chrono::steady_clock::now();
        if (_rendersEveryFrame) {
            _runtime.Step([this] { _view->Draw(); });
            _view->GetDisplay().Present();
            _maxTriangles = std::max(_maxTriangles, _view->GetDisplay().TriangleCount());
        } else {
            _runtime.Step();
        }
        const std::chrono::duration<float, std::milli> length = std::chrono::steady_clock::now() - start;
        _frameMilliseconds.push_back(length.count());
        ++_frame;
    }
}

bool Session::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    // Looks once more, so that an effect of the last allowed frame still counts. With maxFrames at
    // zero this is the only look.
    return condition();
}

Json Session::State() const {
    Json state;
    state.Set("ok", true).Set("frame", _frame).Set("scene", Scenes::CurrentName());
    for (const auto& describe : _stateFields) {
        describe(state);
    }
    // The member subtracted here is declared before the runtime and so set first, which means that
    // errors logged while the runtime starts count for this session.
    return state.Set("objects", Scenes::ObjectCount()).Set("errors", Log::ErrorCount() - _earlierErrors);
}

bool Session::CanPress(std::string_view name) const {
    return std::ranges::count(Buttons(), name, &PressableButton::name) > 0;
}

void Session::Tap(std::string_view name) {
    const std::vector<PressableButton> buttons = Buttons();
    const auto button = std::ranges::find(buttons, name, &PressableButton::name);
    if (button == buttons.end()) {
        throw CommandError(fmt::format("no button '{}' can be pressed now", name));
    }
    // All within one frame, so that a button on a sliding panel is still under the finger when that lifts.
    Input::QueueUp();
    // The release queued just before this ends a press that an earlier command may have left held,
    // so that this one starts afresh.
    Input::QueueDown(button->position);
    Input::QueueUp();
    Step();
}

void Session::Shot(const std::string& file) {
    Display& display = GetView().GetDisplay();
    // Draws without stepping, so neither the frame number nor the timings change.
    _view->Draw();
    display.SavePng(file);
    _maxTriangles = std::max(_maxTriangles, display.TriangleCount());
}

App::GameView& Session::GetView() {
    if (!_view) {
        _view = std::make_unique<App::GameView>(App::GameView::Kind::OffScreen);
    }
    return *_view;
}

void Session::TakeStats(Json& answer) {
    // Takes the list and leaves it empty, so each report covers the frames since the last one.
    std::vector<float> lengths = std::exchange(_frameMilliseconds, {});
    std::ranges::sort(lengths);
    const auto percentile = [&](std::size_t percent) {
        // With 200 frames, 50 percent reads index 100, while 100 percent would read index 200 and
        // is held at 199, the longest frame.
        return lengths.empty() ? 0.0 : Rounded(lengths[std::min(lengths.size() * percent / 100, lengths.size() - 1)]);
    };
    answer.Set("frames", static_cast<std::int64_t>(lengths.size()));
    answer.Set("medianMs", percentile(50)).Set("p99Ms", percentile(99)).Set("maxMs", percentile(100));
    answer.Set("maxTriangles", std::exchange(_maxTriangles, 0)).Set("rssMb", Rounded(ResidentMegabytes()));
}

Json ToJson(Vector3 position) {
    return Json::Array().Push(Rounded(position.x)).Push(Rounded(position.y)).Push(Rounded(position.z));
}

} // namespace Playtest
