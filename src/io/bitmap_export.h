#pragma once
// The button's image as a file: the formats it can be written in, its bytes in each, and
// saving it whole. Save Current Button As BMP, which drives the form, is ui/bitmap_save.h.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "base/status.h"
#include "io/safe_save.h"
#include "raster/canvas.h"

namespace tessaro {

// The image format a file name asks for by its extension, in lower case ("bmp", "png", "jpg",
// ...), when this program can write it; empty for an extension it cannot write. A name without
// an extension is a bitmap.
QString imageFormatForName(const QString& path);

// Every extension imageFormatForName accepts, sorted.
QStringList writableImageExtensions();

// The file bytes of the button image in a format ("bmp" is the program's own 24-bit bitmap;
// the others are Qt's writers). Fails ("the image could not be encoded") when the image cannot
// be encoded that way.
Result<QByteArray> buttonImageBytes(const Canvas& pic, const QString& format);

// The file bytes of the button image for a name: the format its extension names, the 24-bit
// bitmap for a name without an extension or with one no writer is known for.
Result<QByteArray> buttonImageFile(const Canvas& pic, const QString& path);

// The same for an opaque button image as the engine gives it.
// `quality` (1 to 100) sets a lossy format's quality, 0 its default; WebP without one is
// lossless, and keeps the image's alpha channel where it has one.
Result<QByteArray> buttonImageBytes(const QImage& image, const QString& format, int quality = 0);
Result<QByteArray> buttonImageFile(const QImage& image, const QString& path);

// Writes the button image to path without ever leaving half a file there; the failure, with its
// reason, when it cannot be encoded or written.
Status saveButtonImage(const Canvas& pic, const QString& path, const SaveOptions& options);
Status saveButtonImage(const QImage& image, const QString& path, const SaveOptions& options);

}  // namespace tessaro
