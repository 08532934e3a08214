#include "cli/uploads/OpenFileLimit.h"

#include "cli/terminal/CliTexts.h"

#include <QLocale>

#include <sys/resource.h>

namespace {

// Measured: besides its ports pelorin-cli holds about ten files, under AddressSanitizer too; the
// rest is room to spare.
constexpr std::size_t kBesidesPorts = 64;

QString Number(rlim_t value) {
    return QLocale().toString(static_cast<qulonglong>(value));
}

rlim_t OpenFilesForPorts(std::size_t ports) {
    return 2 * ports + kBesidesPorts;
}

} // namespace

std::string RaiseOpenFileLimit(std::size_t ports) {
    const rlim_t needed = OpenFilesForPorts(ports);
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= needed)
        return {};
    const bool hardEnough = limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= needed;
    if (hardEnough) {
        const rlimit raised{needed, limit.rlim_max};
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            return {};
    }
    // A hard limit that allows it but a system that does not (fs.nr_open) leaves the soft one.
    const rlim_t allowed = hardEnough ? limit.rlim_cur : limit.rlim_max;
    return Utf8(CliTexts::tr("%n ports need %1 open files, more than the limit of %2 (ulimit -n); "
                             "nothing was sent",
                             nullptr, static_cast<int>(ports))
                    .arg(Number(needed), Number(allowed)));
}
