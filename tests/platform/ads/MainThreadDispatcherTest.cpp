/*
 * Checks the queue that carries work to the main thread: Post takes a task from whichever thread
 * calls it, and Drain runs the waiting tasks on the thread that built the dispatcher. The tests
 * pin down what callers of Drain rely on: a batch that does not grow while it runs, order kept for
 * each posting thread, and a failing task that does not hold up the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThreadDispatcher.h"

namespace quindle {
namespace {

TEST(MainThreadDispatcherTest, RunsInOrderAndLeavesWorkPostedWhileDrainingForTheNextDrain) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> ran;
  dispatcher.Post([&] {
    ran.push_back("a");
    // Posted from inside a running task, so it has to wait for the second drain; otherwise a task
    // that posts itself again would keep Drain from ending.
    dispatcher.Post([&] { ran.push_back("posted while draining"); });
  });
  dispatcher.Post([&] { ran.push_back("b"); });
  EXPECT_TRUE(ran.empty());

  dispatcher.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

  dispatcher.Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "posted while draining"}));
}

TEST(MainThreadDispatcherTest, KeepsEachPostingThreadsOrderAndRunsEverythingOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kTasksPerThread = 500;
  MainThreadDispatcher dispatcher;
  // Written by the tasks and not by the posting threads, so it needs no lock as long as Drain runs
  // them all on this thread.
  std::vector<std::vector<int>> seen(kThreads);
  bool allOnMain = true;
  {
    // A jthread joins when it is destroyed, so by the end of this block all 4 * 500 tasks are
    // posted and the drain after it picks up whatever is left.
    std::vector<std::jthread> posters;
    for (int t = 0; t < kThreads; ++t) {
      posters.emplace_back([&, t] {
        for (int i = 0; i < kTasksPerThread; ++i) {
          dispatcher.Post([&, t, i] {
            allOnMain = allOnMain && dispatcher.OnMainThread();
            seen[t].push_back(i);
          });
        }
      });
    }
    // Draining while the posters run: each batch is whatever had arrived.
    for (int i = 0; i < 50; ++i) {
      dispatcher.Drain();
    }
  }
  dispatcher.Drain();

  EXPECT_TRUE(allOnMain);
  for (const auto& fromOneThread : seen) {
    ASSERT_EQ(fromOneThread.size(), static_cast<std::size_t>(kTasksPerThread));
    for (int i = 0; i < kTasksPerThread; ++i) {
      EXPECT_EQ(fromOneThread[i], i);
    }
  }
}

TEST(MainThreadDispatcherTest, AFailingTaskDoesNotStopTheRestOfTheBatch) {
  const auto postBatch = [](MainThreadDispatcher& dispatcher, std::vector<std::string>& ran) {
    dispatcher.Post([] { throw std::runtime_error("first"); });
    dispatcher.Post([&] { ran.push_back("after first"); });
    dispatcher.Post([] { throw std::runtime_error("second"); });
    dispatcher.Post([&] { ran.push_back("after second"); });
  };
  const std::vector<std::string> bothRan{"after first", "after second"};

  std::vector<std::string> reported;
  MainThreadDispatcher withHandler([&](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::runtime_error& e) {
      reported.emplace_back(e.what());
    }
  });
  std::vector<std::string> ran;
  postBatch(withHandler, ran);
  EXPECT_NO_THROW(withHandler.Drain());
  EXPECT_EQ(ran, bothRan);
  EXPECT_EQ(reported, (std::vector<std::string>{"first", "second"}));

  // With no handler, Drain first finishes the batch and then throws the first failure; the second
  // one is not reported.
  MainThreadDispatcher withoutHandler;
  ran.clear();
  postBatch(withoutHandler, ran);
  try {
    withoutHandler.Drain();
    ADD_FAILURE() << "the failure was swallowed";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "first");
  }
  EXPECT_EQ(ran, bothRan);
}

TEST(MainThreadDispatcherTest, TheConstructingThreadIsTheMainThread) {
  MainThreadDispatcher dispatcher;
  // Both flags start at the value the test does not expect, so they must be set by the thread.
  bool onMainElsewhere = true;
  bool drainRefusedElsewhere = false;
  std::thread([&] {
    onMainElsewhere = dispatcher.OnMainThread();
    try {
      dispatcher.Drain();
    } catch (const std::logic_error&) {
      drainRefusedElsewhere = true;
    }
  }).join();

  EXPECT_TRUE(dispatcher.OnMainThread());
  EXPECT_FALSE(onMainElsewhere);
  EXPECT_TRUE(drainRefusedElsewhere);
  EXPECT_THROW(dispatcher.Post(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace quindle
