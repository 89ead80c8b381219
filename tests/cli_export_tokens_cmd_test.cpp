// What a pipeline reads from an exported set: buttons.tokens.json in the design tokens format
// (every token an object with "$value" and a known "$type", colours in hex, lengths in px, a
// shadow with its five parts), and in buttons.json each row's design values, as `show --json`
// gives them, and its states' places in the sprite sheets, each cutting the state's own image
// out of its sheet; a render joining a set keeps the tokens the manifest's rows name.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include "support/command_run.h"
#include "support/export_set.h"
#include "support/files.h"

using tessaro::test::manifestProblems;
using tessaro::test::readBytes;
using tessaro::test::RunResult;
using tessaro::test::writeBytes;

namespace {

class PipelineCommand : public tessaro::test::CommandTest {};

QJsonObject jsonFile(const QString& path) {
    QJsonParseError e{};
    const QJsonDocument doc = QJsonDocument::fromJson(readBytes(path), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << path.toStdString();
    return doc.object();
}

// What is wrong with a token as the format has it, or nothing.
QString tokenProblem(const QJsonValue& token) {
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?$"));
    static const QRegularExpression px(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?px$"));
    if (!token.isObject()) return QStringLiteral("not an object");
    const QJsonObject t = token.toObject();
    if (!t.contains(QStringLiteral("$value"))) return QStringLiteral("no $value");
    const QString type = t.value(QStringLiteral("$type")).toString();
    const QJsonValue v = t.value(QStringLiteral("$value"));
    if (type == QLatin1String("color"))
        return hex.match(v.toString()).hasMatch() ? QString() : QStringLiteral("colour not hex");
    if (type == QLatin1String("dimension"))
        return px.match(v.toString()).hasMatch() ? QString() : QStringLiteral("dimension not px");
    if (type == QLatin1String("fontWeight"))
        return v.isDouble() && v.toDouble() >= 1 && v.toDouble() <= 1000 ? QString()
                                                                         : QStringLiteral("weight");
    if (type == QLatin1String("fontFamily")) {
        if (v.isString())
            return v.toString().isEmpty() ? QStringLiteral("empty family") : QString();
        if (!v.isArray() || v.toArray().isEmpty())
            return QStringLiteral("family neither a name nor names");
        for (const QJsonValue& name : v.toArray())
            if (!name.isString() || name.toString().isEmpty())
                return QStringLiteral("family not a name");
        return {};
    }
    if (type == QLatin1String("shadow")) {
        const QJsonObject s = v.toObject();
        if (!hex.match(s.value(QStringLiteral("color")).toString()).hasMatch())
            return QStringLiteral("shadow colour");
        for (const char* part : {"offsetX", "offsetY", "blur", "spread"})
            if (!px.match(s.value(QLatin1String(part)).toString()).hasMatch())
                return QStringLiteral("shadow ") + QLatin1String(part);
        return {};
    }
    return QStringLiteral("unknown $type '%1'").arg(type);
}

}  // namespace

TEST_F(PipelineCommand, AnExportsTokensAndManifestServeAPipeline) {
    const QString samples = QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates/");
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "home,Home\r\nabout,About us\r\ncontact,Contact\r\n"));
    const struct {
        const char* what;
        QString templ;
        QStringList design;   // design options, given to the export and to `template`
        QStringList options;  // the export's own
        QStringList tokens;   // tokens every group of this design has
        QStringList absent;   // and those it has not (a size fitted to each caption, no shadow)
    } cases[] = {
        {"a pill at two scales",
         samples + QStringLiteral("Blue Pill.but"),
         {},
         {"--scales", "1,2"},
         {"face", "text", "bevel", "hi-light", "shadow", "backing", "corner-radius", "font-family",
          "font-size", "font-weight"},
         {"width", "height", "box-shadow"}},
        {"a soft shadow, transparent, in PNG and WebP",
         samples + QStringLiteral("Blue Pill.but"),
         {"--box-shadow", "2,3,6,1,#00000080", "--outline", "2", "--no-auto-width", "--width",
          "120"},
         {"--transparent", "--format", "png,webp"},
         {"box-shadow", "outline", "outline-width", "width"},
         {"height"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = work(QStringLiteral("set%1").arg(n++));
        const RunResult r = run(QStringList{"batch", "-t", c.templ, script, "--sprite", "--states",
                                            "normal,hover,pressed", "--keep-size", "-o", out} +
                                c.design + c.options);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QDir dir(out);

        // The tokens: one group, every token of the format's kinds.
        const QJsonObject tokens = jsonFile(dir.filePath(QStringLiteral("buttons.tokens.json")));
        ASSERT_EQ(tokens.keys(), QStringList{"button"}) << "one design, one group";
        const QJsonObject group = tokens.value(QStringLiteral("button")).toObject();
        for (const QString& name : group.keys()) {
            EXPECT_EQ(tokenProblem(group.value(name)), QString()) << name.toStdString();
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^[a-z]+(-[a-z]+)*$")).match(name).hasMatch())
                << name.toStdString() << " is not in kebab case";
        }
        for (const QString& name : c.tokens)
            EXPECT_TRUE(group.contains(name)) << name.toStdString();
        for (const QString& name : c.absent)
            EXPECT_FALSE(group.contains(name)) << name.toStdString();

        const QJsonObject manifest = jsonFile(dir.filePath(QStringLiteral("buttons.json")));
        bool listed = false;
        for (const QJsonValue& f : manifest.value(QStringLiteral("files")).toArray())
            listed = listed ||
                     f[QStringLiteral("file")].toString() == QLatin1String("buttons.tokens.json");
        EXPECT_TRUE(listed) << "the manifest lists the tokens file";

        const QJsonArray rows = manifest.value(QStringLiteral("buttons")).toArray();
        ASSERT_EQ(rows.size(), 3);
        for (const QJsonValue& row : rows) {
            // The design values: those `show --json` gives for the template of the same design
            // with the row's caption.
            const QString saved = work(QStringLiteral("row%1.but").arg(n));
            ASSERT_EQ(run(QStringList{"template", "-t", c.templ, "--caption",
                                      row[QStringLiteral("caption")].toString(), "-o", saved} +
                          c.design)
                          .status,
                      0);
            const RunResult shown = run({QStringLiteral("show"), QStringLiteral("--json"), saved});
            ASSERT_EQ(shown.status, 0);
            const QJsonObject fields = QJsonDocument::fromJson(shown.outBytes)
                                           .object()
                                           .value(QStringLiteral("fields"))
                                           .toObject();
            ASSERT_GE(fields.size(), 29);
            const QJsonObject design = row[QStringLiteral("design")].toObject();
            EXPECT_EQ(design.keys().size(),
                      fields.keys().size() - 1 + (c.design.isEmpty() ? 12 : 10))
                << "the 29 records but the name, and every look";
            EXPECT_FALSE(design.contains(QStringLiteral("name")))
                << "the template's name is no design value";
            EXPECT_EQ(row[QStringLiteral("tokens")].toString(), QStringLiteral("button"));
            EXPECT_EQ(design.value(QStringLiteral("caption")), row[QStringLiteral("caption")]);
            for (const QString& key : fields.keys()) {
                if (key != QLatin1String("name")) {
                    EXPECT_EQ(design.value(key), fields.value(key)) << key.toStdString();
                }
            }

            // Each sprite cuts its state's own image out of its sheet.
            const QJsonArray sprites = row[QStringLiteral("sprites")].toArray();
            const QJsonArray files = row[QStringLiteral("files")].toArray();
            EXPECT_EQ(sprites.size(), files.size()) << "a sprite a single image";
            for (const QJsonValue& s : sprites) {
                QString single;
                for (const QJsonValue& f : files)
                    if (f[QStringLiteral("state")] == s[QStringLiteral("state")] &&
                        f[QStringLiteral("scale")] == s[QStringLiteral("scale")] &&
                        s[QStringLiteral("file")].toString().endsWith(
                            u'.' + f[QStringLiteral("format")].toString()))
                        single = f[QStringLiteral("file")].toString();
                ASSERT_FALSE(single.isEmpty())
                    << s[QStringLiteral("file")].toString().toStdString();
                QImage sheet(dir.filePath(s[QStringLiteral("file")].toString()));
                QImage own(dir.filePath(single));
                ASSERT_FALSE(sheet.isNull());
                ASSERT_FALSE(own.isNull());
                const QRect part(s[QStringLiteral("x")].toInt(), s[QStringLiteral("y")].toInt(),
                                 s[QStringLiteral("width")].toInt(),
                                 s[QStringLiteral("height")].toInt());
                EXPECT_TRUE(sheet.rect().contains(part));
                EXPECT_EQ(part.size(), own.size()) << single.toStdString();
                const bool lossy =
                    s[QStringLiteral("file")].toString().endsWith(QLatin1String(".webp"));
                const QImage cut = sheet.copy(part).convertToFormat(QImage::Format_ARGB32);
                own = own.convertToFormat(QImage::Format_ARGB32);
                if (!lossy) {
                    EXPECT_EQ(cut, own)
                        << single.toStdString() << " in " << part.x() << "," << part.y();
                }
            }
        }
    }
}

// A render into a folder that holds a set joins it: the tokens file is then the one of every
// row of the manifest, each row's group the tokens of its own design (those an export of that
// design alone writes), the groups named in the order the rows first use them, none unused or
// twice, and the manifest's entry of the file its size and hash.
TEST_F(PipelineCommand, ARenderJoiningASetKeepsItsTokensThoseOfItsRows) {
    const QString nav = work(QStringLiteral("nav.txt"));
    ASSERT_TRUE(writeBytes(nav, "home,Home\r\nabout,About us\r\ncontact,Contact\r\n"));
    // How a row was made: by the batch (whose design keeps its height) or by a render, and
    // with which design options.
    const QStringList batch{"batch"}, plain{"render"},
        red{"render", "--inlay-colour", "#B91C1C", "--shape", "rounded-ends"};
    const struct {
        const char* what;
        bool rendered;                    // the set made by renders of its rows, not a batch
        QStringList renders;              // each "NAME,CAPTION", rendered in turn
        QStringList design;               // how the renders make them (plain or red)
        bool oldSet;                      // the set as written before it had tokens
        std::vector<const char*> groups;  // each row's group after, in the manifest's order
        std::vector<QStringList> madeAs;  // how each row was made
        bool tokensKept;                  // the tokens file's bytes as they were
    } cases[] = {
        {"one more button of the set's design",
         true,
         {"extra,Extra"},
         plain,
         false,
         {"button", "button", "button", "button"},
         {plain, plain, plain, plain},
         true},
        {"one more button of another design",
         false,
         {"extra,Extra"},
         red,
         false,
         {"button", "button", "button", "button-2"},
         {batch, batch, batch, red},
         false},
        {"two more of one design",
         false,
         {"extra,Extra", "more,More"},
         plain,
         false,
         {"button", "button", "button", "button-2", "button-2"},
         {batch, batch, batch, plain, plain},
         false},
        {"the first button in another design",
         false,
         {"home,Home"},
         red,
         false,
         {"button", "button-2", "button-2"},
         {red, batch, batch},
         false},
        {"every button in another design",
         false,
         {"home,Home", "about,About us", "contact,Contact"},
         red,
         false,
         {"button", "button", "button"},
         {red, red, red},
         false},
        {"a set from before tokens",
         false,
         {"extra,Extra"},
         red,
         true,
         {"", "", "", "button"},
         {batch, batch, batch, red},
         false},
    };
    // The tokens an export of one design alone writes, by how it is made.
    QMap<QStringList, QJsonObject> alone;
    ASSERT_TRUE(writeBytes(work(QStringLiteral("one.txt")), "alone,Alone\r\n"));
    for (const QStringList& how : {batch, plain, red}) {
        const QString folder = work(QStringLiteral("alone%1").arg(alone.size()));
        const QStringList args =
            how == batch
                ? QStringList{"batch", work(QStringLiteral("one.txt")), "--states", "normal", "-o",
                              folder}
                : QStringList{"render",
                              "-c",
                              "Alone",
                              "--states",
                              "normal",
                              "-o",
                              folder + QStringLiteral("/alone.png")} +
                      how.mid(1);
        ASSERT_EQ(run(args).status, 0);
        alone.insert(how, jsonFile(folder + QStringLiteral("/buttons.tokens.json"))
                              .value(QStringLiteral("button"))
                              .toObject());
        ASSERT_FALSE(alone.value(how).isEmpty());
    }
    ASSERT_NE(alone.value(batch), alone.value(plain)) << "the designs have tokens of their own";
    ASSERT_NE(alone.value(plain), alone.value(red));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString site = work(QStringLiteral("site%1").arg(n++));
        if (c.rendered) {
            for (const char* row : {"home,Home", "about,About us", "contact,Contact"}) {
                const QString r = QString::fromUtf8(row);
                ASSERT_EQ(run({"render", "-c", r.section(u',', 1), "--states", "normal,hover", "-o",
                               site + u'/' + r.section(u',', 0, 0) + QStringLiteral(".png")})
                              .status,
                          0);
            }
        } else {
            ASSERT_EQ(run({"batch", nav, "--states", "normal,hover", "-o", site}).status, 0);
        }
        const QString tokensFile = site + QStringLiteral("/buttons.tokens.json");
        const QString manifestFile = site + QStringLiteral("/buttons.json");
        if (c.oldSet) {
            // No tokens file, and a manifest that names none.
            QJsonObject root = jsonFile(manifestFile);
            QJsonArray rows;
            for (const QJsonValue& row : root.value(QStringLiteral("buttons")).toArray()) {
                QJsonObject r = row.toObject();
                r.remove(QStringLiteral("tokens"));
                rows.append(r);
            }
            root.insert(QStringLiteral("buttons"), rows);
            root.insert(QStringLiteral("files"), QJsonArray());
            ASSERT_TRUE(writeBytes(manifestFile, QJsonDocument(root).toJson()));
            ASSERT_TRUE(QFile::remove(tokensFile));
        }
        const QByteArray before = readBytes(tokensFile);
        for (const QString& render : c.renders) {
            const RunResult r =
                run(QStringList{"render", "-c", render.section(u',', 1), "-o",
                                site + u'/' + render.section(u',', 0, 0) + QStringLiteral(".png")} +
                    c.design.mid(1));
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("with buttons.tokens.json and buttons.json")))
                << r.err.toStdString();
        }
        EXPECT_EQ(readBytes(tokensFile) == before, c.tokensKept);
        EXPECT_TRUE(manifestProblems(site).isEmpty())
            << manifestProblems(site).join(u'\n').toStdString();

        const QJsonObject tokens = jsonFile(tokensFile);
        const QJsonArray rows = jsonFile(manifestFile).value(QStringLiteral("buttons")).toArray();
        ASSERT_EQ(rows.size(), static_cast<qsizetype>(c.groups.size()));
        QStringList used;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            SCOPED_TRACE(row.value(QStringLiteral("name")).toString().toStdString());
            const QString group = QString::fromUtf8(c.groups[static_cast<std::size_t>(i)]);
            EXPECT_EQ(row.value(QStringLiteral("tokens")).toString(), group);
            if (group.isEmpty()) {
                EXPECT_FALSE(row.contains(QStringLiteral("tokens")));
                continue;
            }
            if (!used.contains(group)) used << group;
            EXPECT_TRUE(tokens.value(group).toObject() ==
                        alone.value(c.madeAs[static_cast<std::size_t>(i)]))
                << QJsonDocument(tokens.value(group).toObject()).toJson().toStdString();
        }
        // Every group a row's, in the order the rows first use them, each valid, none twice.
        EXPECT_EQ(tokens.keys(), used);
        for (qsizetype i = 0; i < used.size(); ++i) {
            EXPECT_EQ(used[i],
                      i == 0 ? QStringLiteral("button") : QStringLiteral("button-%1").arg(i + 1));
            for (const QString& name : tokens.value(used[i]).toObject().keys())
                EXPECT_EQ(tokenProblem(tokens.value(used[i]).toObject().value(name)), QString())
                    << name.toStdString();
            for (qsizetype k = 0; k < i; ++k)
                EXPECT_NE(tokens.value(used[i]), tokens.value(used[k]));
        }
    }
}

// --help, the manual page, the help page and the README tell of the tokens file, of a render
// joining a set, and of the SVG's arcs and centred caption.
TEST_F(PipelineCommand, TheHelpAndTheDocumentsTellOfTheTokensAndTheSvgsCurves) {
    const RunResult help = run({"--help"});
    ASSERT_EQ(help.status, 0);
    const auto read = [](const char* path) {
        return QString::fromUtf8(
                   readBytes(QStringLiteral(TESSARO_SOURCE_DIR "/") + QLatin1String(path)))
            .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    };
    const struct {
        const char* where;
        QString text;
    } documents[] = {{"--help", help.out},
                     {"docs/tessaro.1", read("docs/tessaro.1")},
                     {"docs/help/tessaro.html", read("docs/help/tessaro.html")},
                     {"README.md", read("README.md")}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.where);
        const QString text = d.text.simplified();
        EXPECT_FALSE(text.isEmpty());
        for (const char* phrase :
             {"buttons.tokens.json", "$value", "again for every button of the set", "arcs",
              "centred on its box"})
            EXPECT_TRUE(text.contains(QLatin1String(phrase))) << phrase;
    }
}
