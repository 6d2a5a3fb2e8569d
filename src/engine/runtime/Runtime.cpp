/*
 * Runs a game headlessly, from setting up global state to tearing it down. The constructor resets
 * the statics, registers types and loads the layers; Start then brings in the first scene, and
 * Step is called once per frame. A step advances time, takes input, simulates, draws and finally
 * frees what was destroyed. While the application is suspended, input and drawing go on but game
 * time and simulation stand still.
 */
#include "engine/runtime/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Types.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/runtime/LayersConfig.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ToolkitTypes.h"

namespace Engine {

namespace {

void RegisterEngineTypes() {
    Types::Add<Prefab, LayersConfig>();
    Types::Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider>();
    Types::Add<NavMeshSurface, NavMeshModifierVolume, NavMeshAgent, BezierPath>();
    Types::Add<Animator, AnimatorController, ParentConstraint>();
    Types::Add<Camera, CameraBrain, VirtualCamera>();
    Types::Add<ParticleSystem>();
    RegisterRenderTypes();
    RegisterToolkitTypes();
}

// The order matters: later stages see the poses left by earlier ones. Constraints come after
// animation and LateUpdate, and the camera comes last so that it follows the final positions of
// the frame.
void Simulate() {
    World::StartNewComponents();
    Physics::Step();
    World::Update();
    Routines::ResumeAfterUpdate();
    Tweens::Step();
    Animator::StepAll();
    Navigation::Step();
    World::LateUpdate();
    ParentConstraint::StepAll();
    ParticleSystem::StepAll();
    CameraBrain::StepAll();
}

} // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    // Must come first, since it would wipe whatever the following lines set up.
    ResetStatics();
    Random() = RandomStream(options.seed);
    if (options.simulatedClock) {
        Clock::Simulate(*options.simulatedClock);
    }
    RegisterEngineTypes();
    Assets::SetRoot(options.contentDirectory);
    Assets::Load<LayersConfig>("Configs/Layers");
    if (!options.saveDirectory.empty()) {
        Prefs::Open(options.saveDirectory);
    }
}

Runtime::~Runtime() {
    // Start leaves strict mode on when it throws, so it is switched off here before components are
    // called.
    World::SetStrict(false);
    World::SendQuit();
    World::Unload(true);
    // Saved after the unload, so that preferences written by OnApplicationQuit or OnDestroy are
    // included.
    Prefs::Save();
    ResetStatics();
}

void Runtime::Start(const std::string& scene) {
    World::SetStrict(true);
    SceneLoader::LoadNow(scene);
    World::SetStrict(false);
    // The first scene would wait behind its loading screen for ever for what cannot be loaded.
    AssetLoader::CheckPendingLoads();
}

void Runtime::Step(const Action& draw, float seconds) {
    Clock::Advance(seconds);
    Log::Shielded([&] { Application::OnTick.Raise(seconds); });
    DeliverFocus();
    // Read once, so a frame that simulates also does its end-of-frame work, even if the game is
    // suspended midway.
    const bool isRunning = !Application::IsSuspended();
    if (isRunning) {
        Time::Advance(seconds);
    }
    Input::BeginFrame(&EventSystem::Deliver);
    if (isRunning) {
        Simulate();
    }
    if (draw) {
        draw();
    }
    if (isRunning) {
        Routines::ResumeAtEndOfFrame();
        Assets::AdvanceLoads();
        Log::Shielded(SceneLoader::FinishPendingLoad);
    }
    World::FreeDestroyed();
}

void Runtime::SetFocus(bool hasFocus) {
    Application::SetWindowFocus(hasFocus);
    DeliverFocus();
}

void Runtime::DeliverFocus() {
    const bool hasFocus = Application::HasFocus();
    // Stores the new state and compares the old one, so a change is announced once, whether
    // SetFocus or the next Step notices it first.
    if (std::exchange(_hadFocus, hasFocus) == hasFocus) {
        return;
    }
    World::SendFocus(hasFocus);
    if (!hasFocus) {
        Input::QueueCancel();
        Prefs::Save();
    }
}

} // namespace Engine
