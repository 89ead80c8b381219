#include "export/web_sheet.h"

#include <QUrl>
#include <algorithm>

#include "io/safe_save.h"

namespace tessaro {

namespace {

bool has(const ExportChoices& c, ButtonState s) {
    return std::find(c.states.begin(), c.states.end(), s) != c.states.end();
}

QString attr(const QString& s) {
    return s.toHtmlEscaped();
}

// A file name as it stands in a URL: the characters that mean something there escaped.
QString url(const QString& fileName) {
    return QString::fromUtf8(QUrl::toPercentEncoding(fileName, "@-._~"));
}

// The img element of one state: the 1x file as src, every scale written in srcset. Built by
// joining escaped parts: a name or caption may hold anything, "%1" included, so no placeholder
// is ever filled in over text that came from the user.
QString image(const ButtonExport& b, ButtonState state, const QString& alt) {
    QStringList set;
    QString src;
    for (const ExportedImage& img : b.written) {
        if (img.state != state) continue;
        set << url(img.fileName) + u' ' + QString::number(img.scale) + u'x';
        if (img.scale == 1 || src.isEmpty()) src = url(img.fileName);
    }
    if (src.isEmpty()) return {};
    return QStringLiteral("<img class=\"") + stateName(state) + QStringLiteral("\" src=\"") + attr(src) +
           QStringLiteral("\" srcset=\"") + attr(set.join(QStringLiteral(", "))) + QStringLiteral("\" width=\"") +
           QString::number(b.size.width()) + QStringLiteral("\" height=\"") + QString::number(b.size.height()) +
           QStringLiteral("\" alt=\"") + attr(alt) + QStringLiteral("\">");
}

QString caption(const ButtonExport& b) {
    QString text = b.caption;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return text.simplified();
}

QString buttonsHtml(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    QString out = QStringLiteral("<nav class=\"tessaro-set\">\n");
    for (const ButtonExport& b : buttons) {
        if (b.written.empty()) continue;
        QString inner = image(b, ButtonState::Normal, caption(b));
        for (ButtonState s : {ButtonState::Hover, ButtonState::Pressed})
            if (has(c, s)) inner += image(b, s, QString());
        if (!inner.isEmpty())
            out += QStringLiteral("  <a class=\"tessaro-button\" href=\"#") + attr(url(b.baseName)) +
                   QStringLiteral("\">") + inner + QStringLiteral("</a>\n");
    }
    out += QStringLiteral("</nav>\n");
    if (has(c, ButtonState::Disabled)) {
        out += QStringLiteral("<p class=\"tessaro-set\">Disabled: ");
        for (const ButtonExport& b : buttons) {
            const QString img = image(b, ButtonState::Disabled, caption(b));
            if (!img.isEmpty())
                out += QStringLiteral("<span class=\"tessaro-button\" aria-disabled=\"true\">") + img +
                       QStringLiteral("</span> ");
        }
        out += QStringLiteral("</p>\n");
    }
    return out;
}

}  // namespace

QString sheetCss(const std::vector<ButtonExport>&, const ExportChoices&) {
    return QStringLiteral(
        "/* Buttons made by Tessaro: the normal image shows; the hover and pressed images lie on\n"
        "   top of it, hidden until the pointer is over the link or presses it. */\n"
        ".tessaro-button {\n"
        "  display: inline-block;\n"
        "  position: relative;\n"
        "  vertical-align: middle;\n"
        "  line-height: 0;\n"
        "  margin: 4px;\n"
        "}\n"
        ".tessaro-button img {\n"
        "  display: block;\n"
        "  border: 0;\n"
        "}\n"
        ".tessaro-button img.hover,\n"
        ".tessaro-button img.pressed {\n"
        "  position: absolute;\n"
        "  left: 0;\n"
        "  top: 0;\n"
        "  visibility: hidden;\n"
        "}\n"
        ".tessaro-button:hover img.hover,\n"
        ".tessaro-button:focus-visible img.hover {\n"
        "  visibility: visible;\n"
        "}\n"
        ".tessaro-button:active img.pressed {\n"
        "  visibility: visible;\n"
        "}\n"
        ".tessaro-button[aria-disabled=\"true\"] {\n"
        "  cursor: not-allowed;\n"
        "}\n");
}

QString sheetHtml(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    const QString set = buttonsHtml(buttons, c);
    QStringList scales;
    for (int s : c.scales) scales << QString::number(s) + u'x';
    QStringList states;
    for (ButtonState s : c.states) states << stateName(s);
    // Joined from parts, never filled into placeholders: the set holds the users' names.
    return QStringLiteral(
               "<!DOCTYPE html>\n"
               "<html lang=\"en\">\n"
               "<head>\n"
               "<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>Buttons</title>\n"
               "<link rel=\"icon\" href=\"data:,\">\n"
               "<link rel=\"stylesheet\" href=\"buttons.css\">\n"
               "<style>\n"
               "body { font-family: sans-serif; margin: 0; }\n"
               "section { padding: 16px 24px; }\n"
               ".light { background: #f4f4f4; color: #222; }\n"
               ".dark { background: #1e1e24; color: #eee; }\n"
               "pre { background: #fff; color: #222; padding: 8px; overflow: auto; }\n"
               "</style>\n"
               "</head>\n"
               "<body>\n"
               "<section class=\"light\" id=\"light\">\n"
               "<h1>Buttons</h1>\n"
               "<p>States: ") +
           states.join(QStringLiteral(", ")) + QStringLiteral(". Scales: ") + scales.join(QStringLiteral(", ")) +
           QStringLiteral(". Point at a button to see it hover; press it to see it pressed.</p>\n") + set +
           QStringLiteral("</section>\n"
                          "<section class=\"dark\" id=\"dark\">\n"
                          "<h2>On a dark background</h2>\n") +
           set +
           QStringLiteral("</section>\n"
                          "<section class=\"light\">\n"
                          "<h2>The CSS (buttons.css)</h2>\n"
                          "<pre>") +
           sheetCss(buttons, c).toHtmlEscaped() +
           QStringLiteral("</pre>\n"
                          "<h2>One button's HTML</h2>\n"
                          "<pre>") +
           set.section(u'\n', 1, 1).trimmed().toHtmlEscaped() +
           QStringLiteral("</pre>\n"
                          "</section>\n"
                          "</body>\n"
                          "</html>\n");
}

bool writeWebSheet(const QString& folder, const std::vector<ButtonExport>& buttons,
                   const ExportChoices& choices, QString* why) {
    SaveOptions quick;
    quick.durable = false;
    quick.followLink = false;
    return saveFileSafely(folder + QStringLiteral("/buttons.css"),
                          sheetCss(buttons, choices).toUtf8(), quick, why) &&
           saveFileSafely(folder + QStringLiteral("/index.html"),
                          sheetHtml(buttons, choices).toUtf8(), quick, why);
}

}  // namespace tessaro
