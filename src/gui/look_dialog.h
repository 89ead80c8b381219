#pragma once
// Edit > Look...: the looks beyond the classic bevel in a window of their own beside the main
// window: the corner radius, the outline and its colour, the face gradient, the soft shadow, the
// caption shadow's blur and the colours of the hover, pressed and disabled states. Each control
// writes its field into the form (model/form.h LookValues) as a change of that value, so the
// button is drawn again, the change is one undo step like any other, and a template keeps it.
// Undo, a template or a preset writing them shows in the controls at once.
//
// Under the controls the button is drawn in each state as an export draws it (the soft shadow
// and the caption's blur included), with the caption's contrast in each state as drawn (on a
// face gradient, the row under the caption it contrasts with least). Those pictures are drawn in
// a render context of the dialog's own, while the dialog is shown.

#include <QDialog>
#include <functional>
#include <memory>

#include "model/design_fields.h"
#include "model/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tessaro {

class RenderContext;

class LookDialog : public QDialog {
  public:
    LookDialog(frmTessaro& form, QWidget* parent = nullptr);
    ~LookDialog() override;

    // Chooses a colour, starting from the one given; false when cancelled. The platform's colour
    // dialog unless replaced (tests answer it).
    std::function<bool(RgbColor&)> chooseColour;

    // The controls from the form's looks, then the pictures and the contrasts drawn again.
    void refresh();
    // The contrast of each state as drawn, as the dialog shows it.
    QString contrastText() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // A colour the design may leave to the program's rule: a box that sets it and the button that
    // shows and chooses it.
    struct OptionalColour {
        Field field;
        QCheckBox* set = nullptr;
        QPushButton* colour = nullptr;
    };

    QSpinBox* spinBox(const char* name, Field field, int lo, int hi);
    QPushButton* colourButton(const char* name);
    OptionalColour optionalColour(Field field, const char* setName, const QString& setText,
                                  const char* colourName);
    void write(Field field, const FieldValue& value);
    void writeShadow();
    void pickColour(Field field);
    void showColour(QPushButton* button, RgbColor colour, const QString& what);
    void drawStates();

    frmTessaro& form_;
    std::unique_ptr<RenderContext> context_;
    bool refreshing_ = false;

    QSpinBox* cornerRadius_;
    QSpinBox* outline_;
    QPushButton* outlineColour_;
    OptionalColour faceGradient_;
    QGroupBox* shadow_;
    QSpinBox *shadowX_, *shadowY_, *shadowBlur_, *shadowSpread_, *shadowAlpha_;
    QPushButton* shadowColour_;
    RgbColor shadowColourValue_ = 0;
    QSpinBox* textShadowBlur_;
    std::vector<OptionalColour> states_;
    std::vector<QLabel*> pictures_;
    QLabel* contrast_;
};

}  // namespace tessaro
