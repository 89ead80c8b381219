#pragma once
// A form with every handler attached and started up as the window starts, on a recording
// platform whose application folder is a fresh temporary folder. For the window's layers (ui
// and up): the start-up is the window's.

#include <QTemporaryDir>

#include "model/form.h"
#include "support/fake_platform.h"
#include "support/files.h"
#include "ui/handlers.h"

namespace tessaro::test {

struct StartedForm {
    QTemporaryDir dir;
    FakePlatform platform;
    frmTessaro form{platform};

    StartedForm() {
        platform.folder = dir.path();
        attachHandlers(form);
        StartUp(form);
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

}  // namespace tessaro::test
