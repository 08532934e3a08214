#include "cli/uploads/PortUpload.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "support/PtyPeer.h"
#include "support/TimerPhase.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A display that never answers: "no answer ... after 5 s" may come late on a loaded machine,
// never before the 5 s are over.
TEST(PortUploadTimeout, NoAnswerIsNeverReportedBeforeTheTimeout) {
    PtyPeer silent;
    QTimer draining; // takes the wake codes, so that the port's writes never fill the line
    QObject::connect(&draining, &QTimer::timeout, [&] { silent.ReadAvailable(); });
    draining.start(20);
    PortUpload upload(silent.DevicePath(), EncodeFormat(FormatFields()), std::chrono::seconds(5),
                      [] {});
    WaitUntilJustPastASecond();
    QElapsedTimer clock;
    clock.start();
    upload.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return upload.Status().Finished(); }, 30000));
    EXPECT_GE(clock.elapsed(), 5000);
    EXPECT_EQ(upload.Status().reason.toStdString(),
              "no answer from the display on " + silent.DevicePath() + " after 5 s");
}

} // namespace
