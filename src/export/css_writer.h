#pragma once
// export: the same design as a live HTML button styled by CSS. Fluid (the default): one rule
// set a design, whatever the number of buttons; the button is an inline flex box that centres
// its caption, padded in em by the design's caption margins, at least the design's typed size,
// so that a short caption at the default text size gives the image's size and any caption or
// text size grows it; the same face, rings and looks as below, each place along the box
// measured from its nearer edge; every state a real element has, a focus ring, a border in
// forced colours; the caption's text properties set on the button itself, nothing of the
// page's layout (its margin) reset, and every rule of one class (with its state's pseudo-class
// or attribute) so that a page's element rules do not reach the look and a page's class rule
// after the sheet overrides it. Image-exact (--css-size exact): the button keeps the images'
// exact size; its face is its background, each bevel ring an inset shadow of its colours (lit
// top and left, shaded bottom and right), a rounded shape its border radius, and its caption
// real text in the design's font with the drop shadow as a text shadow (blurred by the
// caption's shadow blur). A curved shape's outline is a border inside the button's size (a
// straight shape's, rings of its face), the face gradient a linear-gradient over the face, the
// soft shadow an outer box shadow with its blur, spread and alpha, outside the button's box
// (the image's margins). The states follow the images' state rules: :hover and :focus-visible
// the hover look, :active the pressed one, [aria-disabled="true"] the disabled one; a scale
// above 1 is the look of that scale's image for screens of that pixel ratio. Around its shape
// the button is transparent.

#include <QString>
#include <QStringList>
#include <vector>

#include "export/css_look.h"
#include "export/text_pieces.h"
#include "export/web_export.h"
#include "render/engine.h"

namespace tessaro {

// The look of a rendered button in a state (`r`: a render with its caption printed, of the
// state's design at `scale` times the 1x size), in CSS pixels. `fluid`: the look of a button
// sized by its caption (no width and height; padding in em, the caption in the flow of the box,
// every place along the box measured from its nearer edge).
CssLook cssLook(const RenderResult& r, ButtonState state, int scale, FontCache* fonts = nullptr,
                bool fluid = false);

// A name as a CSS identifier: letters, digits, "-", "_" and characters above ASCII as they
// are, everything else escaped.
QString cssIdentifier(const QString& name);

// Each button's class: "tessaro--" and its base name, white space as "_" (a class attribute is
// split at white space); a class two buttons would share gets "-2", "-3", ... on the later.
QStringList cssClassNames(const std::vector<ButtonExport>& buttons,
                          const QString& prefix = QStringLiteral("tessaro--"));

// The class of each button's look: in image-exact CSS its own (cssClassNames); in fluid CSS
// that of its design, "tessaro--look", then "tessaro--look-2", ... in the order of the buttons
// that first have them.
QStringList cssLookClasses(const std::vector<ButtonExport>& buttons);

// The rules of every button with a look (buttons.css), classes as cssClassNames gives them; in
// fluid CSS, one rule set a design, classes as cssLookClasses gives them.
QString cssButtonRules(const std::vector<ButtonExport>& buttons, const QStringList& classes);
// The same a few rules a piece, never held whole; it reads the buttons and the classes as it
// goes, so they must outlast it.
TextPieces cssButtonRulePieces(const std::vector<ButtonExport>& buttons, const QStringList& classes);

// One button's HTML: an <a> (or a <button>, by choices.element) with its caption as its text;
// `disabled` gives the disabled example (aria-disabled, no link).
QString cssButtonHtml(const ButtonExport& button, const QString& className,
                      const ExportChoices& choices, bool disabled = false);

// buttons.html: a page of every button's HTML, one a line, linking buttons.css.
QString cssButtonsPage(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);
// The same a few buttons a piece; the buttons and the choices must outlast it.
TextPieces cssButtonsPagePieces(const std::vector<ButtonExport>& buttons, const ExportChoices& choices);

}  // namespace tessaro
