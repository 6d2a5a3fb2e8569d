/*
 * Runs the store's review flow in two coroutines. The first requests the review info ahead of
 * time; the second waits for it, launches the flow and then runs the caller's action. They share
 * _reviewInfo, which is filled only by a request that succeeds.
 */
#include "sdk/review/Review.h"

#include "device/Phone.h"
#include "device/services/StoreReview.h"
#include "engine/core/Log.h"
#include "framework/routines/ICoroutineRunnerService.h"

namespace Infrastructure {

using namespace Engine;
using Device::ReviewOperation;

void Review::Initialize() {
    // Stops an earlier request before its handle is overwritten, as ShowReview waits only on the
    // handle kept here.
    _coroutineRunner.CustomStopCoroutine(_requestInfoCoroutine);
    _requestInfoCoroutine = _coroutineRunner.StartCoroutine(Coroutine_RequestReviewInfo());
}

void Review::ShowReview(Action action) {
    _coroutineRunner.StartCoroutine(Coroutine_LaunchReview(std::move(action)));
}

Routine Review::Coroutine_RequestReviewInfo() {
    const auto request = Device::Phone().StoreReview().RequestReviewFlow();
    co_await WaitUntil([&] { return request->isDone; });
    if (request->error == ReviewOperation::NoError) {
        _reviewInfo = request->reviewInfo;
    } else {
        Log::Warning("RequestReviewInfo error: {}", request->error);
    }
}

Routine Review::Coroutine_LaunchReview(Action action) {
    // The handle also knows when the request was stopped from outside, as it is by every level load.
    while (_requestInfoCoroutine.IsRunning()) {
        co_await NextFrame();
    }
    if (_reviewInfo) {
        const auto launch = Device::Phone().StoreReview().LaunchReviewFlow(*_reviewInfo);
        co_await WaitUntil([&] { return launch->isDone; });
        // The info serves one launch, even a failed one; the next review needs Initialize again.
        _reviewInfo.reset();
        if (launch->error != ReviewOperation::NoError) {
            Log::Warning("LaunchReview error: {}", launch->error);
        }
    }
    // Also reached without info or after a launch error, so the caller is not left waiting.
    action();
}

} // namespace Infrastructure
