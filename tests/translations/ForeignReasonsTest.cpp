// Under a locale whose system reasons have no 8-bit form (Russian), what the system says about a
// port that will not open reaches pelorin-cli's output, the Communication error box and Frame
// Check whole, and so does the message of a device that goes away.
#include "ForeignLocale.h"

#include "support/EventLoopWait.h"
#include "support/ModalDriver.h"
#include "support/PtyPeer.h"
#include "support/TypeOver.h"

#include "format/DefaultFormat.h"
#include "format/FormatMessage.h"
#include "ui/dialog/PortEntry.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/sendformat/SendFormatDlg.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int kPatienceMs = 20000;

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

class ForeignReasons : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ForeignLocaleReady())
            GTEST_SKIP() << "no Russian locale with the C library's Russian messages here "
                            "(localedef, the locales package's definitions and libc's messages)";
    }

    // pelorin-cli's standard error for the arguments; `during` runs while it does.
    static QString CliError(const QStringList& arguments,
                            const std::function<void()>& during = {}) {
        QProcess cli;
        cli.start(QStringLiteral(PELORIN_CLI), arguments);
        EXPECT_TRUE(cli.waitForStarted());
        if (during)
            during();
        EXPECT_TRUE(cli.waitForFinished(60'000));
        return QString::fromUtf8(cli.readAllStandardError());
    }

    // The text of the box Start of the Send Format dialog shows for the port; `underWay` tells
    // when the upload has gone far enough for `goAway`.
    static QString SendBox(const QString& port, const std::function<bool()>& underWay = {},
                           const std::function<void()>& goAway = {}) {
        CSendFormatDlg dialog;
        dialog.SetMessage(EncodeFormat(Defaults()));
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        RescueTimer rescue;
        TypeOver(qobject_cast<QComboBox*>(dialog.Control(kPortEntry))->lineEdit(), port);
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Communication error"));
            text = box->text();
            box->accept();
        });
        QTest::mouseClick(dialog.Control(kStartButton), Qt::LeftButton);
        if (underWay) {
            EXPECT_TRUE(RunUntil(underWay, kPatienceMs));
            goAway();
        }
        EXPECT_TRUE(RunUntil([&] { return !text.isEmpty(); }, kPatienceMs));
        return text;
    }

    // The text of the box Frame Check's Listen shows for the port; `goAway` runs once it listens.
    static QString ListenBox(const QString& port, const std::function<void()>& goAway = {}) {
        CFrameCheckDlg dialog(Defaults(), nullptr);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        RescueTimer rescue;
        dialog.ListenPort()->setEditText(port);
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->accept();
        });
        QTest::mouseClick(dialog.ListenButton(), Qt::LeftButton);
        if (goAway) {
            EXPECT_TRUE(dialog.IsListening());
            goAway();
        }
        EXPECT_TRUE(RunUntil([&] { return !text.isEmpty(); }, kPatienceMs));
        return text;
    }
};

TEST_F(ForeignReasons, TheReasonOfAPortThatWillNotOpenArrivesWhole) {
    const QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("ttyNope"));
    const QString failure =
        QStringLiteral("Cannot open %1: %2.").arg(missing, QString::fromUtf8(ForeignNoSuchFile()));
    const QString cli = CliError({"send", "--default", "--port", missing});
    EXPECT_TRUE(cli.contains(missing + QStringLiteral(": failed: ") + failure))
        << cli.toStdString();
    const QString box = SendBox(missing);
    EXPECT_TRUE(box.startsWith(failure)) << box.toStdString();
    const QString listen = ListenBox(missing);
    EXPECT_TRUE(listen.startsWith(failure)) << listen.toStdString();
}

TEST_F(ForeignReasons, TheMessageOfADeviceThatGoesAwayArrivesWhole) {
    const auto lost = [](const PtyPeer& peer, const char* advice) {
        return QStringLiteral("The connection to %1 was lost: the device hung up or was "
                              "unplugged. Check the cable and %2")
            .arg(QString::fromStdString(peer.PortPath()), QString::fromLatin1(advice));
    };
    const auto wakeCodeCame = [](PtyPeer& peer) {
        return [&peer, received = std::string()]() mutable {
            received += peer.ReadAvailable();
            return !received.empty();
        };
    };
    {
        PtyPeer peer;
        const QString cli = CliError({"send", "--default", "--timeout", "3600", "--port",
                                      QString::fromStdString(peer.PortPath())},
                                     [&] {
                                         EXPECT_TRUE(RunUntil(wakeCodeCame(peer), kPatienceMs));
                                         peer.HangUp();
                                     });
        EXPECT_TRUE(cli.contains(lost(peer, "try again."))) << cli.toStdString();
    }
    {
        PtyPeer peer;
        const QString box = SendBox(QString::fromStdString(peer.PortPath()), wakeCodeCame(peer),
                                    [&] { peer.HangUp(); });
        EXPECT_TRUE(box.startsWith(lost(peer, "try again."))) << box.toStdString();
    }
    {
        PtyPeer peer;
        const QString listen =
            ListenBox(QString::fromStdString(peer.PortPath()), [&] { peer.HangUp(); });
        EXPECT_EQ(listen, lost(peer, "listen again.")) << listen.toStdString();
    }
}

} // namespace
