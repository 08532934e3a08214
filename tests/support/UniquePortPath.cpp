#include "support/UniquePortPath.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

UniquePortPath::UniquePortPath(const std::string& device) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelorin-port-XXXXXX";
    std::vector<char> folder(pattern.begin(), pattern.end());
    folder.push_back('\0');
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for the port's name");
    m_folder = folder.data();
    // Reachable by every user, as /dev is: tests that open the port as an ordinary user need it.
    ::chmod(m_folder.c_str(), 0755);
    m_path = m_folder + "/port";
    if (::symlink(device.c_str(), m_path.c_str()) != 0) {
        ::rmdir(m_folder.c_str());
        throw std::runtime_error("cannot link " + m_path + " to " + device);
    }
}

UniquePortPath::~UniquePortPath() {
    ::unlink(m_path.c_str());
    ::rmdir(m_folder.c_str());
}
