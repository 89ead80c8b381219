/*
 * Gives the form its starting design, renders it and records the result as saved; a template path
 * picked from the arguments loads through the same routine as Open Template, replacing that
 * baseline when read in full.
 */
#include "model/design_rules.h"
#include "model/number_text.h"
#include "ui/handlers.h"
#include "ui/render_button.h"
#include "ui/template_actions.h"

namespace tessaro {

void StartUp(frmTessaro& form) {
    const FontSpec caption = startupFont();
    form.ButtonText[0].setFont(caption);
    form.ButtonText[1].setFont(caption);
    form.TextOnButton.setText(startupCaption());
    // Shape clicks take the bevel from this number, not from the box, so the two must start equal.
    form.bevelPixels = readNumber(form.BevelSize.text());
    form.shadowType = 0;
    // Text placement and burn-in do nothing while this is set, so it is cleared before the render
    // below.
    form.renderSuspended = false;
    form.Picture1.setBackColor(0x000000);
    form.ButtonPic.canvas.setBackColor(0x000000);
    form.ComDlg.InitDir = form.platform.applicationFolder();
    RenderButton(form);
    // The design the window starts with counts as saved: closing at once asks nothing.
    form.savedTemplate = templateText(form);
}

QString templateArgument(const QStringList& args) {
    if (args.size() != 1) return {};
    const QString& arg = args.first();
    if (arg.isEmpty() || arg.startsWith(u'-')) return {};
    // A bare word is not taken for a path: "blue" gives an empty result, "blue.but" and "dir/blue"
    // are returned.
    if (!arg.contains(u'.') && !arg.contains(u'/')) return {};
    return arg;
}

FileOutcome OpenStartTemplate(frmTessaro& form, const QString& path) {
    return OpenTemplateFile(form, path);
}

}  // namespace tessaro
