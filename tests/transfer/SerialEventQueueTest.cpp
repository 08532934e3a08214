#include "transfer/serial/SerialEventQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Noticed = SerialEventQueue::Noticed;

constexpr std::int16_t kSend = 1;
constexpr std::int16_t kReceive = 2;

// A queue whose later passes through the event loop are the test's to run, one at a time, and
// whose handler logs each event it gets, with how deeply handlers were nested at that moment.
class SerialEventQueueTest : public ::testing::Test {
protected:
    SerialEventQueueTest()
        : queue([this](std::int16_t code) { return holds[code]; },
                [this](std::int16_t code) { Handle(code); },
                [this](std::function<void()> task) { later.push_back(std::move(task)); }) {}

    // One pass through the loop: the tasks that were waiting when it began.
    void RunOnePass() {
        std::vector<std::function<void()>> tasks;
        tasks.swap(later);
        for (const auto& task : tasks)
            task();
    }
    void RunUntilIdle() {
        for (int pass = 0; !later.empty(); ++pass) {
            ASSERT_LT(pass, 100) << "the queue keeps scheduling itself";
            RunOnePass();
        }
    }

    void Handle(std::int16_t code) {
        ++depth;
        delivered.push_back(std::to_string(code) + (depth > 1 ? " nested" : ""));
        if (const auto step = during.find(code); step != during.end()) {
            const std::function<void()> action = step->second;
            during.erase(step); // once
            action();
        }
        --depth;
    }

    std::map<std::int16_t, bool> holds{{kSend, true}, {kReceive, true}};
    std::map<std::int16_t, std::function<void()>> during; // what the handler does for a code
    std::vector<std::function<void()>> later;
    std::vector<std::string> delivered;
    int depth = 0;
    SerialEventQueue queue;
};

TEST_F(SerialEventQueueTest, FromTheLoopDeliveredAtOnceFromACallOnALaterPass) {
    queue.Post(kReceive, Noticed::FromLoop);
    EXPECT_EQ(delivered, std::vector<std::string>{"2"});
    EXPECT_TRUE(later.empty());

    queue.Post(kSend, Noticed::InCall);
    EXPECT_EQ(delivered.size(), 1u) << "delivered inside the call that noticed it";
    RunOnePass();
    EXPECT_EQ(delivered, (std::vector<std::string>{"2", "1"}));
}

TEST_F(SerialEventQueueTest, EachCodeWaitsOnceAndOneIsDeliveredPerPass) {
    queue.Post(kSend, Noticed::InCall);
    queue.Post(kReceive, Noticed::InCall);
    queue.Post(kSend, Noticed::InCall);
    queue.Post(kReceive, Noticed::InCall);
    RunOnePass();
    EXPECT_EQ(delivered, std::vector<std::string>{"1"});
    RunUntilIdle();
    EXPECT_EQ(delivered, (std::vector<std::string>{"1", "2"}));
}

// Whether noticed by the loop or raised in a call, an event that comes up while the handler
// runs waits until it has returned, even when the handler runs a loop of its own meanwhile.
TEST_F(SerialEventQueueTest, AnEventDuringTheHandlerComesAfterItReturns) {
    for (const Noticed noticed : {Noticed::FromLoop, Noticed::InCall}) {
        SCOPED_TRACE(static_cast<int>(noticed));
        delivered.clear();
        queue.Post(kSend, Noticed::InCall); // a pass through the loop is now due
        during[kSend] = [&] {
            queue.Post(kSend, noticed); // its condition comes up again meanwhile
            RunOnePass(); // a loop of the handler's own (a message box) runs the due pass
            EXPECT_EQ(delivered.size(), 1u) << "delivered while the handler ran";
        };
        // The loop notices input: the first event that waits is delivered at once.
        queue.Post(kReceive, Noticed::FromLoop);
        RunUntilIdle();
        EXPECT_EQ(delivered, (std::vector<std::string>{"1", "2", "1"}));
    }
}

TEST_F(SerialEventQueueTest, AnEventWhoseConditionHasPassedIsDropped) {
    queue.Post(kReceive, Noticed::InCall);
    queue.Post(kSend, Noticed::InCall);
    holds[kReceive] = false; // the text was read meanwhile
    RunOnePass();
    EXPECT_EQ(delivered, std::vector<std::string>{"1"});
    RunUntilIdle();
    EXPECT_EQ(delivered, std::vector<std::string>{"1"});
}

TEST_F(SerialEventQueueTest, ClearForgetsWhatWaits) {
    queue.Post(kReceive, Noticed::InCall);
    queue.Post(kSend, Noticed::InCall);
    queue.Clear();
    RunUntilIdle();
    EXPECT_TRUE(delivered.empty());
    // The queue works on afterwards.
    queue.Post(kSend, Noticed::FromLoop);
    EXPECT_EQ(delivered, std::vector<std::string>{"1"});
}

} // namespace
