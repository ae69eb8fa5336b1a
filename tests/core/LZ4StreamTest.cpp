/*
 * Tests a stream that cuts what is written into blocks and writes each to an inner stream as a
 * chunk, compressed where that saves space, and that reads such chunks back. Compress and
 * Decompress run whole arrays through it, while Chunks parses the output on its own, so the format
 * is checked apart from the reader. A chunk is a row of varints, the flags, the length and for
 * compressed data the stored length, followed by the bytes. Further tests build chunks by hand to
 * reach errors the writer would not produce, and cover flushing, size limits, unsupported calls
 * and ownership of the inner stream.
 */
#include "core/LZ4/LZ4Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "core/LZ4/LZ4Codec.h"
#include "core/System/Errors.h"

namespace Velmo::LZ4 {
namespace {

using Bytes = std::vector<uint8_t>;

class CountingStream : public MemoryStream {
public:
    using MemoryStream::MemoryStream;
    // Only counts and does not call the base version, so the data written can still be read after
    // the outer stream has disposed of this one.
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

Bytes Compress(const Bytes& data, int blockSize, LZ4StreamFlags flags = LZ4StreamFlags::None) {
    MemoryStream out;
    {
        // The inner scope matters: the last block is written when the stream is destroyed, and
        // that must happen before out is copied.
        LZ4Stream s(out, LZ4StreamMode::Compress, flags, blockSize);
        s.Write(data);
    }
    return out.ToArray();
}

// The read size sets how many bytes are asked for at a time, independent of the block size, so
// reads can end in the middle of a chunk.
Bytes Decompress(const Bytes& stream, size_t readSize = 4096, LZ4StreamFlags flags = LZ4StreamFlags::None,
                 int blockSize = LZ4Stream::DefaultBlockSize) {
    MemoryStream in(stream);
    LZ4Stream s(in, LZ4StreamMode::Decompress, flags, blockSize);
    Bytes out, chunk(readSize);
    while (size_t n = s.Read(chunk)) out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(n));
    return out;
}

Bytes Text(size_t n) {
    std::string s;
    while (s.size() < n) s += "ItemData{Xid=" + std::to_string(s.size() % 89) + "},";
    s.resize(n);
    return Bytes(s.begin(), s.end());
}

Bytes RandomBytes(size_t n) {
    std::mt19937 gen(7);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(gen());
    return b;
}

// Reads a varint at `at`, advancing it.
uint64_t VarInt(const Bytes& b, size_t& at) {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t x = b.at(at++);
        // Each byte adds seven bits, lowest group first, and its top bit says that another
        // follows. 1000 is E8 07: 0x68 is 104, plus 7 shifted left by seven, 896.
        v |= static_cast<uint64_t>(x & 0x7F) << shift;
        if (!(x & 0x80)) return v;
    }
}

// In flags, bit 0 marks compressed data and bit 1 records that high compression was used.
struct Chunk {
    uint64_t flags, length, stored;
};

std::vector<Chunk> Chunks(const Bytes& b) {
    std::vector<Chunk> out;
    for (size_t at = 0; at < b.size();) {
        Chunk c{};
        c.flags = VarInt(b, at);
        c.length = VarInt(b, at);
        // Raw chunks carry no third number, because their stored size is the length itself.
        // Reading one regardless would take the first data byte for a size.
        c.stored = (c.flags & 1) ? VarInt(b, at) : c.length;
        at += c.stored;
        out.push_back(c);
    }
    return out;
}

template <class E, class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(no error)";
}

// 40 splits into 16, 16 and a remainder of 8, which is written as a shorter chunk without padding.
TEST(LZ4StreamTest, FortyBytesInSixteenByteBlocksMakeThreeChunks) {
    Bytes data = Text(40);
    Bytes stream = Compress(data, 16);
    auto chunks = Chunks(stream);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].length, 16u);
    EXPECT_EQ(chunks[1].length, 16u);
    EXPECT_EQ(chunks[2].length, 8u);
    EXPECT_EQ(Decompress(stream), data);
}

TEST(LZ4StreamTest, ChunkKinds) {
    // Compressible data is stored compressed, incompressible data raw; the high-compression switch
    // only adds its informational bit.
    struct Case {
        Bytes data;
        LZ4StreamFlags flags;
        uint64_t expectedFlags;
    } cases[] = {
        {Bytes(1000, 0), LZ4StreamFlags::None, 1},
        {Bytes(1000, 0), LZ4StreamFlags::HighCompression, 3},
        {RandomBytes(1000), LZ4StreamFlags::None, 0},
        {RandomBytes(1000), LZ4StreamFlags::HighCompression, 2},
    };
    for (const Case& c : cases) {
        Bytes stream = Compress(c.data, 4096, c.flags);
        auto chunks = Chunks(stream);
        ASSERT_EQ(chunks.size(), 1u);
        EXPECT_EQ(chunks[0].flags, c.expectedFlags);
        EXPECT_EQ(chunks[0].length, 1000u);
        // For a raw chunk the parser sets stored to the length, 1000, so the size check makes
        // sense for compressed ones alone.
        if (c.expectedFlags & 1) {
            EXPECT_LT(chunks[0].stored, 100u);
        }
        EXPECT_EQ(Decompress(stream), c.data);
    }
}

TEST(LZ4StreamTest, RoundTrips) {
    // 16 and 17 bytes are exactly one smallest block and one byte more; the last input leaves five
    // bytes after three full mebibytes.
    const Bytes inputs[] = {
        Bytes{}, Bytes{42}, Text(16), Text(17), Text(100000), RandomBytes(5000), Text(3 * 0x100000 + 5)};
    for (const Bytes& data : inputs) {
        for (int block : {16, 1000, LZ4Stream::DefaultBlockSize}) {
            for (size_t readSize : {size_t{1}, size_t{7}, size_t{65536}}) {
                // Leaves out the three-megabyte input for 16-byte blocks and for single-byte
                // reads, which would mean hundreds of thousands of chunks or millions of calls.
                if (data.size() > 200000 && (block < 1000 || readSize < 7)) continue;
                Bytes stream = Compress(data, block);
                EXPECT_EQ(Decompress(stream, readSize, LZ4StreamFlags::None, block), data)
                    << data.size() << " bytes, block " << block << ", reads of " << readSize;
            }
        }
    }
    // Unlike the codec, which writes a header for empty input, the stream writes nothing at all.
    EXPECT_TRUE(Compress({}, 16).empty());
}

TEST(LZ4StreamTest, SmallBlockSizesAreRaisedToSixteen) {
    MemoryStream out;
    // Asks for blocks of 1 byte and gets 16, so the 20 bytes below make chunks of 16 and 4.
    LZ4Stream s(out, LZ4StreamMode::Compress, LZ4StreamFlags::None, 1);
    EXPECT_EQ(s.BlockSize(), 16);
    s.Write(Text(20));
    s.Flush();
    auto chunks = Chunks(out.Data());
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].length, 16u);
}

TEST(LZ4StreamTest, FlushWritesThePendingChunkOnlyOnce) {
    MemoryStream out;
    LZ4Stream s(out, LZ4StreamMode::Compress, LZ4StreamFlags::None, 16);
    s.Write(Text(16));
    EXPECT_TRUE(out.Data().empty());  // a full block waits for more bytes
    s.Flush();
    size_t afterFlush = out.Data().size();
    // The chunk holds the 16 bytes and its header, so it must be longer than the input.
    EXPECT_GT(afterFlush, 16u);
    s.Flush();
    // Neither the second flush nor disposing may write an empty chunk when nothing is pending.
    s.Dispose();
    EXPECT_EQ(out.Data().size(), afterFlush);
    EXPECT_EQ(Decompress(out.Data()), Text(16));
}

TEST(LZ4StreamTest, ByteReadsAndWrites) {
    MemoryStream out;
    {
        LZ4Stream s(out, LZ4StreamMode::Compress, false, 16);
        for (uint8_t b : Text(33)) s.WriteByte(b);
    }
    MemoryStream in(out.Data());
    LZ4Stream s(in, LZ4StreamMode::Decompress, false, 16);
    Bytes back;
    // ReadByte returns an int so that -1 can mark the end without clashing with the byte 0xFF.
    for (int b; (b = s.ReadByte()) >= 0;) back.push_back(static_cast<uint8_t>(b));
    EXPECT_EQ(back, Text(33));
    // The end is lasting: further calls keep reporting it, as -1 for single bytes and as 0 for
    // arrays.
    EXPECT_EQ(s.ReadByte(), -1);
    Bytes buf(4);
    EXPECT_EQ(s.Read(buf), 0u);
}

TEST(LZ4StreamTest, InteractiveReadReturnsAfterOneChunk) {
    // The stream holds two chunks of 16 bytes and the buffer has room for both. By default Read
    // goes on until the buffer is full; with InteractiveRead it returns what the first chunk gave,
    // which suits a source that may block.
    Bytes stream = Compress(Text(32), 16);
    for (auto [flags, expected] :
         {std::pair{LZ4StreamFlags::InteractiveRead, size_t{16}}, {LZ4StreamFlags::None, size_t{32}}}) {
        MemoryStream in(stream);
        LZ4Stream s(in, LZ4StreamMode::Decompress, flags, 16);
        Bytes buf(32);
        EXPECT_EQ(s.Read(buf), expected);
    }
}

TEST(LZ4StreamTest, EmptyChunksAreSkipped) {
    // An empty raw chunk (flags 0, length 0), an empty compressed one (flags 1, length 0, stored
    // 0), then a raw chunk of three bytes. If an empty chunk ended the read, it would look like
    // the end of the stream and abc would be lost.
    Bytes stream = {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c'};
    EXPECT_EQ(Decompress(stream), (Bytes{'a', 'b', 'c'}));
}

TEST(LZ4StreamTest, MalformedStreamsAreRejected) {
    Bytes zeros(100, 0);
    Bytes block(100);
    int c = LZ4Codec::EncodeFast(zeros, block);
    ASSERT_GT(c, 0);
    block.resize(static_cast<size_t>(c));
    // Writes each header number as a single byte, which is a valid varint only below 128; 100 and
    // the small size of the packed zeros both fit.
    auto compressedChunk = [&](uint8_t flags, uint8_t length, uint8_t stored) {
        Bytes b(3 + block.size());
        b[0] = flags;
        b[1] = length;
        b[2] = stored;
        std::copy(block.begin(), block.end(), b.begin() + 3);
        return b;
    };
    const std::string end = "Unexpected end of stream";
    Bytes truncated = compressedChunk(1, 100, static_cast<uint8_t>(c));
    truncated.pop_back();
    // The end of the stream is fine between chunks but an error anywhere inside one. 0x80 and 0x85
    // have the top bit set and so promise a byte that never comes. The last case has all its
    // bytes, but a stored size of 3 for a length of 2 is refused with the same error.
    struct Case {
        const char* name;
        Bytes stream;
        std::string message;
    } eosCases[] = {
        {"end inside the flags", {0x80}, end},
        {"end before the length", {0x00}, end},
        {"end inside the length", {0x00, 0x85}, end},
        {"end before the stored length", {0x01, 0x05}, end},
        {"end inside raw data", {0x00, 0x05, 'a', 'b'}, end},
        {"end inside compressed data", truncated, end},
        {"stored longer than uncompressed", {0x01, 0x02, 0x03, 1, 2, 3}, end},
    };
    for (const Case& k : eosCases)
        EXPECT_EQ(ErrorOf<EndOfStreamException>([&] { Decompress(k.stream); }), k.message) << k.name;

    // 0x05 is the compressed bit plus bit 2, which belongs to the pass count.
    EXPECT_EQ(ErrorOf<NotSupportedException>([&] { Decompress(compressedChunk(0x05, 100, static_cast<uint8_t>(c))); }),
              "Chunks with multiple passes are not supported.");
    // The block decodes to 100 bytes, so a header that claims 99 must fail and not deliver a
    // shortened result.
    EXPECT_EQ(ErrorOf<ArgumentException>([&] { Decompress(compressedChunk(0x01, 99, static_cast<uint8_t>(c))); }),
              "LZ4 block is corrupted, or invalid length has been given.");
    // Bit 1 is informational, so the same block decodes whether or not it is set.
    EXPECT_EQ(Decompress(compressedChunk(0x03, 100, static_cast<uint8_t>(c))), zeros);

    // A chunk longer than the ceiling is refused before anything is allocated for it.
    Bytes huge = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    EXPECT_EQ(ErrorOf<FormatException>([&] { Decompress(huge); }),
              "LZ4 chunk of 4294967295 bytes exceeds the limit of 1048576 bytes");
    // Ten groups of seven bits already cover 64 bits, so an eleventh continuation byte cannot
    // belong to a valid number.
    Bytes tooLong(11, 0xFF);
    EXPECT_NE(ErrorOf<FormatException>([&] { Decompress(tooLong); }), "(no error)");
}

TEST(LZ4StreamTest, TheCeilingFollowsTheConfigurationAndTheBlockSize) {
    Bytes data = Text(3000);
    Bytes stream = Compress(data, 3000);
    MemoryStream in(stream);
    // The last argument is the ceiling: 2999 refuses a chunk of 3000 bytes. Below, a ceiling of 16
    // with a block size of 3000 accepts it, so the larger of the two applies and a reader can take
    // chunks of its own block size.
    LZ4Stream narrow(in, LZ4StreamMode::Decompress, LZ4StreamFlags::None, 16, 2999);
    Bytes buf(3000);
    EXPECT_THROW(narrow.Read(buf), FormatException);
    MemoryStream in2(stream);
    LZ4Stream wide(in2, LZ4StreamMode::Decompress, LZ4StreamFlags::None, 3000, 16);
    EXPECT_EQ(wide.Read(buf), 3000u);
}

TEST(LZ4StreamTest, UnsupportedOperations) {
    MemoryStream inner;
    LZ4Stream writer(inner, LZ4StreamMode::Compress);
    LZ4Stream reader(inner, LZ4StreamMode::Decompress);
    Bytes buf(4);
    struct Case {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { writer.Read(buf); }, "Operation 'Read' is not supported"},
        {[&] { writer.ReadByte(); }, "Operation 'Read' is not supported"},
        {[&] { reader.Write(buf); }, "Operation 'Write' is not supported"},
        {[&] { reader.WriteByte(1); }, "Operation 'Write' is not supported"},
        {[&] { reader.Seek(0, SeekOrigin::Begin); }, "Operation 'Seek' is not supported"},
        {[&] { writer.SetPosition(0); }, "Operation 'SetPosition' is not supported"},
        {[&] { writer.SetLength(0); }, "Operation 'SetLength' is not supported"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf<NotSupportedException>(c.call), c.message);
    // Length and Position answer -1 and do not throw, unlike the calls in the table.
    EXPECT_EQ(writer.Length(), -1);
    EXPECT_EQ(reader.Position(), -1);
    EXPECT_FALSE(writer.CanRead());
    EXPECT_TRUE(writer.CanWrite());
    EXPECT_TRUE(reader.CanRead());
    EXPECT_FALSE(reader.CanSeek());
}

TEST(LZ4StreamTest, DisposeReleasesTheInnerStreamUnlessIsolated) {
    for (auto [flags, expected] : {std::pair{LZ4StreamFlags::None, 1}, {LZ4StreamFlags::IsolateInnerStream, 0}}) {
        CountingStream inner;
        {
            LZ4Stream s(inner, LZ4StreamMode::Compress, flags, 16);
            s.Write(Text(5));
            s.Dispose();
            // Disposing twice and then leaving the scope must still count as one release of the
            // inner stream.
            s.Dispose();
            EXPECT_THROW(s.Write(Text(1)), InvalidOperationException);
        }
        EXPECT_EQ(inner.disposed, expected);
        // The pending five bytes are written in both modes; the isolating flag changes only
        // whether the inner stream is disposed of.
        EXPECT_EQ(Decompress(inner.Data()), Text(5));
    }
}

}  // namespace
}  // namespace Velmo::LZ4
