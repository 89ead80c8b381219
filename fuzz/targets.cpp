/*
 * Feeds raw bytes to the program's own readers and aborts when a result breaks a rule that must
 * hold for any input. A target puts its bytes in a file, has the program read that file through a
 * form that is already started, and then checks the form or the returned values with require.
 * Input the program turns down is a normal outcome, and a target whose input file cannot be
 * written returns 0 without a check. The form, its platform and the folder live in one World
 * shared by all calls, so a result can depend on earlier inputs. The seed writer drives the same
 * form to produce valid starting files.
 */
#include "targets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "imagefx/bitmap_reader.h"
#include "io/files.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "model/text_codec.h"
#include "raster/canvas.h"
#include "raster/memory_budget.h"
#include "render/burn_in.h"
#include "ui/file_actions.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro::fuzz {

namespace {

// A function rather than an assert macro, so the condition is evaluated in every build type. Some
// callers rely on that by doing their file writing inside the argument. The message goes out
// before the abort, which is what a fuzzer records as a crash.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// One application, one folder and one started form for the whole run; each input starts from
// whatever the last one left, as a window does.
struct World {
    // QGuiApplication keeps references to argc and argv for as long as it lives, so they are
    // members here instead of locals of the constructor.
    int argc = 1;
    char arg0[8] = "fuzz";
    char* argv[2] = {arg0, nullptr};
    // Members are destroyed in reverse order: the form goes before the platform it was built on,
    // and the application goes last.
    std::unique_ptr<QGuiApplication> app;
    QTemporaryDir folder;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<frmTessaro> form;

    World() {
        // Must come before the application is constructed, because Qt picks its platform plugin
        // there.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Inputs are small: a budget of 64 MiB keeps every design and picture cheap.
        qputenv("TESSARO_MAX_MEMORY", "67108864");
        // Qt allows one application object per process. If one already exists it is used, and app
        // stays null.
        if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
        platform = std::make_unique<HeadlessPlatform>(folder.path());
        // Answers every message box without a user: Cancel for the one captioned SAVE BUTTON
        // TEMPLATE, Ok for the rest.
        platform->answer = [](const QString&, const QString& caption) {
            return caption == QLatin1String("SAVE BUTTON TEMPLATE") ? MsgResult::Cancel : MsgResult::Ok;
        };
        form = std::make_unique<frmTessaro>(*platform);
        attachHandlers(*form);
        StartUp(*form);
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

World& world() {
    // Built on the first call, so the environment is set and the form started before any target
    // touches them, and then kept until the process exits.
    static World w;
    return w;
}

bool writeFile(const QString& path, const std::uint8_t* data, std::size_t size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure, so no target runs on a truncated copy of its input. The
    // file is closed on return, before the reader opens it.
    return f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
}

void requireSaneButton(const frmTessaro& form) {
    const Canvas& pic = form.ButtonPic.canvas;
    require(pic.width() >= 1 && pic.width() <= kMaxSurfaceSide, "button width within the surface");
    require(pic.height() >= 1 && pic.height() <= kMaxSurfaceSide, "button height within the surface");
    require(buttonMemory(pic.width(), pic.height()) <= memoryBudget(), "button within the memory budget");
    require(!form.renderSuspended, "rendering resumed");
}

// Sizes typed by a template may be large: the next input starts from a small auto-sized button.
void shrink(frmTessaro& form) {
    // Called after a target's checks, since it changes the design they look at.
    form.Check4.setValue(1);
    form.Check5.setValue(1);
    form.BevelSize.setText(QStringLiteral("8"));
}

}  // namespace

int templateReader(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    frmTessaro& form = *w.form;
    const QString path = w.file("fuzz.but");
    if (!writeFile(path, data, size)) return 0;
    const TemplateRead read = loadTemplate(form, path);
    // The two fields must agree: a complete read has record 0, and a read that stopped at record 5
    // has complete false and record 5. Complete with record 5, or incomplete with record 0,
    // aborts.
    require(read.complete == (read.record == 0), "a stop names its record");
    require(read.record >= 0 && read.record <= kTemplateRecords, "records 1 to 29");
    requireSaneButton(form);

    // What the program saves, it reads back whole, and saving that again gives the same text
    // (but for what the render writes back when the first read stopped early).
    const QString saved = templateText(form);
    const QString again = w.file("again.but");
    QFile f(again);
    require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(encodeText(saved)) >= 0, "write");
    // Closed first so that buffered text is on disk when loadTemplate opens the same path.
    f.close();
    const TemplateRead second = loadTemplate(form, again);
    require(second.complete, "a saved template reads back whole");
    // section(',', 1) drops everything before the first comma, so "a,b,c" is compared as "b,c" and
    // the first field may differ between the two saves.
    if (read.complete) require(templateText(form).section(u',', 1) == saved.section(u',', 1), "same text");
    requireSaneButton(form);
    shrink(form);
    return 0;
}

int scriptAndBatch(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    frmTessaro& form = *w.form;
    const QString path = w.file("fuzz.txt");
    if (!writeFile(path, data, size)) return 0;
    // OpenScriptFile is given no path, so the platform must hold the answer before the call.
    w.platform->fileAnswers = {path};
    const FileOutcome read = OpenScriptFile(form);
    require(read.chosen, "the script was chosen");
    // A save name and its caption are paired by index, so unequal counts would shift captions onto
    // other buttons.
    require(form.List1.count() == form.List2.count(), "the lists in step");
    for (const QString& name : form.List1.items()) require(!name.contains(u','), "no comma in a save name");
    // A batch of at most three rows into a folder of its own.
    if (form.List1.count() > 3) {
        // The first rows are copied out before the lists are cleared. Names and captions are cut
        // alike to keep the pairs: five rows become rows 0, 1 and 2 of both lists.
        const QStringList names = form.List1.items().mid(0, 3), captions = form.List2.items().mid(0, 3);
        form.List1.clear();
        form.List2.clear();
        for (int i = 0; i < 3; ++i) {
            form.List1.addItem(names[i]);
            form.List2.addItem(captions[i]);
        }
    }
    BatchOptions options;
    options.folder = w.file("out");
    const BatchOutcome outcome = BatchAllButtons(form, options);
    require(outcome.rows == form.List1.count(), "every row tried");
    // With three rows of which one fails, 2 written and 1 failure make 3. A row that vanished
    // without a report would break the sum.
    require(outcome.written + static_cast<int>(outcome.failures.size()) == outcome.rows, "each row written or named");
    // Nothing is written outside the batch folder.
    const QStringList top = QDir(w.folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : top)
        require(name == QLatin1String("fuzz.txt") || name == QLatin1String("out") || name.startsWith(u'.') ||
                    name == QLatin1String("fuzz.but") || name == QLatin1String("again.but"),
                "nothing written beside the batch folder");
    // Removed so that the next input's batch does not meet this one's images.
    QDir(options.folder).removeRecursively();
    requireSaneButton(form);
    shrink(form);
    return 0;
}

int bitmapReader(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    frmTessaro& form = *w.form;
    const ScratchFile scratch = scratchBitmapFile(renderContextOf(form).effects).valueOr({});
    require(!scratch.isNull(), "a scratch folder");
    if (!writeScratchFile(scratch, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;
    EffectsContext& effects = renderContextOf(form).effects;
    // False is accepted, as most byte strings are no bitmap; the grid is checked only after a
    // successful read.
    const bool read = ReadBitmapPixels(effects, form.ButtonPic.canvas);
    // The context outlives this input, so its notices would otherwise pile up over a long run.
    effects.notices.clear();
    if (read) {
        const ImageFxState& fx = effects.state();
        require(fx.gridWidth >= 0 && fx.gridWidth <= ImageFxState::kGridSide, "grid width within the grid");
        require(fx.gridHeight >= 0 && fx.gridHeight <= ImageFxState::kGridSide, "grid height within the grid");
    }
    return 0;
}

int pictureImport(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    frmTessaro& form = *w.form;
    const QString path = w.file("fuzz.img");
    if (!writeFile(path, data, size)) return 0;
    const QImage picture = loadPicture(path);
    if (!picture.isNull()) {
        require(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied,
                "32-bit pixels");
        // Widened to 64 bits before multiplying, since 50000 x 50000 alone overflows an int. Under
        // the 64 MiB budget this allows 5,592,405 pixels: 2364 x 2364 passes and 2365 x 2365 does
        // not.
        require(qint64{picture.width()} * picture.height() * 12 <= memoryBudget(), "within the budget");
    }
    // Through the window's own import, then every pixel of the viewer picked.
    w.platform->fileAnswers = {path};
    form.Command6.press();
    form.Check3.setValue(1);
    const Canvas& viewer = form.ClientPic.canvas;
    // Steps of 7 sample the viewer: a 20 x 12 canvas is visited at x 0, 7, 14 and y 0, 7, six
    // points in all.
    for (int y = 0; y < viewer.height(); y += 7)
        for (int x = 0; x < viewer.width(); x += 7) form.ClientPic.mouseMove(x, y);
    form.HScroll1.setValue(form.HScroll1.max());
    form.VScroll1.setValue(form.VScroll1.max());
    // Put back because the next input uses the same form.
    form.Check3.setValue(0);
    return 0;
}

}  // namespace tessaro::fuzz

namespace tessaro::fuzz {

namespace {

bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray imageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A format Qt cannot write gives empty bytes, which the caller can test for.
    return writer.write(image) ? bytes : QByteArray();
}

}  // namespace

bool makeSeeds(const char* where) {
    World& w = world();
    frmTessaro& form = *w.form;
    const QString root = QString::fromLocal8Bit(where);
    bool ok = true;

    // Templates the program saves: the start-up design, a gradient with a caption of two lines
    // and commas, an empty caption.
    const QString templates = root + QStringLiteral("/template_reader");
    // The start-up design has to be saved before the form is changed below. "ok &=" still
    // evaluates its right side when ok is already false, so one failed seed does not stop the
    // others.
    ok &= writeSeed(templates, QStringLiteral("startup.but"), encodeText(templateText(form)));
    form.ShapeOpt.select(kRectangleGradient);
    form.TextOnButton.setText(QStringLiteral("Two, lines\r\nhere"));
    form.Check2.setValue(1);
    ok &= writeSeed(templates, QStringLiteral("gradient.but"), encodeText(templateText(form)));
    form.Check2.setValue(0);
    form.ShapeOpt.select(kRoundedCorners);
    form.TextOnButton.setText(QString());
    ok &= writeSeed(templates, QStringLiteral("empty-caption.but"), encodeText(templateText(form)));

    const QString scripts = root + QStringLiteral("/script_batch");
    // Covers a caption with a comma in it, a row without a name and a blank line, followed by an
    // ordinary row.
    ok &= writeSeed(scripts, QStringLiteral("rows.txt"),
                    encodeText(QStringLiteral("home,Home\r\nabout,About, Us\r\n,No name\r\n\r\nafter,After\r\n")));
    ok &= writeSeed(scripts, QStringLiteral("one.txt"), encodeText(QStringLiteral("ok,OK\r\n")));

    // Scratch bitmaps as the program writes them (24 bits), and 8-bit ones as Qt writes them.
    Canvas small(5, 3, 0x00336699);
    small.setPixel(1, 1, 0x00FFFFFF);
    small.setPixel(4, 2, 0x00000080);
    const QString bitmaps = root + QStringLiteral("/bitmap_reader");
    ok &= writeSeed(bitmaps, QStringLiteral("5x3.bmp"), small.bitmapFileBytes());
    ok &= writeSeed(bitmaps, QStringLiteral("4x2.bmp"), Canvas(4, 2, 0x00102030).bitmapFileBytes());
    const QImage indexed = small.image().convertToFormat(QImage::Format_Indexed8);
    ok &= writeSeed(bitmaps, QStringLiteral("5x3-8bit.bmp"), imageBytes(indexed, "bmp"));

    // Pictures in the formats Qt writes here.
    const QString pictures = root + QStringLiteral("/picture_import");
    Canvas picture(20, 12, 0x00C08040);
    picture.line(0, 0, 19, 11, 0x00FFFFFF);
    ok &= writeSeed(pictures, QStringLiteral("picture.bmp"), picture.bitmapFileBytes());
    ok &= writeSeed(pictures, QStringLiteral("picture-8bit.bmp"),
                    imageBytes(picture.image().convertToFormat(QImage::Format_Indexed8), "bmp"));
    for (const char* format : {"png", "jpg", "ico"}) {
        const QByteArray bytes = imageBytes(picture.image(), format);
        // A format this Qt has no writer for is skipped and does not count as a failure.
        if (!bytes.isEmpty()) ok &= writeSeed(pictures, QStringLiteral("picture.") + QLatin1String(format), bytes);
    }
    return ok;
}

}  // namespace tessaro::fuzz
