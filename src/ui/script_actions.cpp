// Scripts in the window: the dialog, the lists filled from the file's rows, the switches a
// script needs, and the caption list's click and scroll.

#include "ui/script_actions.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "io/app_folder.h"
#include "model/design.h"
#include "model/design_rules.h"
#include "model/text_codec.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct ScriptText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

namespace {

// A script that was not read whole, told with its name.
void tellScript(frmTessaro& form, const QString& path, const QString& what) {
    form.platform.messageBox(ScriptText::tr("\"%1\": %2.").arg(path, what),
                             ScriptText::tr("OPEN SCRIPT FILE"), MsgButtons::Ok,
                             MsgIcon::Exclamation);
}

}  // namespace

FileOutcome OpenScriptFile(frmTessaro& form) {
    FileOutcome outcome;
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral("Script Files|*.txt");
    dlg.DefaultExt = QStringLiteral("txt");
    dlg.FileName.clear();
    dlg.InitDir = subfolderForDialog(form.platform.applicationFolder(), kScriptFolder);
    if (!dlg.ShowOpen()) return outcome;
    outcome.chosen = true;
    outcome.path = dlg.FileName;

    const Result<QString> text = readTextFile(outcome.path, kMaxScriptBytes);
    if (!text) {
        const QString& why = text.reason();
        outcome.reason = ScriptText::tr("the file cannot be read: %1").arg(why);
        tellScript(form, outcome.path, outcome.reason);
        form.statusNote(
            {ScriptText::tr("Script %1 not read: %2").arg(QFileInfo(outcome.path).fileName(), why),
             {}});
        return outcome;
    }
    const ScriptRead read = parseScript(*text);
    form.List1.clear();
    form.List2.clear();
    for (int row = 0; row < read.rows.size(); ++row) {
        form.List1.addItem(read.rows.saveName(row));
        form.List2.addItem(read.rows.caption(row));
    }
    form.scriptLineCount = QString::number(form.List1.count());
    const QString name = QFileInfo(outcome.path).fileName();
    form.statusNote({ScriptText::tr("Script %1: %2").arg(name, rowsRead(read)), {}});
    if (read.lineWithoutComma > 0) {
        outcome.reason =
            ScriptText::tr("line %1 has no comma; it and the lines after it were not read")
                .arg(read.lineWithoutComma);
        // The rows before it stay in the lists, and the user hears where the reading stopped.
        tellScript(form, outcome.path, rowsRead(read) + QStringLiteral("; ") + outcome.reason);
        return outcome;
    }
    // The switches a script needs, by the design's rule, each set as a click on its box.
    Design d = takeDesign(form);
    readScriptSwitches(d);
    form.Check4.setValue(d.autoWidth);
    form.Check5.setValue(d.autoHeight);
    form.Check6.setValue(d.autoAlign);
    outcome.done = true;
    if (const QString warning = blankLineWarning(read); !warning.isEmpty())
        tellScript(form, outcome.path, rowsRead(read) + QStringLiteral("; ") + warning);
    return outcome;
}

void ShowScriptRow(frmTessaro& form) {
    const int i = form.List2.selected();
    if (i < 0 || i >= form.List1.count()) return;
    form.List1.select(i);
    form.ButtonNameLabel.setCaption(saveNameWithoutExtension(form.List1.items()[i]));
    form.TextOnButton.setText(form.List2.items()[i]);
}

void FollowScriptScroll(frmTessaro& form) {
    form.List1.setTopIndex(form.List2.topIndex());
}

}  // namespace tessaro
