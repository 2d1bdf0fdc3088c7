<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sample</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to %1
%2</source>
        <translation>Fehler beim Schreiben von %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>%n parts</source>
        <translation>
            <numerusform>%n Teil</numerusform>
            <numerusform>Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>Encrypt &amp;&amp; &amp;Save</source>
        <translation>Verschlüsseln &amp;&amp; &amp;Speichern</translation>
    </message>
    <message>
        <source>Outer shell speed (mm/s</source>
        <translation>Außenwand (mm/s</translation>
    </message>
    <message>
        <source>Travel speed (mm/s)</source>
        <translation>Verfahrgeschwindigkeit (mm/s</translation>
    </message>
    <message>
        <source>Mesh files (</source>
        <translation>Netzdateien (</translation>
    </message>
</context>
</TS>
