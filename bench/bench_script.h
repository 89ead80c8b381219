#pragma once

#include <sys/resource.h>
// The script the benchmarks make buttons from: `rows` lines with captions of 5 to 20
// characters, the same for every run.

#include <QByteArray>
#include <QStringList>
#include <random>

namespace tessaro::bench {

inline QByteArray makeScript(int rows) {
    std::mt19937 rng(1000);
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  ";
    QByteArray script;
    for (int i = 0; i < rows; ++i) {
        const int length = 5 + static_cast<int>(rng() % 16);
        QByteArray caption;
        for (int c = 0; c < length; ++c) caption += letters[rng() % (sizeof letters - 1)];
        caption[0] = 'B';  // no caption starts or ends up blank
        script += "button" + QByteArray::number(i) + "," + caption + "\r\n";
    }
    return script;
}

// The export options of the set the export benchmarks make: transparent PNGs in every state at
// 1x and 2x.
inline QStringList fourStatesTwoScalesExport() {
    return {QStringLiteral("--format"), QStringLiteral("png"),     QStringLiteral("--transparent"),
            QStringLiteral("--scales"), QStringLiteral("1,2"),     QStringLiteral("--states"),
            QStringLiteral("normal,hover,pressed,disabled")};
}

}  // namespace tessaro::bench

// CPU seconds of the finished children so far.
inline double childCpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
