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
        <source>    Format Dependent Value	%1	%2,1</source>
        <translation>    Formatabhängiger Wert	%1	%2,1</translation>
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
        <source>  Vendor-Specific Data Block (HDMI Forum)</source>
        <translation>  Herstellerspezifischer Datenblock (HDMI Forum)</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block (HDMI)</source>
        <translation>  Herstellerspezifischer Datenblock (HDMI)</translation>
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
        <source>  Vendor-Specific Data Block (AMD)</source>
        <translation>  Herstellerspezifischer Datenblock (AMD)</translation>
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
        <source>  Vendor-Specific Video Data Block (HDR10+)</source>
        <translation>  Herstellerspezifischer Video Datenblock (HDR10+)</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block (Dolby Vision)</source>
        <translation>  Herstellerspezifischer Video Datenblock (Dolby Vision)</translation>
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
        <source>   Video Format %1	%2	%3,1</source>
        <translation>   Videoformat %1	%2	%3,1</translation>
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
        <source>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID. Von der vorherigen EDID gibt es keine Sicherung.</source>
        <translation>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID. Von der vorherigen EDID gibt es keine Sicherung.</translation>
    </message>
    <message>
        <source>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID. Die vorherige EDID liegt in %2.</source>
        <translation>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID. Die vorherige EDID liegt in %2.</translation>
    </message>
    <message>
        <source>Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?</source>
        <translation>Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?</translation>
    </message>
    <message>
        <source>Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?</source>
        <translation>Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?</translation>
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
        <source>Nur die ersten 256 Bytes übernommen: %1.</source>
        <translation>Nur die ersten 256 Bytes übernommen: %1.</translation>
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
        <source>Der Ordner der Sicherungen %1 kann nicht angelegt werden.</source>
        <translation>Der Ordner der Sicherungen %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Öffne eine Sicherung der EDID einer Anzeige</source>
        <translation>Öffne eine Sicherung der EDID einer Anzeige</translation>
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
</TS>
