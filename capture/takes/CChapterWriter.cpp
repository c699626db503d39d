/*
 * Puts a take's chapters into its finished MP3, FLAC, Ogg or WAV file, reads cue points back from
 * a WAV, and writes a label file beside a take. PutIn picks the writer by format key; each one
 * walks the container's headers, sorts out chapters written earlier and adds the pieces
 * CChapterPieces builds. Where the new headers fit the room of the old, they are overwritten in
 * place and the sound does not move. Otherwise Replace writes a whole new copy and renames it over
 * the take, after which the caller's descriptor still refers to the old file. WAV chapters follow
 * the sound and so are written in place.
 */
#include "capture/takes/CChapterWriter.h"

#include "capture/takes/ByteOrder.h"
#include "capture/takes/CChapterPieces.h"
#include "capture/takes/CContainerMender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <ogg/ogg.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ByteOrder::BE24;
using ByteOrder::LE32;
using ByteOrder::LE64;
using ByteOrder::PutLE32;
using ByteOrder::PutLE64;
using ByteOrder::PutBE32;
using ByteOrder::SyncSafe;
using ByteOrder::FromSyncSafe;
using Bytes = std::vector<uint8_t>;

// To be called before anything else that may set errno, such as close or unlink.
QString Errno() { return QString::fromLocal8Bit(strerror(errno)); }

// Reads at an absolute offset without moving the file's position. On a short read it returns false
// and leaves out only as long as what was read, so a caller must check the result, or the size,
// before indexing.
bool ReadAt(int fd, Bytes& out, size_t size, off_t at)
{
    out.resize(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, out.data() + got, size - got, at + off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    out.resize(got);
    return got == size;
}

// All of data, at `at` or, without it, where the file stands.
bool WriteWhole(int fd, const void* data, size_t size, std::optional<off_t> at = std::nullopt)
{
    // A short write is no failure: the loop goes on with the remainder. Without an offset the
    // file's own position advances, which lets the writers given to Replace put one piece after
    // another.
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = at ? ::pwrite(fd, p, size, *at) : ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
        if (at)
            *at += n;
    }
    return true;
}

// The rest of in from at, appended to out, in the kernel where it can.
bool CopyFrom(int in, off_t at, int out)
{
    struct stat st;
    if (::fstat(in, &st) != 0)
        return false;
    off_t from = at;
    while (from < st.st_size) {
        // The kernel advances from itself, while the null offset makes it write at out's position
        // and move that along. So the copy by hand below can take over midway with nothing lost or
        // doubled.
        const ssize_t n = ::copy_file_range(in, &from, out, nullptr, size_t(st.st_size - from), 0);
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        // The input ended before the size measured above. Reporting failure keeps Replace from
        // putting a shortened copy in the take's place.
        if (n == 0)
            return false;
        // Not between these files: by hand.
        Bytes buffer(1 << 20);
        while (from < st.st_size) {
            const ssize_t r = ::pread(in, buffer.data(), buffer.size(), from);
            if (r <= 0 || !WriteWhole(out, buffer.data(), size_t(r)))
                return false;
            from += r;
        }
    }
    return true;
}



// The Vorbis comment list: vendor, count, comments; chapters already there are left out.
struct Comments {
    QByteArray vendor;
    std::vector<QByteArray> list;

    // Reads the list from p, which must point just behind any packet magic. It returns false as
    // soon as a length runs past size, and then the list may be partly filled.
    bool Parse(const uint8_t* p, size_t size, size_t* used)
    {
        size_t at = 0;
        const auto take = [&](QByteArray& out) {
            // The first test keeps the subtraction in the second from wrapping below zero; the
            // length is compared with what is left rather than added to at.
            if (at + 4 > size || LE32(p + at) > size - at - 4)
                return false;
            const uint32_t n = LE32(p + at);
            out = QByteArray(reinterpret_cast<const char*>(p + at + 4), qsizetype(n));
            at += 4 + n;
            return true;
        };
        if (!take(vendor) || at + 4 > size)
            return false;
        const uint32_t count = LE32(p + at);
        at += 4;
        for (uint32_t i = 0; i < count; ++i) {
            QByteArray comment;
            if (!take(comment))
                return false;
            const QByteArray key = comment.left(comment.indexOf('=')).toUpper();
            // Drops CHAPTER001 and CHAPTER001NAME in any case of letters, so that writing chapters
            // again does not double them. CHAPTERNOTES stays, having no digit at its eighth place,
            // and the length test comes first so that this place exists.
            if (!(key.startsWith("CHAPTER") && key.size() >= 10 && std::isdigit(uint8_t(key[7]))))
                list.push_back(comment);
        }
        *used = at;
        return true;
    }

    // Writes the layout Parse reads. The framing bit that Vorbis wants in Ogg is not part of it:
    // PutInOgg adds that, and FLAC has none.
    QByteArray Bytes() const
    {
        QByteArray out;
        PutLE32(out, uint32_t(vendor.size()));
        out += vendor;
        PutLE32(out, uint32_t(list.size()));
        for (const QByteArray& c : list) {
            PutLE32(out, uint32_t(c.size()));
            out += c;
        }
        return out;
    }
};

} // namespace

QString CChapterWriter::CannotMessage(const QString& path, const QString& why)
{
    return tr("Cannot write the marks into '%1': %2").arg(path, why);
}

// Collects the cue points and the adtl names in one walk over the chunks and joins them by id
// afterwards, as either chunk may come first. A file that is no RIFF or RF64 gives an empty list,
// a point without a label an empty name, and of several labels for one id the last counts.
std::vector<TakeMark> CChapterWriter::ReadWavCues(int fd)
{
    std::vector<TakeMark> marks;
    Bytes head;
    if (!ReadAt(fd, head, 12, 0) || (std::memcmp(head.data(), "RIFF", 4) != 0 && std::memcmp(head.data(), "RF64", 4) != 0))
        return marks;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return marks;
    std::vector<std::pair<uint32_t, uint32_t>> points; // id, frame
    std::vector<std::pair<uint32_t, QString>> names;
    uint64_t dataSize = 0;
    // The ds64 chunk comes right after the 12-byte file header. Behind its own 8-byte header lie
    // the file's 64-bit size and then the data size, hence offset 16.
    if (std::memcmp(head.data(), "RF64", 4) == 0 && ReadAt(fd, head, 36, 12) && std::memcmp(head.data(), "ds64", 4) == 0)
        dataSize = LE64(head.data() + 16);
    off_t at = 12;
    Bytes chunk;
    while (at + 8 <= st.st_size && ReadAt(fd, chunk, 8, at)) {
        uint64_t size = LE32(chunk.data() + 4);
        const bool data = std::memcmp(chunk.data(), "data", 4) == 0;
        // In RF64 the 32-bit field holds only this filler when the sound is too long for it. Taken
        // literally, it would send the walk to a place inside the sound instead of behind it.
        if (data && size == 0xFFFFFFFFu && dataSize)
            size = dataSize;
        const bool cue = std::memcmp(chunk.data(), "cue ", 4) == 0, list = std::memcmp(chunk.data(), "LIST", 4) == 0;
        // The bound of 16 MiB keeps a wrong size from claiming that much memory or more; a larger
        // chunk is stepped over like an unknown one.
        if ((cue || list) && size <= (1u << 24) && ReadAt(fd, chunk, size_t(size), at + 8)) {
            if (cue && size >= 4)
                for (uint32_t i = 0; i < LE32(chunk.data()) && 4 + 24 * (i + 1) <= size; ++i)
                    points.emplace_back(LE32(chunk.data() + 4 + 24 * i), LE32(chunk.data() + 4 + 24 * i + 20));
            if (list && size >= 4 && std::memcmp(chunk.data(), "adtl", 4) == 0)
                for (size_t p = 4; p + 12 <= size;) {
                    const uint32_t n = LE32(chunk.data() + p + 4);
                    // A label needs at least the 4 bytes of its id. Names read before a broken
                    // entry are kept.
                    if (n < 4 || p + 8 + n > size)
                        break;
                    if (std::memcmp(chunk.data() + p, "labl", 4) == 0)
                        names.emplace_back(LE32(chunk.data() + p + 8),
                                           QString::fromUtf8(reinterpret_cast<const char*>(chunk.data() + p + 12)));
                    p += 8 + n + (n & 1);
                }
        }
        // Chunks start on even offsets, but the pad byte after an odd one is not in its size.
        at += off_t(8 + size + (size & 1));
    }
    for (const auto& [id, frame] : points) {
        TakeMark mark{frame, {}};
        for (const auto& [nameId, name] : names)
            if (nameId == id)
                mark.name = name;
        marks.push_back(mark);
    }
    return marks;
}

QString CChapterWriter::LabelsPath(const QString& takePath)
{
    const QFileInfo info(takePath);
    // Only the last suffix goes: "a.b.wav" gives "a.b.txt".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt"));
}

bool CChapterWriter::WriteLabels(const QString& takePath, const CTakeMarks& marks, int64_t totalFrames, QString* error)
{
    const QString path = LabelsPath(takePath);
    // A file already there is never overwritten. The link test is needed besides, because exists()
    // follows links and is false for one whose target is gone.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        *error = tr("The labels were not written: '%1' exists already.").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file and moves it into place on commit, so a failed write
    // leaves no half-written labels under this name.
    QSaveFile file(path);
    const QByteArray text = CChapterPieces::AudacityLabels(marks, totalFrames);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = tr("Cannot write the labels '%1': %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool CChapterWriter::PutIn(const QString& formatKey, int fd, const QString& path, const CTakeMarks& marks,
                           int64_t totalFrames, QString* error)
{
    // Without marks the file is left as it is, including chapters it may already have. A format
    // key not handled below also counts as success, with nothing written.
    if (marks.Empty())
        return true;
    if (formatKey == QLatin1String("mp3"))
        return PutInMp3(fd, path, marks, totalFrames, error);
    if (formatKey == QLatin1String("flac"))
        return PutInFlac(fd, path, marks, totalFrames, error);
    if (formatKey == QLatin1String("ogg") || formatKey == QLatin1String("opus"))
        return PutInOgg(fd, path, marks, totalFrames, error);
    // The WAV's chapters go in place: a failure there (a full disk) names the file as the others do.
    if (formatKey == QLatin1String("wav") && !PutInWav(fd, marks, totalFrames, error)) {
        *error = CannotMessage(path, *error);
        return false;
    }
    return true;
}

// Has write fill a new file and puts it in the place of path. Until the rename the take is
// untouched, and on failure the new file is removed again. The rename swaps only the name, so fd
// goes on reading the old content, which the callbacks copy the sound from.
bool CChapterWriter::Replace(int fd, const QString& path, const std::function<bool(int out)>& write, QString* error)
{
    const QFileInfo info(path);
    // The copy lies in the take's own directory because rename cannot cross file systems. The six
    // X are replaced by mkstemp, which writes the name it chose into the buffer.
    const QByteArray copy = QFile::encodeName(info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    QByteArray name = copy;
    const int out = ::mkstemp(name.data());
    if (out < 0) {
        *error = CannotMessage(path, Errno());
        return false;
    }
    // mkstemp creates the file readable and writable by its owner alone; the take's own
    // permissions are carried over.
    struct stat st;
    if (::fstat(fd, &st) == 0)
        ::fchmod(out, st.st_mode & 07777);
    // The sync comes before the rename, so that a crash does not leave the take's name on a file
    // whose content never reached the disk.
    const bool ok = write(out) && ::fsync(out) == 0;
    // Kept here because close may change errno. When the writing went well but the rename failed,
    // the rename's own errno is reported instead.
    const int why = errno;
    ::close(out);
    if (!ok || ::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        errno = ok ? errno : why;
        *error = CannotMessage(path, Errno());
        ::unlink(name.constData());
        return false;
    }
    return true;
}

// Rebuilds the ID3v2 tag at the start of the file: the frames other than chapters are kept in
// their order, and the new chapters follow them.
bool CChapterWriter::PutInMp3(int fd, const QString& path, const CTakeMarks& marks, int64_t totalFrames, QString* error)
{
    Bytes head;
    // Versions 3 and 4 are taken, as both have ten-byte frame headers. The two flag bits stand for
    // unsynchronisation and an extended header; with either, the frames could not be walked as
    // plain bytes from offset 10 on.
    if (!ReadAt(fd, head, 10, 0) || std::memcmp(head.data(), "ID3", 3) != 0 || head[3] < 3 || head[3] > 4
        || (head[5] & 0xC0) != 0) {
        *error = CannotMessage(path, tr("it has no ID3v2 tag of ours"));
        return false;
    }
    const int version = head[3];
    const uint32_t size = FromSyncSafe(&head[6]);
    Bytes tag;
    if (!ReadAt(fd, tag, size, 10)) {
        *error = CannotMessage(path, tr("its tag is cut short"));
        return false;
    }
    // The frames there now but the chapters, up to the padding.
    QByteArray frames;
    // No frame id begins with a zero byte, so one marks the start of the padding.
    for (size_t at = 0; at + 10 <= tag.size() && tag[at] != 0;) {
        // Only version 4 stores frame sizes syncsafe. Read the wrong way, sizes from 128 on would
        // come out different and the walk would lose its place.
        const uint32_t n = version >= 4 ? FromSyncSafe(&tag[at + 4]) : uint32_t(tag[at + 4]) << 24 | uint32_t(tag[at + 5]) << 16 | uint32_t(tag[at + 6]) << 8 | tag[at + 7];
        if (at + 10 + n > tag.size())
            break;
        if (std::memcmp(&tag[at], "CHAP", 4) != 0 && std::memcmp(&tag[at], "CTOC", 4) != 0)
            frames.append(reinterpret_cast<const char*>(&tag[at]), qsizetype(10 + n));
        at += 10 + n;
    }
    frames += CChapterPieces::Id3ChapterFrames(marks, totalFrames, version);
    const auto header = [&](uint32_t bodySize) {
        QByteArray h("ID3", 3);
        h.append(char(version));
        h.append('\0');
        h.append('\0');
        // The tag's own size is syncsafe in both versions, unlike the frame sizes.
        const uint32_t s = SyncSafe(bodySize);
        PutBE32(h, s);
        return h;
    };
    // The tag keeps its size and zeros fill the rest, so the sound stays where it is. With a tag
    // of 2000 bytes and 1500 bytes of frames, 500 zeros follow; an exact fit has none.
    if (size_t(frames.size()) <= size) {
        const QByteArray whole = header(size) + frames + QByteArray(qsizetype(size) - frames.size(), '\0');
        if (!WriteWhole(fd, whole.constData(), size_t(whole.size()), 0)) {
            *error = CannotMessage(path, Errno());
            return false;
        }
        return true;
    }
    // The additional room lets a later change of the chapters go in place.
    const uint32_t bigger = uint32_t(frames.size() + qsizetype(kRoomBytes));
    const QByteArray whole = header(bigger) + frames + QByteArray(qsizetype(bigger) - frames.size(), '\0');
    return Replace(fd, path, [&](int out) {
        return WriteWhole(out, whole.constData(), size_t(whole.size())) && CopyFrom(fd, off_t(10 + size), out);
    }, error);
}

// Lists the metadata blocks up to the sound, replaces the chapters in the comment block, and
// writes it back over the old one and its padding or, if that is too small, into a copy.
bool CChapterWriter::PutInFlac(int fd, const QString& path, const CTakeMarks& marks, int64_t totalFrames, QString* error)
{
    Bytes bytes;
    if (!ReadAt(fd, bytes, 4, 0) || std::memcmp(bytes.data(), "fLaC", 4) != 0) {
        *error = CannotMessage(path, tr("it is not a FLAC file"));
        return false;
    }
    // The offset is that of the block's 4-byte header, which size does not count.
    struct Block {
        off_t at;
        uint8_t type;
        uint32_t size;
        bool last;
    };
    std::vector<Block> blocks;
    off_t at = 4;
    for (bool last = false; !last;) {
        // The limit on blocks ends the walk in a file where no block is marked as the last.
        if (!ReadAt(fd, bytes, 4, at) || blocks.size() > 1000) {
            *error = CannotMessage(path, tr("its headers are cut short"));
            return false;
        }
        last = bytes[0] & 0x80;
        blocks.push_back({at, uint8_t(bytes[0] & 0x7F), BE24(&bytes[1]), last});
        at += 4 + BE24(&bytes[1]);
    }
    const off_t audio = at;
    // Type 4 is the Vorbis comment and type 1, further down, padding.
    const auto comment = std::find_if(blocks.begin(), blocks.end(), [](const Block& b) { return b.type == 4; });
    Comments list;
    if (comment != blocks.end()) {
        size_t used = 0;
        if (!ReadAt(fd, bytes, comment->size, comment->at + 4) || !list.Parse(bytes.data(), bytes.size(), &used)) {
            *error = CannotMessage(path, tr("its comments cannot be read"));
            return false;
        }
    } else {
        list.vendor = "skinrec";
    }
    for (const QByteArray& c : CChapterPieces::VorbisChapterComments(marks, totalFrames))
        list.list.push_back(c);
    const QByteArray body = list.Bytes();
    // The top bit of the first byte marks the last block; the length follows in 24 bits, high byte
    // first. A body of 300 bytes that is not last gives 04 00 01 2C.
    const auto blockHeader = [](uint8_t type, bool last, size_t size) {
        QByteArray h;
        h.append(char(type | (last ? 0x80 : 0)));
        h.append(char(size >> 16));
        h.append(char(size >> 8));
        h.append(char(size));
        return h;
    };
    // In place: the comment and the padding after it, as one comment and a smaller padding.
    if (comment != blocks.end()) {
        auto end = comment + 1;
        while (end != blocks.end() && end->type == 1)
            ++end;
        const off_t regionEnd = end == blocks.end() ? audio : end->at;
        const size_t region = size_t(regionEnd - comment->at);
        // Whichever block closes the rewritten region must carry this mark on, or a decoder would
        // take sound for metadata or the reverse.
        const bool last = (end - 1)->last;
        const size_t need = 4 + size_t(body.size());
        // What is left over must be nothing or at least the 4 bytes of a padding header. In a
        // region of 504 bytes, a body of 400 leaves 100, a padding of 96 with its header; a body
        // of 498 would leave 2, which no block can fill, so the file is copied.
        if (need == region || need + 4 <= region) {
            QByteArray whole = blockHeader(4, last && need == region, size_t(body.size())) + body;
            if (need < region)
                whole += blockHeader(1, last, region - need - 4) + QByteArray(qsizetype(region - need - 4), '\0');
            if (!WriteWhole(fd, whole.constData(), size_t(whole.size()), comment->at)) {
                *error = CannotMessage(path, Errno());
                return false;
            }
            return true;
        }
    }
    // A copy: the blocks but the comment and padding, then the comment and fresh padding last.
    QByteArray metadata("fLaC", 4);
    // The other blocks keep their order, so the stream info, which FLAC wants first, stays first.
    for (const Block& b : blocks) {
        if (b.type == 4 || b.type == 1)
            continue;
        if (!ReadAt(fd, bytes, 4 + b.size, b.at)) {
            *error = CannotMessage(path, tr("its headers are cut short"));
            return false;
        }
        // None of these is the last any more, since the comment and the padding follow them.
        bytes[0] &= 0x7F;
        metadata.append(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    metadata += blockHeader(4, false, size_t(body.size())) + body;
    metadata += blockHeader(1, true, kRoomBytes) + QByteArray(qsizetype(kRoomBytes), '\0');
    return Replace(fd, path, [&](int out) {
        return WriteWhole(out, metadata.constData(), size_t(metadata.size())) && CopyFrom(fd, audio, out);
    }, error);
}

namespace {

// An Ogg page as it is in a file.
struct Page {
    off_t at = 0;
    Bytes bytes;
    size_t headerBytes = 0;
    // Loads the whole page in steps: the fixed 27 bytes tell the number of segments, and the
    // lacing values then add up to the body's size. False means that no complete page starts here.
    bool Read(int fd, off_t offset)
    {
        at = offset;
        if (!ReadAt(fd, bytes, 27, offset) || std::memcmp(bytes.data(), "OggS", 4) != 0)
            return false;
        const size_t segments = bytes[26];
        Bytes lacing;
        if (!ReadAt(fd, lacing, segments, offset + 27))
            return false;
        size_t body = 0;
        for (const uint8_t l : lacing)
            body += l;
        headerBytes = 27 + segments;
        return ReadAt(fd, bytes, headerBytes + body, offset);
    }
    uint8_t Lacing(size_t i) const { return bytes[27 + i]; }
    size_t Segments() const { return bytes[26]; }
    // Must follow any change to the bytes, as the checksum covers header and body and decoders
    // discard a page where it does not match.
    void Checksum()
    {
        ogg_page page{bytes.data(), long(headerBytes), bytes.data() + headerBytes, long(bytes.size() - headerBytes)};
        ogg_page_checksum_set(&page);
    }
};

} // namespace

// Gathers the header packets from their pages and puts the chapters into the comment packet. If
// the new packet fits the old one's length, its bytes are laid back into the same pages; if not,
// the header pages are built anew and the sound's pages copied behind them.
bool CChapterWriter::PutInOgg(int fd, const QString& path, const CTakeMarks& marks, int64_t totalFrames, QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = CannotMessage(path, why);
        return false;
    };
    Page first;
    if (!first.Read(fd, 0) || first.Segments() == 0)
        return fail(tr("it is not an Ogg file"));
    const Bytes& id = first.bytes;
    const bool opus = id.size() >= first.headerBytes + 8 && std::memcmp(&id[first.headerBytes], "OpusHead", 8) == 0;
    const bool vorbis = id.size() >= first.headerBytes + 7 && std::memcmp(&id[first.headerBytes], "\x01vorbis", 7) == 0;
    if (!opus && !vorbis)
        return fail(tr("it is neither Opus nor Vorbis"));
    const uint32_t serial = LE32(&id[14]);
    // The header packets after the first (the comments; for Vorbis the codebooks after them),
    // and where each byte of the comment packet lies in the file.
    const size_t headerPackets = opus ? 1 : 2;
    std::vector<Page> pages;
    // The last entry is the packet still being gathered, which is why one fewer counts as
    // complete.
    std::vector<Bytes> packets(1);
    std::vector<std::pair<size_t, off_t>> commentSpans; // page, offset in it
    off_t at = off_t(first.bytes.size());
    const auto complete = [&] { return packets.size() - 1; };
    while (complete() < headerPackets) {
        Page page;
        // Before the headers are complete, a page of another stream is refused too, and so are
        // headers spread over too many pages.
        if (!page.Read(fd, at) || LE32(&page.bytes[14]) != serial || pages.size() > 64)
            return fail(tr("its headers are cut short"));
        size_t body = page.headerBytes;
        for (size_t s = 0; s < page.Segments(); ++s) {
            // The sound is copied by whole pages from the first one after the headers, so a page
            // holding both could not be taken apart.
            if (complete() >= headerPackets)
                return fail(tr("its headers share a page with sound"));
            const uint8_t l = page.Lacing(s);
            // Only the comment packet needs its places remembered: the i-th entry tells where its
            // i-th byte lies, also when the packet runs over several pages.
            if (complete() == 0)
                for (uint8_t i = 0; i < l; ++i)
                    commentSpans.emplace_back(pages.size(), off_t(body + i));
            Bytes& packet = packets.back();
            packet.insert(packet.end(), page.bytes.begin() + std::ptrdiff_t(body), page.bytes.begin() + std::ptrdiff_t(body + l));
            body += l;
            // A value of 255 means the packet goes on in the next segment, on the next page if
            // need be. A packet of 510 bytes is therefore laced 255, 255, 0.
            if (l < 255)
                packets.emplace_back();
        }
        at += off_t(page.bytes.size());
        pages.push_back(std::move(page));
    }
    const off_t sound = at;
    Bytes& old = packets[0];
    const size_t magic = opus ? 8 : 7;
    if (old.size() < magic || std::memcmp(old.data(), opus ? "OpusTags" : "\x03vorbis", magic) != 0)
        return fail(tr("its comments cannot be read"));
    Comments list;
    size_t used = 0;
    if (!list.Parse(old.data() + magic, old.size() - magic, &used))
        return fail(tr("its comments cannot be read"));
    for (const QByteArray& c : CChapterPieces::VorbisChapterComments(marks, totalFrames))
        list.list.push_back(c);
    QByteArray packet = QByteArray(reinterpret_cast<const char*>(old.data()), qsizetype(magic)) + list.Bytes();
    if (vorbis)
        packet.append('\x01'); // the framing bit; what follows it is room
    // Filled with zeros to exactly its old length, the packet leaves the lacing and page sizes as
    // they were. An old packet of 5000 bytes and a new one of 4600 take 400 zeros.
    if (size_t(packet.size()) <= old.size()) {
        packet.append(QByteArray(qsizetype(old.size()) - packet.size(), '\0'));
        for (size_t i = 0; i < commentSpans.size(); ++i)
            pages[commentSpans[i].first].bytes[size_t(commentSpans[i].second)] = uint8_t(packet[qsizetype(i)]);
        // The comment packet begins on the first of these pages, so the pages up to its last byte
        // are those that changed. Codebook bytes sharing a page go back unaltered.
        for (size_t p = 0; p <= (commentSpans.empty() ? 0 : commentSpans.back().first); ++p) {
            pages[p].Checksum();
            if (!WriteWhole(fd, pages[p].bytes.data(), pages[p].bytes.size(), pages[p].at))
                return fail(Errno());
        }
        return true;
    }
    // Larger than its room: the header pages made again (with fresh room), the sound's pages
    // renumbered after them.
    packet.append(QByteArray(qsizetype(kRoomBytes), '\0'));
    ogg_stream_state stream;
    if (ogg_stream_init(&stream, int(serial)) != 0)
        return fail(tr("out of memory"));
    // The file's first page is written as it was, so libogg has to go on from number 1 and must
    // not mark another page as the beginning of the stream.
    stream.b_o_s = 1;
    stream.pageno = 1;
    Bytes headers;
    for (size_t i = 0; i < headerPackets; ++i) {
        QByteArray data = i == 0 ? packet : QByteArray(reinterpret_cast<const char*>(packets[i].data()), qsizetype(packets[i].size()));
        ogg_packet op{reinterpret_cast<unsigned char*>(data.data()), long(data.size()), 0, 0, 0, int64_t(i + 1)};
        // libogg copies the packet into its own buffer, so data may end with this round of the
        // loop.
        ogg_stream_packetin(&stream, &op);
    }
    ogg_page og;
    // Flushing until nothing is left closes the last header page, so that the sound begins on a
    // page of its own.
    while (ogg_stream_flush(&stream, &og) != 0) {
        headers.insert(headers.end(), og.header, og.header + og.header_len);
        headers.insert(headers.end(), og.body, og.body + og.body_len);
    }
    const uint32_t nextSeq = uint32_t(stream.pageno);
    ogg_stream_clear(&stream);
    const uint32_t oldNext = LE32(&pages.back().bytes[18]) + 1;
    return Replace(fd, path, [&](int out) {
        if (!WriteWhole(out, first.bytes.data(), first.bytes.size()) || !WriteWhole(out, headers.data(), headers.size()))
            return false;
        // With as many header pages as before, the sound's page numbers are still right and it can
        // be copied without a look inside.
        if (nextSeq == oldNext)
            return CopyFrom(fd, sound, out);
        struct stat st;
        if (::fstat(fd, &st) != 0)
            return false;
        Page page;
        for (off_t from = sound; from < st.st_size; from += off_t(page.bytes.size())) {
            if (!page.Read(fd, from))
                return CopyFrom(fd, from, out); // a torn end stays as it was
            // Shifts the number by the change in header pages: if the sound began at 3 and now
            // begins at 5, page 3 becomes 5. Pages of another stream keep their own count.
            if (LE32(&page.bytes[14]) == serial)
                PutLE32(&page.bytes[18], LE32(&page.bytes[18]) - oldNext + nextSeq);
            page.Checksum();
            if (!WriteWhole(out, page.bytes.data(), page.bytes.size()))
                return false;
        }
        return true;
    }, error);
}

// Writes the cue and label chunks behind the sound and then corrects the file size in the header.
// Errors hold the bare reason, to which PutIn adds the path.
bool CChapterWriter::PutInWav(int fd, const CTakeMarks& marks, int64_t totalFrames, QString* error)
{
    Bytes head;
    if (!ReadAt(fd, head, 12, 0) || (std::memcmp(head.data(), "RIFF", 4) != 0 && std::memcmp(head.data(), "RF64", 4) != 0)
        || std::memcmp(head.data() + 8, "WAVE", 4) != 0) {
        *error = CContainerMender::tr("It is not a WAV file.");
        return false;
    }
    const bool rf64 = std::memcmp(head.data(), "RF64", 4) == 0;
    uint64_t dataSize = 0;
    Bytes ds64;
    if (rf64 && ReadAt(fd, ds64, 36, 12) && std::memcmp(ds64.data(), "ds64", 4) == 0)
        dataSize = LE64(ds64.data() + 16);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *error = Errno();
        return false;
    }
    // The chunks up to the end of the sound; cue and adtl chunks of ours after it are replaced.
    off_t at = 12, end = -1;
    Bytes chunk;
    while (at + 8 <= st.st_size && ReadAt(fd, chunk, 8, at)) {
        uint64_t size = LE32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (rf64 && size == 0xFFFFFFFFu)
                size = dataSize;
            end = at + off_t(8 + size + (size & 1));
            break;
        }
        at += off_t(8 + size + (size & 1));
    }
    // An end one byte past the file is accepted: that is odd-sized sound whose pad byte was not
    // written.
    if (end < 0 || end > st.st_size + 1) {
        *error = CContainerMender::tr("It has no WAV sound data.");
        return false;
    }
    // Chunks of ours after the sound are replaced; after anything else the chunks are added. A
    // reader finds added chunks only where the chunks before them end at the file's end: else the
    // file is no WAV a reader could take them from.
    bool ours = true;
    off_t p = end;
    while (p + 8 <= st.st_size) {
        Bytes h;
        // Fewer than 12 bytes may be left at the file's end. The zeros let the comparisons below
        // run and fail on the missing part.
        if (!ReadAt(fd, h, 12, p))
            h.resize(12, 0);
        const uint32_t n = LE32(&h[4]);
        // One foreign chunk is enough to clear this for good, as cutting the file off behind the
        // sound would lose it. With no chunk after the sound it stays true.
        ours = ours && (std::memcmp(&h[0], "cue ", 4) == 0 || (std::memcmp(&h[0], "LIST", 4) == 0 && std::memcmp(&h[8], "adtl", 4) == 0));
        p += off_t(8 + uint64_t(n) + (n & 1));
    }
    if (p < st.st_size || p > st.st_size + 1) {
        *error = CContainerMender::tr("It is not a WAV file.");
        return false;
    }
    QByteArray chunks = CChapterPieces::WavCueChunks(marks, totalFrames);
    if (!ours)
        end = st.st_size;
    // Sound of 101 bytes starting at 44 ends at 146 with its pad. If the file is only 145 long,
    // the zero goes to 145 and the cue chunk starts at 146.
    if (end > st.st_size || (end & 1)) { // the pad byte after an odd chunk
        chunks.prepend('\0');
        end = std::min<off_t>(end, st.st_size);
    }
    if (!WriteWhole(fd, chunks.constData(), size_t(chunks.size()), end)) {
        *error = Errno();
        return false;
    }
    const uint64_t fileEnd = uint64_t(end) + uint64_t(chunks.size());
    // Shorter chunks than the earlier ones would leave remains of those behind them.
    if (fileEnd < uint64_t(st.st_size) && ::ftruncate(fd, off_t(fileEnd)) != 0) {
        *error = Errno();
        return false;
    }
    uint8_t size[8];
    if (rf64) {
        // An RF64 file keeps its real size in the ds64 chunk, at byte 20 of the file; the 32-bit
        // field at byte 4 is left alone. Both sizes leave out the first 8 bytes.
        PutLE64(size, fileEnd - 8);
        return WriteWhole(fd, size, 8, 20) || (*error = Errno(), false);
    }
    PutLE32(size, uint32_t(std::min<uint64_t>(fileEnd - 8, 0xFFFFFFFFu)));
    return WriteWhole(fd, size, 4, 4) || (*error = Errno(), false);
}
