#pragma once
// The scratch files "Temp.txt" (the caption split into lines) and "Temp2.bmp" (the bitmap that
// smoothing reads back) belong to one running program: each Platform keeps them in a folder of
// its own, made on first use inside the application's folder, readable by its owner only, and
// removed with the Platform. Two windows, or commands run side by side, never read each other's
// scratch files, and nothing planted in the application's folder is written through.

#include <QByteArray>
#include <QString>

namespace tessaro {

class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The private folder inside `parent`, made when first asked for (or when the parent
    // changes, or, when `recheck` is set, when it is no longer there); empty, with the reason
    // in *why, when it cannot be made.
    QString folder(const QString& parent, QString* why = nullptr, bool recheck = false);

    // Removes the folder and what it holds now rather than at the end.
    void remove();

private:
    QString parent_;
    QString folder_;
};

// Removes from `folder` what runs of this program that no longer run left behind: their
// scratch folders (".scratch-PID-...") and their half-written files (".NAME.tessaro-PID-...").
// Whatever belongs to a process still running is left alone, and no link is followed. Returns
// how many were removed.
int removeLeftovers(const QString& folder);

// Writes `bytes` as the whole content of the scratch file `path`: the file is written over in
// place and then cut to its new length (emptying it first would make the file system flush the
// previous content at every use). A symbolic link or anything but a regular file at `path` is
// refused. False, with the reason in *why, when any step fails.
bool writeScratchFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// Writes `bytes` as the whole content of the scratch file `path` as writeScratchFile does, then
// reads the file back from its start into `back`, all through one opening of the file. False,
// with the reason in *why, when a step fails or the file holds more than maxBytes.
bool roundTripScratchFile(const QString& path, const QByteArray& bytes, QByteArray& back, qint64 maxBytes,
                          QString* why = nullptr);

// Reads the whole scratch file `path` into `bytes`; false, with the reason in *why, when it
// cannot be opened or read, is not a regular file, or holds more than maxBytes.
bool readScratchFile(const QString& path, qint64 maxBytes, QByteArray& bytes, QString* why = nullptr);

}  // namespace tessaro
