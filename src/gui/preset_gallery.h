#pragma once
// File > New from Preset...: the presets shipped with the program (io/presets.h) as pictures,
// each drawn by the engine as an anti-aliased export draws it, on a tile of its backing colour
// (the page it was made for), with its name under it and its description below the list. The arrow keys move between
// them, typing the first letters of a name goes to it, Enter or a double click opens the one
// chosen and Escape closes the gallery. The pictures are drawn in a render context of the
// gallery's own, so the window's drawing carries nothing from them.

#include <QDialog>
#include <QImage>
#include <vector>

#include "io/presets.h"
#include "model/form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaro {

class RenderContext;

class PresetGallery : public QDialog {
  public:
    // The pictures are drawn with `context`'s way of measuring captions and memory budget.
    PresetGallery(std::vector<Preset> presets, RenderContext& context, QWidget* parent = nullptr);

    // The preset chosen in the list; nullptr while none is.
    const Preset* chosen() const;
    QListWidget* list() const { return list_; }
    QPushButton* openButton() const { return open_; }

    // A preset's picture as the gallery shows it; a null image, with the reason in *why, when
    // it cannot be drawn.
    static QImage picture(const Preset& preset, RenderContext& context, QString* why = nullptr);

  private:
    void showDescription();

    std::vector<Preset> presets_;
    QListWidget* list_;
    QLabel* description_;
    QPushButton* open_;
};

// New from Preset in the window: a changed design is offered for saving first, then the
// gallery is shown and the chosen preset loaded (ui/preset_actions.h). A missing or unreadable
// set of presets is told in a message box. False when no preset was loaded.
bool newFromPreset(frmTessaro& form, QWidget* parent);

}  // namespace tessaro
