#pragma once
// export: the addresses of a set's buttons, read from a file of lines "savename,URL" (UTF-8).
// Only links a page can follow safely are taken, as a browser reads them: http and https
// addresses, mailto: with an e-mail address, tel: with a number, relative paths and fragments
// ("#top"). Any other scheme (javascript:, data:, file:, ...), an address that leaves the site
// without a scheme (//host, and \\host or /\host, which a browser reads the same), backslashes,
// a % that starts no escape and control characters are refused with their line and the reason.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "base/status.h"

namespace tessaro {

struct ExportRow;

struct LinksRead {
    QHash<QString, QString> links;  // export base name -> URL as written in a page
    QStringList problems;           // "line 3: ..."
};

// Reads the file's bytes. A save name may end in .bmp or .png, as in a script; blank lines are
// skipped.
LinksRead readLinks(const QByteArray& bytes);

struct LinksGiven {
    QStringList problems;  // why the file cannot be used ("it cannot be read", "line 3: ...");
                           // nothing was given then
    QStringList unused;    // save names the file gives a link to that no row saves
};

// Reads the links file at `path` (at most 4 MiB, whatever the file is; UTF-16 and UTF-32 are
// refused naming the encoding) and gives each row the address it names; a row
// it does not name keeps its own. When the file cannot be read or a line is refused, no row is
// given anything and the reasons are returned. Reads a file; thread-safe.
LinksGiven giveLinks(const QString& path, std::vector<ExportRow>& rows);

// Whether a URL can be a button's link; the failure says why not.
Status checkLink(const QString& url);

// A button's href: its address as linkForPage gives it, or "#" and its name, percent-encoded,
// when it has none of its own (an empty link, or its own name as a fragment).
QString buttonHref(const QString& baseName, const QString& link);

// An accepted address as it stands in an href, the same in the page, the CSS buttons and the
// manifest: spaces, ", <, > and every non-ASCII character percent-encoded from UTF-8, as a
// browser encodes them itself, the rest as written (escapes already there are kept; the
// markup's own escaping comes on top). Never empty for an accepted address.
QString linkForPage(const QString& url);

}  // namespace tessaro
