<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Velquin</name>
    <message>
        <source>Language</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>backupfile</name>
    <message>
        <source>Ordner %1 kann nicht angelegt werden</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>zu viele Sicherungen in einer Sekunde</source>
        <translation>zu viele Sicherungen in einer Sekunde</translation>
    </message>
</context>
<context>
    <name>backuplist</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Hersteller und Produkt</source>
        <translation>Hersteller und Produkt</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>backupsdialog</name>
    <message>
        <source>Sicherungen</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Sicherungen in %1</source>
        <translation>Sicherungen in %1</translation>
    </message>
    <message>
        <source>Noch keine Sicherungen in %1</source>
        <translation>Noch keine Sicherungen in %1</translation>
    </message>
    <message>
        <source>Zurückschreiben</source>
        <translation>Zurückschreiben</translation>
    </message>
    <message>
        <source>Schreibt die Sicherung, alle 256 Bytes, in die Anzeige zurück, von der sie stammt</source>
        <translation>Schreibt die Sicherung, alle 256 Bytes, in die Anzeige zurück, von der sie stammt</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Lädt die Sicherung als Eintrag in das Listenfeld</source>
        <translation>Lädt die Sicherung als Eintrag in das Listenfeld</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>checkdialog</name>
    <message>
        <source>Prüfen</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Keine EDID gewählt.</source>
        <translation>Keine EDID gewählt.</translation>
    </message>
    <message>
        <source>%1: keine EDID</source>
        <translation>%1: keine EDID</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>edid</name>
    <message>
        <source>    Additional Standard Timings</source>
        <translation>    Zusätzliche Standard-Timings</translation>
    </message>
    <message>
        <source>     Standard Timing %1	%2 (%3)	%4,7</source>
        <translation>     Standard-Timing %1	%2 (%3)	%4,7</translation>
    </message>
    <message>
        <source>     Standard Timing %1	%2 (%3)	%4,2</source>
        <translation>     Standard-Timing %1	%2 (%3)	%4,2</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>unterstützt</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>nicht aktiv</translation>
    </message>
    <message>
        <source> Basic Display Parameters &amp; Features</source>
        <translation> Grundlegende Anzeigeparameter &amp; Funktionen</translation>
    </message>
    <message>
        <source>  Video Input Definition</source>
        <translation>  Videoeingang</translation>
    </message>
    <message>
        <source>   Video Signal Interface	%1	20,1</source>
        <translation>   Videosignal-Schnittstelle	%1	20,1</translation>
    </message>
    <message>
        <source>   DFP 1.x compatible	%1	20,1</source>
        <translation>   DFP-1.x-kompatibel	%1	20,1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>   Color Bit Depth	%1	20,1</source>
        <translation>   Farbtiefe	%1	20,1</translation>
    </message>
    <message>
        <source>   Digital Video Interface Standard	%1	20,1</source>
        <translation>   Standard der digitalen Schnittstelle	%1	20,1</translation>
    </message>
    <message>
        <source>   Signal Level Standard	%1	20,1</source>
        <translation>   Signalpegel	%1	20,1</translation>
    </message>
    <message>
        <source>   Video Setup	%1	20,1</source>
        <translation>   Schwarzabhebung (Setup)	%1	20,1</translation>
    </message>
    <message>
        <source>   Synchronization Types</source>
        <translation>   Synchronisationsarten</translation>
    </message>
    <message>
        <source>    Separate Horizontal &amp; Vertical Sync Signals	%1	20,1</source>
        <translation>    Getrennte H- und V-Synchronsignale	%1	20,1</translation>
    </message>
    <message>
        <source>    Composite Sync Signal on Horizontal	%1	20,1</source>
        <translation>    Composite-Sync auf der H-Sync-Leitung	%1	20,1</translation>
    </message>
    <message>
        <source>    Composite Sync Signal on Green Video	%1	20,1</source>
        <translation>    Composite-Sync auf Grün (Sync-on-Green)	%1	20,1</translation>
    </message>
    <message>
        <source>   Serration on Vertical Sync	%1	20,1</source>
        <translation>   Trabanten im V-Sync (Serration)	%1	20,1</translation>
    </message>
    <message>
        <source>  Display Transfer Characteristic (Gamma)	%1	23,1</source>
        <translation>  Übertragungskennlinie (Gamma)	%1	23,1</translation>
    </message>
    <message>
        <source>  Feature Support</source>
        <translation>  Unterstützte Funktionen</translation>
    </message>
    <message>
        <source>   Display Power Management</source>
        <translation>   Energieverwaltung (DPM)</translation>
    </message>
    <message>
        <source>    Standby Mode	%1	24,1</source>
        <translation>    Standby-Modus	%1	24,1</translation>
    </message>
    <message>
        <source>    Suspend Mode	%1	24,1</source>
        <translation>    Suspend-Modus	%1	24,1</translation>
    </message>
    <message>
        <source>    Active Off	%1	24,1</source>
        <translation>    Aktiv-Aus (Active Off)	%1	24,1</translation>
    </message>
    <message>
        <source>   Display Color Information	%1	24,1</source>
        <translation>   Farbart	%1	24,1</translation>
    </message>
    <message>
        <source>   Other Feature Support</source>
        <translation>   Weitere Funktionen</translation>
    </message>
    <message>
        <source>    Standard Default Color Space	%1	24,1</source>
        <translation>    sRGB als Standard-Farbraum	%1	24,1</translation>
    </message>
    <message>
        <source>    Preferred Timing Mode	%1	24,1</source>
        <translation>    Bevorzugter Timing-Modus	%1	24,1</translation>
    </message>
    <message>
        <source>    Generalized Timing Formula	%1	24,1</source>
        <translation>    Generalized Timing Formula (GTF)	%1	24,1</translation>
    </message>
    <message>
        <source>    Continuous Frequency	%1	24,1</source>
        <translation>    Kontinuierlicher Frequenzbereich	%1	24,1</translation>
    </message>
    <message>
        <source>  Audio Data Blocks</source>
        <translation>  Audio-Datenblöcke</translation>
    </message>
    <message>
        <source>   Block %1</source>
        <translation>   Block %1</translation>
    </message>
    <message>
        <source>    Maximum Channel Count	%1	%2,1</source>
        <translation>    Maximale Kanalzahl	%1	%2,1</translation>
    </message>
    <message>
        <source>    Audio Format	%1	%2,1</source>
        <translation>    Audioformat	%1	%2,1</translation>
    </message>
    <message>
        <source>    Supported Sampling Frequencies	%1	%2,1</source>
        <translation>    Unterstützte Abtastraten	%1	%2,1</translation>
    </message>
    <message>
        <source>    Supported Audio Qualities	%1	%2,1</source>
        <translation>    Unterstützte Bittiefen	%1	%2,1</translation>
    </message>
    <message>
        <source>    Maximum Bit Rate	%1	%2,1</source>
        <translation>    Maximale Bitrate	%1	%2,1</translation>
    </message>
    <message>
        <source>  Video Data Blocks</source>
        <translation>  Video-Datenblöcke</translation>
    </message>
    <message>
        <source>   Block %1	%2	%3,1</source>
        <translation>   Block %1	%2	%3,1</translation>
    </message>
    <message>
        <source> (native)</source>
        <translation> (nativ)</translation>
    </message>
    <message>
        <source>  Vendor Specific Data Blocks</source>
        <translation>  Herstellerspezifische Datenblöcke</translation>
    </message>
    <message>
        <source>   IEEE Registration Identifier	%1	%2,3</source>
        <translation>   IEEE-Registrierungsnummer (OUI)	%1	%2,3</translation>
    </message>
    <message>
        <source>  Speaker Allocation Data Block</source>
        <translation>  Lautsprecherbelegung</translation>
    </message>
    <message>
        <source>   Front Left/Right	%1	%2,3</source>
        <translation>   Vorne links/rechts	%1	%2,3</translation>
    </message>
    <message>
        <source>   Rear Left/Right	%1	%2,3</source>
        <translation>   Hinten links/rechts	%1	%2,3</translation>
    </message>
    <message>
        <source>   Front Center	%1	%2,3</source>
        <translation>   Vorne Mitte	%1	%2,3</translation>
    </message>
    <message>
        <source>   Rear Center	%1	%2,3</source>
        <translation>   Hinten Mitte	%1	%2,3</translation>
    </message>
    <message>
        <source>   Front Left/Right Center	%1	%2,3</source>
        <translation>   Vorne halblinks/halbrechts	%1	%2,3</translation>
    </message>
    <message>
        <source>   Rear Left/Right Center	%1	%2,3</source>
        <translation>   Hinten halblinks/halbrechts	%1	%2,3</translation>
    </message>
    <message>
        <source>   Low Frequency Effect	%1	%2,3</source>
        <translation>   Tieftoneffekte (LFE)	%1	%2,3</translation>
    </message>
    <message>
        <source> Color Characteristics (xy-Coordinates)</source>
        <translation> Farbkoordinaten (xy)</translation>
    </message>
    <message>
        <source>  Red	%1 / %2	25,10</source>
        <translation>  Rot	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>  Green	%1 / %2	25,10</source>
        <translation>  Grün	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>  Blue	%1 / %2	25,10</source>
        <translation>  Blau	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>  White	%1 / %2	25,10</source>
        <translation>  Weißpunkt	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>    Additional Color Point Definition</source>
        <translation>    Zusätzliche Weißpunkte</translation>
    </message>
    <message>
        <source>     Color Point %1 (xy-White)	%2 / %3	%4,3</source>
        <translation>     Weißpunkt %1 (xy)	%2 / %3	%4,3</translation>
    </message>
    <message>
        <source>      Gamma	%1	%2,1</source>
        <translation>      Gamma	%1	%2,1</translation>
    </message>
    <message>
        <source>    CVT Timing Codes</source>
        <translation>    CVT-Timing-Codes</translation>
    </message>
    <message>
        <source>     Addressable Image (H/V)	%1 / %2	%3,2</source>
        <translation>     Adressierbares Bild (H/V)	%1 / %2	%3,2</translation>
    </message>
    <message>
        <source>     Aspect Ratio	%1	%2,1</source>
        <translation>     Seitenverhältnis	%1	%2,1</translation>
    </message>
    <message>
        <source>     Preferred Vertical Rate	%1	%2,1</source>
        <translation>     Bevorzugte Bildwiederholrate	%1	%2,1</translation>
    </message>
    <message>
        <source>     50 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     50 Hz mit Standard-Austastung (CRT)	%1	%2,1</translation>
    </message>
    <message>
        <source>     60 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     60 Hz mit Standard-Austastung (CRT)	%1	%2,1</translation>
    </message>
    <message>
        <source>     75 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     75 Hz mit Standard-Austastung (CRT)	%1	%2,1</translation>
    </message>
    <message>
        <source>     85 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     85 Hz mit Standard-Austastung (CRT)	%1	%2,1</translation>
    </message>
    <message>
        <source>     60 Hz with Reduced Blanking (CVT Standard)	%1	%2,1</source>
        <translation>     60 Hz mit reduzierter Austastung (CVT-RB)	%1	%2,1</translation>
    </message>
    <message>
        <source> Detailed Descriptor Definitions</source>
        <translation> Deskriptorblöcke</translation>
    </message>
    <message>
        <source>   Display Descriptor %1</source>
        <translation>   Display-Deskriptor %1</translation>
    </message>
    <message>
        <source>    Display Color Management (DCM) Data</source>
        <translation>    Farbmanagement-Daten (DCM)</translation>
    </message>
    <message>
        <source>     Polynomial coefficients	not implemented yet</source>
        <translation>     Polynomkoeffizienten	noch nicht ausgewertet</translation>
    </message>
    <message>
        <source>    Dummy Descriptor	unused space	%1,18</source>
        <translation>    Platzhalter-Deskriptor	ungenutzter Bereich	%1,18</translation>
    </message>
    <message>
        <source>    Unspecified	invalid data	%1,18</source>
        <translation>    Nicht spezifiziert	ungültige Daten	%1,18</translation>
    </message>
    <message>
        <source>    Display Product Serial Number	%1	%2,18</source>
        <translation>    Seriennummer	%1	%2,18</translation>
    </message>
    <message>
        <source>    Alphanumeric Data String (ASCII)	%1	%2,18</source>
        <translation>    Alphanumerischer Text (ASCII)	%1	%2,18</translation>
    </message>
    <message>
        <source>    Display Product Name	%1	%2,18</source>
        <translation>    Produktname	%1	%2,18</translation>
    </message>
    <message>
        <source>    Pixel Clock	%1	%2,2</source>
        <translation>    Pixeltakt	%1	%2,2</translation>
    </message>
    <message>
        <source>    Addressable Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>    Aktive Bildpunkte (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>    Blanking Pixel (H/V)	%1 x %2	%3,5</source>
        <translation>    Austastlücke (H/V)	%1 x %2	%3,5</translation>
    </message>
    <message>
        <source>    Total Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>    Bildpunkte gesamt (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>    Frequency (H/V)	%1 / %2</source>
        <translation>    Frequenz (H/V)	%1 / %2</translation>
    </message>
    <message>
        <source>    Front Porch (H/V)	%1 x %2	%3,4</source>
        <translation>    Vordere Schwarzschulter (H/V)	%1 x %2	%3,4</translation>
    </message>
    <message>
        <source>    Sync Pulse Width	%1 x %2	%3,3</source>
        <translation>    Sync-Impulsbreite	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>    Addressable Image	%1 x %2	%3,3</source>
        <translation>    Adressierbare Bildgröße	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>    Right/Left Horizontal Border	%1	%2,1</source>
        <translation>    Rand rechts/links	%1	%2,1</translation>
    </message>
    <message>
        <source>    Top/Bottom Vertical Border	%1	%2,1</source>
        <translation>    Rand oben/unten	%1	%2,1</translation>
    </message>
    <message>
        <source>    Signal Interface Type	%1	%2,1</source>
        <translation>    Bildaufbau	%1	%2,1</translation>
    </message>
    <message>
        <source>    Stereo Viewing Support (3D)	%1	%2,1</source>
        <translation>    Stereo-Darstellung (3D)	%1	%2,1</translation>
    </message>
    <message>
        <source>    Composite Sync Type	%1	%2,1</source>
        <translation>    Composite-Sync-Art	%1	%2,1</translation>
    </message>
    <message>
        <source>    Serration	%1	%2,1</source>
        <translation>    Trabanten (Serration)	%1	%2,1</translation>
    </message>
    <message>
        <source>    Sync Type	%1	%2,1</source>
        <translation>    Sync-Signal	%1	%2,1</translation>
    </message>
    <message>
        <source>    Horizontal Sync	%1	%2,1</source>
        <translation>    H-Sync-Polarität	%1	%2,1</translation>
    </message>
    <message>
        <source>    Vertical Sync	%1	%2,1</source>
        <translation>    V-Sync-Polarität	%1	%2,1</translation>
    </message>
    <message>
        <source>    Digital Sync Type	%1	%2,1</source>
        <translation>    Digitale Sync-Art	%1	%2,1</translation>
    </message>
    <message>
        <source>   Pixel Clock	%1	%2,2</source>
        <translation>   Pixeltakt	%1	%2,2</translation>
    </message>
    <message>
        <source>   Addressable Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>   Aktive Bildpunkte (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>   Blanking Pixel (H/V)	%1 x %2	%3,5</source>
        <translation>   Austastlücke (H/V)	%1 x %2	%3,5</translation>
    </message>
    <message>
        <source>   Total Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>   Bildpunkte gesamt (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>   Frequency (H/V)	%1 / %2</source>
        <translation>   Frequenz (H/V)	%1 / %2</translation>
    </message>
    <message>
        <source>   Front Porch (H/V)	%1 x %2	%3,4</source>
        <translation>   Vordere Schwarzschulter (H/V)	%1 x %2	%3,4</translation>
    </message>
    <message>
        <source>   Sync Pulse Width	%1 x %2	%3,3</source>
        <translation>   Sync-Impulsbreite	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>   Addressable Image	%1 x %2	%3,3</source>
        <translation>   Adressierbare Bildgröße	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>   Right/Left Horizontal Border	%1	%2,1</source>
        <translation>   Rand rechts/links	%1	%2,1</translation>
    </message>
    <message>
        <source>   Top/Bottom Vertical Border	%1	%2,1</source>
        <translation>   Rand oben/unten	%1	%2,1</translation>
    </message>
    <message>
        <source>   Signal Interface Type	%1	%2,1</source>
        <translation>   Bildaufbau	%1	%2,1</translation>
    </message>
    <message>
        <source>   Stereo Viewing Support (3D)	%1	%2,1</source>
        <translation>   Stereo-Darstellung (3D)	%1	%2,1</translation>
    </message>
    <message>
        <source>   Composite Sync Type	%1	%2,1</source>
        <translation>   Composite-Sync-Art	%1	%2,1</translation>
    </message>
    <message>
        <source>   Serration	%1	%2,1</source>
        <translation>   Trabanten (Serration)	%1	%2,1</translation>
    </message>
    <message>
        <source>   Sync Type	%1	%2,1</source>
        <translation>   Sync-Signal	%1	%2,1</translation>
    </message>
    <message>
        <source>   Horizontal Sync	%1	%2,1</source>
        <translation>   H-Sync-Polarität	%1	%2,1</translation>
    </message>
    <message>
        <source>   Vertical Sync	%1	%2,1</source>
        <translation>   V-Sync-Polarität	%1	%2,1</translation>
    </message>
    <message>
        <source>   Digital Sync Type	%1	%2,1</source>
        <translation>   Digitale Sync-Art	%1	%2,1</translation>
    </message>
    <message>
        <source>Timing Descriptor %1 (Preferred Timing)</source>
        <translation>Timing-Deskriptor %1 (bevorzugtes Timing)</translation>
    </message>
    <message>
        <source>Timing Descriptor %1</source>
        <translation>Timing-Deskriptor %1</translation>
    </message>
    <message>
        <source> Established Timings</source>
        <translation> Established Timings</translation>
    </message>
    <message>
        <source>  Established Timing I	%1	35,1</source>
        <translation>  Established Timing I	%1	35,1</translation>
    </message>
    <message>
        <source>  Established Timing II	%1	36,1</source>
        <translation>  Established Timing II	%1	36,1</translation>
    </message>
    <message>
        <source>  Manufacture&apos;s Reserved Timing	%1	37,1</source>
        <translation>  Herstellerreserviertes Timing	%1	37,1</translation>
    </message>
    <message>
        <source>    Established Timings III</source>
        <translation>    Established Timings III</translation>
    </message>
    <message>
        <source>     Timing %1	%2	%3,1</source>
        <translation>     Timing %1	%2	%3,1</translation>
    </message>
    <message>
        <source>Timing Extension</source>
        <translation>Timing-Erweiterung</translation>
    </message>
    <message>
        <source>CEA 861 Series Extension</source>
        <translation>CEA-861-Erweiterung</translation>
    </message>
    <message>
        <source>Video Timing Block Extension</source>
        <translation>Video-Timing-Block-Erweiterung (VTB)</translation>
    </message>
    <message>
        <source>EDID 2.0 Extension</source>
        <translation>EDID-2.0-Erweiterung</translation>
    </message>
    <message>
        <source>Display Information Extension</source>
        <translation>Display-Informationserweiterung (DI-EXT)</translation>
    </message>
    <message>
        <source>Localized String Extension</source>
        <translation>Erweiterung für übersetzte Texte (LS-EXT)</translation>
    </message>
    <message>
        <source>Digital Packet Video Link Extension</source>
        <translation>DPVL-Erweiterung (Digital Packet Video Link)</translation>
    </message>
    <message>
        <source>Display Transfer Characteristics Extension</source>
        <translation>Erweiterung für Übertragungskennlinien (DTCDB)</translation>
    </message>
    <message>
        <source>Extension Block Map</source>
        <translation>Erweiterungsblock-Verzeichnis (Block Map)</translation>
    </message>
    <message>
        <source>Display Manufacturer Definition</source>
        <translation>Herstellerdefinierte Erweiterung</translation>
    </message>
    <message>
        <source>Unknown Extension</source>
        <translation>Unbekannte Erweiterung</translation>
    </message>
    <message>
        <source>  Underscan	%1	131,1</source>
        <translation>  Underscan	%1	131,1</translation>
    </message>
    <message>
        <source>  Basic Audio	%1	131,1</source>
        <translation>  Basis-Audio	%1	131,1</translation>
    </message>
    <message>
        <source>  YCbCr 4:4:4	%1	131,1</source>
        <translation>  YCbCr 4:4:4	%1	131,1</translation>
    </message>
    <message>
        <source>  YCbCr 4:2:2	%1	131,1</source>
        <translation>  YCbCr 4:2:2	%1	131,1</translation>
    </message>
    <message>
        <source>  Total Native Formats	%1	131,1</source>
        <translation>  Anzahl nativer Formate	%1	131,1</translation>
    </message>
    <message>
        <source> Structure Version/Revision	%1	18,2</source>
        <translation> EDID-Version/Revision	%1	18,2</translation>
    </message>
    <message>
        <source> Vendor &amp; Product Identification</source>
        <translation> Hersteller- und Produktkennung</translation>
    </message>
    <message>
        <source>  Manufacturer Name	%1	8,2</source>
        <translation>  Herstellerkennung	%1	8,2</translation>
    </message>
    <message>
        <source>  Product Code	%1</source>
        <translation>  Produktcode	%1</translation>
    </message>
    <message>
        <source>  Serial Number	%1</source>
        <translation>  Seriennummer	%1</translation>
    </message>
    <message>
        <source>  Model Year	%1	17,1</source>
        <translation>  Modelljahr	%1	17,1</translation>
    </message>
    <message>
        <source>not specified</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>  Week of Manufacture	%1	16,1</source>
        <translation>  Herstellungswoche	%1	16,1</translation>
    </message>
    <message>
        <source>  Year of Manufacture	%1	17,1</source>
        <translation>  Herstellungsjahr	%1	17,1</translation>
    </message>
    <message>
        <source>    Display Range Limits</source>
        <translation>    Grenzwerte des Displays (Range Limits)</translation>
    </message>
    <message>
        <source>     Vertical Rate	%1 - %2	%3,7</source>
        <translation>     Vertikalfrequenz	%1 - %2	%3,7</translation>
    </message>
    <message>
        <source>     Horizontal Rate	%1 - %2	%3,2</source>
        <translation>     Horizontalfrequenz	%1 - %2	%3,2</translation>
    </message>
    <message>
        <source>     Maximal Pixel Clock	%1	%2,1</source>
        <translation>     Maximaler Pixeltakt	%1	%2,1</translation>
    </message>
    <message>
        <source>     Video Timing Support	%1	%2,8</source>
        <translation>     Timing-Unterstützung	%1	%2,8</translation>
    </message>
    <message>
        <source>     Start Break Frequency	%1	%2,1</source>
        <translation>     Knickfrequenz (Start Break)	%1	%2,1</translation>
    </message>
    <message>
        <source>     C-Value	%1	%2,1</source>
        <translation>     C-Wert	%1	%2,1</translation>
    </message>
    <message>
        <source>     M-Value	%1	%2,2</source>
        <translation>     M-Wert	%1	%2,2</translation>
    </message>
    <message>
        <source>     K-Value	%1	%2,1</source>
        <translation>     K-Wert	%1	%2,1</translation>
    </message>
    <message>
        <source>     J-Value	%1	%2,1</source>
        <translation>     J-Wert	%1	%2,1</translation>
    </message>
    <message>
        <source>     CVT Standard Version Number	%1	%2,1</source>
        <translation>     CVT-Version	%1	%2,1</translation>
    </message>
    <message>
        <source>     Additional Pixel Clock Precision	%1	%2,1</source>
        <translation>     Feinere Pixeltakt-Angabe	%1	%2,1</translation>
    </message>
    <message>
        <source>     Maximum Active Pixels per Line	%1	%2,2</source>
        <translation>     Maximale aktive Bildpunkte pro Zeile	%1	%2,2</translation>
    </message>
    <message>
        <source>     Supported Aspect Ratios</source>
        <translation>     Unterstützte Seitenverhältnisse</translation>
    </message>
    <message>
        <source>      Aspect Ratio %1	%2	%3,1</source>
        <translation>      Seitenverhältnis %1	%2	%3,1</translation>
    </message>
    <message>
        <source>     Preferred Aspect Ratio	%1	%2,1</source>
        <translation>     Bevorzugtes Seitenverhältnis	%1	%2,1</translation>
    </message>
    <message>
        <source>     Standard CVT Blanking	%1	%2,1</source>
        <translation>     CVT-Standard-Austastung	%1	%2,1</translation>
    </message>
    <message>
        <source>     Reduced CVT Blanking	%1	%2,1</source>
        <translation>     Reduzierte CVT-Austastung (RB)	%1	%2,1</translation>
    </message>
    <message>
        <source>     Horizontal Shrink	%1	%2,1</source>
        <translation>     Horizontale Stauchung	%1	%2,1</translation>
    </message>
    <message>
        <source>     Horizontal Stretch	%1	%2,1</source>
        <translation>     Horizontale Streckung	%1	%2,1</translation>
    </message>
    <message>
        <source>     Vertical Shrink	%1	%2,1</source>
        <translation>     Vertikale Stauchung	%1	%2,1</translation>
    </message>
    <message>
        <source>     Vertical Stretch	%1	%2,1</source>
        <translation>     Vertikale Streckung	%1	%2,1</translation>
    </message>
    <message>
        <source>     Preferred Vertical Refresh Rate	%1	%2,1</source>
        <translation>     Bevorzugte Bildwiederholrate	%1	%2,1</translation>
    </message>
    <message>
        <source>  Screen Size</source>
        <translation>  Bildschirmgröße</translation>
    </message>
    <message>
        <source>   Horizontal Screen Size	%1	21,1</source>
        <translation>   Bildbreite	%1	21,1</translation>
    </message>
    <message>
        <source>   Vertical Screen Size	%1	22,1</source>
        <translation>   Bildhöhe	%1	22,1</translation>
    </message>
    <message>
        <source>  Screen Size &amp; Aspect Ratio</source>
        <translation>  Bildschirmgröße &amp; Seitenverhältnis</translation>
    </message>
    <message>
        <source>   Screen Orientation	%1	21,1</source>
        <translation>   Bildschirmausrichtung	%1	21,1</translation>
    </message>
    <message>
        <source>   Screen Orientation	%1	22,1</source>
        <translation>   Bildschirmausrichtung	%1	22,1</translation>
    </message>
    <message>
        <source>   Aspect Ratio	%1	21,2</source>
        <translation>   Seitenverhältnis	%1	21,2</translation>
    </message>
    <message>
        <source>   Optimal Resolution (H/V)	%1 x %2</source>
        <translation>   Optimale Auflösung (H/V)	%1 x %2</translation>
    </message>
    <message>
        <source> Standard Timings</source>
        <translation> Standard-Timings</translation>
    </message>
    <message>
        <source>  Standard Timing %1	%2 (%3)	%4,2</source>
        <translation>  Standard-Timing %1	%2 (%3)	%4,2</translation>
    </message>
    <message>
        <source>no hex digits</source>
        <translation>keine Hex-Ziffern</translation>
    </message>
    <message>
        <source>odd number of digits</source>
        <translation>ungerade Anzahl von Ziffern</translation>
    </message>
    <message>
        <source>not valid base64</source>
        <translation>kein gültiges Base64</translation>
    </message>
    <message>
        <source>no EDID header at byte 0</source>
        <translation>kein EDID-Header an Byte 0</translation>
    </message>
    <message>
        <source>not a whole number of 128-byte blocks</source>
        <translation>keine ganze Zahl von 128-Byte-Blöcken</translation>
    </message>
    <message>
        <source>dump offsets out of sequence</source>
        <translation>Dump-Offsets nicht fortlaufend</translation>
    </message>
    <message>
        <source>a repeated dump line (*) runs past 32 KiB</source>
        <translation>eine wiederholte Dump-Zeile (*) reicht über 32 KiB hinaus</translation>
    </message>
    <message>
        <source>FL/FR Front Left/Right</source>
        <translation>FL/FR vorne links/rechts</translation>
    </message>
    <message>
        <source>LFE1 Low Frequency Effects 1</source>
        <translation>LFE1 Tieftoneffekte 1</translation>
    </message>
    <message>
        <source>FC Front Center</source>
        <translation>FC vorne Mitte</translation>
    </message>
    <message>
        <source>BL/BR Back Left/Right</source>
        <translation>BL/BR hinten links/rechts</translation>
    </message>
    <message>
        <source>BC Back Center</source>
        <translation>BC hinten Mitte</translation>
    </message>
    <message>
        <source>FLc/FRc Front Left/Right of Center</source>
        <translation>FLc/FRc vorne links/rechts der Mitte</translation>
    </message>
    <message>
        <source>RLC/RRC Rear Left/Right of Center</source>
        <translation>RLC/RRC hinten links/rechts der Mitte</translation>
    </message>
    <message>
        <source>FLw/FRw Front Left/Right Wide</source>
        <translation>FLw/FRw vorne links/rechts breit</translation>
    </message>
    <message>
        <source>TpFL/TpFR Top Front Left/Right</source>
        <translation>TpFL/TpFR oben vorne links/rechts</translation>
    </message>
    <message>
        <source>TpC Top Center</source>
        <translation>TpC oben Mitte</translation>
    </message>
    <message>
        <source>TpFC Top Front Center</source>
        <translation>TpFC oben vorne Mitte</translation>
    </message>
    <message>
        <source>LS/RS Left/Right Surround</source>
        <translation>LS/RS Surround links/rechts</translation>
    </message>
    <message>
        <source>LFE2 Low Frequency Effects 2</source>
        <translation>LFE2 Tieftoneffekte 2</translation>
    </message>
    <message>
        <source>TpBC Top Back Center</source>
        <translation>TpBC oben hinten Mitte</translation>
    </message>
    <message>
        <source>SiL/SiR Side Left/Right</source>
        <translation>SiL/SiR seitlich links/rechts</translation>
    </message>
    <message>
        <source>TpSiL/TpSiR Top Side Left/Right</source>
        <translation>TpSiL/TpSiR oben seitlich links/rechts</translation>
    </message>
    <message>
        <source>TpBL/TpBR Top Back Left/Right</source>
        <translation>TpBL/TpBR oben hinten links/rechts</translation>
    </message>
    <message>
        <source>BtFC Bottom Front Center</source>
        <translation>BtFC unten vorne Mitte</translation>
    </message>
    <message>
        <source>BtFL/BtFR Bottom Front Left/Right</source>
        <translation>BtFL/BtFR unten vorne links/rechts</translation>
    </message>
    <message>
        <source>TpLS/TpRS Top Left/Right Surround</source>
        <translation>TpLS/TpRS oben Surround links/rechts</translation>
    </message>
    <message>
        <source>LSd/RSd Left/Right Surround Direct</source>
        <translation>LSd/RSd Surround links/rechts direkt</translation>
    </message>
    <message>
        <source>  Audio Data Block</source>
        <translation>  Audio Datenblock</translation>
    </message>
    <message>
        <source>    Audio Format	%1	%2</source>
        <translation>    Audioformat	%1	%2</translation>
    </message>
    <message>
        <source>    Profile	%1	%2,1</source>
        <translation>    Profil	%1	%2,1</translation>
    </message>
    <message>
        <source>   %1	%2	%3,1</source>
        <translation>   %1	%2	%3,1</translation>
    </message>
    <message>
        <source>  Room Configuration Data Block</source>
        <translation>  Raumkonfiguration</translation>
    </message>
    <message>
        <source>   Display Coordinates	%1	%2</source>
        <translation>   Displaykoordinaten	%1	%2</translation>
    </message>
    <message>
        <source>   Speaker Count Valid	%1	%2</source>
        <translation>   Lautsprecheranzahl gültig	%1	%2</translation>
    </message>
    <message>
        <source>   Speaker Location Descriptors	%1	%2</source>
        <translation>   Lautsprecherpositionen	%1	%2</translation>
    </message>
    <message>
        <source>   Speaker Count	%1	%2</source>
        <translation>   Lautsprecheranzahl	%1	%2</translation>
    </message>
    <message>
        <source>  Speaker Location Data Block</source>
        <translation>  Lautsprecherpositionen</translation>
    </message>
    <message>
        <source>   Channel %1	%2	%3</source>
        <translation>   Kanal %1	%2	%3</translation>
    </message>
    <message>
        <source>    Active	%1	%2,1</source>
        <translation>    Aktiv	%1	%2,1</translation>
    </message>
    <message>
        <source>    %1	%2	%3,1</source>
        <translation>    %1	%2	%3,1</translation>
    </message>
    <message>
        <source>  Vendor-Specific Audio Data Block</source>
        <translation>  Herstellerspezifischer Audio Datenblock</translation>
    </message>
    <message>
        <source>   IEEE Registration Identifier	%1	%2</source>
        <translation>   IEEE Registrierungsnummer	%1	%2</translation>
    </message>
    <message>
        <source>  VESA Display Transfer Characteristic Data Block</source>
        <translation>  VESA Display Transfer Characteristic Datenblock</translation>
    </message>
    <message>
        <source>  Reserved Data Block	%1	%2</source>
        <translation>  Reservierter Datenblock	%1	%2</translation>
    </message>
    <message>
        <source>  Extended Tag Data Block</source>
        <translation>  Datenblock mit erweitertem Tag</translation>
    </message>
    <message>
        <source>  HDMI Audio Data Block</source>
        <translation>  HDMI Audio Datenblock</translation>
    </message>
    <message>
        <source>  HDMI Forum Sink Capability Data Block</source>
        <translation>  HDMI Forum Sink Capability Datenblock</translation>
    </message>
    <message>
        <source>   Extended Tag	%1	%2</source>
        <translation>   Erweiterter Tag	%1	%2</translation>
    </message>
    <message>
        <source>  Colorimetry Data Block</source>
        <translation>  Farbmetrik Datenblock</translation>
    </message>
    <message>
        <source>   Gamut Metadata Profiles	%1	%2,1</source>
        <translation>   Gamut Metadatenprofile	%1	%2,1</translation>
    </message>
    <message>
        <source>  HDR Static Metadata Data Block</source>
        <translation>  Statische HDR Metadaten</translation>
    </message>
    <message>
        <source>   Static Metadata Type 1	%1	%2,1</source>
        <translation>   Statische Metadaten Typ 1	%1	%2,1</translation>
    </message>
    <message>
        <source>   Desired Content Maximum Luminance	%1	%2,1</source>
        <translation>   Gewünschte maximale Leuchtdichte	%1	%2,1</translation>
    </message>
    <message>
        <source>   Desired Content Maximum Frame-Average Luminance	%1	%2,1</source>
        <translation>   Gewünschte maximale mittlere Bildleuchtdichte	%1	%2,1</translation>
    </message>
    <message>
        <source>   Desired Content Minimum Luminance	%1	%2,1</source>
        <translation>   Gewünschte minimale Leuchtdichte	%1	%2,1</translation>
    </message>
    <message>
        <source>  HDR Dynamic Metadata Data Block</source>
        <translation>  Dynamische HDR Metadaten</translation>
    </message>
    <message>
        <source>   HDR Dynamic Metadata Type	%1	%2</source>
        <translation>   Dynamische HDR Metadaten Typ	%1	%2</translation>
    </message>
    <message>
        <source>    Version	%1	%2,1</source>
        <translation>    Version	%1	%2,1</translation>
    </message>
    <message>
        <source>  VESA Display Device Data Block</source>
        <translation>  VESA Display Device Datenblock</translation>
    </message>
    <message>
        <source>  InfoFrame Data Block</source>
        <translation>  InfoFrame Datenblock</translation>
    </message>
    <message>
        <source>   Simultaneous Vendor-Specific InfoFrames	%1	%2</source>
        <translation>   Gleichzeitige herstellerspezifische InfoFrames	%1	%2</translation>
    </message>
    <message>
        <source>   InfoFrame Type	%1	%2</source>
        <translation>   InfoFrame Typ	%1	%2</translation>
    </message>
    <message>
        <source>    IEEE Registration Identifier	%1	%2</source>
        <translation>    IEEE Registrierungsnummer	%1	%2</translation>
    </message>
    <message>
        <source>  HDMI Forum EDID Extension Override Data Block</source>
        <translation>  HDMI Forum EDID Extension Override Datenblock</translation>
    </message>
    <message>
        <source>   Extension Block Count	%1	%2</source>
        <translation>   Anzahl Erweiterungsblöcke	%1	%2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block</source>
        <translation>  Herstellerspezifischer Datenblock</translation>
    </message>
    <message>
        <source>   Physical Address	%1	%2</source>
        <translation>   Physikalische Adresse	%1	%2</translation>
    </message>
    <message>
        <source>   Supports_AI	%1	%2</source>
        <translation>   Supports_AI	%1	%2</translation>
    </message>
    <message>
        <source>   DC_48bit	%1	%2</source>
        <translation>   DC_48bit	%1	%2</translation>
    </message>
    <message>
        <source>   DC_36bit	%1	%2</source>
        <translation>   DC_36bit	%1	%2</translation>
    </message>
    <message>
        <source>   DC_30bit	%1	%2</source>
        <translation>   DC_30bit	%1	%2</translation>
    </message>
    <message>
        <source>   DC_Y444	%1	%2</source>
        <translation>   DC_Y444	%1	%2</translation>
    </message>
    <message>
        <source>   DVI_Dual	%1	%2</source>
        <translation>   DVI_Dual	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum TMDS Clock	%1	%2</source>
        <translation>   Maximaler TMDS Takt	%1	%2</translation>
    </message>
    <message>
        <source>   Content Type %1	%2	%3</source>
        <translation>   Inhaltstyp %1	%2	%3</translation>
    </message>
    <message>
        <source>   Video Latency	%1	%2</source>
        <translation>   Video Latenz	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Latency	%1	%2</source>
        <translation>   Audio Latenz	%1	%2</translation>
    </message>
    <message>
        <source>   Interlaced Video Latency	%1	%2</source>
        <translation>   Video Latenz (Zeilensprung)	%1	%2</translation>
    </message>
    <message>
        <source>   Interlaced Audio Latency	%1	%2</source>
        <translation>   Audio Latenz (Zeilensprung)	%1	%2</translation>
    </message>
    <message>
        <source>   3D Present	%1	%2</source>
        <translation>   3D vorhanden	%1	%2</translation>
    </message>
    <message>
        <source>   HDMI VIC %1	%2	%3,1</source>
        <translation>   HDMI VIC %1	%2	%3,1</translation>
    </message>
    <message>
        <source>   Version	%1	%2</source>
        <translation>   Version	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum TMDS Character Rate	%1	%2</source>
        <translation>   Maximale TMDS Zeichenrate	%1	%2</translation>
    </message>
    <message>
        <source>   SCDC Present	%1	%2</source>
        <translation>   SCDC Present	%1	%2</translation>
    </message>
    <message>
        <source>   SCDC Read Request	%1	%2</source>
        <translation>   SCDC Leseanforderung	%1	%2</translation>
    </message>
    <message>
        <source>   Color Content Bits Per Component Indication	%1	%2</source>
        <translation>   Farbtiefe-Anzeige je Komponente	%1	%2</translation>
    </message>
    <message>
        <source>   Scrambling below 340 Mcsc	%1	%2</source>
        <translation>   Scrambling unter 340 Mcsc	%1	%2</translation>
    </message>
    <message>
        <source>   3D Independent View	%1	%2</source>
        <translation>   3D Independent View	%1	%2</translation>
    </message>
    <message>
        <source>   3D Dual View	%1	%2</source>
        <translation>   3D Dual View	%1	%2</translation>
    </message>
    <message>
        <source>   3D OSD Disparity	%1	%2</source>
        <translation>   3D OSD Disparity	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum FRL Rate	%1	%2</source>
        <translation>   Maximale FRL Rate	%1	%2</translation>
    </message>
    <message>
        <source>   DC_48bit_420	%1	%2</source>
        <translation>   DC_48bit_420	%1	%2</translation>
    </message>
    <message>
        <source>   DC_36bit_420	%1	%2</source>
        <translation>   DC_36bit_420	%1	%2</translation>
    </message>
    <message>
        <source>   DC_30bit_420	%1	%2</source>
        <translation>   DC_30bit_420	%1	%2</translation>
    </message>
    <message>
        <source>   M_delta	%1	%2</source>
        <translation>   M_delta	%1	%2</translation>
    </message>
    <message>
        <source>   CinemaVRR	%1	%2</source>
        <translation>   CinemaVRR	%1	%2</translation>
    </message>
    <message>
        <source>   Negative Mvrr	%1	%2</source>
        <translation>   Negatives Mvrr	%1	%2</translation>
    </message>
    <message>
        <source>   Fast Vactive (FVA)	%1	%2</source>
        <translation>   Fast Vactive (FVA)	%1	%2</translation>
    </message>
    <message>
        <source>   Auto Low-Latency Mode (ALLM)	%1	%2</source>
        <translation>   Auto Low-Latency Mode (ALLM)	%1	%2</translation>
    </message>
    <message>
        <source>   FAPA Start Location	%1	%2</source>
        <translation>   FAPA Startposition	%1	%2</translation>
    </message>
    <message>
        <source>   VRRmin	%1	%2</source>
        <translation>   VRRmin	%1	%2</translation>
    </message>
    <message>
        <source>   VRRmax	%1	%2</source>
        <translation>   VRRmax	%1	%2</translation>
    </message>
    <message>
        <source>   DSC 1.2a	%1	%2</source>
        <translation>   DSC 1.2a	%1	%2</translation>
    </message>
    <message>
        <source>   DSC Native 4:2:0	%1	%2</source>
        <translation>   DSC Native 4:2:0	%1	%2</translation>
    </message>
    <message>
        <source>   DSC All bpp	%1	%2</source>
        <translation>   DSC All bpp	%1	%2</translation>
    </message>
    <message>
        <source>   DSC 16 bpc	%1	%2</source>
        <translation>   DSC 16 bpc	%1	%2</translation>
    </message>
    <message>
        <source>   DSC 12 bpc	%1	%2</source>
        <translation>   DSC 12 bpc	%1	%2</translation>
    </message>
    <message>
        <source>   DSC 10 bpc	%1	%2</source>
        <translation>   DSC 10 bpc	%1	%2</translation>
    </message>
    <message>
        <source>   DSC Maximum FRL Rate	%1	%2</source>
        <translation>   DSC maximale FRL Rate	%1	%2</translation>
    </message>
    <message>
        <source>   DSC Maximum Slices	%1	%2</source>
        <translation>   DSC maximale Slices	%1	%2</translation>
    </message>
    <message>
        <source>   DSC Total Chunk Bytes	%1	%2</source>
        <translation>   DSC Chunk Bytes gesamt	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Refresh Rate	%1	%2</source>
        <translation>   Minimale Bildwiederholrate	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum Refresh Rate	%1	%2</source>
        <translation>   Maximale Bildwiederholrate	%1	%2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block</source>
        <translation>  Herstellerspezifischer Video Datenblock</translation>
    </message>
    <message>
        <source>   Application Version	%1	%2</source>
        <translation>   Anwendungsversion	%1	%2</translation>
    </message>
    <message>
        <source>always overscanned</source>
        <translation>immer Overscan</translation>
    </message>
    <message>
        <source>always underscanned</source>
        <translation>immer Underscan</translation>
    </message>
    <message>
        <source>over- and underscan</source>
        <translation>Over- und Underscan</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <source>  Video Data Block</source>
        <translation>  Video Datenblock</translation>
    </message>
    <message>
        <source>  YCbCr 4:2:0 Video Data Block</source>
        <translation>  YCbCr 4:2:0 Video Datenblock</translation>
    </message>
    <message>
        <source>  YCbCr 4:2:0 Capability Map Data Block</source>
        <translation>  YCbCr 4:2:0 Fähigkeitenliste</translation>
    </message>
    <message>
        <source>   All Video Formats	%1	%2</source>
        <translation>   Alle Videoformate	%1	%2</translation>
    </message>
    <message>
        <source>YCbCr 4:2:0</source>
        <translation>YCbCr 4:2:0</translation>
    </message>
    <message>
        <source>no short video descriptor</source>
        <translation>kein Videodeskriptor</translation>
    </message>
    <message>
        <source>  Video Capability Data Block</source>
        <translation>  Video Fähigkeiten</translation>
    </message>
    <message>
        <source>   YCC Quantization Range Selectable	%1	%2</source>
        <translation>   YCC Quantisierungsbereich wählbar	%1	%2</translation>
    </message>
    <message>
        <source>   RGB Quantization Range Selectable	%1	%2</source>
        <translation>   RGB Quantisierungsbereich wählbar	%1	%2</translation>
    </message>
    <message>
        <source>   PT Scan Behavior	%1	%2</source>
        <translation>   PT Scanverhalten	%1	%2</translation>
    </message>
    <message>
        <source>   IT Scan Behavior	%1	%2</source>
        <translation>   IT Scanverhalten	%1	%2</translation>
    </message>
    <message>
        <source>   CE Scan Behavior	%1	%2</source>
        <translation>   CE Scanverhalten	%1	%2</translation>
    </message>
    <message>
        <source>  Video Format Preference Data Block</source>
        <translation>  Bevorzugte Videoformate</translation>
    </message>
    <message>
        <source>   Block %1	DTD %2	%3,1</source>
        <translation>   Block %1	DTD %2	%3,1</translation>
    </message>
    <message>
        <source>3 Gbps per lane on 3 lanes</source>
        <translation>3 Gbit/s je Spur auf 3 Spuren</translation>
    </message>
    <message>
        <source>6 Gbps per lane on 3 lanes</source>
        <translation>6 Gbit/s je Spur auf 3 Spuren</translation>
    </message>
    <message>
        <source>6 Gbps per lane on 4 lanes</source>
        <translation>6 Gbit/s je Spur auf 4 Spuren</translation>
    </message>
    <message>
        <source>8 Gbps per lane on 4 lanes</source>
        <translation>8 Gbit/s je Spur auf 4 Spuren</translation>
    </message>
    <message>
        <source>10 Gbps per lane on 4 lanes</source>
        <translation>10 Gbit/s je Spur auf 4 Spuren</translation>
    </message>
    <message>
        <source>12 Gbps per lane on 4 lanes</source>
        <translation>12 Gbit/s je Spur auf 4 Spuren</translation>
    </message>
    <message>
        <source>not indicated</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabe</translation>
    </message>
    <message>
        <source>up to 340 MHz</source>
        <translation>bis 340 MHz</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Not Fixed</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>90 degrees clockwise</source>
        <translation>90 Grad im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>90 degrees counterclockwise</source>
        <translation>90 Grad gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>90 degrees in either direction</source>
        <translation>90 Grad in beide Richtungen</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>fast scan on the major (long) axis</source>
        <translation>schnelle Abtastung auf der Hauptachse (lang)</translation>
    </message>
    <message>
        <source>fast scan on the minor (short) axis</source>
        <translation>schnelle Abtastung auf der Nebenachse (kurz)</translation>
    </message>
    <message>
        <source>RGB vertical stripes</source>
        <translation>RGB senkrechte Streifen</translation>
    </message>
    <message>
        <source>RGB horizontal stripes</source>
        <translation>RGB waagerechte Streifen</translation>
    </message>
    <message>
        <source>vertical stripes in primary order</source>
        <translation>senkrechte Streifen in Primärfarbenfolge</translation>
    </message>
    <message>
        <source>horizontal stripes in primary order</source>
        <translation>waagerechte Streifen in Primärfarbenfolge</translation>
    </message>
    <message>
        <source>quad sub-pixels, red at top left</source>
        <translation>vier Subpixel, Rot oben links</translation>
    </message>
    <message>
        <source>quad sub-pixels, red at bottom left</source>
        <translation>vier Subpixel, Rot unten links</translation>
    </message>
    <message>
        <source>delta (triad) RGB sub-pixels</source>
        <translation>Delta-RGB-Subpixel (Triade)</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>quad sub-pixels, RGB + 1 additional colour</source>
        <translation>vier Subpixel, RGB + 1 weitere Farbe</translation>
    </message>
    <message>
        <source>five sub-pixels, RGB + 2 additional colours</source>
        <translation>fünf Subpixel, RGB + 2 weitere Farben</translation>
    </message>
    <message>
        <source>six sub-pixels, RGB + 3 additional colours</source>
        <translation>sechs Subpixel, RGB + 3 weitere Farben</translation>
    </message>
    <message>
        <source>PenTile matrix</source>
        <translation>PenTile-Matrix</translation>
    </message>
    <message>
        <source>spatial</source>
        <translation>räumlich</translation>
    </message>
    <message>
        <source>temporal</source>
        <translation>zeitlich</translation>
    </message>
    <message>
        <source>spatial and temporal</source>
        <translation>räumlich und zeitlich</translation>
    </message>
    <message>
        <source>single buffering</source>
        <translation>einfache Pufferung</translation>
    </message>
    <message>
        <source>double buffering</source>
        <translation>doppelte Pufferung</translation>
    </message>
    <message>
        <source>advanced frame rate conversion</source>
        <translation>erweiterte Bildratenumwandlung</translation>
    </message>
    <message>
        <source>   Interface Type	%1	%2</source>
        <translation>   Schnittstellentyp	%1	%2</translation>
    </message>
    <message>
        <source>   Lanes or Channels	%1	%2</source>
        <translation>   Lanes oder Kanäle	%1	%2</translation>
    </message>
    <message>
        <source>   Interface Standard Version	%1	%2</source>
        <translation>   Version des Schnittstellenstandards	%1	%2</translation>
    </message>
    <message>
        <source>   Content Protection Support	%1	%2</source>
        <translation>   Kopierschutz	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Clock Frequency	%1	%2</source>
        <translation>   Minimale Taktfrequenz	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum Clock Frequency	%1	%2</source>
        <translation>   Maximale Taktfrequenz	%1	%2</translation>
    </message>
    <message>
        <source>   Device Native Pixel Format	%1	%2</source>
        <translation>   Native Auflösung des Geräts	%1	%2</translation>
    </message>
    <message>
        <source>   Aspect Ratio	%1	%2</source>
        <translation>   Seitenverhältnis	%1	%2</translation>
    </message>
    <message>
        <source>   Default Orientation	%1	%2</source>
        <translation>   Standardausrichtung	%1	%2</translation>
    </message>
    <message>
        <source>   Rotation Capability	%1	%2</source>
        <translation>   Drehbarkeit	%1	%2</translation>
    </message>
    <message>
        <source>   Zero Pixel Location	%1	%2</source>
        <translation>   Lage des Pixels 0	%1	%2</translation>
    </message>
    <message>
        <source>   Scan Direction	%1	%2</source>
        <translation>   Abtastrichtung	%1	%2</translation>
    </message>
    <message>
        <source>   Subpixel Information	%1	%2</source>
        <translation>   Subpixel-Anordnung	%1	%2</translation>
    </message>
    <message>
        <source>   Horizontal Pixel Pitch	%1	%2</source>
        <translation>   Horizontaler Pixelabstand	%1	%2</translation>
    </message>
    <message>
        <source>   Vertical Pixel Pitch	%1	%2</source>
        <translation>   Vertikaler Pixelabstand	%1	%2</translation>
    </message>
    <message>
        <source>   Dithering	%1	%2</source>
        <translation>   Dithering	%1	%2</translation>
    </message>
    <message>
        <source>   Direct Drive	%1	%2</source>
        <translation>   Direktansteuerung	%1	%2</translation>
    </message>
    <message>
        <source>   Overdrive	%1	%2</source>
        <translation>   Overdrive	%1	%2</translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation>nicht empfohlen</translation>
    </message>
    <message>
        <source>recommended</source>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>   Deinterlacing	%1	%2</source>
        <translation>   Deinterlacing	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Support	%1	%2</source>
        <translation>   Audio	%1	%2</translation>
    </message>
    <message>
        <source>   Separate Audio Inputs	%1	%2</source>
        <translation>   Getrennte Audioeingänge	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Input Override	%1	%2</source>
        <translation>   Vorrang der Audioeingänge	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Delay	%1	%2</source>
        <translation>   Audioverzögerung	%1	%2</translation>
    </message>
    <message>
        <source>   Frame Rate Conversion	%1	%2</source>
        <translation>   Bildratenumwandlung	%1	%2</translation>
    </message>
    <message>
        <source>   Frame Rate Range	%1	%2</source>
        <translation>   Bildratenbereich	%1	%2</translation>
    </message>
    <message>
        <source>   Nominal Frame Rate	%1	%2</source>
        <translation>   Nominale Bildrate	%1	%2</translation>
    </message>
    <message>
        <source>   Colour Bit Depth at the Interface	%1	%2</source>
        <translation>   Farbtiefe an der Schnittstelle	%1	%2</translation>
    </message>
    <message>
        <source>   Colour Bit Depth of the Display	%1	%2</source>
        <translation>   Farbtiefe der Anzeige	%1	%2</translation>
    </message>
    <message>
        <source>   Additional Primaries	%1	%2</source>
        <translation>   Weitere Primärfarben	%1	%2</translation>
    </message>
    <message>
        <source>    Primary %1	%2	%3</source>
        <translation>    Primärfarbe %1	%2	%3</translation>
    </message>
    <message>
        <source>   Response Time	%1	%2</source>
        <translation>   Reaktionszeit	%1	%2</translation>
    </message>
    <message>
        <source>white to black</source>
        <translation>Weiß nach Schwarz</translation>
    </message>
    <message>
        <source>black to white</source>
        <translation>Schwarz nach Weiß</translation>
    </message>
    <message>
        <source>   Horizontal Overscan	%1	%2</source>
        <translation>   Horizontaler Overscan	%1	%2</translation>
    </message>
    <message>
        <source>   Vertical Overscan	%1	%2</source>
        <translation>   Vertikaler Overscan	%1	%2</translation>
    </message>
    <message>
        <source>   YUV422 12 bit	%1	%2</source>
        <translation>   YUV422 12 Bit	%1	%2</translation>
    </message>
    <message>
        <source>   2160p60	%1	%2</source>
        <translation>   2160p60	%1	%2</translation>
    </message>
    <message>
        <source>   Global Dimming	%1	%2</source>
        <translation>   Globales Dimmen	%1	%2</translation>
    </message>
    <message>
        <source>   DM Version	%1	%2</source>
        <translation>   DM-Version	%1	%2</translation>
    </message>
    <message>
        <source>   Target Minimum PQ	%1	%2</source>
        <translation>   Minimaler Ziel-PQ	%1	%2</translation>
    </message>
    <message>
        <source>   Target Maximum PQ	%1	%2</source>
        <translation>   Maximaler Ziel-PQ	%1	%2</translation>
    </message>
    <message>
        <source>   Red (x, y)	%1	%2</source>
        <translation>   Rot (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   Green (x, y)	%1	%2</source>
        <translation>   Grün (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   Blue (x, y)	%1	%2</source>
        <translation>   Blau (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   White (x, y)	%1	%2</source>
        <translation>   Weiß (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   Target Maximum Luminance	%1	%2</source>
        <translation>   Maximale Ziel-Leuchtdichte	%1	%2</translation>
    </message>
    <message>
        <source>   Target Minimum Luminance	%1	%2</source>
        <translation>   Minimale Ziel-Leuchtdichte	%1	%2</translation>
    </message>
    <message>
        <source>   Colorimetry	%1	%2</source>
        <translation>   Farbmetrik	%1	%2</translation>
    </message>
    <message>
        <source>   Low Latency	%1	%2</source>
        <translation>   Niedrige Latenz	%1	%2</translation>
    </message>
    <message>
        <source>   Backlight Control	%1	%2</source>
        <translation>   Steuerung der Hintergrundbeleuchtung	%1	%2</translation>
    </message>
    <message>
        <source>   Backlight Minimum Luminance	%1	%2</source>
        <translation>   Minimale Leuchtdichte der Hintergrundbeleuchtung	%1	%2</translation>
    </message>
    <message>
        <source>   Interface	%1	%2</source>
        <translation>   Schnittstelle	%1	%2</translation>
    </message>
    <message>
        <source>   YUV444 10/12 bit	%1	%2</source>
        <translation>   YUV444 10/12 Bit	%1	%2</translation>
    </message>
    <message>
        <source>   3D Multi Present	%1	%2</source>
        <translation>   3D Multi vorhanden	%1	%2</translation>
    </message>
    <message>
        <source>   Image Size	%1	%2</source>
        <translation>   Bildgröße	%1	%2</translation>
    </message>
    <message>
        <source>   HDMI VIC Length	%1	%2</source>
        <translation>   Anzahl HDMI VICs	%1	%2</translation>
    </message>
    <message>
        <source>   HDMI 3D Length	%1	%2</source>
        <translation>   Länge der 3D-Angaben	%1	%2</translation>
    </message>
    <message>
        <source>up to %1 slices, %2 MHz per slice</source>
        <translation>bis zu %1 Slices, %2 MHz je Slice</translation>
    </message>
    <message>
        <source> Further Blocks Not Decoded	%1	%2</source>
        <translation> Weitere Blöcke, nicht dekodiert	%1	%2</translation>
    </message>
    <message>
        <source> Block %1: %2</source>
        <translation> Block %1: %2</translation>
    </message>
    <message>
        <source>  Block Checksum	%1	%2</source>
        <translation>  Blockprüfsumme	%1	%2</translation>
    </message>
    <message>
        <source>  CEA Version	%1	%2</source>
        <translation>  CEA Version	%1	%2</translation>
    </message>
    <message>
        <source>  Underscan	%1	%2</source>
        <translation>  Underscan	%1	%2</translation>
    </message>
    <message>
        <source>  Basic Audio	%1	%2</source>
        <translation>  Basic Audio	%1	%2</translation>
    </message>
    <message>
        <source>  YCbCr 4:4:4	%1	%2</source>
        <translation>  YCbCr 4:4:4	%1	%2</translation>
    </message>
    <message>
        <source>  YCbCr 4:2:2	%1	%2</source>
        <translation>  YCbCr 4:2:2	%1	%2</translation>
    </message>
    <message>
        <source>  Total Native Formats	%1	%2</source>
        <translation>  Anzahl nativer Formate	%1	%2</translation>
    </message>
    <message>
        <source>  Block %1	%2	%3,1</source>
        <translation>  Block %1	%2	%3,1</translation>
    </message>
    <message>
        <source>  Bytes	%1	%2</source>
        <translation>  Bytes	%1	%2</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>  Adaptive Sync Data Block</source>
        <translation>  Adaptive Sync Datenblock</translation>
    </message>
    <message>
        <source>   Descriptor %1	%2	%3</source>
        <translation>   Deskriptor %1	%2	%3</translation>
    </message>
    <message>
        <source>native panel range</source>
        <translation>nativer Bereich des Panels</translation>
    </message>
    <message>
        <source>reduced refresh range</source>
        <translation>verringerter Bildwiederholbereich</translation>
    </message>
    <message>
        <source>    Flags	%1	%2</source>
        <translation>    Flags	%1	%2</translation>
    </message>
    <message>
        <source>    Maximum Duration Increase	%1 ms	%2</source>
        <translation>    Maximale Verlängerung der Bilddauer	%1 ms	%2</translation>
    </message>
    <message>
        <source>    Minimum Refresh Rate	%1 Hz	%2</source>
        <translation>    Minimale Bildwiederholrate	%1 Hz	%2</translation>
    </message>
    <message>
        <source>    Maximum Refresh Rate	%1 Hz	%2</source>
        <translation>    Maximale Bildwiederholrate	%1 Hz	%2</translation>
    </message>
    <message>
        <source>    Maximum Duration Decrease	%1 ms	%2</source>
        <translation>    Maximale Verkürzung der Bilddauer	%1 ms	%2</translation>
    </message>
    <message>
        <source>  CTA-861 DisplayID Data Block</source>
        <translation>  CTA-861 DisplayID Datenblock</translation>
    </message>
    <message>
        <source>  Display Interface Features Data Block</source>
        <translation>  Datenblock der Schnittstellenmerkmale</translation>
    </message>
    <message>
        <source>   Bits per Color, RGB	%1	%2</source>
        <translation>   Bits pro Farbe, RGB	%1	%2</translation>
    </message>
    <message>
        <source>   Bits per Color, YCbCr 4:4:4	%1	%2</source>
        <translation>   Bits pro Farbe, YCbCr 4:4:4	%1	%2</translation>
    </message>
    <message>
        <source>   Bits per Color, YCbCr 4:2:2	%1	%2</source>
        <translation>   Bits pro Farbe, YCbCr 4:2:2	%1	%2</translation>
    </message>
    <message>
        <source>   Bits per Color, YCbCr 4:2:0	%1	%2</source>
        <translation>   Bits pro Farbe, YCbCr 4:2:0	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Pixel Rate for YCbCr 4:2:0	%1	%2</source>
        <translation>   Minimale Pixelrate für YCbCr 4:2:0	%1	%2</translation>
    </message>
    <message>
        <source>any</source>
        <translation>jede</translation>
    </message>
    <message>
        <source>   Minimum Pixel Rate for YCbCr 4:2:0	%1 MHz	%2</source>
        <translation>   Minimale Pixelrate für YCbCr 4:2:0	%1 MHz	%2</translation>
    </message>
    <message>
        <source>   Audio Sampling Rates	%1	%2</source>
        <translation>   Audio-Abtastraten	%1	%2</translation>
    </message>
    <message>
        <source>   Color Space and EOTF Combinations	%1	%2</source>
        <translation>   Farbraum- und EOTF-Kombinationen	%1	%2</translation>
    </message>
    <message>
        <source>   Color Space and EOTF Combinations 2	%1	%2</source>
        <translation>   Farbraum- und EOTF-Kombinationen 2	%1	%2</translation>
    </message>
    <message>
        <source>   Additional Combinations	%1	%2</source>
        <translation>   Weitere Kombinationen	%1	%2</translation>
    </message>
    <message>
        <source>    Combination %1	%2	%3</source>
        <translation>    Kombination %1	%2	%3</translation>
    </message>
    <message>
        <source>  Display Parameters Data Block</source>
        <translation>  Datenblock der Anzeigeparameter</translation>
    </message>
    <message>
        <source>   Image Size	%1 mm x %2 mm	%3</source>
        <translation>   Bildgröße	%1 mm x %2 mm	%3</translation>
    </message>
    <message>
        <source>   Native Pixel Format	%1 x %2	%3</source>
        <translation>   Native Auflösung	%1 x %2	%3</translation>
    </message>
    <message>
        <source>   Feature Support	%1	%2</source>
        <translation>   Unterstützte Funktionen	%1	%2</translation>
    </message>
    <message>
        <source>   Gamma	%1	%2</source>
        <translation>   Gamma	%1	%2</translation>
    </message>
    <message>
        <source>   Dynamic Bits per Color (Native / Overall)	%1 / %2	%3</source>
        <translation>   Dynamische Bits pro Farbe (nativ / gesamt)	%1 / %2	%3</translation>
    </message>
    <message>
        <source>   Scan Orientation	%1	%2</source>
        <translation>   Abtastrichtung	%1	%2</translation>
    </message>
    <message>
        <source>   Luminance Information	%1	%2</source>
        <translation>   Leuchtdichteangaben	%1	%2</translation>
    </message>
    <message>
        <source>   Color Information	%1	%2</source>
        <translation>   Farbangaben	%1	%2</translation>
    </message>
    <message>
        <source>   Integrated Audio Speaker	%1	%2</source>
        <translation>   Eingebauter Lautsprecher	%1	%2</translation>
    </message>
    <message>
        <source>   Primary 1 (x, y)	%1, %2	%3</source>
        <translation>   Primärfarbe 1 (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Primary 2 (x, y)	%1, %2	%3</source>
        <translation>   Primärfarbe 2 (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Primary 3 (x, y)	%1, %2	%3</source>
        <translation>   Primärfarbe 3 (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   White Point (x, y)	%1, %2	%3</source>
        <translation>   Weißpunkt (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Maximum Luminance (Full Coverage)	%1	%2</source>
        <translation>   Maximale Leuchtdichte (volle Fläche)	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum Luminance (10% Coverage)	%1	%2</source>
        <translation>   Maximale Leuchtdichte (10 % der Fläche)	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Luminance	%1	%2</source>
        <translation>   Minimale Leuchtdichte	%1	%2</translation>
    </message>
    <message>
        <source>   Native Color Depth	%1	%2</source>
        <translation>   Native Farbtiefe	%1	%2</translation>
    </message>
    <message>
        <source>   Display Device Technology	%1	%2</source>
        <translation>   Anzeigetechnik	%1	%2</translation>
    </message>
    <message>
        <source>  Product Identification Data Block</source>
        <translation>  Datenblock der Produktkennung</translation>
    </message>
    <message>
        <source>   IEEE OUI	%1	%2</source>
        <translation>   IEEE OUI	%1	%2</translation>
    </message>
    <message>
        <source>   Manufacturer ID	%1	%2</source>
        <translation>   Herstellerkennung	%1	%2</translation>
    </message>
    <message>
        <source>   Product Code	%1	%2</source>
        <translation>   Produktcode	%1	%2</translation>
    </message>
    <message>
        <source>   Serial Number	%1	%2</source>
        <translation>   Seriennummer	%1	%2</translation>
    </message>
    <message>
        <source>   Model Year	%1	%2</source>
        <translation>   Modelljahr	%1	%2</translation>
    </message>
    <message>
        <source>   Week of Manufacture	%1	%2</source>
        <translation>   Herstellungswoche	%1	%2</translation>
    </message>
    <message>
        <source>   Year of Manufacture	%1	%2</source>
        <translation>   Herstellungsjahr	%1	%2</translation>
    </message>
    <message>
        <source>   Product ID String	%1	%2</source>
        <translation>   Produktbezeichnung	%1	%2</translation>
    </message>
    <message>
        <source>  Color Characteristics Data Block</source>
        <translation>  Datenblock der Farbeigenschaften</translation>
    </message>
    <message>
        <source>  Type I Detailed Timings Data Block</source>
        <translation>  Datenblock detaillierter Timings Typ I</translation>
    </message>
    <message>
        <source>  Type II Detailed Timings Data Block</source>
        <translation>  Datenblock detaillierter Timings Typ II</translation>
    </message>
    <message>
        <source>  Type III Short Timings Data Block</source>
        <translation>  Datenblock kurzer Timings Typ III</translation>
    </message>
    <message>
        <source>  Type IV DMT Timings Data Block</source>
        <translation>  Datenblock der DMT-Timings Typ IV</translation>
    </message>
    <message>
        <source>  VESA DMT Timings Data Block</source>
        <translation>  Datenblock der VESA-DMT-Timings</translation>
    </message>
    <message>
        <source>  CTA-861 Timings Data Block</source>
        <translation>  Datenblock der CTA-861-Timings</translation>
    </message>
    <message>
        <source>  Video Timing Range Data Block</source>
        <translation>  Datenblock des Timing-Bereichs</translation>
    </message>
    <message>
        <source>  Product Serial Number Data Block</source>
        <translation>  Datenblock der Seriennummer</translation>
    </message>
    <message>
        <source>  GP ASCII String Data Block</source>
        <translation>  Datenblock mit ASCII-Text</translation>
    </message>
    <message>
        <source>  Display Device Data Data Block</source>
        <translation>  Datenblock der Gerätedaten</translation>
    </message>
    <message>
        <source>  Interface Power Sequencing Data Block</source>
        <translation>  Datenblock der Einschaltfolge</translation>
    </message>
    <message>
        <source>  Transfer Characteristics Data Block</source>
        <translation>  Datenblock der Übertragungskennlinie</translation>
    </message>
    <message>
        <source>  Display Interface Data Block</source>
        <translation>  Datenblock der Anzeigeschnittstelle</translation>
    </message>
    <message>
        <source>  Stereo Display Interface Data Block</source>
        <translation>  Datenblock der Stereo-Schnittstelle</translation>
    </message>
    <message>
        <source>  Type V Short Timings Data Block</source>
        <translation>  Datenblock kurzer Timings Typ V</translation>
    </message>
    <message>
        <source>  Tiled Display Topology Data Block</source>
        <translation>  Datenblock der Kachelanordnung</translation>
    </message>
    <message>
        <source>  Type VI Detailed Timings Data Block</source>
        <translation>  Datenblock detaillierter Timings Typ VI</translation>
    </message>
    <message>
        <source>  Type VII Detailed Timings Data Block</source>
        <translation>  Datenblock detaillierter Timings Typ VII</translation>
    </message>
    <message>
        <source>  Type VIII Enumerated Timing Codes Data Block</source>
        <translation>  Datenblock der Timing-Codes Typ VIII</translation>
    </message>
    <message>
        <source>  Type IX Formula-based Timings Data Block</source>
        <translation>  Datenblock formelbasierter Timings Typ IX</translation>
    </message>
    <message>
        <source>  Dynamic Video Timing Range Limits Data Block</source>
        <translation>  Datenblock dynamischer Timing-Grenzen</translation>
    </message>
    <message>
        <source>  ContainerID Data Block</source>
        <translation>  Datenblock der ContainerID</translation>
    </message>
    <message>
        <source>  Section Checksum	%1	%2</source>
        <translation>  Abschnittsprüfsumme	%1	%2</translation>
    </message>
    <message>
        <source>  Padding	%1	%2</source>
        <translation>  Auffüllung	%1	%2</translation>
    </message>
    <message>
        <source>all zero</source>
        <translation>alles Null</translation>
    </message>
    <message>
        <source>not all zero</source>
        <translation>nicht alles Null</translation>
    </message>
    <message>
        <source>  Version	%1	%2</source>
        <translation>  Version	%1	%2</translation>
    </message>
    <message>
        <source>  Section Length	%1	%2</source>
        <translation>  Abschnittslänge	%1	%2</translation>
    </message>
    <message>
        <source>  Display Product Primary Use Case	%1	%2</source>
        <translation>  Hauptverwendung	%1	%2</translation>
    </message>
    <message>
        <source>  Display Product Type	%1	%2</source>
        <translation>  Produktart	%1	%2</translation>
    </message>
    <message>
        <source>  Extension Count	%1	%2</source>
        <translation>  Anzahl Erweiterungen	%1	%2</translation>
    </message>
    <message>
        <source>  Filler	%1	%2</source>
        <translation>  Füllbytes	%1	%2</translation>
    </message>
    <message>
        <source>   Length	%1 (beyond the section)	%2</source>
        <translation>   Länge	%1 (über den Abschnitt hinaus)	%2</translation>
    </message>
    <message>
        <source>  Unknown Data Block	%1	%2</source>
        <translation>  Unbekannter Datenblock	%1	%2</translation>
    </message>
    <message>
        <source>   Bytes	%1	%2</source>
        <translation>   Bytes	%1	%2</translation>
    </message>
    <message>
        <source>   Timings	%1	%2</source>
        <translation>   Timings	%1	%2</translation>
    </message>
    <message>
        <source>   Stereo Interface Method	%1	%2</source>
        <translation>   Stereo-Verfahren	%1	%2</translation>
    </message>
    <message>
        <source>   Physical Enclosures	%1	%2</source>
        <translation>   Gehäuse	%1	%2</translation>
    </message>
    <message>
        <source>single</source>
        <translation>eines</translation>
    </message>
    <message>
        <source>multiple</source>
        <translation>mehrere</translation>
    </message>
    <message>
        <source>   Behavior as the Only Tile	%1	%2</source>
        <translation>   Verhalten als einzige Kachel	%1	%2</translation>
    </message>
    <message>
        <source>   Behavior with Fewer Tiles	%1	%2</source>
        <translation>   Verhalten bei weniger Kacheln	%1	%2</translation>
    </message>
    <message>
        <source>   Tiles (H x V)	%1 x %2	%3</source>
        <translation>   Kacheln (H x V)	%1 x %2	%3</translation>
    </message>
    <message>
        <source>   Tile Location (H, V)	%1, %2	%3</source>
        <translation>   Kachelposition (H, V)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Tile Size	%1 x %2	%3</source>
        <translation>   Kachelgröße	%1 x %2	%3</translation>
    </message>
    <message>
        <source>   Pixel Multiplier	%1	%2</source>
        <translation>   Pixelfaktor	%1	%2</translation>
    </message>
    <message>
        <source>   Top Bezel	%1 Pixel	%2</source>
        <translation>   Rahmen oben	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Bottom Bezel	%1 Pixel	%2</source>
        <translation>   Rahmen unten	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Right Bezel	%1 Pixel	%2</source>
        <translation>   Rahmen rechts	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Left Bezel	%1 Pixel	%2</source>
        <translation>   Rahmen links	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Bezel Information	%1	%2</source>
        <translation>   Rahmenangaben	%1	%2</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>preferred</source>
        <translation>bevorzugt</translation>
    </message>
    <message>
        <source>   Timing %1	%2	%3</source>
        <translation>   Timing %1	%2	%3</translation>
    </message>
    <message>
        <source>    Pixel Clock	%1 MHz	%2</source>
        <translation>    Pixeltakt	%1 MHz	%2</translation>
    </message>
    <message>
        <source>    Aspect Ratio	%1	%2</source>
        <translation>    Seitenverhältnis	%1	%2</translation>
    </message>
    <message>
        <source>    Scan Type	%1	%2</source>
        <translation>    Abtastart	%1	%2</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Zeilensprung</translation>
    </message>
    <message>
        <source>Non-Interlaced</source>
        <translation>Ohne Zeilensprung</translation>
    </message>
    <message>
        <source>    Stereo	%1	%2</source>
        <translation>    Stereo	%1	%2</translation>
    </message>
    <message>
        <source>    Horizontal Active / Blank	%1 / %2 Pixel	%3</source>
        <translation>    Horizontal aktiv / Austastung	%1 / %2 Pixel	%3</translation>
    </message>
    <message>
        <source>    Horizontal Front Porch / Sync Width	%1 / %2 Pixel	%3</source>
        <translation>    Horizontal Front Porch / Sync-Breite	%1 / %2 Pixel	%3</translation>
    </message>
    <message>
        <source>    Horizontal Sync	%1	%2</source>
        <translation>    H-Sync-Polarität	%1	%2</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>    Vertical Active / Blank	%1 / %2 Lines	%3</source>
        <translation>    Vertikal aktiv / Austastung	%1 / %2 Zeilen	%3</translation>
    </message>
    <message>
        <source>    Vertical Front Porch / Sync Width	%1 / %2 Lines	%3</source>
        <translation>    Vertikal Front Porch / Sync-Breite	%1 / %2 Zeilen	%3</translation>
    </message>
    <message>
        <source>    Vertical Sync	%1	%2</source>
        <translation>    V-Sync-Polarität	%1	%2</translation>
    </message>
    <message>
        <source>   Code Type	%1	%2</source>
        <translation>   Code-Art	%1	%2</translation>
    </message>
    <message>
        <source>DisplayID %1.%2</source>
        <translation>DisplayID %1.%2</translation>
    </message>
    <message>
        <source>    MPEG-H 3D Audio Level	%1	%2,1</source>
        <translation>    MPEG-H-3D-Audio-Level	%1	%2,1</translation>
    </message>
    <message>
        <source>unspecified</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>    Maximum Channel Count	%1	%2</source>
        <translation>    Maximale Kanalzahl	%1	%2</translation>
    </message>
    <message>
        <source>    Joint Object Coding	%1	%2</source>
        <translation>    Joint Object Coding	%1	%2</translation>
    </message>
    <message>
        <source>    Joint Object Coding with ACMOD28	%1	%2</source>
        <translation>    Joint Object Coding mit ACMOD28	%1	%2</translation>
    </message>
    <message>
        <source>    Object Audio PCM and Channel-Based PCM	%1	%2</source>
        <translation>    Objekt-Audio-PCM und kanalbasiertes PCM	%1	%2</translation>
    </message>
    <message>
        <source>    Hash Calculation for PCM	%1	%2</source>
        <translation>    Hash-Berechnung für PCM	%1	%2</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>nicht erforderlich</translation>
    </message>
    <message>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
    <message>
        <source>    Format Dependent Value	%1	%2</source>
        <translation>    Formatabhängiger Wert	%1	%2</translation>
    </message>
    <message>
        <source>    AAC Frame Length 1024_TL	%1	%2</source>
        <translation>    AAC-Rahmenlänge 1024_TL	%1	%2</translation>
    </message>
    <message>
        <source>    AAC Frame Length 960_TL	%1	%2</source>
        <translation>    AAC-Rahmenlänge 960_TL	%1	%2</translation>
    </message>
    <message>
        <source>    22.2ch System H	%1	%2</source>
        <translation>    22.2-Kanal System H	%1	%2</translation>
    </message>
    <message>
        <source>    MPEG Surround Signalling	%1	%2</source>
        <translation>    MPEG-Surround-Signalisierung	%1	%2</translation>
    </message>
    <message>
        <source>implicit and explicit</source>
        <translation>implizit und explizit</translation>
    </message>
    <message>
        <source>implicit only</source>
        <translation>nur implizit</translation>
    </message>
    <message>
        <source>    Low Complexity Profile	%1	%2</source>
        <translation>    Low Complexity Profile	%1	%2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block (%1), OUI %2</source>
        <translation>  Herstellerspezifischer Datenblock (%1), OUI %2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block (%1), OUI %2</source>
        <translation>  Herstellerspezifischer Video Datenblock (%1), OUI %2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Audio Data Block (%1), OUI %2</source>
        <translation>  Herstellerspezifischer Audio Datenblock (%1), OUI %2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block, OUI %1</source>
        <translation>  Herstellerspezifischer Datenblock, OUI %1</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block, OUI %1</source>
        <translation>  Herstellerspezifischer Video Datenblock, OUI %1</translation>
    </message>
    <message>
        <source>  Vendor-Specific Audio Data Block, OUI %1</source>
        <translation>  Herstellerspezifischer Audio Datenblock, OUI %1</translation>
    </message>
    <message>
        <source>   Physical Address (first byte)	%1	%2</source>
        <translation>   Physikalische Adresse (erstes Byte)	%1	%2</translation>
    </message>
    <message>
        <source>   VIC %1	%2	%3,1</source>
        <translation>   VIC %1	%2	%3,1</translation>
    </message>
    <message>
        <source>   SVD Index %1	%2	%3,1</source>
        <translation>   SVD-Index %1	%2	%3,1</translation>
    </message>
</context>
<context>
    <name>edidcheck</name>
    <message>
        <source>Der Kopf ist nicht 00 FF FF FF FF FF FF 00.</source>
        <translation>Der Kopf ist nicht 00 FF FF FF FF FF FF 00.</translation>
    </message>
    <message>
        <source>Die Prüfsumme von Block %1 ist falsch.</source>
        <translation>Die Prüfsumme von Block %1 ist falsch.</translation>
    </message>
    <message>
        <source>Byte 126 nennt %1 Erweiterungsblöcke, die EDID enthält nur %2.</source>
        <translation>Byte 126 nennt %1 Erweiterungsblöcke, die EDID enthält nur %2.</translation>
    </message>
    <message>
        <source>EDID 1.3 verlangt das gesetzte Bit für das bevorzugte Timing.</source>
        <translation>EDID 1.3 verlangt das gesetzte Bit für das bevorzugte Timing.</translation>
    </message>
    <message>
        <source>EDID 1.3 verlangt das bevorzugte Timing als ersten Deskriptor.</source>
        <translation>EDID 1.3 verlangt das bevorzugte Timing als ersten Deskriptor.</translation>
    </message>
    <message>
        <source>Ein Detailed Timing hat Nullwerte (sichtbar, Austastung, vordere Schwarzschulter oder Sync).</source>
        <translation>Ein Detailed Timing hat Nullwerte (sichtbar, Austastung, vordere Schwarzschulter oder Sync).</translation>
    </message>
    <message>
        <source>Ein Detailed Timing lässt keine hintere Schwarzschulter.</source>
        <translation>Ein Detailed Timing lässt keine hintere Schwarzschulter.</translation>
    </message>
    <message>
        <source>Die Bildgröße eines Detailed Timings (%1 x %2 mm) ist größer als der Bildschirm (%3 x %4 cm).</source>
        <translation>Die Bildgröße eines Detailed Timings (%1 x %2 mm) ist größer als der Bildschirm (%3 x %4 cm).</translation>
    </message>
    <message>
        <source>Ein Detailed Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen.</source>
        <translation>Ein Detailed Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen.</translation>
    </message>
    <message>
        <source>Ein Text-Deskriptor endet nicht mit 0x0A und Leerzeichen.</source>
        <translation>Ein Text-Deskriptor endet nicht mit 0x0A und Leerzeichen.</translation>
    </message>
    <message>
        <source>Ein unbenutztes Standard-Timing ist nicht 01 01.</source>
        <translation>Ein unbenutztes Standard-Timing ist nicht 01 01.</translation>
    </message>
    <message>
        <source>Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig.</source>
        <translation>Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig.</translation>
    </message>
    <message>
        <source>Ein CTA-Datenblock reicht über den Beginn der Detailed Timings hinaus.</source>
        <translation>Ein CTA-Datenblock reicht über den Beginn der Detailed Timings hinaus.</translation>
    </message>
    <message>
        <source>VIC %1 steht mehrfach in den Video-Datenblöcken.</source>
        <translation>VIC %1 steht mehrfach in den Video-Datenblöcken.</translation>
    </message>
    <message>
        <source>keine Fehler</source>
        <translation>keine Fehler</translation>
    </message>
    <message>
        <source>1 Fehler</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 Fehler</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 Warnung</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 Warnungen</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>exception</name>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber nicht verfügbar.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber nicht verfügbar.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht installiert werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht installiert werden.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht deinstalliert werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht deinstalliert werden.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht gestartet werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht gestartet werden.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht gestoppt werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht gestoppt werden.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber nicht installiert.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber nicht installiert.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht geöffnet werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht geöffnet werden.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber nicht geöffnet.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Treiber nicht geöffnet.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültige(r) Parameter.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Ungültige(r) Parameter.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;I2C Lesefehler.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;I2C Lesefehler.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;I2C Schreibfehler.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;I2C Schreibfehler.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültige EDID.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Ungültige EDID.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültige I2C Adresse.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Ungültige I2C Adresse.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Lesefähigkeit fehlerhaft.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Lesefähigkeit fehlerhaft.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Keine weiteren unterstützten Geräte.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Keine weiteren unterstützten Geräte.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Enum nicht gestartet.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Enum nicht gestartet.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültiges Gerät.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Ungültiges Gerät.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Kleiner Puffer.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Kleiner Puffer.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Fehlerhafte Anweisung.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Fehlerhafte Anweisung.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Fehler unbekannt.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Fehler unbekannt.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Kein PCI Modus.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Kein PCI Modus.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Unbekannte Option.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Unbekannte Option.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Daten wurden nicht gefunden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Daten wurden nicht gefunden.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Velquin Writer: Fehler</source>
        <translation>Velquin Writer: Fehler</translation>
    </message>
    <message>
        <source>Velquin Writer: Warnung</source>
        <translation>Velquin Writer: Warnung</translation>
    </message>
    <message>
        <source>Velquin Writer: Frage</source>
        <translation>Velquin Writer: Frage</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=5&gt;Fehlercode: 0x%1.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=5&gt;Fehlercode: 0x%1.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>fieldeditor</name>
    <message>
        <source>%1 in Schritten von %2</source>
        <translation>%1 in Schritten von %2</translation>
    </message>
    <message>
        <source>%1 ändern</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Erlaubt: %1 bis %2 (hexadezimal)</source>
        <translation>Erlaubt: %1 bis %2 (hexadezimal)</translation>
    </message>
</context>
<context>
    <name>fieldhelp</name>
    <message>
        <source>Herstellerkennung: drei Buchstaben, die die Hersteller bei der UEFI anmelden.</source>
        <translation>Herstellerkennung: drei Buchstaben, die die Hersteller bei der UEFI anmelden.</translation>
    </message>
    <message>
        <source>Produktnummer, die der Hersteller dem Modell gibt.</source>
        <translation>Produktnummer, die der Hersteller dem Modell gibt.</translation>
    </message>
    <message>
        <source>Seriennummer des Geräts als Zahl; 0, wenn keine angegeben ist.</source>
        <translation>Seriennummer des Geräts als Zahl; 0, wenn keine angegeben ist.</translation>
    </message>
    <message>
        <source>Herstellungswoche; 0 heißt nicht angegeben, 255 macht das Jahr zum Modelljahr.</source>
        <translation>Herstellungswoche; 0 heißt nicht angegeben, 255 macht das Jahr zum Modelljahr.</translation>
    </message>
    <message>
        <source>Herstellungsjahr des Geräts.</source>
        <translation>Herstellungsjahr des Geräts.</translation>
    </message>
    <message>
        <source>Modelljahr des Geräts.</source>
        <translation>Modelljahr des Geräts.</translation>
    </message>
    <message>
        <source>Version der EDID-Struktur.</source>
        <translation>Version der EDID-Struktur.</translation>
    </message>
    <message>
        <source>Revision der EDID-Struktur; sie bestimmt, wie manche Bytes gelesen werden.</source>
        <translation>Revision der EDID-Struktur; sie bestimmt, wie manche Bytes gelesen werden.</translation>
    </message>
    <message>
        <source>Art des Videoeingangs: analog oder digital.</source>
        <translation>Art des Videoeingangs: analog oder digital.</translation>
    </message>
    <message>
        <source>Signalpegel des analogen Eingangs (Video, Sync, gesamt).</source>
        <translation>Signalpegel des analogen Eingangs (Video, Sync, gesamt).</translation>
    </message>
    <message>
        <source>Ob der Schwarzpegel über dem Austastpegel liegt (Setup).</source>
        <translation>Ob der Schwarzpegel über dem Austastpegel liegt (Setup).</translation>
    </message>
    <message>
        <source>Getrennte horizontale und vertikale Synchronsignale werden unterstützt.</source>
        <translation>Getrennte horizontale und vertikale Synchronsignale werden unterstützt.</translation>
    </message>
    <message>
        <source>Ein zusammengesetztes Synchronsignal auf der Horizontalleitung wird unterstützt.</source>
        <translation>Ein zusammengesetztes Synchronsignal auf der Horizontalleitung wird unterstützt.</translation>
    </message>
    <message>
        <source>Ein Synchronsignal auf dem Grünsignal wird unterstützt.</source>
        <translation>Ein Synchronsignal auf dem Grünsignal wird unterstützt.</translation>
    </message>
    <message>
        <source>Serration des vertikalen Synchronsignals wird unterstützt.</source>
        <translation>Serration des vertikalen Synchronsignals wird unterstützt.</translation>
    </message>
    <message>
        <source>Der digitale Eingang entspricht VESA DFP 1.x.</source>
        <translation>Der digitale Eingang entspricht VESA DFP 1.x.</translation>
    </message>
    <message>
        <source>Farbtiefe je Grundfarbe des digitalen Eingangs.</source>
        <translation>Farbtiefe je Grundfarbe des digitalen Eingangs.</translation>
    </message>
    <message>
        <source>Schnittstelle des digitalen Eingangs (DVI, HDMI, DisplayPort ...).</source>
        <translation>Schnittstelle des digitalen Eingangs (DVI, HDMI, DisplayPort ...).</translation>
    </message>
    <message>
        <source>Breite des Bildschirms in Zentimetern; 0 heißt unbekannt.</source>
        <translation>Breite des Bildschirms in Zentimetern; 0 heißt unbekannt.</translation>
    </message>
    <message>
        <source>Höhe des Bildschirms in Zentimetern; 0 heißt unbekannt.</source>
        <translation>Höhe des Bildschirms in Zentimetern; 0 heißt unbekannt.</translation>
    </message>
    <message>
        <source>Gamma der Übertragungskennlinie; 255 heißt, es steht in einer Erweiterung.</source>
        <translation>Gamma der Übertragungskennlinie; 255 heißt, es steht in einer Erweiterung.</translation>
    </message>
    <message>
        <source>Der Bildschirm kennt den Energiesparzustand Standby.</source>
        <translation>Der Bildschirm kennt den Energiesparzustand Standby.</translation>
    </message>
    <message>
        <source>Der Bildschirm kennt den Energiesparzustand Suspend.</source>
        <translation>Der Bildschirm kennt den Energiesparzustand Suspend.</translation>
    </message>
    <message>
        <source>Der Bildschirm schaltet sich ohne Signal aus (Active Off).</source>
        <translation>Der Bildschirm schaltet sich ohne Signal aus (Active Off).</translation>
    </message>
    <message>
        <source>sRGB ist der voreingestellte Farbraum.</source>
        <translation>sRGB ist der voreingestellte Farbraum.</translation>
    </message>
    <message>
        <source>Das erste Detailed Timing ist die bevorzugte Auflösung.</source>
        <translation>Das erste Detailed Timing ist die bevorzugte Auflösung.</translation>
    </message>
    <message>
        <source>Farbart des Bildschirms.</source>
        <translation>Farbart des Bildschirms.</translation>
    </message>
    <message>
        <source>Farbcodierungen, die der digitale Eingang annimmt.</source>
        <translation>Farbcodierungen, die der digitale Eingang annimmt.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt GTF-Timings an.</source>
        <translation>Der Bildschirm nimmt GTF-Timings an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt jede Frequenz innerhalb der Bereichsgrenzen an.</source>
        <translation>Der Bildschirm nimmt jede Frequenz innerhalb der Bereichsgrenzen an.</translation>
    </message>
    <message>
        <source>x-Koordinate der roten Grundfarbe (CIE 1931).</source>
        <translation>x-Koordinate der roten Grundfarbe (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate der roten Grundfarbe (CIE 1931).</source>
        <translation>y-Koordinate der roten Grundfarbe (CIE 1931).</translation>
    </message>
    <message>
        <source>x-Koordinate der grünen Grundfarbe (CIE 1931).</source>
        <translation>x-Koordinate der grünen Grundfarbe (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate der grünen Grundfarbe (CIE 1931).</source>
        <translation>y-Koordinate der grünen Grundfarbe (CIE 1931).</translation>
    </message>
    <message>
        <source>x-Koordinate der blauen Grundfarbe (CIE 1931).</source>
        <translation>x-Koordinate der blauen Grundfarbe (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate der blauen Grundfarbe (CIE 1931).</source>
        <translation>y-Koordinate der blauen Grundfarbe (CIE 1931).</translation>
    </message>
    <message>
        <source>x-Koordinate des Weißpunkts (CIE 1931).</source>
        <translation>x-Koordinate des Weißpunkts (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate des Weißpunkts (CIE 1931).</source>
        <translation>y-Koordinate des Weißpunkts (CIE 1931).</translation>
    </message>
    <message>
        <source>Der Bildschirm kann diese Standardauflösung darstellen.</source>
        <translation>Der Bildschirm kann diese Standardauflösung darstellen.</translation>
    </message>
    <message>
        <source>Sichtbare Pixel je Zeile dieses Standard-Timings, in Schritten von 8.</source>
        <translation>Sichtbare Pixel je Zeile dieses Standard-Timings, in Schritten von 8.</translation>
    </message>
    <message>
        <source>Seitenverhältnis dieses Standard-Timings; es bestimmt die Zeilenzahl.</source>
        <translation>Seitenverhältnis dieses Standard-Timings; es bestimmt die Zeilenzahl.</translation>
    </message>
    <message>
        <source>Bildwiederholrate dieses Standard-Timings.</source>
        <translation>Bildwiederholrate dieses Standard-Timings.</translation>
    </message>
    <message>
        <source>Revision der CTA-861-Erweiterung.</source>
        <translation>Revision der CTA-861-Erweiterung.</translation>
    </message>
    <message>
        <source>Der Bildschirm zeigt IT-Formate standardmäßig ohne Überscan.</source>
        <translation>Der Bildschirm zeigt IT-Formate standardmäßig ohne Überscan.</translation>
    </message>
    <message>
        <source>Der Bildschirm gibt Ton im Grundformat (Stereo-PCM) wieder.</source>
        <translation>Der Bildschirm gibt Ton im Grundformat (Stereo-PCM) wieder.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt YCbCr 4:4:4 an.</source>
        <translation>Der Bildschirm nimmt YCbCr 4:4:4 an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt YCbCr 4:2:2 an.</source>
        <translation>Der Bildschirm nimmt YCbCr 4:2:2 an.</translation>
    </message>
    <message>
        <source>Anzahl der nativen Detailed Timings dieser Erweiterung.</source>
        <translation>Anzahl der nativen Detailed Timings dieser Erweiterung.</translation>
    </message>
    <message>
        <source>CEC-Adresse des Eingangs, an dem der Bildschirm hängt (a.b.c.d).</source>
        <translation>CEC-Adresse des Eingangs, an dem der Bildschirm hängt (a.b.c.d).</translation>
    </message>
    <message>
        <source>Der Bildschirm nutzt ACP-, ISRC1- oder ISRC2-Pakete.</source>
        <translation>Der Bildschirm nutzt ACP-, ISRC1- oder ISRC2-Pakete.</translation>
    </message>
    <message>
        <source>Deep Color mit 16 Bit je Farbe wird unterstützt.</source>
        <translation>Deep Color mit 16 Bit je Farbe wird unterstützt.</translation>
    </message>
    <message>
        <source>Deep Color mit 12 Bit je Farbe wird unterstützt.</source>
        <translation>Deep Color mit 12 Bit je Farbe wird unterstützt.</translation>
    </message>
    <message>
        <source>Deep Color mit 10 Bit je Farbe wird unterstützt.</source>
        <translation>Deep Color mit 10 Bit je Farbe wird unterstützt.</translation>
    </message>
    <message>
        <source>Deep Color gilt auch für YCbCr 4:4:4.</source>
        <translation>Deep Color gilt auch für YCbCr 4:4:4.</translation>
    </message>
    <message>
        <source>Der Bildschirm unterstützt DVI Dual Link.</source>
        <translation>Der Bildschirm unterstützt DVI Dual Link.</translation>
    </message>
    <message>
        <source>Größter TMDS-Takt des HDMI-Eingangs, in Schritten von 5 MHz.</source>
        <translation>Größter TMDS-Takt des HDMI-Eingangs, in Schritten von 5 MHz.</translation>
    </message>
    <message>
        <source>Version des HDMI-Forum-Blocks.</source>
        <translation>Version des HDMI-Forum-Blocks.</translation>
    </message>
    <message>
        <source>Größte TMDS-Zeichenrate in Schritten von 5 MHz; 0 heißt bis 340 MHz.</source>
        <translation>Größte TMDS-Zeichenrate in Schritten von 5 MHz; 0 heißt bis 340 MHz.</translation>
    </message>
    <message>
        <source>Der Bildschirm hat SCDC.</source>
        <translation>Der Bildschirm hat SCDC.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann SCDC-Leseanfragen auslösen.</source>
        <translation>Der Bildschirm kann SCDC-Leseanfragen auslösen.</translation>
    </message>
    <message>
        <source>Der Bildschirm wertet die Angabe der Bits je Farbkomponente aus.</source>
        <translation>Der Bildschirm wertet die Angabe der Bits je Farbkomponente aus.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt Scrambling auch unter 340 Mcsc an.</source>
        <translation>Der Bildschirm nimmt Scrambling auch unter 340 Mcsc an.</translation>
    </message>
    <message>
        <source>3D mit unabhängigen Ansichten wird unterstützt.</source>
        <translation>3D mit unabhängigen Ansichten wird unterstützt.</translation>
    </message>
    <message>
        <source>3D Dual View wird unterstützt.</source>
        <translation>3D Dual View wird unterstützt.</translation>
    </message>
    <message>
        <source>3D-OSD-Disparität wird unterstützt.</source>
        <translation>3D-OSD-Disparität wird unterstützt.</translation>
    </message>
    <message>
        <source>Deep Color mit 16 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</source>
        <translation>Deep Color mit 16 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</translation>
    </message>
    <message>
        <source>Deep Color mit 12 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</source>
        <translation>Deep Color mit 12 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</translation>
    </message>
    <message>
        <source>Deep Color mit 10 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</source>
        <translation>Deep Color mit 10 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</translation>
    </message>
    <message>
        <source>Der Bildschirm hat diese Lautsprecher.</source>
        <translation>Der Bildschirm hat diese Lautsprecher.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt diese Übertragungsfunktion (EOTF) an.</source>
        <translation>Der Bildschirm nimmt diese Übertragungsfunktion (EOTF) an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt statische Metadaten vom Typ 1 an.</source>
        <translation>Der Bildschirm nimmt statische Metadaten vom Typ 1 an.</translation>
    </message>
    <message>
        <source>Code der größten Leuchtdichte: 50 x 2^(Code/32) cd/m².</source>
        <translation>Code der größten Leuchtdichte: 50 x 2^(Code/32) cd/m².</translation>
    </message>
    <message>
        <source>Code der größten mittleren Bildleuchtdichte: 50 x 2^(Code/32) cd/m².</source>
        <translation>Code der größten mittleren Bildleuchtdichte: 50 x 2^(Code/32) cd/m².</translation>
    </message>
    <message>
        <source>Code der kleinsten Leuchtdichte, bezogen auf die größte: (Code/255)^2/100.</source>
        <translation>Code der kleinsten Leuchtdichte, bezogen auf die größte: (Code/255)^2/100.</translation>
    </message>
    <message>
        <source>Name des Bildschirms, wie ihn das System anzeigt.</source>
        <translation>Name des Bildschirms, wie ihn das System anzeigt.</translation>
    </message>
    <message>
        <source>Seriennummer des Bildschirms als Text.</source>
        <translation>Seriennummer des Bildschirms als Text.</translation>
    </message>
    <message>
        <source>Freier Text des Herstellers.</source>
        <translation>Freier Text des Herstellers.</translation>
    </message>
    <message>
        <source>Kleinste vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.</source>
        <translation>Kleinste vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.</translation>
    </message>
    <message>
        <source>Größte vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.</source>
        <translation>Größte vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.</translation>
    </message>
    <message>
        <source>Kleinste horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.</source>
        <translation>Kleinste horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.</translation>
    </message>
    <message>
        <source>Größte horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.</source>
        <translation>Größte horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.</translation>
    </message>
    <message>
        <source>Größter Pixeltakt, den der Bildschirm annimmt, in Schritten von 10 MHz.</source>
        <translation>Größter Pixeltakt, den der Bildschirm annimmt, in Schritten von 10 MHz.</translation>
    </message>
    <message>
        <source>Nach welcher Formel der Bildschirm Timings innerhalb der Grenzen annimmt.</source>
        <translation>Nach welcher Formel der Bildschirm Timings innerhalb der Grenzen annimmt.</translation>
    </message>
    <message>
        <source>Horizontale Frequenz, ab der die zweite GTF-Kurve gilt, in Schritten von 2 kHz.</source>
        <translation>Horizontale Frequenz, ab der die zweite GTF-Kurve gilt, in Schritten von 2 kHz.</translation>
    </message>
    <message>
        <source>GTF-Parameter C der zweiten Kurve, in Schritten von 0.5.</source>
        <translation>GTF-Parameter C der zweiten Kurve, in Schritten von 0.5.</translation>
    </message>
    <message>
        <source>GTF-Parameter M der zweiten Kurve.</source>
        <translation>GTF-Parameter M der zweiten Kurve.</translation>
    </message>
    <message>
        <source>GTF-Parameter K der zweiten Kurve.</source>
        <translation>GTF-Parameter K der zweiten Kurve.</translation>
    </message>
    <message>
        <source>GTF-Parameter J der zweiten Kurve, in Schritten von 0.5.</source>
        <translation>GTF-Parameter J der zweiten Kurve, in Schritten von 0.5.</translation>
    </message>
    <message>
        <source>Version des CVT-Standards, nach dem der Bildschirm rechnet.</source>
        <translation>Version des CVT-Standards, nach dem der Bildschirm rechnet.</translation>
    </message>
    <message>
        <source>Abzug vom größten Pixeltakt in Schritten von 0.25 MHz.</source>
        <translation>Abzug vom größten Pixeltakt in Schritten von 0.25 MHz.</translation>
    </message>
    <message>
        <source>Größte Zahl sichtbarer Pixel je Zeile in Schritten von 8; 0 heißt ohne Grenze.</source>
        <translation>Größte Zahl sichtbarer Pixel je Zeile in Schritten von 8; 0 heißt ohne Grenze.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 4:3 an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 4:3 an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:9 an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:9 an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:10 an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:10 an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 5:4 an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 5:4 an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 15:9 an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 15:9 an.</translation>
    </message>
    <message>
        <source>Bevorzugtes Seitenverhältnis für CVT-Timings.</source>
        <translation>Bevorzugtes Seitenverhältnis für CVT-Timings.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings mit normaler Austastung an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings mit normaler Austastung an.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings mit verkürzter Austastung an.</source>
        <translation>Der Bildschirm nimmt CVT-Timings mit verkürzter Austastung an.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild horizontal verkleinern.</source>
        <translation>Der Bildschirm kann das Bild horizontal verkleinern.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild horizontal vergrößern.</source>
        <translation>Der Bildschirm kann das Bild horizontal vergrößern.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild vertikal verkleinern.</source>
        <translation>Der Bildschirm kann das Bild vertikal verkleinern.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild vertikal vergrößern.</source>
        <translation>Der Bildschirm kann das Bild vertikal vergrößern.</translation>
    </message>
    <message>
        <source>Bevorzugte Bildwiederholrate für CVT-Timings.</source>
        <translation>Bevorzugte Bildwiederholrate für CVT-Timings.</translation>
    </message>
    <message>
        <source>x-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).</source>
        <translation>x-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).</source>
        <translation>y-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).</translation>
    </message>
    <message>
        <source>Gamma zu diesem Weißpunkt.</source>
        <translation>Gamma zu diesem Weißpunkt.</translation>
    </message>
    <message>
        <source>Erlaubt: %1 bis %2%3</source>
        <translation>Erlaubt: %1 bis %2%3</translation>
    </message>
    <message>
        <source>Erlaubt: 0 bis 1 in Schritten von 1/1024</source>
        <translation>Erlaubt: 0 bis 1 in Schritten von 1/1024</translation>
    </message>
    <message>
        <source>Erlaubt: drei Buchstaben A bis Z</source>
        <translation>Erlaubt: drei Buchstaben A bis Z</translation>
    </message>
    <message>
        <source>Erlaubt: bis zu 13 druckbare ASCII-Zeichen</source>
        <translation>Erlaubt: bis zu 13 druckbare ASCII-Zeichen</translation>
    </message>
    <message>
        <source>Erlaubt: %1 Hexadezimalziffern, durch Punkte getrennt</source>
        <translation>Erlaubt: %1 Hexadezimalziffern, durch Punkte getrennt</translation>
    </message>
    <message>
        <source>Erlaubt: %1</source>
        <translation>Erlaubt: %1</translation>
    </message>
    <message>
        <source>Erlaubt: gesetzt oder nicht gesetzt</source>
        <translation>Erlaubt: gesetzt oder nicht gesetzt</translation>
    </message>
    <message>
        <source>Die Bytes dieses Feldes liegen nicht ganz in der EDID.</source>
        <translation>Die Bytes dieses Feldes liegen nicht ganz in der EDID.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Pixeltakt dieses Timings in MHz, in Schritten von 10 kHz.</source>
        <translation>Pixeltakt dieses Timings in MHz, in Schritten von 10 kHz.</translation>
    </message>
    <message>
        <source>Sichtbare Pixel je Zeile.</source>
        <translation>Sichtbare Pixel je Zeile.</translation>
    </message>
    <message>
        <source>Sichtbare Zeilen je Bild (bei Zeilensprung je Halbbild).</source>
        <translation>Sichtbare Zeilen je Bild (bei Zeilensprung je Halbbild).</translation>
    </message>
    <message>
        <source>Horizontale Austastlücke in Pixeln: die Zeit ohne Bildinhalt zwischen zwei Zeilen.</source>
        <translation>Horizontale Austastlücke in Pixeln: die Zeit ohne Bildinhalt zwischen zwei Zeilen.</translation>
    </message>
    <message>
        <source>Vertikale Austastlücke in Zeilen: die Zeit ohne Bildinhalt zwischen zwei Bildern.</source>
        <translation>Vertikale Austastlücke in Zeilen: die Zeit ohne Bildinhalt zwischen zwei Bildern.</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter: Pixel vom Zeilenende bis zum Synchronimpuls.</source>
        <translation>Horizontale vordere Schwarzschulter: Pixel vom Zeilenende bis zum Synchronimpuls.</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter: Zeilen vom Bildende bis zum Synchronimpuls.</source>
        <translation>Vertikale vordere Schwarzschulter: Zeilen vom Bildende bis zum Synchronimpuls.</translation>
    </message>
    <message>
        <source>Breite des horizontalen Synchronimpulses.</source>
        <translation>Breite des horizontalen Synchronimpulses.</translation>
    </message>
    <message>
        <source>Breite des vertikalen Synchronimpulses.</source>
        <translation>Breite des vertikalen Synchronimpulses.</translation>
    </message>
    <message>
        <source>Breite des sichtbaren Bildes in Millimetern.</source>
        <translation>Breite des sichtbaren Bildes in Millimetern.</translation>
    </message>
    <message>
        <source>Höhe des sichtbaren Bildes in Millimetern.</source>
        <translation>Höhe des sichtbaren Bildes in Millimetern.</translation>
    </message>
    <message>
        <source>Rand links und rechts des Bildes, je Seite.</source>
        <translation>Rand links und rechts des Bildes, je Seite.</translation>
    </message>
    <message>
        <source>Rand oben und unten des Bildes, je Seite.</source>
        <translation>Rand oben und unten des Bildes, je Seite.</translation>
    </message>
    <message>
        <source>Ob das Timing mit Zeilensprung arbeitet.</source>
        <translation>Ob das Timing mit Zeilensprung arbeitet.</translation>
    </message>
    <message>
        <source>Stereo-Darstellung (3D) dieses Timings.</source>
        <translation>Stereo-Darstellung (3D) dieses Timings.</translation>
    </message>
    <message>
        <source>Art der Synchronisation: analog oder digital.</source>
        <translation>Art der Synchronisation: analog oder digital.</translation>
    </message>
    <message>
        <source>Art der analogen zusammengesetzten Synchronisation.</source>
        <translation>Art der analogen zusammengesetzten Synchronisation.</translation>
    </message>
    <message>
        <source>Ob der horizontale Sync während des vertikalen weiterläuft (Serration).</source>
        <translation>Ob der horizontale Sync während des vertikalen weiterläuft (Serration).</translation>
    </message>
    <message>
        <source>Auf welchen Farbsignalen die Synchronisation liegt.</source>
        <translation>Auf welchen Farbsignalen die Synchronisation liegt.</translation>
    </message>
    <message>
        <source>Polarität des horizontalen Synchronimpulses.</source>
        <translation>Polarität des horizontalen Synchronimpulses.</translation>
    </message>
    <message>
        <source>Digitale Synchronisation: getrennt oder zusammengesetzt.</source>
        <translation>Digitale Synchronisation: getrennt oder zusammengesetzt.</translation>
    </message>
    <message>
        <source>Polarität des vertikalen Synchronimpulses.</source>
        <translation>Polarität des vertikalen Synchronimpulses.</translation>
    </message>
</context>
<context>
    <name>handoverfailure</name>
    <message>
        <source>Velquin Writer läuft bereits, hat die Dateien dieses Aufrufs aber nicht übernommen.</source>
        <translation>Velquin Writer läuft bereits, hat die Dateien dieses Aufrufs aber nicht übernommen.</translation>
    </message>
    <message>
        <source>Die laufende Kopie ist nicht erreichbar. Bitte die Dateien dort über Datei → Öffnen laden.</source>
        <translation>Die laufende Kopie ist nicht erreichbar. Bitte die Dateien dort über Datei → Öffnen laden.</translation>
    </message>
    <message>
        <source>Die laufende Kopie hat %1 Sekunden lang nichts angenommen. Bitte die Dateien noch einmal öffnen.</source>
        <translation>Die laufende Kopie hat %1 Sekunden lang nichts angenommen. Bitte die Dateien noch einmal öffnen.</translation>
    </message>
</context>
<context>
    <name>overridedialog</name>
    <message>
        <source>Als System-EDID verwenden</source>
        <translation>Als System-EDID verwenden</translation>
    </message>
    <message>
        <source>Quelle: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Sofort, bis zum Neustart</source>
        <translation>Sofort, bis zum Neustart</translation>
    </message>
    <message>
        <source>Dauerhaft</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Der EEPROM der Anzeige bleibt unverändert. „Zurücksetzen“ hebt beides für diesen Anschluss auf und entfernt die angelegten Dateien.</source>
        <translation>Der EEPROM der Anzeige bleibt unverändert. „Zurücksetzen“ hebt beides für diesen Anschluss auf und entfernt die angelegten Dateien.</translation>
    </message>
    <message>
        <source>&amp;Anwenden</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Anschluss: unbekannt</source>
        <translation>Anschluss: unbekannt</translation>
    </message>
    <message>
        <source>Anschluss: %1</source>
        <translation>Anschluss: %1</translation>
    </message>
    <message>
        <source>Fertig.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm konnte nicht ausgeführt werden.</source>
        <translation>Das Hilfsprogramm konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Bis zum Neustart in Kraft. Damit es danach bleibt, das oben genannte Argument von Hand in die Kernel-Befehlszeile eintragen.</source>
        <translation>Bis zum Neustart in Kraft. Damit es danach bleibt, das oben genannte Argument von Hand in die Kernel-Befehlszeile eintragen.</translation>
    </message>
    <message>
        <source>Fehlgeschlagen (Rückgabewert %1).</source>
        <translation>Fehlgeschlagen (Rückgabewert %1).</translation>
    </message>
    <message>
        <source>Bitte eine Anzeige wählen.</source>
        <translation>Bitte eine Anzeige wählen.</translation>
    </message>
    <message>
        <source>„Dauerhaft“ ändert das System. Fortfahren?</source>
        <translation>„Dauerhaft“ ändert das System. Fortfahren?</translation>
    </message>
    <message>
        <source>Geschrieben werden die Firmware-Datei %1, die Datei mit dem Boot-Argument %2 und der initramfs-Hook %3; danach laufen update-grub und update-initramfs.</source>
        <translation>Geschrieben werden die Firmware-Datei %1, die Datei mit dem Boot-Argument %2 und der initramfs-Hook %3; danach laufen update-grub und update-initramfs.</translation>
    </message>
</context>
<context>
    <name>overridesteps</name>
    <message>
        <source>Anschluss %1</source>
        <translation>Anschluss %1</translation>
    </message>
    <message>
        <source>EDID mit %1 Bytes: Kopf und Prüfsummen gültig</source>
        <translation>EDID mit %1 Bytes: Kopf und Prüfsummen gültig</translation>
    </message>
    <message>
        <source>Die EDID (%1 Bytes) wird in %2 geschrieben</source>
        <translation>Die EDID (%1 Bytes) wird in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 wird geschrieben: %2</source>
        <translation>%1 wird geschrieben: %2</translation>
    </message>
    <message>
        <source>%1 wird in %2 geschrieben</source>
        <translation>%1 wird in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 wird geschrieben</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>%1 wird ausgeführt</source>
        <translation>%1 wird ausgeführt</translation>
    </message>
    <message>
        <source>%1 entfernt</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>Keine Firmware-Datei für %1</source>
        <translation>Keine Firmware-Datei für %1</translation>
    </message>
    <message>
        <source>initramfs-tools ist nicht installiert: keine initramfs zu erneuern</source>
        <translation>initramfs-tools ist nicht installiert: keine initramfs zu erneuern</translation>
    </message>
    <message>
        <source>GRUB ist nicht installiert: damit die EDID auch nach einem Neustart gilt, dies von Hand in die Kernel-Befehlszeile aufnehmen:</source>
        <translation>GRUB ist nicht installiert: damit die EDID auch nach einem Neustart gilt, dies von Hand in die Kernel-Befehlszeile aufnehmen:</translation>
    </message>
    <message>
        <source>Erledigt: %1 verwendet die EDID bis zum nächsten Neustart; „Zurücksetzen“ hebt das sofort auf.</source>
        <translation>Erledigt: %1 verwendet die EDID bis zum nächsten Neustart; „Zurücksetzen“ hebt das sofort auf.</translation>
    </message>
    <message>
        <source>Erledigt: %1 verwendet die EDID aus %2, auch nach einem Neustart; „Zurücksetzen“ hebt das auf.</source>
        <translation>Erledigt: %1 verwendet die EDID aus %2, auch nach einem Neustart; „Zurücksetzen“ hebt das auf.</translation>
    </message>
    <message>
        <source>Erledigt: %1 verwendet wieder die EDID der Anzeige.</source>
        <translation>Erledigt: %1 verwendet wieder die EDID der Anzeige.</translation>
    </message>
</context>
<context>
    <name>senddialog</name>
    <message>
        <source>EDID senden</source>
        <translation>EDID senden</translation>
    </message>
    <message>
        <source>Quelle: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Ziel-Hardware</source>
        <translation>Ziel-Hardware</translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Bevor Sie die EDID Information absenden, vergewissern Sie sich bitte, dass das Zielgerät nicht schreibgeschützt ist!</source>
        <translation>Bevor Sie die EDID Information absenden, vergewissern Sie sich bitte, dass das Zielgerät nicht schreibgeschützt ist!</translation>
    </message>
    <message>
        <source>Nichts gesendet: %1 bleibt unverändert.</source>
        <translation>Nichts gesendet: %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Das Schreiben von %1 war erfolgreich.</source>
        <translation>Das Schreiben von %1 war erfolgreich.</translation>
    </message>
    <message>
        <source>Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die Ziel-Hardware schreibgeschützt.</source>
        <translation>Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die Ziel-Hardware schreibgeschützt.</translation>
    </message>
    <message>
        <source>Der IC von %1 ist schreibgeschützt.</source>
        <translation>Der IC von %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>I2C Schreibfehler bei Adresse 0x%1.</source>
        <translation>I2C Schreibfehler bei Adresse 0x%1.</translation>
    </message>
    <message>
        <source>I2C Schreibfehler bei Speicherstelle 0x%1 (Byte %2).</source>
        <translation>I2C Schreibfehler bei Speicherstelle 0x%1 (Byte %2).</translation>
    </message>
    <message>
        <source>Das Beschreiben von %1 konnte nicht durchgeführt werden.</source>
        <translation>Das Beschreiben von %1 konnte nicht durchgeführt werden.</translation>
    </message>
    <message>
        <source>Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?</source>
        <translation>Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?</translation>
    </message>
    <message>
        <source>Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?</source>
        <translation>Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?</translation>
    </message>
    <message>
        <source>Keine Anzeige gelesen — F5 liest die Anzeigen.</source>
        <translation>Keine Anzeige gelesen — F5 liest die Anzeigen.</translation>
    </message>
    <message>
        <source>Keine Anzeige gewählt: wählen Sie unter „Ziel-Hardware“ die Anzeige, die die EDID erhalten soll.</source>
        <translation>Keine Anzeige gewählt: wählen Sie unter „Ziel-Hardware“ die Anzeige, die die EDID erhalten soll.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Die Änderungen an Anzeige %1 gehen verloren: nach dem Senden zeigt ihr Eintrag, was die Anzeige enthält.</source>
        <translation>Die Änderungen an Anzeige %1 gehen verloren: nach dem Senden zeigt ihr Eintrag, was die Anzeige enthält.</translation>
    </message>
    <message>
        <source>Gesichert: %1</source>
        <translation>Gesichert: %1</translation>
    </message>
    <message>
        <source>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID.</source>
        <translation>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID.</translation>
    </message>
    <message>
        <source>Von der vorherigen EDID gibt es keine Sicherung.</source>
        <translation>Von der vorherigen EDID gibt es keine Sicherung.</translation>
    </message>
    <message>
        <source>Die vorherige EDID liegt in %1.</source>
        <translation>Die vorherige EDID liegt in %1.</translation>
    </message>
    <message>
        <source>Zum Wiederherstellen: Datei → Sicherungen…, die Sicherung wählen, zurückschreiben.</source>
        <translation>Zum Wiederherstellen: Datei → Sicherungen…, die Sicherung wählen, zurückschreiben.</translation>
    </message>
</context>
<context>
    <name>timingdescriptor</name>
    <message>
        <source>Pixeltakt %1 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich</source>
        <translation>Pixeltakt %1 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich</translation>
    </message>
    <message>
        <source>Pixeltakt unter 10 kHz</source>
        <translation>Pixeltakt unter 10 kHz</translation>
    </message>
    <message>
        <source>Zeilensprung mit ungerader Zeilenzahl %1</source>
        <translation>Zeilensprung mit ungerader Zeilenzahl %1</translation>
    </message>
    <message>
        <source>Horizontale Pixel</source>
        <translation>Horizontale Pixel</translation>
    </message>
    <message>
        <source>Horizontale Austastung</source>
        <translation>Horizontale Austastung</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter</source>
        <translation>Horizontale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>Horizontaler Sync</source>
        <translation>Horizontaler Sync</translation>
    </message>
    <message>
        <source>Horizontale hintere Schwarzschulter</source>
        <translation>Horizontale hintere Schwarzschulter</translation>
    </message>
    <message>
        <source>Vertikale Zeilen</source>
        <translation>Vertikale Zeilen</translation>
    </message>
    <message>
        <source>Vertikale Austastung</source>
        <translation>Vertikale Austastung</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter</source>
        <translation>Vertikale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>Vertikaler Sync</source>
        <translation>Vertikaler Sync</translation>
    </message>
    <message>
        <source>Vertikale hintere Schwarzschulter</source>
        <translation>Vertikale hintere Schwarzschulter</translation>
    </message>
    <message>
        <source>Bildbreite (mm)</source>
        <translation>Bildbreite (mm)</translation>
    </message>
    <message>
        <source>Bildhöhe (mm)</source>
        <translation>Bildhöhe (mm)</translation>
    </message>
    <message>
        <source>%1: %2 ist negativ</source>
        <translation>%1: %2 ist negativ</translation>
    </message>
    <message>
        <source>%1: %2 passt nicht in %3 Bit (höchstens %4)</source>
        <translation>%1: %2 passt nicht in %3 Bit (höchstens %4)</translation>
    </message>
    <message>
        <source>Keine sichtbaren Pixel oder Zeilen</source>
        <translation>Keine sichtbaren Pixel oder Zeilen</translation>
    </message>
</context>
<context>
    <name>timingdialog</name>
    <message>
        <source>Verfahren</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Breite (Pixel)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>Höhe (Zeilen)</source>
        <translation>Höhe (Zeilen)</translation>
    </message>
    <message>
        <source>Bildwiederholrate (Hz)</source>
        <translation>Bildwiederholrate (Hz)</translation>
    </message>
    <message>
        <source>Horizontale Austastung (80 bis 200 Pixel)</source>
        <translation>Horizontale Austastung (80 bis 200 Pixel)</translation>
    </message>
    <message>
        <source>DMT-ID</source>
        <translation>DMT-ID</translation>
    </message>
    <message>
        <source>VIC</source>
        <translation>VIC</translation>
    </message>
    <message>
        <source>Pixeltakt (MHz)</source>
        <translation>Pixeltakt (MHz)</translation>
    </message>
    <message>
        <source>Horizontale Austastung (Pixel)</source>
        <translation>Horizontale Austastung (Pixel)</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter (Pixel)</source>
        <translation>Horizontale vordere Schwarzschulter (Pixel)</translation>
    </message>
    <message>
        <source>Horizontaler Sync (Pixel)</source>
        <translation>Horizontaler Sync (Pixel)</translation>
    </message>
    <message>
        <source>Vertikale Austastung (Zeilen je Halbbild)</source>
        <translation>Vertikale Austastung (Zeilen je Halbbild)</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter (Zeilen)</source>
        <translation>Vertikale vordere Schwarzschulter (Zeilen)</translation>
    </message>
    <message>
        <source>Vertikaler Sync (Zeilen)</source>
        <translation>Vertikaler Sync (Zeilen)</translation>
    </message>
    <message>
        <source>Pixeltakt</source>
        <translation>Pixeltakt</translation>
    </message>
    <message>
        <source>Im Deskriptor</source>
        <translation>Im Deskriptor</translation>
    </message>
    <message>
        <source>Horizontal (Pixel)</source>
        <translation>Horizontal (Pixel)</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Vordere Schwarzschulter</source>
        <translation>Vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Hintere Schwarzschulter</source>
        <translation>Hintere Schwarzschulter</translation>
    </message>
    <message>
        <source>Austastung</source>
        <translation>Austastung</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Sync-Polarität</source>
        <translation>Sync-Polarität</translation>
    </message>
    <message>
        <source>Abtastung</source>
        <translation>Abtastung</translation>
    </message>
    <message>
        <source>Zeilenfrequenz</source>
        <translation>Zeilenfrequenz</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>CVT 1.2 (normale Austastung)</source>
        <translation>CVT 1.2 (normale Austastung)</translation>
    </message>
    <message>
        <source>CVT-RB v1 (verkürzte Austastung)</source>
        <translation>CVT-RB v1 (verkürzte Austastung)</translation>
    </message>
    <message>
        <source>CVT-RB v2</source>
        <translation>CVT-RB v2</translation>
    </message>
    <message>
        <source>CVT-RB v3</source>
        <translation>CVT-RB v3</translation>
    </message>
    <message>
        <source>GTF</source>
        <translation>GTF</translation>
    </message>
    <message>
        <source>DMT</source>
        <translation>DMT</translation>
    </message>
    <message>
        <source>CTA-861 VIC</source>
        <translation>CTA-861 VIC</translation>
    </message>
    <message>
        <source>Von Hand</source>
        <translation>Von Hand</translation>
    </message>
    <message>
        <source>Zeilensprung</source>
        <translation>Zeilensprung</translation>
    </message>
    <message>
        <source>Rate × 1000/1001 (z. B. 59,94 statt 60 Hz)</source>
        <translation>Rate × 1000/1001 (z. B. 59,94 statt 60 Hz)</translation>
    </message>
    <message>
        <source>Früher VSync (in der Mitte der Austastung)</source>
        <translation>Früher VSync (in der Mitte der Austastung)</translation>
    </message>
    <message>
        <source>Sekundäre Kurve</source>
        <translation>Sekundäre Kurve</translation>
    </message>
    <message>
        <source>Nach DMT-ID statt nach Größe und Rate</source>
        <translation>Nach DMT-ID statt nach Größe und Rate</translation>
    </message>
    <message>
        <source>Horizontaler Sync positiv</source>
        <translation>Horizontaler Sync positiv</translation>
    </message>
    <message>
        <source>Vertikaler Sync positiv</source>
        <translation>Vertikaler Sync positiv</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Horizontale Austastung</source>
        <translation>Horizontale Austastung</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter</source>
        <translation>Horizontale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>Horizontaler Sync</source>
        <translation>Horizontaler Sync</translation>
    </message>
    <message>
        <source>Vertikale Austastung</source>
        <translation>Vertikale Austastung</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter</source>
        <translation>Vertikale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>Vertikaler Sync</source>
        <translation>Vertikaler Sync</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Vordere Schwarzschulter und Sync füllen die horizontale Austastung: keine hintere Schwarzschulter.</source>
        <translation>Vordere Schwarzschulter und Sync füllen die horizontale Austastung: keine hintere Schwarzschulter.</translation>
    </message>
    <message>
        <source>Vordere Schwarzschulter und Sync füllen die vertikale Austastung: keine hintere Schwarzschulter.</source>
        <translation>Vordere Schwarzschulter und Sync füllen die vertikale Austastung: keine hintere Schwarzschulter.</translation>
    </message>
    <message>
        <source>%1 ergibt für diese Angaben kein Timing.</source>
        <translation>%1 ergibt für diese Angaben kein Timing.</translation>
    </message>
    <message>
        <source>DMT-ID %1 ist nicht vergeben.</source>
        <translation>DMT-ID %1 ist nicht vergeben.</translation>
    </message>
    <message>
        <source>Die DMT-Liste hat kein Timing %1.</source>
        <translation>Die DMT-Liste hat kein Timing %1.</translation>
    </message>
    <message>
        <source>VIC %1 ist reserviert.</source>
        <translation>VIC %1 ist reserviert.</translation>
    </message>
    <message>
        <source>reserviert</source>
        <translation>reserviert</translation>
    </message>
    <message>
        <source>Vertikal (Zeilen, Austastung je Halbbild)</source>
        <translation>Vertikal (Zeilen, Austastung je Halbbild)</translation>
    </message>
    <message>
        <source>Vertikal (Zeilen)</source>
        <translation>Vertikal (Zeilen)</translation>
    </message>
    <message>
        <source>Halbbildfrequenz</source>
        <translation>Halbbildfrequenz</translation>
    </message>
    <message>
        <source>Bildfrequenz</source>
        <translation>Bildfrequenz</translation>
    </message>
    <message>
        <source>positiv</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>negativ</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>progressiv</source>
        <translation>progressiv</translation>
    </message>
</context>
<context>
    <name>velquin</name>
    <message>
        <source>Öffne existierende EDID Information</source>
        <translation>Öffne existierende EDID Information</translation>
    </message>
    <message>
        <source>EDID Files (*.bin)</source>
        <translation>EDID Files (*.bin)</translation>
    </message>
    <message>
        <source>%1 konnte zum Lesen nicht geöffnet werden.</source>
        <translation>%1 konnte zum Lesen nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Entweder ist kein lesender Zugriff auf die Datei erlaubt, oder im Dateipfad befinden sich ungültige Zeichen.</source>
        <translation>Entweder ist kein lesender Zugriff auf die Datei erlaubt, oder im Dateipfad befinden sich ungültige Zeichen.</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Entweder beinhaltet die Datei keine EDID Information, oder es handelt sich um ein Formatierungsproblem.</source>
        <translation>Entweder beinhaltet die Datei keine EDID Information, oder es handelt sich um ein Formatierungsproblem.</translation>
    </message>
    <message>
        <source>Datei : %1</source>
        <translation>Datei : %1</translation>
    </message>
    <message>
        <source>Einlesen abgebrochen</source>
        <translation>Einlesen abgebrochen</translation>
    </message>
    <message>
        <source>EDID eingelesen</source>
        <translation>EDID eingelesen</translation>
    </message>
    <message>
        <source>Speichere aktuelle EDID Information</source>
        <translation>Speichere aktuelle EDID Information</translation>
    </message>
    <message>
        <source>EDID File (*.bin);;EDID Report (*.txt)</source>
        <translation>EDID File (*.bin);;EDID Report (*.txt)</translation>
    </message>
    <message>
        <source>%1 konnte zum Schreiben nicht geöffnet werden.</source>
        <translation>%1 konnte zum Schreiben nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Möglicherweise ist kein schreibender Zugriff auf die Datei erlaubt.</source>
        <translation>Möglicherweise ist kein schreibender Zugriff auf die Datei erlaubt.</translation>
    </message>
    <message>
        <source>Speichern abgebrochen</source>
        <translation>Speichern abgebrochen</translation>
    </message>
    <message>
        <source>Datei gespeichert</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).</source>
        <translation>Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).</source>
        <translation>Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).</translation>
    </message>
    <message>
        <source>Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar).</source>
        <translation>Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar).</translation>
    </message>
    <message>
        <source>Es können nur .bin Dateien geöffnet werden.</source>
        <translation>Es können nur .bin Dateien geöffnet werden.</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Sprache geändert.</source>
        <translation>Sprache geändert.</translation>
    </message>
    <message>
        <source>Monitore</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Rohdaten</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Erweiterte Optionen</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Liste erweitern</source>
        <translation>Liste erweitern</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>EDID senden</source>
        <translation>EDID senden</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Läd den Inhalt einer EDID .bin Datei in das Listenfeld</source>
        <translation>Läd den Inhalt einer EDID .bin Datei in das Listenfeld</translation>
    </message>
    <message>
        <source>Maximiert bzw. minimiert die gesamte Baumstruktur</source>
        <translation>Maximiert bzw. minimiert die gesamte Baumstruktur</translation>
    </message>
    <message>
        <source>Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab</source>
        <translation>Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab</translation>
    </message>
    <message>
        <source>Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore</source>
        <translation>Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore</translation>
    </message>
    <message>
        <source>Über Velquin Writer</source>
        <translation>Über Velquin Writer</translation>
    </message>
    <message>
        <source>Beendet die Anwendung</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>Checksumstatus der EDID</source>
        <translation>Checksumstatus der EDID</translation>
    </message>
    <message>
        <source>Checksumstatus der Erweiterung</source>
        <translation>Checksumstatus der Erweiterung</translation>
    </message>
    <message>
        <source>Erlaubt Änderungen der EDID Rohdaten</source>
        <translation>Erlaubt Änderungen der EDID Rohdaten</translation>
    </message>
    <message>
        <source>Bereinigt und aktualisiert die Monitorliste</source>
        <translation>Bereinigt und aktualisiert die Monitorliste</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Erweiterungsblock löschen</source>
        <translation>Erweiterungsblock löschen</translation>
    </message>
    <message>
        <source>Entfernt den Erweiterungsblock</source>
        <translation>Entfernt den Erweiterungsblock</translation>
    </message>
    <message>
        <source>Extender-Anpassung der EDID Information</source>
        <translation>Extender-Anpassung der EDID Information</translation>
    </message>
    <message>
        <source>Passt die EDID Information an die unterstützten Modi des Extenders an</source>
        <translation>Passt die EDID Information an die unterstützten Modi des Extenders an</translation>
    </message>
    <message>
        <source>EDID anpassen</source>
        <translation>EDID anpassen</translation>
    </message>
    <message>
        <source>Anzeige %1 : </source>
        <translation>Anzeige %1 : </translation>
    </message>
    <message>
        <source>Maximal unterstützte Monitoranzahl erreicht.</source>
        <translation>Maximal unterstützte Monitoranzahl erreicht.</translation>
    </message>
    <message>
        <source>Es können nur EDID Informationen von bis zu 256 Monitoren aufgenommen werden.</source>
        <translation>Es können nur EDID Informationen von bis zu 256 Monitoren aufgenommen werden.</translation>
    </message>
    <message>
        <source>Liste aktualisiert.</source>
        <translation>Liste aktualisiert.</translation>
    </message>
    <message>
        <source>Block %1 fehlt: mit Nullen aufgefüllt</source>
        <translation>Block %1 fehlt: mit Nullen aufgefüllt</translation>
    </message>
    <message>
        <source>Blöcke %1 bis %2 fehlen: mit Nullen aufgefüllt</source>
        <translation>Blöcke %1 bis %2 fehlen: mit Nullen aufgefüllt</translation>
    </message>
    <message>
        <source>%1 Bytes hinter der EDID nicht übernommen</source>
        <translation>%1 Bytes hinter der EDID nicht übernommen</translation>
    </message>
    <message>
        <source>Anzeige %1: Block %2 und folgende nicht lesbar, mit Nullen aufgefüllt.</source>
        <translation>Anzeige %1: Block %2 und folgende nicht lesbar, mit Nullen aufgefüllt.</translation>
    </message>
    <message>
        <source>Nur die angegebenen Blöcke übernommen: %1.</source>
        <translation>Nur die angegebenen Blöcke übernommen: %1.</translation>
    </message>
    <message>
        <source>Block %1 fehlt: die Quelle enthielt ihn nicht, an seiner Stelle stehen Nullen. Trotzdem senden?</source>
        <translation>Block %1 fehlt: die Quelle enthielt ihn nicht, an seiner Stelle stehen Nullen. Trotzdem senden?</translation>
    </message>
    <message>
        <source>Diese EDID hat %1 Blöcke. Die Blöcke 2 bis %2 kann dieses Programm nicht über DDC in eine Anzeige schreiben; es schreibt keine gekürzte EDID.</source>
        <translation>Diese EDID hat %1 Blöcke. Die Blöcke 2 bis %2 kann dieses Programm nicht über DDC in eine Anzeige schreiben; es schreibt keine gekürzte EDID.</translation>
    </message>
    <message>
        <source>Soll das System diese EDID stattdessen für eine Anzeige verwenden (ohne deren EEPROM zu beschreiben)?</source>
        <translation>Soll das System diese EDID stattdessen für eine Anzeige verwenden (ohne deren EEPROM zu beschreiben)?</translation>
    </message>
    <message>
        <source>Lesen der EDID Information abgebrochen.</source>
        <translation>Lesen der EDID Information abgebrochen.</translation>
    </message>
    <message>
        <source>Prüfsumme gültig</source>
        <translation>Prüfsumme gültig</translation>
    </message>
    <message>
        <source>Prüfsumme ungültig</source>
        <translation>Prüfsumme ungültig</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Änderungen verwerfen?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Einige EDID Daten wurden noch nicht gespeichert und gehen verloren.</source>
        <translation>Einige EDID Daten wurden noch nicht gespeichert und gehen verloren.</translation>
    </message>
    <message>
        <source>Es sind keine Änderungen an der EDID Information nötig.</source>
        <translation>Es sind keine Änderungen an der EDID Information nötig.</translation>
    </message>
    <message>
        <source>EDID Information wurde geändert.</source>
        <translation>EDID Information wurde geändert.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine lesbare EDID Information.</source>
        <translation>Die Zwischenablage enthält keine lesbare EDID Information.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keinen Text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <source>Grund: %1.</source>
        <translation>Grund: %1.</translation>
    </message>
    <message>
        <source>Zwischenablage %1</source>
        <translation>Zwischenablage %1</translation>
    </message>
    <message>
        <source>Nur die ersten %1 von %2 EDIDs übernommen.</source>
        <translation>Nur die ersten %1 von %2 EDIDs übernommen.</translation>
    </message>
    <message>
        <source>Ein weiterer Teil wurde nicht gelesen: %1.</source>
        <translation>Ein weiterer Teil wurde nicht gelesen: %1.</translation>
    </message>
    <message>
        <source>Nicht alles aus der Zwischenablage wurde übernommen.</source>
        <translation>Nicht alles aus der Zwischenablage wurde übernommen.</translation>
    </message>
    <message>
        <source>EDID in die Zwischenablage kopiert</source>
        <translation>EDID in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>EDID einfügen</source>
        <translation>EDID einfügen</translation>
    </message>
    <message>
        <source>EDID kopieren</source>
        <translation>EDID kopieren</translation>
    </message>
    <message>
        <source>Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein</source>
        <translation>Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein</translation>
    </message>
    <message>
        <source>Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage</source>
        <translation>Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>Sicherungen…</source>
        <translation>Sicherungen…</translation>
    </message>
    <message>
        <source>Öffnet eine Sicherung, die vor dem Senden von einer Anzeige gemacht wurde</source>
        <translation>Öffnet eine Sicherung, die vor dem Senden von einer Anzeige gemacht wurde</translation>
    </message>
    <message>
        <source>Anzeige %1</source>
        <translation>Anzeige %1</translation>
    </message>
    <message>
        <source>Freie Software, ohne jede Gewährleistung.</source>
        <translation>Freie Software, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>EDID-Werkzeug für Linux</source>
        <translation>EDID-Werkzeug für Linux</translation>
    </message>
    <message>
        <source>Der Text in der Zwischenablage ist zu lang.</source>
        <translation>Der Text in der Zwischenablage ist zu lang.</translation>
    </message>
    <message>
        <source>Gelesen werden höchstens %1 Zeichen (%2 MiB).</source>
        <translation>Gelesen werden höchstens %1 Zeichen (%2 MiB).</translation>
    </message>
    <message>
        <source>Als System-EDID verwenden…</source>
        <translation>Als System-EDID verwenden…</translation>
    </message>
    <message>
        <source>Lässt das System die aktuelle EDID Information für eine Anzeige verwenden, ohne deren EEPROM zu beschreiben</source>
        <translation>Lässt das System die aktuelle EDID Information für eine Anzeige verwenden, ohne deren EEPROM zu beschreiben</translation>
    </message>
    <message>
        <source>Anzeige %1 (System) : %2</source>
        <translation>Anzeige %1 (System) : %2</translation>
    </message>
    <message>
        <source>Das System verwendet für Anzeige %1 eine andere EDID, als die Anzeige enthält.</source>
        <translation>Das System verwendet für Anzeige %1 eine andere EDID, als die Anzeige enthält.</translation>
    </message>
    <message>
        <source>Dekodiert die CTA-861 Erweiterung nach CTA-861-H statt nach der klassischen Dekodierung</source>
        <translation>Dekodiert die CTA-861 Erweiterung nach CTA-861-H statt nach der klassischen Dekodierung</translation>
    </message>
    <message>
        <source>CTA-861-H Dekodierung</source>
        <translation>CTA-861-H Dekodierung</translation>
    </message>
    <message>
        <source>CTA-861-H Dekodierung eingeschaltet.</source>
        <translation>CTA-861-H Dekodierung eingeschaltet.</translation>
    </message>
    <message>
        <source>Klassische Dekodierung eingeschaltet.</source>
        <translation>Klassische Dekodierung eingeschaltet.</translation>
    </message>
    <message>
        <source>%1 ist keine Sicherung von 256 Bytes.</source>
        <translation>%1 ist keine Sicherung von 256 Bytes.</translation>
    </message>
    <message>
        <source>Zurückschreiben?</source>
        <translation>Zurückschreiben?</translation>
    </message>
    <message>
        <source>An %1 hängt jetzt %2, die Sicherung stammt von %3. Trotzdem dorthin zurückschreiben?</source>
        <translation>An %1 hängt jetzt %2, die Sicherung stammt von %3. Trotzdem dorthin zurückschreiben?</translation>
    </message>
    <message>
        <source>einer unbekannten Anzeige</source>
        <translation>einer unbekannten Anzeige</translation>
    </message>
    <message>
        <source>Keine angeschlossene Anzeige passt zu der Sicherung %1.</source>
        <translation>Keine angeschlossene Anzeige passt zu der Sicherung %1.</translation>
    </message>
    <message>
        <source>Die Sicherung stammt von %1 an %2.</source>
        <translation>Die Sicherung stammt von %1 an %2.</translation>
    </message>
    <message>
        <source>einem unbekannten Anschluss</source>
        <translation>einem unbekannten Anschluss</translation>
    </message>
    <message>
        <source>Die Sicherung stammt von %1 an %2; dieselbe Anzeige hängt jetzt als %3 an %4. Dorthin zurückschreiben?</source>
        <translation>Die Sicherung stammt von %1 an %2; dieselbe Anzeige hängt jetzt als %3 an %4. Dorthin zurückschreiben?</translation>
    </message>
    <message>
        <source>Sicherung : %1</source>
        <translation>Sicherung : %1</translation>
    </message>
    <message>
        <source>Anzeige %1 : nicht lesbar</source>
        <translation>Anzeige %1 : nicht lesbar</translation>
    </message>
    <message>
        <source>Anzeige %1 konnte nicht gelesen werden: %2.</source>
        <translation>Anzeige %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Die EDID, die der Kernel für Anzeige %1 verwendet; sie unterscheidet sich von der EEPROM-EDID.</source>
        <translation>Die EDID, die der Kernel für Anzeige %1 verwendet; sie unterscheidet sich von der EEPROM-EDID.</translation>
    </message>
    <message>
        <source>Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem senden?</source>
        <translation>Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem senden?</translation>
    </message>
    <message>
        <source>Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem senden?</source>
        <translation>Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem senden?</translation>
    </message>
    <message>
        <source>Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem verwenden?</source>
        <translation>Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem verwenden?</source>
        <translation>Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Listet, was in der aktuellen EDID gegen den Standard verstößt</source>
        <translation>Listet, was in der aktuellen EDID gegen den Standard verstößt</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung der EDID; „Prüfen“ listet die Befunde</source>
        <translation>Ergebnis der Prüfung der EDID; „Prüfen“ listet die Befunde</translation>
    </message>
    <message>
        <source>Alle Änderungen verwerfen</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Alle Änderungen verworfen.</source>
        <translation>Alle Änderungen verworfen.</translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>Byte %1: nur zwei Hexadezimalziffern (00 bis FF) möglich.</source>
        <translation>Byte %1: nur zwei Hexadezimalziffern (00 bis FF) möglich.</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Alle Änderungen &amp;verwerfen</source>
        <translation>Alle Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>Nimmt die letzte Änderung der aktuellen EDID Information zurück</source>
        <translation>Nimmt die letzte Änderung der aktuellen EDID Information zurück</translation>
    </message>
    <message>
        <source>Führt die zuletzt zurückgenommene Änderung wieder aus</source>
        <translation>Führt die zuletzt zurückgenommene Änderung wieder aus</translation>
    </message>
    <message>
        <source>Setzt die aktuelle EDID Information auf ihre ursprünglichen Bytes zurück</source>
        <translation>Setzt die aktuelle EDID Information auf ihre ursprünglichen Bytes zurück</translation>
    </message>
</context>
<context>
    <name>audioformats</name>
    <message>
        <source>Die Lautsprecherbelegung hat 24 Bits.</source>
        <translation>Die Lautsprecherbelegung hat 24 Bits.</translation>
    </message>
</context>
<context>
    <name>ctablocks</name>
    <message>
        <source>Hier liegt keine CTA-861-Erweiterung.</source>
        <translation>Hier liegt keine CTA-861-Erweiterung.</translation>
    </message>
    <message>
        <source>Eine CTA-861-Erweiterung vor Revision 3 hat keine Datenblöcke.</source>
        <translation>Eine CTA-861-Erweiterung vor Revision 3 hat keine Datenblöcke.</translation>
    </message>
    <message>
        <source>Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig.</source>
        <translation>Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig.</translation>
    </message>
    <message>
        <source>Ein Datenblock reicht über den Beginn der Detailed Timings hinaus.</source>
        <translation>Ein Datenblock reicht über den Beginn der Detailed Timings hinaus.</translation>
    </message>
    <message>
        <source>Ein Datenblock hat 0 bis 31 Bytes Inhalt.</source>
        <translation>Ein Datenblock hat 0 bis 31 Bytes Inhalt.</translation>
    </message>
    <message>
        <source>Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.</source>
        <translation>Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.</translation>
    </message>
    <message>
        <source>Diesen Datenblock gibt es nicht.</source>
        <translation>Diesen Datenblock gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>recipes</name>
    <message>
        <source>Nur 1080p (4K-Formate entfernen)</source>
        <translation>Nur 1080p (4K-Formate entfernen)</translation>
    </message>
    <message>
        <source>Nur Stereo-PCM</source>
        <translation>Nur Stereo-PCM</translation>
    </message>
    <message>
        <source>Ohne HDR</source>
        <translation>Ohne HDR</translation>
    </message>
    <message>
        <source>Nur RGB</source>
        <translation>Nur RGB</translation>
    </message>
    <message>
        <source>DVI (ohne Audio)</source>
        <translation>DVI (ohne Audio)</translation>
    </message>
    <message>
        <source>Dieses Rezept gibt es nicht: %1</source>
        <translation>Dieses Rezept gibt es nicht: %1</translation>
    </message>
</context>
<context>
    <name>videoformats</name>
    <message>
        <source>VIC %1 gibt es nicht.</source>
        <translation>VIC %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>VIC %1 steht zweimal in der Liste.</source>
        <translation>VIC %1 steht zweimal in der Liste.</translation>
    </message>
    <message>
        <source>Nur VIC 1 bis 64 können als nativ markiert werden.</source>
        <translation>Nur VIC 1 bis 64 können als nativ markiert werden.</translation>
    </message>
</context>
<context>
    <name>timingplacement</name>
    <message>
        <source>Im Basisblock ist kein Deskriptor frei.</source>
        <translation>Im Basisblock ist kein Deskriptor frei.</translation>
    </message>
    <message>
        <source>Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.</source>
        <translation>Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.</translation>
    </message>
    <message>
        <source>EDID 1.0 kennt in den Deskriptoren nur Detailed Timings.</source>
        <translation>EDID 1.0 kennt in den Deskriptoren nur Detailed Timings.</translation>
    </message>
    <message>
        <source>Ab EDID 1.3 muss der erste Deskriptor ein Detailed Timing sein.</source>
        <translation>Ab EDID 1.3 muss der erste Deskriptor ein Detailed Timing sein.</translation>
    </message>
    <message>
        <source>Hier liegt kein Detailed Timing.</source>
        <translation>Hier liegt kein Detailed Timing.</translation>
    </message>
    <message>
        <source>Dieses Timing lässt sich nicht weiter verschieben.</source>
        <translation>Dieses Timing lässt sich nicht weiter verschieben.</translation>
    </message>
    <message>
        <source>Das Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen (%4-%5 kHz, %6-%7 Hz, %8 MHz).</source>
        <translation>Das Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen (%4-%5 kHz, %6-%7 Hz, %8 MHz).</translation>
    </message>
    <message>
        <source>Die EDID hat keine Bereichsgrenzen.</source>
        <translation>Die EDID hat keine Bereichsgrenzen.</translation>
    </message>
    <message>
        <source>Die Bereichsgrenzen können diese Werte nicht aufnehmen.</source>
        <translation>Die Bereichsgrenzen können diese Werte nicht aufnehmen.</translation>
    </message>
</context>
</TS>
