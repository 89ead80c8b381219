// The PNG writer at each effort, over images like exported buttons and unlike them: every file
// decodes to exactly the source's pixels; more effort never makes a button's file larger; few
// colours become a palette at the fewest bits that hold it (with their alpha in tRNS) and grey
// levels become grey; and pngcheck, where installed, finds nothing wrong.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>

#include "export/png_writer.h"

using namespace tessaro;

namespace {

// A rounded-ends button: a border ring round a face, a row of bars for a caption, its outline
// anti-aliased in eight steps; over white, or over nothing with the steps as alpha.
QImage button(bool transparent) {
    const int w = 96, h = 28;
    QImage image(w, h, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const double r = (h - 2) / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double cx = std::clamp(x + 0.5, 1 + r, w - 1 - r);
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - h / 2.0);
            const double cover = std::round(std::clamp(r - d + 0.5, 0.0, 1.0) * 8) / 8;
            QRgb c = d < r - 3 ? qRgb(90, 140, 230) : qRgb(30, 60, 150);
            if (std::abs(y - h / 2) < 5 && x >= 30 && x < 66 && (x / 3) % 2 == 0)
                c = qRgb(250, 250, 250);
            if (transparent) {
                const int a = int(cover * 255);
                image.setPixel(x, y, a == 0 ? 0u : qRgba(qRed(c), qGreen(c), qBlue(c), a));
            } else {
                auto mix = [&](int v) { return int(std::lround(v * cover + 255 * (1 - cover))); };
                image.setPixel(x, y, qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c))));
            }
        }
    return image;
}

QImage filled(int w, int h, QImage::Format format, const std::function<QRgb(int, int)>& pixel) {
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, pixel(x, y));
    return image;
}

struct Kind {
    const char* name;
    QImage image;
    bool buttonLike;  // few colours, drawn as the program draws buttons
    bool palette;     // few colours, not grey, in enough pixels that a palette must pay
};

std::vector<Kind> kinds() {
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    return {
        {"opaque few colours", button(false), true, true},
        {"transparent few colours, partial alpha", button(true), true, true},
        {"over 256 colours with alpha",
         filled(400, 150, QImage::Format_ARGB32,
                [](int x, int y) {
                    return qRgba((x * 3 + y) & 255, (x ^ y) & 255, (x * y / 7) & 255,
                                 64 + (x + 2 * y) % 192);
                }),
         false, false},
        {"noise of eight levels a channel, with alpha",
         filled(300, 120, QImage::Format_ARGB32,
                [&](int, int) {
                    const quint32 v = next();
                    return qRgba(int(v >> 29) * 36, int(v >> 26 & 7) * 36, int(v >> 23 & 7) * 36,
                                 32 + int(v >> 20 & 7) * 32);
                }),
         false, false},
        {"opaque gradient",
         filled(
             300, 90, QImage::Format_RGB32,
             [](int x, int y) { return qRgb(x * 255 / 299, y * 255 / 89, (x + y) * 255 / 388); }),
         false, false},
        {"opaque noise",
         filled(64, 48, QImage::Format_RGB32,
                [&](int, int) {  // the generator's high bits: random enough not to compress
                    const int r = int(next() >> 24), g = int(next() >> 24), b = int(next() >> 24);
                    return qRgb(r, g, b);
                }),
         false, false},
        {"1x1 premultiplied",
         filled(1, 1, QImage::Format_ARGB32_Premultiplied,
                [](int, int) { return qPremultiply(qRgba(200, 100, 50, 128)); }),
         false, false},
        {"one wide row",
         filled(1000, 1, QImage::Format_ARGB32,
                [](int x, int) {
                    return qRgba(40 * ((x / 7) % 5), 200, 90, 255 - 50 * ((x / 3) % 4));
                }),
         false, true},
        {"two colours, odd width",
         filled(13, 7, QImage::Format_RGB32,
                [](int x, int y) { return (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(20, 20, 160); }),
         false, true},
        {"four grey levels",
         filled(50, 12, QImage::Format_RGB32,
                [](int x, int y) {
                    const int v = ((x / 5 + y / 3) % 4) * 85;
                    return qRgb(v, v, v);
                }),
         false, false},
    };
}

// The pixels a file must give back: non-premultiplied ARGB, or RGB for an image without alpha.
QImage expected(const QImage& source) {
    return source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                           : QImage::Format_RGB32);
}

// Empty when the file decodes to exactly the source's pixels, else what differs.
QString mismatch(const QByteArray& png, const QImage& source) {
    QImage decoded;
    if (!decoded.loadFromData(png, "PNG")) return QStringLiteral("does not decode");
    const QImage want = expected(source);
    const QImage got = decoded.convertToFormat(want.format());
    if (got.size() != want.size()) return QStringLiteral("size differs");
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(want.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

int distinctColours(const QImage& source) {
    const QImage image = expected(source);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return int(colours.size());
}

struct Header {
    int depth = 0, colourType = -1;
    QStringList chunks;
};

// The file's IHDR bit depth and colour type, and its chunks' names in order.
Header header(const QByteArray& png) {
    Header h;
    if (png.size() < 33 || png.mid(12, 4) != "IHDR") return h;
    h.depth = uchar(png[24]);
    h.colourType = uchar(png[25]);
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        h.chunks << QString::fromLatin1(png.mid(at + 4, 4));
        at += 12 + qsizetype(length);
    }
    return h;
}

const PngEffort kEfforts[] = {PngEffort::Quick, PngEffort::Good, PngEffort::Best};
const char* const kEffortNames[] = {"quick", "good", "best"};

}  // namespace

TEST(PngWriter, EveryEffortDecodesToTheSourcePixels) {
    for (const Kind& kind : kinds())
        for (int e = 0; e < 3; ++e) {
            SCOPED_TRACE(std::string(kind.name) + ", " + kEffortNames[e]);
            const QByteArray png = pngBytes(kind.image, kEfforts[e]);
            ASSERT_FALSE(png.isEmpty());
            EXPECT_EQ(mismatch(png, kind.image).toStdString(), "");
        }
    EXPECT_EQ(quickPngBytes(button(true)), pngBytes(button(true), PngEffort::Quick));
    for (PngEffort effort : kEfforts) EXPECT_TRUE(pngBytes(QImage(), effort).isEmpty());
}

TEST(PngWriter, MoreEffortNeverMakesAButtonLarger) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const qsizetype quick = pngBytes(kind.image, PngEffort::Quick).size();
        const qsizetype good = pngBytes(kind.image, PngEffort::Good).size();
        const qsizetype best = pngBytes(kind.image, PngEffort::Best).size();
        EXPECT_LE(best, good);  // the best writer tries the good one's way among others
        if (kind.buttonLike) {
            EXPECT_LE(good, quick);
        }
    }
}

TEST(PngWriter, FewColoursBecomeAPaletteAndGreyLevelsGrey) {
    for (const Kind& kind : kinds()) {
        const int colours = distinctColours(kind.image);
        const QImage pixels = expected(kind.image);
        bool grey = true, opaque = true;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb c = pixels.pixel(x, y);
                grey = grey && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
                opaque = opaque && qAlpha(c) == 255;
            }
        SCOPED_TRACE(kind.name);
        // The good writer's layout: the fewest bits a pixel that hold the pixels exactly.
        const Header good = header(pngBytes(kind.image, PngEffort::Good));
        if (grey && opaque && colours <= 4) {
            // Four levels 85 apart are exact at 2 bits: grey needs no palette.
            EXPECT_EQ(good.colourType, 0);
            EXPECT_EQ(good.depth, 2);
        } else if (kind.palette) {
            ASSERT_LE(colours, 256);
            EXPECT_EQ(good.colourType, 3);
            EXPECT_EQ(good.depth, colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8);
            EXPECT_TRUE(good.chunks.contains(QStringLiteral("PLTE")));
            EXPECT_EQ(good.chunks.contains(QStringLiteral("tRNS")), !opaque);
        }
        // The best writer keeps whichever layout came out smallest; for a button's few colours
        // that is a palette, at whatever depth.
        const Header best = header(pngBytes(kind.image, PngEffort::Best));
        if (kind.buttonLike) {
            EXPECT_EQ(best.colourType, 3);
            EXPECT_EQ(best.chunks.contains(QStringLiteral("tRNS")), !opaque);
        }
        if (colours > 256) {  // no palette holds them
            EXPECT_EQ(good.colourType, opaque ? 2 : 6);
            EXPECT_EQ(best.colourType, opaque ? 2 : 6);
        }
        // The quick writer stays as it was: 8-bit RGB, or RGBA for an image with alpha.
        EXPECT_EQ(header(pngBytes(kind.image, PngEffort::Quick)).colourType,
                  kind.image.hasAlphaChannel() ? 6 : 2);
    }
}

TEST(PngWriter, PngcheckFindsNoFault) {
    const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    if (pngcheck.isEmpty()) GTEST_SKIP() << "pngcheck is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Kind& kind : kinds())
        for (PngEffort effort : {PngEffort::Good, PngEffort::Best}) {
            SCOPED_TRACE(kind.name);
            const QString path = dir.filePath(QStringLiteral("image.png"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(pngBytes(kind.image, effort));
            file.close();
            QProcess check;
            check.start(pngcheck, {QStringLiteral("-q"), path});
            ASSERT_TRUE(check.waitForFinished(30000));
            EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
        }
}
