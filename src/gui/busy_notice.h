#pragma once
#include <QLabel>
#include <QWidget>

namespace tessaro {

// The busy notice: a small borderless blue window, not in the task bar, with its message in
// bold blue on white, shown centred over the main window while a render runs.
class BusyNotice : public QWidget {
public:
    BusyNotice();
    void centreOver(const QWidget* window);
    void setProgress(const QString& text);

private:
    QLabel* label_;
    QString base_;
};

}  // namespace tessaro
