#pragma once

#include <string>

// A name for a pseudo-terminal that no other process uses: a symbolic link in a temporary folder
// of this process's own, pointing at the device. The serial layer names its lock file after the
// name it opens, and pty numbers are reused quickly between processes, so ports opened through
// /dev/pts/N would share locks with whatever test happens to hold N a moment later. Removed with
// the object.
class UniquePortPath {
public:
    explicit UniquePortPath(const std::string& device);
    ~UniquePortPath();
    UniquePortPath(const UniquePortPath&) = delete;
    UniquePortPath& operator=(const UniquePortPath&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
};
