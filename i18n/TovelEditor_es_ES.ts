<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Tovel Editor</source>
        <translation>Tovel Editor</translation>
    </message>
</context>
<context>
    <name>TManagerModule</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation>Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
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
</TS>
