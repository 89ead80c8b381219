#include "export/png_writer.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace tessaro {

namespace {

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

void chunk(QByteArray& out, const char type[4], const QByteArray& data) {
    put32(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    put32(out,
          static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                                     static_cast<uInt>(out.size() - start))));
}

QByteArray pngFile(int w, int h, int colourType, int depth, const QByteArray& palette,
                   const QByteArray& alphas, const QByteArray& data) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, static_cast<quint32>(w));
    put32(header, static_cast<quint32>(h));
    header.append(char(depth));       // bits per sample (per index for a palette)
    header.append(char(colourType));  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    header.append(3, '\0');           // deflate, adaptive filtering, no interlace
    chunk(out, "IHDR", header);
    if (!palette.isEmpty()) chunk(out, "PLTE", palette);
    if (!alphas.isEmpty()) chunk(out, "tRNS", alphas);
    chunk(out, "IDAT", data);
    chunk(out, "IEND", QByteArray());
    return out;
}

// ---------------------------------------------------------------------------------------------
// zlib, for the quick writer and the best one's strongest trials.

// zlib's working memory (window, hash chains, pending output: a few hundred KB whatever the
// image) from one block each thread keeps. Freed after every small image and asked for again,
// it can cost the system more time than the compression.
struct ZlibMemory {
    std::vector<char> block;
    size_t used = 0, wanted = 0;

    static voidpf allocate(voidpf opaque, uInt items, uInt size) {
        auto* m = static_cast<ZlibMemory*>(opaque);
        const size_t n = (size_t(items) * size + 63) & ~size_t(63);
        m->wanted += n;
        if (m->used + n > m->block.size()) return std::malloc(size_t(items) * size);
        void* p = m->block.data() + m->used;
        m->used += n;
        return p;
    }
    static void release(voidpf opaque, voidpf p) {
        auto* m = static_cast<ZlibMemory*>(opaque);
        const char* c = static_cast<const char*>(p);
        const std::less<const char*> before;
        if (before(c, m->block.data()) || !before(c, m->block.data() + m->block.size()))
            std::free(p);
    }
    // Before each stream: room for all the last one asked for.
    void reuse() {
        if (wanted > block.size()) block.resize(wanted);
        used = wanted = 0;
    }
};

struct ZlibSettings {
    int level, memLevel, strategy;
};

// A zlib stream of the rows. With shared memory: the thread's block, and a window no larger than
// the rows need (every earlier byte still in reach, so the same stream).
QByteArray zlibStream(const QByteArray& raw, ZlibSettings settings, bool sharedMemory) {
    thread_local ZlibMemory memory;
    z_stream z{};
    int windowBits = 15;
    if (sharedMemory) {
        for (windowBits = 9; windowBits < 15; ++windowBits)
            if ((qsizetype(1) << windowBits) >= raw.size() + 262) break;  // zlib's lookahead
        memory.reuse();
        z.zalloc = &ZlibMemory::allocate;
        z.zfree = &ZlibMemory::release;
        z.opaque = &memory;
    }
    if (deflateInit2(&z, settings.level, Z_DEFLATED, windowBits, settings.memLevel,
                     settings.strategy) != Z_OK)
        return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(raw.size()))),
                   Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int done = deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return done == Z_STREAM_END ? out : QByteArray();
}

// Today's export writer, kept as it was: each row unfiltered (a button's long runs of one colour
// are what deflate finds anyway), zlib's fastest level.
QByteArray quickBytes(const QImage& source) {
    const bool alpha = source.hasAlphaChannel();
    const QImage image =
        source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = image.width(), h = image.height(), channels = alpha ? 4 : 3;
    if (w <= 0 || h <= 0) return {};
    const qsizetype stride = 1 + static_cast<qsizetype>(w) * channels;

    QByteArray raw(stride * h, Qt::Uninitialized);
    for (int y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* row = raw.data() + stride * y;
        row[0] = 0;  // no filter
        char* p = row + 1;
        for (int x = 0; x < w; ++x) {
            *p++ = static_cast<char>(qRed(px[x]));
            *p++ = static_cast<char>(qGreen(px[x]));
            *p++ = static_cast<char>(qBlue(px[x]));
            if (alpha) *p++ = static_cast<char>(qAlpha(px[x]));
        }
    }
    const QByteArray data = zlibStream(raw, {1, 8, Z_DEFAULT_STRATEGY}, false);
    if (data.isEmpty()) return {};
    return pngFile(w, h, alpha ? 6 : 2, 8, {}, {}, data);
}

// ---------------------------------------------------------------------------------------------
// The good writer's own deflate. An image repeats itself mostly at two distances: the pixel to
// the left and the pixel above. This encoder tries those (and the distance of its last match)
// at every position before a short hash chain, and looks one position ahead for a longer match.
// On exported buttons its streams are about as small as zlib's level 5 makes, in about the time
// of zlib's level 1.

constexpr int kWindow = 32768;
constexpr int kMaxMatch = 258;
constexpr int kHashChain = 4;    // hash chain entries tried after the likely distances
constexpr int kLazyBelow = 32;   // a shorter match gives way to a longer one a byte on
constexpr int kInsertUpTo = 64;  // the positions inside a longer match are not hashed
constexpr int kBlockSymbols = 16384;

// Length 3..258 to its code 0..28 (257..285 in the literal/length alphabet), and back.
int lengthCode(int len) {
    if (len == kMaxMatch) return 28;
    const int v = len - 3;
    if (v < 8) return v;
    const int top = std::bit_width(unsigned(v)) - 1;
    return 4 * (top - 1) + ((v >> (top - 2)) & 3);
}
int lengthExtraBits(int code) {
    return code < 8 || code == 28 ? 0 : (code >> 2) - 1;
}
int lengthBase(int code) {
    if (code == 28) return kMaxMatch;
    if (code < 8) return code + 3;
    return 3 + ((4 + (code & 3)) << lengthExtraBits(code));
}
// Distance 1..32768 to its code 0..29, and back.
int distanceCode(int d) {
    const int v = d - 1;
    if (v < 4) return v;
    const int top = std::bit_width(unsigned(v)) - 1;
    return 2 * top + ((v >> (top - 1)) & 1);
}
int distanceExtraBits(int code) {
    return code < 4 ? 0 : (code >> 1) - 1;
}
int distanceBase(int code) {
    if (code < 4) return code + 1;
    return 1 + ((2 + (code & 1)) << distanceExtraBits(code));
}

// Huffman code lengths of at most `limit` bits for n <= 286 symbols. At least two symbols get a
// code (a lone one gets a partner), so every code is complete, as inflaters want. Where the
// tree is too deep, the counts are flattened and it is built again.
void codeLengths(const quint32* counts, int n, int limit, uchar* lengths) {
    std::fill(lengths, lengths + n, 0);
    std::array<quint32, 288> f{};
    std::copy(counts, counts + n, f.begin());
    std::array<int, 288> used{};
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (f[i]) used[m++] = i;
    for (int i = 0; m < 2; ++i)
        if (!f[i]) f[i] = 1, used[m++] = i;
    std::array<quint64, 2 * 288> weight{};
    std::array<int, 2 * 288> parent{}, depth{}, order{};
    std::array<quint64, 288> keys{};
    for (;;) {
        // The symbols by count (then by symbol, for the same code every time).
        for (int k = 0; k < m; ++k) keys[k] = (quint64(f[used[k]]) << 16) | quint64(used[k]);
        std::sort(keys.begin(), keys.begin() + m);
        for (int k = 0; k < m; ++k) order[k] = int(keys[k] & 0xFFFF), weight[k] = keys[k] >> 16;
        // Two queues: the leaves in order, then the inner nodes as made (never lighter).
        int leaf = 0, inner = m, made = m;
        auto lightest = [&] {
            if (leaf < m && (inner >= made || weight[leaf] <= weight[inner])) return leaf++;
            return inner++;
        };
        while (made < 2 * m - 1) {
            const int a = lightest(), b = lightest();
            weight[made] = weight[a] + weight[b];
            parent[a] = parent[b] = made++;
        }
        int deepest = 0;
        depth[2 * m - 2] = 0;
        for (int k = 2 * m - 3; k >= 0; --k) {
            depth[k] = depth[parent[k]] + 1;
            if (k < m) deepest = std::max(deepest, depth[k]);
        }
        if (deepest <= limit) {
            for (int k = 0; k < m; ++k) lengths[order[k]] = static_cast<uchar>(depth[k]);
            return;
        }
        for (int k = 0; k < m; ++k) f[used[k]] = (f[used[k]] >> 1) | 1;
    }
}

// The canonical codes of the lengths, bit-reversed: deflate sends a code's first bit first.
void canonicalCodes(const uchar* lengths, int n, quint16* codes) {
    int count[16] = {}, next[16] = {};
    for (int i = 0; i < n; ++i) count[lengths[i]]++;
    count[0] = 0;
    for (int bits = 1, code = 0; bits < 16; ++bits)
        next[bits] = code = (code + count[bits - 1]) << 1;
    for (int i = 0; i < n; ++i) {
        if (!lengths[i]) continue;
        int c = next[lengths[i]]++, r = 0;
        for (int k = 0; k < lengths[i]; ++k) r = (r << 1) | (c & 1), c >>= 1;
        codes[i] = static_cast<quint16>(r);
    }
}

// Bits into bytes, first bit lowest, as deflate packs them.
struct BitSink {
    QByteArray out;
    qsizetype used = 0;
    quint64 pending = 0;
    int count = 0;

    void room(qsizetype n) {
        if (used + n > out.size()) out.resize(std::max(out.size() * 2, used + n + 256));
    }
    void put(quint32 bits, int n) {
        pending |= quint64(bits) << count;
        count += n;
        if (count >= 32) {
            room(4);
            qToLittleEndian(quint32(pending), out.data() + used);
            used += 4;
            pending >>= 32;
            count -= 32;
        }
    }
    void align() {
        room(8);
        for (; count > 0; count -= 8, pending >>= 8) out[used++] = static_cast<char>(pending);
        count = 0;
        pending = 0;
    }
    void bytes(const uchar* data, qsizetype n) {
        room(n);
        std::memcpy(out.data() + used, data, size_t(n));
        used += n;
    }
};

struct Symbol {
    quint16 length;  // the literal byte when distance is 0, else the match length
    quint16 distance;
};

// One block of symbols (which stand for data[start, end)) as whichever is smallest: dynamic
// Huffman codes, the fixed codes, or stored.
void writeBlock(BitSink& sink, const uchar* data, qsizetype start, qsizetype end,
                const std::vector<Symbol>& symbols, quint32* litCounts, const quint32* distCounts,
                quint64 extraBits, bool last) {
    litCounts[256] = 1;  // end of block
    uchar litLengths[286], distLengths[30];
    codeLengths(litCounts, 286, 15, litLengths);
    codeLengths(distCounts, 30, 15, distLengths);
    int lits = 286, dists = 30;
    while (lits > 257 && !litLengths[lits - 1]) --lits;
    while (dists > 1 && !distLengths[dists - 1]) --dists;

    // Both tables' lengths as one sequence, runs coded: 16 repeats the last length 3-6 times,
    // 17 and 18 give 3-10 and 11-138 zeros.
    std::array<uchar, 316> sequence{};
    std::copy(litLengths, litLengths + lits, sequence.begin());
    std::copy(distLengths, distLengths + dists, sequence.begin() + lits);
    const int total = lits + dists;
    std::array<std::pair<uchar, uchar>, 316> runs{};  // code length symbol, its extra bits
    int nRuns = 0;
    for (int i = 0; i < total;) {
        const uchar len = sequence[i];
        int run = 1;
        while (i + run < total && sequence[i + run] == len) ++run;
        i += run;
        if (len == 0) {
            for (; run >= 11; run -= std::min(run, 138))
                runs[nRuns++] = {18, uchar(std::min(run, 138) - 11)};
            if (run >= 3) runs[nRuns++] = {17, uchar(run - 3)}, run = 0;
        } else {
            runs[nRuns++] = {len, 0};
            for (--run; run >= 3; run -= std::min(run, 6))
                runs[nRuns++] = {16, uchar(std::min(run, 6) - 3)};
        }
        for (; run > 0; --run) runs[nRuns++] = {len, 0};
    }
    quint32 runCounts[19] = {};
    for (int k = 0; k < nRuns; ++k) runCounts[runs[k].first]++;
    uchar runLengths[19];
    codeLengths(runCounts, 19, 7, runLengths);
    static constexpr uchar kRunOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    auto runExtra = [](int symbol) {
        return symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
    };
    int runCodes = 19;
    while (runCodes > 4 && !runLengths[kRunOrder[runCodes - 1]]) --runCodes;

    static const auto fixedLengths = [] {
        std::array<uchar, 288> l{};
        for (int i = 0; i < 288; ++i) l[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        return l;
    }();
    static const std::array<uchar, 30> fixedDistances = [] {
        std::array<uchar, 30> l{};
        l.fill(5);
        return l;
    }();
    quint64 dynamicBits = 3 + 5 + 5 + 4 + 3 * quint64(runCodes) + extraBits;
    quint64 fixedBits = 3 + extraBits;
    for (int k = 0; k < nRuns; ++k)
        dynamicBits += runLengths[runs[k].first] + runExtra(runs[k].first);
    for (int i = 0; i < 286; ++i) {
        dynamicBits += quint64(litCounts[i]) * litLengths[i];
        fixedBits += quint64(litCounts[i]) * fixedLengths[i];
    }
    for (int i = 0; i < 30; ++i) {
        dynamicBits += quint64(distCounts[i]) * distLengths[i];
        fixedBits += quint64(distCounts[i]) * 5;
    }
    const qsizetype raw = end - start;
    const quint64 storedBits = 3 + 7 + quint64(raw / 65535 + 1) * 32 + quint64(raw) * 8;

    if (storedBits <= dynamicBits && storedBits <= fixedBits) {
        qsizetype at = start;
        do {
            const qsizetype n = std::min<qsizetype>(65535, end - at);
            sink.put(last && at + n == end ? 1 : 0, 3);
            sink.align();
            const uchar header[4] = {uchar(n), uchar(n >> 8), uchar(~n), uchar(~n >> 8)};
            sink.bytes(header, 4);
            sink.bytes(data + at, n);
            at += n;
        } while (at < end);
        return;
    }
    quint16 litCodes[288] = {}, distCodes[30] = {};
    const uchar* litBits = litLengths;
    const uchar* distBits = distLengths;
    if (fixedBits < dynamicBits) {
        sink.put((last ? 1 : 0) | (1 << 1), 3);
        litBits = fixedLengths.data();
        distBits = fixedDistances.data();
        canonicalCodes(litBits, 288, litCodes);
        canonicalCodes(distBits, 30, distCodes);
    } else {
        sink.put((last ? 1 : 0) | (2 << 1), 3);
        sink.put(quint32(lits - 257), 5);
        sink.put(quint32(dists - 1), 5);
        sink.put(quint32(runCodes - 4), 4);
        for (int k = 0; k < runCodes; ++k) sink.put(runLengths[kRunOrder[k]], 3);
        quint16 runCodesOf[19] = {};
        canonicalCodes(runLengths, 19, runCodesOf);
        for (int k = 0; k < nRuns; ++k) {
            const int s = runs[k].first;
            sink.put(runCodesOf[s], runLengths[s]);
            if (runExtra(s)) sink.put(runs[k].second, runExtra(s));
        }
        canonicalCodes(litLengths, 286, litCodes);
        canonicalCodes(distLengths, 30, distCodes);
    }
    for (const Symbol& s : symbols) {
        if (!s.distance) {
            sink.put(litCodes[s.length], litBits[s.length]);
            continue;
        }
        const int lc = lengthCode(s.length), dc = distanceCode(s.distance);
        sink.put(litCodes[257 + lc], litBits[257 + lc]);
        if (const int e = lengthExtraBits(lc)) sink.put(quint32(s.length - lengthBase(lc)), e);
        sink.put(distCodes[dc], distBits[dc]);
        if (const int e = distanceExtraBits(dc))
            sink.put(quint32(s.distance - distanceBase(dc)), e);
    }
    sink.put(litCodes[256], litBits[256]);
}

int matchLength(const uchar* a, const uchar* b, int max) {
    int n = 0;
    for (; n + 8 <= max; n += 8) {
        quint64 x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            const quint64 diff = x ^ y;
            if constexpr (std::endian::native == std::endian::little)
                return n + std::countr_zero(diff) / 8;
            else
                return n + std::countl_zero(diff) / 8;
        }
    }
    while (n < max && a[n] == b[n]) ++n;
    return n;
}

// A zlib stream of the filtered rows, `stride` bytes a row (its filter byte included) and `bpp`
// bytes a pixel.
QByteArray rowStream(const QByteArray& rows, int bpp, qsizetype stride) {
    const uchar* data = reinterpret_cast<const uchar*>(rows.constData());
    const qsizetype n = rows.size();
    BitSink sink;
    sink.out.resize(n / 4 + 256);
    sink.bytes(reinterpret_cast<const uchar*>("\x78\x5e"), 2);  // 32K window; check bits

    // Hash heads sized to the data; chains by position in the window. The scratch stays with the
    // thread: clearing it costs less than asking for it again for every small image.
    int hashBits = 9;
    while (hashBits < 15 && (qsizetype(2) << hashBits) < n) ++hashBits;
    thread_local std::vector<qint32> heads;
    thread_local std::unique_ptr<qint32[]> chain(new qint32[kWindow]);
    thread_local std::vector<Symbol> symbols;
    heads.assign(size_t(1) << hashBits, -1);
    symbols.clear();
    symbols.reserve(kBlockSymbols + 1);
    auto hashAt = [&](qsizetype i) {
        quint32 v;
        std::memcpy(&v, data + i, 4);
        return (v * 2654435761u) >> (32 - hashBits);
    };
    qsizetype hashed = 0;  // positions before this are in the chains
    auto hashUpTo = [&](qsizetype to) {
        for (; hashed < to; ++hashed) {
            if (hashed + 4 > n) continue;
            const quint32 h = hashAt(hashed);
            chain[hashed & (kWindow - 1)] = heads[h];
            heads[h] = qint32(hashed);
        }
    };
    struct Match {
        int length = 0, distance = 0;
    };
    int lastDistance = 0;
    const int likely[3] = {0, int(std::min<qsizetype>(stride, kWindow + 1)), bpp};
    auto longest = [&](qsizetype i) {
        Match m;
        const int max = int(std::min<qsizetype>(kMaxMatch, n - i));
        if (max < 3) return m;
        m.length = 2;
        auto tryDistance = [&](int d) {
            if (d <= 0 || d > i || d > kWindow) return;
            // Only a match longer than the one in hand matters: its last byte must agree too.
            if (data[i - d + m.length] != data[i + m.length]) return;
            const int l = matchLength(data + i - d, data + i, max);
            if (l > m.length) m.length = l, m.distance = d;
        };
        tryDistance(lastDistance);
        for (int k = 1; k < 3 && m.length < max; ++k) tryDistance(likely[k]);
        if (m.length < max && i + 4 <= n) {
            qint32 c = heads[hashAt(i)];
            for (int k = 0; k < kHashChain && c >= 0 && m.length < max; ++k) {
                const int d = int(i - c);
                if (d > kWindow) break;
                if (d != lastDistance && d != likely[1] && d != likely[2]) tryDistance(d);
                const qint32 next = chain[c & (kWindow - 1)];
                if (next >= c) break;  // that slot now holds a newer position
                c = next;
            }
        }
        if (m.length < 3) m.length = 0;
        return m;
    };

    quint32 litCounts[286] = {}, distCounts[30] = {};
    quint64 extraBits = 0;
    qsizetype blockStart = 0;
    auto literal = [&](qsizetype i) {
        symbols.push_back({data[i], 0});
        litCounts[data[i]]++;
    };
    auto endBlock = [&](qsizetype at, bool last) {
        writeBlock(sink, data, blockStart, at, symbols, litCounts, distCounts, extraBits, last);
        symbols.clear();
        std::fill(std::begin(litCounts), std::end(litCounts), 0);
        std::fill(std::begin(distCounts), std::end(distCounts), 0);
        extraBits = 0;
        blockStart = at;
    };
    qsizetype i = 0;
    Match current = longest(0);
    while (i < n) {
        if (current.length == 0) {
            literal(i++);
            hashUpTo(i);
        } else {
            if (current.length < kLazyBelow && i + 1 < n) {
                hashUpTo(i + 1);
                const Match next = longest(i + 1);
                if (next.length > current.length) {
                    literal(i++);
                    current = next;
                    if (symbols.size() >= size_t(kBlockSymbols)) endBlock(i, false);
                    continue;
                }
            }
            symbols.push_back({quint16(current.length), quint16(current.distance)});
            const int lc = lengthCode(current.length), dc = distanceCode(current.distance);
            litCounts[257 + lc]++;
            distCounts[dc]++;
            extraBits += quint64(lengthExtraBits(lc) + distanceExtraBits(dc));
            lastDistance = current.distance;
            i += current.length;
            if (current.length > kInsertUpTo) hashed = std::max(hashed, i - 1);
            hashUpTo(i);
        }
        if (symbols.size() >= size_t(kBlockSymbols)) endBlock(i, false);
        current = i < n ? longest(i) : Match{};
    }
    endBlock(n, true);
    sink.align();
    uchar check[4];
    qToBigEndian(quint32(adler32(adler32(0, nullptr, 0), data, uInt(n))), check);
    sink.bytes(check, 4);
    sink.out.truncate(sink.used);
    return sink.out;
}

// ---------------------------------------------------------------------------------------------
// Choosing the layout.

// What one pass over the pixels learns: whether every pixel is opaque or grey, at how few bits
// the grey levels are exact, the colours with each pixel's index while there are at most 256,
// and how many pixels are new (unlike both the one to their left and the one above).
struct Survey {
    bool opaque = true, grey = true;
    bool grey1 = true, grey2 = true, grey4 = true;
    bool fits = true;
    qint64 fresh = 0;
    std::vector<QRgb> colours;  // in order of first appearance
    std::vector<uchar> indices;
};

Survey survey(const QImage& image) {
    Survey s;
    const int w = image.width(), h = image.height();
    s.indices.resize(size_t(w) * size_t(h));
    s.colours.reserve(256);
    // Open addressing, a quarter full at most: colour and its index.
    constexpr int kSlots = 1024;
    std::array<QRgb, kSlots> keys;
    std::array<qint16, kSlots> slot;
    slot.fill(-1);
    QRgb last = ~*reinterpret_cast<const QRgb*>(image.constScanLine(0));
    uchar lastIndex = 0;
    uchar* index = s.indices.data();
    for (int y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* above = y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : px;
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            if (c != last) {  // runs of one colour are the common case: one test a pixel
                last = c;
                if (y == 0 || c != above[x]) ++s.fresh;
                if (qAlpha(c) != 255) s.opaque = false;
                const int r = qRed(c);
                if (r != qGreen(c) || r != qBlue(c)) {
                    s.grey = false;
                } else {
                    s.grey1 = s.grey1 && (r == 0 || r == 255);
                    s.grey2 = s.grey2 && r % 85 == 0;
                    s.grey4 = s.grey4 && r % 17 == 0;
                }
                if (s.fits) {
                    unsigned k = (c * 2654435761u) >> 22;
                    while (slot[k] >= 0 && keys[k] != c) k = (k + 1) & (kSlots - 1);
                    if (slot[k] < 0) {
                        if (s.colours.size() == 256) {
                            s.fits = false;
                        } else {
                            keys[k] = c;
                            slot[k] = static_cast<qint16>(s.colours.size());
                            s.colours.push_back(c);
                        }
                    }
                    lastIndex = static_cast<uchar>(std::max<qint16>(slot[k], 0));
                }
            }
            *index++ = lastIndex;
        }
        if (!s.fits && !s.opaque && !s.grey) {
            // Whole colours and alpha it is: what is left to learn is how many pixels are new.
            for (int y2 = y + 1; y2 < h; ++y2) {
                const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y2));
                const QRgb* up = reinterpret_cast<const QRgb*>(image.constScanLine(y2 - 1));
                for (int x = 0; x < w; ++x) {
                    if (row[x] != last && row[x] != up[x]) ++s.fresh;
                    last = row[x];
                }
            }
            break;
        }
    }
    if (!s.fits) s.indices = {};
    return s;
}

int paletteDepth(size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

int greyDepth(const Survey& s) {
    return s.grey1 ? 1 : s.grey2 ? 2 : s.grey4 ? 4 : 8;
}

// How the pixels are laid out in the file: PNG colour type and bits per sample.
struct Layout {
    int colourType = 6;
    int depth = 8;
    int channels() const {
        return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    }
};

// The palette's entries reordered so those with any transparency come first: the tRNS chunk then
// ends at the last of them. The new index of each old one, the PLTE and the tRNS bodies.
struct Palette {
    std::array<uchar, 256> remap{};
    QByteArray plte, trns;
};

Palette palette(const std::vector<QRgb>& colours) {
    Palette p;
    int next = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < colours.size(); ++i)
            if ((qAlpha(colours[i]) != 255) == (pass == 0)) p.remap[i] = static_cast<uchar>(next++);
    p.plte.resize(qsizetype(colours.size()) * 3);
    for (size_t i = 0; i < colours.size(); ++i) {
        const qsizetype at = p.remap[i];
        p.plte[at * 3] = static_cast<char>(qRed(colours[i]));
        p.plte[at * 3 + 1] = static_cast<char>(qGreen(colours[i]));
        p.plte[at * 3 + 2] = static_cast<char>(qBlue(colours[i]));
        if (qAlpha(colours[i]) != 255) {
            if (p.trns.size() <= at) p.trns.resize(at + 1);
            p.trns[at] = static_cast<char>(qAlpha(colours[i]));
        }
    }
    return p;
}

// The image's rows in the layout, unfiltered, written `pitch` bytes apart into rows, which is
// zeros where samples take fewer than 8 bits.
void plainRows(const QImage& image, const Survey& s, const Palette& pal, const Layout& layout,
               uchar* rows, qsizetype pitch) {
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        uchar* out = rows + pitch * y;
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (layout.colourType == 3 || (layout.colourType == 0 && layout.depth < 8)) {
            // Samples of fewer than 8 bits packed from each byte's high bits.
            const int d = layout.depth, perByte = 8 / d;
            const int greyStep = d == 1 ? 255 : d == 2 ? 85 : d == 4 ? 17 : 1;
            const uchar* idx = layout.colourType == 3 ? s.indices.data() + size_t(w) * y : nullptr;
            for (int x = 0; x < w; ++x) {
                const int v = idx ? pal.remap[idx[x]] : qRed(px[x]) / greyStep;
                if (d == 8)
                    out[x] = static_cast<uchar>(v);
                else
                    out[x / perByte] |= static_cast<uchar>(v << (8 - d * (x % perByte + 1)));
            }
            continue;
        }
        switch (layout.colourType) {
            case 0:
                for (int x = 0; x < w; ++x) out[x] = static_cast<uchar>(qRed(px[x]));
                break;
            case 4:
                for (int x = 0; x < w; ++x, out += 2)
                    out[0] = static_cast<uchar>(qRed(px[x])),
                    out[1] = static_cast<uchar>(qAlpha(px[x]));
                break;
            case 2:
                for (int x = 0; x < w; ++x, out += 3) {
                    out[0] = static_cast<uchar>(qRed(px[x]));
                    out[1] = static_cast<uchar>(qGreen(px[x]));
                    out[2] = static_cast<uchar>(qBlue(px[x]));
                }
                break;
            default:
                for (int x = 0; x < w; ++x, out += 4) {
                    out[0] = static_cast<uchar>(qRed(px[x]));
                    out[1] = static_cast<uchar>(qGreen(px[x]));
                    out[2] = static_cast<uchar>(qBlue(px[x]));
                    out[3] = static_cast<uchar>(qAlpha(px[x]));
                }
                break;
        }
    }
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row through PNG filter type 0 to 4 (none, sub, up, average, Paeth); prev is the row above
// (zeros above the first), bpp the bytes of a whole pixel (at least one).
void filterRow(int type, const uchar* cur, const uchar* prev, qsizetype n, int bpp, uchar* out) {
    switch (type) {
        case 0:
            std::copy(cur, cur + n, out);
            break;
        case 1:
            for (qsizetype i = 0; i < n; ++i)
                out[i] = uchar(cur[i] - (i >= bpp ? cur[i - bpp] : 0));
            break;
        case 2:
            for (qsizetype i = 0; i < n; ++i) out[i] = uchar(cur[i] - prev[i]);
            break;
        case 3:
            for (qsizetype i = 0; i < n; ++i)
                out[i] = uchar(cur[i] - ((i >= bpp ? cur[i - bpp] : 0) + prev[i]) / 2);
            break;
        default:
            for (qsizetype i = 0; i < n; ++i)
                out[i] = uchar(cur[i] - paeth(i >= bpp ? cur[i - bpp] : 0, prev[i],
                                              i >= bpp ? prev[i - bpp] : 0));
            break;
    }
}

// The bytes read as signed differences from zero: the smaller, the better deflate tends to do.
int distanceFromZero(const uchar* row, qsizetype n) {
    int sum = 0;
    for (qsizetype i = 0; i < n; ++i) sum += row[i] < 128 ? row[i] : 256 - row[i];
    return sum;
}

constexpr int kAdaptive = -1;  // each row's filter the one with the smallest distance from zero

// The rows, each after its filter byte: the compressor's input.
QByteArray filteredRows(const QImage& image, const Survey& s, const Palette& pal,
                        const Layout& layout, qsizetype rowBytes, int bpp, int filter) {
    const int h = image.height();
    const qsizetype stride = rowBytes + 1;
    QByteArray out(stride * h, '\0');
    uchar* dst = reinterpret_cast<uchar*>(out.data());
    if (filter == 0) {  // straight into place, the filter bytes left zero
        plainRows(image, s, pal, layout, dst + 1, stride);
        return out;
    }
    std::vector<uchar> rows(static_cast<size_t>(rowBytes * h), 0);
    plainRows(image, s, pal, layout, rows.data(), rowBytes);
    const std::vector<uchar> zeros(static_cast<size_t>(rowBytes), 0);
    std::vector<uchar> trial(static_cast<size_t>(rowBytes));
    for (int y = 0; y < h; ++y, dst += stride) {
        const uchar* cur = rows.data() + rowBytes * y;
        const uchar* prev = y > 0 ? cur - rowBytes : zeros.data();
        int type = filter;
        if (filter == kAdaptive) {
            type = 0;
            int best = distanceFromZero(cur, rowBytes);
            for (int t = 1; t <= 4 && best > 0; ++t) {
                filterRow(t, cur, prev, rowBytes, bpp, trial.data());
                const int d = distanceFromZero(trial.data(), rowBytes);
                if (d < best) best = d, type = t;
            }
        }
        dst[0] = static_cast<uchar>(type);
        filterRow(type, cur, prev, rowBytes, bpp, dst + 1);
    }
    return out;
}

// One way to write the image: a layout and the filter of its rows.
struct Trial {
    Layout layout;
    int filter;
};

// The PNG file of a trial: its rows through the good writer's deflate, or through zlib with each
// of the settings given, the smallest kept.
QByteArray trialFile(const QImage& image, const Survey& s, const Palette& pal, const Trial& t,
                     const std::vector<ZlibSettings>& zlib = {}) {
    const int w = image.width(), h = image.height();
    const Layout& l = t.layout;
    const qsizetype rowBytes = (qsizetype(w) * l.channels() * l.depth + 7) / 8;
    const int bpp = std::max(1, l.channels() * l.depth / 8);
    const QByteArray raw = filteredRows(image, s, pal, l, rowBytes, bpp, t.filter);
    const bool indexed = l.colourType == 3;
    auto file = [&](const QByteArray& data) {
        return pngFile(w, h, l.colourType, l.depth, indexed ? pal.plte : QByteArray(),
                       indexed ? pal.trns : QByteArray(), data);
    };
    if (zlib.empty()) return file(rowStream(raw, bpp, rowBytes + 1));
    QByteArray smallest;
    for (const ZlibSettings& z : zlib) {
        const QByteArray data = zlibStream(raw, z, true);
        if (data.isEmpty()) continue;
        QByteArray f = file(data);
        if (smallest.isEmpty() || f.size() < smallest.size()) smallest = std::move(f);
    }
    return smallest;
}

QByteArray encode(const QImage& image, PngEffort effort) {
    const int w = image.width(), h = image.height();
    const Survey s = survey(image);
    const int pd = s.fits ? paletteDepth(s.colours.size()) : 8;
    const int gd = greyDepth(s);
    const Palette pal = s.fits ? palette(s.colours) : Palette();
    const bool opaqueGrey = s.opaque && s.grey;
    const int trueType = s.grey ? (s.opaque ? 0 : 4) : (s.opaque ? 2 : 6);

    if (effort == PngEffort::Good) {
        // The fewest bits a pixel: grey before a palette of as many (it needs no PLTE), then the
        // palette, then whole colours. Rows unfiltered, so that deflate repeats whole rows from
        // above, which most of a button's are; filtered where most pixels are new (a photo, a
        // smooth gradient), as filters then pay.
        const bool busy = 2 * s.fresh > qint64(w) * h;
        Trial t{{trueType, 8}, busy ? kAdaptive : 0};
        if (opaqueGrey && gd <= pd)
            return trialFile(image, s, pal, {{0, gd}, gd == 8 && busy ? kAdaptive : 0});
        if (!s.fits) return trialFile(image, s, pal, t);
        QByteArray indexed = trialFile(image, s, pal, {{3, pd}, 0});
        // A palette that outweighs the rest of the file half as much again (hundreds of colours,
        // each in few places: a gradient) may cost more than whole colours do.
        const qsizetype paletteBytes = pal.plte.size() + pal.trns.size();
        if (2 * paletteBytes > 3 * (indexed.size() - paletteBytes)) {
            QByteArray whole = trialFile(image, s, pal, t);
            if (whole.size() < indexed.size()) return whole;
        }
        return indexed;
    }

    // Best: every layout that holds the pixels, unfiltered and filtered, through the good
    // writer's deflate; those within 2 % of the smallest again through zlib's strongest settings.
    std::vector<Trial> trials;
    for (int filter : {0, kAdaptive}) {
        if (opaqueGrey) {
            trials.push_back({{0, gd}, filter});
            if (gd < 8) trials.push_back({{0, 8}, filter});
        }
        if (s.fits) {
            trials.push_back({{3, pd}, filter});
            if (pd < 8) trials.push_back({{3, 8}, filter});
        }
        if (!opaqueGrey) trials.push_back({{trueType, 8}, filter});
    }
    QByteArray smallest;
    std::vector<qsizetype> sizes;
    for (const Trial& t : trials) {
        QByteArray file = trialFile(image, s, pal, t);
        sizes.push_back(file.size());
        if (smallest.isEmpty() || file.size() < smallest.size()) smallest = std::move(file);
    }
    const qsizetype bar = smallest.size() + smallest.size() / 50;
    for (size_t i = 0; i < trials.size(); ++i) {
        if (sizes[i] > bar) continue;
        std::vector<ZlibSettings> strong{{9, 9, Z_DEFAULT_STRATEGY}};
        if (trials[i].filter != 0) strong.push_back({9, 9, Z_FILTERED});
        QByteArray file = trialFile(image, s, pal, trials[i], strong);
        if (!file.isEmpty() && file.size() < smallest.size()) smallest = std::move(file);
    }
    return smallest;
}

}  // namespace

QByteArray pngBytes(const QImage& source, PngEffort effort) {
    if (effort == PngEffort::Quick) return quickBytes(source);
    if (source.width() <= 0 || source.height() <= 0) return {};
    return encode(source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32),
                  effort);
}

QByteArray quickPngBytes(const QImage& image) {
    return pngBytes(image, PngEffort::Quick);
}

}  // namespace tessaro
