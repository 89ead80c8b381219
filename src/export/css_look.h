#pragma once
// export: a button's look as CSS declarations, one list for the button's box and one for its
// caption, kept for every state and scale while a set is exported and written out as one style
// sheet when the set is done (export/css_writer.h).

#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "export/variants.h"

namespace tessaro {

// Declarations in the order they are written: property, value.
using CssDeclarations = std::vector<std::pair<QString, QString>>;

struct CssLook {
    ButtonState state = ButtonState::Normal;
    int scale = 1;
    CssDeclarations box;     // the button: size, shape, face and rings
    CssDeclarations before;  // rings in further colours, on layers clipped to where they lie
    CssDeclarations after;
    CssDeclarations caption;  // the caption: place, font, colour and drop shadow
};

// The declaration blocks of a set's CSS buttons, each text kept once however many buttons and
// states share it (most buttons of a set differ only in a few blocks). Shared by the threads
// of an export.
class CssBodies {
  public:
    // The number of a block's text, the same for the same text.
    std::uint32_t intern(const QString& body);
    QString body(std::uint32_t id) const;

  private:
    mutable std::mutex mutex_;
    QHash<QString, std::uint32_t> ids_;
    std::deque<QString> bodies_;
};

// One rule of a button's look: a part in a state at a scale, and its declarations' number.
struct CssRule {
    std::uint8_t scale;
    std::uint8_t state;  // a ButtonState
    std::uint8_t part;   // the box, ::before, ::after, the caption
    std::uint32_t body;
};

// A button's CSS as the set's style sheet writes it: its rules, in the order written, with the
// blocks kept in the set's CssBodies; a few bytes a rule, however long the declarations.
struct CssButton {
    std::shared_ptr<CssBodies> bodies;
    std::vector<CssRule> rules;
    std::uint8_t states = 0;  // the states it has a look in, a bit each (1 << ButtonState)
    // Fluid CSS (sized by its caption): the rules are those of its design, which `design`
    // tells apart from the set's others (the same number for the same design, whatever the
    // caption).
    bool fluid = false;
    std::size_t design = 0;

    bool empty() const { return states == 0; }
    // Whether it has a look in a state other than disabled (a working button to show).
    bool live() const { return (states & ~(1u << static_cast<unsigned>(ButtonState::Disabled))) != 0; }
};

// A button's looks (every state at every scale) as its rules, the blocks kept in `bodies`.
CssButton cssButton(const std::vector<CssLook>& looks, const std::shared_ptr<CssBodies>& bodies);

}  // namespace tessaro
