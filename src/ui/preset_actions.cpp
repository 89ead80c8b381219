// New from Preset: the preset's template loaded as a template the design starts from.

#include "ui/preset_actions.h"

#include <QCoreApplication>

#include "ui/template_actions.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct PresetText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

FileOutcome OpenPreset(frmTessaro& form, const Preset& preset) {
    FileOutcome outcome;
    outcome.chosen = true;
    outcome.path = preset.path;
    const TemplateRead read = loadTemplate(form, preset.path, nullptr, TemplateSource::Preset);
    outcome.done = read.complete;
    if (!read.complete) {
        outcome.reason = QStringLiteral("record %1: ").arg(read.record) + read.reason;
        form.platform.messageBox(templateFailureText(preset.path, outcome.reason),
                                 PresetText::tr("NEW FROM PRESET"), MsgButtons::Ok,
                                 MsgIcon::Exclamation);
        return outcome;
    }
    form.statusNote({PresetText::tr("New design from the preset %1").arg(preset.name), {}});
    return outcome;
}

}  // namespace tessaro
