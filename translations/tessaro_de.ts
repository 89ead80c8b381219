<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tessaro Info</source>
        <translation>Über Tessaro</translation>
    </message>
    <message>
        <source>Button images, pixel for pixel.&lt;br&gt;&lt;br&gt;Made by the Tessaro team.&lt;br&gt;Free software under the MIT licence.</source>
        <translation>Schaltflächenbilder, Pixel für Pixel.&lt;br&gt;&lt;br&gt;Vom Tessaro-Team.&lt;br&gt;Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Bevel colour</source>
        <translation>Fasenfarbe</translation>
    </message>
    <message>
        <source>Hi-light colour</source>
        <translation>Glanzlichtfarbe</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Backing colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Inlay colour</source>
        <translation>Einlagefarbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text shadow colour</source>
        <translation>Farbe des Textschattens</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Fasenbreite</translation>
    </message>
    <message>
        <source>Text to appear on the button</source>
        <translation>Text auf der Schaltfläche</translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Nudge text left or right</source>
        <translation>Text nach links oder rechts verschieben</translation>
    </message>
    <message>
        <source>Nudge text up or down</source>
        <translation>Text nach oben oder unten verschieben</translation>
    </message>
    <message>
        <source>Shadow right and below</source>
        <translation>Schatten rechts unten</translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation>Schatten links unten</translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation>Schatten links oben</translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation>Schatten rechts oben</translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation>Schlagschattentiefe</translation>
    </message>
    <message>
        <source>Text To Appear On The Button, script list</source>
        <translation>Text auf der Schaltfläche, Skriptliste</translation>
    </message>
    <message>
        <source>Button Save Name, script list</source>
        <translation>Speichername der Schaltfläche, Skriptliste</translation>
    </message>
    <message>
        <source>Imported picture</source>
        <translation>Importiertes Bild</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Bild nach links und rechts rollen</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Bild nach oben und unten rollen</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Umrissbreite</translation>
    </message>
    <message>
        <source>Caption shadow blur</source>
        <translation>Unschärfe des Beschriftungsschattens</translation>
    </message>
    <message>
        <source>Soft shadow</source>
        <translation>Weicher Schatten</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Schatten waagrecht</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Schatten senkrecht</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Schattenunschärfe</translation>
    </message>
    <message>
        <source>Shadow spread</source>
        <translation>Schattenausdehnung</translation>
    </message>
    <message>
        <source>Shadow alpha</source>
        <translation>Schattendeckkraft</translation>
    </message>
    <message>
        <source>Caption contrast as drawn</source>
        <translation>Kontrast der Beschriftung wie gezeichnet</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Button preview, %1 by %2 pixels</source>
        <translation>Schaltflächenvorschau, %1 mal %2 Pixel</translation>
    </message>
    <message>
        <source>Nudge text up</source>
        <translation>Text nach oben verschieben</translation>
    </message>
    <message>
        <source>Nudge text down</source>
        <translation>Text nach unten verschieben</translation>
    </message>
    <message>
        <source>Nudge text left</source>
        <translation>Text nach links verschieben</translation>
    </message>
    <message>
        <source>Nudge text right</source>
        <translation>Text nach rechts verschieben</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>1 button was saved</source>
        <translation>1 Schaltfläche wurde gespeichert</translation>
    </message>
    <message>
        <source>%1 buttons were saved</source>
        <translation>%1 Schaltflächen wurden gespeichert</translation>
    </message>
    <message>
        <source>This wiil create %1 buttons using the SCRIPT FILE currently opened and Save them as BMP&apos;s. Before doing so please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth ticked?  Is the Auto AlignText ticked? For more in depth information please read the HELP FILE! Thankyou  </source>
        <translation>Hiermit werden %1 Schaltflächen aus der geöffneten SKRIPTDATEI erstellt und als BMP gespeichert. Bitte prüfen Sie vorher, ob ALLE EINSTELLUNGEN STIMMEN! Ist „Auto-Breite“ angekreuzt? Ist „Auto-Ausrichtung“ angekreuzt? Mehr dazu steht in der HILFE. Danke!</translation>
    </message>
    <message>
        <source>1 button could not be saved in &quot;%1&quot;:
</source>
        <translation>1 Schaltfläche konnte nicht in „%1“ gespeichert werden:
</translation>
    </message>
    <message>
        <source>%1 buttons could not be saved in &quot;%2&quot;:
</source>
        <translation>%1 Schaltflächen konnten nicht in „%2“ gespeichert werden:
</translation>
    </message>
    <message>
        <source>
row %1, &quot;%2&quot;: %3</source>
        <translation>
Zeile %1, „%2“: %3</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
… und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>PROCESSING please wait.... Thankyou!</source>
        <translation>VERARBEITUNG, bitte warten … Danke!</translation>
    </message>
</context>
<context>
    <name>ButtonState</name>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>gedrückt</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export for Web</source>
        <translation>Für das Web exportieren</translation>
    </message>
    <message>
        <source>The files each button is written as; PNG, SVG and CSS writes the same set three ways</source>
        <translation>Die Dateien, als die jede Schaltfläche geschrieben wird; PNG, SVG und CSS schreibt denselben Satz auf drei Arten</translation>
    </message>
    <message>
        <source>The backing around the button&apos;s shape left transparent (PNG, WebP and SVG only)</source>
        <translation>Der Hintergrund um die Form der Schaltfläche bleibt transparent (nur PNG, WebP und SVG)</translation>
    </message>
    <message>
        <source>Curved edges drawn with partial coverage in the exact colours, without smoothing&apos;s blur</source>
        <translation>Gebogene Kanten mit Teilabdeckung in den genauen Farben gezeichnet, ohne die Unschärfe der Glättung</translation>
    </message>
    <message>
        <source>WebP and JPG: lossy at this quality from 1 to 100; Default writes WebP lossless and JPG at 75</source>
        <translation>WebP und JPG: verlustbehaftet mit dieser Qualität von 1 bis 100; Standard schreibt WebP verlustfrei und JPG mit 75</translation>
    </message>
    <message>
        <source>PNG: the smallest file the writer can make, trying every layout and filter (slower)</source>
        <translation>PNG: die kleinste Datei, die der Schreiber erzeugen kann, mit allen Anordnungen und Filtern versucht (langsamer)</translation>
    </message>
    <message>
        <source>Each image at its own size (home.png)</source>
        <translation>Jedes Bild in seiner eigenen Größe (home.png)</translation>
    </message>
    <message>
        <source>Each image at twice its size, for screens of pixel ratio 2 (home@2x.png)</source>
        <translation>Jedes Bild in doppelter Größe, für Bildschirme mit Pixelverhältnis 2 (home@2x.png)</translation>
    </message>
    <message>
        <source>Each image at three times its size (home@3x.png)</source>
        <translation>Jedes Bild in dreifacher Größe (home@3x.png)</translation>
    </message>
    <message>
        <source>Each image at four times its size (home@4x.png)</source>
        <translation>Jedes Bild in vierfacher Größe (home@4x.png)</translation>
    </message>
    <message>
        <source>The button as it rests (home.png)</source>
        <translation>Die Schaltfläche in Ruhe (home.png)</translation>
    </message>
    <message>
        <source>The button under the pointer (home-hover.png)</source>
        <translation>Die Schaltfläche unter dem Mauszeiger (home-hover.png)</translation>
    </message>
    <message>
        <source>The button while held down (home-pressed.png)</source>
        <translation>Die Schaltfläche, während sie gedrückt wird (home-pressed.png)</translation>
    </message>
    <message>
        <source>The button when it cannot be used (home-disabled.png)</source>
        <translation>Die Schaltfläche, wenn sie nicht benutzt werden kann (home-disabled.png)</translation>
    </message>
    <message>
        <source>The button in the window, written under the name beside it</source>
        <translation>Die Schaltfläche im Fenster, unter dem Namen daneben geschrieben</translation>
    </message>
    <message>
        <source>The current button&apos;s file name, without an extension</source>
        <translation>Der Dateiname der aktuellen Schaltfläche, ohne Endung</translation>
    </message>
    <message>
        <source>One button for each row of the loaded script, named by its save name</source>
        <translation>Eine Schaltfläche für jede Zeile des geladenen Skripts, benannt nach ihrem Speichernamen</translation>
    </message>
    <message>
        <source>Every row&apos;s button as wide and as high as the largest caption needs, so that a navigation bar lines up (every row only)</source>
        <translation>Die Schaltfläche jeder Zeile so breit und hoch, wie die größte Beschriftung braucht, damit eine Navigationsleiste bündig ist (nur jede Zeile)</translation>
    </message>
    <message>
        <source>Also index.html and buttons.css: the buttons working in a page, with the CSS to copy</source>
        <translation>Dazu index.html und buttons.css: die Schaltflächen funktionierend in einer Seite, mit dem CSS zum Kopieren</translation>
    </message>
    <message>
        <source>Also one sheet of every image a format and scale (buttons.png), with buttons.css showing each button&apos;s state from it</source>
        <translation>Dazu ein Bogen aller Bilder je Format und Maßstab (buttons.png), aus dem buttons.css den Zustand jeder Schaltfläche zeigt</translation>
    </message>
    <message>
        <source>CSS buttons: each one a link (&lt;a&gt;) or a &lt;button&gt;</source>
        <translation>CSS-Schaltflächen: jede ein Link (&lt;a&gt;) oder ein &lt;button&gt;</translation>
    </message>
    <message>
        <source>A UTF-8 file of lines savename,URL giving each button its address; empty: each links to #its-name</source>
        <translation>Eine UTF-8-Datei mit Zeilen Speichername,URL, die jeder Schaltfläche ihre Adresse gibt; leer: jede verweist auf #ihr-name</translation>
    </message>
    <message>
        <source>Choose the links file</source>
        <translation>Linkdatei wählen</translation>
    </message>
    <message>
        <source>The language of the captions in the pages and SVGs, as a tag such as en or pt-BR</source>
        <translation>Die Sprache der Beschriftungen in den Seiten und SVGs, als Kürzel wie de oder pt-BR</translation>
    </message>
    <message>
        <source>The folder the files are written into (made when missing)</source>
        <translation>Der Ordner, in den die Dateien geschrieben werden (wird angelegt, wenn er fehlt)</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Write the files</source>
        <translation>Die Dateien schreiben</translation>
    </message>
    <message>
        <source>Close without exporting; the choices are not kept</source>
        <translation>Ohne Export schließen; die Einstellungen werden nicht behalten</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG, SVG and CSS</source>
        <translation>PNG, SVG und CSS</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Transparent backing (PNG, WebP and SVG)</source>
        <translation>&amp;Transparenter Hintergrund (PNG, WebP und SVG)</translation>
    </message>
    <message>
        <source>&amp;Anti-aliased edges</source>
        <translation>&amp;Kantenglättung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Quality (WebP, JPG):</source>
        <translation>&amp;Qualität (WebP, JPG):</translation>
    </message>
    <message>
        <source>&amp;Smaller PNGs (slower)</source>
        <translation>Kleinere &amp;PNGs (langsamer)</translation>
    </message>
    <message>
        <source>Scales:</source>
        <translation>Maßstäbe:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Zustände:</translation>
    </message>
    <message>
        <source>The &amp;current button, named:</source>
        <translation>Die &amp;aktuelle Schaltfläche, Name:</translation>
    </message>
    <message>
        <source>Buttons:</source>
        <translation>Schaltflächen:</translation>
    </message>
    <message>
        <source>&amp;Every row of the loaded script (%1 rows)</source>
        <translation>&amp;Jede Zeile des geladenen Skripts (%1 Zeilen)</translation>
    </message>
    <message>
        <source>&amp;Uniform width: every row as wide as the largest</source>
        <translation>&amp;Einheitliche Breite: jede Zeile so breit wie die breiteste</translation>
    </message>
    <message>
        <source>Also write a &amp;page that shows them (index.html, buttons.css)</source>
        <translation>Auch eine &amp;Seite schreiben, die sie zeigt (index.html, buttons.css)</translation>
    </message>
    <message>
        <source>Also write a sprite s&amp;heet of every image (buttons.png)</source>
        <translation>Auch einen Sprite-&amp;Bogen aller Bilder schreiben (buttons.png)</translation>
    </message>
    <message>
        <source>Link (&lt;a&gt;)</source>
        <translation>Link (&lt;a&gt;)</translation>
    </message>
    <message>
        <source>Button (&lt;button&gt;)</source>
        <translation>Schaltfläche (&lt;button&gt;)</translation>
    </message>
    <message>
        <source>CSS ele&amp;ment:</source>
        <translation>CSS-Ele&amp;ment:</translation>
    </message>
    <message>
        <source>none: each button links to #its-name</source>
        <translation>keine: jede Schaltfläche verweist auf #ihr-name</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Du&amp;rchsuchen …</translation>
    </message>
    <message>
        <source>&amp;Links file:</source>
        <translation>&amp;Linkdatei:</translation>
    </message>
    <message>
        <source>Links file</source>
        <translation>Linkdatei</translation>
    </message>
    <message>
        <source>Links (*.txt *.csv);;All files (*)</source>
        <translation>Links (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>Spra&amp;che:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durc&amp;hsuchen …</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the page: %1</source>
        <translation>die Seite: %1</translation>
    </message>
    <message>
        <source>the set could not be put in place: %1</source>
        <translation>der Satz konnte nicht an seinen Platz gebracht werden: %1</translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 buttons; every file written is whole.

</source>
        <translation>Der Export wurde nach %1 von %2 Schaltflächen abgebrochen; jede geschriebene Datei ist vollständig.

</translation>
    </message>
    <message>
        <source>No file was written in &quot;%1&quot;.</source>
        <translation>In „%1“ wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>1 image</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>, with %1</source>
        <translation>, dazu %1</translation>
    </message>
    <message>
        <source>1 file was written in &quot;%1&quot;: %2%3.</source>
        <translation>1 Datei wurde in „%1“ geschrieben: %2%3.</translation>
    </message>
    <message>
        <source>%1 files were written in &quot;%2&quot;: %3%4.</source>
        <translation>%1 Dateien wurden in „%2“ geschrieben: %3%4.</translation>
    </message>
    <message>
        <source>

These were not written:
</source>
        <translation>

Diese wurden nicht geschrieben:
</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
… und %1 weitere.</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show the folder in the file manager</source>
        <translation>Den Ordner in der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Exporting %1 buttons into &quot;%2&quot;...</source>
        <translation>%1 Schaltflächen werden nach „%2“ exportiert …</translation>
    </message>
    <message>
        <source>the links file &quot;%1&quot;: %2; nothing was written</source>
        <translation>die Linkdatei „%1“: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>The links file names &quot;%1&quot;, which no button saves.</source>
        <translation>Die Linkdatei nennt „%1“, was keine Schaltfläche speichert.</translation>
    </message>
    <message>
        <source>1 file written to %1</source>
        <translation>1 Datei nach %1 geschrieben</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 Dateien nach %2 geschrieben</translation>
    </message>
    <message>
        <source> (cancelled)</source>
        <translation> (abgebrochen)</translation>
    </message>
    <message>
        <source>Name of the current button</source>
        <translation>Name der aktuellen Schaltfläche</translation>
    </message>
    <message>
        <source>Browse for the links file</source>
        <translation>Linkdatei suchen</translation>
    </message>
    <message>
        <source>Browse for the folder</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>CSS buttons: sized by their caption, growing with any caption and text size, or each the image&apos;s exact box</source>
        <translation>CSS-Schaltflächen: nach ihrer Beschriftung bemessen, wachsend mit jeder Beschriftung und Textgröße, oder jede genau im Rahmen des Bildes</translation>
    </message>
    <message>
        <source>Sized by the caption (fluid)</source>
        <translation>Nach der Beschriftung (fließend)</translation>
    </message>
    <message>
        <source>The image&apos;s exact box</source>
        <translation>Genau der Rahmen des Bildes</translation>
    </message>
    <message>
        <source>CSS si&amp;ze:</source>
        <translation>CSS-&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>line %1 is empty: the line after it was not read</source>
        <translation>Zeile %1 ist leer: die Zeile danach wurde nicht gelesen</translation>
    </message>
    <message>
        <source>line %1 is empty: the %2 lines after it were not read</source>
        <translation>Zeile %1 ist leer: die %2 Zeilen danach wurden nicht gelesen</translation>
    </message>
    <message>
        <source>1 row was read</source>
        <translation>1 Zeile wurde gelesen</translation>
    </message>
    <message>
        <source>%1 rows were read</source>
        <translation>%1 Zeilen wurden gelesen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a template Tessaro can read (%2).</source>
        <translation>„%1“ ist keine Vorlage, die Tessaro lesen kann (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read, with these warnings:</source>
        <translation>„%1“ wurde gelesen, mit diesen Warnungen:</translation>
    </message>
    <message>
        <source>
record %1: %2</source>
        <translation>
Eintrag %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file tessaro.html was not found in share/tessaro/help.</source>
        <translation>Die Hilfedatei tessaro.html wurde in share/tessaro/help nicht gefunden.</translation>
    </message>
    <message>
        <source>Tessaro Help</source>
        <translation>Tessaro-Hilfe</translation>
    </message>
    <message>
        <source>This help is in English.</source>
        <translation>Diese Hilfe gibt es nur auf Englisch.</translation>
    </message>
</context>
<context>
    <name>ImageFrame</name>
    <message>
        <source>Cross-hair outside the picture.</source>
        <translation>Fadenkreuz außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>Cross-hair at %1, %2: %3, red %4, green %5, blue %6.</source>
        <translation>Fadenkreuz bei %1, %2: %3, Rot %4, Grün %5, Blau %6.</translation>
    </message>
    <message>
        <source>Colour slot picked into</source>
        <translation>Farbfeld, in das übernommen wird</translation>
    </message>
    <message>
        <source>Picked colour, hexadecimal</source>
        <translation>Aufgenommene Farbe, hexadezimal</translation>
    </message>
    <message>
        <source>Picked colour, red, green and blue</source>
        <translation>Aufgenommene Farbe, Rot, Grün und Blau</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Aufgenommene Farbe</translation>
    </message>
</context>
<context>
    <name>LookDialog</name>
    <message>
        <source>Hover</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Edge and face</source>
        <translation>Rand und Fläche</translation>
    </message>
    <message>
        <source>Bevel size</source>
        <translation>Fasenbreite</translation>
    </message>
    <message>
        <source>Corner &amp;radius:</source>
        <translation>Ecken&amp;radius:</translation>
    </message>
    <message>
        <source>Out&amp;line:</source>
        <translation>U&amp;mriss:</translation>
    </message>
    <message>
        <source>Face &amp;gradient to</source>
        <translation>Flächen&amp;verlauf nach</translation>
    </message>
    <message>
        <source>Caption shadow bl&amp;ur:</source>
        <translation>Schattenunschärfe der &amp;Beschriftung:</translation>
    </message>
    <message>
        <source>Soft &amp;shadow</source>
        <translation>&amp;Weicher Schatten</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>W&amp;aagrecht:</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>S&amp;enkrecht:</translation>
    </message>
    <message>
        <source>&amp;Blur:</source>
        <translation>&amp;Unschärfe:</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>Ausdeh&amp;nung:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Alp&amp;ha:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Zustände</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>%1: Fläche</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>%1: Beschriftung</translation>
    </message>
    <message>
        <source>As exported</source>
        <translation>Wie exportiert</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Umrissfarbe</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe „%1“</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation>nicht zeichenbar</translation>
    </message>
    <message>
        <source>The button %1, as exported</source>
        <translation>Die Schaltfläche (%1), wie exportiert</translation>
    </message>
    <message>
        <source>Caption contrast as drawn: </source>
        <translation>Kontrast der Beschriftung wie gezeichnet: </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Tessaro Version 1.0</source>
        <translation>Tessaro Version 1.0</translation>
    </message>
    <message>
        <source>by the Tessaro team</source>
        <translation>vom Tessaro-Team</translation>
    </message>
    <message>
        <source>Button Settings</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Text Settings</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Extract Colours From Image</source>
        <translation>Farben aus einem Bild entnehmen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Look…</source>
        <translation>&amp;Aussehen…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New from &amp;Preset…</source>
        <translation>Neu aus &amp;Voreinstellung…</translation>
    </message>
    <message>
        <source>&amp;OpenTemplate…</source>
        <translation>Vorlage ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open S&amp;cript File…</source>
        <translation>S&amp;kriptdatei öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Template…</source>
        <translation>Vorlage &amp;speichern…</translation>
    </message>
    <message>
        <source>Save Template &amp;As…</source>
        <translation>Vorlage speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save As Bit&amp;map…</source>
        <translation>Als Bit&amp;map speichern…</translation>
    </message>
    <message>
        <source>&amp;Batch Buttons</source>
        <translation>Schaltflächen &amp;im Stapel</translation>
    </message>
    <message>
        <source>&amp;Export for Web…</source>
        <translation>Für das Web &amp;exportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Hilfeinhalt</translation>
    </message>
    <message>
        <source>&amp;About Tessaro</source>
        <translation>Ü&amp;ber Tessaro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Anti-aliased Preview</source>
        <translation>&amp;Kantengeglättete Vorschau</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Verklei&amp;nern</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Picture Viewer</source>
        <translation>&amp;Bildbetrachter</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Open %1 in the file manager.</source>
        <translation>%1 in der Dateiverwaltung öffnen.</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Fit (%1 %)</source>
        <translation>Einpassen (%1 %)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preview of the button, %1 by %2 pixels, at %3</source>
        <translation>Vorschau der Schaltfläche, %1 × %2 Pixel, bei %3</translation>
    </message>
    <message>
        <source>Shown at %1.</source>
        <translation>Angezeigt mit %1.</translation>
    </message>
</context>
<context>
    <name>PresetGallery</name>
    <message>
        <source>New from Preset</source>
        <translation>Neu aus Voreinstellung</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Voreinstellungen:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>The presets, drawn as an anti-aliased export draws them. Arrows move between them, typing a name goes to it, Enter opens the one chosen.</source>
        <translation>Die Voreinstellungen, gezeichnet wie ein kantengeglätteter Export sie zeichnet. Die Pfeiltasten wechseln zwischen ihnen, ein getippter Name springt dorthin, die Eingabetaste öffnet die gewählte.</translation>
    </message>
    <message>
        <source>%1 cannot be drawn: %2</source>
        <translation>%1 kann nicht gezeichnet werden: %2</translation>
    </message>
    <message>
        <source>Start a new design from the chosen preset.</source>
        <translation>Einen neuen Entwurf aus der gewählten Voreinstellung beginnen.</translation>
    </message>
    <message>
        <source>Keep the design as it is.</source>
        <translation>Den Entwurf lassen, wie er ist.</translation>
    </message>
    <message>
        <source>There are no presets to start from: %1.</source>
        <translation>Es gibt keine Voreinstellungen zum Beginnen: %1.</translation>
    </message>
    <message>
        <source>the index lists none</source>
        <translation>das Verzeichnis nennt keine</translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation>NEU AUS VOREINSTELLUNG</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Button %1 of %2</source>
        <translation>Schaltfläche %1 von %2</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Button Templates</source>
        <translation>Schaltflächenvorlagen</translation>
    </message>
    <message>
        <source>Script Files</source>
        <translation>Skriptdateien</translation>
    </message>
    <message>
        <source>Button Bitmap Files</source>
        <translation>Schaltflächen-Bitmaps</translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation>Bitmap-Dateien</translation>
    </message>
    <message>
        <source>Jpeg Files</source>
        <translation>JPEG-Dateien</translation>
    </message>
    <message>
        <source>Gif Files</source>
        <translation>GIF-Dateien</translation>
    </message>
    <message>
        <source>Icon Files</source>
        <translation>Symboldateien</translation>
    </message>
    <message>
        <source>Cursor Files</source>
        <translation>Mauszeigerdateien</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>Rectangle or square. Choosing a shape also sets the Bevel Size to suit it.</source>
        <translation>Rechteck oder Quadrat. Die Wahl einer Form stellt auch die Fasenbreite passend ein.</translation>
    </message>
    <message>
        <source>Rounded ends: each short side a half circle. Choosing a shape also sets the Bevel Size.</source>
        <translation>Runde Enden: jede kurze Seite ein Halbkreis. Die Wahl einer Form stellt auch die Fasenbreite ein.</translation>
    </message>
    <message>
        <source>Rounded corners, as round as the bevel is wide. Choosing a shape also sets the Bevel Size.</source>
        <translation>Runde Ecken, so rund, wie die Fase breit ist. Die Wahl einer Form stellt auch die Fasenbreite ein.</translation>
    </message>
    <message>
        <source>Rounded on the left, square on the right. Choosing a shape also sets the Bevel Size.</source>
        <translation>Links rund, rechts eckig. Die Wahl einer Form stellt auch die Fasenbreite ein.</translation>
    </message>
    <message>
        <source>A face shaded from side to side. Its bevel follows the width while Auto Width Button is ticked.</source>
        <translation>Eine von Seite zu Seite schattierte Fläche. Ihre Fase folgt der Breite, solange Auto-Breite angekreuzt ist.</translation>
    </message>
    <message>
        <source>Shade each bevel ring from the hi-light and shadow colours towards the bevel colour; unticked, each side of the bevel is one colour.</source>
        <translation>Jeden Fasenring von der Glanzlicht- und Schattenfarbe zur Fasenfarbe hin schattieren; nicht angekreuzt ist jede Seite der Fase einfarbig.</translation>
    </message>
    <message>
        <source>Smooth the button&apos;s edges after it is drawn. Any key pressed in the caption box unticks it; opening a template sets it as the template says.</source>
        <translation>Die Kanten der Schaltfläche nach dem Zeichnen glätten. Jede Taste im Beschriftungsfeld nimmt das Kreuz weg; das Öffnen einer Vorlage setzt es, wie die Vorlage sagt.</translation>
    </message>
    <message>
        <source>Fit the width to the caption (the Width box shows the result). Reading a script ticks it.</source>
        <translation>Die Breite an die Beschriftung anpassen (das Feld Breite zeigt das Ergebnis). Das Lesen eines Skripts kreuzt es an.</translation>
    </message>
    <message>
        <source>Fit the height to the caption (the Height box shows the result).</source>
        <translation>Die Höhe an die Beschriftung anpassen (das Feld Höhe zeigt das Ergebnis).</translation>
    </message>
    <message>
        <source>The button&apos;s width in pixels; typed in while Auto Width Button is unticked.</source>
        <translation>Die Breite der Schaltfläche in Pixeln; einzugeben, solange Auto-Breite nicht angekreuzt ist.</translation>
    </message>
    <message>
        <source>The button&apos;s height in pixels; typed in while Auto Height Button is unticked.</source>
        <translation>Die Höhe der Schaltfläche in Pixeln; einzugeben, solange Auto-Höhe nicht angekreuzt ist.</translation>
    </message>
    <message>
        <source>The bevel&apos;s width in pixels: one ring a pixel. With Auto Width, a wider bevel makes a wider button.</source>
        <translation>Die Breite der Fase in Pixeln: ein Ring je Pixel. Mit Auto-Breite ergibt eine breitere Fase eine breitere Schaltfläche.</translation>
    </message>
    <message>
        <source>The bevel colour: the innermost bevel ring, and the whole face of Rectangle Gradient. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Fasenfarbe: der innerste Fasenring und die ganze Fläche von Rechteck-Verlauf. Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>The hi-light colour: the outer edge of the lit top and left sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Glanzlichtfarbe: der äußere Rand der beleuchteten oberen und linken Seite. Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>The shadow colour: the outer edge of the shaded bottom and right sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Schattenfarbe: der äußere Rand der schattigen unteren und rechten Seite. Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>The backing colour around the button&apos;s shape (transparent in a transparent export). Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Hintergrundfarbe um die Form der Schaltfläche (transparent bei einem transparenten Export). Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>The inlay colour: the face inside the bevel. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Einlagefarbe: die Fläche innerhalb der Fase. Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>Swap the hi-light and shadow colours, so the button looks pressed in. Templates do not keep it.</source>
        <translation>Glanzlicht- und Schattenfarbe tauschen, sodass die Schaltfläche eingedrückt aussieht. Vorlagen speichern das nicht.</translation>
    </message>
    <message>
        <source>Save the design as a template file (.but). Ctrl+S.</source>
        <translation>Den Entwurf als Vorlagendatei (.but) speichern. Strg+S.</translation>
    </message>
    <message>
        <source>Open a template file and show its design. Ctrl+O.</source>
        <translation>Eine Vorlagendatei öffnen und ihren Entwurf zeigen. Strg+O.</translation>
    </message>
    <message>
        <source>Read a script of save names and captions into the two lists. It ticks Auto Width Button and Auto Align Text.</source>
        <translation>Ein Skript mit Speichernamen und Beschriftungen in die beiden Listen lesen. Das kreuzt Auto-Breite und Auto-Ausrichtung an.</translation>
    </message>
    <message>
        <source>The caption; Enter starts a new line. Any key pressed here unticks Smooth Edges.</source>
        <translation>Die Beschriftung; die Eingabetaste beginnt eine neue Zeile. Jede Taste hier nimmt das Kreuz bei Kanten glätten weg.</translation>
    </message>
    <message>
        <source>Choose the caption&apos;s font, size and style.</source>
        <translation>Schriftart, Größe und Stil der Beschriftung wählen.</translation>
    </message>
    <message>
        <source>Nudge the caption left or right by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation>Die Beschriftung um die Schrittweite nach links oder rechts verschieben. Das Verschieben nimmt das Kreuz bei Auto-Ausrichtung weg.</translation>
    </message>
    <message>
        <source>Nudge the caption up or down by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation>Die Beschriftung um die Schrittweite nach oben oder unten verschieben. Das Verschieben nimmt das Kreuz bei Auto-Ausrichtung weg.</translation>
    </message>
    <message>
        <source>How many pixels each nudge moves the caption.</source>
        <translation>Um wie viele Pixel jedes Verschieben die Beschriftung bewegt.</translation>
    </message>
    <message>
        <source>Centre the caption and its drop shadow on the button. Nudging the caption unticks it.</source>
        <translation>Die Beschriftung und ihren Schlagschatten auf der Schaltfläche zentrieren. Das Verschieben der Beschriftung nimmt das Kreuz weg.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Farbe der Beschriftung. Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>The colour of the caption&apos;s drop shadow. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>Die Farbe des Schlagschattens der Beschriftung. Zum Wählen klicken; ist Bildfarben entnehmen angekreuzt, macht ein Klick sie zum Ziel einer entnommenen Farbe.</translation>
    </message>
    <message>
        <source>How far the caption&apos;s drop shadow falls, in pixels.</source>
        <translation>Wie weit der Schlagschatten der Beschriftung fällt, in Pixeln.</translation>
    </message>
    <message>
        <source>The captions of the script read. Click one to put it on the button.</source>
        <translation>Die Beschriftungen des gelesenen Skripts. Ein Klick setzt eine auf die Schaltfläche.</translation>
    </message>
    <message>
        <source>The save names of the script read, one for each caption.</source>
        <translation>Die Speichernamen des gelesenen Skripts, einer je Beschriftung.</translation>
    </message>
    <message>
        <source>Save the button as a bitmap under a name you choose.</source>
        <translation>Die Schaltfläche als Bitmap unter einem Namen Ihrer Wahl speichern.</translation>
    </message>
    <message>
        <source>Save one bitmap for every line of the script read, named by its save name, in the Batched_Bmps folder.</source>
        <translation>Für jede Zeile des gelesenen Skripts eine Bitmap im Ordner Batched_Bmps speichern, benannt nach ihrem Speichernamen.</translation>
    </message>
    <message>
        <source>While ticked, a click in the picture gives the colour under the pointer to the colour slot named above it.</source>
        <translation>Solange angekreuzt, gibt ein Klick ins Bild die Farbe unter dem Mauszeiger an das darüber genannte Farbfeld.</translation>
    </message>
    <message>
        <source>Import a picture or logo to pick colours from.</source>
        <translation>Ein Bild oder Logo importieren, um Farben daraus zu entnehmen.</translation>
    </message>
    <message>
        <source>The imported picture. With Extract Image Colours ticked, click to pick a colour. View &gt; Picture Viewer, or Ctrl and the wheel, zooms it.</source>
        <translation>Das importierte Bild. Ist Bildfarben entnehmen angekreuzt, entnimmt ein Klick eine Farbe. Ansicht &gt; Bildbetrachter oder Strg und das Mausrad zoomen es.</translation>
    </message>
    <message>
        <source>The button as it will be saved, on its backing colour. Point at it to see the colour under the pointer. View &gt; Zoom In and Zoom Out (Ctrl++, Ctrl+-), or Ctrl and the wheel, show it larger.</source>
        <translation>Die Schaltfläche, wie sie gespeichert wird, auf ihrer Hintergrundfarbe. Zeigen Sie darauf, um die Farbe unter dem Mauszeiger zu sehen. Ansicht &gt; Vergrößern und Verkleinern (Strg++, Strg+-) oder Strg und das Mausrad zeigen sie größer.</translation>
    </message>
    <message>
        <source>Open the folder the last files were written into, in the file manager.</source>
        <translation>Den Ordner, in den die letzten Dateien geschrieben wurden, in der Dateiverwaltung öffnen.</translation>
    </message>
    <message>
        <source>Scroll the imported picture left and right.</source>
        <translation>Das importierte Bild nach links und rechts rollen.</translation>
    </message>
    <message>
        <source>Scroll the imported picture up and down.</source>
        <translation>Das importierte Bild nach oben und unten rollen.</translation>
    </message>
    <message>
        <source>The corner radius of Rounded Corners in pixels: bevel ring i is rounded at the radius less i. Bevel size: as round as the bevel is wide.</source>
        <translation>Der Eckenradius von Runde Ecken in Pixeln: Fasenring i wird mit dem Radius minus i gerundet. Fasenbreite: so rund, wie die Fase breit ist.</translation>
    </message>
    <message>
        <source>An outline this many pixels wide around the bevel, inside the button&apos;s box and following its shape. Auto Width and Auto Height grow the button by twice it.</source>
        <translation>Ein Umriss dieser Breite in Pixeln um die Fase, innerhalb des Rahmens der Schaltfläche und ihrer Form folgend. Auto-Breite und Auto-Höhe vergrößern die Schaltfläche um das Doppelte davon.</translation>
    </message>
    <message>
        <source>The outline&apos;s colour. Click to choose it.</source>
        <translation>Die Farbe des Umrisses. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Run the face from the inlay colour at its top to another colour at its bottom; unticked, the face is one colour.</source>
        <translation>Die Fläche oben von der Einlagefarbe unten in eine andere Farbe übergehen lassen; nicht angekreuzt ist die Fläche einfarbig.</translation>
    </message>
    <message>
        <source>The colour at the bottom of the face. Click to choose it.</source>
        <translation>Die Farbe am unteren Rand der Fläche. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Blur the caption&apos;s drop shadow over this many pixels; 0 draws it as a hard copy.</source>
        <translation>Den Schlagschatten der Beschriftung über so viele Pixel weichzeichnen; 0 zeichnet ihn als harte Kopie.</translation>
    </message>
    <message>
        <source>A soft shadow of the button&apos;s shape. The image grows by the room the shadow needs; the button keeps its size.</source>
        <translation>Ein weicher Schatten der Form der Schaltfläche. Das Bild wächst um den Platz, den der Schatten braucht; die Schaltfläche behält ihre Größe.</translation>
    </message>
    <message>
        <source>How far the shadow falls to the right, in pixels (below 0: to the left).</source>
        <translation>Wie weit der Schatten nach rechts fällt, in Pixeln (unter 0: nach links).</translation>
    </message>
    <message>
        <source>How far the shadow falls down, in pixels (below 0: up).</source>
        <translation>Wie weit der Schatten nach unten fällt, in Pixeln (unter 0: nach oben).</translation>
    </message>
    <message>
        <source>Over how many pixels the shadow&apos;s edge fades.</source>
        <translation>Über wie viele Pixel der Rand des Schattens ausläuft.</translation>
    </message>
    <message>
        <source>How much larger than the button the shadow is, in pixels (below 0: smaller).</source>
        <translation>Um wie viel größer als die Schaltfläche der Schatten ist, in Pixeln (unter 0: kleiner).</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour. Click to choose it.</source>
        <translation>Die Farbe des Schattens. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>How solid the shadow is, from 0 (clear) to 255 (opaque).</source>
        <translation>Wie deckend der Schatten ist, von 0 (durchsichtig) bis 255 (deckend).</translation>
    </message>
    <message>
        <source>Give the hover state a face colour of its own; unticked, the inlay colour is lightened or darkened for it.</source>
        <translation>Dem Hover-Zustand eine eigene Flächenfarbe geben; nicht angekreuzt wird dafür die Einlagefarbe aufgehellt oder abgedunkelt.</translation>
    </message>
    <message>
        <source>The face of the hover state. Click to choose it.</source>
        <translation>Die Fläche im Hover-Zustand. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Give the hover state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation>Dem Hover-Zustand eine eigene Beschriftungsfarbe geben; nicht angekreuzt behält er die Textfarbe.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the hover state. Click to choose it.</source>
        <translation>Die Farbe der Beschriftung im Hover-Zustand. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Give the pressed state a face colour of its own; unticked, it keeps the inlay colour.</source>
        <translation>Dem gedrückten Zustand eine eigene Flächenfarbe geben; nicht angekreuzt behält er die Einlagefarbe.</translation>
    </message>
    <message>
        <source>The face of the pressed state. Click to choose it.</source>
        <translation>Die Fläche im gedrückten Zustand. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Give the pressed state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation>Dem gedrückten Zustand eine eigene Beschriftungsfarbe geben; nicht angekreuzt behält er die Textfarbe.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the pressed state. Click to choose it.</source>
        <translation>Die Farbe der Beschriftung im gedrückten Zustand. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Give the disabled state a face colour of its own; unticked, it is the inlay colour&apos;s grey.</source>
        <translation>Dem deaktivierten Zustand eine eigene Flächenfarbe geben; nicht angekreuzt ist sie das Grau der Einlagefarbe.</translation>
    </message>
    <message>
        <source>The face of the disabled state. Click to choose it.</source>
        <translation>Die Fläche im deaktivierten Zustand. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>Give the disabled state a caption colour of its own; unticked, the text colour&apos;s grey half way to the face.</source>
        <translation>Dem deaktivierten Zustand eine eigene Beschriftungsfarbe geben; nicht angekreuzt das Grau der Textfarbe, halb zur Fläche hin.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the disabled state. Click to choose it.</source>
        <translation>Die Farbe der Beschriftung im deaktivierten Zustand. Zum Wählen klicken.</translation>
    </message>
    <message>
        <source>The caption&apos;s contrast with the face in each state as an export draws it; on a face gradient, with the row under the caption it contrasts with least.</source>
        <translation>Der Kontrast der Beschriftung zur Fläche in jedem Zustand, wie ein Export sie zeichnet; bei einem Flächenverlauf mit der Zeile unter der Beschriftung, zu der sie am wenigsten kontrastiert.</translation>
    </message>
    <message>
        <source>Close the Look window; the looks stay as they are set.</source>
        <translation>Das Fenster Aussehen schließen; die Einstellungen bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Shadow right and below</source>
        <translation>Schatten rechts unten</translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation>Schatten links unten</translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation>Schatten links oben</translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation>Schatten rechts oben</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tessaro cannot start: %1</source>
        <translation>Tessaro kann nicht starten: %1</translation>
    </message>
    <message>
        <source>Do you want to SAVE the Button Template.</source>
        <translation>Möchten Sie die Schaltflächenvorlage SPEICHERN?</translation>
    </message>
    <message>
        <source>SAVE BUTTON TEMPLATE</source>
        <translation>SCHALTFLÄCHENVORLAGE SPEICHERN</translation>
    </message>
    <message>
        <source>The button could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation>Die Schaltfläche konnte nicht als „%1“ gespeichert werden: %2.
Keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>SAVE BUTTON</source>
        <translation>SCHALTFLÄCHE SPEICHERN</translation>
    </message>
    <message>
        <source>Button not saved: %1</source>
        <translation>Schaltfläche nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Contrast %1 as drawn</source>
        <translation>Kontrast %1 wie gezeichnet</translation>
    </message>
    <message>
        <source> (%1 set)</source>
        <translation> (%1 eingestellt)</translation>
    </message>
    <message>
        <source> (%1:1 needed)</source>
        <translation> (%1:1 nötig)</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Kontrast %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2 (the memory allowed).</source>
        <translation>„%1“ kann nicht importiert werden: %2 (der erlaubte Speicher).</translation>
    </message>
    <message>
        <source>IMPORT IMAGE</source>
        <translation>BILD IMPORTIEREN</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is not a picture Tessaro can read (bitmap, JPEG, GIF, PNG, icon or cursor), or it is larger than %2 x %2 pixels or than the memory allowed.</source>
        <translation>„%1“ kann nicht importiert werden: Es ist kein Bild, das Tessaro lesen kann (Bitmap, JPEG, GIF, PNG, Symbol oder Mauszeiger), oder es ist größer als %2 × %2 Pixel oder als der erlaubte Speicher.</translation>
    </message>
    <message>
        <source>Imported %1, %2 by %3 pixels</source>
        <translation>%1 importiert, %2 mal %3 Pixel</translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation>NEU AUS VOREINSTELLUNG</translation>
    </message>
    <message>
        <source>New design from the preset %1</source>
        <translation>Neuer Entwurf aus der Voreinstellung %1</translation>
    </message>
    <message>
        <source>The button cannot be drawn: %1.</source>
        <translation>Die Schaltfläche kann nicht gezeichnet werden: %1.</translation>
    </message>
    <message>
        <source>BUTTON SIZE</source>
        <translation>SCHALTFLÄCHENGRÖSSE</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>„%1“: %2.</translation>
    </message>
    <message>
        <source>OPEN SCRIPT FILE</source>
        <translation>SKRIPTDATEI ÖFFNEN</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Script %1 not read: %2</source>
        <translation>Skript %1 nicht gelesen: %2</translation>
    </message>
    <message>
        <source>Script %1: %2</source>
        <translation>Skript %1: %2</translation>
    </message>
    <message>
        <source>line %1 has no comma; it and the lines after it were not read</source>
        <translation>Zeile %1 hat kein Komma; sie und die Zeilen danach wurden nicht gelesen</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Template %1 read up to record %2: %3</source>
        <translation>Vorlage %1 bis Eintrag %2 gelesen: %3</translation>
    </message>
    <message>
        <source>OPEN BUTTON TEMPLATE</source>
        <translation>SCHALTFLÄCHENVORLAGE ÖFFNEN</translation>
    </message>
    <message>
        <source>The template could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation>Die Vorlage konnte nicht als „%1“ gespeichert werden: %2.
Keine Datei wurde geändert.</translation>
    </message>
    <message>
        <source>Template not saved: %1</source>
        <translation>Vorlage nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>BATCH BUTTONS</source>
        <translation>SCHALTFLÄCHEN IM STAPEL</translation>
    </message>
    <message>
        <source>1 button written to %2</source>
        <translation>1 Schaltfläche nach %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 buttons written to %2</source>
        <translation>%1 Schaltflächen nach %2 geschrieben</translation>
    </message>
    <message>
        <source>, %1 not</source>
        <translation>, %1 nicht</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;.</source>
        <translation>%1 in „%2“.</translation>
    </message>
</context>
<context>
    <name>frmTessaro</name>
    <message>
        <source>Bevel Colour</source>
        <translation>Fasenfarbe</translation>
    </message>
    <message>
        <source>Hi-Light Colour</source>
        <translation>Glanzlicht</translation>
    </message>
    <message>
        <source>Shadow Colour</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Backing Colour</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Inlay Colour</source>
        <translation>Einlage</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Fasenbreite</translation>
    </message>
    <message>
        <source>Button Save Name</source>
        <translation>Speichername</translation>
    </message>
    <message>
        <source>Text To Appear On The Button</source>
        <translation>Text auf der Schaltfläche</translation>
    </message>
    <message>
        <source>Button Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Button Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Nudge Text</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Save Current Button As BMP</source>
        <translation>Schaltfläche als BMP speichern</translation>
    </message>
    <message>
        <source>Batch All Buttons from Script File</source>
        <translation>Alle aus dem Skript erzeugen</translation>
    </message>
    <message>
        <source>Rectangle\Square</source>
        <translation>Rechteck/Quadrat</translation>
    </message>
    <message>
        <source>Rounded Ends</source>
        <translation>Runde Enden</translation>
    </message>
    <message>
        <source>Rounded Corners</source>
        <translation>Runde Ecken</translation>
    </message>
    <message>
        <source>Rounded + Rect</source>
        <translation>Rund + eckig</translation>
    </message>
    <message>
        <source>Rectangle Gradient</source>
        <translation>Rechteck-Verlauf</translation>
    </message>
    <message>
        <source>Gradient Bevel</source>
        <translation>Fase mit Verlauf</translation>
    </message>
    <message>
        <source>Smooth Edges</source>
        <translation>Kanten glätten</translation>
    </message>
    <message>
        <source>Auto Width Button</source>
        <translation>Auto-Breite</translation>
    </message>
    <message>
        <source>Auto Height Button</source>
        <translation>Auto-Höhe</translation>
    </message>
    <message>
        <source>  Reverse Colours</source>
        <translation>  Farben tauschen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Open Script File</source>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>Select Font Type</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation>Schattentiefe</translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>   Auto Align Text</source>
        <translation>   Auto-Ausrichtung</translation>
    </message>
    <message>
        <source>Extract Image Colours</source>
        <translation>Bildfarben entnehmen</translation>
    </message>
    <message>
        <source>Import Image/ Logo</source>
        <translation>Bild/Logo importieren</translation>
    </message>
    <message>
        <source>Click on the Colour Type you wish to edit, then DRAG your mouse over the Image, click to select the Colour!</source>
        <translation>Klicken Sie auf die Farbart, die Sie ändern möchten, ZIEHEN Sie dann die Maus über das Bild und klicken Sie, um die Farbe zu wählen!</translation>
    </message>
</context>
</TS>
