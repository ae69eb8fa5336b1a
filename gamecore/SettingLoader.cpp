/*
 * Chooses a source for the game tables from one text and feeds it to the setting context.
 * LoadGameSetting tries the marker, a local folder, a local file and finally a web path, and the
 * first match decides. Folders and web folders are read file by file through a callback that the
 * context calls with each step, while snapshots go in as a single stream. Local files are wrapped
 * in FileReadStream, and web bodies come from the caller's client.
 */
#include "gamecore/SettingLoader.h"

#include <fstream>
#include <system_error>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"

namespace fs = std::filesystem;
using Velmo::Loggers::Logger;

namespace GameCore {

namespace {

// A read-only stream over an open file; the file closes with the stream, also when a load fails.
class FileReadStream final : public Velmo::Stream {
public:
    // The length is measured once, by seeking to the end and back; a file that grows later still
    // reports the old length.
    explicit FileReadStream(const fs::path& path) : m_File(path, std::ios::binary) {
        if (!m_File) throw Velmo::IOException("Cannot open setting file: " + path.string());
        m_File.seekg(0, std::ios::end);
        m_Length = static_cast<int64_t>(m_File.tellg());
        m_File.seekg(0, std::ios::beg);
    }

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return true; }

    size_t Read(std::span<uint8_t> buffer) override {
        if (buffer.empty()) return 0;
        m_File.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        const auto n = m_File.gcount();
        if (m_File.bad()) throw Velmo::IOException("Setting file read failed.");
        // Reaching the end sets the fail flag as well, which would block later reads and seeks, so
        // it is cleared. A 10-byte file read through a 4-byte buffer gives 4, 4, 2 and then 0.
        if (m_File.eof()) m_File.clear();
        m_Position += n;
        return static_cast<size_t>(n);
    }
    void Write(std::span<const uint8_t>) override {
        throw Velmo::NotSupportedException("Stream does not support writing.");
    }
    void Flush() override {}

    int64_t Length() const override { return m_Length; }
    int64_t Position() const override { return m_Position; }
    void SetPosition(int64_t position) override { Seek(position, Velmo::SeekOrigin::Begin); }
    int64_t Seek(int64_t offset, Velmo::SeekOrigin origin) override {
        const int64_t base = origin == Velmo::SeekOrigin::Begin     ? 0
                             : origin == Velmo::SeekOrigin::Current ? m_Position
                                                                    : m_Length;
        // With a length of 100, an offset of -10 from the end gives 90. Only targets below zero
        // are refused; one past the end is accepted.
        const int64_t target = base + offset;
        if (target < 0)
            throw Velmo::IOException("An attempt was made to move the position before the beginning of the stream.");
        // seekg does nothing on a stream in a failed state, so the flags are reset first.
        m_File.clear();
        m_File.seekg(target, std::ios::beg);
        m_Position = target;
        return m_Position;
    }
    void SetLength(int64_t) override { throw Velmo::NotSupportedException("Stream does not support writing."); }

private:
    std::ifstream m_File;
    int64_t m_Length = 0;
    int64_t m_Position = 0;
};

// The error_code overload answers false for a path that is missing or cannot be examined instead
// of throwing, so LoadGameSetting can go on to its next kind of source.
bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Asked for only on the web branches, so local loads work with a null client.
ISettingWebClient& RequireWeb(ISettingWebClient* web, const std::string& path) {
    if (!web) throw Velmo::InvalidOperationException("No web client to fetch the shared setting: " + path);
    return *web;
}

// The base address with "/" and the file name appended to its path part (before any query).
std::string WebFileAddress(const std::string& base, const std::string& fileName) {
    // A base of "root?v=1" with "quest.xml" becomes "root/quest.xml?v=1"; the query stays behind
    // the file name.
    const auto query = base.find_first_of("?#");
    if (query == std::string::npos) return base + "/" + fileName;
    return base.substr(0, query) + "/" + fileName + base.substr(query);
}

}  // namespace

// Local paths are tested before the web prefix, so an existing folder or file whose name starts
// with "http" is read locally.
bool SettingLoader::LoadGameSetting(Velmo::Settings::SettingContext& context, const std::string& settingPath,
                                    ISettingWebClient* web) {
    auto& log = Logger::Instance();
    if (settingPath.empty()) {
        log.Warning("The shared-setting-path argument not assign.");
        return false;
    }
    // The marker must be the entire text; it is not expanded inside a longer path.
    if (settingPath == GuessClientProjectSettingMarker) {
        std::optional<std::string> folder;
        if (!GuessClientProjectSetting(folder))
            throw Velmo::ArgumentException("Try guess client project setting not found");
        log.Notice("Find client project setting folder: " + *folder);
        LoadFolder(context, *folder);
        return true;
    }
    if (IsDirectory(settingPath)) {
        log.Notice("Load shared setting folder: " + settingPath);
        LoadFolder(context, settingPath);
        return true;
    }
    if (IsFile(settingPath)) {
        log.Notice("Load shared setting from local path to serialization file: " + settingPath);
        FileReadStream file(settingPath);
        context.LoadFromSerializeStream(file);
        return true;
    }
    if (!settingPath.starts_with("http"))
        throw Velmo::ArgumentException("Unrecognized setting file path: " + settingPath);
    // The last characters of the text decide, case included: ".dat" means one snapshot, anything
    // else a web folder of XML files.
    if (!settingPath.ends_with(".dat")) {
        log.Notice("Load shared setting from web path to xml files: " + settingPath);
        // The client is checked before the context starts loading. The callback borrows it and
        // settingPath by reference, so it must not be kept beyond this call.
        ISettingWebClient& client = RequireWeb(web, settingPath);
        context.LoadFromXmlFiles([&](const Velmo::Settings::LoadXmlFileStep& step) {
            // The body stays owned here until its XML has been read, and is released before the
            // next file is fetched.
            std::unique_ptr<Velmo::Stream> body = client.Get(WebFileAddress(settingPath, step.FileName));
            step.LoadXmlStream(*body);
        });
        return true;
    }
    log.Notice("Load shared setting from web path to serialization file: " + settingPath);
    std::unique_ptr<Velmo::Stream> body = RequireWeb(web, settingPath).Get(settingPath);
    context.LoadFromSerializeStream(*body);
    return true;
}

void SettingLoader::LoadFolder(Velmo::Settings::SettingContext& context, const std::string& folder) {
    if (!IsDirectory(folder)) throw Velmo::ArgumentException("Argument shared-setting-path not found: " + folder);
    context.LoadFromXmlFiles([&](const Velmo::Settings::LoadXmlFileStep& step) {
        // A table file missing from the folder makes this constructor throw an IOException, which
        // ends the load.
        FileReadStream file(fs::path(folder) / step.FileName);
        step.LoadXmlStream(file);
    });
}

// Started in /work/server/bin, it tries that folder, then /work/server, /work and the root, and
// the nearest match wins. On false, path is reset and must not be dereferenced. An unreadable
// working directory also gives false, because the loop is then never entered.
bool SettingLoader::GuessClientProjectSetting(std::optional<std::string>& path) {
    std::error_code ec;
    fs::path directory = fs::current_path(ec);
    while (!ec && !directory.empty()) {
        const std::string candidate = PathCombine({directory.string(), "client", "Assets", "Resources", "setting"});
        if (IsDirectory(candidate)) {
            path = candidate;
            return true;
        }
        fs::path parent = directory.parent_path();
        if (parent == directory) break;  // the root has no parent
        directory = std::move(parent);
    }
    path.reset();
    return false;
}

// Uses the platform's own separator. An empty last part leaves a separator at the end, and no
// parts at all give an empty string.
std::string SettingLoader::PathCombine(std::initializer_list<std::string_view> subs) {
    fs::path result;
    for (std::string_view sub : subs) result /= fs::path(sub);
    return result.string();
}

}  // namespace GameCore
