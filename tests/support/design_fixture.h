#pragma once
// The design the window starts with, rendered by the engine on a context of its own whose
// captions measure a known extent: 8 pixels a character for the widest line and 16 pixels a
// line, unless a test fixes it. Each render starts from the design the last one settled, as
// the window's renders do.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "model/design_rules.h"
#include "render/engine.h"

namespace tessaro::test {

class DesignFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        context.measurer = [this](const FontSpec&, const QString& text) {
            if (fixedExtent) return *fixedExtent;
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            qsizetype widest = 0;
            for (const auto& l : lines) widest = std::max(widest, l.size());
            return QSizeF(8.0 * static_cast<double>(widest),
                          16.0 * static_cast<double>(lines.size()));
        };
        render();
    }

    // Renders the design as it stands, without burning the caption in (as the window's preview).
    const RenderResult& render() {
        RenderOptions options;
        options.burnIn = false;
        result = renderDesign(design, context, options);
        design = result.rendered;
        return result;
    }
    // Fixes the caption's extent and renders.
    void setCaptionExtent(double w, double h) {
        fixedExtent = QSizeF(w, h);
        render();
    }
    const Canvas& pic() const { return context.surface; }
    RgbColor slotColor(int slot) const { return design.colors[static_cast<std::size_t>(slot)]; }

    std::optional<QSizeF> fixedExtent;
    QTemporaryDir dir;
    RenderContext context{dir.path()};
    Design design = startupDesign();
    RenderResult result;
};

}  // namespace tessaro::test
