// Gives each running process of a named group a small unique number (1 to 254) by holding an
// exclusive lock on a file "<id>.lock" in a folder of that name under the temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Velmo::Utilities {

class FileLockInstanceCounter {
public:
    // The lowest free number of the group. An empty name throws ArgumentException; IOException
    // "Can't create lock file" when all 254 are taken.
    static FileLockInstanceCounter Get(std::string_view name);

    FileLockInstanceCounter(FileLockInstanceCounter&& other) noexcept;
    FileLockInstanceCounter& operator=(FileLockInstanceCounter&& other) noexcept;
    FileLockInstanceCounter(const FileLockInstanceCounter&) = delete;
    FileLockInstanceCounter& operator=(const FileLockInstanceCounter&) = delete;
    ~FileLockInstanceCounter() { Dispose(); }

    uint8_t InstanceId() const { return m_InstanceId; }
    // Deletes the lock file and releases the number; later calls do nothing.
    void Dispose();

private:
    FileLockInstanceCounter(uint8_t id, int fd, std::filesystem::path path)
        : m_InstanceId(id), m_Fd(fd), m_Path(std::move(path)) {}

    uint8_t m_InstanceId = 0;
    int m_Fd = -1;
    std::filesystem::path m_Path;
};

}  // namespace Velmo::Utilities
