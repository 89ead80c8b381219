// The deflate at each level, over a table of inputs from nothing to past 64 KiB: every output is
// one well-formed zlib stream (header, deflate data that end where the stream ends, the Adler-32
// of the input) that an inflate turns back into exactly the input; out-of-range levels are held
// to the nearest; a stream is appended after what the buffer held; and the same input gives the
// same stream whatever was compressed before it and on however many threads at once.

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <QByteArray>
#include <QtEndian>
#include <thread>
#include <vector>

#include "export/deflate.h"

using namespace tessaro;

namespace {

struct Input {
    const char* name;
    QByteArray data;
};

QByteArray randomBytes(qsizetype n, quint32 seed) {
    QByteArray out(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        out[i] = static_cast<char>(seed >> 24);
    }
    return out;
}

// Rows of an RGBA image `w` wide, each after its filter byte: bands of one colour, a row now and
// then unlike the one above, a few pixels of noise.
QByteArray imageRows(int w, int h) {
    const qsizetype stride = 1 + qsizetype(w) * 4;
    QByteArray out(stride * h, '\0');
    quint32 seed = 99;
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + stride * y;
        row[0] = static_cast<char>(y % 5 == 0 ? 1 : 0);
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            char* p = row + 1 + 4 * x;
            const bool noise = (seed >> 28) == 0;
            p[0] = static_cast<char>(noise ? seed >> 8 : (x / 16) * 20 + y / 9);
            p[1] = static_cast<char>(noise ? seed >> 16 : 200 - y / 3);
            p[2] = static_cast<char>(y % 17 == 0 ? x : 90);
            p[3] = static_cast<char>(x < 2 || x >= w - 2 ? 128 : 255);
        }
    }
    return out;
}

std::vector<Input> inputs() {
    std::vector<Input> table;
    table.push_back({"empty", QByteArray()});
    table.push_back({"one byte", QByteArray(1, 'x')});
    table.push_back({"three bytes", QByteArray("abc")});
    table.push_back({"a run of one byte", QByteArray(1000, 'a')});
    table.push_back({"a run past 64 KiB", QByteArray(300000, '\0')});
    QByteArray alternating;
    for (int i = 0; i < 5000; ++i) alternating.append(i % 2 ? '\x01' : '\xfe');
    table.push_back({"two bytes in turn", alternating});
    table.push_back({"random, 1 KiB", randomBytes(1024, 1)});
    table.push_back({"random, past 64 KiB", randomBytes(70000, 2)});
    // Random blocks repeated: matches far longer than the longest one deflate can say, at a
    // short distance and at the window's farthest.
    const QByteArray block = randomBytes(5000, 3);
    table.push_back({"a random block repeated", block.repeated(40)});
    const QByteArray window = randomBytes(32768, 4);
    table.push_back({"repeats 32 KiB back", window + window + window.left(1000)});
    // Words of a small vocabulary: short matches at many distances among literals.
    QByteArray words;
    static const char* kWords[] = {"button ", "caption ", "bevel ", "ring ", "face ", "shadow "};
    quint32 seed = 5;
    while (words.size() < 100000) {
        seed = seed * 1664525u + 1013904223u;
        words.append(kWords[(seed >> 24) % 6]);
        if ((seed & 0xFF) < 20) words.append(char('A' + (seed >> 8) % 26));
    }
    table.push_back({"words, past 64 KiB", words});
    table.push_back({"image rows", imageRows(96, 28)});
    table.push_back({"image rows past 64 KiB", imageRows(400, 150)});
    return table;
}

struct Effort {
    const char* name;
    int level;
};

// The levels the PNG writer uses and those between.
constexpr Effort kEfforts[] = {
    {"fastest", kFastestDeflate},
    {"level 3", 3},
    {"level 6", 6},
    {"level 9", 9},
    {"level 10", 10},
    {"strongest", kStrongestDeflate},
};

// The stream's header is zlib's (deflate, a window of at most 32 KB, no preset dictionary, check
// bits right), it ends in the Adler-32 of `original`, and zlib's inflate reads it to its end,
// exactly, back to `original`.
void expectStreamOf(const QByteArray& stream, const QByteArray& original) {
    ASSERT_GE(stream.size(), 6) << "shorter than a header and a check";
    const uchar cmf = uchar(stream[0]), flg = uchar(stream[1]);
    EXPECT_EQ(cmf & 0x0F, 8) << "compression method";
    EXPECT_LE(cmf >> 4, 7) << "window size";
    EXPECT_EQ(flg & 0x20, 0) << "preset dictionary";
    EXPECT_EQ((cmf * 256 + flg) % 31, 0) << "header check bits";
    const quint32 adler =
        quint32(libdeflate_adler32(1, original.constData(), size_t(original.size())));
    EXPECT_EQ(qFromBigEndian<quint32>(stream.constData() + stream.size() - 4), adler);

    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    ASSERT_NE(inflater, nullptr);
    QByteArray back(original.size() + 1, '\0');  // a byte more than expected: none must be left
    size_t read = 0, produced = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress_ex(inflater, stream.constData(), size_t(stream.size()),
                                      back.data(), size_t(back.size()), &read, &produced);
    libdeflate_free_decompressor(inflater);
    EXPECT_EQ(result, LIBDEFLATE_SUCCESS);
    EXPECT_EQ(read, size_t(stream.size())) << "bytes after the end of the stream";
    back.truncate(qsizetype(produced));
    EXPECT_EQ(back.size(), original.size());
    EXPECT_TRUE(back == original) << "inflated to other bytes";
}

TEST(Deflate, EveryEffortMakesAZlibStreamThatInflatesToTheInput) {
    for (const Input& in : inputs())
        for (const Effort& e : kEfforts) {
            SCOPED_TRACE(std::string(in.name) + ", " + e.name);
            expectStreamOf(zlibStream(in.data, e.level), in.data);
        }
}

TEST(Deflate, LevelsOutOfRangeAreHeldToTheNearest) {
    // Below the fastest is the fastest and past the strongest the strongest: the same stream.
    const QByteArray rows = imageRows(96, 28);
    const struct {
        int level, same;
    } cases[] = {{0, kFastestDeflate},
                 {-5, kFastestDeflate},
                 {13, kStrongestDeflate},
                 {100, kStrongestDeflate}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const QByteArray stream = zlibStream(rows, c.level);
        expectStreamOf(stream, rows);
        EXPECT_TRUE(stream == zlibStream(rows, c.same));
    }
}

TEST(Deflate, AStreamIsAppendedAfterWhatTheBufferHeld) {
    for (const Input& in : inputs()) {
        SCOPED_TRACE(in.name);
        QByteArray out("before");
        ASSERT_TRUE(appendZlibStream(out, in.data.constData(), in.data.size(), 6));
        EXPECT_TRUE(out.startsWith("before"));
        EXPECT_TRUE(out.mid(6) == zlibStream(in.data, 6));
    }
}

TEST(Deflate, RowsOfAnImageCompressWell) {
    // Not a size to hit, only that the encoder finds the repeats: a sixth of the rows at most,
    // and more effort never larger on them than the fastest level.
    const QByteArray rows = imageRows(400, 150);
    const QByteArray stream = zlibStream(rows, 6);
    EXPECT_LT(stream.size(), rows.size() / 6);
    EXPECT_LE(stream.size(), zlibStream(rows, kFastestDeflate).size());
    EXPECT_LE(zlibStream(rows, kStrongestDeflate).size(), stream.size());
}

TEST(Deflate, SameStreamWhateverCameBeforeAndOnManyThreads) {
    // Each thread keeps its scratch from call to call: it must never show in a stream.
    const std::vector<Input> table = inputs();
    std::vector<QByteArray> first;
    for (const Input& in : table)
        for (const Effort& e : kEfforts) first.push_back(zlibStream(in.data, e.level));

    std::vector<QByteArray> backwards(first.size());
    size_t k = first.size();
    for (auto in = table.rbegin(); in != table.rend(); ++in)
        for (auto e = std::rbegin(kEfforts); e != std::rend(kEfforts); ++e)
            backwards[--k] = zlibStream(in->data, e->level);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(backwards[i] == first[i]) << "stream " << i << " in the other order";

    constexpr int kThreads = 4;
    std::vector<std::vector<QByteArray>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread starts at another input, so different sizes run side by side.
            for (size_t n = 0; n < table.size(); ++n) {
                const Input& in = table[(n + size_t(t) * 3) % table.size()];
                for (const Effort& e : kEfforts) made[t].push_back(zlibStream(in.data, e.level));
            }
        });
    for (std::thread& thread : threads) thread.join();
    const size_t efforts = std::size(kEfforts);
    for (int t = 0; t < kThreads; ++t)
        for (size_t n = 0; n < table.size(); ++n)
            for (size_t e = 0; e < efforts; ++e) {
                const size_t input = (n + size_t(t) * 3) % table.size();
                EXPECT_TRUE(made[t][n * efforts + e] == first[input * efforts + e])
                    << "thread " << t << ", " << table[input].name << ", " << kEfforts[e].name;
            }
}

}  // namespace
