#include "ui/mainwindow/PelorinDlg.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/dialog/EntryValidator.h"
#include "ui/dialog/PelorinIcon.h"
#include "ui/dialog/StatusTexts.h"
#include "ui/mainwindow/AboutCommand.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/mainwindow/ValueMarks.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The File menu, in its order, with the shortcut every desktop program gives these commands.
struct FileMenuItem {
    const char* text;
    QKeySequence::StandardKey shortcut;
    void (CPelorinDlg::*run)();
};

const FileMenuItem kFileMenu[] = {
    {QT_TRANSLATE_NOOP("CPelorinDlg", "&New"), QKeySequence::New, &CPelorinDlg::OnFileNew},
    {QT_TRANSLATE_NOOP("CPelorinDlg", "&Open"), QKeySequence::Open, &CPelorinDlg::OnFileOpen},
    {QT_TRANSLATE_NOOP("CPelorinDlg", "&Save"), QKeySequence::Save, &CPelorinDlg::OnFileSave},
};

} // namespace

CPelorinDlg::CPelorinDlg(QWidget* parent, AboutRunner runAbout)
    : TemplateDialog(parent), m_icon(PelorinIcon()), m_runAbout(std::move(runAbout)),
      // The file dialogs open where the last format file of this run was chosen.
      m_choosePath([this](QWidget* owner, FormatFileDialog kind) {
          return ChooseFormatPath(owner, kind, m_remembered.formatFolder);
      }) {
    // A top-level window of its own (own taskbar entry), with a minimise box and no maximise
    // box; the fixed-size layout below keeps it from being resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_menuBar = new QMenuBar(this);
    AddFileMenu();
    QMenu* tools = m_menuBar->addMenu(tr("&Tools"));
    connect(tools->addAction(tr("&Frame Check...")), &QAction::triggered, this,
            &CPelorinDlg::OnFrameCheck);
    connect(tools->addAction(tr("&Upload Record...")), &QAction::triggered, this,
            &CPelorinDlg::OnUploadRecord);
    layout->setMenuBar(m_menuBar);

    auto* client = new QWidget(this);
    layout->addWidget(client);
    BuildTemplate(*client, kMainWindowWidth, kMainWindowHeight, MainWindowTemplate(), "MainWindow");
    // The boxes go by their values' names, which the template holds in English.
    for (std::size_t row = 0; row < kFieldCount; ++row)
        Control(kFieldTable[row].control)->setAccessibleName(Translated(FieldNameText(row)));
    AttachEntryFilters();
    WatchValues();
    connect(static_cast<QPushButton*>(Control(kSendButton)), &QPushButton::clicked, this,
            &CPelorinDlg::OnSend);
    m_status = static_cast<QLabel*>(Control(kMainStatus));
}

CPelorinDlg::~CPelorinDlg() = default;

void CPelorinDlg::AddFileMenu() {
    QMenu* file = m_menuBar->addMenu(tr("File"));
    for (const FileMenuItem& item : kFileMenu) {
        QAction* action = file->addAction(tr(item.text));
        action->setShortcut(item.shortcut);
        connect(action, &QAction::triggered, this, item.run);
    }
}

void CPelorinDlg::AttachEntryFilters() {
    for (const FieldRow& row : kFieldTable) {
        if (!row.IsFlag()) {
            AttachEntryRules(static_cast<QLineEdit*>(Control(row.control)), row);
        }
    }
}

void CPelorinDlg::WatchValues() {
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag())
            connect(static_cast<QCheckBox*>(Control(row.control)), &QCheckBox::toggled, this,
                    &CPelorinDlg::MarkValues);
        else
            connect(static_cast<QLineEdit*>(Control(row.control)), &QLineEdit::textChanged, this,
                    &CPelorinDlg::MarkValues);
    }
    // The boxes are marked once their values are shown, when the window opens.
}

void CPelorinDlg::MarkValues() {
    if (m_showingValues)
        return;
    MarkValueBoxes(ShownFields(), [this](int control) { return Control(control); });
}

void CPelorinDlg::changeEvent(QEvent* event) {
    TemplateDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        MarkValues();
}

void CPelorinDlg::ShowValues() {
    // The marks follow the whole format once it stands in the boxes, not each box as it fills.
    m_showingValues = true;
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag())
            static_cast<QCheckBox*>(Control(row.control))->setChecked(m_fields.*row.flag != 0);
        else
            ShowEntryText(static_cast<QLineEdit*>(Control(row.control)),
                          FromLatin1Text(m_fields.*row.text));
    }
    m_showingValues = false;
    MarkValues();
}

FormatFields CPelorinDlg::ShownFields() const {
    FormatFields shown;
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag())
            shown.*row.flag = static_cast<QCheckBox*>(Control(row.control))->isChecked() ? 1 : 0;
        else
            shown.*row.text = ToLatin1Text(static_cast<QLineEdit*>(Control(row.control))->text());
    }
    return shown;
}

bool CPelorinDlg::ValuesDiffer() const {
    return !(ShownFields() == m_knownValues);
}

void CPelorinDlg::ShowFromSource(const QString& path) {
    UpdateData(false);
    m_knownValues = m_fields;
    m_sourcePath = path;
    m_sourceSaved = false;
}

void CPelorinDlg::ShowOutcome(const QString& outcome, bool namesSource) {
    QString text = outcome;
    // The outcome is that of the values last read back (those sent, say), which the file holds
    // only while nothing was changed since.
    const SourceState state = m_fields == m_knownValues ? SourceState::Same
                              : m_sourceSaved           ? SourceState::ChangedSinceSaved
                                                        : SourceState::ChangedSinceOpened;
    if (!namesSource && !m_sourcePath.isEmpty())
        text += QLatin1Char(' ') + SourceStatus(QFileInfo(m_sourcePath).fileName(), state);
    m_status->setText(text);
}

bool CPelorinDlg::ReadBack() {
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag()) {
            m_fields.*row.flag = static_cast<QCheckBox*>(Control(row.control))->isChecked() ? 1 : 0;
            continue;
        }
        auto* box = static_cast<QLineEdit*>(Control(row.control));
        m_fields.*row.text = ToLatin1Text(box->text());
        if (static_cast<int>((m_fields.*row.text).size()) > row.maxChars) {
            QMessageBox::warning(this, ApplicationName(),
                                 tr("Enter no more than %n characters.", nullptr, row.maxChars));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return false;
        }
    }
    return true;
}

bool CPelorinDlg::OnInitDialog() {
    AddAboutEntry();
    setWindowIcon(m_icon);
    m_fields.SetFromRecord(kDefaultFormat);
    ShowFromSource(QString());
    // A file named at start-up opens once the window is on screen, so that its questions and
    // failures have a window to stand over.
    if (!m_startPath.isEmpty())
        QTimer::singleShot(0, this, [this] { OpenFormatFile(std::exchange(m_startPath, {})); });
    // The focus goes to the first box in tab order, Motion Index.
    return true;
}

void CPelorinDlg::AddAboutEntry() {
    const QString about = tr(kAboutEntryText);
#ifdef Q_OS_WIN
    HMENU systemMenu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
    if (!systemMenu)
        return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, kAboutCommand, reinterpret_cast<LPCWSTR>(about.utf16()));
#else
    // Here the system menu belongs to the window manager, so About gets a menu of its own.
    QMenu* help = m_menuBar->addMenu(tr("&Help"));
    connect(help->addAction(about), &QAction::triggered, this,
            [this] { OnSysCommand(kAboutCommand); });
#endif
}

bool CPelorinDlg::OnSysCommand(std::uint32_t command) {
    if (!IsAboutCommand(command))
        return false;
    if (m_runAbout)
        m_runAbout(this);
    return true;
}

#ifdef Q_OS_WIN
bool CPelorinDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const auto* msg = static_cast<const MSG*>(message);
    if (eventType == "windows_generic_MSG" && msg->message == WM_SYSCOMMAND &&
        OnSysCommand(static_cast<std::uint32_t>(msg->wParam))) {
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

bool CPelorinDlg::RememberIn(QSettings& settings) {
    bool damaged = false;
    m_remembered = ReadRemembered(settings, damaged);
    m_settings = &settings;
    return !damaged;
}

void CPelorinDlg::Remember() {
    if (m_settings)
        WriteRemembered(*m_settings, m_remembered);
}
