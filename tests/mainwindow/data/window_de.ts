<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>Korvalinder desktop</source>
        <translation>Korvalinder Arbeitsplatz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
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
        <source>&lt;&lt; Dashboard machine</source>
        <translation>&lt;&lt; Maschinenübersicht</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>Nr. %1: %2</translation>
    </message>
</context>
</TS>
