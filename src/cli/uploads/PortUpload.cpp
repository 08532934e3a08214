#include "cli/uploads/PortUpload.h"

#include "cli/terminal/CliTexts.h"
#include "text/Latin1Text.h"

#include "transfer/InstrumentOutput.h"
#include "transfer/PortMapping.h"
#include "transfer/UploadPositionScope.h"
#include "transfer/UploadTexts.h"
#include "translations/TranslatedText.h"

#include <exception>
#include <utility>

namespace {

// A failure of the port in the user's language.
QString Why(const std::exception& error) {
    if (const auto* serial = dynamic_cast<const SerialError*>(&error))
        return Translated(serial->Text());
    return QString::fromUtf8(error.what());
}

} // namespace

PortUpload::PortUpload(std::string port, const FormatMessage& message, std::chrono::seconds timeout,
                       std::function<void()> changed)
    // The pause after "Ready" holds this port's writes back; the loop goes on serving the others.
    : m_serial(m_port),
      m_session(m_serial, *this, message,
                [this](std::chrono::milliseconds pause) { m_serial.HoldWrites(pause); }),
      m_timeout(timeout), m_changed(std::move(changed)) {
    m_status.port = std::move(port);
    m_status.total = message.size();
    m_answerTimer.setSingleShot(true);
    // A coarse timer may end the wait up to 5 % early; "after N s" must never come sooner.
    m_answerTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_answerTimer, &QTimer::timeout, [this] {
        // An answer since the timer was set moved the time on: wait for the rest of it.
        const auto left = m_answerDue - std::chrono::steady_clock::now();
        if (left > left.zero()) {
            m_answerTimer.start(std::chrono::ceil<std::chrono::milliseconds>(left));
            return;
        }
        m_answerTimerOn = false;
        // Frames heard instead of answers say more than the silence does; a device server that
        // never confirmed the line kept every word from the display.
        if (m_port.IsConnecting())
            End(CliTexts::tr("the device server did not confirm the line for %1 within %n s; "
                             "nothing reached the display",
                             nullptr, static_cast<int>(m_timeout.count()))
                    .arg(FromLatin1Text(m_status.port)),
                UploadOutcome::NotOpened);
        else if (m_session.waking() && m_session.HearsInstrument())
            End(QCoreApplication::translate("InstrumentOutput", kInstrumentPortText)
                    .arg(FromLatin1Text(m_status.port)),
                UploadOutcome::NoAnswer);
        else
            End(CliTexts::tr("no answer from the display on %1 after %2 s")
                    .arg(FromLatin1Text(m_status.port), QString::number(m_timeout.count())),
                UploadOutcome::NoAnswer);
    });
    m_session.SetHeldBack([this] { return m_serial.HeldCharacters() > 0; });
    m_serial.SetEventHandler([this] { OnSerialEvent(); });
    // A device unplugged or a connection dropped ends the upload at once, not at the timeout. A
    // network port whose connection could not be made fails as a failed start does, with the
    // port named after the reason.
    m_port.SetLostHandler([this](const CoreText& message) {
        if (m_status.Finished())
            return;
        if (std::exchange(m_connecting, false))
            m_session.Lost(message);
        else
            End(Translated(message), UploadOutcome::Lost);
    });
}

// The upload must not hear of events once it is going; the port closes with m_port.
PortUpload::~PortUpload() {
    m_serial.SetEventHandler({});
    m_port.SetLostHandler({});
}

void PortUpload::Start() {
    RestartTimer();
    const PortChoice choice = ChoosePort(m_status.port);
    if (choice.byNumber)
        m_session.start(choice.number);
    else
        m_session.start(choice.name);
    m_connecting = m_port.IsConnecting();
    if (m_connecting)
        m_status.phase = UploadPhase::Connecting;
    // A failure without a description leaves the upload unable to go on, as the dialog's
    // disabled Start does; here it still gets a message.
    if (!m_status.Finished() && !m_serial.isOpen())
        Fail(CliTexts::tr("cannot open %1").arg(FromLatin1Text(m_status.port)),
             UploadOutcome::NotOpened);
    else
        m_changed();
}

void PortUpload::Stop(const QString& reason) {
    End(reason, StoppedOutcome(SentCharacters()));
}

void PortUpload::End(const QString& reason, UploadOutcome outcome) {
    if (m_status.Finished())
        return;
    Fail(reason, outcome);
}

void PortUpload::Interrupt() {
    const std::size_t sent = SentCharacters();
    Stop(sent == 0 ? CliTexts::tr("interrupted before any character of the format went out: the "
                                  "display's format is unchanged; the port is closed")
                   : CliTexts::tr("interrupted, the format cut after %1 of %n characters; the "
                                  "port is closed",
                                  nullptr, static_cast<int>(m_status.total))
                         .arg(sent));
}

// The count while waking is of wake codes; characters held back by the pause after "Ready" have
// not gone out.
std::size_t PortUpload::SentCharacters() const {
    if (m_position <= 0 || m_session.waking())
        return 0;
    const auto written = static_cast<std::size_t>(m_position);
    const std::size_t held = m_serial.HeldCharacters();
    return written > held ? written - held : 0;
}

void PortUpload::OnSerialEvent() {
    if (m_status.Finished())
        return;
    // Events come once the line is up.
    m_connecting = false;
    const bool receive = m_serial.eventCode() == SerialControl::kReceiveEvent;
    const std::string before = m_session.receiveBuffer();
    m_serial.ForgetRead();
    {
        UploadPositionScope own(m_position);
        m_session.handleSerialEvent();
    }
    if (m_status.Finished())
        return;
    if (receive && FindFirstMarker(before + m_serial.Read()) == UploadMarker::Stop) {
        Fail(CliTexts::tr("the display on %1 refused the upload (*)")
                 .arg(FromLatin1Text(m_status.port)),
             UploadOutcome::Refused);
        return;
    }
    // Until "Ready" the time counts from the start; after it, from the last answer.
    if (receive && !m_session.waking())
        RestartTimer();
    FollowSession();
}

void PortUpload::FollowSession() {
    const PortStatus before = m_status;
    const auto sent = static_cast<std::size_t>(m_position < 0 ? 0 : m_position);
    if (m_session.waking()) {
        m_status.phase = UploadPhase::Waking;
        m_status.sent = 0;
    } else if (sent >= m_status.total) {
        m_status.phase = UploadPhase::AwaitingDone;
        m_status.sent = m_status.total;
    } else {
        m_status.phase = UploadPhase::Sending;
        m_status.sent = sent;
    }
    if (m_status.phase != before.phase || m_status.sent != before.sent)
        m_changed();
}

void PortUpload::Fail(const QString& reason, UploadOutcome outcome) {
    m_answerTimer.stop();
    m_answerTimerOn = false;
    m_status.phase = UploadPhase::Failed;
    m_status.reason = reason;
    m_status.outcome = outcome;
    m_status.sent = SentCharacters();
    try {
        m_session.cancel();
    } catch (const std::exception& error) {
        m_status.reason += CliTexts::tr("; the port could not be closed: %1").arg(Why(error));
    }
    m_changed();
}

// Answers come every few milliseconds; moving the due time is cheaper than setting the timer
// anew each time, which the timer catches up with when it fires.
void PortUpload::RestartTimer() {
    m_answerDue = std::chrono::steady_clock::now() + m_timeout;
    if (!m_answerTimerOn)
        m_answerTimer.start(m_timeout);
    m_answerTimerOn = true;
}

// The board shows the characters sent, not the dialog's bar, which also moves while waking.
void PortUpload::ShowProgress(int) {}

void PortUpload::SetStartEnabled(bool) {}

// A failed start asks for a message box, its text naming the device, the system's reason and what
// to do, as the dialog shows it; so does a transfer that cannot end exact.
void PortUpload::ShowMessageBox(const CoreText& text, const std::string&) {
    const std::size_t sent = SentCharacters();
    Fail(Translated(text), sent > 0 ? UploadOutcome::Cut : UploadOutcome::NotOpened);
}

// The port closes, and its lock goes, at once: others may be waiting to open it, and with
// many ports the closes would otherwise all come after the last "Done".
void PortUpload::EndWithOk() {
    m_answerTimer.stop();
    m_answerTimerOn = false;
    m_status.phase = UploadPhase::Done;
    m_status.sent = m_status.total;
    try {
        m_session.cancel();
    } catch (const std::exception& error) {
        // The display has the format: the record keeps it as done.
        m_status.phase = UploadPhase::Failed;
        m_status.reason = CliTexts::tr("the format was sent, but the port could not be closed: %1")
                              .arg(Why(error));
    }
    m_changed();
}
