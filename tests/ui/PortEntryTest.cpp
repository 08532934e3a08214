#include "ui/dialog/PortEntry.h"
#include "support/SendDialogDriver.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class PortEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        entry = std::make_unique<PortEntry>(nullptr, [this] { return ports; });
        entry->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(entry.get()));
    }

    void OpenList() {
        entry->showPopup();
        entry->hidePopup();
    }

    QStringList Texts() const {
        QStringList texts;
        for (int i = 0; i < entry->count(); ++i)
            texts << entry->itemText(i);
        return texts;
    }

    static QStringList FixedPorts() {
        QStringList texts;
        for (int i = 1; i <= 10; ++i)
            texts << QStringLiteral("COM%1").arg(i);
        return texts;
    }

    std::vector<AvailablePort> ports;
    std::unique_ptr<PortEntry> entry;
};

TEST_F(PortEntryTest, HoldsComOneToTenInOrderUntilTheListOpens) {
    ports = {{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", ""}};
    EXPECT_EQ(Texts(), FixedPorts());
    EXPECT_TRUE(entry->isEditable());
}

TEST_F(PortEntryTest, EachOpeningListsThePortsPresentThenWithTheirDescriptions) {
    ports = {{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", ""},
             {"ttyS10", "/dev/ttyS10", "", "", ""},
             {"ttyACM0", "/dev/ttyACM0", "", "Arduino", ""}};
    OpenList();
    EXPECT_EQ(Texts(), FixedPorts() << "ttyUSB0"
                                    << "ttyS10"
                                    << "ttyACM0");
    EXPECT_EQ(entry->itemData(10, Qt::ToolTipRole).toString(),
              QStringLiteral("FT232R USB UART\nFTDI"));
    EXPECT_EQ(entry->itemData(11, Qt::ToolTipRole).toString(), QString());
    EXPECT_EQ(entry->itemData(12, Qt::ToolTipRole).toString(), QStringLiteral("Arduino"));

    // An adapter unplugged, another plugged in: the list shows the ports of the moment.
    ports = {{"ttyUSB1", "/dev/ttyUSB1", "CP2102", "Silicon Labs", ""}};
    OpenList();
    EXPECT_EQ(Texts(), FixedPorts() << "ttyUSB1");
}

// COM1 to COM10 already stand for ttyS0 to ttyS9; the list names each port once.
TEST_F(PortEntryTest, TheDevicesOfComOneToTenAreNotListedAgain) {
    ports = {{"ttyS0", "/dev/ttyS0", "", "", ""},
             {"ttyS9", "/dev/ttyS9", "", "", ""},
             {"ttyS10", "/dev/ttyS10", "", "", ""},
             {"ttyUSB0", "/dev/ttyUSB0", "", "", ""}};
    OpenList();
    EXPECT_EQ(Texts(), FixedPorts() << "ttyS10"
                                    << "ttyUSB0");
}

TEST_F(PortEntryTest, TheTextStaysAsItWasWhenTheListIsRefreshed) {
    ports = {{"ttyUSB0", "/dev/ttyUSB0", "", "", ""}};
    OpenList();
    entry->setCurrentIndex(10);
    ports = {};
    OpenList();
    // The chosen port went away; its name stays in the field and can still be opened by it.
    EXPECT_EQ(entry->currentText(), QStringLiteral("ttyUSB0"));

    TypeOver(entry->lineEdit(), QStringLiteral("/dev/pts/7"));
    OpenList();
    EXPECT_EQ(entry->currentText(), QStringLiteral("/dev/pts/7"));

    entry->setCurrentIndex(2);
    OpenList();
    EXPECT_EQ(entry->currentIndex(), 2);
    EXPECT_EQ(entry->currentText(), QStringLiteral("COM3"));
}

// While the entry shows, it follows the machine's ports without the list being opened: an
// adapter plugged in appears with its description, one pulled out goes, and the port typed or
// chosen stays in the field, with the cursor where it was.
TEST_F(PortEntryTest, WhileItShowsAPortPluggedInAppearsAndOnePulledOutGoes) {
    ports = {{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", ""}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return Texts().contains(QStringLiteral("ttyUSB0")); }));
    EXPECT_EQ(Texts(), FixedPorts() << "ttyUSB0");
    EXPECT_EQ(entry->itemData(10, Qt::ToolTipRole).toString(),
              QStringLiteral("FT232R USB UART\nFTDI"));

    entry->setCurrentIndex(10);
    ports = {{"ttyACM0", "/dev/ttyACM0", "", "Arduino", ""}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return Texts().contains(QStringLiteral("ttyACM0")); }));
    EXPECT_EQ(Texts(), FixedPorts() << "ttyACM0");
    EXPECT_EQ(entry->currentText(), QStringLiteral("ttyUSB0"));

    TypeOver(entry->lineEdit(), QStringLiteral("/dev/ttyUSB9"));
    entry->lineEdit()->setCursorPosition(5);
    ports = {};
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry->count() == 10; }));
    EXPECT_EQ(entry->currentText(), QStringLiteral("/dev/ttyUSB9"));
    EXPECT_EQ(entry->lineEdit()->cursorPosition(), 5);
}

TEST_F(PortEntryTest, TypedTextIsNeitherCompletedNorAddedToTheList) {
    TypeOver(entry->lineEdit(), QStringLiteral("C"));
    EXPECT_EQ(entry->currentText(), QStringLiteral("C"));
    TypeOver(entry->lineEdit(), QStringLiteral("/dev/ttyS4"));
    QTest::keyClick(entry->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(entry->currentText(), QStringLiteral("/dev/ttyS4"));
    EXPECT_EQ(Texts(), FixedPorts());
}

TEST(PortEntryMachineTest, ListsThePortsThisMachineHas) {
    PortEntry entry;
    entry.showPopup();
    entry.hidePopup();
    std::vector<AvailablePort> present = AvailablePorts();
    present.erase(std::remove_if(
                      present.begin(), present.end(),
                      [](const AvailablePort& port) { return IsFixedPortDevice(port.devicePath); }),
                  present.end());
    ASSERT_EQ(entry.count(), 10 + static_cast<int>(present.size()));
    for (std::size_t i = 0; i < present.size(); ++i)
        EXPECT_EQ(entry.itemText(10 + static_cast<int>(i)).toStdString(), present[i].name);
}

} // namespace
