/*
 * Checks tweens by stepping the engine's clock and reading back the object's position or a count
 * of callbacks. A tween is only set up when it is built: its start value is read once it begins,
 * and nothing completes before the next step. Steps are a sixtieth of a second.
 */
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

class TweenTest : public Testing::EngineTest {
protected:
    GameObject& object = GameObject::Create("Object");
    int calls = 0;
    // One counter is shared by all the tweens of a test, so a total of zero or two speaks for
    // every callback given it.
    Action count = [this] { ++calls; };
};

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEasesOutQuadInScaledTime) {
    Tweens::MoveX(object, 10.0f, 1.0f).SetDelay(0.5f).OnComplete(count);
    object.SetPosition({2, 1, 0});
    Time::SetScale(0.5f);
    StepSeconds(2.0f);
    // Two real seconds at half scale are one scaled second, of which the delay takes 0.5. Half
    // way, ease-out quad gives 1 - 0.5² = 0.75, so x = 2 + 8 × 0.75 = 8.
    EXPECT_TRUE(Near(object.Position(), {8, 1, 0}));
    StepSeconds(1.0f);
    EXPECT_EQ(object.Position().x, 10.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ZeroLengthCompletesOnTheNextStepAndAnEndlessLoopCanBeCompleted) {
    Tweens::Scale(object, 3.0f, 0.0f).OnComplete(count);
    // Empty and endless: a step must still return although each loop takes no time.
    Tweens::MakeSequence(&owner).SetLoops(Tween::Forever);
    const Tween endless =
        Tweens::MoveX(object, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    EXPECT_EQ(calls, 0);
    Step(27);
    EXPECT_EQ(calls, 1);
    // 27 steps are 0.45 s, or 1.8 loops of 0.25 s; the second runs backwards, so x = 1 - 0.8 =
    // 0.2.
    EXPECT_NEAR(object.Position().x, 0.2f, 1e-4f);
    endless.Kill(true);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, ARelativeTurnKeepsItsWholeAngleAndAddsUpOverLoops) {
    Tweens::MakeSequence(&owner)
        .Append(Tweens::RotateBy(object, {0, 270, 0}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever);
    StepSeconds(0.5f);
    EXPECT_NEAR(object.EulerAngles().y, 135.0f, 0.01f);
    StepSeconds(1.5f);
    // Two full turns add up to 540 degrees, which reads as 180. Taking the short way round would
    // have turned by -90 instead.
    EXPECT_NEAR(object.EulerAngles().y, 180.0f, 0.01f);
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftOnceEvenFromItsOwnCallback) {
    const Sequence sequence = Tweens::MakeSequence(&owner);
    sequence.Append(Tweens::MoveX(object, 1.0f, 0.5f))
        .Join(Tweens::Scale(object, 2.0f, 1.0f))
        .AppendCallback([&] { sequence.Kill(true); })
        .AppendInterval(5.0f)
        .Append(Tweens::MoveY(object, 4.0f, 1.0f))
        .AppendCallback(count)
        .OnComplete(count);
    StepSeconds(0.9f);
    EXPECT_TRUE(Near(object.Position(), {1, 0, 0}));
    StepSeconds(0.2f);
    EXPECT_TRUE(Near(object.Position(), {1, 4, 0}));
    // One call from the appended callback and one from OnComplete: the kill from inside the
    // sequence runs both, but not twice.
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, DiesWithItsTargetItsIdOrItsLink) {
    GameObject& doomed = GameObject::Create("Doomed");
    // Destroying the target in its own update ends this tween and the two calls tied to it, before
    // any of them is due.
    Tweens::MoveX(doomed, 1.0f, 0.1f).OnUpdate([&] { Destroy(doomed); }).OnComplete(count);
    Tweens::DelayedCall(&owner, 0.1f, count).SetId(&doomed);
    Tweens::DelayedCall(&owner, 0.1f, count).SetLink(doomed, TweenLink::CompleteAndKillOnDisable);
    Tweens::DelayedCall(&owner, 0.1f, count).SetLink(object);
    Tweens::MoveX(object, 7.0f, 9.0f).SetLink(object, TweenLink::CompleteAndKillOnDisable);
    object.SetActive(false);
    object.SetActive(true);
    // Disabling completed the nine-second move at once, while the default link dropped its call
    // without running it.
    EXPECT_EQ(object.Position().x, 7.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 0);
}

} // namespace
