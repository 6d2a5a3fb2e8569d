/*
 * Shows when coroutines resume and what ends them by stepping frames and counting passes of
 * looping coroutines. The worker's methods raise counters in the fixture through pointers. Nearly
 * all start on a runner apart from the worker, so ending a runner and ending the worker can be
 * told apart.
 */
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class Worker : public Component {
public:
    Routine Coroutine_Count(int* count) {
        while (true) {
            ++*count;
            co_await NextFrame();
        }
    }

    Routine Coroutine_CountAtEnd(int* count) {
        while (true) {
            co_await EndOfFrame();
            ++*count;
        }
    }

    // Wait and action are taken by value because the coroutine outlives the call that made it. The
    // count stays untouched until both are over.
    Routine Coroutine_After(Detail::PlainWait wait, Action action, int* count) {
        co_await wait;
        action();
        co_await Coroutine_Count(count);
    }

    Routine Coroutine_Poll(int* count) {
        while (true) {
            co_await WaitUntil([&] { return true; });
            ++*count;
        }
    }
};

class RoutineTest : public Testing::EngineTest {
protected:
    Worker& worker = GameObject::Create("Worker").AddComponent<Worker>();
    RoutineRunner shared;
    int a = 0;
    int b = 0;
    int c = 0;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAndEachKindResumesOnceAFrame) {
    shared.Start(worker.Coroutine_Count(&a));
    shared.Start(worker.Coroutine_CountAtEnd(&b));
    shared.Start(worker.Coroutine_Poll(&c));
    EXPECT_EQ(a, 1);
    Step(3);
    // Coroutine_Count makes its first pass inside Start, so 1 + 3 = 4. The other two wait first,
    // and a condition that already holds still costs a frame.
    EXPECT_EQ(std::tie(a, b, c), std::tuple(4, 3, 3));
}

TEST_F(RoutineTest, TimedWaitsFollowTheirOwnClock) {
    Time::SetScale(0.5f);
    shared.Start(worker.Coroutine_After(
        WaitSeconds(0.5f), [] {}, &a));
    shared.Start(worker.Coroutine_After(
        WaitRealSeconds(0.5f), [] {}, &b));
    Step(60);
    // 31 counts, one a frame, put b's first at frame 30. At half speed the scaled wait lasts until
    // frame 60, which leaves a one count.
    EXPECT_EQ(std::tie(a, b), std::tuple(1, 31));
}

TEST_F(RoutineTest, StoppedFromInsideItFinishesItsStepAndLaterOnesSurvive) {
    const Action restart = [&] {
        shared.StopAll();
        ++c;
        shared.Start(worker.Coroutine_Count(&b));
    };
    const RoutineHandle handle = shared.Start(worker.Coroutine_After(NextFrame(), restart, &a));
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_LE(a, 1);
    // The restarted routine counts once at its start in frame 1 and is not resumed again in that
    // frame, hence 3.
    EXPECT_EQ(std::tie(b, c), std::tuple(3, 1));
}

TEST_F(RoutineTest, StopsByTheWholeNameOfItsMethod) {
    shared.Start(worker.Coroutine_Count(&a));
    shared.Start(worker.Coroutine_CountAtEnd(&b));
    // This is also the beginning of the name Coroutine_CountAtEnd, which must keep running.
    shared.Stop("Coroutine_Count");
    Step(2);
    EXPECT_EQ(std::tie(a, b), std::tuple(1, 2));
}

TEST_F(RoutineTest, DeactivatingEndsOnlyItsOwnRunnersAndDestroyingEndsAll) {
    worker.StartCoroutine(worker.Coroutine_Count(&a));
    shared.Start(worker.Coroutine_Count(&b));
    worker.Host().SetActive(false);
    worker.Host().SetActive(true);
    Step();
    Destroy(worker.Host());
    Step(2);
    // Reactivating does not revive a. b reaches 2 and then ends with the worker, although its
    // runner lives on.
    EXPECT_EQ(std::tie(a, b), std::tuple(1, 2));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    shared.Start(worker.Coroutine_After(
        NextFrame(), [] { throw std::runtime_error("boom"); }, &a));
    shared.Start(worker.Coroutine_Count(&b));
    Step(2);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(std::tie(a, b), std::tuple(0, 3));
}

} // namespace
