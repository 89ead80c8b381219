#include "export/web_sheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>

#include "export/css_writer.h"
#include "export/design_tokens.h"
#include "export/links_file.h"
#include "export/sprite_sheet.h"
#include "export/staged_files.h"
#include "export/text_direction.h"
#include "model/design_fields.h"

namespace tessaro {

namespace {

bool has(const ExportChoices& c, ButtonState s) {
    return std::find(c.states.begin(), c.states.end(), s) != c.states.end();
}

// Escapes the angle brackets, the ampersand and the double quote, but not the single quote, so
// every attribute filled from here has to stand in double quotes.
QString attr(const QString& s) {
    return s.toHtmlEscaped();
}

// A file name as it stands in a URL: the characters that mean something there escaped.
QString url(const QString& fileName) {
    return QString::fromUtf8(QUrl::toPercentEncoding(fileName, "@-._~"));
}

QString href(const ButtonExport& b) { return buttonHref(b.baseName, b.link); }

// Asks the list of written files and not the choices, so a state that was chosen but whose image
// failed is never linked.
bool wrote(const ButtonExport& b, const QString& format, ButtonState state) {
    return std::any_of(b.written.begin(), b.written.end(),
                       [&](const ExportedImage& i) { return i.format == format && i.state == state; });
}

// The img element of one state in one format: the 1x file as src, every scale written in
// srcset. Built by joining escaped parts: a name or caption may hold anything, "%1" included,
// so no placeholder is ever filled in over text that came from the user.
QString srcsetOf(const ButtonExport& b, const QString& format, ButtonState state, QString* src = nullptr) {
    QStringList set;
    for (const ExportedImage& img : b.written) {
        if (img.state != state || img.format != format) continue;
        set << url(img.fileName) + u' ' + QString::number(img.scale) + u'x';
        // The first file found stands in until a 1x file turns up. Scales 2,3 leave the 2x file as
        // src, since the 3x one finds src filled; scales 2,1 start with the 2x file and then
        // replace it with the 1x one.
        if (src && (img.scale == 1 || src->isEmpty())) *src = url(img.fileName);
    }
    return set.join(QStringLiteral(", "));
}

// Gives the size at 1x whichever file the browser picks, so a 2x image takes the same room on the
// page as a 1x one, with denser pixels. Returns an empty text when the state has no file in this
// format, which imageLink and disabledImage rely on.
QString image(const ButtonExport& b, const QString& format, ButtonState state, const QString& classes,
              const QString& alt) {
    QString src;
    const QString set = srcsetOf(b, format, state, &src);
    if (src.isEmpty()) return {};
    const QString img = QStringLiteral("<img class=\"") + classes + QStringLiteral("\" src=\"") + attr(src) +
                        QStringLiteral("\" srcset=\"") + attr(set) + QStringLiteral("\" width=\"") +
                        QString::number(b.size.width()) + QStringLiteral("\" height=\"") +
                        QString::number(b.size.height()) + QStringLiteral("\" alt=\"") + attr(alt) +
                        QStringLiteral("\">");
    // A PNG with a WebP of the same state: the browser takes the WebP where it can.
    const QString webp = format == QLatin1String("png") ? srcsetOf(b, QStringLiteral("webp"), state) : QString();
    // The classes stay on the img inside the picture element. The style rules select it as a
    // descendant of the link, so they reach it with or without that wrapper.
    if (webp.isEmpty()) return img;
    return QStringLiteral("<picture><source type=\"image/webp\" srcset=\"") + attr(webp) + QStringLiteral("\">") + img +
           QStringLiteral("</picture>");
}

QString caption(const ButtonExport& b) {
    // A two-line caption has to become one line for an alt text. Lone line breaks, tabs and runs
    // of spaces are folded too, and the ends trimmed: "Log\r\n  in " becomes "Log in".
    QString text = b.caption;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return text.simplified();
}

// One button as a link of images: the first state written among normal, hover and pressed
// shows and names the link; the others lie on top of it until the pointer is over the link or
// presses it.
QString imageLink(const ButtonExport& b, const QString& format) {
    std::optional<ButtonState> base;
    for (ButtonState s : {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed})
        if (!base && wrote(b, format, s)) base = s;
    // Happens when only the disabled state was written in this format, or nothing at all; the
    // caller then leaves the link out.
    if (!base) return {};
    // The base class keeps a hover or pressed image visible when it is the first state there is,
    // because the rules that hide those two exclude .base. Only this image carries the caption as
    // its alt text, so the link's name is not repeated by the images on top.
    QString inner = image(b, format, *base, QStringLiteral("base ") + stateName(*base), caption(b));
    // Hover comes before pressed, so the pressed image is later in the document and covers the
    // hover one while both are visible. A state without a file adds nothing, as image returns an
    // empty text for it.
    for (ButtonState s : {ButtonState::Hover, ButtonState::Pressed})
        if (s != *base) inner += image(b, format, s, stateName(s), QString());
    return QStringLiteral("<a class=\"tessaro-button\" href=\"") + attr(href(b)) + QStringLiteral("\">") + inner +
           QStringLiteral("</a>");
}

// The disabled example: a link that goes nowhere, told as disabled.
QString disabledImage(const ButtonExport& b, const QString& format) {
    // The link gets no href, so there is nothing to follow or to reach with the Tab key; the role
    // and aria-disabled tell assistive software what it is. The class "base disabled" matches none
    // of the hiding rules.
    const QString img = image(b, format, ButtonState::Disabled, QStringLiteral("base disabled"), caption(b));
    if (img.isEmpty()) return {};
    return QStringLiteral("<a class=\"tessaro-button\" role=\"link\" aria-disabled=\"true\">") + img +
           QStringLiteral("</a>");
}

// The formats the page shows, in the order asked for; WebP within the PNG's column when both
// are written.
QStringList shownFormats(const ExportChoices& c) {
    // Formats "webp,png,css" give the columns "png,css", as image offers the WebP inside the PNG's
    // markup. WebP without PNG keeps a column of its own.
    QStringList out = c.formats;
    if (out.contains(QStringLiteral("png"))) out.removeAll(QStringLiteral("webp"));
    return out;
}

// A button counts with either kind of result: a CSS-only export leaves the list of images empty
// and fills only the looks.
bool anyButton(const std::vector<ButtonExport>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const ButtonExport& b) { return !b.written.empty() || !b.css.empty(); });
}

// The CSS buttons' classes and the sprites' (cssLookClasses, cssClassNames), made once for a file that names
// them in several places: a list a row long is the largest thing a page holds besides the rows.
struct SetClasses {
    std::shared_ptr<const QStringList> css, sprite;
};

SetClasses setClasses(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    SetClasses out;
    out.css = std::make_shared<const QStringList>(cssLookClasses(buttons));
    out.sprite = std::make_shared<const QStringList>(
        spriteFormats(c).isEmpty() ? QStringList()
                                   : cssClassNames(buttons, QStringLiteral("tessaro-sprite--")));
    return out;
}

// A table of the set: a row a button, a column a format, each cell the working button and,
// when the disabled state was written, its disabled example.
// Given a few rows a piece; the buttons and the choices must outlast it.
TextPieces setTable(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                    const QString& label, const SetClasses& names) {
    const QStringList formats = shownFormats(c);
    QString out = QStringLiteral("<table aria-label=\"") + attr(label) +
                  QStringLiteral("\">\n<thead><tr><th scope=\"col\">Button</th>");
    const bool sprite = !spriteFormats(c).isEmpty();
    if (sprite) out += QStringLiteral("<th scope=\"col\">Sprite</th>");
    for (const QString& f : formats)
        out += QStringLiteral("<th scope=\"col\">") +
               (f == QLatin1String("png") && c.has(QStringLiteral("webp")) ? QStringLiteral("WEBP / PNG") : f.toUpper()) +
               QStringLiteral("</th>");
    out += QStringLiteral("</tr></thead>\n<tbody>\n");
    const bool disabled = has(c, ButtonState::Disabled);
    // The classes, made once and shared by the pieces.
    const std::shared_ptr<const QStringList> classes = names.css, spriteClasses = names.sprite;
    TextPieces table;
    table.text(out);
    table.rows(static_cast<int>(buttons.size()), [&buttons, &c, formats, sprite, disabled, classes,
                                                  spriteClasses](int row, QString& out) {
        const auto i = static_cast<std::size_t>(row);
        const ButtonExport& b = buttons[i];
        if (b.written.empty() && b.css.empty()) return;
        out += QStringLiteral("<tr><th scope=\"row\">") + attr(b.baseName) + QStringLiteral("</th>");
        if (sprite) {
            const QString cls = spriteClasses->value(row);
            QString cell;
            if (!b.written.empty()) {
                const bool live = std::any_of(c.states.begin(), c.states.end(),
                                              [](ButtonState st) { return st != ButtonState::Disabled; });
                if (live) cell += spriteButtonHtml(b, cls, href(b));
                if (disabled) cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + spriteButtonHtml(b, cls, QString(), true);
            }
            out += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        }
        for (const QString& f : formats) {
            QString cell;
            if (f == QLatin1String("css")) {
                if (!b.css.empty()) {
                    const QString cls = classes->value(row);
                    if (b.css.live()) cell += cssButtonHtml(b, cls, c);
                    if (disabled) cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + cssButtonHtml(b, cls, c, true);
                }
            } else {
                cell = imageLink(b, f);
                if (disabled) {
                    const QString off = disabledImage(b, f);
                    if (!off.isEmpty()) cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + off;
                }
            }
            out += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    });
    table.text(QStringLiteral("</tbody>\n</table>\n"));
    return table;
}

// The image buttons' state rules for the page.
const QString kImageRules = QStringLiteral(
    "/* Image buttons: the first state's image shows; the hover and pressed images lie on top\n"
    "   of it, hidden until the pointer is over the link or presses it. */\n"
    ".tessaro-button {\n"
    "  display: inline-block;\n"
    "  position: relative;\n"
    "  vertical-align: middle;\n"
    "  line-height: 0;\n"
    "}\n"
    ".tessaro-button img {\n"
    "  display: block;\n"
    "  border: 0;\n"
    "}\n"
    ".tessaro-button img.hover:not(.base),\n"
    ".tessaro-button img.pressed:not(.base) {\n"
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

}  // namespace

namespace {

// The style sheet, its CSS buttons named by `classes` (kept while the pieces need them).
TextPieces sheetCssPieces(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                          const std::shared_ptr<const QStringList>& classes) {
    TextPieces out;
    if (c.sheet && !c.fileFormats().isEmpty()) out.text(kImageRules);
    if (c.has(QStringLiteral("css"))) {
        out.then(cssButtonRulePieces(buttons, *classes));
        // The rules read the list as they go: it stays until they are written.
        out.step([classes](QString&) { return false; });
    }
    out.step([&buttons, &c, given = false](QString& piece) mutable {
        if (given) return false;
        given = true;
        piece = spriteRules(buttons, c);
        return true;
    });
    return out;
}

}  // namespace

TextPieces sheetCssPieces(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    return sheetCssPieces(buttons, c, std::make_shared<const QStringList>(cssLookClasses(buttons)));
}

QString sheetCss(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    return sheetCssPieces(buttons, c).whole();
}

namespace {

// The page, with the style sheet's text it shows (its buttons named as `names` has them).
// Given a piece at a time; the buttons and the choices must outlast it.
TextPieces pagePieces(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                      const SetClasses& names) {
    TextPieces css = sheetCssPieces(buttons, c, names.css);
    QStringList scales;
    for (int s : c.scales) scales << QString::number(s) + u'x';
    QStringList states;
    for (ButtonState s : c.states) states << stateName(s);
    QStringList formats;
    for (const QString& f : c.formats) formats << f.toUpper();
    if (c.sprite) formats << QStringLiteral("sprites");
    // One button's HTML in each kind written: an image link and a CSS button.
    QString example;
    const QStringList& classes = *names.css;
    for (std::size_t i = 0; i < buttons.size() && example.isEmpty(); ++i)
        for (const QString& f : c.fileFormats())
            if (example.isEmpty()) example = imageLink(buttons[i], f);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (!buttons[i].css.empty()) {
            example += (example.isEmpty() ? QString() : QStringLiteral("\n")) +
                       cssButtonHtml(buttons[i], classes.value(static_cast<qsizetype>(i)), c);
            break;
        }
    const bool any = anyButton(buttons);
    // Joined from parts, never filled into placeholders: the set holds the users' names.
    TextPieces page;
    const QString dir = rightToLeftLanguage(c.lang) ? QStringLiteral("\" dir=\"rtl") : QString();
    page.text(QStringLiteral(
               "<!DOCTYPE html>\n"
               "<html lang=\"") +
           attr(c.lang) + dir +
           QStringLiteral(
               "\">\n"
               "<head>\n"
               "<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>Buttons</title>\n"
               "<link rel=\"icon\" href=\"data:,\">\n"
               "<link rel=\"stylesheet\" href=\"buttons.css\">\n"
               "<style>\n"
               "body { font-family: sans-serif; margin: 0; background: #f4f4f4; color: #222; }\n"
               "section, header { padding: 16px 24px; }\n"
               ".light { background: #f4f4f4; color: #222; }\n"
               ".dark { background: #1e1e24; color: #eee; }\n"
               "table { border-collapse: collapse; }\n"
               "th, td { padding: 4px 12px; text-align: left; vertical-align: middle; }\n"
               "td > * { margin: 4px; }\n"
               "pre { background: #fff; color: #222; padding: 8px; overflow: auto; max-height: 24em; }\n"
               "</style>\n"
               "</head>\n"
               "<body>\n"
               "<main>\n"
               "<header class=\"light\">\n"
               "<h1>Buttons</h1>\n"
               "<p>Formats: ") +
           formats.join(QStringLiteral(", ")) + QStringLiteral(". States: ") + states.join(QStringLiteral(", ")) +
           QStringLiteral(". Scales: ") + scales.join(QStringLiteral(", ")) +
           QStringLiteral(". Point at a button to see it hover; press it to see it pressed.</p>\n"
                          "</header>\n") +
           (any ? QString() : QStringLiteral("<p>No button was written.</p>\n")) +
           QStringLiteral("<section class=\"light\" id=\"light\" aria-labelledby=\"light-title\">\n"
                          "<h2 id=\"light-title\">On a light background</h2>\n"));
    page.then(setTable(buttons, c, QStringLiteral("The buttons on a light background"), names));
    page.text(QStringLiteral("</section>\n"
                          "<section class=\"dark\" id=\"dark\" aria-labelledby=\"dark-title\">\n"
                          "<h2 id=\"dark-title\">On a dark background</h2>\n"));
    page.then(setTable(buttons, c, QStringLiteral("The buttons on a dark background"), names));
    page.text(QStringLiteral("</section>\n"
                          "<section class=\"light\" aria-labelledby=\"code-title\">\n"
                          "<h2 id=\"code-title\">The CSS (buttons.css)</h2>\n"
                          "<pre tabindex=\"0\" aria-label=\"buttons.css\">"));
    // Escaped a piece at a time: the escaping is character by character.
    page.then(std::move(css).changed([](const QString& piece) { return piece.toHtmlEscaped(); }));
    page.text(QStringLiteral("</pre>\n"
                          "<h2>One button's HTML</h2>\n"
                          "<pre tabindex=\"0\" aria-label=\"One button's HTML\">") +
           example.toHtmlEscaped() +
           QStringLiteral("</pre>\n"
                          "</section>\n"
                          "</main>\n"
                          "</body>\n"
                          "</html>\n"));
    return page;
}

}  // namespace

QString sheetHtml(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    return pagePieces(buttons, c, setClasses(buttons, c)).whole();
}

namespace {

// The manifest's text as an indented JSON document has it (QJsonDocument::Indented: four spaces
// a level, an object's keys in sorted order), written piece by piece from the rows' records
// instead of from a document of every row.

// A string as JSON text, quoted. Plain text is copied; anything else is escaped by Qt's own
// writer, so that every string reads as a document would write it.
void appendString(QByteArray& out, const QString& s) {
    const bool plain = std::all_of(s.begin(), s.end(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\';
    });
    if (plain) {
        out += '"';
        out += s.toLatin1();
        out += '"';
        return;
    }
    const QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    out.append(array.constData() + 1, array.size() - 2);
}

void appendIndent(QByteArray& out, int level) { out.append(4 * level, ' '); }

// `"key": ` at `level`.
void appendKey(QByteArray& out, int level, const char* key) {
    appendIndent(out, level);
    out += '"';
    out += key;
    out += "\": ";
}

// The members of an object at `level`, each a key and its value's text, in sorted key order.
using Member = std::pair<const char*, std::function<void(QByteArray&)>>;

template <class Members>
void appendMemberList(QByteArray& out, int level, const Members& members) {
    bool first = true;
    for (const auto& [key, value] : members) {
        if (!first) out += ",\n";
        first = false;
        appendKey(out, level, key);
        value(out);
    }
    out += '\n';
}

void appendMembers(QByteArray& out, int level, std::initializer_list<Member> members) {
    appendMemberList(out, level, members);
}

// An array at `level` (its brackets' indent) of `count` items, each written by `item` at
// level + 1 after its indent.
void appendArray(QByteArray& out, int level, std::size_t count,
                 const std::function<void(QByteArray&, std::size_t)>& item) {
    out += "[\n";
    for (std::size_t i = 0; i < count; ++i) {
        appendIndent(out, level + 1);
        item(out, i);
        out += i + 1 < count ? ",\n" : "\n";
    }
    appendIndent(out, level);
    out += ']';
}

std::function<void(QByteArray&)> number(qint64 v) {
    return [v](QByteArray& out) { out += QByteArray::number(v); };
}

std::function<void(QByteArray&)> text(const QString& s) {
    return [&s](QByteArray& out) { appendString(out, s); };
}

// A value at `level` as an indented document writes it there: Qt's own text of it, every line
// after the first indented by the level.
void appendValue(QByteArray& out, int level, const QJsonObject& value) {
    const QByteArray whole = QJsonDocument(value).toJson(QJsonDocument::Indented);
    const QByteArray indent(4 * level, ' ');
    qsizetype from = 0;
    const qsizetype end = whole.endsWith('\n') ? whole.size() - 1 : whole.size();
    while (from < end) {
        qsizetype line = whole.indexOf('\n', from);
        if (line < 0 || line > end) line = end;
        if (from > 0) {
            out += '\n';
            out += indent;
        }
        out.append(whole.constData() + from, line - from);
        from = line + 1;
    }
}

// The design's fields as `show --json` gives them: the 29 records and the looks after them,
// but the name of the template it was read from (the same design saved elsewhere is the same).
QJsonObject designValues(const ButtonExport& b) {
    QJsonObject out;
    const Design d = b.design ? *b.design : Design();
    for (const DesignField& f : designFields())
        if ((f.record > 0 || isLookRecord(f)) && f.id != Field::Name) out.insert(QLatin1String(f.key), fieldJson(d, f.id));
    return out;
}

// What a row's entry tells besides its own: its design's token group, and where its states lie
// in the sheets (spriteLayout), each sheet's places that many times the 1x ones.
struct RowExtras {
    std::vector<QString> groups;
    QStringList spriteFormats;
    SpriteLayout layout;
};

// One row of "buttons" at level 2, without its indent.
void appendButton(QByteArray& out, const ButtonExport& b, std::size_t row, const ExportChoices& c,
                  const RowExtras& extras) {
    const QString caption = QString(b.caption).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QString link = href(b);
    // The sprites: a sheet a format and scale, a state a part of it.
    struct Part {
        QString file, state;
        int scale;
        QPoint at;
    };
    std::vector<Part> parts;
    if (row < extras.layout.places.size())
        for (const QString& format : extras.spriteFormats)
            for (int scale : c.scales)
                for (std::size_t k = 0; k < c.states.size(); ++k) {
                    const QPoint at = extras.layout.places[row][k];
                    const bool made = std::any_of(b.written.begin(), b.written.end(), [&](const ExportedImage& i) {
                        return i.format == format && i.state == c.states[k] && i.scale == scale;
                    });
                    if (at.x() >= 0 && made)
                        parts.push_back({spriteFileName(format, scale), stateName(c.states[k]), scale, at * scale});
                }
    const QString group = extras.groups.at(row);
    const bool sprites = !extras.spriteFormats.isEmpty();
    const auto spriteList = [&](QByteArray& o) {
        appendArray(o, 3, parts.size(), [&](QByteArray& f, std::size_t i) {
            const Part& p = parts[i];
            f += "{\n";
            appendMembers(f, 5,
                          {{"file", text(p.file)},
                           {"height", number(qint64(b.size.height()) * p.scale)},
                           {"scale", number(p.scale)},
                           {"state", text(p.state)},
                           {"width", number(qint64(b.size.width()) * p.scale)},
                           {"x", number(p.at.x())},
                           {"y", number(p.at.y())}});
            appendIndent(f, 4);
            f += '}';
        });
    };
    const auto files = [&b](QByteArray& o) {
        appendArray(o, 3, b.written.size(), [&b](QByteArray& f, std::size_t i) {
            const ExportedImage& img = b.written[i];
            const QString state = stateName(img.state);
            const QString sha = QString::fromLatin1(img.sha256.hex());
            f += "{\n";
            appendMembers(f, 5,
                          {{"bytes", number(img.bytes)},
                           {"file", text(img.fileName)},
                           {"format", text(img.format)},
                           {"height", number(img.size.height())},
                           {"scale", number(img.scale)},
                           {"sha256", text(sha)},
                           {"state", text(state)},
                           {"width", number(img.size.width())}});
            appendIndent(f, 4);
            f += '}';
        });
    };
    const auto design = [&b](QByteArray& o) { appendValue(o, 3, designValues(b)); };
    out += "{\n";
    // The keys in sorted order, as the manifest writes every object; "sprites" only with a sheet.
    std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> members{
        {"caption", text(caption)},           {"design", design},
        {"files", files},                     {"height", number(b.size.height())},
        {"link", text(link)},                 {"name", text(b.baseName)},
        {"tokens", text(group)},              {"width", number(b.size.width())}};
    if (sprites) members.insert(members.begin() + 6, {"sprites", spriteList});
    appendMemberList(out, 3, members);
    appendIndent(out, 2);
    out += '}';
}

// What comes after the rows: the end of "buttons" and the other members of the document.
QByteArray manifestTail(const ExportChoices& c, const std::vector<SetFile>& setFiles) {
    QByteArray out;
    appendIndent(out, 1);
    out += "],\n";
    QStringList states;
    for (ButtonState st : c.states) states << stateName(st);
    appendMembers(out, 1,
                  {{"files",
                    [&setFiles](QByteArray& o) {
                        appendArray(o, 1, setFiles.size(), [&setFiles](QByteArray& f, std::size_t i) {
                            const QString sha = QString::fromLatin1(setFiles[i].stamp.sha256);
                            f += "{\n";
                            appendMembers(f, 3,
                                          {{"bytes", number(setFiles[i].stamp.bytes)},
                                           {"file", text(setFiles[i].name)},
                                           {"sha256", text(sha)}});
                            appendIndent(f, 2);
                            f += '}';
                        });
                    }},
                   {"formats",
                    [&c](QByteArray& o) {
                        appendArray(o, 1, static_cast<std::size_t>(c.formats.size()),
                                    [&c](QByteArray& f, std::size_t i) { appendString(f, c.formats[static_cast<qsizetype>(i)]); });
                    }},
                   {"lang", text(c.lang)},
                   {"scales",
                    [&c](QByteArray& o) {
                        appendArray(o, 1, c.scales.size(),
                                    [&c](QByteArray& f, std::size_t i) { f += QByteArray::number(c.scales[i]); });
                    }},
                   {"states",
                    [&states](QByteArray& o) {
                        appendArray(o, 1, static_cast<std::size_t>(states.size()),
                                    [&states](QByteArray& f, std::size_t i) { appendString(f, states[static_cast<qsizetype>(i)]); });
                    }},
                   {"version", number(1)}});
    out += "}\n";
    return out;
}

}  // namespace

ManifestPieces manifestPieces(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                              const std::vector<SetFile>& setFiles) {
    // Rows of a piece: large enough to write in few calls, small enough to hold no set whole.
    constexpr std::size_t kRowsAPiece = 64;
    auto next = std::make_shared<std::size_t>(0);
    auto started = std::make_shared<bool>(false);
    // Worked out when the first row is written: the buttons are complete by then.
    auto extras = std::make_shared<std::optional<RowExtras>>();
    return [&buttons, &c, &setFiles, next, started, extras](QByteArray& piece) {
        piece.clear();
        if (!*started) {
            *started = true;
            piece = "{\n    \"buttons\": [";
            if (buttons.empty()) piece += '\n';
            return true;
        }
        if (*next > buttons.size()) return false;
        if (*next == buttons.size()) {
            piece = manifestTail(c, setFiles);
            ++*next;
            return true;
        }
        if (!*extras) {
            RowExtras made;
            made.groups = tokenGroups(buttons).groupOfRow;
            made.spriteFormats = spriteFormats(c);
            if (!made.spriteFormats.isEmpty()) made.layout = spriteLayout(buttons, c);
            *extras = std::move(made);
        }
        const std::size_t end = std::min(buttons.size(), *next + kRowsAPiece);
        for (std::size_t i = *next; i < end; ++i) {
            piece += *next == 0 && i == 0 ? "\n" : ",\n";
            appendIndent(piece, 2);
            appendButton(piece, buttons[i], i, c, **extras);
        }
        if (end == buttons.size()) piece += '\n';
        *next = end;
        return true;
    };
}

QByteArray manifestJson(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                        const std::vector<SetFile>& setFiles) {
    const ManifestPieces pieces = manifestPieces(buttons, c, setFiles);
    QByteArray out, piece;
    while (pieces(piece)) out += piece;
    return out;
}

Status writeWebSheet(StagedSet& staged, const std::vector<ButtonExport>& buttons,
                     const ExportChoices& choices, MemoryBudget& budget, std::vector<SetFile>& written) {
    const bool css = choices.has(QStringLiteral("css"));
    const auto write = [&](const QString& name, const FilePieces& pieces) {
        const Result<FileStamp> saved = staged.stage(name, pieces);
        if (!saved) return saved.status();
        written.push_back({name, *saved});
        return Status();
    };
    // The sheets first (the page and its style sheet name them); the manifest, which lists the
    // others, is the caller's.
    if (choices.sprite)
        if (Status made = writeSprites(staged, buttons, choices, budget, written); !made) return made;
    // Each written a few rows a piece, never held whole; the page shows the style sheet's text,
    // made again as it goes.
    Status done;
    if (choices.sheet || css || choices.sprite)
        done = write(QStringLiteral("buttons.css"), sheetCssPieces(buttons, choices).utf8());
    if (done && css)
        done = write(QStringLiteral("buttons.html"), cssButtonsPagePieces(buttons, choices).utf8());
    if (done && choices.sheet)
        done = write(QStringLiteral("index.html"),
                     pagePieces(buttons, choices, setClasses(buttons, choices)).utf8());
    // The designs as tokens, with every export: one group a design, small whatever the rows.
    if (done) {
        const QString name = QLatin1String(kTokensName);
        const Result<FileStamp> saved = staged.stage(name, tokenGroups(buttons).json);
        if (!saved) return saved.status();
        written.push_back({name, *saved});
    }
    return done;
}

}  // namespace tessaro
