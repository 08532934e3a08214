#include "ui/sendformat/SendFormatDlg.h"

#include "reading/ProblemSummary.h"
#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/UploadPosition.h"
#include "transfer/ports/PortControl.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/dialog/DialogUnits.h"
#include "ui/dialog/PortEntry.h"
#include "ui/dialog/StatusTexts.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace {

constexpr int kProgressMinimum = 0;
constexpr int kProgressMaximum = 100;

std::unique_ptr<SerialControl> OrMachinePorts(std::unique_ptr<SerialControl> serial) {
    return serial ? std::move(serial) : std::make_unique<PortControl>();
}

} // namespace

CSendFormatDlg::CSendFormatDlg(QWidget* parent, std::unique_ptr<SerialControl> serial)
    : TemplateDialog(parent), m_serial(OrMachinePorts(std::move(serial))),
      m_session(*m_serial, *this), m_offeredPort(kInitialPort) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Send Format"));
    BuildTemplate(*this, kSendFormatWidth, kSendFormatHeight, kSendFormatLayout, "CSendFormatDlg",
                  [](const DialogItem& item, QWidget* parent) -> QWidget* {
                      return item.control == kPortEntry ? new PortEntry(parent) : nullptr;
                  });
    m_portEntry = static_cast<PortEntry*>(Control(kPortEntry));
    m_progress = static_cast<QProgressBar*>(Control(kProgressBar));
    m_start = static_cast<QPushButton*>(Control(kStartButton));
    m_status = static_cast<QLabel*>(Control(kUploadStatus));
    m_noAnswerTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the line says the display had the whole delay.
    m_noAnswerTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_noAnswerTimer, &QTimer::timeout, this, &CSendFormatDlg::OnNoAnswer);
    m_serial->SetEventHandler([this] { OnSerialEvent(); });
    // The machine's ports say when a device goes away by itself, or a network port's connection
    // cannot be made; the report waits for the loop, since its box must not run inside the
    // port's own signal.
    m_ports = dynamic_cast<PortControl*>(m_serial.get());
    if (m_ports)
        m_ports->SetLostHandler([this](const CoreText& reason) {
            QMetaObject::invokeMethod(
                this, [this, reason] { OnLost(reason); }, Qt::QueuedConnection);
        });
}

// The upload must not hear of events once the window is going; the port closes with m_serial.
CSendFormatDlg::~CSendFormatDlg() {
    m_serial->SetEventHandler({});
    if (m_ports)
        m_ports->SetLostHandler({});
}

void CSendFormatDlg::SetMessage(const std::string& message) {
    m_session.SetMessage(message);
}

void CSendFormatDlg::SetFormatProblems(const std::vector<Problem>& problems) {
    if (problems.empty() || m_problemsLine)
        return;
    // The line takes the top of the dialog; everything else moves down by its height.
    const DialogUnits units(font());
    const int shift = units.ToPixelsY(kFormatProblemsHeight);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + shift);
    setFixedSize(width(), height() + shift);
    const DialogItem& item = kFormatProblemsItem;
    m_problemsLine = new QLabel(this);
    m_problemsLine->setTextFormat(Qt::PlainText);
    m_problemsLine->setWordWrap(true);
    m_problemsLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_problemsLine->setGeometry(units.ToPixels(item.x, item.y, item.width, item.height));
    // As many of the problems' sentences as the line holds, one at least.
    for (std::size_t listed = std::min(problems.size(), kFormatProblemsListed); listed > 0;
         --listed) {
        m_problemsLine->setText(Translated(ProblemSummary(problems, listed)));
        if (m_problemsLine->heightForWidth(m_problemsLine->width()) <= m_problemsLine->height())
            break;
    }
    const QString all = Translated(ProblemSummary(problems));
    m_problemsLine->setToolTip(all);
    m_problemsLine->setAccessibleName(tr(item.name));
    m_problemsLine->setAccessibleDescription(all);
}

void CSendFormatDlg::OfferPort(const QString& port) {
    m_offeredPort = ToLatin1Text(port);
}

bool CSendFormatDlg::ReadBack() {
    portName = ToLatin1Text(m_portEntry->currentText());
    return true;
}

void CSendFormatDlg::ShowValues() {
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
    portName = m_offeredPort;
    m_progress->setRange(kProgressMinimum, kProgressMaximum);
    m_progress->setValue(kProgressMinimum);
    ShowValues();
    // The focus goes to the first item in tab order, Start.
    return true;
}

void CSendFormatDlg::OnOK() {
    // Enter reaches here only through an enabled Start; anything else that asks for OK while an
    // upload runs must not start another.
    if (!m_start->isEnabled())
        return;
    ReadBack();
    const PortChoice port = ChoosePort(portName);
    m_portInUse.clear();
    m_noAnswerTimer.stop();
    m_status->clear();
    if (port.byNumber)
        m_session.start(port.number);
    else
        m_session.start(port.name);
    // A failure that was reported has enabled Start again; otherwise the wake code is out. After
    // the report the port entry holds the focus with its text selected, so the corrected port can
    // be typed over it and Enter starts again (on Cancel, Enter would close the dialog).
    if (m_start->isEnabled()) {
        m_portEntry->setFocus(Qt::OtherFocusReason);
        m_portEntry->lineEdit()->selectAll();
        return;
    }
    m_portInUse = FromLatin1Text(portName);
    m_wakeCodesSent = 1;
    m_noAnswer = false;
    m_noAnswerTimer.start(m_noAnswerDelay);
    ShowUploadStatus();
}

void CSendFormatDlg::OnSerialEvent() {
    // While waking, every send event writes one more wake code.
    const bool wakeCodeDue =
        m_serial->eventCode() == SerialControl::kSendEvent && m_session.waking();
    m_session.handleSerialEvent();
    if (m_portInUse.isEmpty())
        return;
    // The display's answer ended the upload failed; its box has been shown and closed.
    if (m_session.Failure() && m_start->isEnabled()) {
        ShowFailed(Translated(*m_session.Failure()));
        return;
    }
    if (wakeCodeDue)
        ++m_wakeCodesSent;
    ShowUploadStatus();
}

void CSendFormatDlg::OnNoAnswer() {
    m_noAnswer = true;
    ShowUploadStatus();
}

// Also a network port whose connection could not be made: its upload fails as a lost one does,
// with the reason the failed Start gave before connections were made on the loop.
void CSendFormatDlg::OnLost(const CoreText& reason) {
    if (!isVisible() || m_portInUse.isEmpty() || m_start->isEnabled())
        return; // no upload runs that could have lost its port
    ShowFailed(Translated(reason));
    m_session.Lost(reason);
}

void CSendFormatDlg::ShowFailed(const QString& reason) {
    m_noAnswerTimer.stop();
    m_status->setText(reason);
    // As after a failed Start: the port can be typed over and Enter starts again.
    m_portEntry->setFocus(Qt::OtherFocusReason);
    m_portEntry->lineEdit()->selectAll();
}

void CSendFormatDlg::ShowUploadStatus() {
    QString text;
    if (m_session.StopReceived()) {
        text = RefusedStatus(m_portInUse);
    } else if (m_ports && m_ports->IsConnecting()) {
        // The wake code waits for the connection; the first send event after it comes here.
        text = ConnectingStatus(m_portInUse);
    } else if (m_session.waking()) {
        text = WakingStatus(m_portInUse, m_wakeCodesSent);
        if (m_session.HearsInstrument())
            text += QLatin1Char(' ') + InstrumentStatus(m_portInUse);
        else if (m_noAnswer)
            text += QLatin1Char(' ') + NoAnswerStatus();
    } else {
        // The position has moved past the character that went out last.
        const auto sent = static_cast<std::size_t>(UploadPosition::Value());
        const std::size_t length = m_session.message().size();
        text = sent < length ? SendingStatus(static_cast<int>(sent), static_cast<int>(length))
                             : ConfirmingStatus();
    }
    // Each event rewrites the line; a label repaints only when its text changes.
    if (m_status->text() != text)
        m_status->setText(text);
}

void CSendFormatDlg::OnCancel() {
    // A port that will not close keeps the dialog open, with the reason.
    try {
        m_session.cancel();
    } catch (const SerialError& error) {
        QMessageBox::warning(this, ProgramTitle(), Translated(error.Text()));
        return;
    } catch (const std::exception&) {
        QMessageBox::warning(this, ProgramTitle(), tr("The serial port could not be closed."));
        return;
    }
    TemplateDialog::OnCancel();
}

void CSendFormatDlg::ShowProgress(int value) {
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

void CSendFormatDlg::SetStartEnabled(bool enabled) {
    // A disabled Start passes the focus on; the port entry takes it, where Enter does nothing
    // until Start is enabled again (on Cancel it would end the upload).
    if (!enabled && focusWidget() == m_start)
        m_portEntry->setFocus(Qt::OtherFocusReason);
    m_start->setEnabled(enabled);
    // The port in use stays in the entry until the upload has failed or the dialog closes.
    m_portEntry->SetLocked(!enabled);
}

void CSendFormatDlg::ShowMessageBox(const CoreText& text, const std::string& caption) {
    // The caption is the upload's, marked for translation there.
    QMessageBox box(QMessageBox::Warning, Translated("UploadSession", caption.c_str()),
                    Translated(text), QMessageBox::Ok, this);
    box.exec();
}

// The base's OK, not Start: reads back and ends the modal run with the OK result.
void CSendFormatDlg::EndWithOk() {
    TemplateDialog::OnOK();
}
