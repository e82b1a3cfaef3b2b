<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TGeneralConfig</name>
    <message>
        <source>Sorry, an error ocurr: &quot;%1&quot;</source>
        <translation type="unfinished">Lo sentimos, ocurrió un error: &quot;%1&quot;</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeyboardLocks</name>
    <message>
        <source>The X server offers no keyboard extension to read the keyboard locks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wayland does not let programs read or switch the keyboard locks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard locks cannot be read on this display (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard map has no Num Lock modifier.</source>
        <translation type="unfinished"></translation>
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
    <name>TStatusBar</name>
    <message>
        <source> Unsaved </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Plain text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Marks </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wordwrap </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Caps. lock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Num. lock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can view if the current editor has been modified or not. If modified click in this button to save the current editor contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on this button to alternativelly save the current document (if unsaved) or explore the current document directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can see here the current editor established language syntax. Click in this button to show the syntax menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can view the current editor codification. Click in this button to show the codification menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click in this button to show the editor bookmarks menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on this button to alternatively wordwrap in the current editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click in this button to alternativelly activate or deactivate the keyboard Caps. lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click in this button to alternativelly activate or deactivate the keyboard Num. lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caret is in column %1, line %2 of %3. Click this button to make the caret visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caret is in column %1 [%2 selected], line %3 of %4. Click this button to make the caret visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Modified </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unmodified </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remote file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Explore </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
