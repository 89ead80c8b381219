#pragma once
#include <QMainWindow>
#include <QPointer>

#include "gui/qt_platform.h"
#include "model/form.h"

class QGroupBox;

namespace tessaro {

class AboutBox;
class PreviewWidget;

// The main window: the controls of the form at their places, each mirrored both ways, and the
// preview area.
class MainWindow : public QMainWindow {
public:
    MainWindow(frmTessaro& form, QtPlatform& platform);

    PreviewWidget* preview() const { return preview_; }

    static QString windowTitleText();

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void showAbout();
    void applyResize();
    void buildButtonSettings(QWidget* frame);
    void buildTextSettings(QWidget* frame);

    frmTessaro& form_;
    QtPlatform& platform_;
    QWidget* client_ = nullptr;
    PreviewWidget* preview_ = nullptr;
    QPointer<AboutBox> about_;  // the open about box, if any
};

}  // namespace tessaro
