<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Probe</name>
    <message>
        <source>Hello</source>
        <translation>Privet</translation>
    </message>
</context>
</TS>
