#include "gui/qt_platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QSettings>

#include "gui/busy_notice.h"
#include "io/app_folder.h"
#include "raster/text.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct PlatformText {
    Q_DECLARE_TR_FUNCTIONS(QtPlatform)
};
}  // namespace

QtPlatform::QtPlatform() : busy_(new BusyNotice) {}

QtPlatform::~QtPlatform() { delete busy_; }

MsgResult QtPlatform::messageBox(const QString& text, const QString& caption, MsgButtons buttons,
                                 MsgIcon icon) {
    QMessageBox box(main_);
    box.setText(text);
    box.setWindowTitle(caption.isEmpty() ? QStringLiteral("Tessaro") : caption);
    switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // The hourglass of a running render must not stay over the box.
    const bool pointer = pointerDepth_ > 0;
    if (pointer) QApplication::restoreOverrideCursor();
    const int r = box.exec();
    if (pointer) QApplication::setOverrideCursor(Qt::WaitCursor);
    return r == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

SaveChoice QtPlatform::askSaveChanges(const QString& text, const QString& caption) {
    QMessageBox box(main_);
    box.setText(text);
    box.setWindowTitle(caption.isEmpty() ? QStringLiteral("Tessaro") : caption);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    const bool pointer = pointerDepth_ > 0;
    if (pointer) QApplication::restoreOverrideCursor();
    const int r = box.exec();
    if (pointer) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (r == QMessageBox::Save) return SaveChoice::Save;
    if (r == QMessageBox::Discard) return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

void QtPlatform::showBusy() {
    // The notice can only be seen while the window gets to repaint during a render (smoothing
    // lets pending events run; a batch reports progress). It is put on screen then, so that the
    // many quick renders of typing do not flash a window on and off.
    ++busyDepth_;
}

void QtPlatform::raiseBusyNotice() {
    if (busy_->isVisible()) return;
    busy_->centreOver(main_);
    busy_->show();
    busy_->raise();
}

void QtPlatform::hideBusy() {
    // A nested render hides the notice when it ends, and the outer one goes on without it.
    busyDepth_ = 0;
    if (!progressActive_) busy_->hide();
}

void QtPlatform::setProgress(int row, int rows) {
    // During a long run the notice stays up between its renders and tells how far it has got.
    progressActive_ = rows > 0;
    busy_->setProgress(progressActive_ ? PlatformText::tr("Button %1 of %2").arg(row).arg(rows)
                                       : QString());
    if (progressActive_) {
        raiseBusyNotice();
        busy_->repaint();
    } else {
        busy_->hide();
    }
}

void QtPlatform::setBusyPointer(bool busy) {
    if (busy) {
        if (pointerDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (pointerDepth_ > 0) {
            QApplication::restoreOverrideCursor();
            --pointerDepth_;
        }
    }
}

void QtPlatform::processPendingEvents() {
    if (busyDepth_ > 0) raiseBusyNotice();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString QtPlatform::applicationFolder() const { return tessaro::applicationFolder(); }

bool QtPlatform::showFontDialog(FontRequest& request) {
    const FontSpec asked = request.font;
    // The dialog lists faces by the names they are installed under, so it is preset with the
    // face the caption's font actually resolves to here ("Arial" may be drawn by another face
    // under another name), with the caption's size, bold, italic and effects.
    QFont preset = toQFont(asked);
    preset.setFamily(QFontInfo(preset).family());
    QFontDialog dlg(main_);
    dlg.setWindowTitle(PlatformText::tr("Font"));
    dlg.setCurrentFont(preset);
    // What the dialog shows (it offers whole point sizes); an attribute left as shown keeps the
    // caption's own value, so OK without changes changes nothing.
    const QFont shown = dlg.currentFont();
    if (dlg.exec() != QDialog::Accepted) return false;
    const QFont chosen = dlg.selectedFont();
    FontSpec& font = request.font;
    if (chosen.family() != shown.family()) font.name = chosen.family();
    if (chosen.pointSizeF() != shown.pointSizeF()) font.size = static_cast<float>(chosen.pointSizeF());
    if (chosen.bold() != shown.bold()) font.bold = chosen.bold();
    if (chosen.italic() != shown.italic()) font.italic = chosen.italic();
    if (chosen.strikeOut() != shown.strikeOut()) font.strikeout = chosen.strikeOut();
    if (chosen.underline() != shown.underline()) font.underline = chosen.underline();
    return true;
}

bool QtPlatform::showColorDialog(RgbColor& color, int) {
    const QColor initial(redPart(color), greenPart(color), bluePart(color));
    const QColor chosen = QColorDialog::getColor(initial, main_, PlatformText::tr("Color"));
    if (!chosen.isValid()) return false;
    color = makeRgb(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

// The kinds of file the window's dialogs offer, as the filters name them.
[[maybe_unused]] const char* const kFilterNames[] = {
    QT_TRANSLATE_NOOP("QtPlatform", "Button Templates"),
    QT_TRANSLATE_NOOP("QtPlatform", "Script Files"),
    QT_TRANSLATE_NOOP("QtPlatform", "Button Bitmap Files"),
    QT_TRANSLATE_NOOP("QtPlatform", "Bitmap Files"),
    QT_TRANSLATE_NOOP("QtPlatform", "Jpeg Files"),
    QT_TRANSLATE_NOOP("QtPlatform", "Gif Files"),
    QT_TRANSLATE_NOOP("QtPlatform", "Icon Files"),
    QT_TRANSLATE_NOOP("QtPlatform", "Cursor Files")};

QString toQtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out << QStringLiteral("%1 (%2)").arg(PlatformText::tr(parts[i].toUtf8().constData()),
                                             patterns);
    }
    return out.join(QStringLiteral(";;"));
}

bool isPictureFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 4 || parts.size() % 2 != 0) return false;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (int i = 1; i < parts.size(); i += 2) {
        for (const QString& pattern : parts[i].split(u';')) {
            if (!pattern.startsWith(QStringLiteral("*.")) ||
                !readable.contains(pattern.mid(2).toLower().toLatin1()))
                return false;
        }
    }
    return true;
}

QString withAllPictures(const QString& filter) {
    if (!isPictureFilter(filter)) return filter;
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return PlatformText::tr("All pictures") + u'|' + patterns.join(u';') + u'|' + filter;
}

QString lastFolder(const QString& kind) {
    const QString folder = QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
                               .value(QStringLiteral("folders/") + kind)
                               .toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolderOf(const QString& kind, const QString& path) {
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
        .setValue(QStringLiteral("folders/") + kind, QFileInfo(path).absolutePath());
}

QString lastPictureFolder() { return lastFolder(QStringLiteral("pictures")); }
void rememberPictureFile(const QString& path) { rememberFolderOf(QStringLiteral("pictures"), path); }

QString dialogFolderKind(const QString& filter, bool save) {
    if (!save && isPictureFilter(filter)) return QStringLiteral("pictures");
    const QStringList parts = filter.split(u'|');
    if (parts.size() != 2) return QString();
    if (parts[1] == QLatin1String("*.but")) return QStringLiteral("templates");
    if (parts[1] == QLatin1String("*.txt") && !save) return QStringLiteral("scripts");
    if (parts[1] == QLatin1String("*.bmp") && save) return QStringLiteral("bitmaps");
    return QString();
}

void startInLastFolder(FileRequest& request, bool save) {
    const QString kind = dialogFolderKind(request.filter, save);
    if (kind.isEmpty()) return;
    if (const QString folder = lastFolder(kind); !folder.isEmpty()) request.initDir = folder;
}

bool QtPlatform::fileDialog(FileRequest& request, bool save) {
    // Dialogs for pictures, templates, scripts and bitmaps start where the last file of their
    // kind was chosen; picture dialogs offer every picture first.
    const QString kind = dialogFolderKind(request.filter, save);
    startInLastFolder(request, save);
    if (kind == QLatin1String("pictures")) request.filter = withAllPictures(request.filter);
    QFileDialog dlg(main_, request.title);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setNameFilter(toQtFilter(request.filter));
    if (!request.defaultExt.isEmpty()) dlg.setDefaultSuffix(request.defaultExt);
    if (!request.initDir.isEmpty()) dlg.setDirectory(request.initDir);
    if (!request.fileName.isEmpty()) dlg.selectFile(request.fileName);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & 2));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    request.fileName = dlg.selectedFiles().first();
    if (!kind.isEmpty()) rememberFolderOf(kind, request.fileName);
    if (!request.defaultExt.isEmpty() && QFileInfo(request.fileName).suffix().isEmpty())
        request.fileName += u'.' + request.defaultExt;
    return true;
}

bool QtPlatform::showOpenDialog(FileRequest& request) { return fileDialog(request, false); }
bool QtPlatform::showSaveDialog(FileRequest& request) { return fileDialog(request, true); }

}  // namespace tessaro
