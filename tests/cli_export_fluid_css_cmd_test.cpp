// Fluid CSS buttons (the default of --format css) as the real program writes them: one rule set
// a design whatever the number of buttons, no fixed box, every rule of one class (with its
// state's pseudo-class or attribute), nothing of the page's layout reset, every state a real
// element has, the design's colours as custom properties, and --css-size exact keeping the
// image-exact boxes.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "support/command_run.h"
#include "support/files.h"

namespace {

using tessaro::test::RunResult;

class FluidCssCommandTest : public tessaro::test::CommandTest {
  protected:
    // The buttons.css of a batch of `rows` (lines name,caption) with the design options.
    QString sheet(const QString& name, const QByteArray& rows, const QStringList& options) {
        const QString script = work(name + QStringLiteral(".txt"));
        EXPECT_TRUE(tessaro::test::writeBytes(script, rows));
        const QString dir = work(name);
        QStringList args{
            QStringLiteral("batch"),    script,
            QStringLiteral("--format"), QStringLiteral("css"),
            QStringLiteral("--states"), QStringLiteral("normal,hover,pressed,disabled"),
            QStringLiteral("-o"),       dir};
        args += options;
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.css")));
    }
    QString page(const QString& name) {
        return QString::fromUtf8(
            tessaro::test::readBytes(work(name) + QStringLiteral("/buttons.html")));
    }
};

// Every selector of a style sheet, one a list entry, and every declaration's property; also
// those of the rules on the button itself (not its caption or layers).
struct SheetParts {
    QStringList selectors, properties, buttonProperties;
};
SheetParts partsOf(const QString& css) {
    SheetParts out;
    QString text = css;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QRegularExpressionMatchIterator rules =
        QRegularExpression(QStringLiteral("([^{}]+)\\{([^{}]*)\\}")).globalMatch(text);
    while (rules.hasNext()) {
        const QRegularExpressionMatch m = rules.next();
        QString head = m.captured(1).trimmed();
        if (head.startsWith(u'@')) continue;
        for (const QString& s : head.split(u',')) out.selectors << s.trimmed();
        const bool button = !head.contains(QLatin1String("::")) && !head.contains(u'>');
        for (const QString& d : m.captured(2).split(u';', Qt::SkipEmptyParts))
            if (d.contains(u':')) {
                out.properties << d.section(u':', 0, 0).trimmed();
                if (button) out.buttonProperties << out.properties.last();
            }
    }
    return out;
}

const QByteArray kEightRows =
    "home,Home\r\nabout,About us\r\nwork,Our work\r\nblog,Blog\r\n"
    "shop,Shop\r\njobs,Jobs\r\nhelp,Help\r\ncontact,Contact us\r\n";

}  // namespace

// However many buttons share a design, and whatever their captions, its CSS is one rule set:
// the sheet of eight buttons is the sheet of one, for every shape; the page names that one
// class on every button.
TEST_F(FluidCssCommandTest, OneRuleSetADesignWhateverTheButtons) {
    for (const char* shape :
         {"rectangle", "rounded-ends", "rounded-corners", "rounded-rect", "rectangle-gradient"}) {
        SCOPED_TRACE(shape);
        const QStringList design{QStringLiteral("--shape"), QLatin1String(shape),
                                 QStringLiteral("--antialias")};
        const QString one =
            sheet(QStringLiteral("one-") + QLatin1String(shape), "home,Home\r\n", design);
        const QString eight =
            sheet(QStringLiteral("eight-") + QLatin1String(shape), kEightRows, design);
        ASSERT_FALSE(one.isEmpty());
        EXPECT_EQ(eight, one);
        const QString html = page(QStringLiteral("eight-") + QLatin1String(shape));
        EXPECT_EQ(html.count(QStringLiteral("class=\"tessaro tessaro--look\"")), 8);
        EXPECT_FALSE(eight.contains(QStringLiteral("tessaro--look-2")));
    }
}

// No fixed box and nothing clipped: no width, height or overflow; padding in em, the font in
// rem; the caption in the flow of an inline flex box.
TEST_F(FluidCssCommandTest, TheBoxIsSizedByItsCaption) {
    const QString css = sheet(QStringLiteral("box"), kEightRows,
                              {QStringLiteral("--shape"), QStringLiteral("rounded-corners"),
                               QStringLiteral("--padding"), QStringLiteral("6,2")});
    const SheetParts parts = partsOf(css);
    for (const char* never : {"width", "height", "overflow", "transform", "right", "bottom"})
        EXPECT_FALSE(parts.properties.contains(QLatin1String(never))) << never;
    // The page's margins and place for the button stay the page's.
    for (const char* never : {"margin", "left", "top", "float", "inset"})
        EXPECT_FALSE(parts.buttonProperties.contains(QLatin1String(never))) << never;
    ASSERT_TRUE(parts.buttonProperties.contains(QStringLiteral("padding")));
    EXPECT_TRUE(css.contains(QStringLiteral("display: inline-flex;")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n  padding: [\\d.]+em [\\d.]+em;"))
                    .match(css)
                    .hasMatch())
        << css.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n  font-size: [\\d.]+rem;")).match(css).hasMatch());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n  min-height: [\\d.]+em;")).match(css).hasMatch());
    // A typed width is the least the box takes.
    const QString typed = sheet(QStringLiteral("typed"), "home,Home\r\n",
                                {QStringLiteral("--no-auto-width"), QStringLiteral("--width"),
                                 QStringLiteral("200"), QStringLiteral("--keep-size")});
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n  min-width: [\\d.]+em;")).match(typed).hasMatch())
        << typed.toStdString();
    EXPECT_FALSE(css.contains(QStringLiteral("min-width")));
}

// Every selector is one class, with a state's pseudo-class or attribute and a part where it
// needs them; no @layer and no !important. The caption's inherited text properties are set on
// the button and taken by its caption, so that a page's element rules do not reach them.
TEST_F(FluidCssCommandTest, EveryRuleIsOneClassAndSetsTheTextItDependsOn) {
    for (const char* shape : {"rectangle", "rounded-ends", "rectangle-gradient"}) {
        SCOPED_TRACE(shape);
        const QString css = sheet(QStringLiteral("class-") + QLatin1String(shape), kEightRows,
                                  {QStringLiteral("--shape"), QLatin1String(shape),
                                   QStringLiteral("--outline"), QStringLiteral("2")});
        const QRegularExpression oneClass(
            QStringLiteral("^\\.tessaro(--look(-\\d+)?)?"
                           "(:hover|:focus-visible|:active|:disabled|\\[aria-(disabled|current|"
                           "pressed)=\"(true|page)\"\\])?"
                           "(::before|::after| > span)?$"));
        const SheetParts parts = partsOf(css);
        ASSERT_GT(parts.selectors.size(), 10);
        for (const QString& s : parts.selectors)
            EXPECT_TRUE(oneClass.match(s).hasMatch()) << s.toStdString();
        EXPECT_FALSE(css.contains(QStringLiteral("@layer")));
        EXPECT_FALSE(css.contains(QStringLiteral("!important")));
        for (const char* property :
             {"letter-spacing", "word-spacing", "text-transform", "line-height", "font-family",
              "font-size", "font-weight", "font-style", "white-space", "box-sizing"})
            EXPECT_TRUE(parts.properties.contains(QLatin1String(property))) << property;
        // The caption takes them from the button, whatever a page says of spans.
        const qsizetype span = css.indexOf(QStringLiteral(".tessaro > span {"));
        ASSERT_GE(span, 0);
        const QString spanRule = css.mid(span, css.indexOf(u'}', span) - span);
        for (const char* inherited :
             {"font: inherit", "letter-spacing: inherit", "word-spacing: inherit",
              "text-transform: inherit", "line-height: inherit", "color: inherit"})
            EXPECT_TRUE(spanRule.contains(QLatin1String(inherited))) << inherited;
    }
}

// The states of real elements: hover and keyboard focus, pressed also as the current page and a
// pressed toggle, disabled also as a disabled <button>, with the default cursor; a focus ring of
// 2 px; a border in forced colours. A state's rule comes after those it wins over.
TEST_F(FluidCssCommandTest, EveryStateARealElementHas) {
    const QString css = sheet(QStringLiteral("states"), kEightRows,
                              {QStringLiteral("--shape"), QStringLiteral("rounded-ends")});
    const QString c = QStringLiteral(".tessaro--look");
    const QStringList heads{
        c + QStringLiteral(":hover, ") + c + QStringLiteral(":focus-visible {"),
        c + QStringLiteral(":active, ") + c + QStringLiteral("[aria-current=\"page\"], ") + c +
            QStringLiteral("[aria-pressed=\"true\"] {"),
        c + QStringLiteral(":disabled, ") + c + QStringLiteral("[aria-disabled=\"true\"] {"),
    };
    qsizetype last = css.indexOf(c + QStringLiteral(" {"));
    ASSERT_GT(last, 0);
    for (const QString& head : heads) {
        const qsizetype at = css.indexOf(head);
        EXPECT_GT(at, last) << head.toStdString();
        last = at;
    }
    EXPECT_TRUE(css.contains(QStringLiteral(
        ".tessaro:disabled,\n.tessaro[aria-disabled=\"true\"] {\n  cursor: default;")));
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("\\.tessaro:focus-visible \\{\\n  outline: [2-9]px solid"))
                    .match(css)
                    .hasMatch());
    const qsizetype forced = css.indexOf(QStringLiteral("@media (forced-colors: active) {"));
    ASSERT_GT(forced, last) << "after every rule it overrides";
    EXPECT_TRUE(css.mid(forced).contains(QStringLiteral("solid ButtonText")));
}

// The design's colours are custom properties named as buttons.tokens.json names them, declared
// on its rule set and used where the look paints them.
TEST_F(FluidCssCommandTest, TheColoursAreCustomProperties) {
    const QString css = sheet(
        QStringLiteral("tokens"), kEightRows,
        {QStringLiteral("--shape"), QStringLiteral("rounded-corners"),
         QStringLiteral("--inlay-colour"), QStringLiteral("#1d4ed8"),
         QStringLiteral("--text-colour"), QStringLiteral("#fefce8"), QStringLiteral("--outline"),
         QStringLiteral("2"), QStringLiteral("--outline-colour"), QStringLiteral("#0f172a"),
         QStringLiteral("--hover-colour"), QStringLiteral("#2563eb"),
         QStringLiteral("--face-gradient"), QStringLiteral("#172554")});
    const struct {
        const char* name;
        const char* colour;
    } cases[] = {{"face", "#1D4ED8"},
                 {"text", "#FEFCE8"},
                 {"outline", "#0F172A"},
                 {"hover-face", "#2563EB"},
                 {"face-gradient", "#172554"}};
    const QString tokens = QString::fromUtf8(tessaro::test::readBytes(
        work(QStringLiteral("tokens")) + QStringLiteral("/buttons.tokens.json")));
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const QString property = QStringLiteral("--tessaro-") + QLatin1String(t.name);
        EXPECT_TRUE(css.contains(QStringLiteral("  ") + property + QStringLiteral(": ") +
                                 QLatin1String(t.colour) + u';'));
        EXPECT_TRUE(css.contains(QStringLiteral("var(") + property + u')'));
        EXPECT_TRUE(tokens.contains(u'"' + QLatin1String(t.name) + u'"'))
            << "the same name in the tokens";
    }
}

// --css-size exact keeps the image-exact boxes: a class a button, its width and height.
TEST_F(FluidCssCommandTest, ExactKeepsTheImagesBoxes) {
    const QString css = sheet(QStringLiteral("exact"), kEightRows,
                              {QStringLiteral("--css-size"), QStringLiteral("exact")});
    EXPECT_TRUE(css.contains(QStringLiteral(".tessaro--home {\n  width: ")));
    EXPECT_TRUE(css.contains(QStringLiteral("overflow: hidden;")));
    EXPECT_FALSE(css.contains(QStringLiteral("tessaro--look")));
    EXPECT_TRUE(page(QStringLiteral("exact"))
                    .contains(QStringLiteral("class=\"tessaro tessaro--contact\"")));
    const RunResult bad =
        run({QStringLiteral("render"), QStringLiteral("-c"), QStringLiteral("x"),
             QStringLiteral("--format"), QStringLiteral("css"), QStringLiteral("--css-size"),
             QStringLiteral("tiny"), QStringLiteral("-o"), work(QStringLiteral("bad/b"))});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("fluid or exact"))) << bad.err.toStdString();
}
