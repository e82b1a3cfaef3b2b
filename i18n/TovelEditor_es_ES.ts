<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</TS>
