<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Tessaro Info</source>
        <translation>Acerca de Tessaro</translation>
    </message>
    <message>
        <source>Button images, pixel for pixel.&lt;br&gt;&lt;br&gt;Made by the Tessaro team.&lt;br&gt;Free software under the MIT licence.</source>
        <translation>Imágenes de botones, píxel a píxel.&lt;br&gt;&lt;br&gt;Hecho por el equipo de Tessaro.&lt;br&gt;Software libre bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Bevel colour</source>
        <translation>Color del bisel</translation>
    </message>
    <message>
        <source>Hi-light colour</source>
        <translation>Color del brillo</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Backing colour</source>
        <translation>Color del fondo</translation>
    </message>
    <message>
        <source>Inlay colour</source>
        <translation>Color de la incrustación</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text shadow colour</source>
        <translation>Color de la sombra del texto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Tamaño del bisel</translation>
    </message>
    <message>
        <source>Text to appear on the button</source>
        <translation>Texto que aparece en el botón</translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Nudge text left or right</source>
        <translation>Desplazar el texto a izquierda o derecha</translation>
    </message>
    <message>
        <source>Nudge text up or down</source>
        <translation>Desplazar el texto arriba o abajo</translation>
    </message>
    <message>
        <source>Shadow right and below</source>
        <translation>Sombra abajo a la derecha</translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation>Sombra abajo a la izquierda</translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation>Sombra arriba a la izquierda</translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation>Sombra arriba a la derecha</translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation>Profundidad de sombra</translation>
    </message>
    <message>
        <source>Text To Appear On The Button, script list</source>
        <translation>Texto que aparece en el botón, lista del guion</translation>
    </message>
    <message>
        <source>Button Save Name, script list</source>
        <translation>Nombre de guardado del botón, lista del guion</translation>
    </message>
    <message>
        <source>Imported picture</source>
        <translation>Imagen importada</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Desplazar la imagen a izquierda y derecha</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Desplazar la imagen arriba y abajo</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Ancho del contorno</translation>
    </message>
    <message>
        <source>Caption shadow blur</source>
        <translation>Desenfoque de la sombra del rótulo</translation>
    </message>
    <message>
        <source>Soft shadow</source>
        <translation>Sombra suave</translation>
    </message>
    <message>
        <source>Shadow across</source>
        <translation>Sombra horizontal</translation>
    </message>
    <message>
        <source>Shadow down</source>
        <translation>Sombra vertical</translation>
    </message>
    <message>
        <source>Shadow blur</source>
        <translation>Desenfoque de la sombra</translation>
    </message>
    <message>
        <source>Shadow spread</source>
        <translation>Extensión de la sombra</translation>
    </message>
    <message>
        <source>Shadow alpha</source>
        <translation>Opacidad de la sombra</translation>
    </message>
    <message>
        <source>Caption contrast as drawn</source>
        <translation>Contraste del rótulo tal como se dibuja</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Button preview, %1 by %2 pixels</source>
        <translation>Vista previa del botón, %1 por %2 píxeles</translation>
    </message>
    <message>
        <source>Nudge text up</source>
        <translation>Desplazar el texto hacia arriba</translation>
    </message>
    <message>
        <source>Nudge text down</source>
        <translation>Desplazar el texto hacia abajo</translation>
    </message>
    <message>
        <source>Nudge text left</source>
        <translation>Desplazar el texto a la izquierda</translation>
    </message>
    <message>
        <source>Nudge text right</source>
        <translation>Desplazar el texto a la derecha</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>1 button was saved</source>
        <translation>Se guardó 1 botón</translation>
    </message>
    <message>
        <source>%1 buttons were saved</source>
        <translation>Se guardaron %1 botones</translation>
    </message>
    <message>
        <source>This wiil create %1 buttons using the SCRIPT FILE currently opened and Save them as BMP&apos;s. Before doing so please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth ticked?  Is the Auto AlignText ticked? For more in depth information please read the HELP FILE! Thankyou  </source>
        <translation>Se crearán %1 botones con el ARCHIVO DE GUION abierto y se guardarán como BMP. Antes, confirme que TODOS LOS AJUSTES SON CORRECTOS. ¿Está marcado «Ancho automático»? ¿Está marcado «Alinear texto»? Para más información, lea la AYUDA. ¡Gracias!</translation>
    </message>
    <message>
        <source>1 button could not be saved in &quot;%1&quot;:
</source>
        <translation>No se pudo guardar 1 botón en «%1»:
</translation>
    </message>
    <message>
        <source>%1 buttons could not be saved in &quot;%2&quot;:
</source>
        <translation>No se pudieron guardar %1 botones en «%2»:
</translation>
    </message>
    <message>
        <source>
row %1, &quot;%2&quot;: %3</source>
        <translation>
fila %1, «%2»: %3</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
… y %1 más.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>PROCESSING please wait.... Thankyou!</source>
        <translation>PROCESANDO, espere por favor… ¡Gracias!</translation>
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
        <translation>al pasar</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>pulsado</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export for Web</source>
        <translation>Exportar para la web</translation>
    </message>
    <message>
        <source>The files each button is written as; PNG, SVG and CSS writes the same set three ways</source>
        <translation>Los archivos en que se escribe cada botón; PNG, SVG y CSS escribe el mismo conjunto de tres formas</translation>
    </message>
    <message>
        <source>The backing around the button&apos;s shape left transparent (PNG, WebP and SVG only)</source>
        <translation>El fondo alrededor de la forma del botón queda transparente (solo PNG, WebP y SVG)</translation>
    </message>
    <message>
        <source>Curved edges drawn with partial coverage in the exact colours, without smoothing&apos;s blur</source>
        <translation>Bordes curvos dibujados con cobertura parcial en los colores exactos, sin el desenfoque del suavizado</translation>
    </message>
    <message>
        <source>WebP and JPG: lossy at this quality from 1 to 100; Default writes WebP lossless and JPG at 75</source>
        <translation>WebP y JPG: con pérdida a esta calidad, de 1 a 100; Predeterminada escribe WebP sin pérdida y JPG a 75</translation>
    </message>
    <message>
        <source>PNG: the smallest file the writer can make, trying every layout and filter (slower)</source>
        <translation>PNG: el archivo más pequeño posible, probando cada disposición y filtro (más lento)</translation>
    </message>
    <message>
        <source>Each image at its own size (home.png)</source>
        <translation>Cada imagen a su propio tamaño (home.png)</translation>
    </message>
    <message>
        <source>Each image at twice its size, for screens of pixel ratio 2 (home@2x.png)</source>
        <translation>Cada imagen al doble de su tamaño, para pantallas de densidad 2 (home@2x.png)</translation>
    </message>
    <message>
        <source>Each image at three times its size (home@3x.png)</source>
        <translation>Cada imagen al triple de su tamaño (home@3x.png)</translation>
    </message>
    <message>
        <source>Each image at four times its size (home@4x.png)</source>
        <translation>Cada imagen al cuádruple de su tamaño (home@4x.png)</translation>
    </message>
    <message>
        <source>The button as it rests (home.png)</source>
        <translation>El botón en reposo (home.png)</translation>
    </message>
    <message>
        <source>The button under the pointer (home-hover.png)</source>
        <translation>El botón bajo el puntero (home-hover.png)</translation>
    </message>
    <message>
        <source>The button while held down (home-pressed.png)</source>
        <translation>El botón mientras se mantiene pulsado (home-pressed.png)</translation>
    </message>
    <message>
        <source>The button when it cannot be used (home-disabled.png)</source>
        <translation>El botón cuando no se puede usar (home-disabled.png)</translation>
    </message>
    <message>
        <source>The button in the window, written under the name beside it</source>
        <translation>El botón de la ventana, escrito con el nombre de al lado</translation>
    </message>
    <message>
        <source>The current button&apos;s file name, without an extension</source>
        <translation>El nombre de archivo del botón actual, sin extensión</translation>
    </message>
    <message>
        <source>One button for each row of the loaded script, named by its save name</source>
        <translation>Un botón por cada fila del guion cargado, con su nombre de guardado</translation>
    </message>
    <message>
        <source>Every row&apos;s button as wide and as high as the largest caption needs, so that a navigation bar lines up (every row only)</source>
        <translation>El botón de cada fila tan ancho y alto como necesite el rótulo más grande, para alinear una barra de navegación (solo cada fila)</translation>
    </message>
    <message>
        <source>Also index.html and buttons.css: the buttons working in a page, with the CSS to copy</source>
        <translation>También index.html y buttons.css: los botones funcionando en una página, con el CSS para copiar</translation>
    </message>
    <message>
        <source>Also one sheet of every image a format and scale (buttons.png), with buttons.css showing each button&apos;s state from it</source>
        <translation>También una hoja con todas las imágenes por formato y escala (buttons.png), de la que buttons.css toma el estado de cada botón</translation>
    </message>
    <message>
        <source>CSS buttons: each one a link (&lt;a&gt;) or a &lt;button&gt;</source>
        <translation>Botones CSS: cada uno un enlace (&lt;a&gt;) o un &lt;button&gt;</translation>
    </message>
    <message>
        <source>A UTF-8 file of lines savename,URL giving each button its address; empty: each links to #its-name</source>
        <translation>Un archivo UTF-8 de líneas nombre,URL que da a cada botón su dirección; vacío: cada uno enlaza a #su-nombre</translation>
    </message>
    <message>
        <source>Choose the links file</source>
        <translation>Elegir el archivo de enlaces</translation>
    </message>
    <message>
        <source>The language of the captions in the pages and SVGs, as a tag such as en or pt-BR</source>
        <translation>El idioma de los rótulos en las páginas y los SVG, como una etiqueta del tipo es o pt-BR</translation>
    </message>
    <message>
        <source>The folder the files are written into (made when missing)</source>
        <translation>La carpeta donde se escriben los archivos (se crea si falta)</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>Write the files</source>
        <translation>Escribir los archivos</translation>
    </message>
    <message>
        <source>Close without exporting; the choices are not kept</source>
        <translation>Cerrar sin exportar; las opciones no se guardan</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG, SVG and CSS</source>
        <translation>PNG, SVG y CSS</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Transparent backing (PNG, WebP and SVG)</source>
        <translation>Fondo &amp;transparente (PNG, WebP y SVG)</translation>
    </message>
    <message>
        <source>&amp;Anti-aliased edges</source>
        <translation>Bordes &amp;suavizados</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>&amp;Quality (WebP, JPG):</source>
        <translation>&amp;Calidad (WebP, JPG):</translation>
    </message>
    <message>
        <source>&amp;Smaller PNGs (slower)</source>
        <translation>PNG más &amp;pequeños (más lento)</translation>
    </message>
    <message>
        <source>Scales:</source>
        <translation>Escalas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>The &amp;current button, named:</source>
        <translation>El botón actual, ll&amp;amado:</translation>
    </message>
    <message>
        <source>Buttons:</source>
        <translation>Botones:</translation>
    </message>
    <message>
        <source>&amp;Every row of the loaded script (%1 rows)</source>
        <translation>Cada fila del &amp;guion cargado (%1 filas)</translation>
    </message>
    <message>
        <source>&amp;Uniform width: every row as wide as the largest</source>
        <translation>Ancho &amp;uniforme: cada fila tan ancha como la mayor</translation>
    </message>
    <message>
        <source>Also write a &amp;page that shows them (index.html, buttons.css)</source>
        <translation>Escribir también una pági&amp;na que los muestre (index.html, buttons.css)</translation>
    </message>
    <message>
        <source>Also write a sprite s&amp;heet of every image (buttons.png)</source>
        <translation>Escribir también una &amp;hoja de sprites con todas las imágenes (buttons.png)</translation>
    </message>
    <message>
        <source>Link (&lt;a&gt;)</source>
        <translation>Enlace (&lt;a&gt;)</translation>
    </message>
    <message>
        <source>Button (&lt;button&gt;)</source>
        <translation>Botón (&lt;button&gt;)</translation>
    </message>
    <message>
        <source>CSS ele&amp;ment:</source>
        <translation>Ele&amp;mento CSS:</translation>
    </message>
    <message>
        <source>none: each button links to #its-name</source>
        <translation>ninguno: cada botón enlaza a #su-nombre</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>E&amp;xaminar…</translation>
    </message>
    <message>
        <source>&amp;Links file:</source>
        <translation>Archivo de en&amp;laces:</translation>
    </message>
    <message>
        <source>Links file</source>
        <translation>Archivo de enlaces</translation>
    </message>
    <message>
        <source>Links (*.txt *.csv);;All files (*)</source>
        <translation>Enlaces (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Examina&amp;r…</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>Carp&amp;eta:</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; no se escribió nada</translation>
    </message>
    <message>
        <source>the page: %1</source>
        <translation>la página: %1</translation>
    </message>
    <message>
        <source>the set could not be put in place: %1</source>
        <translation>no se pudo colocar el conjunto en su sitio: %1</translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 buttons; every file written is whole.

</source>
        <translation>La exportación se canceló tras %1 de %2 botones; cada archivo escrito está completo.

</translation>
    </message>
    <message>
        <source>No file was written in &quot;%1&quot;.</source>
        <translation>No se escribió ningún archivo en «%1».</translation>
    </message>
    <message>
        <source>1 image</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>, with %1</source>
        <translation>, con %1</translation>
    </message>
    <message>
        <source>1 file was written in &quot;%1&quot;: %2%3.</source>
        <translation>Se escribió 1 archivo en «%1»: %2%3.</translation>
    </message>
    <message>
        <source>%1 files were written in &quot;%2&quot;: %3%4.</source>
        <translation>Se escribieron %1 archivos en «%2»: %3%4.</translation>
    </message>
    <message>
        <source>

These were not written:
</source>
        <translation>

Estos no se escribieron:
</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
… y %1 más.</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>Show the folder in the file manager</source>
        <translation>Mostrar la carpeta en el gestor de archivos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Exporting %1 buttons into &quot;%2&quot;...</source>
        <translation>Exportando %1 botones a «%2»…</translation>
    </message>
    <message>
        <source>the links file &quot;%1&quot;: %2; nothing was written</source>
        <translation>el archivo de enlaces «%1»: %2; no se escribió nada</translation>
    </message>
    <message>
        <source>The links file names &quot;%1&quot;, which no button saves.</source>
        <translation>El archivo de enlaces nombra «%1», que ningún botón guarda.</translation>
    </message>
    <message>
        <source>1 file written to %1</source>
        <translation>1 archivo escrito en %1</translation>
    </message>
    <message>
        <source>%1 files written to %2</source>
        <translation>%1 archivos escritos en %2</translation>
    </message>
    <message>
        <source> (cancelled)</source>
        <translation> (cancelado)</translation>
    </message>
    <message>
        <source>Name of the current button</source>
        <translation>Nombre del botón actual</translation>
    </message>
    <message>
        <source>Browse for the links file</source>
        <translation>Buscar el archivo de enlaces</translation>
    </message>
    <message>
        <source>Browse for the folder</source>
        <translation>Buscar la carpeta</translation>
    </message>
    <message>
        <source>CSS buttons: sized by their caption, growing with any caption and text size, or each the image&apos;s exact box</source>
        <translation>Botones CSS: medidos por su rótulo, crecen con cualquier rótulo y tamaño de letra, o cada uno con el marco exacto de la imagen</translation>
    </message>
    <message>
        <source>Sized by the caption (fluid)</source>
        <translation>Según el rótulo (fluido)</translation>
    </message>
    <message>
        <source>The image&apos;s exact box</source>
        <translation>El marco exacto de la imagen</translation>
    </message>
    <message>
        <source>CSS si&amp;ze:</source>
        <translation>Tamañ&amp;o CSS:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>line %1 is empty: the line after it was not read</source>
        <translation>la línea %1 está vacía: la línea siguiente no se leyó</translation>
    </message>
    <message>
        <source>line %1 is empty: the %2 lines after it were not read</source>
        <translation>la línea %1 está vacía: las %2 líneas siguientes no se leyeron</translation>
    </message>
    <message>
        <source>1 row was read</source>
        <translation>Se leyó 1 fila</translation>
    </message>
    <message>
        <source>%1 rows were read</source>
        <translation>Se leyeron %1 filas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a template Tessaro can read (%2).</source>
        <translation>«%1» no es una plantilla que Tessaro pueda leer (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read, with these warnings:</source>
        <translation>Se leyó «%1», con estos avisos:</translation>
    </message>
    <message>
        <source>
record %1: %2</source>
        <translation>
registro %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help file tessaro.html was not found in share/tessaro/help.</source>
        <translation>No se encontró el archivo de ayuda tessaro.html en share/tessaro/help.</translation>
    </message>
    <message>
        <source>Tessaro Help</source>
        <translation>Ayuda de Tessaro</translation>
    </message>
    <message>
        <source>This help is in English.</source>
        <translation>Esta ayuda solo está en inglés.</translation>
    </message>
</context>
<context>
    <name>ImageFrame</name>
    <message>
        <source>Cross-hair outside the picture.</source>
        <translation>Retícula fuera de la imagen.</translation>
    </message>
    <message>
        <source>Cross-hair at %1, %2: %3, red %4, green %5, blue %6.</source>
        <translation>Retícula en %1, %2: %3, rojo %4, verde %5, azul %6.</translation>
    </message>
    <message>
        <source>Colour slot picked into</source>
        <translation>Casilla que recibe el color tomado</translation>
    </message>
    <message>
        <source>Picked colour, hexadecimal</source>
        <translation>Color tomado, hexadecimal</translation>
    </message>
    <message>
        <source>Picked colour, red, green and blue</source>
        <translation>Color tomado, rojo, verde y azul</translation>
    </message>
    <message>
        <source>Picked colour</source>
        <translation>Color tomado</translation>
    </message>
</context>
<context>
    <name>LookDialog</name>
    <message>
        <source>Hover</source>
        <translation>Al pasar</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pulsado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Edge and face</source>
        <translation>Borde y cara</translation>
    </message>
    <message>
        <source>Bevel size</source>
        <translation>Tamaño del bisel</translation>
    </message>
    <message>
        <source>Corner &amp;radius:</source>
        <translation>&amp;Radio de las esquinas:</translation>
    </message>
    <message>
        <source>Out&amp;line:</source>
        <translation>Con&amp;torno:</translation>
    </message>
    <message>
        <source>Face &amp;gradient to</source>
        <translation>De&amp;gradado de la cara hacia</translation>
    </message>
    <message>
        <source>Caption shadow bl&amp;ur:</source>
        <translation>Desen&amp;foque de la sombra del rótulo:</translation>
    </message>
    <message>
        <source>Soft &amp;shadow</source>
        <translation>&amp;Sombra suave</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Horizontal:</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>&amp;Vertical:</translation>
    </message>
    <message>
        <source>&amp;Blur:</source>
        <translation>&amp;Desenfoque:</translation>
    </message>
    <message>
        <source>S&amp;pread:</source>
        <translation>E&amp;xtensión:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Co&amp;lor:</translation>
    </message>
    <message>
        <source>Alp&amp;ha:</source>
        <translation>O&amp;pacidad:</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>%1 face</source>
        <translation>%1: cara</translation>
    </message>
    <message>
        <source>%1 caption</source>
        <translation>%1: rótulo</translation>
    </message>
    <message>
        <source>As exported</source>
        <translation>Tal como se exporta</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Shadow colour</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color «%1»</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>cannot be drawn</source>
        <translation>no se puede dibujar</translation>
    </message>
    <message>
        <source>The button %1, as exported</source>
        <translation>El botón (%1), tal como se exporta</translation>
    </message>
    <message>
        <source>Caption contrast as drawn: </source>
        <translation>Contraste del rótulo tal como se dibuja: </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>Tessaro Version 1.0</source>
        <translation>Tessaro versión 1.0</translation>
    </message>
    <message>
        <source>by the Tessaro team</source>
        <translation>del equipo de Tessaro</translation>
    </message>
    <message>
        <source>Button Settings</source>
        <translation>Ajustes del botón</translation>
    </message>
    <message>
        <source>Text Settings</source>
        <translation>Ajustes del texto</translation>
    </message>
    <message>
        <source>Extract Colours From Image</source>
        <translation>Extraer colores de una imagen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Look…</source>
        <translation>&amp;Aspecto…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New from &amp;Preset…</source>
        <translation>Nuevo desde &amp;preajuste…</translation>
    </message>
    <message>
        <source>&amp;OpenTemplate…</source>
        <translation>&amp;Abrir plantilla…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Open S&amp;cript File…</source>
        <translation>Abrir archivo de guio&amp;n…</translation>
    </message>
    <message>
        <source>&amp;Save Template…</source>
        <translation>&amp;Guardar plantilla…</translation>
    </message>
    <message>
        <source>Save Template &amp;As…</source>
        <translation>Guardar plantilla &amp;como…</translation>
    </message>
    <message>
        <source>Save As Bit&amp;map…</source>
        <translation>Guardar como &amp;mapa de bits…</translation>
    </message>
    <message>
        <source>&amp;Batch Buttons</source>
        <translation>Botones por &amp;lotes</translation>
    </message>
    <message>
        <source>&amp;Export for Web…</source>
        <translation>&amp;Exportar para la web…</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About Tessaro</source>
        <translation>Acerca de &amp;Tessaro</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Anti-aliased Preview</source>
        <translation>Vista previa &amp;suavizada</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>&amp;Picture Viewer</source>
        <translation>&amp;Visor de imágenes</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
    <message>
        <source>Open %1 in the file manager.</source>
        <translation>Abrir %1 en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Fit (%1 %)</source>
        <translation>Ajustar (%1 %)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Preview of the button, %1 by %2 pixels, at %3</source>
        <translation>Vista previa del botón, %1 por %2 píxeles, al %3</translation>
    </message>
    <message>
        <source>Shown at %1.</source>
        <translation>Mostrado al %1.</translation>
    </message>
</context>
<context>
    <name>PresetGallery</name>
    <message>
        <source>New from Preset</source>
        <translation>Nuevo desde preajuste</translation>
    </message>
    <message>
        <source>&amp;Presets:</source>
        <translation>&amp;Preajustes:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>The presets, drawn as an anti-aliased export draws them. Arrows move between them, typing a name goes to it, Enter opens the one chosen.</source>
        <translation>Los preajustes, dibujados como los dibuja una exportación suavizada. Las flechas pasan de uno a otro, escribir un nombre lleva a él, Intro abre el elegido.</translation>
    </message>
    <message>
        <source>%1 cannot be drawn: %2</source>
        <translation>%1 no se puede dibujar: %2</translation>
    </message>
    <message>
        <source>Start a new design from the chosen preset.</source>
        <translation>Empezar un diseño nuevo a partir del preajuste elegido.</translation>
    </message>
    <message>
        <source>Keep the design as it is.</source>
        <translation>Dejar el diseño como está.</translation>
    </message>
    <message>
        <source>There are no presets to start from: %1.</source>
        <translation>No hay preajustes de los que partir: %1.</translation>
    </message>
    <message>
        <source>the index lists none</source>
        <translation>el índice no incluye ninguno</translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation>NUEVO DESDE PREAJUSTE</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Button %1 of %2</source>
        <translation>Botón %1 de %2</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Button Templates</source>
        <translation>Plantillas de botones</translation>
    </message>
    <message>
        <source>Script Files</source>
        <translation>Archivos de guion</translation>
    </message>
    <message>
        <source>Button Bitmap Files</source>
        <translation>Mapas de bits de botones</translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation>Archivos de mapa de bits</translation>
    </message>
    <message>
        <source>Jpeg Files</source>
        <translation>Archivos JPEG</translation>
    </message>
    <message>
        <source>Gif Files</source>
        <translation>Archivos GIF</translation>
    </message>
    <message>
        <source>Icon Files</source>
        <translation>Archivos de icono</translation>
    </message>
    <message>
        <source>Cursor Files</source>
        <translation>Archivos de cursor</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
</context>
<context>
    <name>ToolTips</name>
    <message>
        <source>Rectangle or square. Choosing a shape also sets the Bevel Size to suit it.</source>
        <translation>Rectángulo o cuadrado. Elegir una forma también ajusta el tamaño del bisel a ella.</translation>
    </message>
    <message>
        <source>Rounded ends: each short side a half circle. Choosing a shape also sets the Bevel Size.</source>
        <translation>Extremos redondeados: cada lado corto un semicírculo. Elegir una forma también ajusta el tamaño del bisel.</translation>
    </message>
    <message>
        <source>Rounded corners, as round as the bevel is wide. Choosing a shape also sets the Bevel Size.</source>
        <translation>Esquinas redondeadas, tan redondas como ancho es el bisel. Elegir una forma también ajusta el tamaño del bisel.</translation>
    </message>
    <message>
        <source>Rounded on the left, square on the right. Choosing a shape also sets the Bevel Size.</source>
        <translation>Redondeado a la izquierda, recto a la derecha. Elegir una forma también ajusta el tamaño del bisel.</translation>
    </message>
    <message>
        <source>A face shaded from side to side. Its bevel follows the width while Auto Width Button is ticked.</source>
        <translation>Una cara sombreada de lado a lado. Su bisel sigue al ancho mientras Ancho automático está marcado.</translation>
    </message>
    <message>
        <source>Shade each bevel ring from the hi-light and shadow colours towards the bevel colour; unticked, each side of the bevel is one colour.</source>
        <translation>Sombrear cada anillo del bisel desde los colores de brillo y sombra hacia el color del bisel; sin marcar, cada lado del bisel es de un solo color.</translation>
    </message>
    <message>
        <source>Smooth the button&apos;s edges after it is drawn. Any key pressed in the caption box unticks it; opening a template sets it as the template says.</source>
        <translation>Suavizar los bordes del botón después de dibujarlo. Cualquier tecla pulsada en el cuadro del rótulo lo desmarca; abrir una plantilla lo ajusta según la plantilla.</translation>
    </message>
    <message>
        <source>Fit the width to the caption (the Width box shows the result). Reading a script ticks it.</source>
        <translation>Ajustar el ancho al rótulo (el cuadro Ancho muestra el resultado). Leer un guion lo marca.</translation>
    </message>
    <message>
        <source>Fit the height to the caption (the Height box shows the result).</source>
        <translation>Ajustar el alto al rótulo (el cuadro Alto muestra el resultado).</translation>
    </message>
    <message>
        <source>The button&apos;s width in pixels; typed in while Auto Width Button is unticked.</source>
        <translation>El ancho del botón en píxeles; se escribe mientras Ancho automático está sin marcar.</translation>
    </message>
    <message>
        <source>The button&apos;s height in pixels; typed in while Auto Height Button is unticked.</source>
        <translation>El alto del botón en píxeles; se escribe mientras Alto automático está sin marcar.</translation>
    </message>
    <message>
        <source>The bevel&apos;s width in pixels: one ring a pixel. With Auto Width, a wider bevel makes a wider button.</source>
        <translation>El ancho del bisel en píxeles: un anillo por píxel. Con Ancho automático, un bisel más ancho da un botón más ancho.</translation>
    </message>
    <message>
        <source>The bevel colour: the innermost bevel ring, and the whole face of Rectangle Gradient. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color del bisel: el anillo más interior del bisel y toda la cara de Rectángulo degradado. Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>The hi-light colour: the outer edge of the lit top and left sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color del brillo: el borde exterior de los lados superior e izquierdo iluminados. Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>The shadow colour: the outer edge of the shaded bottom and right sides. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color de la sombra: el borde exterior de los lados inferior y derecho sombreados. Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>The backing colour around the button&apos;s shape (transparent in a transparent export). Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color del fondo alrededor de la forma del botón (transparente en una exportación transparente). Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>The inlay colour: the face inside the bevel. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color de la incrustación: la cara dentro del bisel. Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>Swap the hi-light and shadow colours, so the button looks pressed in. Templates do not keep it.</source>
        <translation>Intercambiar los colores de brillo y sombra, para que el botón parezca hundido. Las plantillas no lo guardan.</translation>
    </message>
    <message>
        <source>Save the design as a template file (.but). Ctrl+S.</source>
        <translation>Guardar el diseño como archivo de plantilla (.but). Ctrl+S.</translation>
    </message>
    <message>
        <source>Open a template file and show its design. Ctrl+O.</source>
        <translation>Abrir un archivo de plantilla y mostrar su diseño. Ctrl+O.</translation>
    </message>
    <message>
        <source>Read a script of save names and captions into the two lists. It ticks Auto Width Button and Auto Align Text.</source>
        <translation>Leer un guion de nombres de guardado y rótulos en las dos listas. Marca Ancho automático y Alinear texto.</translation>
    </message>
    <message>
        <source>The caption; Enter starts a new line. Any key pressed here unticks Smooth Edges.</source>
        <translation>El rótulo; Intro empieza una línea nueva. Cualquier tecla pulsada aquí desmarca Suavizar bordes.</translation>
    </message>
    <message>
        <source>Choose the caption&apos;s font, size and style.</source>
        <translation>Elegir la fuente, el tamaño y el estilo del rótulo.</translation>
    </message>
    <message>
        <source>Nudge the caption left or right by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation>Desplazar el rótulo a izquierda o derecha según el incremento. Desplazar desmarca Alinear texto.</translation>
    </message>
    <message>
        <source>Nudge the caption up or down by the Increment Value. Nudging unticks Auto Align Text.</source>
        <translation>Desplazar el rótulo arriba o abajo según el incremento. Desplazar desmarca Alinear texto.</translation>
    </message>
    <message>
        <source>How many pixels each nudge moves the caption.</source>
        <translation>Cuántos píxeles mueve el rótulo cada desplazamiento.</translation>
    </message>
    <message>
        <source>Centre the caption and its drop shadow on the button. Nudging the caption unticks it.</source>
        <translation>Centrar el rótulo y su sombra paralela en el botón. Desplazar el rótulo lo desmarca.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color del rótulo. Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>The colour of the caption&apos;s drop shadow. Click to choose it; with Extract Image Colours ticked, a click makes it the slot a picked colour goes to.</source>
        <translation>El color de la sombra paralela del rótulo. Haga clic para elegirlo; con Extraer colores marcado, un clic lo convierte en la casilla que recibe un color tomado.</translation>
    </message>
    <message>
        <source>How far the caption&apos;s drop shadow falls, in pixels.</source>
        <translation>Hasta dónde cae la sombra paralela del rótulo, en píxeles.</translation>
    </message>
    <message>
        <source>The captions of the script read. Click one to put it on the button.</source>
        <translation>Los rótulos del guion leído. Haga clic en uno para ponerlo en el botón.</translation>
    </message>
    <message>
        <source>The save names of the script read, one for each caption.</source>
        <translation>Los nombres de guardado del guion leído, uno por rótulo.</translation>
    </message>
    <message>
        <source>Save the button as a bitmap under a name you choose.</source>
        <translation>Guardar el botón como mapa de bits con el nombre que elija.</translation>
    </message>
    <message>
        <source>Save one bitmap for every line of the script read, named by its save name, in the Batched_Bmps folder.</source>
        <translation>Guardar un mapa de bits por cada línea del guion leído, con su nombre de guardado, en la carpeta Batched_Bmps.</translation>
    </message>
    <message>
        <source>While ticked, a click in the picture gives the colour under the pointer to the colour slot named above it.</source>
        <translation>Mientras está marcado, un clic en la imagen da el color bajo el puntero a la casilla de color nombrada encima.</translation>
    </message>
    <message>
        <source>Import a picture or logo to pick colours from.</source>
        <translation>Importar una imagen o un logotipo del que tomar colores.</translation>
    </message>
    <message>
        <source>The imported picture. With Extract Image Colours ticked, click to pick a colour. View &gt; Picture Viewer, or Ctrl and the wheel, zooms it.</source>
        <translation>La imagen importada. Con Extraer colores marcado, haga clic para tomar un color. Ver &gt; Visor de imágenes, o Ctrl y la rueda, la amplía.</translation>
    </message>
    <message>
        <source>The button as it will be saved, on its backing colour. Point at it to see the colour under the pointer. View &gt; Zoom In and Zoom Out (Ctrl++, Ctrl+-), or Ctrl and the wheel, show it larger.</source>
        <translation>El botón tal como se guardará, sobre su color de fondo. Señálelo para ver el color bajo el puntero. Ver &gt; Acercar y Alejar (Ctrl++, Ctrl+-), o Ctrl y la rueda, lo muestran más grande.</translation>
    </message>
    <message>
        <source>Open the folder the last files were written into, in the file manager.</source>
        <translation>Abrir en el gestor de archivos la carpeta donde se escribieron los últimos archivos.</translation>
    </message>
    <message>
        <source>Scroll the imported picture left and right.</source>
        <translation>Desplazar la imagen importada a izquierda y derecha.</translation>
    </message>
    <message>
        <source>Scroll the imported picture up and down.</source>
        <translation>Desplazar la imagen importada arriba y abajo.</translation>
    </message>
    <message>
        <source>The corner radius of Rounded Corners in pixels: bevel ring i is rounded at the radius less i. Bevel size: as round as the bevel is wide.</source>
        <translation>El radio de las esquinas de Esquinas redondas en píxeles: el anillo i del bisel se redondea al radio menos i. Tamaño del bisel: tan redondo como ancho es el bisel.</translation>
    </message>
    <message>
        <source>An outline this many pixels wide around the bevel, inside the button&apos;s box and following its shape. Auto Width and Auto Height grow the button by twice it.</source>
        <translation>Un contorno de este ancho en píxeles alrededor del bisel, dentro del marco del botón y siguiendo su forma. Ancho automático y Alto automático agrandan el botón el doble de él.</translation>
    </message>
    <message>
        <source>The outline&apos;s colour. Click to choose it.</source>
        <translation>El color del contorno. Haga clic para elegirlo.</translation>
    </message>
    <message>
        <source>Run the face from the inlay colour at its top to another colour at its bottom; unticked, the face is one colour.</source>
        <translation>Pasar la cara del color de incrustación arriba a otro color abajo; sin marcar, la cara es de un solo color.</translation>
    </message>
    <message>
        <source>The colour at the bottom of the face. Click to choose it.</source>
        <translation>El color de la parte inferior de la cara. Haga clic para elegirlo.</translation>
    </message>
    <message>
        <source>Blur the caption&apos;s drop shadow over this many pixels; 0 draws it as a hard copy.</source>
        <translation>Desenfocar la sombra paralela del rótulo en estos píxeles; 0 la dibuja como una copia nítida.</translation>
    </message>
    <message>
        <source>A soft shadow of the button&apos;s shape. The image grows by the room the shadow needs; the button keeps its size.</source>
        <translation>Una sombra suave de la forma del botón. La imagen crece lo que la sombra necesita; el botón conserva su tamaño.</translation>
    </message>
    <message>
        <source>How far the shadow falls to the right, in pixels (below 0: to the left).</source>
        <translation>Cuánto cae la sombra hacia la derecha, en píxeles (menos de 0: hacia la izquierda).</translation>
    </message>
    <message>
        <source>How far the shadow falls down, in pixels (below 0: up).</source>
        <translation>Cuánto cae la sombra hacia abajo, en píxeles (menos de 0: hacia arriba).</translation>
    </message>
    <message>
        <source>Over how many pixels the shadow&apos;s edge fades.</source>
        <translation>En cuántos píxeles se desvanece el borde de la sombra.</translation>
    </message>
    <message>
        <source>How much larger than the button the shadow is, in pixels (below 0: smaller).</source>
        <translation>Cuánto más grande que el botón es la sombra, en píxeles (menos de 0: más pequeña).</translation>
    </message>
    <message>
        <source>The shadow&apos;s colour. Click to choose it.</source>
        <translation>El color de la sombra. Haga clic para elegirlo.</translation>
    </message>
    <message>
        <source>How solid the shadow is, from 0 (clear) to 255 (opaque).</source>
        <translation>Lo opaca que es la sombra, de 0 (transparente) a 255 (opaca).</translation>
    </message>
    <message>
        <source>Give the hover state a face colour of its own; unticked, the inlay colour is lightened or darkened for it.</source>
        <translation>Dar al estado al pasar un color de cara propio; sin marcar, el color de incrustación se aclara u oscurece para él.</translation>
    </message>
    <message>
        <source>The face of the hover state. Click to choose it.</source>
        <translation>La cara del estado al pasar. Haga clic para elegirla.</translation>
    </message>
    <message>
        <source>Give the hover state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation>Dar al estado al pasar un color de rótulo propio; sin marcar, conserva el color del texto.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the hover state. Click to choose it.</source>
        <translation>El color del rótulo en el estado al pasar. Haga clic para elegirlo.</translation>
    </message>
    <message>
        <source>Give the pressed state a face colour of its own; unticked, it keeps the inlay colour.</source>
        <translation>Dar al estado pulsado un color de cara propio; sin marcar, conserva el color de incrustación.</translation>
    </message>
    <message>
        <source>The face of the pressed state. Click to choose it.</source>
        <translation>La cara del estado pulsado. Haga clic para elegirla.</translation>
    </message>
    <message>
        <source>Give the pressed state a caption colour of its own; unticked, it keeps the text colour.</source>
        <translation>Dar al estado pulsado un color de rótulo propio; sin marcar, conserva el color del texto.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the pressed state. Click to choose it.</source>
        <translation>El color del rótulo en el estado pulsado. Haga clic para elegirlo.</translation>
    </message>
    <message>
        <source>Give the disabled state a face colour of its own; unticked, it is the inlay colour&apos;s grey.</source>
        <translation>Dar al estado desactivado un color de cara propio; sin marcar, es el gris del color de incrustación.</translation>
    </message>
    <message>
        <source>The face of the disabled state. Click to choose it.</source>
        <translation>La cara del estado desactivado. Haga clic para elegirla.</translation>
    </message>
    <message>
        <source>Give the disabled state a caption colour of its own; unticked, the text colour&apos;s grey half way to the face.</source>
        <translation>Dar al estado desactivado un color de rótulo propio; sin marcar, el gris del color del texto, a medio camino de la cara.</translation>
    </message>
    <message>
        <source>The caption&apos;s colour in the disabled state. Click to choose it.</source>
        <translation>El color del rótulo en el estado desactivado. Haga clic para elegirlo.</translation>
    </message>
    <message>
        <source>The caption&apos;s contrast with the face in each state as an export draws it; on a face gradient, with the row under the caption it contrasts with least.</source>
        <translation>El contraste del rótulo con la cara en cada estado tal como lo dibuja una exportación; en un degradado, con la fila bajo el rótulo con la que menos contrasta.</translation>
    </message>
    <message>
        <source>Close the Look window; the looks stay as they are set.</source>
        <translation>Cerrar la ventana Aspecto; los ajustes quedan como están.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Shadow right and below</source>
        <translation>Sombra abajo a la derecha</translation>
    </message>
    <message>
        <source>Shadow left and below</source>
        <translation>Sombra abajo a la izquierda</translation>
    </message>
    <message>
        <source>Shadow left and above</source>
        <translation>Sombra arriba a la izquierda</translation>
    </message>
    <message>
        <source>Shadow right and above</source>
        <translation>Sombra arriba a la derecha</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Tessaro cannot start: %1</source>
        <translation>Tessaro no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>Do you want to SAVE the Button Template.</source>
        <translation>¿Desea GUARDAR la plantilla del botón?</translation>
    </message>
    <message>
        <source>SAVE BUTTON TEMPLATE</source>
        <translation>GUARDAR PLANTILLA DEL BOTÓN</translation>
    </message>
    <message>
        <source>The button could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation>No se pudo guardar el botón como «%1»: %2.
No se modificó ningún archivo.</translation>
    </message>
    <message>
        <source>SAVE BUTTON</source>
        <translation>GUARDAR BOTÓN</translation>
    </message>
    <message>
        <source>Button not saved: %1</source>
        <translation>Botón no guardado: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Contrast %1 as drawn</source>
        <translation>Contraste %1 tal como se dibuja</translation>
    </message>
    <message>
        <source> (%1 set)</source>
        <translation> (%1 fijado)</translation>
    </message>
    <message>
        <source> (%1:1 needed)</source>
        <translation> (se necesita %1:1)</translation>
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
        <translation>No se puede importar «%1»: %2 (la memoria permitida).</translation>
    </message>
    <message>
        <source>IMPORT IMAGE</source>
        <translation>IMPORTAR IMAGEN</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: it is not a picture Tessaro can read (bitmap, JPEG, GIF, PNG, icon or cursor), or it is larger than %2 x %2 pixels or than the memory allowed.</source>
        <translation>No se puede importar «%1»: no es una imagen que Tessaro pueda leer (mapa de bits, JPEG, GIF, PNG, icono o cursor), o es mayor que %2 × %2 píxeles o que la memoria permitida.</translation>
    </message>
    <message>
        <source>Imported %1, %2 by %3 pixels</source>
        <translation>%1 importado, %2 por %3 píxeles</translation>
    </message>
    <message>
        <source>NEW FROM PRESET</source>
        <translation>NUEVO DESDE PREAJUSTE</translation>
    </message>
    <message>
        <source>New design from the preset %1</source>
        <translation>Diseño nuevo desde el preajuste %1</translation>
    </message>
    <message>
        <source>The button cannot be drawn: %1.</source>
        <translation>No se puede dibujar el botón: %1.</translation>
    </message>
    <message>
        <source>BUTTON SIZE</source>
        <translation>TAMAÑO DEL BOTÓN</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>OPEN SCRIPT FILE</source>
        <translation>ABRIR ARCHIVO DE GUION</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Script %1 not read: %2</source>
        <translation>Guion %1 no leído: %2</translation>
    </message>
    <message>
        <source>Script %1: %2</source>
        <translation>Guion %1: %2</translation>
    </message>
    <message>
        <source>line %1 has no comma; it and the lines after it were not read</source>
        <translation>la línea %1 no tiene coma; ni ella ni las siguientes se leyeron</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 abierto</translation>
    </message>
    <message>
        <source>Template %1 read up to record %2: %3</source>
        <translation>Plantilla %1 leída hasta el registro %2: %3</translation>
    </message>
    <message>
        <source>OPEN BUTTON TEMPLATE</source>
        <translation>ABRIR PLANTILLA DE BOTÓN</translation>
    </message>
    <message>
        <source>The template could not be saved as &quot;%1&quot;: %2.
No file was changed.</source>
        <translation>No se pudo guardar la plantilla como «%1»: %2.
No se modificó ningún archivo.</translation>
    </message>
    <message>
        <source>Template not saved: %1</source>
        <translation>Plantilla no guardada: %1</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>BATCH BUTTONS</source>
        <translation>BOTONES POR LOTES</translation>
    </message>
    <message>
        <source>1 button written to %2</source>
        <translation>1 botón escrito en %2</translation>
    </message>
    <message>
        <source>%1 buttons written to %2</source>
        <translation>%1 botones escritos en %2</translation>
    </message>
    <message>
        <source>, %1 not</source>
        <translation>, %1 no</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;.</source>
        <translation>%1 en «%2».</translation>
    </message>
</context>
<context>
    <name>frmTessaro</name>
    <message>
        <source>Bevel Colour</source>
        <translation>Bisel</translation>
    </message>
    <message>
        <source>Hi-Light Colour</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Shadow Colour</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Backing Colour</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Inlay Colour</source>
        <translation>Incrustación</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Bevel Size</source>
        <translation>Tamaño bisel</translation>
    </message>
    <message>
        <source>Button Save Name</source>
        <translation>Nombre de guardado</translation>
    </message>
    <message>
        <source>Text To Appear On The Button</source>
        <translation>Texto del botón</translation>
    </message>
    <message>
        <source>Button Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Button Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Nudge Text</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Save Current Button As BMP</source>
        <translation>Guardar botón como BMP</translation>
    </message>
    <message>
        <source>Batch All Buttons from Script File</source>
        <translation>Todos los botones del guion</translation>
    </message>
    <message>
        <source>Rectangle\Square</source>
        <translation>Rectángulo/cuadrado</translation>
    </message>
    <message>
        <source>Rounded Ends</source>
        <translation>Extremos redondos</translation>
    </message>
    <message>
        <source>Rounded Corners</source>
        <translation>Esquinas redondas</translation>
    </message>
    <message>
        <source>Rounded + Rect</source>
        <translation>Redondo + recto</translation>
    </message>
    <message>
        <source>Rectangle Gradient</source>
        <translation>Rectángulo degradado</translation>
    </message>
    <message>
        <source>Gradient Bevel</source>
        <translation>Bisel degradado</translation>
    </message>
    <message>
        <source>Smooth Edges</source>
        <translation>Suavizar bordes</translation>
    </message>
    <message>
        <source>Auto Width Button</source>
        <translation>Ancho automático</translation>
    </message>
    <message>
        <source>Auto Height Button</source>
        <translation>Alto automático</translation>
    </message>
    <message>
        <source>  Reverse Colours</source>
        <translation>  Invertir colores</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Open Script File</source>
        <translation>Abrir guion</translation>
    </message>
    <message>
        <source>Select Font Type</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Drop Shadow Depth</source>
        <translation>Profundidad de sombra</translation>
    </message>
    <message>
        <source>Increment Value</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>   Auto Align Text</source>
        <translation>   Alinear texto</translation>
    </message>
    <message>
        <source>Extract Image Colours</source>
        <translation>Extraer colores</translation>
    </message>
    <message>
        <source>Import Image/ Logo</source>
        <translation>Importar imagen/logo</translation>
    </message>
    <message>
        <source>Click on the Colour Type you wish to edit, then DRAG your mouse over the Image, click to select the Colour!</source>
        <translation>Haga clic en el tipo de color que quiera editar, luego ARRASTRE el ratón sobre la imagen y haga clic para elegir el color.</translation>
    </message>
</context>
</TS>
