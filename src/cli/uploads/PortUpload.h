#pragma once

#include "cli/uploads/PortStatus.h"
#include "cli/uploads/SessionSerialControl.h"
#include "format/FormatMessage.h"
#include "transfer/UploadOwner.h"
#include "transfer/UploadSession.h"
#include "transfer/ports/PortControl.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// The upload of one message to the display on one port, with the Send Format dialog's
// conversation, on the thread's event loop beside any number of others. It fails when the
// display does not answer in time or refuses the upload; the port is closed then, and as soon
// as the display has said "Done".
class PortUpload final : private UploadOwner {
public:
    // changed is called after every change of Status().
    PortUpload(std::string port, const FormatMessage& message, std::chrono::seconds timeout,
               std::function<void()> changed);
    ~PortUpload() override;
    PortUpload(const PortUpload&) = delete;
    PortUpload& operator=(const PortUpload&) = delete;

    // Opens the port named as in the dialog's port entry and writes the wake code.
    void Start();
    // Closes the port if it is open and fails the upload with the reason, unless it has ended:
    // interrupted, or cut when characters of the message went out.
    void Stop(const QString& reason);
    // The same after a signal, saying how many characters of the message went out, if any.
    void Interrupt();

    const PortStatus& Status() const { return m_status; }

private:
    void OnSerialEvent();
    void FollowSession();
    // Ends the upload failed, unless it has ended.
    void End(const QString& reason, UploadOutcome outcome);
    void Fail(const QString& reason, UploadOutcome outcome);
    std::size_t SentCharacters() const;
    void RestartTimer();

    // The upload's requests of its owner.
    void ShowProgress(int value) override;
    void SetStartEnabled(bool enabled) override;
    void ShowMessageBox(const CoreText& text, const std::string& caption) override;
    void EndWithOk() override;

    PortControl m_port;
    SessionSerialControl m_serial;
    UploadSession m_session;
    std::int32_t m_position = 0; // this upload's own position, whatever the others do
    std::chrono::seconds m_timeout;
    QTimer m_answerTimer;
    std::chrono::steady_clock::time_point m_answerDue; // the timer's end, moved by each answer
    // The timer runs; kept here, since asking the timer at every answer costs a look at its
    // private data, most often not in the processor's cache with hundreds of ports.
    bool m_answerTimerOn = false;
    PortStatus m_status;
    std::function<void()> m_changed;
    bool m_connecting = false; // a network port's connection is not made yet
};
