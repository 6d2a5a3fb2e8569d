#pragma once

#include <memory>
#include <string>

namespace Device {

/// A step of the review flow, which ends in a later frame.
struct ReviewOperation {
    static constexpr int NoError = 0;

    bool isDone = false;
    int error = NoError;
    /// What a successful request yields, good for one launch.
    std::string reviewInfo;
};

/// The store's in-app review.
class IStoreReview {
public:
    static constexpr int ServicesAvailable = 0;

    virtual ~IStoreReview() = default;

    /// ServicesAvailable, or the platform's code for why they are not.
    virtual int QueryStoreServices() = 0;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    /// The store decides whether the player sees anything.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

} // namespace Device
