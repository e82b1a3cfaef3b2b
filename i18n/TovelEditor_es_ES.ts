<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TAboutForm</name>
    <message>
        <source>Tovel Editor - About</source>
        <translation>Tovel Editor - Acerca de</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Click here to open the Tovel Editor program website and then close this dialog.</source>
        <translation>Pulse aquí para abrir el sitio web de Tovel Editor y cerrar después este diálogo.</translation>
    </message>
    <message>
        <source>Click here to open your default email program in order to write an email asking for Tovel Editor information, support, etc.</source>
        <translation>Pulse aquí para abrir su programa de correo predeterminado y escribir un correo pidiendo información, soporte, etc. sobre Tovel Editor.</translation>
    </message>
    <message>
        <source>Copyright © the Tovel Editor developers. Free to use, copy and share.</source>
        <translation>Copyright © los desarrolladores de Tovel Editor. Libre para usar, copiar y compartir.</translation>
    </message>
    <message>
        <source>Missing program help! Reinstall Tovel Editor!</source>
        <translation>¡Falta la ayuda del programa! ¡Reinstale Tovel Editor!</translation>
    </message>
</context>
<context>
    <name>TBookmarkCommands</name>
    <message>
        <source>Set mark %1</source>
        <translation>Establecer marca %1</translation>
    </message>
    <message>
        <source>Go mark %1</source>
        <translation>Ir a la marca %1</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>Borrar marcas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
</context>
<context>
    <name>TChangeMonitor</name>
    <message>
        <source>The file &quot;%1&quot; has externally changed. Do you want to reload this file now?</source>
        <translation>El archivo &quot;%1&quot; ha cambiado externamente. ¿Desea volver a cargarlo ahora?</translation>
    </message>
    <message>
        <source>Autosaving...</source>
        <translation>Guardando automáticamente...</translation>
    </message>
</context>
<context>
    <name>TDialogsModule</name>
    <message>
        <source>Choose one or more files to be openned by Tovel Editor</source>
        <translation>Elija uno o más archivos para abrir con Tovel Editor</translation>
    </message>
    <message>
        <source>Choose the location in which Tovel Editor save the file</source>
        <translation>Elija la ubicación en la que Tovel Editor guardará el archivo</translation>
    </message>
    <message>
        <source>All files|*|Text files|*.txt|</source>
        <translation>Todos los archivos|*|Archivos de texto|*.txt|</translation>
    </message>
    <message>
        <source>Text files|*.txt|</source>
        <translation>Archivos de texto|*.txt|</translation>
    </message>
</context>
<context>
    <name>TEditorFontCommands</name>
    <message>
        <source>Editor font</source>
        <translation>Fuente del editor</translation>
    </message>
</context>
<context>
    <name>TEditorFontForm</name>
    <message>
        <source>Tovel Editor - Editor font</source>
        <translation>Tovel Editor - Fuente del editor</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>¡Adelante!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nombre de la fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de la fuente</translation>
    </message>
</context>
<context>
    <name>TEncodingCommands</name>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Close others</source>
        <translation>Cerrar otros</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open file as...</source>
        <translation>Abrir archivo como...</translation>
    </message>
    <message>
        <source>Choose the directory you want to open</source>
        <translation>Elija el directorio que desea abrir</translation>
    </message>
    <message>
        <source>Sorry, cannot save the file, maybe you have no sufficient privileges? Error message: &quot;%1&quot;</source>
        <translation>Lo sentimos, no se puede guardar el archivo, ¿quizás no tiene privilegios suficientes? Mensaje de error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Save the &quot;%1&quot; changes?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>TFileOpener</name>
    <message>
        <source>Do you want to open %1 files now?</source>
        <translation>¿Desea abrir %1 archivos ahora?</translation>
    </message>
    <message>
        <source>Sorry, these files cannot be opened, because their names are not valid in the system&apos;s encoding:
%1</source>
        <translation>Lo siento, estos archivos no se pueden abrir porque sus nombres no son válidos en la codificación del sistema:
%1</translation>
    </message>
    <message>
        <source>Do you want to open this %1 MB &quot;%2&quot; file now?</source>
        <translation>¿Desea abrir ahora este archivo &quot;%2&quot; de %1 MB?</translation>
    </message>
</context>
<context>
    <name>TGeneralConfig</name>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>THelpCommands</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Missing program help!</source>
        <translation>¡Falta la ayuda del programa!</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Tovel Editor history</source>
        <translation>Historial de Tovel Editor</translation>
    </message>
    <message>
        <source>The Tovel Editor history file are missing,... maybe you need to reinstall Tovel Editor?</source>
        <translation>Falta el archivo de historial de Tovel Editor... ¿quizás necesite reinstalar Tovel Editor?</translation>
    </message>
</context>
<context>
    <name>TI18nModule</name>
    <message>
        <source>Tovel Editor - Warning</source>
        <translation>Tovel Editor - Advertencia</translation>
    </message>
    <message>
        <source>Tovel Editor - Error</source>
        <translation>Tovel Editor - Error</translation>
    </message>
    <message>
        <source>Tovel Editor - Information</source>
        <translation>Tovel Editor - Información</translation>
    </message>
    <message>
        <source>Tovel Editor - Confirm</source>
        <translation>Tovel Editor - Confirmar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TInPlaceWriter</name>
    <message>
        <source>the file was left as it was, because no complete copy of it could be kept in %1 (%2)</source>
        <translation>el archivo quedó como estaba, porque no se pudo guardar una copia completa de él en %1 (%2)</translation>
    </message>
    <message>
        <source>%1; the previous content could not be put back (%2) and is kept in %3</source>
        <translation>%1; no se pudo restaurar el contenido anterior (%2), que se conserva en %3</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TKeyboardLocks</name>
    <message>
        <source>The X server offers no keyboard extension to read the keyboard locks.</source>
        <translation>El servidor X no ofrece una extensión de teclado para leer los bloqueos del teclado.</translation>
    </message>
    <message>
        <source>Wayland does not let programs read or switch the keyboard locks.</source>
        <translation>Wayland no permite a los programas leer ni cambiar los bloqueos del teclado.</translation>
    </message>
    <message>
        <source>The keyboard locks cannot be read on this display (%1).</source>
        <translation>Los bloqueos del teclado no se pueden leer en esta pantalla (%1).</translation>
    </message>
    <message>
        <source>The keyboard map has no Num Lock modifier.</source>
        <translation>El mapa de teclado no tiene modificador de Bloq. Num.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>TLossySaveQuestion</name>
    <message>
        <source>The file &quot;%1&quot; contains characters that %2 cannot hold; they would be saved as &quot;?&quot;. Do you want to save it as %3 instead?</source>
        <translation>El archivo &quot;%1&quot; contiene caracteres que %2 no puede representar; se guardarían como &quot;?&quot;. ¿Desea guardarlo como %3 en su lugar?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Tovel Editor</source>
        <translation>Tovel Editor</translation>
    </message>
    <message>
        <source>The program ended while saving &quot;%1&quot;, so that file may be incomplete. Its content from before that save is kept in &quot;%2&quot;.</source>
        <translation>El programa terminó mientras guardaba &quot;%1&quot;, así que ese archivo puede estar incompleto. Su contenido anterior a ese guardado se conserva en &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TManagerModule</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Nuevo %1</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>At your service!</source>
        <translation>¡A su servicio!</translation>
    </message>
    <message>
        <source>See you later!</source>
        <translation>¡Hasta luego!</translation>
    </message>
</context>
<context>
    <name>TNavigationCommands</name>
    <message>
        <source>Brother files</source>
        <translation>Archivos hermanos</translation>
    </message>
    <message>
        <source>Open tabs</source>
        <translation>Pestañas abiertas</translation>
    </message>
</context>
<context>
    <name>TOpenFilesProgressForm</name>
    <message>
        <source>[Opening progress]</source>
        <translation>[Progreso de apertura]</translation>
    </message>
    <message>
        <source>Tovel Editor - Opening files...</source>
        <translation>Tovel Editor - Abriendo archivos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opening %1 of %2 files</source>
        <translation>Abriendo %1 de %2 archivos</translation>
    </message>
</context>
<context>
    <name>TOpenTabsForm</name>
    <message>
        <source>Tovel Editor - Open tabs</source>
        <translation>Tovel Editor - Pestañas abiertas</translation>
    </message>
    <message>
        <source>Name filter</source>
        <translation>Filtro de nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Showing %1 of %2 tabs</source>
        <translation>Mostrando %1 de %2 pestañas</translation>
    </message>
</context>
<context>
    <name>TProgramWeb</name>
    <message>
        <source>Cannot open &quot;%1&quot;: no program of the desktop accepted the address.</source>
        <translation>No se puede abrir &quot;%1&quot;: ningún programa del escritorio aceptó la dirección.</translation>
    </message>
</context>
<context>
    <name>TRecentFilesCommands</name>
    <message>
        <source>Clear recent files history...</source>
        <translation>Borrar el historial de archivos recientes...</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Open all files in the history</source>
        <translation>Abrir todos los archivos del historial</translation>
    </message>
    <message>
        <source>Explore this directory</source>
        <translation>Explorar este directorio</translation>
    </message>
    <message>
        <source>Open this directory files</source>
        <translation>Abrir los archivos de este directorio</translation>
    </message>
    <message>
        <source>Delete this directory history</source>
        <translation>Borrar el historial de este directorio</translation>
    </message>
</context>
<context>
    <name>TRecentFilesMenu</name>
    <message>
        <source>Delete all recent files history (one file)</source>
        <translation>Borrar todo el historial de archivos recientes (un archivo)</translation>
    </message>
    <message numerus="yes">
        <source>Delete all recent files history (%n files)</source>
        <translation>
            <numerusform>Borrar todo el historial de archivos recientes (%n archivo)</numerusform>
            <numerusform>Borrar todo el historial de archivos recientes (%n archivos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm you want delete one file from the history?</source>
        <translation>¿Confirma que desea borrar un archivo del historial?</translation>
    </message>
    <message numerus="yes">
        <source>Confirm you want delete %n files from the history?</source>
        <translation>
            <numerusform>¿Confirma que desea borrar %n archivo del historial?</numerusform>
            <numerusform>¿Confirma que desea borrar %n archivos del historial?</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm you want delete one recent file from the history?</source>
        <translation>¿Confirma que desea borrar un archivo reciente del historial?</translation>
    </message>
    <message numerus="yes">
        <source>Confirm you want delete %n recent files from the history?</source>
        <translation>
            <numerusform>¿Confirma que desea borrar %n archivo reciente del historial?</numerusform>
            <numerusform>¿Confirma que desea borrar %n archivos recientes del historial?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSafeFile</name>
    <message>
        <source>only %1 of %2 bytes could be written; the disk may be full</source>
        <translation>solo se pudieron escribir %1 de %2 bytes; el disco puede estar lleno</translation>
    </message>
</context>
<context>
    <name>TSaveBackup</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>TStatusBar</name>
    <message>
        <source> Unsaved </source>
        <translation> Sin guardar </translation>
    </message>
    <message>
        <source> Plain text </source>
        <translation> Texto plano </translation>
    </message>
    <message>
        <source> Marks </source>
        <translation> Marcas </translation>
    </message>
    <message>
        <source> Wordwrap </source>
        <translation> Ajuste de línea </translation>
    </message>
    <message>
        <source> Caps. lock </source>
        <translation> Bloq. mayús. </translation>
    </message>
    <message>
        <source> Num. lock </source>
        <translation> Bloq. num. </translation>
    </message>
    <message>
        <source>Here you can view if the current editor has been modified or not. If modified click in this button to save the current editor contents.</source>
        <translation>Aquí puede ver si el editor actual ha sido modificado o no. Si lo está, haga clic en este botón para guardar su contenido.</translation>
    </message>
    <message>
        <source>Click on this button to alternativelly save the current document (if unsaved) or explore the current document directory.</source>
        <translation>Haga clic en este botón para guardar el documento actual (si no está guardado) o explorar su directorio.</translation>
    </message>
    <message>
        <source>You can see here the current editor established language syntax. Click in this button to show the syntax menu.</source>
        <translation>Aquí puede ver la sintaxis del lenguaje del editor actual. Haga clic en este botón para mostrar el menú de sintaxis.</translation>
    </message>
    <message>
        <source>Here you can view the current editor codification. Click in this button to show the codification menu.</source>
        <translation>Aquí puede ver la codificación del editor actual. Haga clic en este botón para mostrar el menú de codificación.</translation>
    </message>
    <message>
        <source>Click in this button to show the editor bookmarks menu.</source>
        <translation>Haga clic en este botón para mostrar el menú de marcadores del editor.</translation>
    </message>
    <message>
        <source>Click on this button to alternatively wordwrap in the current editor.</source>
        <translation>Haga clic en este botón para activar o desactivar el ajuste de línea en el editor actual.</translation>
    </message>
    <message>
        <source>Click in this button to alternativelly activate or deactivate the keyboard Caps. lock.</source>
        <translation>Haga clic en este botón para activar o desactivar el Bloq. mayús. del teclado.</translation>
    </message>
    <message>
        <source>Click in this button to alternativelly activate or deactivate the keyboard Num. lock.</source>
        <translation>Haga clic en este botón para activar o desactivar el Bloq. num. del teclado.</translation>
    </message>
    <message>
        <source>The caret is in column %1, line %2 of %3. Click this button to make the caret visible.</source>
        <translation>El cursor está en la columna %1, línea %2 de %3. Haga clic en este botón para hacer visible el cursor.</translation>
    </message>
    <message>
        <source>The caret is in column %1 [%2 selected], line %3 of %4. Click this button to make the caret visible.</source>
        <translation>El cursor está en la columna %1 [%2 seleccionados], línea %3 de %4. Haga clic en este botón para hacer visible el cursor.</translation>
    </message>
    <message>
        <source> Modified </source>
        <translation> Modificado </translation>
    </message>
    <message>
        <source> Unmodified </source>
        <translation> Sin modificar </translation>
    </message>
    <message>
        <source> Remote file </source>
        <translation> Archivo remoto </translation>
    </message>
    <message>
        <source> Explore </source>
        <translation> Explorar </translation>
    </message>
</context>
<context>
    <name>TUnknowExtensionForm</name>
    <message>
        <source>Tovel Editor - Unknow extension</source>
        <translation>Tovel Editor - Extensión desconocida</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>¡Adelante!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Associate the extension &quot;%1&quot; with...</source>
        <translation>Asociar la extensión &quot;%1&quot; con...</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>Tovel Editor</source>
        <translation>Tovel Editor</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Wordwrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Cortar|Corta la selección y la pone en el portapapeles</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copiar|Copia la selección y la pone en el portapapeles</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Pegar|Inserta el contenido del portapapeles</translation>
    </message>
    <message>
        <source>Select All|Selects the entire document</source>
        <translation>Seleccionar todo|Selecciona todo el documento</translation>
    </message>
    <message>
        <source>Delete|Delete the cursor char or the selected text if any.</source>
        <translation>Eliminar|Elimina el carácter del cursor o el texto seleccionado, si lo hay.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
</TS>
