// The windows in the language of the locale the test runs under (German, Spanish): a few texts
// in that language, and every caption whole: no label, button, check box or group title cut, and
// no label grown over its neighbour; a failure of the transfer room in the language, too.
#include "support/MainWindowFixture.h"

#include "app/AboutDlg.h"
#include "format/DefaultFormat.h"
#include "format/FormatMessage.h"
#include "support/CaptionFit.h"
#include "support/EventLoopWait.h"
#include "support/ModalDriver.h"
#include "support/ScaleRun.h"
#include "support/TypeOver.h"
#include "translations/Translations.h"
#include "ui/dialog/PortEntry.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/mainwindow/UploadRecordDlg.h"
#include "ui/sendformat/SendFormatDlg.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

#include <map>

#include <sys/stat.h>

namespace {

// The language the locale asks for, installed once for the whole run.
QString Language() {
    static const QString language = QString::fromLatin1(InstallTranslations(*qApp));
    return language;
}

struct Expected {
    const char* file;   // the File menu
    const char* send;   // the main window's Send button
    const char* weight; // a group box
    const char* length; // a value's label
    const char* noPort; // the Communication error box of Start on COM0, caption and text
    const char* noPortText;
    const char* cancel; // Qt's own standard button
    const char* yes;
    const char* rate; // the listen line's frames a second, the locale's decimal comma in it
    const char* pipe; // what a named pipe is, where a file was asked for
};

const std::map<QString, Expected> kExpected = {
    {"de",
     {"Datei", "&Senden", "Gewicht", "Länge", "Kommunikationsfehler",
      "Es gibt keine serielle Schnittstelle Nummer 0: die Nummern beginnen bei 1. (Port 0)",
      "Abbrechen", "&Ja", "\\d+,\\d pro Sekunde", "eine Pipe"}},
    {"es",
     {"Archivo", "&Enviar", "Peso", "Longitud", "Error de comunicación",
      "No existe el puerto serie número 0: los números de puerto empiezan en 1. (puerto 0)",
      "Cancelar", "&Sí", "\\d+,\\d por segundo", "una tubería"}},
};

class TranslatedWindows : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(kExpected.count(Language()))
            << "run under LC_ALL=de_DE.UTF-8 or es_ES.UTF-8; the language was \""
            << Language().toStdString() << '"';
        expected = kExpected.at(Language());
        MainWindowTest::SetUp();
    }

    Expected expected{};
};

TEST_F(TranslatedWindows, TheMainWindowSpeaksTheLanguageWithNothingCut) {
    QStringList menus;
    for (QAction* action : window->findChild<QMenuBar*>()->actions())
        menus << action->text();
    EXPECT_TRUE(menus.contains(QString::fromUtf8(expected.file))) << menus.join(' ').toStdString();
    QStringList buttons;
    for (auto* button : window->findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(expected.send)));
    QStringList groups;
    for (auto* group : window->findChildren<QGroupBox*>())
        groups << group->title();
    EXPECT_TRUE(groups.contains(QString::fromUtf8(expected.weight)));
    QStringList labels;
    for (auto* label : window->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QString::fromUtf8(expected.length)));
    ExpectNothingCut(*window);
}

TEST_F(TranslatedWindows, TheDialogsHaveNothingCut) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg frameCheck(format, window.get());
    CSendFormatDlg send(window.get());
    CAboutDlg about(window.get());
    for (QDialog* dialog : {static_cast<QDialog*>(&frameCheck), static_cast<QDialog*>(&send),
                            static_cast<QDialog*>(&about)}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        ExpectNothingCut(*dialog);
        dialog->hide();
    }
}

// The texts that change as Frame Check listens, holds and learns fit as the first ones do ("Stop
// learning" whole), and the listen line writes its rate with the locale's decimal comma.
TEST_F(TranslatedWindows, FrameCheckWhileListeningHoldingAndLearningHasNothingCut) {
    ScaleOptions options;
    options.rate = 50;
    options.baud = 115200;
    ScaleRun scale(options);
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg dialog(format, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    RescueTimer rescue;
    dialog.ListenPort()->setEditText(QString::fromStdString(scale.Path()));
    static_cast<QComboBox*>(dialog.Control(kListenBaud))->setCurrentText("115200");
    QTest::mouseClick(dialog.ListenButton(), Qt::LeftButton);
    const QRegularExpression rate(QString::fromUtf8(expected.rate));
    ASSERT_TRUE(
        RunUntil([&] { return rate.match(dialog.ListenStatus()->text()).hasMatch(); }, 10000))
        << dialog.ListenStatus()->text().toStdString();
    SCOPED_TRACE("listening");
    ExpectNothingCut(dialog);
    QTest::mouseClick(dialog.HoldButton(), Qt::LeftButton);
    {
        SCOPED_TRACE("held");
        ExpectNothingCut(dialog);
    }
    QTest::mouseClick(dialog.HoldButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.LearnButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog.Learning());
    QCoreApplication::sendPostedEvents(); // the panel's layout, for the status just shown
    SCOPED_TRACE("learning");
    ExpectNothingCut(dialog);
}

// Qt's own translation comes with the program's: the standard buttons of a question speak the
// language too.
TEST_F(TranslatedWindows, TheStandardButtonsSpeakTheLanguage) {
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(expected.cancel));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8(expected.yes));
}

// A failure of the transfer room, with the upload's port suffix, in the box Start shows.
TEST_F(TranslatedWindows, TheCommunicationErrorBoxSpeaksTheLanguage) {
    CSendFormatDlg dialog(window.get());
    dialog.SetMessage(EncodeFormat(FormatFields()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    RescueTimer rescue;
    TypeOver(qobject_cast<QComboBox*>(dialog.Control(kPortEntry))->lineEdit(),
             QStringLiteral("COM0"));
    QString caption;
    QString text;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    QTest::mouseClick(dialog.Control(kStartButton), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 20000));
    EXPECT_EQ(caption, QString::fromUtf8(expected.noPort));
    EXPECT_EQ(text, QString::fromUtf8(expected.noPortText));
}

// The upload record chosen is no file: Upload Record says what it is in the language.
TEST_F(TranslatedWindows, TheUploadRecordSaysWhatIsNoFileInTheLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("record.jsonl"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const CUploadRecordDlg dialog(window.get(), pipe);
    EXPECT_TRUE(dialog.FileLine()->text().endsWith(QString::fromUtf8(expected.pipe) + '.'))
        << dialog.FileLine()->text().toStdString();
}

} // namespace
