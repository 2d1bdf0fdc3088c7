<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Smotret v:</translation>
    </message>
</context>
</TS>
