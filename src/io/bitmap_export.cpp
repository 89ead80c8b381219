#include "io/bitmap_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace tessaro {

QStringList writableImageExtensions() {
    QStringList formats;
    for (const QByteArray& f : QImageWriter::supportedImageFormats()) formats << QString::fromLatin1(f).toLower();
    // Bitmaps are encoded by bitmapFileBytes rather than by Qt, so "bmp" belongs in the list even
    // when Qt reports no writer for it.
    if (!formats.contains(QLatin1String("bmp"))) formats << QStringLiteral("bmp");
    formats.sort();
    formats.removeDuplicates();
    return formats;
}

QString imageFormatForName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty()) return QStringLiteral("bmp");
    // The formats Qt writes without a plugin: answered without asking the plugins, which would
    // load every one of them (and the libraries they use) to tell what they write.
    static const QStringList builtIn{QStringLiteral("bmp"), QStringLiteral("pbm"), QStringLiteral("pgm"),
                                     QStringLiteral("png"), QStringLiteral("ppm"), QStringLiteral("xbm"),
                                     QStringLiteral("xpm")};
    if (builtIn.contains(suffix)) return suffix;
    static const QStringList known = writableImageExtensions();
    return known.contains(suffix) ? suffix : QString();
}

namespace {

Status notEncoded() {
    return Status::failure(QStringLiteral("the image could not be encoded"));
}

}  // namespace

Result<QByteArray> buttonImageBytes(const QImage& image, const QString& format, int quality) {
    if (format == QLatin1String("bmp")) {
        QByteArray bitmap = bitmapFileBytes(image);
        if (bitmap.isEmpty()) return notEncoded();
        return bitmap;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.toLatin1());
    const bool webp = format == QLatin1String("webp");
    // WebP at quality 100 is lossless, as every other format a button is saved in but JPEG.
    if (quality > 0 || webp) writer.setQuality(quality > 0 ? quality : 100);
    // WebP keeps transparency; otherwise the button is opaque, and formats that keep colour get
    // its 24 bits as they are.
    const QImage source = webp && image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                          : image.convertToFormat(QImage::Format_RGB888);
    if (!writer.write(source) || bytes.isEmpty()) return notEncoded();
    return bytes;
}

Result<QByteArray> buttonImageBytes(const Canvas& pic, const QString& format) {
    return buttonImageBytes(pic.image(), format);
}

Result<QByteArray> buttonImageFile(const QImage& image, const QString& path) {
    const QString format = imageFormatForName(path);
    return buttonImageBytes(image, format.isEmpty() ? QStringLiteral("bmp") : format);
}

Result<QByteArray> buttonImageFile(const Canvas& pic, const QString& path) {
    return buttonImageFile(pic.image(), path);
}

Status saveButtonImage(const QImage& image, const QString& path, const SaveOptions& options) {
    const Result<QByteArray> bytes = buttonImageFile(image, path);
    if (!bytes.ok()) return bytes.status();
    return saveFileSafely(path, *bytes, options);
}

Status saveButtonImage(const Canvas& pic, const QString& path, const SaveOptions& options) {
    return saveButtonImage(pic.image(), path, options);
}

}  // namespace tessaro
