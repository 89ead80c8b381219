#include "gui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cmath>

#include "gui/about_box.h"
#include "gui/accessible_names.h"
#include "gui/bindings.h"
#include "gui/busy_notice.h"
#include "gui/export_dialog.h"
#include "gui/files_panel.h"
#include "gui/help_window.h"
#include "gui/image_panel.h"
#include "gui/look_dialog.h"
#include "gui/palette_style.h"
#include "gui/preset_gallery.h"
#include "gui/preview.h"
#include "gui/tool_tips.h"
#include "gui/translations.h"
#include "gui/widgets.h"
#include "model/design_fields.h"
#include "ui/handlers.h"
#include "ui/recent.h"
#include "ui/render_button.h"
#include "ui/template_actions.h"
#include "ui/unsaved.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct MainText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
}  // namespace

namespace {

const QString kRecentKey = QStringLiteral("recent/templates");

QStringList recentTemplates() {
    return QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
        .value(kRecentKey)
        .toStringList();
}

void keepRecentTemplates(const QStringList& list) {
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")).setValue(kRecentKey, list);
}

template <typename W>
W* place(W* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
    return w;
}

QGroupBox* frame(QWidget* parent, const QString& title, int x, int y, int w, int h) {
    auto* box = place(new QGroupBox(title, parent), x, y, w, h);
    box->setFont(titleFont());
    return box;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* l = place(new QLabel(formText(text), parent), x, y, w, h);
    l->setFont(smallFont());
    return l;
}

QCheckBox* checkBox(QWidget* parent, CheckBox& box, const char* name, int x, int y, int w) {
    auto* c = place(new QCheckBox(formText(box.caption()), parent), x, y, w, 14);
    c->setObjectName(QLatin1String(name));
    c->setFont(smallFont());
    bindCheckBox(c, box);
    return c;
}

QPushButton* pushButton(QWidget* parent, CommandButton& button, const char* name, int x, int y, int w,
                        int h) {
    auto* b = makeCommandButton(parent, button, QRect(x, y, w, h));
    b->setObjectName(QLatin1String(name));
    return b;
}

QLineEdit* lineEdit(QWidget* parent, TextBox& box, const char* name, int x, int y, int w, int h) {
    auto* e = place(new QLineEdit(parent), x, y, w, h);
    e->setObjectName(QLatin1String(name));
    e->setFont(smallFont());
    e->setAlignment(Qt::AlignCenter);
    bindLineEdit(e, box);
    return e;
}

// Fit and the zoom steps as a group of ticked choices at the end of `menu`, named prefix + "Fit"
// or prefix + the step; choosing one calls `choose` with its zoom.
QActionGroup* addZoomChoices(QMenu* menu, const QString& prefix, const std::function<void(int)>& choose) {
    auto* group = new QActionGroup(menu);
    const auto add = [&](const QString& text, int zoom, const QString& name) {
        QAction* a = menu->addAction(text, menu, [choose, zoom] { choose(zoom); });
        a->setObjectName(prefix + name);
        a->setCheckable(true);
        a->setChecked(zoom == 100);
        a->setData(zoom);
        group->addAction(a);
    };
    add(MainText::tr("&Fit"), kFitZoom, QStringLiteral("Fit"));
    for (int step : zoomSteps()) add(MainText::tr("&%1 %").arg(step), step, QString::number(step));
    return group;
}

}  // namespace

QString MainWindow::windowTitleText() {
    return MainText::tr("Tessaro Version 1.0") + QStringLiteral("   ") +
           MainText::tr("by the Tessaro team");
}

MainWindow::MainWindow(frmTessaro& form, QtPlatform& platform) : form_(form), platform_(platform) {
    // Check boxes and radio buttons that show under a dark palette too.
    outlineIndicatorsInDarkPalettes();
    setWindowTitle(windowTitleText());
    setWindowIcon(programIcon());
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The controls' area keeps its size and scrolls where the window is made smaller than it
    // (a small or high-density screen); a larger window gives the preview area the room.
    auto* settings = new QScrollArea(this);
    settings->setObjectName(QStringLiteral("SettingsArea"));
    settings->setFrameShape(QFrame::NoFrame);
    settings->setWidgetResizable(true);
    // Tab goes to the controls; the area follows the focus to show the one that has it.
    settings->setFocusPolicy(Qt::NoFocus);
    client_ = new QWidget;
    client_->setMinimumSize(632, 620);
    settings->setWidget(client_);
    setCentralWidget(settings);
    buildMenus();
    buildStatusBar();
    // A template file dropped anywhere on the window opens it.
    setAcceptDrops(true);
    resize(632, 620 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

    // Tab follows the order the controls are made in: the button settings, the text settings,
    // the script lists and their buttons, the colour extraction, then the preview area.
    QGroupBox* frame1 = frame(client_, MainText::tr("Button Settings"), 8, 48, 129, 361);
    QGroupBox* frame2 = frame(client_, MainText::tr("Text Settings"), 144, 48, 129, 361);
    QGroupBox* frame3 =
        frame(client_, MainText::tr("Extract Colours From Image"), 280, 228, 345, 181);
    buildButtonSettings(frame1);
    buildTextSettings(frame2);
    buildFilesPanel(client_, form_);
    pictureZoom_ = buildImageFrame(frame3, form_);
    pictureZoom_->pointerColour = [this](RgbColor c) { showPointerColour(c); };

    // The preview area scrolls when the button is larger than the room the window has for it.
    previewArea_ = new PreviewArea(form_, client_);
    previewArea_->setObjectName(QStringLiteral("PreviewArea"));
    preview_ = previewArea_->preview();
    preview_->setObjectName(QStringLiteral("Picture1"));
    preview_->pointerColour = [this](RgbColor c) { showPointerColour(c); };
    // What each control does, as its tooltip.
    applyControlTips(this);
    previewTip_ = preview_->toolTip();
    // What a screen reader announces for each control, and the labels tied to their boxes.
    applyAccessibleNames(this, form_);
    // The zoom in the status bar, the preview's description and its area's name.
    previewArea_->fitted = [this] { showZoom(); };
    form_.ButtonPic.changed.connect([self = QPointer<MainWindow>(this)] {
        if (self) self->showZoom();
    });
    showZoom();

    // Undo history: every change of a design control ends the user action once the event that
    // caused it is handled. The history starts from the design the window shows when the
    // event loop first runs, after the start-up.
    clock_.start();
    history_ = std::make_unique<DesignHistory>(form_);
    DesignHistory::watchDesign(form_, [this] { scheduleEndOfAction(); });
    QTimer::singleShot(0, this, [this] {
        history_->clear();
        updateDesignState();
    });
    updateDesignState();
}

void MainWindow::scheduleEndOfAction() {
    if (actionEndQueued_) return;
    actionEndQueued_ = true;
    QTimer::singleShot(0, this, [this] { endUserAction(); });
}

void MainWindow::endUserAction() {
    actionEndQueued_ = false;
    // Typing in one of the design's text boxes merges into one step until a pause.
    static const struct { const char* name; Field field; } boxes[] = {
        {"TextOnButton", Field::Caption}, {"WidthText", Field::Width},   {"HeightText", Field::Height},
        {"BevelSize", Field::Bevel},      {"DropShadText", Field::ShadowDepth}, {"IncTxt", Field::NudgeStep}};
    UserAction action;
    action.timeMs = clock_.elapsed();
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) {
        for (const auto& b : boxes)
            if (focus->objectName() == QLatin1String(b.name)) action.typedInto = b.field;
    }
    history_->commit(action);
    updateDesignState();
}

void MainWindow::updateDesignState() {
    setWindowTitle(windowTitleText() + QStringLiteral(" - ") + designName(form_) + QStringLiteral("[*]"));
    setWindowModified(designChanged(form_));
    if (undo_) undo_->setEnabled(history_->canUndo());
    if (redo_) redo_->setEnabled(history_->canRedo());
}

void MainWindow::buildEditMenu() {
    // Undo and redo step through the design's changes, one user action at a time.
    QMenu* edit = menuBar()->addMenu(MainText::tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    undo_ = edit->addAction(MainText::tr("&Undo"), this, [this] {
        history_->undo();
        updateDesignState();
    });
    undo_->setObjectName(QStringLiteral("mnuUndo"));
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = edit->addAction(MainText::tr("&Redo"), this, [this] {
        history_->redo();
        updateDesignState();
    });
    redo_->setObjectName(QStringLiteral("mnuRedo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The menu is always offered; an empty history makes its items do nothing.
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    edit->addSeparator();
    QAction* look = edit->addAction(MainText::tr("&Look\u2026"), this, [this] {
        LookDialog* dialog = lookDialog();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
    look->setObjectName(QStringLiteral("mnuLook"));
    look->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
}

void MainWindow::buildMenus() {
    // A menu item presses its button, so the button's click handling runs as after a mouse click.
    // Within a menu every item has its own underlined letter; an item that asks for more (a
    // file, a folder, choices) ends in "…".
    auto item = [this](QMenu* menu, const QString& text, CommandButton& button, QKeySequence keys = {}) {
        QAction* a = menu->addAction(text, this, [&button] { button.press(); });
        a->setShortcut(keys);
        return a;
    };
    QMenu* file = menuBar()->addMenu(MainText::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // A new design from one of the presets shipped with the program, chosen by its picture.
    QAction* preset = file->addAction(MainText::tr("New from &Preset\u2026"), this, [this] {
        newFromPreset(form_, this);
        updateDesignState();
    });
    preset->setObjectName(QStringLiteral("mnuNewFromPreset"));
    preset->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    item(file, MainText::tr("&OpenTemplate\u2026"), form_.Command4, QKeySequence::Open)
        ->setObjectName(QStringLiteral("mnuOpenTmplt"));
    recent_ = file->addMenu(MainText::tr("Open &Recent"));
    recent_->setObjectName(QStringLiteral("mnuRecent"));
    connect(file, &QMenu::aboutToShow, this, [this] { refreshRecentMenu(); });
    form_.templateFileUsed.connect([self = QPointer<MainWindow>(this)](const QString& path) {
        keepRecentTemplates(withRecentFile(recentTemplates(), path));
        if (!self) return;
        self->refreshRecentMenu();
        // A save or a load names the file in the title and settles the changed mark.
        self->updateDesignState();
    });
    refreshRecentMenu();
    item(file, MainText::tr("Open S&cript File\u2026"), form_.Command2)
        ->setObjectName(QStringLiteral("mnuOpenScript"));
    file->addSeparator();
    item(file, MainText::tr("&Save Template\u2026"), form_.Command1, QKeySequence::Save)
        ->setObjectName(QStringLiteral("mnuSaveTmplt"));
    QAction* saveAs = file->addAction(MainText::tr("Save Template &As\u2026"), this,
                                      [this] { SaveTemplateAs(form_); });
    saveAs->setObjectName(QStringLiteral("mnuSaveTmpltAs"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    item(file, MainText::tr("Save As Bit&map\u2026"), form_.Command5)
        ->setObjectName(QStringLiteral("mnuSaveBitmap"));
    file->addSeparator();
    item(file, MainText::tr("&Batch Buttons"), form_.Command3)
        ->setObjectName(QStringLiteral("mnuBatchBtns"));
    QAction* web = file->addAction(MainText::tr("&Export for Web\u2026"), this,
                                   [this] { ExportForWeb(form_, this); });
    web->setObjectName(QStringLiteral("mnuExportWeb"));
    web->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    QAction* exitAction = file->addAction(MainText::tr("E&xit Program"), this, [this] {
        if (!confirmDiscardChanges(form_)) return;
        QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
            .setValue(QStringLiteral("window/geometry"), saveGeometry());
        QCoreApplication::exit(0);
    });
    exitAction->setObjectName(QStringLiteral("mnuExitProg"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    buildEditMenu();
    buildViewMenu();

    QAction* about = menuBar()->addAction(MainText::tr("&About"), this, [this] { showAbout(); });
    about->setObjectName(QStringLiteral("mnuAbout"));
    // Help: the help contents (F1) and, as in most programs, the about box once more.
    QMenu* helpMenu = menuBar()->addMenu(MainText::tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelpMenu"));
    QAction* help = helpMenu->addAction(MainText::tr("&Help Contents"), this, [this] {
        if (const Status shown = showHelp(this); !shown)
            platform_.messageBox(shown.reason(), windowTitle(), MsgButtons::Ok, MsgIcon::None);
    });
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* aboutTessaro =
        helpMenu->addAction(MainText::tr("&About Tessaro"), this, [this] { showAbout(); });
    aboutTessaro->setObjectName(QStringLiteral("mnuAboutTessaro"));
}

void MainWindow::buildViewMenu() {
    QMenu* view = menuBar()->addMenu(MainText::tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // The preview drawn as an anti-aliased export draws the button.
    QAction* antialias = view->addAction(MainText::tr("&Anti-aliased Preview"));
    antialias->setObjectName(QStringLiteral("mnuAntialiasPreview"));
    antialias->setCheckable(true);
    connect(antialias, &QAction::toggled, this, [this](bool on) {
        form_.antialiasPreview = on;
        RenderButton(form_);
    });

    // The preview's zoom: whole screen pixels a pixel of the button, or Fit.
    view->addSeparator();
    QAction* in =
        view->addAction(MainText::tr("Zoom &In"), this, [this] { previewArea_->zoomIn(); });
    in->setObjectName(QStringLiteral("mnuZoomIn"));
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* out =
        view->addAction(MainText::tr("Zoom &Out"), this, [this] { previewArea_->zoomOut(); });
    out->setObjectName(QStringLiteral("mnuZoomOut"));
    out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction* actual =
        view->addAction(MainText::tr("Actual &Size"), this, [this] { previewArea_->setZoom(100); });
    actual->setObjectName(QStringLiteral("mnuZoomActual"));
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QActionGroup* previewZooms = addZoomChoices(view, QStringLiteral("mnuZoom"), [this](int zoom) { previewArea_->setZoom(zoom); });

    // The picture viewer's zoom, in a menu of its own: the same steps and Fit.
    QMenu* viewer = view->addMenu(MainText::tr("&Picture Viewer"));
    viewer->setObjectName(QStringLiteral("mnuViewerZoom"));
    QAction* vin =
        viewer->addAction(MainText::tr("Zoom &In"), this, [this] { pictureZoom_->zoomIn(); });
    vin->setObjectName(QStringLiteral("mnuViewerZoomIn"));
    QAction* vout =
        viewer->addAction(MainText::tr("Zoom &Out"), this, [this] { pictureZoom_->zoomOut(); });
    vout->setObjectName(QStringLiteral("mnuViewerZoomOut"));
    viewer->addSeparator();
    QActionGroup* viewerZooms =
        addZoomChoices(viewer, QStringLiteral("mnuViewerZoom"), [this](int zoom) { pictureZoom_->setZoom(zoom); });

    // The ticks follow the zoom however it changed (menu, keys, Ctrl and the wheel).
    const auto tick = [](QActionGroup* group, int zoom) {
        for (QAction* a : group->actions()) a->setChecked(a->data().toInt() == zoom);
    };
    connect(view, &QMenu::aboutToShow, this, [this, tick, previewZooms, viewerZooms] {
        tick(previewZooms, previewArea_->zoom());
        tick(viewerZooms, pictureZoom_->zoom());
    });
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    statusMessage_ = new QLabel(bar);
    statusMessage_->setObjectName(QStringLiteral("StatusMessage"));
    statusMessage_->setTextFormat(Qt::PlainText);
    bar->addWidget(statusMessage_, 1);
    // Offered beside a message about files written into a folder.
    statusOpenFolder_ = new QToolButton(bar);
    statusOpenFolder_->setObjectName(QStringLiteral("StatusOpenFolder"));
    statusOpenFolder_->setText(MainText::tr("Open Folder"));
    statusOpenFolder_->setAutoRaise(true);
    statusOpenFolder_->hide();
    connect(statusOpenFolder_, &QToolButton::clicked, this, [this] {
        if (openFolder && !statusFolder_.isEmpty()) openFolder(statusFolder_);
    });
    bar->addWidget(statusOpenFolder_);
    statusColour_ = new QLabel(bar);
    statusColour_->setObjectName(QStringLiteral("StatusColour"));
    statusColour_->setTextFormat(Qt::RichText);
    statusColour_->setMinimumWidth(QFontMetrics(statusColour_->font()).horizontalAdvance(QStringLiteral("\u2588\u2588 #FFFFFF  255, 255, 255")) + 8);
    bar->addPermanentWidget(statusColour_);
    statusSize_ = new QLabel(bar);
    statusSize_->setObjectName(QStringLiteral("StatusSize"));
    bar->addPermanentWidget(statusSize_);
    statusZoom_ = new QLabel(bar);
    statusZoom_->setObjectName(QStringLiteral("StatusZoom"));
    bar->addPermanentWidget(statusZoom_);
    // A message stays a while; the next replaces it.
    statusTimer_ = new QTimer(this);
    statusTimer_->setSingleShot(true);
    statusTimer_->setInterval(20000);
    connect(statusTimer_, &QTimer::timeout, this, [this] { clearStatusNote(); });

    openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    form_.statusNote.connect([self = QPointer<MainWindow>(this)](const frmTessaro::StatusNote& note) {
        if (self) self->showStatusNote(note.text, note.folder);
    });
    // The button's size, after every render.
    const auto showSize = [self = QPointer<MainWindow>(this), this] {
        if (!self) return;
        statusSize_->setText(MainText::tr("%1 \u00d7 %2 pixels")
                                 .arg(form_.ButtonPic.canvas.width())
                                 .arg(form_.ButtonPic.canvas.height()));
    };
    form_.ButtonPic.changed.connect(showSize);
    showSize();
}

void MainWindow::showStatusNote(const QString& text, const QString& folder) {
    statusTimer_->start();
    statusMessage_->setText(text);
    statusMessage_->setToolTip(text);
    statusFolder_ = folder;
    statusOpenFolder_->setVisible(!folder.isEmpty());
    if (!folder.isEmpty())
        statusOpenFolder_->setToolTip(
            MainText::tr("Open %1 in the file manager.").arg(QDir::toNativeSeparators(folder)));
}

void MainWindow::showPointerColour(RgbColor c) {
    if (c == kNoColor) {
        pointerColourText_.clear();
        statusColour_->clear();
        return;
    }
    const QString hex = colourText(c);
    pointerColourText_ = QStringLiteral("%1 %2, %3, %4").arg(hex).arg(redPart(c)).arg(greenPart(c)).arg(bluePart(c));
    // A patch of the colour before its numbers.
    statusColour_->setText(QStringLiteral("<span style=\"color:%1\">\u2588\u2588</span> %2")
                               .arg(hex, pointerColourText_.toHtmlEscaped()));
}

void MainWindow::clearStatusNote() {
    statusMessage_->clear();
    statusMessage_->setToolTip(QString());
    statusFolder_.clear();
    statusOpenFolder_->hide();
}

void MainWindow::setStatusTimeout(int milliseconds) { statusTimer_->setInterval(milliseconds); }

void MainWindow::showZoom() {
    if (!previewArea_ || !statusZoom_) return;
    const int percent = static_cast<int>(std::lround(preview_->scale() * 100));
    const QString zoom = previewArea_->zoom() == kFitZoom
                             ? QCoreApplication::translate("MainWindow", "Fit (%1 %)").arg(percent)
                             : QCoreApplication::translate("MainWindow", "%1 %").arg(percent);
    if (statusZoom_->text() != zoom) statusZoom_->setText(zoom);
    const int w = form_.ButtonPic.canvas.width(), h = form_.ButtonPic.canvas.height();
    // The area has no role of its own for a screen reader (there is none for a scrolling pane):
    // its name says what it shows.
    const QString name =
        QCoreApplication::translate("MainWindow", "Preview of the button, %1 by %2 pixels, at %3")
            .arg(w)
            .arg(h)
            .arg(zoom);
    if (previewArea_->accessibleName() != name) previewArea_->setAccessibleName(name);
    QString description = QCoreApplication::translate("MainWindow", "Shown at %1.").arg(zoom);
    if (!previewTip_.isEmpty()) description += u' ' + previewTip_;
    if (preview_->accessibleDescription() != description)
        preview_->setAccessibleDescription(description);
}

QString MainWindow::statusZoom() const { return statusZoom_->text(); }

QString MainWindow::statusMessage() const { return statusMessage_->text(); }

QString MainWindow::statusFolder() const { return statusOpenFolder_->isVisible() ? statusFolder_ : QString(); }

QString MainWindow::statusSize() const { return statusSize_->text(); }

QString MainWindow::statusColour() const { return pointerColourText_; }

void MainWindow::keepOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen || isMaximized() || isFullScreen()) return;
    const QRect free = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize border = frame.size() - size();
    // Larger than the free area: made smaller, the settings scrolling inside.
    const QSize fits = size().boundedTo(free.size() - border);
    if (fits != size()) resize(fits);
    QRect placed(frame.topLeft(), fits + border);
    if (placed.right() > free.right()) placed.moveRight(free.right());
    if (placed.bottom() > free.bottom()) placed.moveBottom(free.bottom());
    if (placed.left() < free.left()) placed.moveLeft(free.left());
    if (placed.top() < free.top()) placed.moveTop(free.top());
    if (placed.topLeft() != frame.topLeft()) move(placed.topLeft());
}

void MainWindow::refreshRecentMenu() {
    // Templates that were moved or deleted since leave the list for good.
    const QStringList kept = recentTemplates();
    const QStringList recent = existingRecentFiles(kept);
    if (recent != kept) keepRecentTemplates(recent);
    recent_->clear();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path));
        QAction* a = recent_->addAction(text, this, [this, path] { openRecentTemplate(path); });
        a->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
    }
    recent_->addSeparator();
    QAction* clear = recent_->addAction(MainText::tr("Clear Menu"), this, [this] {
        keepRecentTemplates({});
        refreshRecentMenu();
    });
    clear->setObjectName(QStringLiteral("mnuRecentClear"));
    clear->setEnabled(!recent.isEmpty());
}

void MainWindow::openRecentTemplate(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        refreshRecentMenu();
        return;
    }
    // The same question as Open Template before the design is replaced.
    openTemplateFile(form_, path);
}

LookDialog* MainWindow::lookDialog() {
    // Made on first use, beside the window, with Undo and Redo at their keys there too.
    if (!look_) {
        look_ = new LookDialog(form_, this);
        look_->addActions({undo_, redo_});
        applyControlTips(look_, lookControlTips());
        applyAccessibleNames(look_, lookAccessibleNames());
    }
    return look_;
}

void MainWindow::showAbout() {
    // One box at a time: while it is open, About places it again and brings it to the front.
    if (!about_) {
        about_ = new AboutBox(this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->move(frameGeometry().topLeft() + QPoint(100, 50));
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::applyResize() {
    WindowState state = WindowState::Normal;
    if (windowState() & Qt::WindowMaximized) state = WindowState::Maximised;
    if (windowState() & Qt::WindowMinimized) state = WindowState::Minimised;
    ResizeMainWindow(form_, state);
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) applyResize();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    applyResize();
}

bool MainWindow::restoreSavedGeometry() {
    const QByteArray kept = QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
                                .value(QStringLiteral("window/geometry"))
                                .toByteArray();
    return !kept.isEmpty() && restoreGeometry(kept);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (!draggedFile(e->mimeData(), {QStringLiteral("but")}).isEmpty()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    const QString path = draggedFile(e->mimeData(), {QStringLiteral("but")});
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    // The drop ends before the question about a changed design is asked, so that the
    // dragging program is not kept waiting for the answer.
    QTimer::singleShot(0, this, [this, path] { openTemplateFile(form_, path); });
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // A changed design is offered for saving; Cancel keeps the window open.
    if (!confirmDiscardChanges(form_)) {
        e->ignore();
        return;
    }
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
        .setValue(QStringLiteral("window/geometry"), saveGeometry());
    if (platform_.busyNotice()) platform_.busyNotice()->hide();
    QMainWindow::closeEvent(e);
}

void MainWindow::buildButtonSettings(QWidget* f) {
    QVector<QRadioButton*> shapes;
    for (int i = 0; i < form_.ShapeOpt.count(); ++i) {
        auto* r = place(new QRadioButton(formText(form_.ShapeOpt.caption(i)), f), 8, 16 + 14 * i,
                        116, 14);
        r->setFont(smallFont());
        r->setObjectName(QStringLiteral("ShapeOpt(%1)").arg(i));
        shapes << r;
    }
    bindOptionGroup(shapes, form_.ShapeOpt);

    checkBox(f, form_.Check1, "Check1", 8, 88, 116);
    checkBox(f, form_.Check2, "Check2", 8, 102, 116);
    checkBox(f, form_.Check4, "Check4", 8, 116, 116);
    checkBox(f, form_.Check5, "Check5", 8, 130, 116);

    label(f, form_.Label1[13].caption(), 6, 148, 26, 14)->setObjectName(QStringLiteral("Label1_13"));
    lineEdit(f, form_.WidthText, "WidthText", 30, 146, 30, 16);
    label(f, form_.Label1[14].caption(), 64, 148, 30, 14)->setObjectName(QStringLiteral("Label1_14"));
    lineEdit(f, form_.HeightText, "HeightText", 94, 146, 30, 16);
    lineEdit(f, form_.BevelSize, "BevelSize", 8, 166, 30, 16);
    label(f, form_.Label1[7].caption(), 42, 168, 80, 14)->setObjectName(QStringLiteral("Label1_7"));

    for (int i = 0; i <= kInlaySlot; ++i) {
        const ColorSwatch& sw = form_.SelectedColor[static_cast<std::size_t>(i)];
        auto* w = new SwatchWidget(form_.SelectedColor[static_cast<std::size_t>(i)], f);
        w->setObjectName(QStringLiteral("SelectedColor(%1)").arg(i));
        w->setGeometry(static_cast<int>(sw.left()), static_cast<int>(sw.top()), 20, 16);
        label(f, form_.Label1[static_cast<std::size_t>(i)].caption(), 36, static_cast<int>(sw.top()) + 1, 88, 14)
            ->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    new MarkerWidget(form_.Shape1, Qt::red, QSize(24, 20), f);

    checkBox(f, form_.Check7, "Check7", 8, 290, 116);
    pushButton(f, form_.Command1, "Command1", 8, 306, 113, 16);
    pushButton(f, form_.Command4, "Command4", 8, 323, 113, 16);
    pushButton(f, form_.Command2, "Command2", 8, 340, 113, 16);
}

void MainWindow::buildTextSettings(QWidget* f) {
    auto* caption = place(new QPlainTextEdit(f), 8, 18, 113, 56);
    caption->setFont(smallFont());
    caption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other box of the window.
    caption->setTabChangesFocus(true);
    caption->setObjectName(QStringLiteral("TextOnButton"));
    bindCaptionEdit(caption, form_.TextOnButton);

    pushButton(f, form_.TextFrameFont, "TextFrameFont", 8, 78, 113, 18);
    auto* face = place(new ModelLabel(form_.TextLabel[1], f), 8, 98, 113, 14);
    face->setFont(smallFont());
    face->setAlignment(Qt::AlignCenter);

    label(f, form_.Label1[15].caption(), 8, 116, 60, 14)->setObjectName(QStringLiteral("Label1_15"));
    place(new UpDownWidget(form_.UpDown2, Qt::Horizontal, f), 8, 130, 44, 18)->setObjectName(QStringLiteral("UpDown2"));
    place(new UpDownWidget(form_.UpDown1, Qt::Vertical, f), 58, 114, 18, 36)->setObjectName(QStringLiteral("UpDown1"));
    auto* inc = label(f, form_.Label2.caption(), 80, 114, 44, 20);
    inc->setObjectName(QStringLiteral("Label2"));
    inc->setWordWrap(true);
    lineEdit(f, form_.IncTxt, "IncTxt", 84, 134, 24, 16);

    checkBox(f, form_.Check6, "Check6", 8, 170, 116);
    for (int i = kTextSlot; i <= kTextShadowSlot; ++i) {
        const ColorSwatch& sw = form_.SelectedColor[static_cast<std::size_t>(i)];
        auto* w = new SwatchWidget(form_.SelectedColor[static_cast<std::size_t>(i)], f);
        w->setObjectName(QStringLiteral("SelectedColor(%1)").arg(i));
        w->setGeometry(static_cast<int>(sw.left()), static_cast<int>(sw.top()), 20, 16);
        label(f, form_.Label1[static_cast<std::size_t>(i)].caption(), 36, static_cast<int>(sw.top()) + 1, 88, 14)
            ->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    new MarkerWidget(form_.Shape3, Qt::red, QSize(24, 20), f);

    label(f, form_.TextLabel[0].caption(), 8, 240, 113, 14)->setObjectName(QStringLiteral("TextLabel_0"));
    for (int i = 0; i < 4; ++i)
        (new DropKindWidget(form_.DropButton[static_cast<std::size_t>(i)], i, f))
            ->setObjectName(QStringLiteral("DropButton(%1)").arg(i));
    new MarkerWidget(form_.Shape2, QColor(0, 160, 0), QSize(20, 20), f);
    lineEdit(f, form_.DropShadText, "DropShadText", 12, 290, 40, 16);

    // The caption's contrast with its face, under the text settings.
    auto* contrast = place(new ModelLabel(form_.ContrastLabel, f), 8, 312, 113, 30);
    contrast->setObjectName(QStringLiteral("ContrastLabel"));
    contrast->setFont(smallFont());
    contrast->setWordWrap(true);
}

}  // namespace tessaro
