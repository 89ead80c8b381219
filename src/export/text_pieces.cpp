/*
 * Keeps a queue of closures, each remembering its own position between calls, and makes text only
 * as it is pulled from the front one. Reading uses the text up, so it can be gone through once.
 * Combining, changing or encoding a text moves it behind a shared pointer that the new closure
 * holds, because std::function needs closures it can copy.
 */
#include "export/text_pieces.h"

#include <memory>

namespace tessaro {

TextPieces& TextPieces::text(QString fixed) {
    if (fixed.isEmpty()) return *this;
    return step([fixed = std::move(fixed), given = false](QString& piece) mutable {
        if (given) return false;
        given = true;
        piece = std::move(fixed);
        return true;
    });
}

TextPieces& TextPieces::step(Step next) {
    steps_.push_back(std::move(next));
    return *this;
}

TextPieces& TextPieces::rows(int count, std::function<void(int row, QString& out)> row, int rowsAPiece) {
    return step([count, row = std::move(row), rowsAPiece, at = 0](QString& piece) mutable {
        if (at >= count) return false;
        piece.clear();
        // 150 rows at 64 a piece come as 0 to 63, 64 to 127 and 128 to 149. `rowsAPiece` must be
        // above 0, or `at` would never reach `count`.
        for (const int end = std::min(count, at + rowsAPiece); at < end; ++at) row(at, piece);
        return true;
    });
}

TextPieces& TextPieces::then(TextPieces more) {
    auto rest = std::make_shared<TextPieces>(std::move(more));
    return step([rest](QString& piece) { return rest->next(piece); });
}

TextPieces TextPieces::changed(std::function<QString(const QString&)> change) && {
    auto from = std::make_shared<TextPieces>(std::move(*this));
    TextPieces out;
    out.step([from, change = std::move(change)](QString& piece) {
        if (!from->next(piece)) return false;
        piece = change(piece);
        return true;
    });
    return out;
}

bool TextPieces::next(QString& piece) {
    while (!steps_.empty()) {
        // Cleared before each ask, so a finished step leaves nothing in front of the next one's
        // text.
        piece.clear();
        if (steps_.front()(piece)) return true;
        steps_.pop_front();
    }
    return false;
}

QString TextPieces::whole() && {
    QString out, piece;
    while (next(piece)) out += piece;
    return out;
}

FilePieces TextPieces::utf8() && {
    auto from = std::make_shared<TextPieces>(std::move(*this));
    return [from](QByteArray& bytes) {
        QString piece;
        if (!from->next(piece)) return false;
        bytes = piece.toUtf8();
        return true;
    };
}

}  // namespace tessaro
