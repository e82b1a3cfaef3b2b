<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>Keyboard shortcuts...</source>
        <translation>Atajos de teclado...</translation>
    </message>
    <message>
        <source>Export configuration...</source>
        <translation>Exportar configuración...</translation>
    </message>
    <message>
        <source>Import configuration...</source>
        <translation>Importar configuración...</translation>
    </message>
    <message>
        <source>File associations...</source>
        <translation>Asociaciones de archivos...</translation>
    </message>
    <message>
        <source>Tovel Editor - File associations</source>
        <translation>Tovel Editor - Asociaciones de archivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The program could not be started again.</source>
        <translation>No se pudo volver a iniciar el programa.</translation>
    </message>
    <message>
        <source>Tovel Editor - Keyboard shortcuts</source>
        <translation>Tovel Editor - Atajos de teclado</translation>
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
    <name>TFilesSearch</name>
    <message>
        <source>A search is running already.</source>
        <translation>Ya hay una búsqueda en curso.</translation>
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
        <translation>Borrando el directorio &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleting the file &quot;%1&quot;</source>
        <translation>Borrando el archivo &quot;%1&quot;</translation>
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
        <source>Tovel Editor history</source>
        <translation>Historial de Tovel Editor</translation>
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
    <name>TPdfExporter</name>
    <message>
        <source>The PDF cannot be written.</source>
        <translation>No se puede escribir el PDF.</translation>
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
        <source>&amp;Plugins</source>
        <translation>&amp;Plugins</translation>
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
</TS>
