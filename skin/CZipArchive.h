#pragma once
#include <QString>
#include <cstdint>
#include <stdexcept>

struct zip;

// Why one member could not be unpacked.
class CZipException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A skin package opened for reading. Members are unpacked under a folder with their stored
// names; a member that would land outside it, a link or device, and members past the size and
// count caps are refused.
class CZipArchive {
public:
    enum class OpenResult { Ok, NoCentralDirectory, Failed };

    // Files and folders made, together.
    static constexpr int64_t kMaxEntries = 1000;
    static constexpr int64_t kMaxUnpackedBytes = 64ll * 1024 * 1024;
    // Folders a member may lie below.
    static constexpr int kMaxDepth = 16;

    CZipArchive() = default;
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;
    ~CZipArchive() { Close(); }

    OpenResult Open(const QString& path);
    // Closes without writing anything back; harmless when nothing is open.
    void Close();
    bool IsOpen() const { return m_zip != nullptr; }
    int64_t EntryCount() const;
    // The stored name of member index, as the archive holds it.
    QString EntryName(int64_t index) const;
    // Throws CZipException.
    void ExtractEntry(int64_t index, const QString& folder);
    // Why the last open failed, for people reading a log.
    const QString& LastError() const { return m_strError; }

private:
    zip* m_zip = nullptr;
    int64_t m_nUnpacked = 0; // bytes written since the archive was opened
    int64_t m_nMade = 0;     // files and folders made since the archive was opened
    QString m_strError;
};
