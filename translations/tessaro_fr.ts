<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tessaro Info</source>
        <translation>À propos de Tessaro</translation>
    </message>
    <message>
        <source>Button images, pixel for pixel.&lt;br&gt;&lt;br&gt;Made by the Tessaro team.&lt;br&gt;Free software under the MIT licence.</source>
        <translation>Des images de boutons, pixel par pixel.&lt;br&gt;&lt;br&gt;Réalisé par l&apos;équipe Tessaro.&lt;br&gt;Logiciel libre sous licence MIT.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Bevel colour</source>
        <translation>Couleur du biseau</translation>
    </message>
    <message>
        <source>Hi-light colour</source>
        <translation>Couleur du reflet</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Backing colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Inlay colour</source>
        <translation>Couleur de l&apos;incrustation</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text shadow colour</source>
        <translation>Couleur de l&apos;ombre du texte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Taille du biseau</translation>
    </message>
    <message>
        <source>Text to appear on the button</source>
        <translation>Texte à afficher sur le bouton</translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Nudge text left or right</source>
        <translation>Décaler le texte à gauche ou à droite</translation>
    </message>
    <message>
        <source>Nudge text up or down</source>
        <translation>Décaler le texte vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Shadow right and below</source>
        <translation>Ombre en bas à droite</translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation>Ombre en bas à gauche</translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation>Ombre en haut à gauche</translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation>Ombre en haut à droite</translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation>Profondeur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Text To Appear On The Button, script list</source>
        <translation>Texte à afficher sur le bouton, liste du script</translation>
    </message>
    <message>
        <source>Button Save Name, script list</source>
        <translation>Nom d&apos;enregistrement du bouton, liste du script</translation>
    </message>
    <message>
        <source>Imported picture</source>
        <translation>Image importée</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Faire défiler l&apos;image à gauche et à droite</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Faire défiler l&apos;image vers le haut et le bas</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Largeur du contour</translation>
    </message>
    <message>
        <source>Caption shadow blur</source>
        <translation>Flou de l&apos;ombre de la légende</translation>
    </message>
    <message>
        <source>Soft shadow</source>
        <translation>Ombre douce</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Ombre horizontale</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Ombre verticale</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Flou de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow spread</source>
        <translation>Étendue de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow alpha</source>
        <translation>Opacité de l&apos;ombre</translation>
    </message>
    <message>
        <source>Caption contrast as drawn</source>
        <translation>Contraste de la légende tel que dessiné</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Button preview, %1 by %2 pixels</source>
        <translation>Aperçu du bouton, %1 sur %2 pixels</translation>
    </message>
    <message>
        <source>Nudge text up</source>
        <translation>Décaler le texte vers le haut</translation>
    </message>
    <message>
        <source>Nudge text down</source>
        <translation>Décaler le texte vers le bas</translation>
    </message>
    <message>
        <source>Nudge text left</source>
        <translation>Décaler le texte à gauche</translation>
    </message>
    <message>
        <source>Nudge text right</source>
        <translation>Décaler le texte à droite</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>1 button was saved</source>
        <translation>1 bouton a été enregistré</translation>
    </message>
    <message>
        <source>%1 buttons were saved</source>
        <translation>%1 boutons ont été enregistrés</translation>
    </message>
    <message>
        <source>This wiil create %1 buttons using the SCRIPT FILE currently opened and Save them as BMP&apos;s. Before doing so please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth ticked?  Is the Auto AlignText ticked? For more in depth information please read the HELP FILE! Thankyou  </source>
        <translation>Cette opération va créer %1 boutons à partir du FICHIER DE SCRIPT ouvert et les enregistrer en BMP. Avant cela, vérifiez que TOUS LES RÉGLAGES SONT CORRECTS ! « Largeur auto » est-elle cochée ? « Alignement auto » est-il coché ? Pour en savoir plus, lisez l&apos;AIDE. Merci !</translation>
    </message>
    <message>
        <source>1 button could not be saved in &quot;%1&quot;:
</source>
        <translation>1 bouton n&apos;a pas pu être enregistré dans « %1 » :
</translation>
    </message>
    <message>
        <source>%1 buttons could not be saved in &quot;%2&quot;:
</source>
        <translation>%1 boutons n&apos;ont pas pu être enregistrés dans « %2 » :
</translation>
    </message>
    <message>
        <source>
row %1, &quot;%2&quot;: %3</source>
        <translation>
ligne %1, « %2 » : %3</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
… et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>PROCESSING please wait.... Thankyou!</source>
        <translation>TRAITEMENT en cours, veuillez patienter… Merci !</translation>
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
        <translation>survol</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>enfoncé</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export for Web</source>
        <translation>Exporter pour le Web</translation>
    </message>
    <message>
        <source>The files each button is written as; PNG, SVG and CSS writes the same set three ways</source>
        <translation>Les fichiers écrits pour chaque bouton ; PNG, SVG et CSS écrit le même ensemble de trois façons</translation>
    </message>
    <message>
        <source>The backing around the button&apos;s shape left transparent (PNG, WebP and SVG only)</source>
        <translation>Le fond autour de la forme du bouton reste transparent (PNG, WebP et SVG seulement)</translation>
    </message>
    <message>
        <source>Curved edges drawn with partial coverage in the exact colours, without smoothing&apos;s blur</source>
        <translation>Bords courbes dessinés avec une couverture partielle dans les couleurs exactes, sans le flou du lissage</translation>
    </message>
    <message>
        <source>WebP and JPG: lossy at this quality from 1 to 100; Default writes WebP lossless and JPG at 75</source>
        <translation>WebP et JPG : avec perte à cette qualité, de 1 à 100 ; Par défaut écrit le WebP sans perte et le JPG à 75</translation>
    </message>
    <message>
        <source>PNG: the smallest file the writer can make, trying every layout and filter (slower)</source>
        <translation>PNG : le plus petit fichier possible, en essayant chaque disposition et chaque filtre (plus lent)</translation>
    </message>
    <message>
        <source>Each image at its own size (home.png)</source>
        <translation>Chaque image à sa propre taille (home.png)</translation>
    </message>
    <message>
        <source>Each image at twice its size, for screens of pixel ratio 2 (home@2x.png)</source>
        <translation>Chaque image au double de sa taille, pour les écrans de densité 2 (home@2x.png)</translation>
    </message>
    <message>
        <source>Each image at three times its size (home@3x.png)</source>
        <translation>Chaque image au triple de sa taille (home@3x.png)</translation>
    </message>
    <message>
        <source>Each image at four times its size (home@4x.png)</source>
        <translation>Chaque image au quadruple de sa taille (home@4x.png)</translation>
    </message>
    <message>
        <source>The button as it rests (home.png)</source>
        <translation>Le bouton au repos (home.png)</translation>
    </message>
    <message>
        <source>The button under the pointer (home-hover.png)</source>
        <translation>Le bouton sous le pointeur (home-hover.png)</translation>
    </message>
    <message>
        <source>The button while held down (home-pressed.png)</source>
        <translation>Le bouton pendant qu&apos;il est enfoncé (home-pressed.png)</translation>
    </message>
    <message>
        <source>The button when it cannot be used (home-disabled.png)</source>
        <translation>Le bouton quand il est inutilisable (home-disabled.png)</translation>
    </message>
    <message>
        <source>The button in the window, written under the name beside it</source>
        <translation>Le bouton de la fenêtre, écrit sous le nom à côté</translation>
    </message>
    <message>
        <source>The current button&apos;s file name, without an extension</source>
        <translation>Le nom de fichier du bouton actuel, sans extension</translation>
    </message>
    <message>
        <source>One button for each row of the loaded script, named by its save name</source>
        <translation>Un bouton pour chaque ligne du script chargé, nommé d&apos;après son nom d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Every row&apos;s button as wide and as high as the largest caption needs, so that a navigation bar lines up (every row only)</source>
        <translation>Le bouton de chaque ligne aussi large et haut que l&apos;exige la plus grande légende, pour aligner une barre de navigation (chaque ligne seulement)</translation>
    </message>
    <message>
        <source>Also index.html and buttons.css: the buttons working in a page, with the CSS to copy</source>
        <translation>Aussi index.html et buttons.css : les boutons en action dans une page, avec le CSS à copier</translation>
    </message>
    <message>
        <source>Also one sheet of every image a format and scale (buttons.png), with buttons.css showing each button&apos;s state from it</source>
        <translation>Aussi une planche de toutes les images par format et échelle (buttons.png), d&apos;où buttons.css tire l&apos;état de chaque bouton</translation>
    </message>
    <message>
        <source>CSS buttons: each one a link (&lt;a&gt;) or a &lt;button&gt;</source>
        <translation>Boutons CSS : chacun un lien (&lt;a&gt;) ou un &lt;button&gt;</translation>
    </message>
    <message>
        <source>A UTF-8 file of lines savename,URL giving each button its address; empty: each links to #its-name</source>
        <translation>Un fichier UTF-8 de lignes nom,URL donnant son adresse à chaque bouton ; vide : chacun renvoie à #son-nom</translation>
    </message>
    <message>
        <source>Choose the links file</source>
        <translation>Choisir le fichier de liens</translation>
    </message>
    <message>
        <source>The language of the captions in the pages and SVGs, as a tag such as en or pt-BR</source>
        <translation>La langue des légendes dans les pages et les SVG, sous forme de code comme fr ou pt-BR</translation>
    </message>
    <message>
        <source>The folder the files are written into (made when missing)</source>
        <translation>Le dossier où les fichiers sont écrits (créé s&apos;il manque)</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Write the files</source>
        <translation>Écrire les fichiers</translation>
    </message>
    <message>
        <source>Close without exporting; the choices are not kept</source>
        <translation>Fermer sans exporter ; les choix ne sont pas conservés</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG, SVG and CSS</source>
        <translation>PNG, SVG et CSS</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>&amp;Transparent backing (PNG, WebP and SVG)</source>
        <translation>Fond &amp;transparent (PNG, WebP et SVG)</translation>
    </message>
    <message>
        <source>&amp;Anti-aliased edges</source>
        <translation>Bords &amp;anticrénelés</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&amp;Quality (WebP, JPG):</source>
        <translation>&amp;Qualité (WebP, JPG) :</translation>
    </message>
    <message>
        <source>&amp;Smaller PNGs (slower)</source>
        <translation>PNG plus &amp;petits (plus lent)</translation>
    </message>
    <message>
        <source>Scales:</source>
        <translation>Échelles :</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>États :</translation>
    </message>
    <message>
        <source>The &amp;current button, named:</source>
        <translation>Le &amp;bouton actuel, nommé :</translation>
    </message>
    <message>
        <source>Buttons:</source>
        <translation>Boutons :</translation>
    </message>
    <message>
        <source>&amp;Every row of the loaded script (%1 rows)</source>
        <translation>&amp;Chaque ligne du script chargé (%1 lignes)</translation>
    </message>
    <message>
        <source>&amp;Uniform width: every row as wide as the largest</source>
        <translation>Largeur &amp;uniforme : chaque ligne aussi large que la plus grande</translation>
    </message>
    <message>
        <source>Also write a &amp;page that shows them (index.html, buttons.css)</source>
        <translation>Écrire aussi une pa&amp;ge qui les montre (index.html, buttons.css)</translation>
    </message>
    <message>
        <source>Also write a sprite s&amp;heet of every image (buttons.png)</source>
        <translation>Écrire aussi une planche de &amp;sprites de toutes les images (buttons.png)</translation>
    </message>
    <message>
        <source>Link (&lt;a&gt;)</source>
        <translation>Lien (&lt;a&gt;)</translation>
    </message>
    <message>
        <source>Button (&lt;button&gt;)</source>
        <translation>Bouton (&lt;button&gt;)</translation>
    </message>
    <message>
        <source>CSS ele&amp;ment:</source>
        <translation>Élé&amp;ment CSS :</translation>
    </message>
    <message>
        <source>none: each button links to #its-name</source>
        <translation>aucun : chaque bouton renvoie à #son-nom</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Parcou&amp;rir…</translation>
    </message>
    <message>
        <source>&amp;Links file:</source>
        <translation>Fichier de &amp;liens :</translation>
    </message>
    <message>
        <source>Links file</source>
        <translation>Fichier de liens</translation>
    </message>
    <message>
        <source>Links (*.txt *.csv);;All files (*)</source>
        <translation>Liens (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>La&amp;ngue :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Parcour&amp;ir…</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>D&amp;ossier :</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exporter dans</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>the page: %1</source>
        <translation>la page : %1</translation>
    </message>
    <message>
        <source>the set could not be put in place: %1</source>
        <translation>l&apos;ensemble n&apos;a pas pu être mis en place : %1</translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 buttons; every file written is whole.

</source>
        <translation>L&apos;export a été annulé après %1 boutons sur %2 ; chaque fichier écrit est complet.

</translation>
    </message>
    <message>
        <source>No file was written in &quot;%1&quot;.</source>
        <translation>Aucun fichier n&apos;a été écrit dans « %1 ».</translation>
    </message>
    <message>
        <source>1 image</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>, with %1</source>
        <translation>, avec %1</translation>
    </message>
    <message>
        <source>1 file was written in &quot;%1&quot;: %2%3.</source>
        <translation>1 fichier a été écrit dans « %1 » : %2%3.</translation>
    </message>
    <message>
        <source>%1 files were written in &quot;%2&quot;: %3%4.</source>
        <translation>%1 fichiers ont été écrits dans « %2 » : %3%4.</translation>
    </message>
    <message>
        <source>

These were not written:
</source>
        <translation>

Ceux-ci n&apos;ont pas été écrits :
</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
… et %1 de plus.</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show the folder in the file manager</source>
        <translation>Afficher le dossier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Exporting %1 buttons into &quot;%2&quot;...</source>
        <translation>Export de %1 boutons dans « %2 »…</translation>
    </message>
    <message>
        <source>the links file &quot;%1&quot;: %2; nothing was written</source>
        <translation>le fichier de liens « %1 » : %2 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>The links file names &quot;%1&quot;, which no button saves.</source>
        <translation>Le fichier de liens nomme « %1 », qu&apos;aucun bouton n&apos;enregistre.</translation>
    </message>
    <message>
        <source>1 file written to %1</source>
        <translation>1 fichier écrit dans %1</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 fichiers écrits dans %2</translation>
    </message>
    <message>
        <source> (cancelled)</source>
        <translation> (annulé)</translation>
    </message>
    <message>
        <source>Name of the current button</source>
        <translation>Nom du bouton actuel</translation>
    </message>
    <message>
        <source>Browse for the links file</source>
        <translation>Parcourir pour le fichier de liens</translation>
    </message>
    <message>
        <source>Browse for the folder</source>
        <translation>Parcourir pour le dossier</translation>
    </message>
    <message>
        <source>CSS buttons: sized by their caption, growing with any caption and text size, or each the image&apos;s exact box</source>
        <translation>Boutons CSS : dimensionnés par leur légende, grandissant avec toute légende et toute taille de texte, ou chacun exactement au cadre de l&apos;image</translation>
    </message>
    <message>
        <source>Sized by the caption (fluid)</source>
        <translation>Selon la légende (fluide)</translation>
    </message>
    <message>
        <source>The image&apos;s exact box</source>
        <translation>Le cadre exact de l&apos;image</translation>
    </message>
    <message>
        <source>CSS si&amp;ze:</source>
        <translation>Taill&amp;e CSS :</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>line %1 is empty: the line after it was not read</source>
        <translation>la ligne %1 est vide : la ligne suivante n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>line %1 is empty: the %2 lines after it were not read</source>
        <translation>la ligne %1 est vide : les %2 lignes suivantes n&apos;ont pas été lues</translation>
    </message>
    <message>
        <source>1 row was read</source>
        <translation>1 ligne a été lue</translation>
    </message>
    <message>
        <source>%1 rows were read</source>
        <translation>%1 lignes ont été lues</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a template Tessaro can read (%2).</source>
        <translation>« %1 » n&apos;est pas un modèle que Tessaro sait lire (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read, with these warnings:</source>
        <translation>« %1 » a été lu, avec ces avertissements :</translation>
    </message>
    <message>
        <source>
record %1: %2</source>
        <translation>
enregistrement %1 : %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file tessaro.html was not found in share/tessaro/help.</source>
        <translation>Le fichier d&apos;aide tessaro.html est introuvable dans share/tessaro/help.</translation>
    </message>
    <message>
        <source>Tessaro Help</source>
        <translation>Aide de Tessaro</translation>
    </message>
    <message>
        <source>This help is in English.</source>
        <translation>Cette aide n&apos;existe qu&apos;en anglais.</translation>
    </message>
</context>
<context>
    <name>ImageFrame</name>
    <message>
        <source>Cross-hair outside the picture.</source>
        <translation>Réticule hors de l&apos;image.</translation>
    </message>
    <message>
        <source>Cross-hair at %1, %2: %3, red %4, green %5, blue %6.</source>
        <translation>Réticule en %1, %2 : %3, rouge %4, vert %5, bleu %6.</translation>
    </message>
    <message>
        <source>Colour slot picked into</source>
        <translation>Emplacement qui reçoit la couleur prélevée</translation>
    </message>
    <message>
        <source>Picked colour, hexadecimal</source>
        <translation>Couleur prélevée, hexadécimal</translation>
    </message>
    <message>
        <source>Picked colour, red, green and blue</source>
        <translation>Couleur prélevée, rouge, vert et bleu</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Couleur prélevée</translation>
    </message>
</context>
<context>
    <name>LookDialog</name>
    <message>
        <source>Hover</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Enfoncé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Edge and face</source>
        <translation>Bord et face</translation>
    </message>
    <message>
        <source>Bevel size</source>
        <translation>Taille du biseau</translation>
    </message>
    <message>
        <source>Corner &amp;radius:</source>
        <translation>&amp;Rayon des coins :</translation>
    </message>
    <message>
        <source>Out&amp;line:</source>
        <translation>Co&amp;ntour :</translation>
    </message>
    <message>
        <source>Face &amp;gradient to</source>
        <translation>&amp;Dégradé de la face vers</translation>
    </message>
    <message>
        <source>Caption shadow bl&amp;ur:</source>
        <translation>Flo&amp;u de l&apos;ombre de la légende :</translation>
    </message>
    <message>
        <source>Soft &amp;shadow</source>
        <translation>&amp;Ombre douce</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Horizontal :</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>&amp;Vertical :</translation>
    </message>
    <message>
        <source>&amp;Blur:</source>
        <translation>F&amp;lou :</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>É&amp;tendue :</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Alp&amp;ha:</source>
        <translation>O&amp;pacité :</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>%1 : face</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>%1 : légende</translation>
    </message>
    <message>
        <source>As exported</source>
        <translation>Tel qu&apos;exporté</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Couleur « %1 »</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation>impossible à dessiner</translation>
    </message>
    <message>
        <source>The button %1, as exported</source>
        <translation>Le bouton (%1), tel qu&apos;exporté</translation>
    </message>
    <message>
        <source>Caption contrast as drawn: </source>
        <translation>Contraste de la légende tel que dessiné : </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Tessaro Version 1.0</source>
        <translation>Tessaro version 1.0</translation>
    </message>
    <message>
        <source>by the Tessaro team</source>
        <translation>par l&apos;équipe Tessaro</translation>
    </message>
    <message>
        <source>Button Settings</source>
        <translation>Réglages du bouton</translation>
    </message>
    <message>
        <source>Text Settings</source>
        <translation>Réglages du texte</translation>
    </message>
    <message>
        <source>Extract Colours From Image</source>
        <translation>Extraire les couleurs d&apos;une image</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Look…</source>
        <translation>A&amp;spect…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New from &amp;Preset…</source>
        <translation>Nouveau depuis un &amp;préréglage…</translation>
    </message>
    <message>
        <source>&amp;OpenTemplate…</source>
        <translation>&amp;Ouvrir un modèle…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Open S&amp;cript File…</source>
        <translation>Ouvrir un &amp;script…</translation>
    </message>
    <message>
        <source>&amp;Save Template…</source>
        <translation>&amp;Enregistrer le modèle…</translation>
    </message>
    <message>
        <source>Save Template &amp;As…</source>
        <translation>Enregistrer le modèle so&amp;us…</translation>
    </message>
    <message>
        <source>Save As Bit&amp;map…</source>
        <translation>Enregistrer en &amp;bitmap…</translation>
    </message>
    <message>
        <source>&amp;Batch Buttons</source>
        <translation>Boutons en &amp;lot</translation>
    </message>
    <message>
        <source>&amp;Export for Web…</source>
        <translation>E&amp;xporter pour le Web…</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Tessaro</source>
        <translation>À propos de &amp;Tessaro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Anti-aliased Preview</source>
        <translation>Aperçu &amp;lissé</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Picture Viewer</source>
        <translation>&amp;Visionneuse d&apos;image</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Open %1 in the file manager.</source>
        <translation>Ouvrir %1 dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Fit (%1 %)</source>
        <translation>Ajuster (%1 %)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preview of the button, %1 by %2 pixels, at %3</source>
        <translation>Aperçu du bouton, %1 sur %2 pixels, à %3</translation>
    </message>
    <message>
        <source>Shown at %1.</source>
        <translation>Affiché à %1.</translation>
    </message>
</context>
<context>
    <name>PresetGallery</name>
    <message>
        <source>New from Preset</source>
        <translation>Nouveau depuis un préréglage</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Préréglages :</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>The presets, drawn as an anti-aliased export draws them. Arrows move between them, typing a name goes to it, Enter opens the one chosen.</source>
        <translation>Les préréglages, dessinés comme les dessine un export anticrénelé. Les flèches passent de l&apos;un à l&apos;autre, taper un nom y mène, Entrée ouvre celui choisi.</translation>
    </message>
    <message>
        <source>%1 cannot be drawn: %2</source>
        <translation>%1 ne peut pas être dessiné : %2</translation>
    </message>
    <message>
        <source>Start a new design from the chosen preset.</source>
        <translation>Commencer un nouveau dessin à partir du préréglage choisi.</translation>
    </message>
    <message>
        <source>Keep the design as it is.</source>
        <translation>Garder le dessin tel quel.</translation>
    </message>
    <message>
        <source>There are no presets to start from: %1.</source>
        <translation>Il n&apos;y a aucun préréglage de départ : %1.</translation>
    </message>
    <message>
        <source>the index lists none</source>
        <translation>l&apos;index n&apos;en liste aucun</translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation>NOUVEAU DEPUIS UN PRÉRÉGLAGE</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Button %1 of %2</source>
        <translation>Bouton %1 sur %2</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Button Templates</source>
        <translation>Modèles de boutons</translation>
    </message>
    <message>
        <source>Script Files</source>
        <translation>Fichiers de script</translation>
    </message>
    <message>
        <source>Button Bitmap Files</source>
        <translation>Bitmaps de boutons</translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation>Fichiers bitmap</translation>
    </message>
    <message>
        <source>Jpeg Files</source>
        <translation>Fichiers JPEG</translation>
    </message>
    <message>
        <source>Gif Files</source>
        <translation>Fichiers GIF</translation>
    </message>
    <message>
        <source>Icon Files</source>
        <translation>Fichiers d&apos;icône</translation>
    </message>
    <message>
        <source>Cursor Files</source>
        <translation>Fichiers de curseur</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>Rectangle or square. Choosing a shape also sets the Bevel Size to suit it.</source>
        <translation>Rectangle ou carré. Choisir une forme règle aussi la taille du biseau en conséquence.</translation>
    </message>
    <message>
        <source>Rounded ends: each short side a half circle. Choosing a shape also sets the Bevel Size.</source>
        <translation>Extrémités arrondies : chaque petit côté en demi-cercle. Choisir une forme règle aussi la taille du biseau.</translation>
    </message>
    <message>
        <source>Rounded corners, as round as the bevel is wide. Choosing a shape also sets the Bevel Size.</source>
        <translation>Coins arrondis, aussi ronds que le biseau est large. Choisir une forme règle aussi la taille du biseau.</translation>
    </message>
    <message>
        <source>Rounded on the left, square on the right. Choosing a shape also sets the Bevel Size.</source>
        <translation>Arrondi à gauche, carré à droite. Choisir une forme règle aussi la taille du biseau.</translation>
    </message>
    <message>
        <source>A face shaded from side to side. Its bevel follows the width while Auto Width Button is ticked.</source>
        <translation>Une face ombrée d&apos;un côté à l&apos;autre. Son biseau suit la largeur tant que Largeur auto est cochée.</translation>
    </message>
    <message>
        <source>Shade each bevel ring from the hi-light and shadow colours towards the bevel colour; unticked, each side of the bevel is one colour.</source>
        <translation>Ombrer chaque anneau du biseau des couleurs du reflet et de l&apos;ombre vers la couleur du biseau ; décoché, chaque côté du biseau est d&apos;une seule couleur.</translation>
    </message>
    <message>
        <source>Smooth the button&apos;s edges after it is drawn. Any key pressed in the caption box unticks it; opening a template sets it as the template says.</source>
        <translation>Lisser les bords du bouton une fois dessiné. Toute touche frappée dans la zone de légende le décoche ; ouvrir un modèle le règle comme le dit le modèle.</translation>
    </message>
    <message>
        <source>Fit the width to the caption (the Width box shows the result). Reading a script ticks it.</source>
        <translation>Ajuster la largeur à la légende (la zone Largeur affiche le résultat). Lire un script la coche.</translation>
    </message>
    <message>
        <source>Fit the height to the caption (the Height box shows the result).</source>
        <translation>Ajuster la hauteur à la légende (la zone Hauteur affiche le résultat).</translation>
    </message>
    <message>
        <source>The button&apos;s width in pixels; typed in while Auto Width Button is unticked.</source>
        <translation>La largeur du bouton en pixels ; à saisir quand Largeur auto est décochée.</translation>
    </message>
    <message>
        <source>The button&apos;s height in pixels; typed in while Auto Height Button is unticked.</source>
        <translation>La hauteur du bouton en pixels ; à saisir quand Hauteur auto est décochée.</translation>
    </message>
    <message>
        <source>The bevel&apos;s width in pixels: one ring a pixel. With Auto Width, a wider bevel makes a wider button.</source>
        <translation>La largeur du biseau en pixels : un anneau par pixel. Avec Largeur auto, un biseau plus large donne un bouton plus large.</translation>
    </message>
    <message>
        <source>The bevel colour: the innermost bevel ring, and the whole face of Rectangle Gradient. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur du biseau : l&apos;anneau le plus intérieur du biseau, et toute la face de Rectangle dégradé. Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>The hi-light colour: the outer edge of the lit top and left sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur du reflet : le bord extérieur des côtés haut et gauche éclairés. Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>The shadow colour: the outer edge of the shaded bottom and right sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur de l&apos;ombre : le bord extérieur des côtés bas et droit ombrés. Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>The backing colour around the button&apos;s shape (transparent in a transparent export). Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur du fond autour de la forme du bouton (transparente dans un export transparent). Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>The inlay colour: the face inside the bevel. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur de l&apos;incrustation : la face à l&apos;intérieur du biseau. Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>Swap the hi-light and shadow colours, so the button looks pressed in. Templates do not keep it.</source>
        <translation>Échanger les couleurs du reflet et de l&apos;ombre, pour que le bouton paraisse enfoncé. Les modèles ne le conservent pas.</translation>
    </message>
    <message>
        <source>Save the design as a template file (.but). Ctrl+S.</source>
        <translation>Enregistrer le dessin comme fichier modèle (.but). Ctrl+S.</translation>
    </message>
    <message>
        <source>Open a template file and show its design. Ctrl+O.</source>
        <translation>Ouvrir un fichier modèle et afficher son dessin. Ctrl+O.</translation>
    </message>
    <message>
        <source>Read a script of save names and captions into the two lists. It ticks Auto Width Button and Auto Align Text.</source>
        <translation>Lire un script de noms d&apos;enregistrement et de légendes dans les deux listes. Cela coche Largeur auto et Alignement auto.</translation>
    </message>
    <message>
        <source>The caption; Enter starts a new line. Any key pressed here unticks Smooth Edges.</source>
        <translation>La légende ; Entrée commence une nouvelle ligne. Toute touche frappée ici décoche Lisser les bords.</translation>
    </message>
    <message>
        <source>Choose the caption&apos;s font, size and style.</source>
        <translation>Choisir la police, la taille et le style de la légende.</translation>
    </message>
    <message>
        <source>Nudge the caption left or right by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation>Décaler la légende à gauche ou à droite du pas. Décaler décoche Alignement auto.</translation>
    </message>
    <message>
        <source>Nudge the caption up or down by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation>Décaler la légende vers le haut ou le bas du pas. Décaler décoche Alignement auto.</translation>
    </message>
    <message>
        <source>How many pixels each nudge moves the caption.</source>
        <translation>De combien de pixels chaque décalage déplace la légende.</translation>
    </message>
    <message>
        <source>Centre the caption and its drop shadow on the button. Nudging the caption unticks it.</source>
        <translation>Centrer la légende et son ombre portée sur le bouton. Décaler la légende le décoche.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur de la légende. Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>The colour of the caption&apos;s drop shadow. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>La couleur de l&apos;ombre portée de la légende. Cliquez pour la choisir ; si Extraire les couleurs est coché, un clic en fait la case où va une couleur prélevée.</translation>
    </message>
    <message>
        <source>How far the caption&apos;s drop shadow falls, in pixels.</source>
        <translation>La distance de l&apos;ombre portée de la légende, en pixels.</translation>
    </message>
    <message>
        <source>The captions of the script read. Click one to put it on the button.</source>
        <translation>Les légendes du script lu. Cliquez sur l&apos;une pour la mettre sur le bouton.</translation>
    </message>
    <message>
        <source>The save names of the script read, one for each caption.</source>
        <translation>Les noms d&apos;enregistrement du script lu, un par légende.</translation>
    </message>
    <message>
        <source>Save the button as a bitmap under a name you choose.</source>
        <translation>Enregistrer le bouton en bitmap sous le nom de votre choix.</translation>
    </message>
    <message>
        <source>Save one bitmap for every line of the script read, named by its save name, in the Batched_Bmps folder.</source>
        <translation>Enregistrer un bitmap pour chaque ligne du script lu, nommé d&apos;après son nom d&apos;enregistrement, dans le dossier Batched_Bmps.</translation>
    </message>
    <message>
        <source>While ticked, a click in the picture gives the colour under the pointer to the colour slot named above it.</source>
        <translation>Tant que c&apos;est coché, un clic dans l&apos;image donne la couleur sous le pointeur à la case de couleur nommée au-dessus.</translation>
    </message>
    <message>
        <source>Import a picture or logo to pick colours from.</source>
        <translation>Importer une image ou un logo où prélever des couleurs.</translation>
    </message>
    <message>
        <source>The imported picture. With Extract Image Colours ticked, click to pick a colour. View &gt; Picture Viewer, or Ctrl and the wheel, zooms it.</source>
        <translation>L&apos;image importée. Si Extraire les couleurs est coché, cliquez pour prélever une couleur. Affichage &gt; Visionneuse d&apos;image, ou Ctrl et la molette, la zoome.</translation>
    </message>
    <message>
        <source>The button as it will be saved, on its backing colour. Point at it to see the colour under the pointer. View &gt; Zoom In and Zoom Out (Ctrl++, Ctrl+-), or Ctrl and the wheel, show it larger.</source>
        <translation>Le bouton tel qu&apos;il sera enregistré, sur sa couleur de fond. Pointez-le pour voir la couleur sous le pointeur. Affichage &gt; Zoom avant et Zoom arrière (Ctrl++, Ctrl+-), ou Ctrl et la molette, l&apos;agrandissent.</translation>
    </message>
    <message>
        <source>Open the folder the last files were written into, in the file manager.</source>
        <translation>Ouvrir dans le gestionnaire de fichiers le dossier où les derniers fichiers ont été écrits.</translation>
    </message>
    <message>
        <source>Scroll the imported picture left and right.</source>
        <translation>Faire défiler l&apos;image importée à gauche et à droite.</translation>
    </message>
    <message>
        <source>Scroll the imported picture up and down.</source>
        <translation>Faire défiler l&apos;image importée vers le haut et le bas.</translation>
    </message>
    <message>
        <source>The corner radius of Rounded Corners in pixels: bevel ring i is rounded at the radius less i. Bevel size: as round as the bevel is wide.</source>
        <translation>Le rayon des coins de Coins arrondis en pixels : l&apos;anneau i du biseau est arrondi au rayon moins i. Taille du biseau : aussi rond que le biseau est large.</translation>
    </message>
    <message>
        <source>An outline this many pixels wide around the bevel, inside the button&apos;s box and following its shape. Auto Width and Auto Height grow the button by twice it.</source>
        <translation>Un contour de cette largeur en pixels autour du biseau, à l&apos;intérieur du cadre du bouton et suivant sa forme. Largeur auto et Hauteur auto agrandissent le bouton du double.</translation>
    </message>
    <message>
        <source>The outline&apos;s colour. Click to choose it.</source>
        <translation>La couleur du contour. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Run the face from the inlay colour at its top to another colour at its bottom; unticked, the face is one colour.</source>
        <translation>Faire passer la face de la couleur d&apos;incrustation en haut à une autre couleur en bas ; décoché, la face est d&apos;une seule couleur.</translation>
    </message>
    <message>
        <source>The colour at the bottom of the face. Click to choose it.</source>
        <translation>La couleur au bas de la face. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Blur the caption&apos;s drop shadow over this many pixels; 0 draws it as a hard copy.</source>
        <translation>Flouter l&apos;ombre portée de la légende sur ce nombre de pixels ; 0 la dessine comme une copie nette.</translation>
    </message>
    <message>
        <source>A soft shadow of the button&apos;s shape. The image grows by the room the shadow needs; the button keeps its size.</source>
        <translation>Une ombre douce de la forme du bouton. L&apos;image s&apos;agrandit de la place dont l&apos;ombre a besoin ; le bouton garde sa taille.</translation>
    </message>
    <message>
        <source>How far the shadow falls to the right, in pixels (below 0: to the left).</source>
        <translation>La distance de l&apos;ombre vers la droite, en pixels (sous 0 : vers la gauche).</translation>
    </message>
    <message>
        <source>How far the shadow falls down, in pixels (below 0: up).</source>
        <translation>La distance de l&apos;ombre vers le bas, en pixels (sous 0 : vers le haut).</translation>
    </message>
    <message>
        <source>Over how many pixels the shadow&apos;s edge fades.</source>
        <translation>Sur combien de pixels le bord de l&apos;ombre s&apos;estompe.</translation>
    </message>
    <message>
        <source>How much larger than the button the shadow is, in pixels (below 0: smaller).</source>
        <translation>De combien l&apos;ombre dépasse le bouton, en pixels (sous 0 : plus petite).</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour. Click to choose it.</source>
        <translation>La couleur de l&apos;ombre. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>How solid the shadow is, from 0 (clear) to 255 (opaque).</source>
        <translation>L&apos;opacité de l&apos;ombre, de 0 (transparente) à 255 (opaque).</translation>
    </message>
    <message>
        <source>Give the hover state a face colour of its own; unticked, the inlay colour is lightened or darkened for it.</source>
        <translation>Donner à l&apos;état de survol sa propre couleur de face ; décoché, la couleur d&apos;incrustation est éclaircie ou assombrie pour lui.</translation>
    </message>
    <message>
        <source>The face of the hover state. Click to choose it.</source>
        <translation>La face de l&apos;état de survol. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Give the hover state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation>Donner à l&apos;état de survol sa propre couleur de légende ; décoché, il garde la couleur du texte.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the hover state. Click to choose it.</source>
        <translation>La couleur de la légende à l&apos;état de survol. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Give the pressed state a face colour of its own; unticked, it keeps the inlay colour.</source>
        <translation>Donner à l&apos;état enfoncé sa propre couleur de face ; décoché, il garde la couleur d&apos;incrustation.</translation>
    </message>
    <message>
        <source>The face of the pressed state. Click to choose it.</source>
        <translation>La face de l&apos;état enfoncé. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Give the pressed state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation>Donner à l&apos;état enfoncé sa propre couleur de légende ; décoché, il garde la couleur du texte.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the pressed state. Click to choose it.</source>
        <translation>La couleur de la légende à l&apos;état enfoncé. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Give the disabled state a face colour of its own; unticked, it is the inlay colour&apos;s grey.</source>
        <translation>Donner à l&apos;état désactivé sa propre couleur de face ; décoché, c&apos;est le gris de la couleur d&apos;incrustation.</translation>
    </message>
    <message>
        <source>The face of the disabled state. Click to choose it.</source>
        <translation>La face de l&apos;état désactivé. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>Give the disabled state a caption colour of its own; unticked, the text colour&apos;s grey half way to the face.</source>
        <translation>Donner à l&apos;état désactivé sa propre couleur de légende ; décoché, le gris de la couleur du texte, à mi-chemin de la face.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the disabled state. Click to choose it.</source>
        <translation>La couleur de la légende à l&apos;état désactivé. Cliquez pour la choisir.</translation>
    </message>
    <message>
        <source>The caption&apos;s contrast with the face in each state as an export draws it; on a face gradient, with the row under the caption it contrasts with least.</source>
        <translation>Le contraste de la légende avec la face dans chaque état, tel qu&apos;un export les dessine ; sur un dégradé, avec la ligne sous la légende avec laquelle elle contraste le moins.</translation>
    </message>
    <message>
        <source>Close the Look window; the looks stay as they are set.</source>
        <translation>Fermer la fenêtre Aspect ; les réglages restent tels quels.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Shadow right and below</source>
        <translation>Ombre en bas à droite</translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation>Ombre en bas à gauche</translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation>Ombre en haut à gauche</translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation>Ombre en haut à droite</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tessaro cannot start: %1</source>
        <translation>Tessaro ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>Do you want to SAVE the Button Template.</source>
        <translation>Voulez-vous ENREGISTRER le modèle de bouton ?</translation>
    </message>
    <message>
        <source>SAVE BUTTON TEMPLATE</source>
        <translation>ENREGISTRER LE MODÈLE DE BOUTON</translation>
    </message>
    <message>
        <source>The button could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation>Le bouton n&apos;a pas pu être enregistré sous « %1 » : %2.
Aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>SAVE BUTTON</source>
        <translation>ENREGISTRER LE BOUTON</translation>
    </message>
    <message>
        <source>Button not saved: %1</source>
        <translation>Bouton non enregistré : %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Contrast %1 as drawn</source>
        <translation>Contraste %1 tel que dessiné</translation>
    </message>
    <message>
        <source> (%1 set)</source>
        <translation> (%1 réglé)</translation>
    </message>
    <message>
        <source> (%1:1 needed)</source>
        <translation> (%1:1 requis)</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2 (the memory allowed).</source>
        <translation>« %1 » ne peut pas être importé : %2 (la mémoire permise).</translation>
    </message>
    <message>
        <source>IMPORT IMAGE</source>
        <translation>IMPORTER UNE IMAGE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is not a picture Tessaro can read (bitmap, JPEG, GIF, PNG, icon or cursor), or it is larger than %2 x %2 pixels or than the memory allowed.</source>
        <translation>« %1 » ne peut pas être importé : ce n&apos;est pas une image que Tessaro sait lire (bitmap, JPEG, GIF, PNG, icône ou curseur), ou elle dépasse %2 × %2 pixels ou la mémoire permise.</translation>
    </message>
    <message>
        <source>Imported %1, %2 by %3 pixels</source>
        <translation>%1 importé, %2 sur %3 pixels</translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation>NOUVEAU DEPUIS UN PRÉRÉGLAGE</translation>
    </message>
    <message>
        <source>New design from the preset %1</source>
        <translation>Nouveau dessin depuis le préréglage %1</translation>
    </message>
    <message>
        <source>The button cannot be drawn: %1.</source>
        <translation>Le bouton ne peut pas être dessiné : %1.</translation>
    </message>
    <message>
        <source>BUTTON SIZE</source>
        <translation>TAILLE DU BOUTON</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>« %1 » : %2.</translation>
    </message>
    <message>
        <source>OPEN SCRIPT FILE</source>
        <translation>OUVRIR UN SCRIPT</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Script %1 not read: %2</source>
        <translation>Script %1 non lu : %2</translation>
    </message>
    <message>
        <source>Script %1: %2</source>
        <translation>Script %1 : %2</translation>
    </message>
    <message>
        <source>line %1 has no comma; it and the lines after it were not read</source>
        <translation>la ligne %1 n&apos;a pas de virgule ; elle et les lignes suivantes n&apos;ont pas été lues</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Template %1 read up to record %2: %3</source>
        <translation>Modèle %1 lu jusqu&apos;à l&apos;enregistrement %2 : %3</translation>
    </message>
    <message>
        <source>OPEN BUTTON TEMPLATE</source>
        <translation>OUVRIR UN MODÈLE DE BOUTON</translation>
    </message>
    <message>
        <source>The template could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation>Le modèle n&apos;a pas pu être enregistré sous « %1 » : %2.
Aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Template not saved: %1</source>
        <translation>Modèle non enregistré : %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>BATCH BUTTONS</source>
        <translation>BOUTONS EN LOT</translation>
    </message>
    <message>
        <source>1 button written to %2</source>
        <translation>1 bouton écrit dans %2</translation>
    </message>
    <message>
        <source>%1 buttons written to %2</source>
        <translation>%1 boutons écrits dans %2</translation>
    </message>
    <message>
        <source>, %1 not</source>
        <translation>, %1 non</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;.</source>
        <translation>%1 dans « %2 ».</translation>
    </message>
</context>
<context>
    <name>frmTessaro</name>
    <message>
        <source>Bevel Colour</source>
        <translation>Biseau</translation>
    </message>
    <message>
        <source>Hi-Light Colour</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Shadow Colour</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Backing Colour</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Inlay Colour</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Taille biseau</translation>
    </message>
    <message>
        <source>Button Save Name</source>
        <translation>Nom d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Text To Appear On The Button</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Button Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Button Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larg.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Haut.</translation>
    </message>
    <message>
        <source>Nudge Text</source>
        <translation>Décaler</translation>
    </message>
    <message>
        <source>Save Current Button As BMP</source>
        <translation>Enregistrer le bouton en BMP</translation>
    </message>
    <message>
        <source>Batch All Buttons from Script File</source>
        <translation>Tous les boutons du script</translation>
    </message>
    <message>
        <source>Rectangle\Square</source>
        <translation>Rectangle/carré</translation>
    </message>
    <message>
        <source>Rounded Ends</source>
        <translation>Bouts arrondis</translation>
    </message>
    <message>
        <source>Rounded Corners</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>Rounded + Rect</source>
        <translation>Arrondi + carré</translation>
    </message>
    <message>
        <source>Rectangle Gradient</source>
        <translation>Rectangle dégradé</translation>
    </message>
    <message>
        <source>Gradient Bevel</source>
        <translation>Biseau dégradé</translation>
    </message>
    <message>
        <source>Smooth Edges</source>
        <translation>Lisser les bords</translation>
    </message>
    <message>
        <source>Auto Width Button</source>
        <translation>Largeur auto</translation>
    </message>
    <message>
        <source>Auto Height Button</source>
        <translation>Hauteur auto</translation>
    </message>
    <message>
        <source>  Reverse Colours</source>
        <translation>  Inverser couleurs</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer modèle</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Open Script File</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>Select Font Type</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation>Profondeur d&apos;ombre</translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>   Auto Align Text</source>
        <translation>   Alignement auto</translation>
    </message>
    <message>
        <source>Extract Image Colours</source>
        <translation>Extraire les couleurs</translation>
    </message>
    <message>
        <source>Import Image/ Logo</source>
        <translation>Importer image/logo</translation>
    </message>
    <message>
        <source>Click on the Colour Type you wish to edit, then DRAG your mouse over the Image, click to select the Colour!</source>
        <translation>Cliquez sur le type de couleur à modifier, puis FAITES GLISSER la souris sur l&apos;image et cliquez pour choisir la couleur !</translation>
    </message>
</context>
</TS>
