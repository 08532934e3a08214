#include "SendFormatDlg.h"

#include "ApplicationName.h"
#include "DialogUnits.h"
#include "Latin1Text.h"
#include "PortChoice.h"
#include "PortEntry.h"
#include "SendFormatLayout.h"
#include "transfer/QtSerialControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <exception>

namespace {

constexpr int kProgressMinimum = 0;
constexpr int kProgressMaximum = 100;

std::unique_ptr<SerialControl> OrMachinePorts(std::unique_ptr<SerialControl> serial) {
    return serial ? std::move(serial) : std::make_unique<QtSerialControl>();
}

QString ItemText(const SendFormatItem& item) {
    return item.text ? QString::fromLatin1(item.text) : QString();
}

} // namespace

CSendFormatDlg::CSendFormatDlg(QWidget* parent, std::unique_ptr<SerialControl> serial)
    : QDialog(parent), m_serial(OrMachinePorts(std::move(serial))), m_session(*m_serial, *this) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Send Format"));
    setFont(DialogFont());
    BuildControls();
    m_serial->setEventHandler([this] { m_session.handleSerialEvent(); });
}

// The upload must not hear of events once the window is going; the port closes with m_serial.
CSendFormatDlg::~CSendFormatDlg() {
    m_serial->setEventHandler({});
}

void CSendFormatDlg::BuildControls() {
    const DialogUnits units(font());
    setFixedSize(units.ToPixelsX(kSendFormatWidth), units.ToPixelsY(kSendFormatHeight));

    QWidget* previous = nullptr;
    for (const SendFormatItem& item : kSendFormatLayout) {
        QWidget* widget = nullptr;
        QRect area = units.ToPixels(item.x, item.y, item.width, item.height);
        switch (item.kind) {
        case SendFormatItemKind::PushButton: {
            auto* button = new QPushButton(ItemText(item), this);
            button->setDefault(item.isDefault);
            widget = button;
            break;
        }
        case SendFormatItemKind::PortEntry: {
            m_portEntry = new PortEntry(this);
            // The item's height includes the dropped list; the field keeps its natural height
            // and the list shows as many entries as the rest of that height holds.
            const int fieldHeight = m_portEntry->sizeHint().height();
            const int lineHeight = m_portEntry->fontMetrics().height();
            m_portEntry->setMaxVisibleItems(
                std::max(1, (area.height() - fieldHeight) / lineHeight));
            area.setHeight(fieldHeight);
            widget = m_portEntry;
            break;
        }
        case SendFormatItemKind::Label: {
            auto* label = new QLabel(ItemText(item), this);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case SendFormatItemKind::ProgressBar:
            m_progress = new QProgressBar(this);
            m_progress->setTextVisible(false);
            widget = m_progress;
            break;
        }
        widget->setGeometry(area);
        m_controls[item.id] = widget;
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }

    m_start = static_cast<QPushButton*>(Control(kStartButton));
    connect(m_start, &QPushButton::clicked, this, &CSendFormatDlg::accept);
    connect(static_cast<QPushButton*>(Control(kCancelButton)), &QPushButton::clicked, this,
            &CSendFormatDlg::reject);
}

QWidget* CSendFormatDlg::Control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void CSendFormatDlg::SetMessage(const std::string& message) {
    m_session.message = message;
}

void CSendFormatDlg::UpdateData(bool saveAndValidate) {
    if (saveAndValidate) {
        portName = ToLatin1Text(m_portEntry->currentText());
        return;
    }
    // As a Windows combo box selects a string: the first entry that begins with the text, in
    // any case.
    const QString text = FromLatin1Text(portName);
    const int entry = text.isEmpty() ? -1 : m_portEntry->findText(text, Qt::MatchStartsWith);
    if (entry >= 0)
        m_portEntry->setCurrentIndex(entry);
    else
        m_portEntry->setEditText(text);
}

bool CSendFormatDlg::OnInitDialog() {
    portName = kInitialPort;
    m_progress->setRange(kProgressMinimum, kProgressMaximum);
    m_progress->setValue(kProgressMinimum);
    UpdateData(false);
    m_start->setFocus(Qt::OtherFocusReason);
    return true;
}

void CSendFormatDlg::OnOK() {
    UpdateData(true);
    const PortChoice port = ChoosePort(portName);
    if (port.byNumber)
        m_session.start(port.number);
    else
        m_session.start(port.name);
}

void CSendFormatDlg::OnCancel() {
    m_session.cancel();
    QDialog::reject();
}

void CSendFormatDlg::accept() {
    // Enter reaches here only through an enabled Start; anything else that asks for OK while an
    // upload runs must not start another.
    if (m_start->isEnabled())
        OnOK();
}

void CSendFormatDlg::reject() {
    // A port that will not close keeps the dialog open, with the reason.
    try {
        OnCancel();
    } catch (const SerialError& error) {
        QMessageBox::warning(this, ApplicationName(), FromLatin1Text(error.description()));
    } catch (const std::exception&) {
        QMessageBox::warning(this, ApplicationName(),
                             QStringLiteral("The serial port could not be closed."));
    }
}

void CSendFormatDlg::showEvent(QShowEvent* event) {
    if (!m_initialised && !event->spontaneous()) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CSendFormatDlg::showProgress(int value) {
    // A progress bar ignores values outside its range; the display's bar shows them at its ends.
    m_progressValue = std::clamp(value, kProgressMinimum, kProgressMaximum);
    // QProgressBar paints on the spot inside setValue; done here, that paint would hold back the
    // character the upload writes next. The bar takes the value once the step has returned.
    if (m_progressQueued)
        return;
    m_progressQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_progressQueued = false;
            m_progress->setValue(m_progressValue);
        },
        Qt::QueuedConnection);
}

void CSendFormatDlg::setStartEnabled(bool enabled) {
    // A disabled Start passes the focus on; the port entry takes it, where Enter does nothing
    // until Start is enabled again (on Cancel it would end the upload).
    if (!enabled && focusWidget() == m_start)
        m_portEntry->setFocus(Qt::OtherFocusReason);
    m_start->setEnabled(enabled);
}

void CSendFormatDlg::showMessageBox(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Warning, FromLatin1Text(caption), FromLatin1Text(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void CSendFormatDlg::endWithOk() {
    UpdateData(true);
    QDialog::accept();
}
