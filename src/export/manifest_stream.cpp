#include "export/manifest_stream.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

namespace tessaro {

namespace {

// The most of a manifest that is read back: it is never held, so only the time it takes to
// read bounds it.
constexpr qint64 kMaxStreamedManifestBytes = qint64(16) << 30;

constexpr qsizetype kBlock = qsizetype(1) << 16;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A JSON string's text between its quotes as the string it means.
QString jsonString(const QByteArray& raw) {
    if (!raw.contains('\\')) return QString::fromUtf8(raw);
    return QJsonDocument::fromJson("[\"" + raw + "\"]").array().at(0).toString();
}

}  // namespace

struct ManifestScanner::State {
    // Where an object or array lies in the manifest.
    enum class Role : std::uint8_t { Root, Buttons, Button, Files, Other };
    struct Frame {
        bool object = false;
        Role role = Role::Other;
        bool rootFiles = false;     // Files: the set's own list, not a button's
        bool expectKey = false;     // an object's next string is a key
        QByteArray key;             // the key whose value comes next (or came last)
        std::size_t firstFile = 0;  // Button: its first file among `files`
        QString name;               // Button: its "name"
    };

    Dropped dropped;
    bool named = true;
    std::vector<Frame> frames;
    std::vector<NamedFile> files, ownFiles;
    bool failed = false, rootDone = false, sawButtons = false;
    // A string being read, outside a list of files.
    bool inString = false, escaped = false, keepString = false;
    QByteArray string;
    // A list of files: the text since its '[' or its last ',' (space, entry, space).
    QByteArray raw;
    int rawDepth = 0;
    bool rawString = false, rawEscaped = false;
    bool hadEntry = false;  // the list has had an entry
    bool anyKept = false;   // the copy of the list has an entry

    void fail() { failed = true; }

    Frame* top() { return frames.empty() ? nullptr : &frames.back(); }

    // One entry of a list of files and the space around it; `last` when ']' ends the list.
    void entry(QByteArray* copy, bool last) {
        qsizetype from = 0, to = raw.size();
        while (from < to && isSpace(raw[from])) ++from;
        while (to > from && isSpace(raw[to - 1])) --to;
        const Frame& list = frames.back();
        if (from == to) {
            // Nothing between the brackets is an empty list; nothing between two commas, or
            // between a comma and the bracket, is no JSON.
            if (!last || hadEntry) {
                fail();
                return;
            }
            if (copy) *copy += raw;
        } else {
            hadEntry = true;
            const QByteArray text = raw.mid(from, to - from);
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]", &error);
            if (error.error != QJsonParseError::NoError || doc.array().size() != 1) {
                fail();
                return;
            }
            const QJsonObject f = doc.array().at(0).toObject();
            const QString file = f.value(QLatin1String("file")).toString();
            const bool kept = !dropped || !dropped(file);
            if (named && kept)
                (list.rootFiles ? ownFiles : files)
                    .push_back({file, f.value(QLatin1String("bytes")).toInteger(),
                                f.value(QLatin1String("sha256")).toString().toLatin1(), QString()});
            if (copy && kept) {
                if (anyKept) *copy += ',';
                copy->append(raw.constData(), to);
                anyKept = true;
            }
            if (last && copy) copy->append(raw.constData() + to, raw.size() - to);
        }
        raw.clear();
        if (last) {
            if (copy) *copy += ']';
            frames.pop_back();
        }
    }

    void open(char c) {
        Frame* parent = top();
        Frame frame;
        frame.object = c == '{';
        if (!parent) {
            if (c != '{' || rootDone) return fail();
            frame.role = Role::Root;
        } else if (parent->role == Role::Root && c == '[' && parent->key == "buttons") {
            frame.role = Role::Buttons;
            sawButtons = true;
        } else if ((parent->role == Role::Root || parent->role == Role::Button) && c == '[' &&
                   parent->key == "files") {
            frame.role = Role::Files;
            frame.rootFiles = parent->role == Role::Root;
        } else if (parent->role == Role::Buttons && c == '{') {
            frame.role = Role::Button;
            frame.firstFile = files.size();
        }
        frame.expectKey = frame.object;
        frames.push_back(std::move(frame));
        if (frames.back().role == Role::Files) {
            raw.clear();
            rawDepth = 0;
            rawString = rawEscaped = anyKept = hadEntry = false;
        }
    }

    void close(char c) {
        Frame* f = top();
        if (!f || f->object != (c == '}')) return fail();
        if (f->role == Role::Button)
            for (std::size_t i = f->firstFile; i < files.size(); ++i) files[i].button = f->name;
        if (f->role == Role::Root) rootDone = true;
        frames.pop_back();
    }

    void stringEnded() {
        Frame* f = top();
        if (!f) return fail();
        if (f->object && f->expectKey) {
            f->key = string.contains('\\') ? jsonString(string).toUtf8() : string;
            f->expectKey = false;
        } else if (f->role == Role::Button && f->key == "name") {
            f->name = jsonString(string);
        }
        string.clear();
    }

    void feed(const char* data, qsizetype n, QByteArray* copy) {
        for (qsizetype i = 0; i < n && !failed; ++i) {
            const char c = data[i];
            Frame* f = top();
            if (f && f->role == Role::Files) {
                // Inside a list of files: its entries are taken whole, at the commas and the
                // closing bracket.
                if (rawString) {
                    raw += c;
                    if (rawEscaped)
                        rawEscaped = false;
                    else if (c == '\\')
                        rawEscaped = true;
                    else if (c == '"')
                        rawString = false;
                    continue;
                }
                if (rawDepth == 0 && (c == ',' || c == ']')) {
                    entry(copy, c == ']');
                    continue;
                }
                raw += c;
                if (c == '"')
                    rawString = true;
                else if (c == '{' || c == '[')
                    ++rawDepth;
                else if (c == '}' || c == ']')
                    --rawDepth;
                if (rawDepth < 0) fail();
                continue;
            }
            if (copy) *copy += c;
            if (inString) {
                if (escaped) {
                    escaped = false;
                    if (keepString) string += c;
                } else if (c == '\\') {
                    escaped = true;
                    if (keepString) string += c;
                } else if (c == '"') {
                    inString = false;
                    if (keepString) stringEnded();
                } else if (keepString) {
                    string += c;
                }
                continue;
            }
            if (isSpace(c)) continue;
            if (rootDone) return fail();  // nothing after the manifest's object
            switch (c) {
                case '"':
                    inString = true;
                    // Kept: a key, or a button's name.
                    keepString = f && ((f->object && f->expectKey) ||
                                       (f->role == Role::Button && f->key == "name"));
                    break;
                case '{':
                case '[':
                    open(c);
                    break;
                case '}':
                case ']':
                    close(c);
                    break;
                case ',':
                    if (!f) return fail();
                    if (f->object) f->expectKey = true;
                    break;
                case ':':
                    if (!f || !f->object) return fail();
                    break;
                default:
                    if (!f) return fail();  // a number or a word, within a value
                    break;
            }
        }
    }
};

ManifestScanner::ManifestScanner(Dropped dropped, bool named) : s_(std::make_unique<State>()) {
    s_->dropped = std::move(dropped);
    s_->named = named;
}

ManifestScanner::~ManifestScanner() = default;

bool ManifestScanner::feed(QByteArrayView block, QByteArray* copy) {
    s_->feed(block.data(), block.size(), s_->dropped ? copy : nullptr);
    return !s_->failed;
}

bool ManifestScanner::finish() {
    return !s_->failed && s_->rootDone && s_->frames.empty() && !s_->inString && s_->sawButtons;
}

std::vector<NamedFile> ManifestScanner::takeFiles() {
    std::vector<NamedFile> out = std::move(s_->files);
    out.insert(out.end(), std::make_move_iterator(s_->ownFiles.begin()),
               std::make_move_iterator(s_->ownFiles.end()));
    s_->files.clear();
    s_->ownFiles.clear();
    // A name that is not one plain entry of the folder is no file of the set.
    std::erase_if(out, [](const NamedFile& f) { return !isPlainName(f.file); });
    return out;
}

namespace {

// The file's next block into `block` (empty at the end: *end); false when it could not be
// read, or is longer than a manifest is read.
bool readBlock(int fd, QByteArray& block, qint64& total, bool& end) {
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), static_cast<size_t>(kBlock));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        end = n == 0;
        total += n;
        block.resize(kBlock);
        if (n > 0) block.truncate(n);
        return total <= kMaxStreamedManifestBytes;
    }
}

}  // namespace

PreviousSet readPreviousFiles(int folder, bool withFiles) {
    PreviousSet out;
    const Result<int> fd = openFileAt(folder, QLatin1String(kManifestName));
    if (!fd) return out;
    ManifestScanner scanner({}, withFiles);
    QByteArray block(kBlock, Qt::Uninitialized);
    qint64 total = 0;
    bool end = false, read = true;
    while (read && !end) {
        read = readBlock(*fd, block, total, end);
        if (read && !end && !scanner.feed(block)) read = false;
    }
    ::close(*fd);
    if (!read || !scanner.finish()) return out;
    out.present = true;
    out.files = scanner.takeFiles();
    return out;
}

FilePieces manifestWithoutPieces(int folder,
                                 const std::function<bool(const QString& file)>& without,
                                 std::shared_ptr<bool> ok,
                                 std::shared_ptr<std::vector<NamedFile>> others) {
    struct Reading {
        int fd = -1;
        ManifestScanner scanner;
        QByteArray block;
        qint64 total = 0;
        bool done = false;
        Reading(ManifestScanner::Dropped dropped, bool named)
            : scanner(std::move(dropped), named) {}
        ~Reading() {
            if (fd >= 0) ::close(fd);
        }
    };
    auto reading = std::make_shared<Reading>(without, others != nullptr);
    *ok = false;
    const Result<int> fd = openFileAt(folder, QLatin1String(kManifestName));
    if (fd) reading->fd = *fd;
    reading->done = !fd;
    reading->block = QByteArray(kBlock, Qt::Uninitialized);
    return [reading, ok, others](QByteArray& piece) {
        piece.clear();
        while (!reading->done && piece.size() < kBlock) {
            bool end = false;
            if (!readBlock(reading->fd, reading->block, reading->total, end) ||
                (!end && !reading->scanner.feed(reading->block, &piece))) {
                reading->done = true;
                break;
            }
            if (end) {
                reading->done = true;
                *ok = reading->scanner.finish();
                if (others && *ok) *others = reading->scanner.takeFiles();
            }
        }
        if (reading->done && reading->fd >= 0) {
            ::close(reading->fd);
            reading->fd = -1;
        }
        return !piece.isEmpty();
    };
}

}  // namespace tessaro
