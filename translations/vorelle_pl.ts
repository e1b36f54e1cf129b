<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="vanished">Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="vanished">Domyślny systemowy</translation>
    </message>
</context>
</TS>
