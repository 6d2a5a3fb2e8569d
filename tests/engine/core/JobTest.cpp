/*
 * Runs 16 jobs through 200 rounds of scheduling and completing.
 */
#include "engine/core/Job.h"

#include <gtest/gtest.h>

namespace {

struct Counter final : Engine::Job {
    void Execute() override { ++runs; }

    int runs = 0;
};

TEST(JobTest, EveryScheduledJobRunsExactlyOnce) {
    std::array<Counter, 16> jobs;
    for (int round = 1; round <= 200; ++round) {
        for (Counter& job : jobs) {
            job.Schedule();
        }
        for (Counter& job : jobs) {
            job.Complete();
            // Completing a finished job again must not run it a second time.
            job.Complete();
            ASSERT_EQ(job.runs, round);
        }
    }
}

} // namespace
