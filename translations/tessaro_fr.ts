<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tessaro Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;TESSARO&lt;/b&gt;&lt;br&gt;&lt;span style=&apos;color:#0000FF; font-weight:bold&apos;&gt;Version 1.0&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button images, pixel for pixel.&lt;br&gt;&lt;br&gt;Made by the Tessaro team.&lt;br&gt;Free software under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Bevel colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-light colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlay colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text shadow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to appear on the button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge text left or right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge text up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow right and below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text To Appear On The Button, script list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Save Name, script list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption shadow blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption contrast as drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button preview, %1 by %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge text up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge text down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge text left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge text right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>1 button was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 buttons were saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wiil create %1 buttons using the SCRIPT FILE currently opened and Save them as BMP&apos;s. Before doing so please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth ticked?  Is the Auto AlignText ticked? For more in depth information please read the HELP FILE! Thankyou  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 button could not be saved in &quot;%1&quot;:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 buttons could not be saved in &quot;%2&quot;:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
row %1, &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>PROCESSING please wait.... Thankyou!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonState</name>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export for Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files each button is written as; PNG, SVG and CSS writes the same set three ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backing around the button&apos;s shape left transparent (PNG, WebP and SVG only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved edges drawn with partial coverage in the exact colours, without smoothing&apos;s blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP and JPG: lossy at this quality from 1 to 100; Default writes WebP lossless and JPG at 75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG: the smallest file the writer can make, trying every layout and filter (slower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each image at its own size (home.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each image at twice its size, for screens of pixel ratio 2 (home@2x.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each image at three times its size (home@3x.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each image at four times its size (home@4x.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button as it rests (home.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button under the pointer (home-hover.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button while held down (home-pressed.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button when it cannot be used (home-disabled.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button in the window, written under the name beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current button&apos;s file name, without an extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One button for each row of the loaded script, named by its save name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row&apos;s button as wide and as high as the largest caption needs, so that a navigation bar lines up (every row only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also index.html and buttons.css: the buttons working in a page, with the CSS to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also one sheet of every image a format and scale (buttons.png), with buttons.css showing each button&apos;s state from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS buttons: each one a link (&lt;a&gt;) or a &lt;button&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A UTF-8 file of lines savename,URL giving each button its address; empty: each links to #its-name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the links file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the captions in the pages and SVGs, as a tag such as en or pt-BR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder the files are written into (made when missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without exporting; the choices are not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG, SVG and CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transparent backing (PNG, WebP and SVG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anti-aliased edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quality (WebP, JPG):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smaller PNGs (slower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;current button, named:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every row of the loaded script (%1 rows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uniform width: every row as wide as the largest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write a &amp;page that shows them (index.html, buttons.css)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write a sprite s&amp;heet of every image (buttons.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link (&lt;a&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button (&lt;button&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS ele&amp;ment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: each button links to #its-name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Links file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links (*.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the set could not be put in place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 buttons; every file written is whole.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was written in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file was written in &quot;%1&quot;: %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files were written in &quot;%2&quot;: %3%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

These were not written:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1 buttons into &quot;%2&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the links file &quot;%1&quot;: %2; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The links file names &quot;%1&quot;, which no button saves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (cancelled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file tessaro.html was not found in share/tessaro/help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaro Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help is in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookDialog</name>
    <message>
        <source>Hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge and face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner &amp;radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out&amp;line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face &amp;gradient to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption shadow bl&amp;ur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft &amp;shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alp&amp;ha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button %1, as exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption contrast as drawn: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaro Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Tessaro team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Colours From Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Look…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from &amp;Preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OpenTemplate…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open S&amp;cript File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Template &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Bit&amp;map…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Batch Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export for Web…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tessaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anti-aliased Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 in the file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetGallery</name>
    <message>
        <source>New from Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets, drawn as an anti-aliased export draws them. Arrows move between them, typing a name goes to it, Enter opens the one chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be drawn: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new design from the chosen preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the design as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no presets to start from: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the index lists none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Button %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Bitmap Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gif Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>Rectangle or square. Choosing a shape also sets the Bevel Size to suit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded ends: each short side a half circle. Choosing a shape also sets the Bevel Size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded corners, as round as the bevel is wide. Choosing a shape also sets the Bevel Size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded on the left, square on the right. Choosing a shape also sets the Bevel Size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A face shaded from side to side. Its bevel follows the width while Auto Width Button is ticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade each bevel ring from the hi-light and shadow colours towards the bevel colour; unticked, each side of the bevel is one colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth the button&apos;s edges after it is drawn. Any key pressed in the caption box unticks it; opening a template sets it as the template says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the width to the caption (the Width box shows the result). Reading a script ticks it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the height to the caption (the Height box shows the result).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button&apos;s width in pixels; typed in while Auto Width Button is unticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button&apos;s height in pixels; typed in while Auto Height Button is unticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bevel&apos;s width in pixels: one ring a pixel. With Auto Width, a wider bevel makes a wider button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bevel colour: the innermost bevel ring, and the whole face of Rectangle Gradient. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hi-light colour: the outer edge of the lit top and left sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shadow colour: the outer edge of the shaded bottom and right sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backing colour around the button&apos;s shape (transparent in a transparent export). Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inlay colour: the face inside the bevel. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the hi-light and shadow colours, so the button looks pressed in. Templates do not keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the design as a template file (.but). Ctrl+S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a template file and show its design. Ctrl+O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read a script of save names and captions into the two lists. It ticks Auto Width Button and Auto Align Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption; Enter starts a new line. Any key pressed here unticks Smooth Edges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the caption&apos;s font, size and style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge the caption left or right by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge the caption up or down by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pixels each nudge moves the caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre the caption and its drop shadow on the button. Nudging the caption unticks it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption&apos;s colour. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour of the caption&apos;s drop shadow. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the caption&apos;s drop shadow falls, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captions of the script read. Click one to put it on the button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save names of the script read, one for each caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the button as a bitmap under a name you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save one bitmap for every line of the script read, named by its save name, in the Batched_Bmps folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While ticked, a click in the picture gives the colour under the pointer to the colour slot named above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a picture or logo to pick colours from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported picture. With Extract Image Colours ticked, click to pick a colour. View &gt; Picture Viewer, or Ctrl and the wheel, zooms it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button as it will be saved, on its backing colour. Point at it to see the colour under the pointer. View &gt; Zoom In and Zoom Out (Ctrl++, Ctrl+-), or Ctrl and the wheel, show it larger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder the last files were written into, in the file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the imported picture left and right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the imported picture up and down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The corner radius of Rounded Corners in pixels: bevel ring i is rounded at the radius less i. Bevel size: as round as the bevel is wide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An outline this many pixels wide around the bevel, inside the button&apos;s box and following its shape. Auto Width and Auto Height grow the button by twice it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outline&apos;s colour. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the face from the inlay colour at its top to another colour at its bottom; unticked, the face is one colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour at the bottom of the face. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur the caption&apos;s drop shadow over this many pixels; 0 draws it as a hard copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A soft shadow of the button&apos;s shape. The image grows by the room the shadow needs; the button keeps its size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the shadow falls to the right, in pixels (below 0: to the left).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the shadow falls down, in pixels (below 0: up).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over how many pixels the shadow&apos;s edge fades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much larger than the button the shadow is, in pixels (below 0: smaller).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shadow&apos;s colour. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How solid the shadow is, from 0 (clear) to 255 (opaque).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the hover state a face colour of its own; unticked, the inlay colour is lightened or darkened for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face of the hover state. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the hover state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the hover state. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the pressed state a face colour of its own; unticked, it keeps the inlay colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face of the pressed state. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the pressed state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the pressed state. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the disabled state a face colour of its own; unticked, it is the inlay colour&apos;s grey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face of the disabled state. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the disabled state a caption colour of its own; unticked, the text colour&apos;s grey half way to the face.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the disabled state. Click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption&apos;s contrast with the face in each state as an export draws it; on a face gradient, with the row under the caption it contrasts with least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Look window; the looks stay as they are set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Shadow right and below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tessaro cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to SAVE the Button Template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE BUTTON TEMPLATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast %1 as drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1:1 needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2 (the memory allowed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is not a picture Tessaro can read (bitmap, JPEG, GIF, PNG, icon or cursor), or it is larger than %2 x %2 pixels or than the memory allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1, %2 by %3 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New design from the preset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button cannot be drawn: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN SCRIPT FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script %1 not read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has no comma; it and the lines after it were not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1 read up to record %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN BUTTON TEMPLATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATCH BUTTONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 button written to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 buttons written to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTessaro</name>
    <message>
        <source>Bevel Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Light Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlay Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Save Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text To Appear On The Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Button As BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch All Buttons from Script File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle\Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded + Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Bevel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Width Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Height Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Reverse Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Script File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Font Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Auto Align Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Image Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Image/ Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the Colour Type you wish to edit, then DRAG your mouse over the Image, click to select the Colour!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
