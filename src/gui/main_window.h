#pragma once
#include <QMainWindow>

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <memory>

#include "gui/qt_platform.h"
#include "model/form.h"
#include "ui/undo.h"

class QGroupBox;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace tessaro {

class AboutBox;
class LookDialog;
class PictureZoom;
class PreviewArea;
class PreviewWidget;

// The main window: the controls of the form at their places, each mirrored both ways, and the
// preview area.
class MainWindow : public QMainWindow {
public:
    MainWindow(frmTessaro& form, QtPlatform& platform);

    PreviewWidget* preview() const { return preview_; }
    PreviewArea* previewArea() const { return previewArea_; }
    PictureZoom* pictureZoom() const { return pictureZoom_; }
    // Edit > Look...: the looks beyond the classic bevel, in a window of their own beside this
    // one, made on first use.
    LookDialog* lookDialog();
    DesignHistory& history() { return *history_; }
    // Ends the user action in progress: records it as an undo step, updates the title's name
    // and changed mark and the Edit menu. Runs once control changes have settled.
    void endUserAction();

    static QString windowTitleText();

    // File > Open Recent, made again from the list kept in the settings (dropping templates
    // that no longer exist), and opening one of them.
    QMenu* recentMenu() const { return recent_; }
    void refreshRecentMenu();
    void openRecentTemplate(const QString& path);

    // Puts the window where and as large as it was when it last closed (kept in the settings);
    // false when nothing was kept.
    bool restoreSavedGeometry();
    // Keeps the whole window, frame included, on the screen it is on: moved, and made smaller
    // (the settings then scroll) where it is larger than the screen's free area.
    void keepOnScreen();

    // The status bar: what the last file action did (with Open Folder where it wrote into a
    // folder), the button's size, and the colour under the mouse over the preview or viewer.
    QString statusMessage() const;
    QString statusFolder() const;  // the folder Open Folder opens; empty while it is not offered
    QString statusSize() const;
    QString statusColour() const;
    // The preview's zoom, as the status bar shows it: "100 %", or "Fit (50 %)".
    QString statusZoom() const;
    // How long a message stays in the status bar before it is cleared (the next message
    // replaces it before that).
    void setStatusTimeout(int milliseconds);
    // Opens a folder in the desktop's file manager; replaced by tests.
    std::function<void(const QString&)> openFolder;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildMenus();
    void buildEditMenu();
    void buildViewMenu();
    void buildStatusBar();
    void showStatusNote(const QString& text, const QString& folder);
    void showPointerColour(RgbColor c);
    void showZoom();
    void clearStatusNote();
    void scheduleEndOfAction();
    void updateDesignState();
    void showAbout();
    void applyResize();
    void buildButtonSettings(QWidget* frame);
    void buildTextSettings(QWidget* frame);

    frmTessaro& form_;
    QtPlatform& platform_;
    QWidget* client_ = nullptr;
    PreviewArea* previewArea_ = nullptr;
    PreviewWidget* preview_ = nullptr;
    PictureZoom* pictureZoom_ = nullptr;
    QLabel* statusMessage_ = nullptr;
    QToolButton* statusOpenFolder_ = nullptr;
    QString statusFolder_;
    QString pointerColourText_;  // the colour under the mouse as the status bar tells it
    QLabel* statusSize_ = nullptr;
    QLabel* statusColour_ = nullptr;
    QLabel* statusZoom_ = nullptr;
    QTimer* statusTimer_ = nullptr;  // clears the status message a while after it was shown
    QString previewTip_;             // what the preview's tooltip says of it, before any colour
    QPointer<AboutBox> about_;  // the open about box, if any
    LookDialog* look_ = nullptr;
    std::unique_ptr<DesignHistory> history_;
    QMenu* recent_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    bool actionEndQueued_ = false;
    QElapsedTimer clock_;  // times keystrokes, so that typing merges until a pause
};

}  // namespace tessaro
