// Templates in the window: the form's design to records and back, and the dialogs of Open
// Template and Save Template. A load runs under renderSuspended with one render at the end.

#include "ui/template_actions.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "io/app_folder.h"
#include "io/safe_save.h"
#include "model/design_fields.h"
#include "model/text_codec.h"
#include "ui/render_button.h"
#include "ui/unsaved.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct TemplateText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

QString templateText(const frmTessaro& form) {
    return templateText(takeDesign(form));
}

void applyTemplateRecords(frmTessaro& form, const TemplateParse& parsed) {
    for (const DesignField& f : designFields()) {
        if (f.record == 0 || f.record > parsed.records) continue;
        switch (f.id) {
            case Field::Name:
                break;  // read and ignored
            case Field::Smoothing:
                form.templateSmoothing = parsed.design.smoothing == 1;
                break;
            case Field::Caption:
                form.TextOnButton.setText(QString());
                form.TextOnButton.setText(parsed.design.caption);
                break;
            default:
                applyField(form, parsed.design, f.id);
        }
    }
    // Read whole, the template gives every look: its record's value or the default.
    if (parsed.read.complete)
        for (const DesignField& f : designFields())
            if (isLookRecord(f)) applyField(form, parsed.design, f.id);
}

TemplateRead applyTemplateText(frmTessaro& form, const QString& text) {
    const TemplateParse parsed = parseTemplateText(text);
    applyTemplateRecords(form, parsed);
    return parsed.read;
}

TemplateRead loadTemplate(frmTessaro& form, const QString& path,
                          std::vector<TemplateWarning>* warnings, TemplateSource source) {
    form.renderSuspended = true;
    form.Check2.setValue(0);

    TemplateRead read;
    const Result<QString> text = readTextFile(path, kMaxTemplateBytes);
    if (text) {
        const TemplateParse parsed = parseTemplateText(*text);
        applyTemplateRecords(form, parsed);
        read = parsed.read;
        if (warnings) *warnings = parsed.warnings;
    } else {
        read.record = 1;
        read.reason = QStringLiteral("the file cannot be read: %1").arg(text.reason());
    }

    // The closing steps, after a full read or a failed one alike. A file that did not load
    // whole is drawn within a small memory limit: a broken file never costs much.
    form.renderSuspended = false;
    if (read.complete) {
        form.failedTemplate.clear();
        form.nameBeforeFailure.clear();
    } else {
        // The label is about to name a file that is not the design's; the design keeps the
        // name it went by.
        if (form.failedTemplate.isEmpty()) form.nameBeforeFailure = form.ButtonTempLabel.caption();
        form.failedTemplate = path;
    }
    form.ButtonTempLabel.setCaption(QFileInfo(path).fileName());
    const qint64 limit = form.memoryLimit;
    if (!read.complete) form.memoryLimit = kFailedTemplateMemory;
    if (form.templateSmoothing) form.Check2.setValue(1);
    RenderButton(form);
    form.memoryLimit = limit;
    // Read in full, the design is the template's, and a template to open again. Read part way,
    // the file is not the design's: the design keeps its own file and the records it is
    // compared with, and counts as changed as far as it now differs from them.
    if (read.complete && source == TemplateSource::File) {
        form.templatePath = path;
        form.savedTemplate = templateText(form);
        form.templateFileUsed(path);
    } else if (read.complete) {
        form.templatePath.clear();
        form.savedTemplate = templateText(form);
    }
    const QString name = QFileInfo(path).fileName();
    form.statusNote({read.complete ? TemplateText::tr("Opened %1").arg(name)
                                   : TemplateText::tr("Template %1 read up to record %2: %3")
                                         .arg(name)
                                         .arg(read.record)
                                         .arg(read.reason),
                     {}});
    return read;
}

namespace {

void setUpTemplateDialog(frmTessaro& form) {
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral("Button Templates|*.but");
    dlg.DefaultExt = QStringLiteral("but");
    dlg.InitDir = subfolderForDialog(form.platform.applicationFolder(), kTemplateFolder);
}

FileOutcome loadChosenTemplate(frmTessaro& form, const QString& path) {
    FileOutcome outcome;
    outcome.chosen = true;
    outcome.path = path;
    std::vector<TemplateWarning> warnings;
    const TemplateRead read = loadTemplate(form, path, &warnings);
    outcome.done = read.complete;
    // The window reads the 29 records as it always has, silently; what it tells of is the records
    // after them that this version does not know or cannot read, which it left out.
    std::erase_if(warnings, [](const TemplateWarning& w) { return w.record <= kTemplateRecords; });
    if (read.complete && !warnings.empty()) {
        // Read, but records after the 29 were left out: the user hears which and why.
        form.platform.messageBox(templateWarningsText(path, warnings),
                                 TemplateText::tr("OPEN BUTTON TEMPLATE"), MsgButtons::Ok,
                                 MsgIcon::Information);
    }
    if (!read.complete) {
        outcome.reason = QStringLiteral("record %1: ").arg(read.record) + read.reason;
        // The design keeps what was read before the record that stopped the load; the user
        // hears which file, which record and why.
        form.platform.messageBox(templateFailureText(path, outcome.reason),
                                 TemplateText::tr("OPEN BUTTON TEMPLATE"), MsgButtons::Ok,
                                 MsgIcon::Exclamation);
    }
    return outcome;
}

FileOutcome saveTemplateOffering(frmTessaro& form, const QString& offered) {
    FileOutcome outcome;
    setUpTemplateDialog(form);
    form.ComDlg.FileName = offered;
    form.ComDlg.Flags = 2;
    if (!form.ComDlg.ShowSave()) return outcome;
    outcome.chosen = true;
    outcome.path = form.ComDlg.FileName;

    if (const Status saved =
            saveFileSafely(outcome.path, encodeText(templateText(form)), SaveOptions{});
        !saved) {
        const QString& why = saved.reason();
        outcome.reason = why;
        form.platform.messageBox(
            TemplateText::tr("The template could not be saved as \"%1\": %2.\nNo file was changed.")
                .arg(outcome.path, why),
            TemplateText::tr("SAVE BUTTON TEMPLATE"), MsgButtons::Ok, MsgIcon::Exclamation);
        form.statusNote({TemplateText::tr("Template not saved: %1").arg(why), {}});
        return outcome;
    }
    outcome.done = true;
    form.savedTemplate = templateText(form);
    form.templatePath = outcome.path;
    form.templateFileUsed(outcome.path);
    const QFileInfo saved(outcome.path);
    form.statusNote({TemplateText::tr("Saved %1").arg(saved.fileName()), saved.absolutePath()});
    return outcome;
}

}  // namespace

FileOutcome SaveTemplate(frmTessaro& form) {
    return saveTemplateOffering(form, form.ButtonTempLabel.caption());
}

FileOutcome SaveTemplateAs(frmTessaro& form) {
    // The design's own file, in its folder, once it has one; else the name the design goes by,
    // which is what Save Template offers unless the label names a file that failed to read.
    return saveTemplateOffering(form,
                                form.templatePath.isEmpty() ? designName(form) : form.templatePath);
}

FileOutcome OpenTemplate(frmTessaro& form) {
    FileOutcome outcome;
    setUpTemplateDialog(form);
    form.ComDlg.FileName.clear();
    if (!form.ComDlg.ShowOpen()) return outcome;
    return loadChosenTemplate(form, form.ComDlg.FileName);
}

FileOutcome OpenTemplateFile(frmTessaro& form, const QString& path) {
    setUpTemplateDialog(form);
    form.ComDlg.FileName = path;
    return loadChosenTemplate(form, path);
}

}  // namespace tessaro
