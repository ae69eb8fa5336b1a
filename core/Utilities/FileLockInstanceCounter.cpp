#include "core/Utilities/FileLockInstanceCounter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

// Opens and locks the file without blocking; the error text when it is held or cannot be opened.
// A holder deletes its file before closing it, so a lock won on a file that has meanwhile been
// deleted or replaced is worthless: it is dropped and the path tried again.
int TryLock(const std::filesystem::path& path, std::string& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = std::strerror(errno);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = std::strerror(errno);
            ::close(fd);
            return -1;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    error = "the lock file keeps being replaced";
    return -1;
}

}  // namespace

FileLockInstanceCounter FileLockInstanceCounter::Get(std::string_view name) {
    if (name.empty()) throw ArgumentException("name is a null or empty string", "name");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / std::string(name);
    for (int id = 1; id <= 254; ++id) {
        const std::filesystem::path path = folder / (std::to_string(id) + ".lock");
        std::string error;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const int fd = ec ? -1 : TryLock(path, error);
        if (ec) error = ec.message();
        if (fd >= 0) {
            std::cout << "Take id " << id << " success." << std::endl;
            return FileLockInstanceCounter(static_cast<uint8_t>(id), fd, path);
        }
        std::cout << "Take id " << id << " fail: " << error << std::endl;
    }
    throw IOException("Can't create lock file");
}

FileLockInstanceCounter::FileLockInstanceCounter(FileLockInstanceCounter&& other) noexcept
    : m_InstanceId(other.m_InstanceId), m_Fd(other.m_Fd), m_Path(std::move(other.m_Path)) {
    other.m_Fd = -1;
}

FileLockInstanceCounter& FileLockInstanceCounter::operator=(FileLockInstanceCounter&& other) noexcept {
    if (this != &other) {
        Dispose();
        m_InstanceId = other.m_InstanceId;
        m_Fd = other.m_Fd;
        m_Path = std::move(other.m_Path);
        other.m_Fd = -1;
    }
    return *this;
}

void FileLockInstanceCounter::Dispose() {
    if (m_Fd < 0) return;
    // Deleted while still locked, so that no other process can win the lock on this file and
    // then lose it to a newly created one. A file that cannot be deleted is merely reused by the
    // next taker once closed.
    std::error_code ec;
    std::filesystem::remove(m_Path, ec);
    ::close(m_Fd);
    m_Fd = -1;
}

}  // namespace Velmo::Utilities
