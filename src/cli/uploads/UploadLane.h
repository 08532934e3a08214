#pragma once

#include "cli/uploads/PortStatus.h"
#include "cli/uploads/PortUpload.h"
#include "format/FormatMessage.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A thread with an event loop of its own that runs some of a run's uploads. Opening a port takes
// its lock file and sets its line; a lane opens its ports one per turn of its loop, so the uploads
// already open go on meanwhile. Each upload's port is closed, and its lock removed, as soon as that
// upload ends.
class UploadLane {
public:
    struct Port {
        std::size_t index; // the run's number for the port, given back with each report
        std::string name;
    };
    struct Report {
        std::size_t index;
        PortStatus status;
    };

    // reportsWaiting is called on the lane's thread once, when the last of its uploads has ended;
    // the reports before wait without a call to be taken.
    UploadLane(std::vector<Port> ports, const FormatMessage& message, std::chrono::seconds timeout,
               std::function<void()> reportsWaiting);
    // Ends every upload that is still going (its port closed) and the thread.
    ~UploadLane();
    UploadLane(const UploadLane&) = delete;
    UploadLane& operator=(const UploadLane&) = delete;

    // From any thread, after a signal: fails every upload that has not ended, its port closed;
    // the ones not started yet are never opened.
    void Interrupt();

    // From any thread: the changes of status since the last call, in order. Each change of an
    // upload's phase is there; of changes within one phase (characters sent) only the latest.
    std::vector<Report> TakeReports();

private:
    void StartNext();
    void Keep(std::size_t at);

    QThread m_thread;
    QObject m_context; // lives on m_thread: what the calls posted to the lane run on
    std::vector<std::unique_ptr<PortUpload>> m_uploads;
    std::vector<std::size_t> m_indices;               // the run's index of each upload
    std::vector<std::optional<UploadPhase>> m_phases; // the phase last reported of each
    std::size_t m_next = 0;
    std::size_t m_going = 0; // uploads that have not ended
    std::function<void()> m_reportsWaiting;

    std::mutex m_reportsMutex;
    std::vector<Report> m_reports;
    std::vector<std::size_t> m_reportOf; // where each upload's latest report is in m_reports
};
