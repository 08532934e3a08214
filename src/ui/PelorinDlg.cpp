#include "PelorinDlg.h"

#include "AboutCommand.h"
#include "ApplicationName.h"
#include "DialogUnits.h"
#include "EntryFilter.h"
#include "Latin1Text.h"
#include "MainWindowLayout.h"
#include "PelorinIcon.h"
#include "StringTable.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Check box captions hold a CR where they break onto a second line.
QString CaptionText(const char* text) {
    QString caption = QString::fromLatin1(text);
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

QString LabelText(const LayoutItem& item) {
    const FieldRow* row = FieldForControl(item.control);
    return row ? CaptionText(row->label) : QString();
}

} // namespace

CPelorinDlg::CPelorinDlg(QWidget* parent, AboutRunner runAbout)
    : QDialog(parent), m_icon(PelorinIcon()), m_runAbout(std::move(runAbout)) {
    // A top-level window of its own (own taskbar entry), with a minimise box and no maximise
    // box; the fixed-size layout below keeps it from being resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("MV481 Smart Configuration"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_menuBar = new QMenuBar(this);
    QMenu* file = m_menuBar->addMenu(QStringLiteral("File"));
    connect(file->addAction(QStringLiteral("&Open")), &QAction::triggered, this,
            &CPelorinDlg::OnFileOpen);
    connect(file->addAction(QStringLiteral("&Save")), &QAction::triggered, this,
            &CPelorinDlg::OnFileSave);
    layout->setMenuBar(m_menuBar);

    auto* client = new QWidget(this);
    client->setFont(DialogFont());
    layout->addWidget(client);
    BuildControls(client);
}

CPelorinDlg::~CPelorinDlg() = default;

void CPelorinDlg::BuildControls(QWidget* client) {
    const DialogUnits units(client->font());
    client->setFixedSize(units.ToPixelsX(kMainWindowWidth), units.ToPixelsY(kMainWindowHeight));

    QWidget* previous = nullptr;
    for (const LayoutItem& item : kMainWindowLayout) {
        QWidget* widget = nullptr;
        switch (item.kind) {
        case ControlKind::GroupBox:
            widget = new QGroupBox(QString::fromLatin1(GroupCaption(item.group)), client);
            break;
        case ControlKind::Label: {
            auto* label = new QLabel(LabelText(item), client);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(client);
            if (const FieldRow* row = FieldForControl(item.control))
                new EntryFilter(edit, row->maxChars, row->entry == FieldEntry::Digits);
            widget = edit;
            break;
        }
        case ControlKind::CheckBox:
            widget = new QCheckBox(LabelText(item), client);
            break;
        case ControlKind::PushButton: {
            auto* button = new QPushButton(QString::fromLatin1(item.caption), client);
            button->setDefault(item.isDefault);
            widget = button;
            break;
        }
        }
        QRect geometry = units.ToPixels(item.x, item.y, item.width, item.height);
        // The layout was drawn for MS Sans Serif; where the substitute font runs wider, a label
        // grows to the right rather than cut its text.
        if (item.kind == ControlKind::Label)
            geometry.setWidth(std::max(geometry.width(), widget->sizeHint().width()));
        widget->setGeometry(geometry);
        if (item.control != 0)
            m_controls[item.control] = widget;
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }

    connect(static_cast<QPushButton*>(Control(kQuitButton)), &QPushButton::clicked, this,
            &CPelorinDlg::accept);
    connect(static_cast<QPushButton*>(Control(kSendButton)), &QPushButton::clicked, this,
            &CPelorinDlg::OnSend);
}

QWidget* CPelorinDlg::Control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

bool CPelorinDlg::UpdateData(bool saveAndValidate) {
    for (const FieldRow& row : kFieldTable) {
        if (row.isFlag()) {
            auto* box = static_cast<QCheckBox*>(Control(row.control));
            if (saveAndValidate)
                m_fields.*row.flag = box->isChecked() ? 1 : 0;
            else
                box->setChecked(m_fields.*row.flag != 0);
            continue;
        }
        auto* box = static_cast<QLineEdit*>(Control(row.control));
        if (!saveAndValidate) {
            box->setText(FromLatin1Text(m_fields.*row.text));
            continue;
        }
        m_fields.*row.text = ToLatin1Text(box->text());
        if (static_cast<int>((m_fields.*row.text).size()) > row.maxChars) {
            QMessageBox::warning(
                this, ApplicationName(),
                QStringLiteral("Enter no more than %1 characters.").arg(row.maxChars));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return false;
        }
    }
    return true;
}

bool CPelorinDlg::OnInitDialog() {
    UpdateData(false);
    AddAboutEntry();
    setWindowIcon(m_icon);
    m_fields.SetFromRecord(kDefaultFormat);
    UpdateData(false);
    Control(kFieldTable.front().control)->setFocus(Qt::OtherFocusReason);
    return true;
}

void CPelorinDlg::AddAboutEntry() {
    const QString about = LoadResourceString(IDS_ABOUTBOX);
    if (about.isEmpty())
        return;
#ifdef Q_OS_WIN
    HMENU systemMenu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
    if (!systemMenu)
        return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, kAboutCommand, reinterpret_cast<LPCWSTR>(about.utf16()));
#else
    // Here the system menu belongs to the window manager, so About gets a menu of its own.
    QMenu* help = m_menuBar->addMenu(QStringLiteral("Help"));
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

void CPelorinDlg::OnOK() {
    if (UpdateData(true))
        QDialog::accept();
}

void CPelorinDlg::OnCancel() {
    QDialog::reject();
}

void CPelorinDlg::OnClose(QCloseEvent* event) {
    // The dialog's own close handling cancels.
    QDialog::closeEvent(event);
}

void CPelorinDlg::accept() {
    OnOK();
}

void CPelorinDlg::reject() {
    OnCancel();
}

void CPelorinDlg::showEvent(QShowEvent* event) {
    if (!m_initialised && !event->spontaneous()) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CPelorinDlg::closeEvent(QCloseEvent* event) {
    OnClose(event);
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
