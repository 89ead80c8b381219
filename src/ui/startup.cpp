#include "io/template_file.h"
#include "model/number_text.h"
#include "render/pipeline.h"
#include "ui/handlers.h"

namespace tessaro {

void StartUp(frmTessaro& form) {
    FontSpec caption;
    caption.name = QStringLiteral("Arial");
    caption.size = 10;
    caption.bold = true;
    form.ButtonText[0].setFont(caption);
    form.ButtonText[1].setFont(caption);
    form.TextOnButton.setText(QStringLiteral("Tessaro v1.0"));
    form.bevelPixels = readNumber(form.BevelSize.text());
    form.shadowType = 0;
    form.renderSuspended = false;
    form.Picture1.setBackColor(0x000000);
    form.ButtonPic.canvas.setBackColor(0x000000);
    form.ComDlg.InitDir = form.platform.applicationFolder();
    RenderButton(form);
    // The design the window starts with counts as saved: closing at once asks nothing.
    form.savedTemplate = templateText(form);
}

}  // namespace tessaro
