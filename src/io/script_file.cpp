/*
 * Splits a script into rows of save name and caption and keeps them in two lists that are used as
 * one table: the same index in List1 and List2 is the same button. The parser touches no control
 * and reports where it stopped by line number, which OpenScriptFile turns into messages and an
 * outcome. The click and scroll handlers rely on the equal indexes, so rows must be added to or
 * removed from both lists together.
 */
#include "io/script_file.h"

#include <QFileInfo>

#include "io/app_folder.h"
#include "model/design_rules.h"
#include "model/text_codec.h"

namespace tessaro {

ScriptRead parseScript(const QString& text) {
    ScriptRead read;
    const QStringList lines = splitTextLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) {
            int after = 0;
            // Counts the lines with text that are left out. For "a,A", "", "b,B", "", "c,C" the
            // result is blankLine 2 and linesNotRead 2; with only empty lines left the count is 0
            // and the read passes as whole.
            for (int k = i + 1; k < lines.size(); ++k) after += lines[k].isEmpty() ? 0 : 1;
            if (after > 0) {
                read.blankLine = i + 1;
                read.linesNotRead = after;
            }
            break;
        }
        const qsizetype comma = line.indexOf(u',');
        // A line of spaces ends up here too, since it is not empty but has no comma. Each way of
        // stopping leaves the loop, so lineWithoutComma and blankLine are never both set.
        if (comma < 0) {
            read.lineWithoutComma = i + 1;
            break;
        }
        // Nothing is trimmed: "go.bmp, Yes, now" gives "go.bmp" and " Yes, now". A comma in first
        // place gives an empty save name, and the row is kept.
        read.rows.push_back({line.left(comma), line.mid(comma + 1)});
    }
    return read;
}

QString blankLineWarning(const ScriptRead& read) {
    if (read.blankLine == 0) return {};
    return QStringLiteral("line %1 is empty: the %2 after it %3 not read")
        .arg(read.blankLine)
        .arg(read.linesNotRead == 1 ? QStringLiteral("line") : QStringLiteral("%1 lines").arg(read.linesNotRead))
        .arg(read.linesNotRead == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

QString rowsRead(const ScriptRead& read) {
    return read.rows.size() == 1 ? QStringLiteral("1 row was read")
                                 : QStringLiteral("%1 rows were read").arg(read.rows.size());
}

namespace {

// A script that was not read whole, told with its name.
void tellScript(frmTessaro& form, const QString& path, const QString& what) {
    // The path is joined on rather than put in with arg, so a "%1" in a file name stays plain
    // text. The closing full stop is added here, so callers pass text without one.
    form.platform.messageBox(u'"' + path + QStringLiteral("\": ") + what + u'.', QStringLiteral("OPEN SCRIPT FILE"),
                             MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

FileOutcome OpenScriptFile(frmTessaro& form) {
    FileOutcome outcome;
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral("Script Files|*.txt");
    dlg.DefaultExt = QStringLiteral("txt");
    // The dialog object is shared with the save commands, whose last file name would otherwise be
    // offered here.
    dlg.FileName.clear();
    dlg.InitDir = subfolderForDialog(form.platform.applicationFolder(), kScriptFolder);
    if (!dlg.ShowOpen()) return outcome;
    outcome.chosen = true;
    outcome.path = dlg.FileName;

    QString text, why;
    // A file that cannot be read returns before the lists are cleared, so the rows of the previous
    // script stay.
    if (!readTextFile(outcome.path, kMaxScriptBytes, text, &why)) {
        outcome.reason = QStringLiteral("the file cannot be read: ") + why;
        tellScript(form, outcome.path, outcome.reason);
        form.statusNote({QStringLiteral("Script %1 not read: %2").arg(QFileInfo(outcome.path).fileName(), why), {}});
        return outcome;
    }
    const ScriptRead read = parseScript(text);
    form.List1.clear();
    form.List2.clear();
    for (const ScriptRow& row : read.rows) {
        form.List1.addItem(row.saveName);
        form.List2.addItem(row.caption);
    }
    // Counts the rows loaded, not the lines of the file.
    form.scriptLineCount = QString::number(form.List1.count());
    const QString name = QFileInfo(outcome.path).fileName();
    form.statusNote({QStringLiteral("Script %1: %2").arg(name, rowsRead(read)), {}});
    if (read.lineWithoutComma > 0) {
        outcome.reason = QStringLiteral("line %1 has no comma; it and the lines after it were not read")
                             .arg(read.lineWithoutComma);
        // The rows before it stay in the lists, and the user hears where the reading stopped.
        tellScript(form, outcome.path, rowsRead(read) + QStringLiteral("; ") + outcome.reason);
        // Leaves with done still false and before the switches are set, so the three boxes keep
        // their state after a broken script.
        return outcome;
    }
    // The switches a script needs, by the design's rule, each set as a click on its box.
    Design d = takeDesign(form);
    // Works on a copy of the design; only the three values passed on below reach the form.
    readScriptSwitches(d);
    form.Check4.setValue(d.autoWidth);
    form.Check5.setValue(d.autoHeight);
    form.Check6.setValue(d.autoAlign);
    outcome.done = true;
    // Unlike a missing comma, an early empty line still counts as done: the user is warned, but
    // reason stays empty.
    if (const QString warning = blankLineWarning(read); !warning.isEmpty())
        tellScript(form, outcome.path, rowsRead(read) + QStringLiteral("; ") + warning);
    return outcome;
}

QString saveNameWithoutExtension(const QString& name) {
    // Takes off one ending in either case: "Start.BMP" becomes "Start", "a.bmp.bmp" becomes
    // "a.bmp", and "a.png" is unchanged.
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return name.chopped(4);
    return name;
}

void ShowScriptRow(frmTessaro& form) {
    const int i = form.List2.selected();
    // With no row selected, or none at that index in List1, the name and caption on show are left
    // as they are.
    if (i < 0 || i >= form.List1.count()) return;
    form.List1.select(i);
    form.ButtonNameLabel.setCaption(saveNameWithoutExtension(form.List1.items()[i]));
    form.TextOnButton.setText(form.List2.items()[i]);
}

// Goes one way only: List2 leads and List1 is moved to match.
void FollowScriptScroll(frmTessaro& form) { form.List1.setTopIndex(form.List2.topIndex()); }

}  // namespace tessaro
