<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="54"/>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="68"/>
        <source>Failed to open %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="61"/>
        <source>Error writing to %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="73"/>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="80"/>
        <source>Error reading %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mesh</name>
    <message>
        <location filename="../../src/model/mesh.cpp" line="68"/>
        <source>Could not allocate memory for part.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
