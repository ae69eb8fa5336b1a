// A byte stream: the common shape of in-memory buffers, files and the layered streams (LZ4 chunks,
// cipher) that the snapshot passes through. Operations a stream does not offer throw
// NotSupportedException.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velmo {

enum class SeekOrigin : uint8_t { Begin = 0, Current = 1, End = 2 };

class Stream {
public:
    virtual ~Stream() = default;
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    // Reads up to buffer.size() bytes; returns how many were read, 0 only at the end of the data.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(std::span<const uint8_t> buffer) = 0;
    virtual void Flush() = 0;
    // The next byte, or -1 at the end of the data.
    virtual int ReadByte() {
        uint8_t b = 0;
        return Read(std::span(&b, 1)) == 1 ? b : -1;
    }
    virtual void WriteByte(uint8_t value) { Write(std::span(&value, 1)); }

    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
    virtual void SetLength(int64_t length) = 0;

    // Flushes what is pending and releases the stream; further calls do nothing.
    virtual void Dispose() {}

    // Reads until `buffer` is full or the data ends; returns the count read.
    size_t ReadFully(std::span<uint8_t> buffer) {
        size_t total = 0;
        while (total < buffer.size()) {
            size_t n = Read(buffer.subspan(total));
            if (n == 0) break;
            total += n;
        }
        return total;
    }
};

// A growable in-memory stream, readable, writable and seekable.
class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> data) : m_Data(std::move(data)) {}
    explicit MemoryStream(std::span<const uint8_t> data) : m_Data(data.begin(), data.end()) {}

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> buffer) override;
    void Flush() override {}

    int64_t Length() const override { return static_cast<int64_t>(m_Data.size()); }
    int64_t Position() const override { return static_cast<int64_t>(m_Position); }
    void SetPosition(int64_t position) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t length) override;

    const std::vector<uint8_t>& Data() const { return m_Data; }
    std::vector<uint8_t> ToArray() const { return m_Data; }

private:
    std::vector<uint8_t> m_Data;
    size_t m_Position = 0;
};

}  // namespace Velmo
