// Start-up through the platform seam: both failures, and the run of the main window.
#include "support/EventLoopWait.h"
#include "support/ModalDriver.h"

#include "app/PelorinApp.h"
#include "app/PlatformServices.h"
#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FormatMessage.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/mainwindow/PelorinDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Records the order of the calls and fails the steps it is told to.
class FakeServices : public PlatformServices {
public:
    bool socketsWork = true;
    bool oleWorks = true;
    std::vector<std::string> calls;

    bool InitSockets() override {
        calls.push_back("sockets");
        return socketsWork;
    }
    bool InitOle() override {
        calls.push_back("ole");
        return oleWorks;
    }
};

bool AnyMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CPelorinDlg*>(widget))
            return true;
    }
    return false;
}

struct FailureCase {
    const char* name;
    bool socketsWork;
    bool oleWorks;
    std::vector<std::string> calls;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailure, ShowsItsMessageAloneAndEndsWithoutAWindow) {
    const FailureCase& c = GetParam();
    FakeServices services;
    services.socketsWork = c.socketsWork;
    services.oleWorks = c.oleWorks;

    struct Seen {
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::Warning;
        int buttons = 0;
        QMessageBox::StandardButtons standard;
        bool mainWindow = true;
    } seen;
    RescueTimer rescue;
    WhenModal<QMessageBox>([&seen](QMessageBox* box) {
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.standard = box->standardButtons();
        seen.mainWindow = AnyMainWindow();
        box->button(QMessageBox::Ok)->click();
    });

    CPelorinApp app(services);
    EXPECT_FALSE(app.InitInstance());

    EXPECT_EQ(services.calls, c.calls);
    EXPECT_EQ(seen.text, QString::fromLatin1(c.message));
    EXPECT_EQ(seen.caption, ApplicationName());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(seen.mainWindow);
    EXPECT_FALSE(AnyMainWindow());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartupFailure,
    ::testing::Values(
        // A sockets failure does not go on to OLE.
        FailureCase{"Sockets", false, true, {"sockets"}, "Windows sockets initialization failed."},
        FailureCase{"Ole",
                    true,
                    false,
                    {"sockets", "ole"},
                    "OLE initialization failed.  Make sure that the OLE libraries are the "
                    "correct version."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(Startup, RunsTheMainWindowWithDefaultsAndEndsWhenItCloses) {
    FakeServices services;
    FormatFields shown;
    bool visible = false;
    RescueTimer rescue;
    WhenModal<CPelorinDlg>([&](CPelorinDlg* window) {
        visible = window->isVisible();
        shown = window->Fields();
        window->close();
    });

    CPelorinApp app(services);
    EXPECT_FALSE(app.InitInstance());

    EXPECT_EQ(services.calls, (std::vector<std::string>{"sockets", "ole"}));
    EXPECT_TRUE(visible);
    FormatFields defaults;
    defaults.SetFromRecord(kDefaultFormat);
    EXPECT_EQ(shown, defaults);
    // Nothing is left behind once the window has closed.
    EXPECT_FALSE(AnyMainWindow());
}

// A file named on the command line opens as File, Open opens it once the window is up: its
// values and the status line, or the failure over the window, which then runs on with the
// built-in format.
TEST(Startup, OpensTheFileNamedOnTheCommandLine) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString good = folder.filePath(QStringLiteral("line 2.mv4"));
    FormatFields fromFile;
    fromFile.SetFromRecord(kDefaultFormat);
    fromFile.motionIndex = "7";
    ASSERT_FALSE(WriteFormatFile(QFile::encodeName(good).toStdString(), EncodeFormat(fromFile)));
    FormatFields defaults;
    defaults.SetFromRecord(kDefaultFormat);

    const struct {
        QString path;
        bool opens;
        FormatFields values;
        QString statusStart;
        QString failure;
    } cases[] = {
        {good, true, fromFile, QStringLiteral("Opened line 2.mv4 at "), QString()},
        {folder.filePath(QStringLiteral("gone.mv4")), false, defaults, QString(),
         QStringLiteral("Cannot open the file \"%1\".\nNo such file or directory.")
             .arg(folder.filePath(QStringLiteral("gone.mv4")))},
    };
    for (const auto& c : cases) {
        FakeServices services;
        FormatFields shown;
        QString status, failure;
        RescueTimer rescue;
        // The failure may come up before the window is looked at.
        if (!c.opens) {
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                failure = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        }
        WhenModal<CPelorinDlg>([&](CPelorinDlg* window) {
            auto* line = static_cast<QLabel*>(window->Control(kMainStatus));
            EXPECT_TRUE(RunUntil(
                [&] {
                    return c.opens ? line->text().startsWith(c.statusStart) : !failure.isEmpty();
                },
                20'000));
            shown = window->Fields();
            status = line->text();
            window->close();
        });

        CPelorinApp app(services, c.path);
        EXPECT_FALSE(app.InitInstance());

        EXPECT_EQ(failure, c.failure);
        EXPECT_TRUE(status.startsWith(c.statusStart)) << status.toStdString();
        EXPECT_EQ(shown, c.values) << c.path.toStdString();
    }
}

TEST(Startup, SystemServicesStartOnThisPlatform) {
    SystemServices services;
    EXPECT_TRUE(services.InitSockets());
    EXPECT_TRUE(services.InitOle());
}

struct NameCase {
    const char* path;
    const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.path;
}

class ApplicationNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(ApplicationNameRule, IsTheProgramFileWithoutItsExtension) {
    EXPECT_EQ(ApplicationNameFromPath(QString::fromLatin1(GetParam().path)),
              QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationNameRule,
                         ::testing::Values(NameCase{"/usr/bin/pelorin", "pelorin"},
                                           NameCase{"C:/Tools/Pelorin.EXE", "Pelorin"},
                                           NameCase{"/opt/v1.0/pelorin", "pelorin"},
                                           NameCase{"/opt/my.tool.exe", "my.tool"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return "Path" + std::to_string(info.index);
                         });

TEST(ApplicationName, IsThisProgramsFileName) {
    EXPECT_EQ(ApplicationName(), QStringLiteral("app_tests"));
}

} // namespace
