<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation file as a third party might add it: one report line, no
     window texts and no entry "Language", so its menu entry has no label. -->
<TS version="2.1" language="da">
<context>
    <name>edid</name>
    <message>
        <source> Standard Timings</source>
        <translation> Standardtiminger</translation>
    </message>
</context>
</TS>
