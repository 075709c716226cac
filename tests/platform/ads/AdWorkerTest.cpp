/*
 * Checks that AdWorker runs its steps on one thread of its own while RunUntil blocks the caller,
 * and that an exception thrown by a step comes out of RunUntil without ending the worker.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ads/AdWorker.h"

namespace quindle {
namespace {

TEST(AdWorkerTest, RunsEachStepOnItsOwnThreadAndReturnsWhenItIsDone) {
  // Neither vector is locked: the test reads them after RunUntil has returned, when the step that
  // writes them is done.
  std::vector<std::int64_t> times;
  std::vector<std::thread::id> threads;
  AdWorker worker([&](std::int64_t now) {
    times.push_back(now);
    threads.push_back(std::this_thread::get_id());
  });

  worker.RunUntil(10);
  EXPECT_EQ(times, (std::vector<std::int64_t>{10}));  // done before RunUntil returned
  worker.RunUntil(20);

  EXPECT_EQ(times, (std::vector<std::int64_t>{10, 20}));
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_NE(threads[0], std::this_thread::get_id());
  EXPECT_EQ(threads[0], threads[1]);
}

TEST(AdWorkerTest, HandsAFailureBackToTheCallerAndKeepsWorking) {
  int runs = 0;
  AdWorker worker([&](std::int64_t now) {
    ++runs;
    if (now < 0) {
      throw std::invalid_argument("negative");
    }
  });

  EXPECT_THROW(worker.RunUntil(-1), std::invalid_argument);
  EXPECT_NO_THROW(worker.RunUntil(1));
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace quindle
