#pragma once
// A started-up form on a recording platform, with captions that measure a known extent:
// 8 pixels a character for the widest line and 16 pixels a line, unless a test fixes it.

#include <gtest/gtest.h>

#include <optional>

#include "model/form.h"
#include "support/fake_platform.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro::test {

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        renderContextOf(form).measurer = ([this](const FontSpec&, const QString& text) {
            if (fixedExtent) return *fixedExtent;
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            qsizetype widest = 0;
            for (const auto& l : lines) widest = std::max(widest, l.size());
            return QSizeF(8.0 * static_cast<double>(widest), 16.0 * static_cast<double>(lines.size()));
        });
        attachHandlers(form);
        StartUp(form);
    }
    
    // Fixes the caption's extent; the labels measure again and the button renders.
    void setCaptionExtent(double w, double h) {
        fixedExtent = QSizeF(w, h);
        for (auto& l : form.ButtonText) l.setFont(l.font());
        RenderButton(form);
    }
    // Number of renders so far (each shows the busy notice once).
    int renders() const { return platform.busyShown; }

    std::optional<QSizeF> fixedExtent;
    FakePlatform platform;
    frmTessaro form{platform};
    Canvas& pic() { return form.ButtonPic.canvas; }
};

}  // namespace tessaro::test
