/*
 * Checks the service container with two small services that append to one string held by the hub,
 * so a single comparison proves the order of their callbacks. It also covers lookup by key, double
 * registration, and loading tasks whose life is tied to the runner that issued them.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/routines/AddressableCoroutineService.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps a reference to the hub's string, so it must not be used after the hub is gone.
struct Late final : IFocusRequireableService {
    explicit Late(std::string& calls) : trace(calls) {}
    void Init() override { trace += "late "; }
    void OnApplicationFocus() override { trace += "focus "; }
    void Dispose() override { trace += "late-end "; }

    std::string& trace;
};

// Reaches Late from every callback, though Late is registered after it. That works only if all
// services exist before the first Init, and if Late can still be resolved while this one is being
// disposed.
struct Early final : IUpdateableService {
    void Init() override { Resolve<Late>().trace += "early "; }
    void Update() override { Resolve<Late>().trace += "update "; }
    void Dispose() override { Resolve<Late>().trace += "early-end "; }
};

struct Hub final : ServicesHubBase {
    void RegisterServices(ICoroutineRunnerService&) override {
        // The order here is the order of Init and Dispose that the trace expects. Early is stored
        // under its interface, Late under its own type.
        RegisterService<IUpdateableService, Early>().RegisterService<Late>(trace);
    }

    std::string trace;
};

class ServicesHubTest : public Testing::EngineTest {
protected:
    // The runner sits on an object of its own, so that a test can end it by destroying its host.
    AddressableCoroutineService& runner = GameObject::Create("Runner").AddComponent<AddressableCoroutineService>();
};

TEST_F(ServicesHubTest, InitialisesOnceAllExistAndKeepsTheirOrder) {
    Hub& hub = ServicesHubBase::Build<Hub>(runner);
    hub.Update();
    hub.OnApplicationFocus();
    hub.Dispose();

    // Update reaches only Early and focus only Late, as each implements just one of the two
    // interfaces.
    EXPECT_EQ(hub.trace, "early late update focus early-end late-end ");
    EXPECT_EQ(&ServicesHubBase::Container(), &hub);
}

TEST_F(ServicesHubTest, KnowsAServiceOnlyByItsOneKey) {
    Hub& hub = ServicesHubBase::Build<Hub>(runner);

    // Early was registered as IUpdateableService, so asking for the concrete type finds no key.
    EXPECT_THROW(hub.Resolve<Early>(), std::out_of_range);
    EXPECT_EQ(log.Count("key not found"), 1);
    EXPECT_THAT([&] { hub.RegisterService<Late>(hub.trace); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("Late) has been registered")));
}

TEST_F(ServicesHubTest, ALoadingTaskReportsFailureTooAndEndsWithItsRunner) {
    std::vector<bool> results;
    const auto record = [&](const AssetLoad<Prefab>& load) { results.push_back(load.Succeeded()); };
    LoadingTask failing = runner.GetLoadingTask();
    failing.StartLoading<Prefab>({"Prefabs/Nothing"}, record);
    // Even a path that does not exist leaves the task open at first; the failure arrives in a
    // later step.
    EXPECT_FALSE(failing.IsCompleted());
    EXPECT_TRUE(StepUntil([&] { return failing.IsCompleted(); }, 60));
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    runner.GetLoadingTask().StartLoading<Prefab>({"Prefabs/Common/EventSystem"}, record);
    Step(30);
    // This task loses its runner before a single step, so its callback must not add a third
    // result.
    runner.GetLoadingTask().StartLoading<Prefab>({"Prefabs/Common/EventSystem"}, record);
    Destroy(runner.Host());
    Step(30);
    EXPECT_THAT(results, testing::ElementsAre(false, true));
}

} // namespace
