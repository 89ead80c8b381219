#include "export/deflate.h"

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

// ---------------------------------------------------------------------------------------------
// zlib's own deflate, for the fastest and the strongest efforts.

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

// A zlib stream of the data by zlib. With shared memory: the thread's block, and a window no
// larger than the data need (every earlier byte still in reach, so the same stream).
QByteArray libraryStream(const QByteArray& raw, ZlibSettings settings, bool sharedMemory) {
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

// ---------------------------------------------------------------------------------------------
// The row encoder. An image repeats itself mostly at two distances: the pixel to the left and
// the pixel above. This encoder tries those (and the distance of its last match) at every
// position before a short hash chain, and looks one position ahead for a longer match.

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
// bytes a pixel; either may be zero, and then only the hash chain finds matches.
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

}  // namespace

QByteArray zlibStream(const QByteArray& data, DeflateEffort effort, RowShape rows) {
    switch (effort) {
        case DeflateEffort::Fastest:
            return libraryStream(data, {1, 8, Z_DEFAULT_STRATEGY}, false);
        case DeflateEffort::Rows:
            return rowStream(data, rows.pixelBytes, rows.rowBytes);
        case DeflateEffort::Strongest:
            return libraryStream(data, {9, 9, Z_DEFAULT_STRATEGY}, true);
        case DeflateEffort::StrongestFiltered:
            return libraryStream(data, {9, 9, Z_FILTERED}, true);
    }
    return {};
}

}  // namespace tessaro
