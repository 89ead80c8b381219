// Handlers of the file buttons and the script lists: Save Template, Open Template, Open Script
// File, Save Current Button As BMP, Batch All Buttons from Script File, and the click and
// scroll of the captions list.

#include "ui/file_actions.h"
#include "ui/handlers.h"
#include "ui/unsaved.h"

namespace tessaro {

void attachFileHandlers(frmTessaro& form) {
    form.Command1.click.connect([&form] { SaveTemplate(form); });
    // A changed design is offered for saving before another template replaces it.
    form.Command4.click.connect([&form] {
        if (confirmDiscardChanges(form)) OpenTemplate(form);
    });
    form.Command2.click.connect([&form] { OpenScriptFile(form); });
    form.Command5.click.connect([&form] { SaveCurrentButtonAsBmp(form); });
    form.Command3.click.connect([&form] { BatchAllButtons(form); });
    form.List2.click.connect([&form] { ShowScriptRow(form); });
    form.List2.scroll.connect([&form] { FollowScriptScroll(form); });
}

}  // namespace tessaro
