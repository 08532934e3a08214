#include "transfer/serial/posix/PosixSerialControl.h"
#include "transfer/serial/posix/TtyDriver.h"

#include "support/PtyPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr int kOtherFlag = 0x40; // some other setting of the driver, which must stay as it is

// The serial flags of a driver that has them: one set, whatever the descriptor, as a port has.
struct FakeDriver {
    std::optional<int> flags = kOtherFlag; // nothing: the driver has no serial flags
    bool refusesChanges = false;
    int changes = 0;

    SerialFlagsAccess Access() {
        return {[this](int) { return flags; },
                [this](int, int value) {
                    if (!flags || refusesChanges)
                        return false;
                    flags = value;
                    ++changes;
                    return true;
                }};
    }
};

TEST(LowLatency, SetForTheOpenPortAndPutBackAsItWas) {
    ASSERT_NE(kLowLatencyFlag, 0);
    struct Case {
        const char* name;
        std::optional<int> before;
        bool refusesChanges;
        std::optional<int> whileOpen;
    } const cases[] = {
        {"Off", kOtherFlag, false, kOtherFlag | kLowLatencyFlag},
        {"AlreadyOn", kOtherFlag | kLowLatencyFlag, false, kOtherFlag | kLowLatencyFlag},
        {"DriverRefuses", kOtherFlag, true, kOtherFlag},
        {"NoSerialFlags", std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDriver driver;
        driver.flags = c.before;
        driver.refusesChanges = c.refusesChanges;
        LowLatency lowLatency(driver.Access());
        lowLatency.Request(3);
        EXPECT_EQ(driver.flags, c.whileOpen);
        lowLatency.Restore(3);
        EXPECT_EQ(driver.flags, c.before);
        lowLatency.Restore(3); // a second close changes nothing
        EXPECT_EQ(driver.flags, c.before);
    }
}

TEST(LowLatency, OnlyTheFlagGoesBack) {
    FakeDriver driver;
    driver.flags = 0;
    LowLatency lowLatency(driver.Access());
    lowLatency.Request(3);
    *driver.flags |= kOtherFlag; // changed by someone else while the port was open
    lowLatency.Restore(3);
    EXPECT_EQ(driver.flags, kOtherFlag);
}

// However the port closes, the driver's flag is as it was before it opened.
TEST(LowLatency, EveryWayAPortClosesPutsTheFlagBack) {
    enum class Closing { SetOpenFalse, ControlDestroyed, PeerHangsUp };
    for (const Closing closing :
         {Closing::SetOpenFalse, Closing::ControlDestroyed, Closing::PeerHangsUp}) {
        SCOPED_TRACE(static_cast<int>(closing));
        PtyPeer peer;
        FakeDriver driver;
        auto control = std::make_unique<PosixSerialControl>(nullptr, driver.Access());
        control->SetPortName(peer.PortPath());
        control->setReceiveThreshold(1);
        control->setOpen(true);
        ASSERT_TRUE(control->isOpen());
        EXPECT_EQ(driver.flags, kOtherFlag | kLowLatencyFlag);
        switch (closing) {
        case Closing::SetOpenFalse:
            control->setOpen(false);
            break;
        case Closing::ControlDestroyed:
            control.reset();
            break;
        case Closing::PeerHangsUp: {
            peer.HangUp();
            const QDeadlineTimer deadline(5000);
            while (control->isOpen() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            ASSERT_FALSE(control->isOpen());
            break;
        }
        }
        EXPECT_EQ(driver.flags, kOtherFlag);
        EXPECT_EQ(driver.changes, 2);
    }
}

} // namespace
