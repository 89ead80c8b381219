// The unsaved-changes state of the design and the question asked before it is lost.

#include "ui/unsaved.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/file_actions.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct UnsavedText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

namespace {

// The records after the first: the first, the template's name, follows the file it is in.
QString recordsAfterName(const QString& text) {
    const qsizetype end = text.indexOf(QStringLiteral("\r\n"));
    return end < 0 ? QString() : text.mid(end + 2);
}

}  // namespace

bool designChanged(const frmTessaro& form) {
    if (form.savedTemplate.isEmpty()) return true;
    return recordsAfterName(templateText(form)) != recordsAfterName(form.savedTemplate);
}

QString designName(const frmTessaro& form) {
    if (!form.templatePath.isEmpty()) return QFileInfo(form.templatePath).fileName();
    // The label names a file that failed to read: the design keeps the name it had.
    if (!form.failedTemplate.isEmpty()) return form.nameBeforeFailure;
    return form.ButtonTempLabel.caption();
}

bool confirmDiscardChanges(frmTessaro& form) {
    if (!designChanged(form)) return true;
    switch (form.platform.askSaveChanges(
        UnsavedText::tr("Save changes to %1?").arg(designName(form)), QStringLiteral("Tessaro"))) {
        case SaveChoice::Save:
            // Save Template offers the label's name, which after a read that stopped part way
            // is the file that failed; the design's own file or name is offered instead.
            return (form.failedTemplate.isEmpty() ? SaveTemplate(form) : SaveTemplateAs(form)).done;
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            break;
    }
    return false;
}

bool openTemplateFile(frmTessaro& form, const QString& path) {
    if (!confirmDiscardChanges(form)) return false;
    OpenTemplateFile(form, path);
    return true;
}

}  // namespace tessaro
