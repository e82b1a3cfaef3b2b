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
    <name>TAssociationsConfig</name>
    <message>
        <source>Tovel Editor File</source>
        <translation>Archivo de Tovel Editor</translation>
    </message>
</context>
<context>
    <name>TAssociationsPage</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>These extensions were not associated: their file type is not text, or it also takes in files of extensions you did not choose:
%1</source>
        <translation>Estas extensiones no se han asociado: su tipo de archivo no es texto, o abarca también archivos de extensiones que no ha elegido:
%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>one two three</source>
        <translation>uno dos tres</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Invert checks</source>
        <translation>Invertir marcas</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TAutoCompleteConfig</name>
    <message>
        <source>The key is blank</source>
        <translation>La clave está en blanco</translation>
    </message>
</context>
<context>
    <name>TAutoCompletePage</name>
    <message>
        <source>New template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>The key that expands to the new template:</source>
        <translation>La clave que se expande a la nueva plantilla:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lenguaje</translation>
    </message>
</context>
<context>
    <name>TAutoCorrectPage</name>
    <message>
        <source>Correct the known wrong words while you type</source>
        <translation>Corregir las palabras erróneas conocidas mientras escribe</translation>
    </message>
    <message>
        <source>New word list</source>
        <translation>Nueva lista de palabras</translation>
    </message>
    <message>
        <source>The name of the new word list:</source>
        <translation>El nombre de la nueva lista de palabras:</translation>
    </message>
    <message>
        <source>Play a sound after each correction</source>
        <translation>Reproducir un sonido después de cada corrección</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Checked word lists are used. Write one correction per line: the wrong word, a colon and the right one.</source>
        <translation>Se usan las listas de palabras marcadas. Escriba una corrección por línea: la palabra errónea, dos puntos y la correcta.</translation>
    </message>
    <message>
        <source>Choose the auto correct sound</source>
        <translation>Elija el sonido de autocorrección</translation>
    </message>
    <message>
        <source>Wave files|*.wav|All files|*|</source>
        <translation>Archivos de onda|*.wav|Todos los archivos|*|</translation>
    </message>
    <message>
        <source>Sorry, an error occur when try to play the auto correct sound: &quot;%1&quot;</source>
        <translation>Lo siento, ocurrió un error al intentar reproducir el sonido de autocorrección: &quot;%1&quot;</translation>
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
    <name>TColorButton</name>
    <message>
        <source>No color</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Elegir color...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Starts without loading any plug-in.</source>
        <translation>Inicia sin cargar ningún complemento.</translation>
    </message>
    <message>
        <source>Tovel Editor, a tabbed source-code editor.</source>
        <translation>Tovel Editor, un editor de código fuente con pestañas.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Files to open. &quot;file:line&quot; or &quot;file:line:column&quot; (when no file has that whole name) and &quot;+line file&quot; open the file with the caret there. &quot;-&quot; reads standard input into a new document. Every name after &quot;--&quot; is a file, even one that starts with &quot;-&quot;.</source>
        <translation>Archivos que abrir. &quot;archivo:línea&quot; o &quot;archivo:línea:columna&quot; (cuando ningún archivo tiene ese nombre completo) y &quot;+línea archivo&quot; abren el archivo con el cursor en ese lugar. &quot;-&quot; lee la entrada estándar en un documento nuevo. Todo nombre tras &quot;--&quot; es un archivo, aunque empiece por &quot;-&quot;.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[archivos...]</translation>
    </message>
    <message>
        <source>Tovel Editor</source>
        <translation>Tovel Editor</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Pruebe &quot;%1 --help&quot;.</translation>
    </message>
</context>
<context>
    <name>TConfigArchive</name>
    <message>
        <source>The archive entry &quot;%1&quot; has an absolute path. Nothing was imported.</source>
        <translation>La entrada &quot;%1&quot; del archivo ZIP tiene una ruta absoluta. No se importó nada.</translation>
    </message>
    <message>
        <source>The archive entry &quot;%1&quot; points outside the configuration folder. Nothing was imported.</source>
        <translation>La entrada &quot;%1&quot; del archivo ZIP apunta fuera de la carpeta de configuración. No se importó nada.</translation>
    </message>
    <message>
        <source>The archive entry &quot;%1&quot; is a symbolic link. Nothing was imported.</source>
        <translation>La entrada &quot;%1&quot; del archivo ZIP es un enlace simbólico. No se importó nada.</translation>
    </message>
    <message>
        <source>Could not keep &quot;%1&quot;.</source>
        <translation>No se pudo conservar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not replace &quot;%1&quot;.</source>
        <translation>No se pudo reemplazar &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TConfigCommands</name>
    <message>
        <source>Export configuration...</source>
        <translation>Exportar configuración...</translation>
    </message>
    <message>
        <source>Import configuration...</source>
        <translation>Importar configuración...</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The program could not be started again.</source>
        <translation>No se pudo volver a iniciar el programa.</translation>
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
    <name>TDocumentPreview</name>
    <message>
        <source>Editor preview</source>
        <translation>Vista previa del editor</translation>
    </message>
    <message>
        <source>The web browser could not be started: %1</source>
        <translation>No se pudo iniciar el navegador web: %1</translation>
    </message>
</context>
<context>
    <name>TEditLangHelpUrlsForm</name>
    <message>
        <source>Help URLs for &quot;%1&quot;</source>
        <translation>URL de ayuda para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tovel Editor - Edit URLs</source>
        <translation>Tovel Editor - Editar URL</translation>
    </message>
    <message>
        <source>Add multiple help URLs, one per line. Optionally write %1 in every place on URLs: this token is then replaced by the selected or word at cursor string.</source>
        <translation>Añada varias URL de ayuda, una por línea. Opcionalmente escriba %1 en cualquier lugar de las URL: esta marca se reemplaza entonces por el texto seleccionado o la palabra bajo el cursor.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TEditShortcutForm</name>
    <message>
        <source>Tovel Editor - Edit shortcut</source>
        <translation>Tovel Editor - Editar atajo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <name>TExportCommands</name>
    <message>
        <source>To HTML</source>
        <translation>A HTML</translation>
    </message>
    <message>
        <source>To RTF</source>
        <translation>A RTF</translation>
    </message>
    <message>
        <source>To TeX</source>
        <translation>A TeX</translation>
    </message>
    <message>
        <source>To PDF</source>
        <translation>A PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>TExporterUtils</name>
    <message>
        <source>Rich Text Format Documents (*.rtf)|*.rtf|</source>
        <translation>Documentos de texto enriquecido (*.rtf)|*.rtf|</translation>
    </message>
    <message>
        <source>TeX Files (*.tex)|*.tex|</source>
        <translation>Archivos TeX (*.tex)|*.tex|</translation>
    </message>
    <message>
        <source>HTML Documents (*.html;*.htm)|*.html;*.htm|</source>
        <translation>Documentos HTML (*.html;*.htm)|*.html;*.htm|</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportando %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TExtensionsPage</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lenguaje</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>one two three</source>
        <translation>uno dos tres</translation>
    </message>
    <message>
        <source>Extensions by language</source>
        <translation>Extensiones por lenguaje</translation>
    </message>
    <message>
        <source>Excluded extensions, never opened</source>
        <translation>Extensiones excluidas, nunca se abren</translation>
    </message>
    <message>
        <source>Files with these extensions keep opening with another language:
%1</source>
        <translation>Los archivos con estas extensiones se siguen abriendo con otro lenguaje:
%1</translation>
    </message>
</context>
<context>
    <name>TFileAssociations</name>
    <message>
        <source>cannot be removed</source>
        <translation>no se puede eliminar</translation>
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
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The document stays modified; its text is saved in &quot;%1&quot;.</source>
        <translation>El documento sigue modificado; su texto está guardado en &quot;%1&quot;.</translation>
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
    <name>TFileReplacer</name>
    <message>
        <source>not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>the file&apos;s bytes are not valid %1 text</source>
        <translation>los bytes del archivo no son texto %1 válido</translation>
    </message>
    <message>
        <source>the replacement text cannot be written in the file&apos;s encoding (%1)</source>
        <translation>el texto de reemplazo no se puede escribir en la codificación del archivo (%1)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
</context>
<context>
    <name>TFilesSearch</name>
    <message>
        <source>A search is running already.</source>
        <translation>Ya hay una búsqueda en curso.</translation>
    </message>
</context>
<context>
    <name>TFilesSearchCommands</name>
    <message>
        <source>Search in files</source>
        <translation>Buscar en archivos</translation>
    </message>
    <message>
        <source>Replace in files</source>
        <translation>Reemplazar en archivos</translation>
    </message>
</context>
<context>
    <name>TFtpClient</name>
    <message>
        <source>Disconnected.</source>
        <translation>Desconectado.</translation>
    </message>
    <message>
        <source>cancelled by the user</source>
        <translation>cancelado por el usuario</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>%1 on %2: %3; the server replied &quot;%4&quot;</source>
        <translation>%1 en %2: %3; el servidor respondió &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Listing %1...</source>
        <translation>Listando %1...</translation>
    </message>
    <message>
        <source>Listing &quot;%1&quot;</source>
        <translation>Listando &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Asking the size of &quot;%1&quot;</source>
        <translation>Preguntando el tamaño de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;</source>
        <translation>Descargando &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Uploading %1...</source>
        <translation>Subiendo %1...</translation>
    </message>
    <message>
        <source>Uploading &quot;%1&quot;</source>
        <translation>Subiendo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Creating the directory &quot;%1&quot;</source>
        <translation>Creando el directorio &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleting the directory &quot;%1&quot;</source>
        <translation>Eliminando el directorio &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleting the file &quot;%1&quot;</source>
        <translation>Eliminando el archivo &quot;%1&quot;</translation>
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
        <source>Tovel Editor history</source>
        <translation>Historial de Tovel Editor</translation>
    </message>
    <message>
        <source>The Tovel Editor history file are missing,... maybe you need to reinstall Tovel Editor?</source>
        <translation>Falta el archivo de historial de Tovel Editor... ¿quizás necesite reinstalar Tovel Editor?</translation>
    </message>
</context>
<context>
    <name>THelpsPage</name>
    <message>
        <source>Edit selected</source>
        <translation>Editar seleccionado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lenguajes</translation>
    </message>
    <message>
        <source>URL&apos;s</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Confirm you want to reset the language helps?</source>
        <translation>¿Confirma que desea restablecer las ayudas de los lenguajes?</translation>
    </message>
</context>
<context>
    <name>THistoryPage</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all history</source>
        <translation>Borrar todo el historial</translation>
    </message>
    <message>
        <source>The history could not be written.</source>
        <translation>No se pudo escribir el historial.</translation>
    </message>
    <message numerus="yes">
        <source>Clear %n entries</source>
        <translation>
            <numerusform>Borrar %n elemento</numerusform>
            <numerusform>Borrar %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THttpClient</name>
    <message>
        <source>cancelled by the user</source>
        <translation>cancelado por el usuario</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server answered &quot;%2&quot;</source>
        <translation>%1: el servidor respondió &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>TI18nModule</name>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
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
    <name>TInterfacePage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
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
    <name>TLangHelpBrowserForm</name>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Press this button to go back.</source>
        <translation>Pulse este botón para volver atrás.</translation>
    </message>
    <message>
        <source>↔</source>
        <translation>↔</translation>
    </message>
    <message>
        <source>Press this button to load the help language home page.</source>
        <translation>Pulse este botón para cargar la página de inicio de la ayuda del lenguaje.</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Press this button to go forward.</source>
        <translation>Pulse este botón para avanzar.</translation>
    </message>
    <message>
        <source>The web browser could not be started: %1</source>
        <translation>No se pudo iniciar el navegador web: %1</translation>
    </message>
</context>
<context>
    <name>TLangHelpCommands</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TLangHelpModule</name>
    <message>
        <source>Help for %1</source>
        <translation>Ayuda para %1</translation>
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
    <message>
        <source>The settings file &quot;%1&quot; is damaged. What could be read from it is used, and defaults stand for the rest. No copy of it could be kept.</source>
        <translation>El archivo de configuración &quot;%1&quot; está dañado. Se usa lo que se pudo leer de él y los valores predeterminados ocupan el lugar del resto. No se pudo conservar una copia.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged. What could be read from it is used, and defaults stand for the rest. The file as it was is kept in &quot;%2&quot;.</source>
        <translation>El archivo de configuración &quot;%1&quot; está dañado. Se usa lo que se pudo leer de él y los valores predeterminados ocupan el lugar del resto. El archivo tal como estaba se conserva en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Another copy of Tovel Editor is running with this configuration but does not answer. Start it again once that copy responds.</source>
        <translation>Otra copia de Tovel Editor está en marcha con esta configuración pero no responde. Vuelva a iniciarlo cuando esa copia responda.</translation>
    </message>
</context>
<context>
    <name>TManagerModule</name>
    <message>
        <source>Unsaved work cannot be kept for recovery after a crash in &quot;%1&quot;: %2</source>
        <translation>El trabajo sin guardar no se puede conservar para recuperarlo tras un fallo en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>F&amp;ile</source>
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
        <source>For&amp;mat</source>
        <translation>For&amp;mato</translation>
    </message>
    <message>
        <source>At your service!</source>
        <translation>¡A su servicio!</translation>
    </message>
    <message>
        <source>See you later!</source>
        <translation>¡Hasta luego!</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <source>Opening %1 of %2 files</source>
        <translation>Abriendo %1 de %2 archivos</translation>
    </message>
</context>
<context>
    <name>TOpenRemoteFileForm</name>
    <message>
        <source>Go!</source>
        <translation>¡Adelante!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Ready!</source>
        <translation> ¡Listo!</translation>
    </message>
    <message>
        <source>Tovel Editor - Open remote file</source>
        <translation>Tovel Editor - Abrir archivo remoto</translation>
    </message>
    <message>
        <source>Remote hosts</source>
        <translation>Servidores remotos</translation>
    </message>
    <message>
        <source>Remote directories</source>
        <translation>Directorios remotos</translation>
    </message>
    <message>
        <source>Remote files</source>
        <translation>Archivos remotos</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Download as...</source>
        <translation>Descargar como...</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Crear directorio</translation>
    </message>
    <message>
        <source>Delete directory</source>
        <translation>Eliminar directorio</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tovel Editor - Download remote file as...</source>
        <translation>Tovel Editor - Descargar archivo remoto como...</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tovel Editor - Create remote directory</source>
        <translation>Tovel Editor - Crear directorio remoto</translation>
    </message>
    <message>
        <source>Please, write the name for the new directory</source>
        <translation>Por favor, escriba el nombre del nuevo directorio</translation>
    </message>
    <message>
        <source>Tovel Editor - Create remote file</source>
        <translation>Tovel Editor - Crear archivo remoto</translation>
    </message>
    <message>
        <source>Please, write the name for the new file</source>
        <translation>Por favor, escriba el nombre del nuevo archivo</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing &quot;%1&quot; file?</source>
        <translation>¿Desea sobrescribir el archivo existente &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you want to delete the &quot;%1&quot; directory?</source>
        <translation>¿Desea eliminar el directorio &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you want to delete the &quot;%1&quot; file?</source>
        <translation>¿Desea eliminar el archivo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source> Cancelling...</source>
        <translation> Cancelando...</translation>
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
    <name>TOpenUrlForm</name>
    <message>
        <source>URL to be open</source>
        <translation>URL a abrir</translation>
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
        <source>Tovel Editor - Open URL</source>
        <translation>Tovel Editor - Abrir URL</translation>
    </message>
    <message>
        <source>Clear one URL now</source>
        <translation>Borrar una URL ahora</translation>
    </message>
    <message>
        <source>Clear %1 URLs now</source>
        <translation>Borrar %1 URLs ahora</translation>
    </message>
    <message>
        <source>Sorry, an error occur: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Confirm you want delete one URL from the history?</source>
        <translation>¿Confirma que desea eliminar una URL del historial?</translation>
    </message>
    <message>
        <source>Confirm you want delete %1 URLs from the history?</source>
        <translation>¿Confirma que desea eliminar %1 URLs del historial?</translation>
    </message>
</context>
<context>
    <name>TOptionsCommands</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Choose the files list initial directory path</source>
        <translation>Elija el directorio inicial de la lista de archivos</translation>
    </message>
    <message>
        <source>Tovel Editor - Options</source>
        <translation>Tovel Editor - Opciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Tovel Editor - Options - Editor - %1</source>
        <translation>Tovel Editor - Opciones - Editor - %1</translation>
    </message>
    <message>
        <source>Tovel Editor - Options - %1</source>
        <translation>Tovel Editor - Opciones - %1</translation>
    </message>
    <message>
        <source>Enable and show the editor preview for HTML files, Markdown files, etc.</source>
        <translation>Activar y mostrar la vista previa del editor para archivos HTML, Markdown, etc.</translation>
    </message>
    <message>
        <source>Try to register the optional available plugins in order to be ready to use</source>
        <translation>Intentar registrar los complementos opcionales disponibles para que estén listos para usar</translation>
    </message>
    <message>
        <source>Save the possible modified document before preview it</source>
        <translation>Guardar el documento posiblemente modificado antes de previsualizarlo</translation>
    </message>
    <message>
        <source>Save open files information when close</source>
        <translation>Guardar la información de los archivos abiertos al cerrar</translation>
    </message>
    <message>
        <source>Reuse the same program instance</source>
        <translation>Reutilizar la misma instancia del programa</translation>
    </message>
    <message>
        <source>Ask me when open unrecognized extensions files</source>
        <translation>Preguntarme al abrir archivos con extensiones no reconocidas</translation>
    </message>
    <message>
        <source>When file size more than:</source>
        <translation>Cuando el tamaño del archivo supere:</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmaciones</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>When open more than:</source>
        <translation>Cuando se abran más de:</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Syntax</source>
        <translation>Sintaxis</translation>
    </message>
    <message>
        <source>Close the program when close the only unmodified document</source>
        <translation>Cerrar el programa al cerrar el único documento sin modificar</translation>
    </message>
    <message>
        <source>Enter in full screen mode when maximize the main program window</source>
        <translation>Entrar en pantalla completa al maximizar la ventana principal del programa</translation>
    </message>
    <message>
        <source>Create a new editor if the program detect text into the clipboard on start</source>
        <translation>Crear un nuevo editor si el programa detecta texto en el portapapeles al iniciar</translation>
    </message>
    <message>
        <source>Monitoring for external file changes and allow to reload the changed files</source>
        <translation>Vigilar los cambios externos de los archivos y permitir recargar los archivos cambiados</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URLs</translation>
    </message>
    <message>
        <source>Searchs</source>
        <translation>Búsquedas</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Reemplazos</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Enable autosave feature</source>
        <translation>Activar el autoguardado</translation>
    </message>
    <message>
        <source>Autosave every %d seconds</source>
        <translation>Autoguardar cada %d segundos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>En medio</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Vertical line</source>
        <translation>Línea vertical</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>Half block</source>
        <translation>Medio bloque</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Anti-aliased</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Sub-pixel</source>
        <translation>Subpíxel</translation>
    </message>
    <message>
        <source>Right edge line</source>
        <translation>Línea del margen derecho</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Active line</source>
        <translation>Línea activa</translation>
    </message>
    <message>
        <source>Selection background</source>
        <translation>Fondo de la selección</translation>
    </message>
    <message>
        <source>Selection text</source>
        <translation>Texto de la selección</translation>
    </message>
    <message>
        <source>Gutter background</source>
        <translation>Fondo del margen</translation>
    </message>
    <message>
        <source>Gutter line numbers</source>
        <translation>Números de línea del margen</translation>
    </message>
    <message>
        <source>Gutter gradient start</source>
        <translation>Inicio del degradado del margen</translation>
    </message>
    <message>
        <source>Gutter gradient end</source>
        <translation>Fin del degradado del margen</translation>
    </message>
    <message>
        <source>Gutter border</source>
        <translation>Borde del margen</translation>
    </message>
    <message>
        <source>Search line background</source>
        <translation>Fondo de las líneas buscadas</translation>
    </message>
    <message>
        <source>Search line text</source>
        <translation>Texto de las líneas buscadas</translation>
    </message>
    <message>
        <source>Matched token background</source>
        <translation>Fondo de la pareja encontrada</translation>
    </message>
    <message>
        <source>Unmatched token background</source>
        <translation>Fondo de la pareja no encontrada</translation>
    </message>
    <message>
        <source>Selection marker background</source>
        <translation>Fondo de las marcas de selección</translation>
    </message>
    <message>
        <source>Selection marker text</source>
        <translation>Texto de las marcas de selección</translation>
    </message>
    <message>
        <source>Show the gutter</source>
        <translation>Mostrar el margen</translation>
    </message>
    <message>
        <source>Gutter</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Autosize the gutter width</source>
        <translation>Ajustar el ancho del margen</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Mostrar los números de línea</translation>
    </message>
    <message>
        <source>Show leading zeros</source>
        <translation>Mostrar ceros a la izquierda</translation>
    </message>
    <message>
        <source>Start numbering at zero</source>
        <translation>Empezar a numerar en cero</translation>
    </message>
    <message>
        <source>Border style</source>
        <translation>Estilo del borde</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Gutter font</source>
        <translation>Fuente del margen</translation>
    </message>
    <message>
        <source>Gutter font size</source>
        <translation>Tamaño de la fuente del margen</translation>
    </message>
    <message>
        <source>Group undo and redo</source>
        <translation>Agrupar deshacer y rehacer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Alt key selects columns</source>
        <translation>La tecla Alt selecciona columnas</translation>
    </message>
    <message>
        <source>Tab width</source>
        <translation>Ancho del tabulador</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Right edge column (0 hides it)</source>
        <translation>Columna del margen derecho (0 lo oculta)</translation>
    </message>
    <message>
        <source>Extra line spacing</source>
        <translation>Espaciado adicional entre líneas</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de la fuente</translation>
    </message>
    <message>
        <source>Insert caret</source>
        <translation>Cursor de inserción</translation>
    </message>
    <message>
        <source>Caret and selection</source>
        <translation>Cursor y selección</translation>
    </message>
    <message>
        <source>Overwrite caret</source>
        <translation>Cursor de sobrescritura</translation>
    </message>
    <message>
        <source>Selection mode</source>
        <translation>Modo de selección</translation>
    </message>
    <message>
        <source>Auto indent</source>
        <translation>Sangría automática</translation>
    </message>
    <message>
        <source>Drag and drop editing</source>
        <translation>Editar arrastrando y soltando</translation>
    </message>
    <message>
        <source>Show special characters</source>
        <translation>Mostrar caracteres especiales</translation>
    </message>
    <message>
        <source>Tabs to spaces</source>
        <translation>Tabuladores a espacios</translation>
    </message>
    <message>
        <source>Trim trailing spaces</source>
        <translation>Quitar espacios finales</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Default encoding</source>
        <translation>Codificación predeterminada</translation>
    </message>
    <message>
        <source>Code proposal</source>
        <translation>Propuesta de código</translation>
    </message>
    <message>
        <source>Code completion</source>
        <translation>Completado de código</translation>
    </message>
    <message>
        <source>Highlight matching brackets and tokens</source>
        <translation>Resaltar las parejas de corchetes y símbolos</translation>
    </message>
    <message>
        <source>Mark the other occurrences of the selected word</source>
        <translation>Marcar las demás apariciones de la palabra seleccionada</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Suavizado de la fuente</translation>
    </message>
    <message>
        <source>Enhance some Windows(tm) controls to be more useful</source>
        <translation>Mejorar algunos controles de Windows(tm) para que sean más útiles</translation>
    </message>
    <message>
        <source>Show program icons into menus, tabs and other interface controls</source>
        <translation>Mostrar los iconos del programa en menús, pestañas y otros controles</translation>
    </message>
    <message>
        <source>Load the previously saved main form position and size</source>
        <translation>Cargar la posición y el tamaño guardados de la ventana principal</translation>
    </message>
    <message>
        <source>Show the program main menu in addition to the contextual menus</source>
        <translation>Mostrar el menú principal además de los menús contextuales</translation>
    </message>
    <message>
        <source>Autohide the program main menu once you click the editor</source>
        <translation>Ocultar el menú principal al pulsar en el editor</translation>
    </message>
    <message>
        <source>Remember at the start the visible state of the brother files list</source>
        <translation>Recordar al iniciar si la lista de archivos hermanos estaba visible</translation>
    </message>
    <message>
        <source>Brother files</source>
        <translation>Archivos hermanos</translation>
    </message>
    <message>
        <source>Initial directory</source>
        <translation>Directorio inicial</translation>
    </message>
    <message>
        <source>Load the previously saved options form position and size</source>
        <translation>Cargar la posición y el tamaño guardados de la ventana de opciones</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Mostrar sugerencias</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>%d seconds</source>
        <translation>%d segundos</translation>
    </message>
    <message>
        <source>Show the smart, useful and really cute program status bar</source>
        <translation>Mostrar la inteligente, útil y realmente bonita barra de estado</translation>
    </message>
    <message>
        <source>Use status bar colors to show modified, unsaved documents, etc.</source>
        <translation>Usar colores en la barra de estado para documentos modificados, sin guardar, etc.</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Thousandths of inches</source>
        <translation>Milésimas de pulgada</translation>
    </message>
    <message>
        <source>Print line numbers</source>
        <translation>Imprimir los números de línea</translation>
    </message>
    <message>
        <source>Color print</source>
        <translation>Imprimir en color</translation>
    </message>
    <message>
        <source>Print source Syntax</source>
        <translation>Imprimir la sintaxis</translation>
    </message>
    <message>
        <source>Wordwrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Print mirror margins</source>
        <translation>Imprimir con márgenes simétricos</translation>
    </message>
    <message>
        <source>Header and footer left indent</source>
        <translation>Sangría izquierda del encabezado y el pie</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Encabezado y pie</translation>
    </message>
    <message>
        <source>Header and footer right indent</source>
        <translation>Sangría derecha del encabezado y el pie</translation>
    </message>
    <message>
        <source>Header and footer internal margin</source>
        <translation>Margen interior del encabezado y el pie</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Default search options</source>
        <translation>Opciones de búsqueda predeterminadas</translation>
    </message>
    <message>
        <source>From the cursor</source>
        <translation>Desde el cursor</translation>
    </message>
    <message>
        <source>Only in the selection</source>
        <translation>Solo en la selección</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Backward direction</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>Search in subdirectories</source>
        <translation>Buscar en subdirectorios</translation>
    </message>
    <message>
        <source>Follow links out of the searched folders</source>
        <translation>Seguir los enlaces que salen de las carpetas buscadas</translation>
    </message>
    <message>
        <source>Search in files</source>
        <translation>Buscar en archivos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Autocomplete</source>
        <translation>Autocompletar</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autocorrección</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autoguardado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Presswork</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Asociaciones</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Search and highlights</source>
        <translation>Búsqueda y resaltados</translation>
    </message>
    <message>
        <source>Unsaved document</source>
        <translation>Documento sin guardar</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Modified document</source>
        <translation>Documento modificado</translation>
    </message>
</context>
<context>
    <name>TPdfExporter</name>
    <message>
        <source>The PDF cannot be written.</source>
        <translation>No se puede escribir el PDF.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>La exportación se ha cancelado.</translation>
    </message>
</context>
<context>
    <name>TPluginAboutForm</name>
    <message>
        <source>Tovel Editor - Plugin about</source>
        <translation>Tovel Editor - Acerca del plugin</translation>
    </message>
    <message>
        <source>Click here to open this plugin URL in your predefined webbrowser and then close this dialog.</source>
        <translation>Pulse aquí para abrir la dirección web de este plugin en su navegador predeterminado y cerrar después este diálogo.</translation>
    </message>
    <message>
        <source>Click here to open this plugin email address in your predefined email client and then close this dialog.</source>
        <translation>Pulse aquí para abrir la dirección de correo de este plugin en su cliente de correo predeterminado y cerrar después este diálogo.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Click here to show this plugin specific options.</source>
        <translation>Pulse aquí para mostrar las opciones propias de este plugin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Click here to close this window dialog.</source>
        <translation>Pulse aquí para cerrar este diálogo.</translation>
    </message>
    <message>
        <source>Sorry, an error occur: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Ningún programa pudo abrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A plugin ID must be specified</source>
        <translation>Debe indicarse el identificador de un plugin</translation>
    </message>
</context>
<context>
    <name>TPluginCommands</name>
    <message>
        <source>P&amp;lugins</source>
        <translation>P&amp;lugins</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
</context>
<context>
    <name>TPluginModule</name>
    <message>
        <source>Invalid plugin information.</source>
        <translation>Información del plugin no válida.</translation>
    </message>
    <message>
        <source>Plugin DLL file cannot be loaded.</source>
        <translation>No se puede cargar la biblioteca del plugin.</translation>
    </message>
    <message>
        <source>Incomplete plugin interface.</source>
        <translation>Interfaz del plugin incompleta.</translation>
    </message>
    <message>
        <source>Plugin refuse to be registered.</source>
        <translation>El plugin rechazó registrarse.</translation>
    </message>
</context>
<context>
    <name>TPluginsPage</name>
    <message>
        <source>More information...</source>
        <translation>Más información...</translation>
    </message>
    <message>
        <source>Activate all</source>
        <translation>Activar todos</translation>
    </message>
    <message>
        <source>Deactivate all</source>
        <translation>Desactivar todos</translation>
    </message>
    <message>
        <source>Toogle activation</source>
        <translation>Invertir activación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Changes to the active plugins take effect when Tovel Editor starts again.</source>
        <translation>Los cambios en los plugins activos surten efecto cuando Tovel Editor se inicie de nuevo.</translation>
    </message>
    <message>
        <source>Available plugins</source>
        <translation>Plugins disponibles</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>No válido: %1</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>TPressworkPage</name>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Take a look at the preview options</source>
        <translation>Ver la vista previa de las opciones</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>TimeDate</source>
        <translation>Hora y fecha</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Pages count</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Confirm you want to reset the print options?</source>
        <translation>¿Confirma que desea restablecer las opciones de impresión?</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewForm</name>
    <message>
        <source>Tovel Editor - Print preview</source>
        <translation>Tovel Editor - Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Zoom in / Zoom out</source>
        <translation>Acercar / Alejar</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tovel Editor - Print preview - Showing page %1 of %2</source>
        <translation>Tovel Editor - Vista previa de impresión - Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TPrintUtils</name>
    <message>
        <source>Sorry, an error occur: &quot;%1&quot;</source>
        <translation>Lo sentimos, se produjo un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>No printer can be used: print to a PDF file</source>
        <translation>No se puede usar ninguna impresora: imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>Printing %1...</source>
        <translation>Imprimiendo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TProgramLinkCommands</name>
    <message>
        <source>Programs options</source>
        <translation>Opciones de programas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Missing executable path! Do you want to open the program links options now?</source>
        <translation>¡Falta la ruta del ejecutable! ¿Desea abrir ahora las opciones de enlaces a programas?</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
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
    <name>TProgramsPage</name>
    <message>
        <source>Programs links</source>
        <translation>Enlaces a programas</translation>
    </message>
    <message>
        <source>Program link</source>
        <translation>Enlace a programa</translation>
    </message>
    <message>
        <source>Insert predefined arguments</source>
        <translation>Insertar argumentos predefinidos</translation>
    </message>
    <message>
        <source>Editor file path</source>
        <translation>Ruta del archivo del editor</translation>
    </message>
    <message>
        <source>Editor file folder</source>
        <translation>Carpeta del archivo del editor</translation>
    </message>
    <message>
        <source>Clear arguments</source>
        <translation>Borrar argumentos</translation>
    </message>
    <message>
        <source>Start from scratch</source>
        <translation>Empezar desde cero</translation>
    </message>
    <message>
        <source>Program arguments</source>
        <translation>Argumentos del programa</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Ruta del ejecutable</translation>
    </message>
    <message>
        <source>Tovel Editor - Program links</source>
        <translation>Tovel Editor - Enlaces a programas</translation>
    </message>
    <message>
        <source>Write the new program link</source>
        <translation>Escriba el nuevo enlace a programa</translation>
    </message>
    <message>
        <source>A program link with the name &quot;%1&quot; already exists</source>
        <translation>Ya existe un enlace a programa con el nombre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Confirm you want to delete the &quot;%1&quot; program link?</source>
        <translation>¿Confirma que desea eliminar el enlace a programa &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Tovel Editor - Choose an program executable file</source>
        <translation>Tovel Editor - Elija un archivo ejecutable</translation>
    </message>
    <message>
        <source>Executable files (*)</source>
        <translation>Archivos ejecutables (*)</translation>
    </message>
</context>
<context>
    <name>TProgramHelp</name>
    <message>
        <source>Missing program help! Reinstall Tovel Editor!</source>
        <translation>¡Falta la ayuda del programa! ¡Reinstale Tovel Editor!</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TRapidReplacePanel</name>
    <message>
        <source>Write here the text to be searched.</source>
        <translation>Escriba aquí el texto a buscar.</translation>
    </message>
    <message>
        <source>Write here the replacement text and then press ENTER to start the rapid replace over the selected text.</source>
        <translation>Escriba aquí el texto de reemplazo y pulse INTRO para iniciar el reemplazo rápido sobre el texto seleccionado.</translation>
    </message>
</context>
<context>
    <name>TRapidSearchPanel</name>
    <message>
        <source>Write here the text to be searched and then press ENTER to start the rapid search.</source>
        <translation>Escriba aquí el texto a buscar y pulse INTRO para iniciar la búsqueda rápida.</translation>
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
    <name>TRecordListPage</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TRemoteCommands</name>
    <message>
        <source>Remote file</source>
        <translation>Archivo remoto</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Remote file as...</source>
        <translation>Archivo remoto como...</translation>
    </message>
    <message>
        <source>You have no configured remote hosts, do you want to configure someone right now?</source>
        <translation>No tiene servidores remotos configurados, ¿desea configurar alguno ahora mismo?</translation>
    </message>
</context>
<context>
    <name>TRemoteConnectionTest</name>
    <message>
        <source>Congratulations! Connection successfull!</source>
        <translation>¡Enhorabuena! ¡Conexión correcta!</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TRemoteUploader</name>
    <message>
        <source>The remote host &quot;%1&quot; is no longer configured</source>
        <translation>El servidor remoto &quot;%1&quot; ya no está configurado</translation>
    </message>
    <message>
        <source>The file on the server may now be cut short: &quot;%1&quot; may hold only part of the text.</source>
        <translation>Puede que el archivo del servidor haya quedado cortado: &quot;%1&quot; puede contener solo parte del texto.</translation>
    </message>
    <message>
        <source>Uploading &quot;%1&quot; to %2...</source>
        <translation>Subiendo &quot;%1&quot; a %2...</translation>
    </message>
</context>
<context>
    <name>TReplaceForm</name>
    <message>
        <source>Tovel Editor - Search &amp; replace</source>
        <translation>Tovel Editor - Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Replace by this</source>
        <translation>Reemplazar por esto</translation>
    </message>
    <message>
        <source>Confirm you want delete one replace query from the history?</source>
        <translation>¿Confirma que desea borrar un reemplazo del historial?</translation>
    </message>
    <message numerus="yes">
        <source>Confirm you want delete %n replace queries from the history?</source>
        <translation>
            <numerusform>¿Confirma que desea borrar %n reemplazo del historial?</numerusform>
            <numerusform>¿Confirma que desea borrar %n reemplazos del historial?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TReplaceInFiles</name>
    <message>
        <source>Replaced %1 matches in %2 files.</source>
        <translation>Se reemplazaron %1 coincidencias en %2 archivos.</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not processed.</source>
        <translation>
            <numerusform>Cancelado: %n archivo no se procesó.</numerusform>
            <numerusform>Cancelado: %n archivos no se procesaron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that are not text were skipped.</source>
        <translation>
            <numerusform>Se omitió %n archivo que no es de texto.</numerusform>
            <numerusform>Se omitieron %n archivos que no son de texto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be changed and were left as they were:</source>
        <translation>
            <numerusform>%n archivo no se pudo modificar y quedó como estaba:</numerusform>
            <numerusform>%n archivos no se pudieron modificar y quedaron como estaban:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>These changed files are open in tabs, which still show the text from before:</source>
        <translation>Estos archivos modificados están abiertos en pestañas, que aún muestran el texto anterior:</translation>
    </message>
</context>
<context>
    <name>TReplaceInFilesForm</name>
    <message>
        <source>Tovel Editor - Replace in files</source>
        <translation>Tovel Editor - Reemplazar en archivos</translation>
    </message>
    <message>
        <source>Replace by this</source>
        <translation>Reemplazar por esto</translation>
    </message>
    <message>
        <source>The search query and replace text cannot be the same...</source>
        <translation>El texto a buscar y el de reemplazo no pueden ser iguales...</translation>
    </message>
    <message>
        <source>Confirm you want to replace &quot;%1&quot; by &quot;%2&quot; in %3 matches from %4 files?</source>
        <translation>¿Confirma que desea reemplazar &quot;%1&quot; por &quot;%2&quot; en %3 coincidencias de %4 archivos?</translation>
    </message>
    <message>
        <source>%1 (%2 matches)</source>
        <translation>%1 (%2 coincidencias)</translation>
    </message>
    <message>
        <source> - read-only, left as it is</source>
        <translation> - de solo lectura, queda como está</translation>
    </message>
    <message>
        <source>Replace in progress...</source>
        <translation>Reemplazo en curso...</translation>
    </message>
    <message>
        <source>Ready to search</source>
        <translation>Listo para buscar</translation>
    </message>
</context>
<context>
    <name>TReplaceProgressForm</name>
    <message>
        <source>Tovel Editor - Replace in progress...</source>
        <translation>Tovel Editor - Reemplazo en curso...</translation>
    </message>
    <message>
        <source>Processing one of %1 files</source>
        <translation>Procesando uno de %1 archivos</translation>
    </message>
    <message>
        <source>Processed %1 of %2 files</source>
        <translation>Procesados %1 de %2 archivos</translation>
    </message>
</context>
<context>
    <name>TReplacesForm</name>
    <message>
        <source>Tovel Editor - Confirm replace</source>
        <translation>Tovel Editor - Confirmar reemplazo</translation>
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
        <source>Yes to all</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>Confirm replace &quot;%1&quot; by &quot;%2&quot;?</source>
        <translation>¿Confirma reemplazar &quot;%1&quot; por &quot;%2&quot;?</translation>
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
    <name>TSearchCommands</name>
    <message>
        <source>Rapid search</source>
        <translation>Búsqueda rápida</translation>
    </message>
    <message>
        <source>Rapid replace</source>
        <translation>Reemplazo rápido</translation>
    </message>
    <message>
        <source>Advanced search</source>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message>
        <source>Advanced replace</source>
        <translation>Reemplazo avanzado</translation>
    </message>
    <message>
        <source>Next result</source>
        <translation>Siguiente resultado</translation>
    </message>
    <message>
        <source>Prev. result</source>
        <translation>Resultado anterior</translation>
    </message>
    <message>
        <source>One coincidence for &quot;%1&quot;</source>
        <translation>Una coincidencia para &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%n coincidences for &quot;%1&quot;</source>
        <translation>
            <numerusform>%n coincidencia para &quot;%1&quot;</numerusform>
            <numerusform>%n coincidencias para &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>No &quot;%1&quot; found</source>
        <translation>No se encontró &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>All text</source>
        <translation>Todo el texto</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>From cursor</source>
        <translation>Desde el cursor</translation>
    </message>
    <message>
        <source>Globally</source>
        <translation>Globalmente</translation>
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
        <source>Tovel Editor - Search</source>
        <translation>Tovel Editor - Buscar</translation>
    </message>
    <message>
        <source>Search query</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Clear one query now</source>
        <translation>Borrar una búsqueda ahora</translation>
    </message>
    <message numerus="yes">
        <source>Clear %n queries now</source>
        <translation>
            <numerusform>Borrar %n búsqueda ahora</numerusform>
            <numerusform>Borrar %n búsquedas ahora</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm you want delete one search query from the history?</source>
        <translation>¿Confirma que desea borrar una búsqueda del historial?</translation>
    </message>
    <message numerus="yes">
        <source>Confirm you want delete %n search queries from the history?</source>
        <translation>
            <numerusform>¿Confirma que desea borrar %n búsqueda del historial?</numerusform>
            <numerusform>¿Confirma que desea borrar %n búsquedas del historial?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSearchInFilesForm</name>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Subdirectories</source>
        <translation>Subdirectorios</translation>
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
        <source>Tovel Editor - Search in files</source>
        <translation>Tovel Editor - Buscar en archivos</translation>
    </message>
    <message>
        <source>Search query</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Initial directories</source>
        <translation>Directorios iniciales</translation>
    </message>
    <message>
        <source>(Separate multiple dirs with semicolon)</source>
        <translation>(Separe varios directorios con punto y coma)</translation>
    </message>
    <message>
        <source>Search file mask</source>
        <translation>Máscara de archivos</translation>
    </message>
    <message>
        <source>(Separate multiple masks with semicolon)</source>
        <translation>(Separe varias máscaras con punto y coma)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítica</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Al menos</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Como máximo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Accessed</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>Before date</source>
        <translation>Antes de la fecha</translation>
    </message>
    <message>
        <source>Before time</source>
        <translation>Antes de la hora</translation>
    </message>
    <message>
        <source>After date</source>
        <translation>Después de la fecha</translation>
    </message>
    <message>
        <source>After time</source>
        <translation>Después de la hora</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Clear related history</source>
        <translation>Borrar el historial relacionado</translation>
    </message>
    <message>
        <source>Please, redefine your search...</source>
        <translation>Por favor, redefina su búsqueda...</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>  Processed %1 files from %2 directories; %3 matches found in %4 files...</source>
        <translation>  Procesados %1 archivos de %2 directorios; %3 coincidencias encontradas en %4 archivos...</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>  Cancelling...</source>
        <translation>  Cancelando...</translation>
    </message>
    <message>
        <source>Choose the search initial directory path</source>
        <translation>Elija el directorio inicial de la búsqueda</translation>
    </message>
    <message>
        <source>You want to delete the search in files related history?</source>
        <translation>¿Desea borrar el historial relacionado con la búsqueda en archivos?</translation>
    </message>
</context>
<context>
    <name>TSearchResultModule</name>
    <message>
        <source>%1 matches for &quot;%2&quot;</source>
        <translation>%1 coincidencias para &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>TSearchResultsModel</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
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
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>TServersPage</name>
    <message>
        <source>FTP servers</source>
        <translation>Servidores FTP</translation>
    </message>
    <message>
        <source>FTP server</source>
        <translation>Servidor FTP</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Your user name</source>
        <translation>Su nombre de usuario</translation>
    </message>
    <message>
        <source>Your user password</source>
        <translation>Su contraseña de usuario</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Host port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>User password</source>
        <translation>Contraseña de usuario</translation>
    </message>
    <message>
        <source>Initial directory</source>
        <translation>Directorio inicial</translation>
    </message>
    <message>
        <source>Tovel Editor - Remote hosts</source>
        <translation>Tovel Editor - Servidores remotos</translation>
    </message>
    <message>
        <source>Write the new remote host name</source>
        <translation>Escriba el nombre del nuevo servidor remoto</translation>
    </message>
    <message>
        <source>A remote host with the name &quot;%1&quot; already exists</source>
        <translation>Ya existe un servidor remoto con el nombre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Confirm you want to delete the &quot;%1&quot; remote host?</source>
        <translation>¿Confirma que desea eliminar el servidor remoto &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>TSessionStore</name>
    <message>
        <source>&quot;%1&quot; was left out of the restored session: the program did not finish highlighting it at the last start.</source>
        <translation>&quot;%1&quot; se ha dejado fuera de la sesión restaurada: el programa no terminó de resaltarlo en el último inicio.</translation>
    </message>
</context>
<context>
    <name>TShortcutsPage</name>
    <message>
        <source>Edit selected</source>
        <translation>Editar seleccionado</translation>
    </message>
    <message>
        <source>Reset shortcuts</source>
        <translation>Restablecer atajos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by &quot;%2&quot; and cannot be use twice.</source>
        <translation>El atajo &quot;%1&quot; ya lo usa &quot;%2&quot; y no se puede usar dos veces.</translation>
    </message>
    <message>
        <source>Confirm you want to reset the Tovel Editor shorcuts? This take effect once you start the program again.</source>
        <translation>¿Confirma que desea restablecer los atajos de Tovel Editor? El cambio tendrá efecto la próxima vez que inicie el programa.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is stored for &quot;%2&quot; and for &quot;%3&quot;; only &quot;%3&quot; has it.</source>
        <translation>El atajo &quot;%1&quot; está guardado para &quot;%2&quot; y para &quot;%3&quot;; solo &quot;%3&quot; lo tiene.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; types or edits text in the editor. Choose a key with Ctrl or Alt, or a function key.</source>
        <translation>El atajo &quot;%1&quot; escribe o edita texto en el editor. Elija una tecla con Ctrl o Alt, o una tecla de función.</translation>
    </message>
</context>
<context>
    <name>TShortcuts</name>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menú %1</translation>
    </message>
    <message>
        <source>Editor - %1</source>
        <translation>Editor - %1</translation>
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
    <name>TSyntaxCommands</name>
    <message>
        <source>Code proposal</source>
        <translation>Propuesta de código</translation>
    </message>
    <message>
        <source>Code completion</source>
        <translation>Completar código</translation>
    </message>
    <message>
        <source>Syntax</source>
        <translation>Sintaxis</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; corrected by &quot;%2&quot;</source>
        <translation>&quot;%1&quot; corregido por &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Sorry, an error occur when try to play the auto correct sound: &quot;%1&quot;</source>
        <translation>Lo siento, ocurrió un error al intentar reproducir el sonido de autocorrección: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TSyntaxPage</name>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lenguajes</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>TTextFilesEditor</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; ya existe.</translation>
    </message>
    <message>
        <source>Confirm you want to delete &quot;%1&quot;?</source>
        <translation>¿Confirma que desea eliminar &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Save the changes of &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>TTextSearchEngine</name>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2 (at offset %3).</source>
        <translation>La expresión regular &quot;%1&quot; no es válida: %2 (en la posición %3).</translation>
    </message>
    <message>
        <source>The search for the regular expression &quot;%1&quot; was stopped: %2. The pattern tries too many ways to match; make it more specific.</source>
        <translation>Se detuvo la búsqueda de la expresión regular &quot;%1&quot;: %2. El patrón prueba demasiadas formas de coincidir; hágalo más concreto.</translation>
    </message>
</context>
<context>
    <name>TTransferForm</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tovel Editor - Transfer</source>
        <translation>Tovel Editor - Transferencia</translation>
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
    <name>TUpdateForm</name>
    <message>
        <source>Get the latest version</source>
        <translation>Obtenga la última versión</translation>
    </message>
    <message>
        <source>Tovel Editor asks its web site whether a newer release is out, and can download its setup program to your desktop.</source>
        <translation>Tovel Editor pregunta a su sitio web si hay una versión más reciente, y puede descargar su programa de instalación a su escritorio.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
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
        <source>Tovel Editor - Update</source>
        <translation>Tovel Editor - Actualizar</translation>
    </message>
    <message>
        <source>Sorry, an error occur: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Congrats! You have the latest Tovel Editor release!</source>
        <translation>¡Enhorabuena! ¡Tiene la última versión de Tovel Editor!</translation>
    </message>
    <message>
        <source>A new release of Tovel Editor is available, do you want to download now?</source>
        <translation>Hay disponible una nueva versión de Tovel Editor, ¿desea descargarla ahora?</translation>
    </message>
    <message>
        <source>Ok! You can execute the Tovel Editor updater setup later.</source>
        <translation>¡De acuerdo! Puede ejecutar el instalador de Tovel Editor más tarde.</translation>
    </message>
    <message>
        <source>Do you want to execute the downloaded setup program? Tovel Editor closes first, asking about your modified documents.</source>
        <translation>¿Desea ejecutar el programa de instalación descargado? Tovel Editor se cerrará antes, preguntando por sus documentos modificados.</translation>
    </message>
    <message>
        <source>Ok! You can execute the downloaded Tovel Editor setup program later.</source>
        <translation>¡De acuerdo! Puede ejecutar más tarde el programa de instalación de Tovel Editor descargado.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Sorry, we cannot found the downloaded executable file. Please, try to update again.</source>
        <translation>Lo sentimos, no se encuentra el archivo ejecutable descargado. Por favor, intente actualizar de nuevo.</translation>
    </message>
</context>
<context>
    <name>TUpdateInfo</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value</source>
        <translation>&quot;%1&quot; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid date</source>
        <translation>&quot;%1&quot; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>TUserConfigExportForm</name>
    <message>
        <source>Tovel Editor - User config export</source>
        <translation>Tovel Editor - Exportar configuración de usuario</translation>
    </message>
    <message>
        <source>User config export</source>
        <translation>Exportar configuración de usuario</translation>
    </message>
    <message>
        <source>Save all your settings, histories, themes and word lists into one ZIP file, to restore them later here or on another computer.</source>
        <translation>Guarde todos sus ajustes, historiales, temas y listas de palabras en un único archivo ZIP, para restaurarlos más tarde aquí o en otro ordenador.</translation>
    </message>
    <message>
        <source>Open the destination folder when finish</source>
        <translation>Abrir la carpeta de destino al terminar</translation>
    </message>
    <message>
        <source>Tovel Editor User Config Exported File.zip</source>
        <translation>Configuración de usuario exportada de Tovel Editor.zip</translation>
    </message>
    <message>
        <source>Choose the Zip file destination directory path</source>
        <translation>Elija el directorio de destino del archivo ZIP</translation>
    </message>
    <message>
        <source>Operation completed!</source>
        <translation>¡Operación completada!</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TUserConfigForm</name>
    <message>
        <source>Go!</source>
        <translation>¡Adelante!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing: &quot;%1&quot;</source>
        <translation>Procesando: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TUserConfigImportForm</name>
    <message>
        <source>Tovel Editor - User config import</source>
        <translation>Tovel Editor - Importar configuración de usuario</translation>
    </message>
    <message>
        <source>User config import</source>
        <translation>Importar configuración de usuario</translation>
    </message>
    <message>
        <source>Restore the settings, histories, themes and word lists of a ZIP file made by the user config export. They replace the current ones.</source>
        <translation>Restaure los ajustes, historiales, temas y listas de palabras de un archivo ZIP creado al exportar la configuración de usuario. Reemplazan a los actuales.</translation>
    </message>
    <message>
        <source>Choose a previously exported Tovel Editor Zip file</source>
        <translation>Elija un archivo ZIP exportado anteriormente por Tovel Editor</translation>
    </message>
    <message>
        <source>Zip files|*.zip</source>
        <translation>Archivos ZIP|*.zip</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; file did not appear as a valid Tovel Editor exported file. Do you want to continue?</source>
        <translation>El archivo &quot;%1&quot; no parece un archivo exportado válido de Tovel Editor. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Operation completed! Do you want to restart the program now? Modified documents are asked about first.</source>
        <translation>¡Operación completada! ¿Desea reiniciar el programa ahora? Antes se le preguntará por los documentos modificados.</translation>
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
<context>
    <name>TJournalFolder</name>
</context>
<context>
    <name>TJournalEntry</name>
    <message>
        <source>it is not a recovery file of this program</source>
        <translation>no es un archivo de recuperación de este programa</translation>
    </message>
    <message>
        <source>its description is damaged</source>
        <translation>su descripción está dañada</translation>
    </message>
    <message>
        <source>it holds %1 of the %2 bytes of its text</source>
        <translation>contiene %1 de los %2 bytes de su texto</translation>
    </message>
</context>
<context>
    <name>TRecoveryOffer</name>
    <message>
        <source>Tovel Editor ended while the plugin &quot;%1&quot; was at work. Deactivate it?

It can be activated again in the options, on the Plugins page.</source>
        <translation>Tovel Editor terminó mientras el plugin &quot;%1&quot; estaba trabajando. ¿Desactivarlo?

Se puede activar de nuevo en las opciones, en la página Plugins.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>These recovery files cannot be read, and are kept:

%1</source>
        <translation>Estos archivos de recuperación no se pueden leer y se conservan:

%1</translation>
    </message>
    <message>
        <source>%1 (a new document), kept %2</source>
        <translation>%1 (un documento nuevo), guardado %2</translation>
    </message>
    <message>
        <source>%1, kept %2; the file changed on disk since</source>
        <translation>%1, guardado %2; el archivo cambió en el disco desde entonces</translation>
    </message>
    <message>
        <source>%1, kept %2</source>
        <translation>%1, guardado %2</translation>
    </message>
    <message>
        <source>Tovel Editor ended without saving these documents:

%1

Recover them? &quot;No&quot; keeps them for the next start in &quot;%2&quot;; &quot;Discard&quot; removes them.</source>
        <translation>Tovel Editor terminó sin guardar estos documentos:

%1

¿Recuperarlos? &quot;No&quot; los conserva para el próximo inicio en &quot;%2&quot;; &quot;Descartar&quot; los elimina.</translation>
    </message>
</context>
</TS>
