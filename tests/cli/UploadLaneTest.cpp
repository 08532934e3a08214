#include "cli/uploads/UploadLane.h"
#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "support/PtyPeer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// An interruption as the lane is opening its ports: each upload fails, and a port whose upload
// had not started yet is never opened (nothing of a wake code reaches it).
TEST(UploadLane, AfterAnInterruptionThePortsNotYetOpenedAreNeverOpened) {
    constexpr std::size_t kPorts = 40;
    std::vector<std::unique_ptr<PtyPeer>> peers;
    std::vector<UploadLane::Port> ports;
    for (std::size_t i = 0; i < kPorts; ++i) {
        peers.push_back(std::make_unique<PtyPeer>());
        ports.push_back({i, peers.back()->PortPath()});
    }
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    std::atomic<bool> ended{false};
    auto lane = std::make_unique<UploadLane>(ports, EncodeFormat(fields), std::chrono::hours(1),
                                             [&] { ended = true; });
    lane->Interrupt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 30000));
    std::vector<bool> started(kPorts, false);
    for (const UploadLane::Report& report : lane->TakeReports()) {
        if (report.status.phase != UploadPhase::Failed)
            started[report.index] = true;
        else
            EXPECT_TRUE(report.status.reason.startsWith(QStringLiteral("interrupted")))
                << report.status.reason.toStdString();
    }
    lane.reset(); // every port the lane opened is written to and closed by now
    for (std::size_t i = 0; i < kPorts; ++i) {
        if (!started[i]) {
            EXPECT_EQ(peers[i]->ReadAvailable(), "") << "port " << i << " was opened";
        }
    }
}

} // namespace
