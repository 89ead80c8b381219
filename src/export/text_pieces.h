#pragma once
// export: a text made piece after piece, for writing a set's large files (the style sheet, the
// pages) without ever holding them whole: a list of steps, each giving its pieces in turn
// (fixed text, or a few rows of a table at a time). A step may read what outlives the pieces.

#include <QString>
#include <deque>
#include <functional>

#include "export/folder_files.h"

namespace tessaro {

class TextPieces {
  public:
    // Puts the step's next piece in `piece` and gives true, or gives false when it has no more.
    using Step = std::function<bool(QString& piece)>;

    // Fixed text.
    TextPieces& text(QString fixed);
    TextPieces& step(Step next);
    // `count` rows, each written by `row` onto the end of its piece, `rowsAPiece` a piece.
    TextPieces& rows(int count, std::function<void(int row, QString& out)> row, int rowsAPiece = 64);
    // The pieces of another text, after these (taken over whole).
    TextPieces& then(TextPieces more);
    // Every piece passed through `change` (an escaping that works character by character).
    TextPieces changed(std::function<QString(const QString&)> change) &&;

    // The next piece; false when there are no more.
    bool next(QString& piece);
    // The rest of the text, joined.
    QString whole() &&;
    // The rest as a file's UTF-8 bytes, piece by piece.
    FilePieces utf8() &&;

  private:
    std::deque<Step> steps_;
};

}  // namespace tessaro
