<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Velquin</name>
    <message>
        <source>Language</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>backupfile</name>
    <message>
        <source>Ordner %1 kann nicht angelegt werden</source>
        <translation>folder %1 cannot be created</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>zu viele Sicherungen in einer Sekunde</source>
        <translation>too many backups in one second</translation>
    </message>
</context>
<context>
    <name>backuplist</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>Hersteller und Produkt</source>
        <translation>Maker and product</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>backupsdialog</name>
    <message>
        <source>Sicherungen</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Sicherungen in %1</source>
        <translation>Backups in %1</translation>
    </message>
    <message>
        <source>Noch keine Sicherungen in %1</source>
        <translation>No backups in %1 yet</translation>
    </message>
    <message>
        <source>Zurückschreiben</source>
        <translation>Write back</translation>
    </message>
    <message>
        <source>Schreibt die Sicherung, alle 256 Bytes, in die Anzeige zurück, von der sie stammt</source>
        <translation>Writes the backup, all 256 bytes, back into the display it came from</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Lädt die Sicherung als Eintrag in das Listenfeld</source>
        <translation>Loads the backup as an entry into the list box</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>checkdialog</name>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Keine EDID gewählt.</source>
        <translation>No EDID chosen.</translation>
    </message>
    <message>
        <source>%1: keine EDID</source>
        <translation>%1: no EDID</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>edid</name>
    <message>
        <source>    Additional Standard Timings</source>
        <translation>    Additional Standard Timings</translation>
    </message>
    <message>
        <source>     Standard Timing %1	%2 (%3)	%4,7</source>
        <translation>     Standard Timing %1	%2 (%3)	%4,7</translation>
    </message>
    <message>
        <source>     Standard Timing %1	%2 (%3)	%4,2</source>
        <translation>     Standard Timing %1	%2 (%3)	%4,2</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>supported</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>not supported</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>not active</translation>
    </message>
    <message>
        <source> Basic Display Parameters &amp; Features</source>
        <translation> Basic Display Parameters &amp; Features</translation>
    </message>
    <message>
        <source>  Video Input Definition</source>
        <translation>  Video Input Definition</translation>
    </message>
    <message>
        <source>   Video Signal Interface	%1	20,1</source>
        <translation>   Video Signal Interface	%1	20,1</translation>
    </message>
    <message>
        <source>   DFP 1.x compatible	%1	20,1</source>
        <translation>   DFP 1.x compatible	%1	20,1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>   Color Bit Depth	%1	20,1</source>
        <translation>   Color Bit Depth	%1	20,1</translation>
    </message>
    <message>
        <source>   Digital Video Interface Standard	%1	20,1</source>
        <translation>   Digital Video Interface Standard	%1	20,1</translation>
    </message>
    <message>
        <source>   Signal Level Standard	%1	20,1</source>
        <translation>   Signal Level Standard	%1	20,1</translation>
    </message>
    <message>
        <source>   Video Setup	%1	20,1</source>
        <translation>   Video Setup	%1	20,1</translation>
    </message>
    <message>
        <source>   Synchronization Types</source>
        <translation>   Synchronization Types</translation>
    </message>
    <message>
        <source>    Separate Horizontal &amp; Vertical Sync Signals	%1	20,1</source>
        <translation>    Separate Horizontal &amp; Vertical Sync Signals	%1	20,1</translation>
    </message>
    <message>
        <source>    Composite Sync Signal on Horizontal	%1	20,1</source>
        <translation>    Composite Sync Signal on Horizontal	%1	20,1</translation>
    </message>
    <message>
        <source>    Composite Sync Signal on Green Video	%1	20,1</source>
        <translation>    Composite Sync Signal on Green Video	%1	20,1</translation>
    </message>
    <message>
        <source>   Serration on Vertical Sync	%1	20,1</source>
        <translation>   Serration on Vertical Sync	%1	20,1</translation>
    </message>
    <message>
        <source>  Display Transfer Characteristic (Gamma)	%1	23,1</source>
        <translation>  Display Transfer Characteristic (Gamma)	%1	23,1</translation>
    </message>
    <message>
        <source>  Feature Support</source>
        <translation>  Feature Support</translation>
    </message>
    <message>
        <source>   Display Power Management</source>
        <translation>   Display Power Management</translation>
    </message>
    <message>
        <source>    Standby Mode	%1	24,1</source>
        <translation>    Standby Mode	%1	24,1</translation>
    </message>
    <message>
        <source>    Suspend Mode	%1	24,1</source>
        <translation>    Suspend Mode	%1	24,1</translation>
    </message>
    <message>
        <source>    Active Off	%1	24,1</source>
        <translation>    Active Off	%1	24,1</translation>
    </message>
    <message>
        <source>   Display Color Information	%1	24,1</source>
        <translation>   Display Color Information	%1	24,1</translation>
    </message>
    <message>
        <source>   Other Feature Support</source>
        <translation>   Other Feature Support</translation>
    </message>
    <message>
        <source>    Standard Default Color Space	%1	24,1</source>
        <translation>    Standard Default Color Space	%1	24,1</translation>
    </message>
    <message>
        <source>    Preferred Timing Mode	%1	24,1</source>
        <translation>    Preferred Timing Mode	%1	24,1</translation>
    </message>
    <message>
        <source>    Generalized Timing Formula	%1	24,1</source>
        <translation>    Generalized Timing Formula	%1	24,1</translation>
    </message>
    <message>
        <source>    Continuous Frequency	%1	24,1</source>
        <translation>    Continuous Frequency	%1	24,1</translation>
    </message>
    <message>
        <source>  Audio Data Blocks</source>
        <translation>  Audio Data Blocks</translation>
    </message>
    <message>
        <source>   Block %1</source>
        <translation>   Block %1</translation>
    </message>
    <message>
        <source>    Maximum Channel Count	%1	%2,1</source>
        <translation>    Maximum Channel Count	%1	%2,1</translation>
    </message>
    <message>
        <source>    Audio Format	%1	%2,1</source>
        <translation>    Audio Format	%1	%2,1</translation>
    </message>
    <message>
        <source>    Supported Sampling Frequencies	%1	%2,1</source>
        <translation>    Supported Sampling Frequencies	%1	%2,1</translation>
    </message>
    <message>
        <source>    Supported Audio Qualities	%1	%2,1</source>
        <translation>    Supported Audio Qualities	%1	%2,1</translation>
    </message>
    <message>
        <source>    Maximum Bit Rate	%1	%2,1</source>
        <translation>    Maximum Bit Rate	%1	%2,1</translation>
    </message>
    <message>
        <source>  Video Data Blocks</source>
        <translation>  Video Data Blocks</translation>
    </message>
    <message>
        <source>   Block %1	%2	%3,1</source>
        <translation>   Block %1	%2	%3,1</translation>
    </message>
    <message>
        <source> (native)</source>
        <translation> (native)</translation>
    </message>
    <message>
        <source>  Vendor Specific Data Blocks</source>
        <translation>  Vendor Specific Data Blocks</translation>
    </message>
    <message>
        <source>   IEEE Registration Identifier	%1	%2,3</source>
        <translation>   IEEE Registration Identifier	%1	%2,3</translation>
    </message>
    <message>
        <source>  Speaker Allocation Data Block</source>
        <translation>  Speaker Allocation Data Block</translation>
    </message>
    <message>
        <source>   Front Left/Right	%1	%2,3</source>
        <translation>   Front Left/Right	%1	%2,3</translation>
    </message>
    <message>
        <source>   Rear Left/Right	%1	%2,3</source>
        <translation>   Rear Left/Right	%1	%2,3</translation>
    </message>
    <message>
        <source>   Front Center	%1	%2,3</source>
        <translation>   Front Center	%1	%2,3</translation>
    </message>
    <message>
        <source>   Rear Center	%1	%2,3</source>
        <translation>   Rear Center	%1	%2,3</translation>
    </message>
    <message>
        <source>   Front Left/Right Center	%1	%2,3</source>
        <translation>   Front Left/Right Center	%1	%2,3</translation>
    </message>
    <message>
        <source>   Rear Left/Right Center	%1	%2,3</source>
        <translation>   Rear Left/Right Center	%1	%2,3</translation>
    </message>
    <message>
        <source>   Low Frequency Effect	%1	%2,3</source>
        <translation>   Low Frequency Effect	%1	%2,3</translation>
    </message>
    <message>
        <source> Color Characteristics (xy-Coordinates)</source>
        <translation> Color Characteristics (xy-Coordinates)</translation>
    </message>
    <message>
        <source>  Red	%1 / %2	25,10</source>
        <translation>  Red	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>  Green	%1 / %2	25,10</source>
        <translation>  Green	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>  Blue	%1 / %2	25,10</source>
        <translation>  Blue	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>  White	%1 / %2	25,10</source>
        <translation>  White	%1 / %2	25,10</translation>
    </message>
    <message>
        <source>    Additional Color Point Definition</source>
        <translation>    Additional Color Point Definition</translation>
    </message>
    <message>
        <source>     Color Point %1 (xy-White)	%2 / %3	%4,3</source>
        <translation>     Color Point %1 (xy-White)	%2 / %3	%4,3</translation>
    </message>
    <message>
        <source>      Gamma	%1	%2,1</source>
        <translation>      Gamma	%1	%2,1</translation>
    </message>
    <message>
        <source>    CVT Timing Codes</source>
        <translation>    CVT Timing Codes</translation>
    </message>
    <message>
        <source>     Addressable Image (H/V)	%1 / %2	%3,2</source>
        <translation>     Addressable Image (H/V)	%1 / %2	%3,2</translation>
    </message>
    <message>
        <source>     Aspect Ratio	%1	%2,1</source>
        <translation>     Aspect Ratio	%1	%2,1</translation>
    </message>
    <message>
        <source>     Preferred Vertical Rate	%1	%2,1</source>
        <translation>     Preferred Vertical Rate	%1	%2,1</translation>
    </message>
    <message>
        <source>     50 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     50 Hz with Standard Blanking (CRT Style)	%1	%2,1</translation>
    </message>
    <message>
        <source>     60 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     60 Hz with Standard Blanking (CRT Style)	%1	%2,1</translation>
    </message>
    <message>
        <source>     75 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     75 Hz with Standard Blanking (CRT Style)	%1	%2,1</translation>
    </message>
    <message>
        <source>     85 Hz with Standard Blanking (CRT Style)	%1	%2,1</source>
        <translation>     85 Hz with Standard Blanking (CRT Style)	%1	%2,1</translation>
    </message>
    <message>
        <source>     60 Hz with Reduced Blanking (CVT Standard)	%1	%2,1</source>
        <translation>     60 Hz with Reduced Blanking (CVT Standard)	%1	%2,1</translation>
    </message>
    <message>
        <source> Detailed Descriptor Definitions</source>
        <translation> Detailed Descriptor Definitions</translation>
    </message>
    <message>
        <source>   Display Descriptor %1</source>
        <translation>   Display Descriptor %1</translation>
    </message>
    <message>
        <source>    Display Color Management (DCM) Data</source>
        <translation>    Display Color Management (DCM) Data</translation>
    </message>
    <message>
        <source>     Polynomial coefficients	not implemented yet</source>
        <translation>     Polynomial coefficients	not implemented yet</translation>
    </message>
    <message>
        <source>    Dummy Descriptor	unused space	%1,18</source>
        <translation>    Dummy Descriptor	unused space	%1,18</translation>
    </message>
    <message>
        <source>    Unspecified	invalid data	%1,18</source>
        <translation>    Unspecified	invalid data	%1,18</translation>
    </message>
    <message>
        <source>    Display Product Serial Number	%1	%2,18</source>
        <translation>    Display Product Serial Number	%1	%2,18</translation>
    </message>
    <message>
        <source>    Alphanumeric Data String (ASCII)	%1	%2,18</source>
        <translation>    Alphanumeric Data String (ASCII)	%1	%2,18</translation>
    </message>
    <message>
        <source>    Display Product Name	%1	%2,18</source>
        <translation>    Display Product Name	%1	%2,18</translation>
    </message>
    <message>
        <source>    Pixel Clock	%1	%2,2</source>
        <translation>    Pixel Clock	%1	%2,2</translation>
    </message>
    <message>
        <source>    Addressable Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>    Addressable Pixel (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>    Blanking Pixel (H/V)	%1 x %2	%3,5</source>
        <translation>    Blanking Pixel (H/V)	%1 x %2	%3,5</translation>
    </message>
    <message>
        <source>    Total Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>    Total Pixel (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>    Frequency (H/V)	%1 / %2</source>
        <translation>    Frequency (H/V)	%1 / %2</translation>
    </message>
    <message>
        <source>    Front Porch (H/V)	%1 x %2	%3,4</source>
        <translation>    Front Porch (H/V)	%1 x %2	%3,4</translation>
    </message>
    <message>
        <source>    Sync Pulse Width	%1 x %2	%3,3</source>
        <translation>    Sync Pulse Width	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>    Addressable Image	%1 x %2	%3,3</source>
        <translation>    Addressable Image	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>    Right/Left Horizontal Border	%1	%2,1</source>
        <translation>    Right/Left Horizontal Border	%1	%2,1</translation>
    </message>
    <message>
        <source>    Top/Bottom Vertical Border	%1	%2,1</source>
        <translation>    Top/Bottom Vertical Border	%1	%2,1</translation>
    </message>
    <message>
        <source>    Signal Interface Type	%1	%2,1</source>
        <translation>    Signal Interface Type	%1	%2,1</translation>
    </message>
    <message>
        <source>    Stereo Viewing Support (3D)	%1	%2,1</source>
        <translation>    Stereo Viewing Support (3D)	%1	%2,1</translation>
    </message>
    <message>
        <source>    Composite Sync Type	%1	%2,1</source>
        <translation>    Composite Sync Type	%1	%2,1</translation>
    </message>
    <message>
        <source>    Serration	%1	%2,1</source>
        <translation>    Serration	%1	%2,1</translation>
    </message>
    <message>
        <source>    Sync Type	%1	%2,1</source>
        <translation>    Sync Type	%1	%2,1</translation>
    </message>
    <message>
        <source>    Horizontal Sync	%1	%2,1</source>
        <translation>    Horizontal Sync	%1	%2,1</translation>
    </message>
    <message>
        <source>    Vertical Sync	%1	%2,1</source>
        <translation>    Vertical Sync	%1	%2,1</translation>
    </message>
    <message>
        <source>    Digital Sync Type	%1	%2,1</source>
        <translation>    Digital Sync Type	%1	%2,1</translation>
    </message>
    <message>
        <source>   Pixel Clock	%1	%2,2</source>
        <translation>   Pixel Clock	%1	%2,2</translation>
    </message>
    <message>
        <source>   Addressable Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>   Addressable Pixel (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>   Blanking Pixel (H/V)	%1 x %2	%3,5</source>
        <translation>   Blanking Pixel (H/V)	%1 x %2	%3,5</translation>
    </message>
    <message>
        <source>   Total Pixel (H/V)	%1 x %2	%3,6</source>
        <translation>   Total Pixel (H/V)	%1 x %2	%3,6</translation>
    </message>
    <message>
        <source>   Frequency (H/V)	%1 / %2</source>
        <translation>   Frequency (H/V)	%1 / %2</translation>
    </message>
    <message>
        <source>   Front Porch (H/V)	%1 x %2	%3,4</source>
        <translation>   Front Porch (H/V)	%1 x %2	%3,4</translation>
    </message>
    <message>
        <source>   Sync Pulse Width	%1 x %2	%3,3</source>
        <translation>   Sync Pulse Width	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>   Addressable Image	%1 x %2	%3,3</source>
        <translation>   Addressable Image	%1 x %2	%3,3</translation>
    </message>
    <message>
        <source>   Right/Left Horizontal Border	%1	%2,1</source>
        <translation>   Right/Left Horizontal Border	%1	%2,1</translation>
    </message>
    <message>
        <source>   Top/Bottom Vertical Border	%1	%2,1</source>
        <translation>   Top/Bottom Vertical Border	%1	%2,1</translation>
    </message>
    <message>
        <source>   Signal Interface Type	%1	%2,1</source>
        <translation>   Signal Interface Type	%1	%2,1</translation>
    </message>
    <message>
        <source>   Stereo Viewing Support (3D)	%1	%2,1</source>
        <translation>   Stereo Viewing Support (3D)	%1	%2,1</translation>
    </message>
    <message>
        <source>   Composite Sync Type	%1	%2,1</source>
        <translation>   Composite Sync Type	%1	%2,1</translation>
    </message>
    <message>
        <source>   Serration	%1	%2,1</source>
        <translation>   Serration	%1	%2,1</translation>
    </message>
    <message>
        <source>   Sync Type	%1	%2,1</source>
        <translation>   Sync Type	%1	%2,1</translation>
    </message>
    <message>
        <source>   Horizontal Sync	%1	%2,1</source>
        <translation>   Horizontal Sync	%1	%2,1</translation>
    </message>
    <message>
        <source>   Vertical Sync	%1	%2,1</source>
        <translation>   Vertical Sync	%1	%2,1</translation>
    </message>
    <message>
        <source>   Digital Sync Type	%1	%2,1</source>
        <translation>   Digital Sync Type	%1	%2,1</translation>
    </message>
    <message>
        <source>Timing Descriptor %1 (Preferred Timing)</source>
        <translation>Timing Descriptor %1 (Preferred Timing)</translation>
    </message>
    <message>
        <source>Timing Descriptor %1</source>
        <translation>Timing Descriptor %1</translation>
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
        <translation>  Manufacture&apos;s Reserved Timing	%1	37,1</translation>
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
        <translation>Timing Extension</translation>
    </message>
    <message>
        <source>CEA 861 Series Extension</source>
        <translation>CEA 861 Series Extension</translation>
    </message>
    <message>
        <source>Video Timing Block Extension</source>
        <translation>Video Timing Block Extension</translation>
    </message>
    <message>
        <source>EDID 2.0 Extension</source>
        <translation>EDID 2.0 Extension</translation>
    </message>
    <message>
        <source>Display Information Extension</source>
        <translation>Display Information Extension</translation>
    </message>
    <message>
        <source>Localized String Extension</source>
        <translation>Localized String Extension</translation>
    </message>
    <message>
        <source>Digital Packet Video Link Extension</source>
        <translation>Digital Packet Video Link Extension</translation>
    </message>
    <message>
        <source>Display Transfer Characteristics Extension</source>
        <translation>Display Transfer Characteristics Extension</translation>
    </message>
    <message>
        <source>Extension Block Map</source>
        <translation>Extension Block Map</translation>
    </message>
    <message>
        <source>Display Manufacturer Definition</source>
        <translation>Display Manufacturer Definition</translation>
    </message>
    <message>
        <source>Unknown Extension</source>
        <translation>Unknown Extension</translation>
    </message>
    <message>
        <source>  Underscan	%1	131,1</source>
        <translation>  Underscan	%1	131,1</translation>
    </message>
    <message>
        <source>  Basic Audio	%1	131,1</source>
        <translation>  Basic Audio	%1	131,1</translation>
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
        <translation>  Total Native Formats	%1	131,1</translation>
    </message>
    <message>
        <source> Structure Version/Revision	%1	18,2</source>
        <translation> Structure Version/Revision	%1	18,2</translation>
    </message>
    <message>
        <source> Vendor &amp; Product Identification</source>
        <translation> Vendor &amp; Product Identification</translation>
    </message>
    <message>
        <source>  Manufacturer Name	%1	8,2</source>
        <translation>  Manufacturer Name	%1	8,2</translation>
    </message>
    <message>
        <source>  Product Code	%1</source>
        <translation>  Product Code	%1</translation>
    </message>
    <message>
        <source>  Serial Number	%1</source>
        <translation>  Serial Number	%1</translation>
    </message>
    <message>
        <source>  Model Year	%1	17,1</source>
        <translation>  Model Year	%1	17,1</translation>
    </message>
    <message>
        <source>not specified</source>
        <translation>not specified</translation>
    </message>
    <message>
        <source>  Week of Manufacture	%1	16,1</source>
        <translation>  Week of Manufacture	%1	16,1</translation>
    </message>
    <message>
        <source>  Year of Manufacture	%1	17,1</source>
        <translation>  Year of Manufacture	%1	17,1</translation>
    </message>
    <message>
        <source>    Display Range Limits</source>
        <translation>    Display Range Limits</translation>
    </message>
    <message>
        <source>     Vertical Rate	%1 - %2	%3,7</source>
        <translation>     Vertical Rate	%1 - %2	%3,7</translation>
    </message>
    <message>
        <source>     Horizontal Rate	%1 - %2	%3,2</source>
        <translation>     Horizontal Rate	%1 - %2	%3,2</translation>
    </message>
    <message>
        <source>     Maximal Pixel Clock	%1	%2,1</source>
        <translation>     Maximal Pixel Clock	%1	%2,1</translation>
    </message>
    <message>
        <source>     Video Timing Support	%1	%2,8</source>
        <translation>     Video Timing Support	%1	%2,8</translation>
    </message>
    <message>
        <source>     Start Break Frequency	%1	%2,1</source>
        <translation>     Start Break Frequency	%1	%2,1</translation>
    </message>
    <message>
        <source>     C-Value	%1	%2,1</source>
        <translation>     C-Value	%1	%2,1</translation>
    </message>
    <message>
        <source>     M-Value	%1	%2,2</source>
        <translation>     M-Value	%1	%2,2</translation>
    </message>
    <message>
        <source>     K-Value	%1	%2,1</source>
        <translation>     K-Value	%1	%2,1</translation>
    </message>
    <message>
        <source>     J-Value	%1	%2,1</source>
        <translation>     J-Value	%1	%2,1</translation>
    </message>
    <message>
        <source>     CVT Standard Version Number	%1	%2,1</source>
        <translation>     CVT Standard Version Number	%1	%2,1</translation>
    </message>
    <message>
        <source>     Additional Pixel Clock Precision	%1	%2,1</source>
        <translation>     Additional Pixel Clock Precision	%1	%2,1</translation>
    </message>
    <message>
        <source>     Maximum Active Pixels per Line	%1	%2,2</source>
        <translation>     Maximum Active Pixels per Line	%1	%2,2</translation>
    </message>
    <message>
        <source>     Supported Aspect Ratios</source>
        <translation>     Supported Aspect Ratios</translation>
    </message>
    <message>
        <source>      Aspect Ratio %1	%2	%3,1</source>
        <translation>      Aspect Ratio %1	%2	%3,1</translation>
    </message>
    <message>
        <source>     Preferred Aspect Ratio	%1	%2,1</source>
        <translation>     Preferred Aspect Ratio	%1	%2,1</translation>
    </message>
    <message>
        <source>     Standard CVT Blanking	%1	%2,1</source>
        <translation>     Standard CVT Blanking	%1	%2,1</translation>
    </message>
    <message>
        <source>     Reduced CVT Blanking	%1	%2,1</source>
        <translation>     Reduced CVT Blanking	%1	%2,1</translation>
    </message>
    <message>
        <source>     Horizontal Shrink	%1	%2,1</source>
        <translation>     Horizontal Shrink	%1	%2,1</translation>
    </message>
    <message>
        <source>     Horizontal Stretch	%1	%2,1</source>
        <translation>     Horizontal Stretch	%1	%2,1</translation>
    </message>
    <message>
        <source>     Vertical Shrink	%1	%2,1</source>
        <translation>     Vertical Shrink	%1	%2,1</translation>
    </message>
    <message>
        <source>     Vertical Stretch	%1	%2,1</source>
        <translation>     Vertical Stretch	%1	%2,1</translation>
    </message>
    <message>
        <source>     Preferred Vertical Refresh Rate	%1	%2,1</source>
        <translation>     Preferred Vertical Refresh Rate	%1	%2,1</translation>
    </message>
    <message>
        <source>  Screen Size</source>
        <translation>  Screen Size</translation>
    </message>
    <message>
        <source>   Horizontal Screen Size	%1	21,1</source>
        <translation>   Horizontal Screen Size	%1	21,1</translation>
    </message>
    <message>
        <source>   Vertical Screen Size	%1	22,1</source>
        <translation>   Vertical Screen Size	%1	22,1</translation>
    </message>
    <message>
        <source>  Screen Size &amp; Aspect Ratio</source>
        <translation>  Screen Size &amp; Aspect Ratio</translation>
    </message>
    <message>
        <source>   Screen Orientation	%1	21,1</source>
        <translation>   Screen Orientation	%1	21,1</translation>
    </message>
    <message>
        <source>   Screen Orientation	%1	22,1</source>
        <translation>   Screen Orientation	%1	22,1</translation>
    </message>
    <message>
        <source>   Aspect Ratio	%1	21,2</source>
        <translation>   Aspect Ratio	%1	21,2</translation>
    </message>
    <message>
        <source>   Optimal Resolution (H/V)	%1 x %2</source>
        <translation>   Optimal Resolution (H/V)	%1 x %2</translation>
    </message>
    <message>
        <source> Standard Timings</source>
        <translation> Standard Timings</translation>
    </message>
    <message>
        <source>  Standard Timing %1	%2 (%3)	%4,2</source>
        <translation>  Standard Timing %1	%2 (%3)	%4,2</translation>
    </message>
    <message>
        <source>no hex digits</source>
        <translation>no hex digits</translation>
    </message>
    <message>
        <source>odd number of digits</source>
        <translation>odd number of digits</translation>
    </message>
    <message>
        <source>not valid base64</source>
        <translation>not valid base64</translation>
    </message>
    <message>
        <source>no EDID header at byte 0</source>
        <translation>no EDID header at byte 0</translation>
    </message>
    <message>
        <source>not a whole number of 128-byte blocks</source>
        <translation>not a whole number of 128-byte blocks</translation>
    </message>
    <message>
        <source>dump offsets out of sequence</source>
        <translation>dump offsets out of sequence</translation>
    </message>
    <message>
        <source>a repeated dump line (*) runs past 32 KiB</source>
        <translation>a repeated dump line (*) runs past 32 KiB</translation>
    </message>
    <message>
        <source>FL/FR Front Left/Right</source>
        <translation>FL/FR Front Left/Right</translation>
    </message>
    <message>
        <source>LFE1 Low Frequency Effects 1</source>
        <translation>LFE1 Low Frequency Effects 1</translation>
    </message>
    <message>
        <source>FC Front Center</source>
        <translation>FC Front Center</translation>
    </message>
    <message>
        <source>BL/BR Back Left/Right</source>
        <translation>BL/BR Back Left/Right</translation>
    </message>
    <message>
        <source>BC Back Center</source>
        <translation>BC Back Center</translation>
    </message>
    <message>
        <source>FLc/FRc Front Left/Right of Center</source>
        <translation>FLc/FRc Front Left/Right of Center</translation>
    </message>
    <message>
        <source>RLC/RRC Rear Left/Right of Center</source>
        <translation>RLC/RRC Rear Left/Right of Center</translation>
    </message>
    <message>
        <source>FLw/FRw Front Left/Right Wide</source>
        <translation>FLw/FRw Front Left/Right Wide</translation>
    </message>
    <message>
        <source>TpFL/TpFR Top Front Left/Right</source>
        <translation>TpFL/TpFR Top Front Left/Right</translation>
    </message>
    <message>
        <source>TpC Top Center</source>
        <translation>TpC Top Center</translation>
    </message>
    <message>
        <source>TpFC Top Front Center</source>
        <translation>TpFC Top Front Center</translation>
    </message>
    <message>
        <source>LS/RS Left/Right Surround</source>
        <translation>LS/RS Left/Right Surround</translation>
    </message>
    <message>
        <source>LFE2 Low Frequency Effects 2</source>
        <translation>LFE2 Low Frequency Effects 2</translation>
    </message>
    <message>
        <source>TpBC Top Back Center</source>
        <translation>TpBC Top Back Center</translation>
    </message>
    <message>
        <source>SiL/SiR Side Left/Right</source>
        <translation>SiL/SiR Side Left/Right</translation>
    </message>
    <message>
        <source>TpSiL/TpSiR Top Side Left/Right</source>
        <translation>TpSiL/TpSiR Top Side Left/Right</translation>
    </message>
    <message>
        <source>TpBL/TpBR Top Back Left/Right</source>
        <translation>TpBL/TpBR Top Back Left/Right</translation>
    </message>
    <message>
        <source>BtFC Bottom Front Center</source>
        <translation>BtFC Bottom Front Center</translation>
    </message>
    <message>
        <source>BtFL/BtFR Bottom Front Left/Right</source>
        <translation>BtFL/BtFR Bottom Front Left/Right</translation>
    </message>
    <message>
        <source>TpLS/TpRS Top Left/Right Surround</source>
        <translation>TpLS/TpRS Top Left/Right Surround</translation>
    </message>
    <message>
        <source>LSd/RSd Left/Right Surround Direct</source>
        <translation>LSd/RSd Left/Right Surround Direct</translation>
    </message>
    <message>
        <source>  Audio Data Block</source>
        <translation>  Audio Data Block</translation>
    </message>
    <message>
        <source>    Audio Format	%1	%2</source>
        <translation>    Audio Format	%1	%2</translation>
    </message>
    <message>
        <source>    Profile	%1	%2,1</source>
        <translation>    Profile	%1	%2,1</translation>
    </message>
    <message>
        <source>   %1	%2	%3,1</source>
        <translation>   %1	%2	%3,1</translation>
    </message>
    <message>
        <source>  Room Configuration Data Block</source>
        <translation>  Room Configuration Data Block</translation>
    </message>
    <message>
        <source>   Display Coordinates	%1	%2</source>
        <translation>   Display Coordinates	%1	%2</translation>
    </message>
    <message>
        <source>   Speaker Count Valid	%1	%2</source>
        <translation>   Speaker Count Valid	%1	%2</translation>
    </message>
    <message>
        <source>   Speaker Location Descriptors	%1	%2</source>
        <translation>   Speaker Location Descriptors	%1	%2</translation>
    </message>
    <message>
        <source>   Speaker Count	%1	%2</source>
        <translation>   Speaker Count	%1	%2</translation>
    </message>
    <message>
        <source>  Speaker Location Data Block</source>
        <translation>  Speaker Location Data Block</translation>
    </message>
    <message>
        <source>   Channel %1	%2	%3</source>
        <translation>   Channel %1	%2	%3</translation>
    </message>
    <message>
        <source>    Active	%1	%2,1</source>
        <translation>    Active	%1	%2,1</translation>
    </message>
    <message>
        <source>    %1	%2	%3,1</source>
        <translation>    %1	%2	%3,1</translation>
    </message>
    <message>
        <source>  Vendor-Specific Audio Data Block</source>
        <translation>  Vendor-Specific Audio Data Block</translation>
    </message>
    <message>
        <source>   IEEE Registration Identifier	%1	%2</source>
        <translation>   IEEE Registration Identifier	%1	%2</translation>
    </message>
    <message>
        <source>  VESA Display Transfer Characteristic Data Block</source>
        <translation>  VESA Display Transfer Characteristic Data Block</translation>
    </message>
    <message>
        <source>  Reserved Data Block	%1	%2</source>
        <translation>  Reserved Data Block	%1	%2</translation>
    </message>
    <message>
        <source>  Extended Tag Data Block</source>
        <translation>  Extended Tag Data Block</translation>
    </message>
    <message>
        <source>  HDMI Audio Data Block</source>
        <translation>  HDMI Audio Data Block</translation>
    </message>
    <message>
        <source>  HDMI Forum Sink Capability Data Block</source>
        <translation>  HDMI Forum Sink Capability Data Block</translation>
    </message>
    <message>
        <source>   Extended Tag	%1	%2</source>
        <translation>   Extended Tag	%1	%2</translation>
    </message>
    <message>
        <source>  Colorimetry Data Block</source>
        <translation>  Colorimetry Data Block</translation>
    </message>
    <message>
        <source>   Gamut Metadata Profiles	%1	%2,1</source>
        <translation>   Gamut Metadata Profiles	%1	%2,1</translation>
    </message>
    <message>
        <source>  HDR Static Metadata Data Block</source>
        <translation>  HDR Static Metadata Data Block</translation>
    </message>
    <message>
        <source>   Static Metadata Type 1	%1	%2,1</source>
        <translation>   Static Metadata Type 1	%1	%2,1</translation>
    </message>
    <message>
        <source>   Desired Content Maximum Luminance	%1	%2,1</source>
        <translation>   Desired Content Maximum Luminance	%1	%2,1</translation>
    </message>
    <message>
        <source>   Desired Content Maximum Frame-Average Luminance	%1	%2,1</source>
        <translation>   Desired Content Maximum Frame-Average Luminance	%1	%2,1</translation>
    </message>
    <message>
        <source>   Desired Content Minimum Luminance	%1	%2,1</source>
        <translation>   Desired Content Minimum Luminance	%1	%2,1</translation>
    </message>
    <message>
        <source>  HDR Dynamic Metadata Data Block</source>
        <translation>  HDR Dynamic Metadata Data Block</translation>
    </message>
    <message>
        <source>   HDR Dynamic Metadata Type	%1	%2</source>
        <translation>   HDR Dynamic Metadata Type	%1	%2</translation>
    </message>
    <message>
        <source>    Version	%1	%2,1</source>
        <translation>    Version	%1	%2,1</translation>
    </message>
    <message>
        <source>  VESA Display Device Data Block</source>
        <translation>  VESA Display Device Data Block</translation>
    </message>
    <message>
        <source>  InfoFrame Data Block</source>
        <translation>  InfoFrame Data Block</translation>
    </message>
    <message>
        <source>   Simultaneous Vendor-Specific InfoFrames	%1	%2</source>
        <translation>   Simultaneous Vendor-Specific InfoFrames	%1	%2</translation>
    </message>
    <message>
        <source>   InfoFrame Type	%1	%2</source>
        <translation>   InfoFrame Type	%1	%2</translation>
    </message>
    <message>
        <source>    IEEE Registration Identifier	%1	%2</source>
        <translation>    IEEE Registration Identifier	%1	%2</translation>
    </message>
    <message>
        <source>  HDMI Forum EDID Extension Override Data Block</source>
        <translation>  HDMI Forum EDID Extension Override Data Block</translation>
    </message>
    <message>
        <source>   Extension Block Count	%1	%2</source>
        <translation>   Extension Block Count	%1	%2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block</source>
        <translation>  Vendor-Specific Data Block</translation>
    </message>
    <message>
        <source>   Physical Address	%1	%2</source>
        <translation>   Physical Address	%1	%2</translation>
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
        <translation>   Maximum TMDS Clock	%1	%2</translation>
    </message>
    <message>
        <source>   Content Type %1	%2	%3</source>
        <translation>   Content Type %1	%2	%3</translation>
    </message>
    <message>
        <source>   Video Latency	%1	%2</source>
        <translation>   Video Latency	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Latency	%1	%2</source>
        <translation>   Audio Latency	%1	%2</translation>
    </message>
    <message>
        <source>   Interlaced Video Latency	%1	%2</source>
        <translation>   Interlaced Video Latency	%1	%2</translation>
    </message>
    <message>
        <source>   Interlaced Audio Latency	%1	%2</source>
        <translation>   Interlaced Audio Latency	%1	%2</translation>
    </message>
    <message>
        <source>   3D Present	%1	%2</source>
        <translation>   3D Present	%1	%2</translation>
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
        <translation>   Maximum TMDS Character Rate	%1	%2</translation>
    </message>
    <message>
        <source>   SCDC Present	%1	%2</source>
        <translation>   SCDC Present	%1	%2</translation>
    </message>
    <message>
        <source>   SCDC Read Request	%1	%2</source>
        <translation>   SCDC Read Request	%1	%2</translation>
    </message>
    <message>
        <source>   Color Content Bits Per Component Indication	%1	%2</source>
        <translation>   Color Content Bits Per Component Indication	%1	%2</translation>
    </message>
    <message>
        <source>   Scrambling below 340 Mcsc	%1	%2</source>
        <translation>   Scrambling below 340 Mcsc	%1	%2</translation>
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
        <translation>   Maximum FRL Rate	%1	%2</translation>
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
        <translation>   Negative Mvrr	%1	%2</translation>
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
        <translation>   FAPA Start Location	%1	%2</translation>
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
        <translation>   DSC Maximum FRL Rate	%1	%2</translation>
    </message>
    <message>
        <source>   DSC Maximum Slices	%1	%2</source>
        <translation>   DSC Maximum Slices	%1	%2</translation>
    </message>
    <message>
        <source>   DSC Total Chunk Bytes	%1	%2</source>
        <translation>   DSC Total Chunk Bytes	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Refresh Rate	%1	%2</source>
        <translation>   Minimum Refresh Rate	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum Refresh Rate	%1	%2</source>
        <translation>   Maximum Refresh Rate	%1	%2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block</source>
        <translation>  Vendor-Specific Video Data Block</translation>
    </message>
    <message>
        <source>   Application Version	%1	%2</source>
        <translation>   Application Version	%1	%2</translation>
    </message>
    <message>
        <source>always overscanned</source>
        <translation>always overscanned</translation>
    </message>
    <message>
        <source>always underscanned</source>
        <translation>always underscanned</translation>
    </message>
    <message>
        <source>over- and underscan</source>
        <translation>over- and underscan</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>  Video Data Block</source>
        <translation>  Video Data Block</translation>
    </message>
    <message>
        <source>  YCbCr 4:2:0 Video Data Block</source>
        <translation>  YCbCr 4:2:0 Video Data Block</translation>
    </message>
    <message>
        <source>  YCbCr 4:2:0 Capability Map Data Block</source>
        <translation>  YCbCr 4:2:0 Capability Map Data Block</translation>
    </message>
    <message>
        <source>   All Video Formats	%1	%2</source>
        <translation>   All Video Formats	%1	%2</translation>
    </message>
    <message>
        <source>YCbCr 4:2:0</source>
        <translation>YCbCr 4:2:0</translation>
    </message>
    <message>
        <source>no short video descriptor</source>
        <translation>no short video descriptor</translation>
    </message>
    <message>
        <source>  Video Capability Data Block</source>
        <translation>  Video Capability Data Block</translation>
    </message>
    <message>
        <source>   YCC Quantization Range Selectable	%1	%2</source>
        <translation>   YCC Quantization Range Selectable	%1	%2</translation>
    </message>
    <message>
        <source>   RGB Quantization Range Selectable	%1	%2</source>
        <translation>   RGB Quantization Range Selectable	%1	%2</translation>
    </message>
    <message>
        <source>   PT Scan Behavior	%1	%2</source>
        <translation>   PT Scan Behavior	%1	%2</translation>
    </message>
    <message>
        <source>   IT Scan Behavior	%1	%2</source>
        <translation>   IT Scan Behavior	%1	%2</translation>
    </message>
    <message>
        <source>   CE Scan Behavior	%1	%2</source>
        <translation>   CE Scan Behavior	%1	%2</translation>
    </message>
    <message>
        <source>  Video Format Preference Data Block</source>
        <translation>  Video Format Preference Data Block</translation>
    </message>
    <message>
        <source>   Block %1	DTD %2	%3,1</source>
        <translation>   Block %1	DTD %2	%3,1</translation>
    </message>
    <message>
        <source>3 Gbps per lane on 3 lanes</source>
        <translation>3 Gbps per lane on 3 lanes</translation>
    </message>
    <message>
        <source>6 Gbps per lane on 3 lanes</source>
        <translation>6 Gbps per lane on 3 lanes</translation>
    </message>
    <message>
        <source>6 Gbps per lane on 4 lanes</source>
        <translation>6 Gbps per lane on 4 lanes</translation>
    </message>
    <message>
        <source>8 Gbps per lane on 4 lanes</source>
        <translation>8 Gbps per lane on 4 lanes</translation>
    </message>
    <message>
        <source>10 Gbps per lane on 4 lanes</source>
        <translation>10 Gbps per lane on 4 lanes</translation>
    </message>
    <message>
        <source>12 Gbps per lane on 4 lanes</source>
        <translation>12 Gbps per lane on 4 lanes</translation>
    </message>
    <message>
        <source>not indicated</source>
        <translation>not indicated</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>no output</translation>
    </message>
    <message>
        <source>up to 340 MHz</source>
        <translation>up to 340 MHz</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Not Fixed</source>
        <translation>Not Fixed</translation>
    </message>
    <message>
        <source>90 degrees clockwise</source>
        <translation>90 degrees clockwise</translation>
    </message>
    <message>
        <source>90 degrees counterclockwise</source>
        <translation>90 degrees counterclockwise</translation>
    </message>
    <message>
        <source>90 degrees in either direction</source>
        <translation>90 degrees in either direction</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Upper Left</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Upper Right</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Lower Left</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Lower Right</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>not defined</translation>
    </message>
    <message>
        <source>fast scan on the major (long) axis</source>
        <translation>fast scan on the major (long) axis</translation>
    </message>
    <message>
        <source>fast scan on the minor (short) axis</source>
        <translation>fast scan on the minor (short) axis</translation>
    </message>
    <message>
        <source>RGB vertical stripes</source>
        <translation>RGB vertical stripes</translation>
    </message>
    <message>
        <source>RGB horizontal stripes</source>
        <translation>RGB horizontal stripes</translation>
    </message>
    <message>
        <source>vertical stripes in primary order</source>
        <translation>vertical stripes in primary order</translation>
    </message>
    <message>
        <source>horizontal stripes in primary order</source>
        <translation>horizontal stripes in primary order</translation>
    </message>
    <message>
        <source>quad sub-pixels, red at top left</source>
        <translation>quad sub-pixels, red at top left</translation>
    </message>
    <message>
        <source>quad sub-pixels, red at bottom left</source>
        <translation>quad sub-pixels, red at bottom left</translation>
    </message>
    <message>
        <source>delta (triad) RGB sub-pixels</source>
        <translation>delta (triad) RGB sub-pixels</translation>
    </message>
    <message>
        <source>mosaic</source>
        <translation>mosaic</translation>
    </message>
    <message>
        <source>quad sub-pixels, RGB + 1 additional colour</source>
        <translation>quad sub-pixels, RGB + 1 additional colour</translation>
    </message>
    <message>
        <source>five sub-pixels, RGB + 2 additional colours</source>
        <translation>five sub-pixels, RGB + 2 additional colours</translation>
    </message>
    <message>
        <source>six sub-pixels, RGB + 3 additional colours</source>
        <translation>six sub-pixels, RGB + 3 additional colours</translation>
    </message>
    <message>
        <source>PenTile matrix</source>
        <translation>PenTile matrix</translation>
    </message>
    <message>
        <source>spatial</source>
        <translation>spatial</translation>
    </message>
    <message>
        <source>temporal</source>
        <translation>temporal</translation>
    </message>
    <message>
        <source>spatial and temporal</source>
        <translation>spatial and temporal</translation>
    </message>
    <message>
        <source>single buffering</source>
        <translation>single buffering</translation>
    </message>
    <message>
        <source>double buffering</source>
        <translation>double buffering</translation>
    </message>
    <message>
        <source>advanced frame rate conversion</source>
        <translation>advanced frame rate conversion</translation>
    </message>
    <message>
        <source>   Interface Type	%1	%2</source>
        <translation>   Interface Type	%1	%2</translation>
    </message>
    <message>
        <source>   Lanes or Channels	%1	%2</source>
        <translation>   Lanes or Channels	%1	%2</translation>
    </message>
    <message>
        <source>   Interface Standard Version	%1	%2</source>
        <translation>   Interface Standard Version	%1	%2</translation>
    </message>
    <message>
        <source>   Content Protection Support	%1	%2</source>
        <translation>   Content Protection Support	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Clock Frequency	%1	%2</source>
        <translation>   Minimum Clock Frequency	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum Clock Frequency	%1	%2</source>
        <translation>   Maximum Clock Frequency	%1	%2</translation>
    </message>
    <message>
        <source>   Device Native Pixel Format	%1	%2</source>
        <translation>   Device Native Pixel Format	%1	%2</translation>
    </message>
    <message>
        <source>   Aspect Ratio	%1	%2</source>
        <translation>   Aspect Ratio	%1	%2</translation>
    </message>
    <message>
        <source>   Default Orientation	%1	%2</source>
        <translation>   Default Orientation	%1	%2</translation>
    </message>
    <message>
        <source>   Rotation Capability	%1	%2</source>
        <translation>   Rotation Capability	%1	%2</translation>
    </message>
    <message>
        <source>   Zero Pixel Location	%1	%2</source>
        <translation>   Zero Pixel Location	%1	%2</translation>
    </message>
    <message>
        <source>   Scan Direction	%1	%2</source>
        <translation>   Scan Direction	%1	%2</translation>
    </message>
    <message>
        <source>   Subpixel Information	%1	%2</source>
        <translation>   Subpixel Information	%1	%2</translation>
    </message>
    <message>
        <source>   Horizontal Pixel Pitch	%1	%2</source>
        <translation>   Horizontal Pixel Pitch	%1	%2</translation>
    </message>
    <message>
        <source>   Vertical Pixel Pitch	%1	%2</source>
        <translation>   Vertical Pixel Pitch	%1	%2</translation>
    </message>
    <message>
        <source>   Dithering	%1	%2</source>
        <translation>   Dithering	%1	%2</translation>
    </message>
    <message>
        <source>   Direct Drive	%1	%2</source>
        <translation>   Direct Drive	%1	%2</translation>
    </message>
    <message>
        <source>   Overdrive	%1	%2</source>
        <translation>   Overdrive	%1	%2</translation>
    </message>
    <message>
        <source>not recommended</source>
        <translation>not recommended</translation>
    </message>
    <message>
        <source>recommended</source>
        <translation>recommended</translation>
    </message>
    <message>
        <source>   Deinterlacing	%1	%2</source>
        <translation>   Deinterlacing	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Support	%1	%2</source>
        <translation>   Audio Support	%1	%2</translation>
    </message>
    <message>
        <source>   Separate Audio Inputs	%1	%2</source>
        <translation>   Separate Audio Inputs	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Input Override	%1	%2</source>
        <translation>   Audio Input Override	%1	%2</translation>
    </message>
    <message>
        <source>   Audio Delay	%1	%2</source>
        <translation>   Audio Delay	%1	%2</translation>
    </message>
    <message>
        <source>   Frame Rate Conversion	%1	%2</source>
        <translation>   Frame Rate Conversion	%1	%2</translation>
    </message>
    <message>
        <source>   Frame Rate Range	%1	%2</source>
        <translation>   Frame Rate Range	%1	%2</translation>
    </message>
    <message>
        <source>   Nominal Frame Rate	%1	%2</source>
        <translation>   Nominal Frame Rate	%1	%2</translation>
    </message>
    <message>
        <source>   Colour Bit Depth at the Interface	%1	%2</source>
        <translation>   Colour Bit Depth at the Interface	%1	%2</translation>
    </message>
    <message>
        <source>   Colour Bit Depth of the Display	%1	%2</source>
        <translation>   Colour Bit Depth of the Display	%1	%2</translation>
    </message>
    <message>
        <source>   Additional Primaries	%1	%2</source>
        <translation>   Additional Primaries	%1	%2</translation>
    </message>
    <message>
        <source>    Primary %1	%2	%3</source>
        <translation>    Primary %1	%2	%3</translation>
    </message>
    <message>
        <source>   Response Time	%1	%2</source>
        <translation>   Response Time	%1	%2</translation>
    </message>
    <message>
        <source>white to black</source>
        <translation>white to black</translation>
    </message>
    <message>
        <source>black to white</source>
        <translation>black to white</translation>
    </message>
    <message>
        <source>   Horizontal Overscan	%1	%2</source>
        <translation>   Horizontal Overscan	%1	%2</translation>
    </message>
    <message>
        <source>   Vertical Overscan	%1	%2</source>
        <translation>   Vertical Overscan	%1	%2</translation>
    </message>
    <message>
        <source>   YUV422 12 bit	%1	%2</source>
        <translation>   YUV422 12 bit	%1	%2</translation>
    </message>
    <message>
        <source>   2160p60	%1	%2</source>
        <translation>   2160p60	%1	%2</translation>
    </message>
    <message>
        <source>   Global Dimming	%1	%2</source>
        <translation>   Global Dimming	%1	%2</translation>
    </message>
    <message>
        <source>   DM Version	%1	%2</source>
        <translation>   DM Version	%1	%2</translation>
    </message>
    <message>
        <source>   Target Minimum PQ	%1	%2</source>
        <translation>   Target Minimum PQ	%1	%2</translation>
    </message>
    <message>
        <source>   Target Maximum PQ	%1	%2</source>
        <translation>   Target Maximum PQ	%1	%2</translation>
    </message>
    <message>
        <source>   Red (x, y)	%1	%2</source>
        <translation>   Red (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   Green (x, y)	%1	%2</source>
        <translation>   Green (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   Blue (x, y)	%1	%2</source>
        <translation>   Blue (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   White (x, y)	%1	%2</source>
        <translation>   White (x, y)	%1	%2</translation>
    </message>
    <message>
        <source>   Target Maximum Luminance	%1	%2</source>
        <translation>   Target Maximum Luminance	%1	%2</translation>
    </message>
    <message>
        <source>   Target Minimum Luminance	%1	%2</source>
        <translation>   Target Minimum Luminance	%1	%2</translation>
    </message>
    <message>
        <source>   Colorimetry	%1	%2</source>
        <translation>   Colorimetry	%1	%2</translation>
    </message>
    <message>
        <source>   Low Latency	%1	%2</source>
        <translation>   Low Latency	%1	%2</translation>
    </message>
    <message>
        <source>   Backlight Control	%1	%2</source>
        <translation>   Backlight Control	%1	%2</translation>
    </message>
    <message>
        <source>   Backlight Minimum Luminance	%1	%2</source>
        <translation>   Backlight Minimum Luminance	%1	%2</translation>
    </message>
    <message>
        <source>   Interface	%1	%2</source>
        <translation>   Interface	%1	%2</translation>
    </message>
    <message>
        <source>   YUV444 10/12 bit	%1	%2</source>
        <translation>   YUV444 10/12 bit	%1	%2</translation>
    </message>
    <message>
        <source>   3D Multi Present	%1	%2</source>
        <translation>   3D Multi Present	%1	%2</translation>
    </message>
    <message>
        <source>   Image Size	%1	%2</source>
        <translation>   Image Size	%1	%2</translation>
    </message>
    <message>
        <source>   HDMI VIC Length	%1	%2</source>
        <translation>   HDMI VIC Length	%1	%2</translation>
    </message>
    <message>
        <source>   HDMI 3D Length	%1	%2</source>
        <translation>   HDMI 3D Length	%1	%2</translation>
    </message>
    <message>
        <source>up to %1 slices, %2 MHz per slice</source>
        <translation>up to %1 slices, %2 MHz per slice</translation>
    </message>
    <message>
        <source> Further Blocks Not Decoded	%1	%2</source>
        <translation> Further Blocks Not Decoded	%1	%2</translation>
    </message>
    <message>
        <source> Block %1: %2</source>
        <translation> Block %1: %2</translation>
    </message>
    <message>
        <source>  Block Checksum	%1	%2</source>
        <translation>  Block Checksum	%1	%2</translation>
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
        <translation>  Total Native Formats	%1	%2</translation>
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
        <translation>valid</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>  Adaptive Sync Data Block</source>
        <translation>  Adaptive Sync Data Block</translation>
    </message>
    <message>
        <source>   Descriptor %1	%2	%3</source>
        <translation>   Descriptor %1	%2	%3</translation>
    </message>
    <message>
        <source>native panel range</source>
        <translation>native panel range</translation>
    </message>
    <message>
        <source>reduced refresh range</source>
        <translation>reduced refresh range</translation>
    </message>
    <message>
        <source>    Flags	%1	%2</source>
        <translation>    Flags	%1	%2</translation>
    </message>
    <message>
        <source>    Maximum Duration Increase	%1 ms	%2</source>
        <translation>    Maximum Duration Increase	%1 ms	%2</translation>
    </message>
    <message>
        <source>    Minimum Refresh Rate	%1 Hz	%2</source>
        <translation>    Minimum Refresh Rate	%1 Hz	%2</translation>
    </message>
    <message>
        <source>    Maximum Refresh Rate	%1 Hz	%2</source>
        <translation>    Maximum Refresh Rate	%1 Hz	%2</translation>
    </message>
    <message>
        <source>    Maximum Duration Decrease	%1 ms	%2</source>
        <translation>    Maximum Duration Decrease	%1 ms	%2</translation>
    </message>
    <message>
        <source>  CTA-861 DisplayID Data Block</source>
        <translation>  CTA-861 DisplayID Data Block</translation>
    </message>
    <message>
        <source>  Display Interface Features Data Block</source>
        <translation>  Display Interface Features Data Block</translation>
    </message>
    <message>
        <source>   Bits per Color, RGB	%1	%2</source>
        <translation>   Bits per Color, RGB	%1	%2</translation>
    </message>
    <message>
        <source>   Bits per Color, YCbCr 4:4:4	%1	%2</source>
        <translation>   Bits per Color, YCbCr 4:4:4	%1	%2</translation>
    </message>
    <message>
        <source>   Bits per Color, YCbCr 4:2:2	%1	%2</source>
        <translation>   Bits per Color, YCbCr 4:2:2	%1	%2</translation>
    </message>
    <message>
        <source>   Bits per Color, YCbCr 4:2:0	%1	%2</source>
        <translation>   Bits per Color, YCbCr 4:2:0	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Pixel Rate for YCbCr 4:2:0	%1	%2</source>
        <translation>   Minimum Pixel Rate for YCbCr 4:2:0	%1	%2</translation>
    </message>
    <message>
        <source>any</source>
        <translation>any</translation>
    </message>
    <message>
        <source>   Minimum Pixel Rate for YCbCr 4:2:0	%1 MHz	%2</source>
        <translation>   Minimum Pixel Rate for YCbCr 4:2:0	%1 MHz	%2</translation>
    </message>
    <message>
        <source>   Audio Sampling Rates	%1	%2</source>
        <translation>   Audio Sampling Rates	%1	%2</translation>
    </message>
    <message>
        <source>   Color Space and EOTF Combinations	%1	%2</source>
        <translation>   Color Space and EOTF Combinations	%1	%2</translation>
    </message>
    <message>
        <source>   Color Space and EOTF Combinations 2	%1	%2</source>
        <translation>   Color Space and EOTF Combinations 2	%1	%2</translation>
    </message>
    <message>
        <source>   Additional Combinations	%1	%2</source>
        <translation>   Additional Combinations	%1	%2</translation>
    </message>
    <message>
        <source>    Combination %1	%2	%3</source>
        <translation>    Combination %1	%2	%3</translation>
    </message>
    <message>
        <source>  Display Parameters Data Block</source>
        <translation>  Display Parameters Data Block</translation>
    </message>
    <message>
        <source>   Image Size	%1 mm x %2 mm	%3</source>
        <translation>   Image Size	%1 mm x %2 mm	%3</translation>
    </message>
    <message>
        <source>   Native Pixel Format	%1 x %2	%3</source>
        <translation>   Native Pixel Format	%1 x %2	%3</translation>
    </message>
    <message>
        <source>   Feature Support	%1	%2</source>
        <translation>   Feature Support	%1	%2</translation>
    </message>
    <message>
        <source>   Gamma	%1	%2</source>
        <translation>   Gamma	%1	%2</translation>
    </message>
    <message>
        <source>   Dynamic Bits per Color (Native / Overall)	%1 / %2	%3</source>
        <translation>   Dynamic Bits per Color (Native / Overall)	%1 / %2	%3</translation>
    </message>
    <message>
        <source>   Scan Orientation	%1	%2</source>
        <translation>   Scan Orientation	%1	%2</translation>
    </message>
    <message>
        <source>   Luminance Information	%1	%2</source>
        <translation>   Luminance Information	%1	%2</translation>
    </message>
    <message>
        <source>   Color Information	%1	%2</source>
        <translation>   Color Information	%1	%2</translation>
    </message>
    <message>
        <source>   Integrated Audio Speaker	%1	%2</source>
        <translation>   Integrated Audio Speaker	%1	%2</translation>
    </message>
    <message>
        <source>   Primary 1 (x, y)	%1, %2	%3</source>
        <translation>   Primary 1 (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Primary 2 (x, y)	%1, %2	%3</source>
        <translation>   Primary 2 (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Primary 3 (x, y)	%1, %2	%3</source>
        <translation>   Primary 3 (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   White Point (x, y)	%1, %2	%3</source>
        <translation>   White Point (x, y)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Maximum Luminance (Full Coverage)	%1	%2</source>
        <translation>   Maximum Luminance (Full Coverage)	%1	%2</translation>
    </message>
    <message>
        <source>   Maximum Luminance (10% Coverage)	%1	%2</source>
        <translation>   Maximum Luminance (10% Coverage)	%1	%2</translation>
    </message>
    <message>
        <source>   Minimum Luminance	%1	%2</source>
        <translation>   Minimum Luminance	%1	%2</translation>
    </message>
    <message>
        <source>   Native Color Depth	%1	%2</source>
        <translation>   Native Color Depth	%1	%2</translation>
    </message>
    <message>
        <source>   Display Device Technology	%1	%2</source>
        <translation>   Display Device Technology	%1	%2</translation>
    </message>
    <message>
        <source>  Product Identification Data Block</source>
        <translation>  Product Identification Data Block</translation>
    </message>
    <message>
        <source>   IEEE OUI	%1	%2</source>
        <translation>   IEEE OUI	%1	%2</translation>
    </message>
    <message>
        <source>   Manufacturer ID	%1	%2</source>
        <translation>   Manufacturer ID	%1	%2</translation>
    </message>
    <message>
        <source>   Product Code	%1	%2</source>
        <translation>   Product Code	%1	%2</translation>
    </message>
    <message>
        <source>   Serial Number	%1	%2</source>
        <translation>   Serial Number	%1	%2</translation>
    </message>
    <message>
        <source>   Model Year	%1	%2</source>
        <translation>   Model Year	%1	%2</translation>
    </message>
    <message>
        <source>   Week of Manufacture	%1	%2</source>
        <translation>   Week of Manufacture	%1	%2</translation>
    </message>
    <message>
        <source>   Year of Manufacture	%1	%2</source>
        <translation>   Year of Manufacture	%1	%2</translation>
    </message>
    <message>
        <source>   Product ID String	%1	%2</source>
        <translation>   Product ID String	%1	%2</translation>
    </message>
    <message>
        <source>  Color Characteristics Data Block</source>
        <translation>  Color Characteristics Data Block</translation>
    </message>
    <message>
        <source>  Type I Detailed Timings Data Block</source>
        <translation>  Type I Detailed Timings Data Block</translation>
    </message>
    <message>
        <source>  Type II Detailed Timings Data Block</source>
        <translation>  Type II Detailed Timings Data Block</translation>
    </message>
    <message>
        <source>  Type III Short Timings Data Block</source>
        <translation>  Type III Short Timings Data Block</translation>
    </message>
    <message>
        <source>  Type IV DMT Timings Data Block</source>
        <translation>  Type IV DMT Timings Data Block</translation>
    </message>
    <message>
        <source>  VESA DMT Timings Data Block</source>
        <translation>  VESA DMT Timings Data Block</translation>
    </message>
    <message>
        <source>  CTA-861 Timings Data Block</source>
        <translation>  CTA-861 Timings Data Block</translation>
    </message>
    <message>
        <source>  Video Timing Range Data Block</source>
        <translation>  Video Timing Range Data Block</translation>
    </message>
    <message>
        <source>  Product Serial Number Data Block</source>
        <translation>  Product Serial Number Data Block</translation>
    </message>
    <message>
        <source>  GP ASCII String Data Block</source>
        <translation>  GP ASCII String Data Block</translation>
    </message>
    <message>
        <source>  Display Device Data Data Block</source>
        <translation>  Display Device Data Data Block</translation>
    </message>
    <message>
        <source>  Interface Power Sequencing Data Block</source>
        <translation>  Interface Power Sequencing Data Block</translation>
    </message>
    <message>
        <source>  Transfer Characteristics Data Block</source>
        <translation>  Transfer Characteristics Data Block</translation>
    </message>
    <message>
        <source>  Display Interface Data Block</source>
        <translation>  Display Interface Data Block</translation>
    </message>
    <message>
        <source>  Stereo Display Interface Data Block</source>
        <translation>  Stereo Display Interface Data Block</translation>
    </message>
    <message>
        <source>  Type V Short Timings Data Block</source>
        <translation>  Type V Short Timings Data Block</translation>
    </message>
    <message>
        <source>  Tiled Display Topology Data Block</source>
        <translation>  Tiled Display Topology Data Block</translation>
    </message>
    <message>
        <source>  Type VI Detailed Timings Data Block</source>
        <translation>  Type VI Detailed Timings Data Block</translation>
    </message>
    <message>
        <source>  Type VII Detailed Timings Data Block</source>
        <translation>  Type VII Detailed Timings Data Block</translation>
    </message>
    <message>
        <source>  Type VIII Enumerated Timing Codes Data Block</source>
        <translation>  Type VIII Enumerated Timing Codes Data Block</translation>
    </message>
    <message>
        <source>  Type IX Formula-based Timings Data Block</source>
        <translation>  Type IX Formula-based Timings Data Block</translation>
    </message>
    <message>
        <source>  Dynamic Video Timing Range Limits Data Block</source>
        <translation>  Dynamic Video Timing Range Limits Data Block</translation>
    </message>
    <message>
        <source>  ContainerID Data Block</source>
        <translation>  ContainerID Data Block</translation>
    </message>
    <message>
        <source>  Section Checksum	%1	%2</source>
        <translation>  Section Checksum	%1	%2</translation>
    </message>
    <message>
        <source>  Padding	%1	%2</source>
        <translation>  Padding	%1	%2</translation>
    </message>
    <message>
        <source>all zero</source>
        <translation>all zero</translation>
    </message>
    <message>
        <source>not all zero</source>
        <translation>not all zero</translation>
    </message>
    <message>
        <source>  Version	%1	%2</source>
        <translation>  Version	%1	%2</translation>
    </message>
    <message>
        <source>  Section Length	%1	%2</source>
        <translation>  Section Length	%1	%2</translation>
    </message>
    <message>
        <source>  Display Product Primary Use Case	%1	%2</source>
        <translation>  Display Product Primary Use Case	%1	%2</translation>
    </message>
    <message>
        <source>  Display Product Type	%1	%2</source>
        <translation>  Display Product Type	%1	%2</translation>
    </message>
    <message>
        <source>  Extension Count	%1	%2</source>
        <translation>  Extension Count	%1	%2</translation>
    </message>
    <message>
        <source>  Filler	%1	%2</source>
        <translation>  Filler	%1	%2</translation>
    </message>
    <message>
        <source>   Length	%1 (beyond the section)	%2</source>
        <translation>   Length	%1 (beyond the section)	%2</translation>
    </message>
    <message>
        <source>  Unknown Data Block	%1	%2</source>
        <translation>  Unknown Data Block	%1	%2</translation>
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
        <translation>   Stereo Interface Method	%1	%2</translation>
    </message>
    <message>
        <source>   Physical Enclosures	%1	%2</source>
        <translation>   Physical Enclosures	%1	%2</translation>
    </message>
    <message>
        <source>single</source>
        <translation>single</translation>
    </message>
    <message>
        <source>multiple</source>
        <translation>multiple</translation>
    </message>
    <message>
        <source>   Behavior as the Only Tile	%1	%2</source>
        <translation>   Behavior as the Only Tile	%1	%2</translation>
    </message>
    <message>
        <source>   Behavior with Fewer Tiles	%1	%2</source>
        <translation>   Behavior with Fewer Tiles	%1	%2</translation>
    </message>
    <message>
        <source>   Tiles (H x V)	%1 x %2	%3</source>
        <translation>   Tiles (H x V)	%1 x %2	%3</translation>
    </message>
    <message>
        <source>   Tile Location (H, V)	%1, %2	%3</source>
        <translation>   Tile Location (H, V)	%1, %2	%3</translation>
    </message>
    <message>
        <source>   Tile Size	%1 x %2	%3</source>
        <translation>   Tile Size	%1 x %2	%3</translation>
    </message>
    <message>
        <source>   Pixel Multiplier	%1	%2</source>
        <translation>   Pixel Multiplier	%1	%2</translation>
    </message>
    <message>
        <source>   Top Bezel	%1 Pixel	%2</source>
        <translation>   Top Bezel	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Bottom Bezel	%1 Pixel	%2</source>
        <translation>   Bottom Bezel	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Right Bezel	%1 Pixel	%2</source>
        <translation>   Right Bezel	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Left Bezel	%1 Pixel	%2</source>
        <translation>   Left Bezel	%1 Pixel	%2</translation>
    </message>
    <message>
        <source>   Bezel Information	%1	%2</source>
        <translation>   Bezel Information	%1	%2</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>preferred</source>
        <translation>preferred</translation>
    </message>
    <message>
        <source>   Timing %1	%2	%3</source>
        <translation>   Timing %1	%2	%3</translation>
    </message>
    <message>
        <source>    Pixel Clock	%1 MHz	%2</source>
        <translation>    Pixel Clock	%1 MHz	%2</translation>
    </message>
    <message>
        <source>    Aspect Ratio	%1	%2</source>
        <translation>    Aspect Ratio	%1	%2</translation>
    </message>
    <message>
        <source>    Scan Type	%1	%2</source>
        <translation>    Scan Type	%1	%2</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Non-Interlaced</source>
        <translation>Non-Interlaced</translation>
    </message>
    <message>
        <source>    Stereo	%1	%2</source>
        <translation>    Stereo	%1	%2</translation>
    </message>
    <message>
        <source>    Horizontal Active / Blank	%1 / %2 Pixel	%3</source>
        <translation>    Horizontal Active / Blank	%1 / %2 Pixel	%3</translation>
    </message>
    <message>
        <source>    Horizontal Front Porch / Sync Width	%1 / %2 Pixel	%3</source>
        <translation>    Horizontal Front Porch / Sync Width	%1 / %2 Pixel	%3</translation>
    </message>
    <message>
        <source>    Horizontal Sync	%1	%2</source>
        <translation>    Horizontal Sync	%1	%2</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>    Vertical Active / Blank	%1 / %2 Lines	%3</source>
        <translation>    Vertical Active / Blank	%1 / %2 Lines	%3</translation>
    </message>
    <message>
        <source>    Vertical Front Porch / Sync Width	%1 / %2 Lines	%3</source>
        <translation>    Vertical Front Porch / Sync Width	%1 / %2 Lines	%3</translation>
    </message>
    <message>
        <source>    Vertical Sync	%1	%2</source>
        <translation>    Vertical Sync	%1	%2</translation>
    </message>
    <message>
        <source>   Code Type	%1	%2</source>
        <translation>   Code Type	%1	%2</translation>
    </message>
    <message>
        <source>DisplayID %1.%2</source>
        <translation>DisplayID %1.%2</translation>
    </message>
    <message>
        <source>    MPEG-H 3D Audio Level	%1	%2,1</source>
        <translation>    MPEG-H 3D Audio Level	%1	%2,1</translation>
    </message>
    <message>
        <source>unspecified</source>
        <translation>unspecified</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>    Maximum Channel Count	%1	%2</source>
        <translation>    Maximum Channel Count	%1	%2</translation>
    </message>
    <message>
        <source>    Joint Object Coding	%1	%2</source>
        <translation>    Joint Object Coding	%1	%2</translation>
    </message>
    <message>
        <source>    Joint Object Coding with ACMOD28	%1	%2</source>
        <translation>    Joint Object Coding with ACMOD28	%1	%2</translation>
    </message>
    <message>
        <source>    Object Audio PCM and Channel-Based PCM	%1	%2</source>
        <translation>    Object Audio PCM and Channel-Based PCM	%1	%2</translation>
    </message>
    <message>
        <source>    Hash Calculation for PCM	%1	%2</source>
        <translation>    Hash Calculation for PCM	%1	%2</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>not required</translation>
    </message>
    <message>
        <source>required</source>
        <translation>required</translation>
    </message>
    <message>
        <source>    Format Dependent Value	%1	%2</source>
        <translation>    Format Dependent Value	%1	%2</translation>
    </message>
    <message>
        <source>    AAC Frame Length 1024_TL	%1	%2</source>
        <translation>    AAC Frame Length 1024_TL	%1	%2</translation>
    </message>
    <message>
        <source>    AAC Frame Length 960_TL	%1	%2</source>
        <translation>    AAC Frame Length 960_TL	%1	%2</translation>
    </message>
    <message>
        <source>    22.2ch System H	%1	%2</source>
        <translation>    22.2ch System H	%1	%2</translation>
    </message>
    <message>
        <source>    MPEG Surround Signalling	%1	%2</source>
        <translation>    MPEG Surround Signalling	%1	%2</translation>
    </message>
    <message>
        <source>implicit and explicit</source>
        <translation>implicit and explicit</translation>
    </message>
    <message>
        <source>implicit only</source>
        <translation>implicit only</translation>
    </message>
    <message>
        <source>    Low Complexity Profile	%1	%2</source>
        <translation>    Low Complexity Profile	%1	%2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block (%1), OUI %2</source>
        <translation>  Vendor-Specific Data Block (%1), OUI %2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block (%1), OUI %2</source>
        <translation>  Vendor-Specific Video Data Block (%1), OUI %2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Audio Data Block (%1), OUI %2</source>
        <translation>  Vendor-Specific Audio Data Block (%1), OUI %2</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block, OUI %1</source>
        <translation>  Vendor-Specific Data Block, OUI %1</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block, OUI %1</source>
        <translation>  Vendor-Specific Video Data Block, OUI %1</translation>
    </message>
    <message>
        <source>  Vendor-Specific Audio Data Block, OUI %1</source>
        <translation>  Vendor-Specific Audio Data Block, OUI %1</translation>
    </message>
    <message>
        <source>   Physical Address (first byte)	%1	%2</source>
        <translation>   Physical Address (first byte)	%1	%2</translation>
    </message>
    <message>
        <source>   VIC %1	%2	%3,1</source>
        <translation>   VIC %1	%2	%3,1</translation>
    </message>
    <message>
        <source>   SVD Index %1	%2	%3,1</source>
        <translation>   SVD Index %1	%2	%3,1</translation>
    </message>
</context>
<context>
    <name>edidcheck</name>
    <message>
        <source>Der Kopf ist nicht 00 FF FF FF FF FF FF 00.</source>
        <translation>The header is not 00 FF FF FF FF FF FF 00.</translation>
    </message>
    <message>
        <source>Die Prüfsumme von Block %1 ist falsch.</source>
        <translation>The checksum of block %1 is wrong.</translation>
    </message>
    <message>
        <source>Byte 126 nennt %1 Erweiterungsblöcke, die EDID enthält nur %2.</source>
        <translation>Byte 126 declares %1 extension blocks, the EDID holds only %2.</translation>
    </message>
    <message>
        <source>EDID 1.3 verlangt das gesetzte Bit für das bevorzugte Timing.</source>
        <translation>EDID 1.3 requires the preferred timing bit to be set.</translation>
    </message>
    <message>
        <source>EDID 1.3 verlangt das bevorzugte Timing als ersten Deskriptor.</source>
        <translation>EDID 1.3 requires the preferred timing as the first descriptor.</translation>
    </message>
    <message>
        <source>Ein Detailed Timing hat Nullwerte (sichtbar, Austastung, vordere Schwarzschulter oder Sync).</source>
        <translation>A detailed timing has zero values (active, blanking, front porch or sync).</translation>
    </message>
    <message>
        <source>Ein Detailed Timing lässt keine hintere Schwarzschulter.</source>
        <translation>A detailed timing leaves no back porch.</translation>
    </message>
    <message>
        <source>Die Bildgröße eines Detailed Timings (%1 x %2 mm) ist größer als der Bildschirm (%3 x %4 cm).</source>
        <translation>The image size of a detailed timing (%1 x %2 mm) is larger than the screen (%3 x %4 cm).</translation>
    </message>
    <message>
        <source>Ein Detailed Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen.</source>
        <translation>A detailed timing (%1 kHz, %2 Hz, %3 MHz) lies outside the range limits.</translation>
    </message>
    <message>
        <source>Ein Text-Deskriptor endet nicht mit 0x0A und Leerzeichen.</source>
        <translation>A text descriptor does not end with 0x0A and blanks.</translation>
    </message>
    <message>
        <source>Ein unbenutztes Standard-Timing ist nicht 01 01.</source>
        <translation>An unused standard timing is not 01 01.</translation>
    </message>
    <message>
        <source>Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig.</source>
        <translation>The detailed timing offset (byte 2 of the extension) is invalid.</translation>
    </message>
    <message>
        <source>Ein CTA-Datenblock reicht über den Beginn der Detailed Timings hinaus.</source>
        <translation>A CTA data block runs past the start of the detailed timings.</translation>
    </message>
    <message>
        <source>VIC %1 steht mehrfach in den Video-Datenblöcken.</source>
        <translation>VIC %1 is listed more than once in the video data blocks.</translation>
    </message>
    <message>
        <source>keine Fehler</source>
        <translation>no errors</translation>
    </message>
    <message>
        <source>1 Fehler</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 Fehler</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>1 Warnung</source>
        <translation>1 warning</translation>
    </message>
    <message>
        <source>%1 Warnungen</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>exception</name>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber nicht verfügbar.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver not available.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht installiert werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver cannot be installed.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht deinstalliert werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver cannot be uninstalled.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht gestartet werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver cannot be started.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht gestoppt werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver cannot be stopped.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber nicht installiert.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver not installed.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber kann nicht geöffnet werden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver cannot be opened.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Treiber nicht geöffnet.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Driver not opened.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültige(r) Parameter.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Invalid parameter(s).&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;I2C Lesefehler.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;I2C read error.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;I2C Schreibfehler.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;I2C write error.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültige EDID.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Invalid EDID.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültige I2C Adresse.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Invalid I2C address.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Lesefähigkeit fehlerhaft.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Read capability faulty.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Keine weiteren unterstützten Geräte.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;No further supported devices.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Enum nicht gestartet.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Enumeration not started.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Ungültiges Gerät.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Invalid device.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Kleiner Puffer.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Buffer too small.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Fehlerhafte Anweisung.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Invalid instruction.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Fehler unbekannt.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Unknown error.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Kein PCI Modus.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;No PCI mode.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Unbekannte Option.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Unknown option.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=4&gt;Daten wurden nicht gefunden.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=4&gt;Data not found.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Velquin Writer: Fehler</source>
        <translation>Velquin Writer: Error</translation>
    </message>
    <message>
        <source>Velquin Writer: Warnung</source>
        <translation>Velquin Writer: Warning</translation>
    </message>
    <message>
        <source>Velquin Writer: Frage</source>
        <translation>Velquin Writer: Question</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=5&gt;Fehlercode: 0x%1.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=5&gt;Error code: 0x%1.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>fieldeditor</name>
    <message>
        <source>%1 in Schritten von %2</source>
        <translation>%1 in steps of %2</translation>
    </message>
    <message>
        <source>%1 ändern</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Erlaubt: %1 bis %2 (hexadezimal)</source>
        <translation>Allowed: %1 to %2 (hexadecimal)</translation>
    </message>
</context>
<context>
    <name>fieldhelp</name>
    <message>
        <source>Herstellerkennung: drei Buchstaben, die die Hersteller bei der UEFI anmelden.</source>
        <translation>Manufacturer ID: three letters that makers register with the UEFI.</translation>
    </message>
    <message>
        <source>Produktnummer, die der Hersteller dem Modell gibt.</source>
        <translation>Product code the maker gives the model.</translation>
    </message>
    <message>
        <source>Seriennummer des Geräts als Zahl; 0, wenn keine angegeben ist.</source>
        <translation>Serial number of the device as a number; 0 when none is given.</translation>
    </message>
    <message>
        <source>Herstellungswoche; 0 heißt nicht angegeben, 255 macht das Jahr zum Modelljahr.</source>
        <translation>Week of manufacture; 0 means not given, 255 makes the year the model year.</translation>
    </message>
    <message>
        <source>Herstellungsjahr des Geräts.</source>
        <translation>Year the device was made.</translation>
    </message>
    <message>
        <source>Modelljahr des Geräts.</source>
        <translation>Model year of the device.</translation>
    </message>
    <message>
        <source>Version der EDID-Struktur.</source>
        <translation>Version of the EDID structure.</translation>
    </message>
    <message>
        <source>Revision der EDID-Struktur; sie bestimmt, wie manche Bytes gelesen werden.</source>
        <translation>Revision of the EDID structure; it decides how some bytes are read.</translation>
    </message>
    <message>
        <source>Art des Videoeingangs: analog oder digital.</source>
        <translation>Kind of video input: analog or digital.</translation>
    </message>
    <message>
        <source>Signalpegel des analogen Eingangs (Video, Sync, gesamt).</source>
        <translation>Signal levels of the analog input (video, sync, total).</translation>
    </message>
    <message>
        <source>Ob der Schwarzpegel über dem Austastpegel liegt (Setup).</source>
        <translation>Whether the black level lies above the blanking level (setup).</translation>
    </message>
    <message>
        <source>Getrennte horizontale und vertikale Synchronsignale werden unterstützt.</source>
        <translation>Separate horizontal and vertical sync signals are supported.</translation>
    </message>
    <message>
        <source>Ein zusammengesetztes Synchronsignal auf der Horizontalleitung wird unterstützt.</source>
        <translation>Composite sync on the horizontal sync line is supported.</translation>
    </message>
    <message>
        <source>Ein Synchronsignal auf dem Grünsignal wird unterstützt.</source>
        <translation>Sync on the green video signal is supported.</translation>
    </message>
    <message>
        <source>Serration des vertikalen Synchronsignals wird unterstützt.</source>
        <translation>Serration of the vertical sync is supported.</translation>
    </message>
    <message>
        <source>Der digitale Eingang entspricht VESA DFP 1.x.</source>
        <translation>The digital input is VESA DFP 1.x compatible.</translation>
    </message>
    <message>
        <source>Farbtiefe je Grundfarbe des digitalen Eingangs.</source>
        <translation>Colour bit depth per primary of the digital input.</translation>
    </message>
    <message>
        <source>Schnittstelle des digitalen Eingangs (DVI, HDMI, DisplayPort ...).</source>
        <translation>Interface of the digital input (DVI, HDMI, DisplayPort ...).</translation>
    </message>
    <message>
        <source>Breite des Bildschirms in Zentimetern; 0 heißt unbekannt.</source>
        <translation>Width of the screen in centimetres; 0 means unknown.</translation>
    </message>
    <message>
        <source>Höhe des Bildschirms in Zentimetern; 0 heißt unbekannt.</source>
        <translation>Height of the screen in centimetres; 0 means unknown.</translation>
    </message>
    <message>
        <source>Gamma der Übertragungskennlinie; 255 heißt, es steht in einer Erweiterung.</source>
        <translation>Gamma of the transfer characteristic; 255 means it is given in an extension.</translation>
    </message>
    <message>
        <source>Der Bildschirm kennt den Energiesparzustand Standby.</source>
        <translation>The display has the power saving state standby.</translation>
    </message>
    <message>
        <source>Der Bildschirm kennt den Energiesparzustand Suspend.</source>
        <translation>The display has the power saving state suspend.</translation>
    </message>
    <message>
        <source>Der Bildschirm schaltet sich ohne Signal aus (Active Off).</source>
        <translation>The display switches off without a signal (active off).</translation>
    </message>
    <message>
        <source>sRGB ist der voreingestellte Farbraum.</source>
        <translation>sRGB is the default colour space.</translation>
    </message>
    <message>
        <source>Das erste Detailed Timing ist die bevorzugte Auflösung.</source>
        <translation>The first detailed timing is the preferred resolution.</translation>
    </message>
    <message>
        <source>Farbart des Bildschirms.</source>
        <translation>Colour type of the display.</translation>
    </message>
    <message>
        <source>Farbcodierungen, die der digitale Eingang annimmt.</source>
        <translation>Colour encodings the digital input takes.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt GTF-Timings an.</source>
        <translation>The display takes GTF timings.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt jede Frequenz innerhalb der Bereichsgrenzen an.</source>
        <translation>The display takes any frequency within the range limits.</translation>
    </message>
    <message>
        <source>x-Koordinate der roten Grundfarbe (CIE 1931).</source>
        <translation>x coordinate of the red primary (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate der roten Grundfarbe (CIE 1931).</source>
        <translation>y coordinate of the red primary (CIE 1931).</translation>
    </message>
    <message>
        <source>x-Koordinate der grünen Grundfarbe (CIE 1931).</source>
        <translation>x coordinate of the green primary (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate der grünen Grundfarbe (CIE 1931).</source>
        <translation>y coordinate of the green primary (CIE 1931).</translation>
    </message>
    <message>
        <source>x-Koordinate der blauen Grundfarbe (CIE 1931).</source>
        <translation>x coordinate of the blue primary (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate der blauen Grundfarbe (CIE 1931).</source>
        <translation>y coordinate of the blue primary (CIE 1931).</translation>
    </message>
    <message>
        <source>x-Koordinate des Weißpunkts (CIE 1931).</source>
        <translation>x coordinate of the white point (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate des Weißpunkts (CIE 1931).</source>
        <translation>y coordinate of the white point (CIE 1931).</translation>
    </message>
    <message>
        <source>Der Bildschirm kann diese Standardauflösung darstellen.</source>
        <translation>The display can show this established timing.</translation>
    </message>
    <message>
        <source>Sichtbare Pixel je Zeile dieses Standard-Timings, in Schritten von 8.</source>
        <translation>Visible pixels per line of this standard timing, in steps of 8.</translation>
    </message>
    <message>
        <source>Seitenverhältnis dieses Standard-Timings; es bestimmt die Zeilenzahl.</source>
        <translation>Aspect ratio of this standard timing; it gives the number of lines.</translation>
    </message>
    <message>
        <source>Bildwiederholrate dieses Standard-Timings.</source>
        <translation>Refresh rate of this standard timing.</translation>
    </message>
    <message>
        <source>Revision der CTA-861-Erweiterung.</source>
        <translation>Revision of the CTA-861 extension.</translation>
    </message>
    <message>
        <source>Der Bildschirm zeigt IT-Formate standardmäßig ohne Überscan.</source>
        <translation>The display shows IT formats without overscan by default.</translation>
    </message>
    <message>
        <source>Der Bildschirm gibt Ton im Grundformat (Stereo-PCM) wieder.</source>
        <translation>The display plays basic audio (stereo PCM).</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt YCbCr 4:4:4 an.</source>
        <translation>The display takes YCbCr 4:4:4.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt YCbCr 4:2:2 an.</source>
        <translation>The display takes YCbCr 4:2:2.</translation>
    </message>
    <message>
        <source>Anzahl der nativen Detailed Timings dieser Erweiterung.</source>
        <translation>Number of native detailed timings of this extension.</translation>
    </message>
    <message>
        <source>CEC-Adresse des Eingangs, an dem der Bildschirm hängt (a.b.c.d).</source>
        <translation>CEC address of the input the display is connected to (a.b.c.d).</translation>
    </message>
    <message>
        <source>Der Bildschirm nutzt ACP-, ISRC1- oder ISRC2-Pakete.</source>
        <translation>The display uses ACP, ISRC1 or ISRC2 packets.</translation>
    </message>
    <message>
        <source>Deep Color mit 16 Bit je Farbe wird unterstützt.</source>
        <translation>Deep colour with 16 bits per colour is supported.</translation>
    </message>
    <message>
        <source>Deep Color mit 12 Bit je Farbe wird unterstützt.</source>
        <translation>Deep colour with 12 bits per colour is supported.</translation>
    </message>
    <message>
        <source>Deep Color mit 10 Bit je Farbe wird unterstützt.</source>
        <translation>Deep colour with 10 bits per colour is supported.</translation>
    </message>
    <message>
        <source>Deep Color gilt auch für YCbCr 4:4:4.</source>
        <translation>Deep colour applies to YCbCr 4:4:4 too.</translation>
    </message>
    <message>
        <source>Der Bildschirm unterstützt DVI Dual Link.</source>
        <translation>The display supports DVI dual link.</translation>
    </message>
    <message>
        <source>Größter TMDS-Takt des HDMI-Eingangs, in Schritten von 5 MHz.</source>
        <translation>Maximum TMDS clock of the HDMI input, in steps of 5 MHz.</translation>
    </message>
    <message>
        <source>Version des HDMI-Forum-Blocks.</source>
        <translation>Version of the HDMI Forum block.</translation>
    </message>
    <message>
        <source>Größte TMDS-Zeichenrate in Schritten von 5 MHz; 0 heißt bis 340 MHz.</source>
        <translation>Maximum TMDS character rate in steps of 5 MHz; 0 means up to 340 MHz.</translation>
    </message>
    <message>
        <source>Der Bildschirm hat SCDC.</source>
        <translation>The display has SCDC.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann SCDC-Leseanfragen auslösen.</source>
        <translation>The display can raise SCDC read requests.</translation>
    </message>
    <message>
        <source>Der Bildschirm wertet die Angabe der Bits je Farbkomponente aus.</source>
        <translation>The display reads the colour content bits per component indication.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt Scrambling auch unter 340 Mcsc an.</source>
        <translation>The display takes scrambling below 340 Mcsc too.</translation>
    </message>
    <message>
        <source>3D mit unabhängigen Ansichten wird unterstützt.</source>
        <translation>3D with independent views is supported.</translation>
    </message>
    <message>
        <source>3D Dual View wird unterstützt.</source>
        <translation>3D dual view is supported.</translation>
    </message>
    <message>
        <source>3D-OSD-Disparität wird unterstützt.</source>
        <translation>3D OSD disparity is supported.</translation>
    </message>
    <message>
        <source>Deep Color mit 16 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</source>
        <translation>Deep colour with 16 bits per colour in YCbCr 4:2:0 is supported.</translation>
    </message>
    <message>
        <source>Deep Color mit 12 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</source>
        <translation>Deep colour with 12 bits per colour in YCbCr 4:2:0 is supported.</translation>
    </message>
    <message>
        <source>Deep Color mit 10 Bit je Farbe in YCbCr 4:2:0 wird unterstützt.</source>
        <translation>Deep colour with 10 bits per colour in YCbCr 4:2:0 is supported.</translation>
    </message>
    <message>
        <source>Der Bildschirm hat diese Lautsprecher.</source>
        <translation>The display has these speakers.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt diese Übertragungsfunktion (EOTF) an.</source>
        <translation>The display takes this transfer function (EOTF).</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt statische Metadaten vom Typ 1 an.</source>
        <translation>The display takes static metadata of type 1.</translation>
    </message>
    <message>
        <source>Code der größten Leuchtdichte: 50 x 2^(Code/32) cd/m².</source>
        <translation>Code of the maximum luminance: 50 x 2^(code/32) cd/m².</translation>
    </message>
    <message>
        <source>Code der größten mittleren Bildleuchtdichte: 50 x 2^(Code/32) cd/m².</source>
        <translation>Code of the maximum frame-average luminance: 50 x 2^(code/32) cd/m².</translation>
    </message>
    <message>
        <source>Code der kleinsten Leuchtdichte, bezogen auf die größte: (Code/255)^2/100.</source>
        <translation>Code of the minimum luminance, relative to the maximum: (code/255)^2/100.</translation>
    </message>
    <message>
        <source>Name des Bildschirms, wie ihn das System anzeigt.</source>
        <translation>Name of the display as the system shows it.</translation>
    </message>
    <message>
        <source>Seriennummer des Bildschirms als Text.</source>
        <translation>Serial number of the display as text.</translation>
    </message>
    <message>
        <source>Freier Text des Herstellers.</source>
        <translation>Free text of the maker.</translation>
    </message>
    <message>
        <source>Kleinste vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.</source>
        <translation>Lowest vertical frequency (refresh rate) the display takes.</translation>
    </message>
    <message>
        <source>Größte vertikale Frequenz (Bildwiederholrate), die der Bildschirm annimmt.</source>
        <translation>Highest vertical frequency (refresh rate) the display takes.</translation>
    </message>
    <message>
        <source>Kleinste horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.</source>
        <translation>Lowest horizontal frequency (line rate) the display takes.</translation>
    </message>
    <message>
        <source>Größte horizontale Frequenz (Zeilenfrequenz), die der Bildschirm annimmt.</source>
        <translation>Highest horizontal frequency (line rate) the display takes.</translation>
    </message>
    <message>
        <source>Größter Pixeltakt, den der Bildschirm annimmt, in Schritten von 10 MHz.</source>
        <translation>Highest pixel clock the display takes, in steps of 10 MHz.</translation>
    </message>
    <message>
        <source>Nach welcher Formel der Bildschirm Timings innerhalb der Grenzen annimmt.</source>
        <translation>By which formula the display takes timings within the limits.</translation>
    </message>
    <message>
        <source>Horizontale Frequenz, ab der die zweite GTF-Kurve gilt, in Schritten von 2 kHz.</source>
        <translation>Horizontal frequency from which the secondary GTF curve applies, in steps of 2 kHz.</translation>
    </message>
    <message>
        <source>GTF-Parameter C der zweiten Kurve, in Schritten von 0.5.</source>
        <translation>GTF parameter C of the secondary curve, in steps of 0.5.</translation>
    </message>
    <message>
        <source>GTF-Parameter M der zweiten Kurve.</source>
        <translation>GTF parameter M of the secondary curve.</translation>
    </message>
    <message>
        <source>GTF-Parameter K der zweiten Kurve.</source>
        <translation>GTF parameter K of the secondary curve.</translation>
    </message>
    <message>
        <source>GTF-Parameter J der zweiten Kurve, in Schritten von 0.5.</source>
        <translation>GTF parameter J of the secondary curve, in steps of 0.5.</translation>
    </message>
    <message>
        <source>Version des CVT-Standards, nach dem der Bildschirm rechnet.</source>
        <translation>Version of the CVT standard the display follows.</translation>
    </message>
    <message>
        <source>Abzug vom größten Pixeltakt in Schritten von 0.25 MHz.</source>
        <translation>Amount taken off the highest pixel clock, in steps of 0.25 MHz.</translation>
    </message>
    <message>
        <source>Größte Zahl sichtbarer Pixel je Zeile in Schritten von 8; 0 heißt ohne Grenze.</source>
        <translation>Most visible pixels per line, in steps of 8; 0 means no limit.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 4:3 an.</source>
        <translation>The display takes CVT timings with the aspect ratio 4:3.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:9 an.</source>
        <translation>The display takes CVT timings with the aspect ratio 16:9.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 16:10 an.</source>
        <translation>The display takes CVT timings with the aspect ratio 16:10.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 5:4 an.</source>
        <translation>The display takes CVT timings with the aspect ratio 5:4.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings im Seitenverhältnis 15:9 an.</source>
        <translation>The display takes CVT timings with the aspect ratio 15:9.</translation>
    </message>
    <message>
        <source>Bevorzugtes Seitenverhältnis für CVT-Timings.</source>
        <translation>Preferred aspect ratio for CVT timings.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings mit normaler Austastung an.</source>
        <translation>The display takes CVT timings with standard blanking.</translation>
    </message>
    <message>
        <source>Der Bildschirm nimmt CVT-Timings mit verkürzter Austastung an.</source>
        <translation>The display takes CVT timings with reduced blanking.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild horizontal verkleinern.</source>
        <translation>The display can shrink the picture horizontally.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild horizontal vergrößern.</source>
        <translation>The display can stretch the picture horizontally.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild vertikal verkleinern.</source>
        <translation>The display can shrink the picture vertically.</translation>
    </message>
    <message>
        <source>Der Bildschirm kann das Bild vertikal vergrößern.</source>
        <translation>The display can stretch the picture vertically.</translation>
    </message>
    <message>
        <source>Bevorzugte Bildwiederholrate für CVT-Timings.</source>
        <translation>Preferred refresh rate for CVT timings.</translation>
    </message>
    <message>
        <source>x-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).</source>
        <translation>x coordinate of this additional white point (CIE 1931).</translation>
    </message>
    <message>
        <source>y-Koordinate dieses zusätzlichen Weißpunkts (CIE 1931).</source>
        <translation>y coordinate of this additional white point (CIE 1931).</translation>
    </message>
    <message>
        <source>Gamma zu diesem Weißpunkt.</source>
        <translation>Gamma of this white point.</translation>
    </message>
    <message>
        <source>Erlaubt: %1 bis %2%3</source>
        <translation>Allowed: %1 to %2%3</translation>
    </message>
    <message>
        <source>Erlaubt: 0 bis 1 in Schritten von 1/1024</source>
        <translation>Allowed: 0 to 1 in steps of 1/1024</translation>
    </message>
    <message>
        <source>Erlaubt: drei Buchstaben A bis Z</source>
        <translation>Allowed: three letters A to Z</translation>
    </message>
    <message>
        <source>Erlaubt: bis zu 13 druckbare ASCII-Zeichen</source>
        <translation>Allowed: up to 13 printable ASCII characters</translation>
    </message>
    <message>
        <source>Erlaubt: %1 Hexadezimalziffern, durch Punkte getrennt</source>
        <translation>Allowed: %1 hexadecimal digits, separated by dots</translation>
    </message>
    <message>
        <source>Erlaubt: %1</source>
        <translation>Allowed: %1</translation>
    </message>
    <message>
        <source>Erlaubt: gesetzt oder nicht gesetzt</source>
        <translation>Allowed: set or not set</translation>
    </message>
    <message>
        <source>Die Bytes dieses Feldes liegen nicht ganz in der EDID.</source>
        <translation>The bytes of this field do not lie wholly within the EDID.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>lines</translation>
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
        <translation>Pixel clock of this timing in MHz, in steps of 10 kHz.</translation>
    </message>
    <message>
        <source>Sichtbare Pixel je Zeile.</source>
        <translation>Visible pixels per line.</translation>
    </message>
    <message>
        <source>Sichtbare Zeilen je Bild (bei Zeilensprung je Halbbild).</source>
        <translation>Visible lines per frame (per field when interlaced).</translation>
    </message>
    <message>
        <source>Horizontale Austastlücke in Pixeln: die Zeit ohne Bildinhalt zwischen zwei Zeilen.</source>
        <translation>Horizontal blanking in pixels: the time without picture between two lines.</translation>
    </message>
    <message>
        <source>Vertikale Austastlücke in Zeilen: die Zeit ohne Bildinhalt zwischen zwei Bildern.</source>
        <translation>Vertical blanking in lines: the time without picture between two frames.</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter: Pixel vom Zeilenende bis zum Synchronimpuls.</source>
        <translation>Horizontal front porch: pixels from the end of the line to the sync pulse.</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter: Zeilen vom Bildende bis zum Synchronimpuls.</source>
        <translation>Vertical front porch: lines from the end of the picture to the sync pulse.</translation>
    </message>
    <message>
        <source>Breite des horizontalen Synchronimpulses.</source>
        <translation>Width of the horizontal sync pulse.</translation>
    </message>
    <message>
        <source>Breite des vertikalen Synchronimpulses.</source>
        <translation>Width of the vertical sync pulse.</translation>
    </message>
    <message>
        <source>Breite des sichtbaren Bildes in Millimetern.</source>
        <translation>Width of the visible picture in millimetres.</translation>
    </message>
    <message>
        <source>Höhe des sichtbaren Bildes in Millimetern.</source>
        <translation>Height of the visible picture in millimetres.</translation>
    </message>
    <message>
        <source>Rand links und rechts des Bildes, je Seite.</source>
        <translation>Border left and right of the picture, per side.</translation>
    </message>
    <message>
        <source>Rand oben und unten des Bildes, je Seite.</source>
        <translation>Border above and below the picture, per side.</translation>
    </message>
    <message>
        <source>Ob das Timing mit Zeilensprung arbeitet.</source>
        <translation>Whether the timing is interlaced.</translation>
    </message>
    <message>
        <source>Stereo-Darstellung (3D) dieses Timings.</source>
        <translation>Stereo viewing (3D) of this timing.</translation>
    </message>
    <message>
        <source>Art der Synchronisation: analog oder digital.</source>
        <translation>Kind of sync: analog or digital.</translation>
    </message>
    <message>
        <source>Art der analogen zusammengesetzten Synchronisation.</source>
        <translation>Kind of analog composite sync.</translation>
    </message>
    <message>
        <source>Ob der horizontale Sync während des vertikalen weiterläuft (Serration).</source>
        <translation>Whether the horizontal sync goes on during the vertical one (serration).</translation>
    </message>
    <message>
        <source>Auf welchen Farbsignalen die Synchronisation liegt.</source>
        <translation>Which colour signals carry the sync.</translation>
    </message>
    <message>
        <source>Polarität des horizontalen Synchronimpulses.</source>
        <translation>Polarity of the horizontal sync pulse.</translation>
    </message>
    <message>
        <source>Digitale Synchronisation: getrennt oder zusammengesetzt.</source>
        <translation>Digital sync: separate or composite.</translation>
    </message>
    <message>
        <source>Polarität des vertikalen Synchronimpulses.</source>
        <translation>Polarity of the vertical sync pulse.</translation>
    </message>
</context>
<context>
    <name>handoverfailure</name>
    <message>
        <source>Velquin Writer läuft bereits, hat die Dateien dieses Aufrufs aber nicht übernommen.</source>
        <translation>Velquin Writer is already running but did not take the files of this start.</translation>
    </message>
    <message>
        <source>Die laufende Kopie ist nicht erreichbar. Bitte die Dateien dort über Datei → Öffnen laden.</source>
        <translation>The running copy cannot be reached. Please load the files there through File → Open.</translation>
    </message>
    <message>
        <source>Die laufende Kopie hat %1 Sekunden lang nichts angenommen. Bitte die Dateien noch einmal öffnen.</source>
        <translation>The running copy took nothing for %1 seconds. Please open the files again.</translation>
    </message>
</context>
<context>
    <name>overridedialog</name>
    <message>
        <source>Als System-EDID verwenden</source>
        <translation>Use as system EDID</translation>
    </message>
    <message>
        <source>Quelle: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Sofort, bis zum Neustart</source>
        <translation>At once, until the next reboot</translation>
    </message>
    <message>
        <source>Dauerhaft</source>
        <translation>Permanently</translation>
    </message>
    <message>
        <source>Der EEPROM der Anzeige bleibt unverändert. „Zurücksetzen“ hebt beides für diesen Anschluss auf und entfernt die angelegten Dateien.</source>
        <translation>The display&apos;s EEPROM stays as it is. “Reset” undoes both for this connector and removes the files it made.</translation>
    </message>
    <message>
        <source>&amp;Anwenden</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Anschluss: unbekannt</source>
        <translation>Connector: unknown</translation>
    </message>
    <message>
        <source>Anschluss: %1</source>
        <translation>Connector: %1</translation>
    </message>
    <message>
        <source>Fertig.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm konnte nicht ausgeführt werden.</source>
        <translation>The helper program could not be run.</translation>
    </message>
    <message>
        <source>Bis zum Neustart in Kraft. Damit es danach bleibt, das oben genannte Argument von Hand in die Kernel-Befehlszeile eintragen.</source>
        <translation>In force until the next reboot. For it to stay after that, add the argument named above to the kernel&apos;s command line by hand.</translation>
    </message>
    <message>
        <source>Fehlgeschlagen (Rückgabewert %1).</source>
        <translation>Failed (exit status %1).</translation>
    </message>
    <message>
        <source>Bitte eine Anzeige wählen.</source>
        <translation>Please choose a display.</translation>
    </message>
    <message>
        <source>„Dauerhaft“ ändert das System. Fortfahren?</source>
        <translation>“Permanently” changes the system. Continue?</translation>
    </message>
    <message>
        <source>Geschrieben werden die Firmware-Datei %1, die Datei mit dem Boot-Argument %2 und der initramfs-Hook %3; danach laufen update-grub und update-initramfs.</source>
        <translation>This writes the firmware file %1, the boot argument file %2 and the initramfs hook %3, then runs update-grub and update-initramfs.</translation>
    </message>
</context>
<context>
    <name>overridesteps</name>
    <message>
        <source>Anschluss %1</source>
        <translation>Connector %1</translation>
    </message>
    <message>
        <source>EDID mit %1 Bytes: Kopf und Prüfsummen gültig</source>
        <translation>EDID of %1 bytes: header and checksums valid</translation>
    </message>
    <message>
        <source>Die EDID (%1 Bytes) wird in %2 geschrieben</source>
        <translation>Writing the EDID (%1 bytes) to %2</translation>
    </message>
    <message>
        <source>%1 wird geschrieben: %2</source>
        <translation>Writing %1: %2</translation>
    </message>
    <message>
        <source>%1 wird in %2 geschrieben</source>
        <translation>Writing %1 to %2</translation>
    </message>
    <message>
        <source>%1 wird geschrieben</source>
        <translation>Writing %1</translation>
    </message>
    <message>
        <source>%1 wird ausgeführt</source>
        <translation>Running %1</translation>
    </message>
    <message>
        <source>%1 entfernt</source>
        <translation>Removed %1</translation>
    </message>
    <message>
        <source>Keine Firmware-Datei für %1</source>
        <translation>No firmware file for %1</translation>
    </message>
    <message>
        <source>initramfs-tools ist nicht installiert: keine initramfs zu erneuern</source>
        <translation>initramfs-tools is not installed: no initramfs to update</translation>
    </message>
    <message>
        <source>GRUB ist nicht installiert: damit die EDID auch nach einem Neustart gilt, dies von Hand in die Kernel-Befehlszeile aufnehmen:</source>
        <translation>GRUB is not installed: for the EDID to be used after a reboot, add this to the kernel&apos;s command line by hand:</translation>
    </message>
    <message>
        <source>Erledigt: %1 verwendet die EDID bis zum nächsten Neustart; „Zurücksetzen“ hebt das sofort auf.</source>
        <translation>Done: %1 uses the EDID until the next reboot; “Reset” undoes it at once.</translation>
    </message>
    <message>
        <source>Erledigt: %1 verwendet die EDID aus %2, auch nach einem Neustart; „Zurücksetzen“ hebt das auf.</source>
        <translation>Done: %1 uses the EDID from %2, after a reboot too; “Reset” undoes it.</translation>
    </message>
    <message>
        <source>Erledigt: %1 verwendet wieder die EDID der Anzeige.</source>
        <translation>Done: %1 uses the display&apos;s own EDID again.</translation>
    </message>
</context>
<context>
    <name>senddialog</name>
    <message>
        <source>EDID senden</source>
        <translation>Send EDID</translation>
    </message>
    <message>
        <source>Quelle: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Ziel-Hardware</source>
        <translation>Target hardware</translation>
    </message>
    <message>
        <source>&amp;Senden</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Bevor Sie die EDID Information absenden, vergewissern Sie sich bitte, dass das Zielgerät nicht schreibgeschützt ist!</source>
        <translation>Before you send the EDID information, please make sure that the target device is not write-protected!</translation>
    </message>
    <message>
        <source>Nichts gesendet: %1 bleibt unverändert.</source>
        <translation>Nothing sent: %1 stays unchanged.</translation>
    </message>
    <message>
        <source>Das Schreiben von %1 war erfolgreich.</source>
        <translation>Writing to %1 was successful.</translation>
    </message>
    <message>
        <source>Das Schreiben von %1 war nicht erfolgreich. Eventuell ist die Ziel-Hardware schreibgeschützt.</source>
        <translation>Writing to %1 was not successful. The target hardware may be write-protected.</translation>
    </message>
    <message>
        <source>Der IC von %1 ist schreibgeschützt.</source>
        <translation>The IC of %1 is write-protected.</translation>
    </message>
    <message>
        <source>I2C Schreibfehler bei Adresse 0x%1.</source>
        <translation>I2C write error at address 0x%1.</translation>
    </message>
    <message>
        <source>I2C Schreibfehler bei Speicherstelle 0x%1 (Byte %2).</source>
        <translation>I2C write error at memory location 0x%1 (byte %2).</translation>
    </message>
    <message>
        <source>Das Beschreiben von %1 konnte nicht durchgeführt werden.</source>
        <translation>Writing to %1 could not be carried out.</translation>
    </message>
    <message>
        <source>Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?</source>
        <translation>The current EDID of %1 could not be backed up (%2). Send anyway?</translation>
    </message>
    <message>
        <source>Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?</source>
        <translation>Display %1 no longer holds the EDID from the list (another display connected?). Send anyway?</translation>
    </message>
    <message>
        <source>Keine Anzeige gelesen — F5 liest die Anzeigen.</source>
        <translation>No display read — F5 reads the displays.</translation>
    </message>
    <message>
        <source>Keine Anzeige gewählt: wählen Sie unter „Ziel-Hardware“ die Anzeige, die die EDID erhalten soll.</source>
        <translation>No display chosen: choose under “Target hardware” the display that is to receive the EDID.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen?</source>
        <translation>Discard changes?</translation>
    </message>
    <message>
        <source>Die Änderungen an Anzeige %1 gehen verloren: nach dem Senden zeigt ihr Eintrag, was die Anzeige enthält.</source>
        <translation>The changes to display %1 will be lost: after sending, its entry shows what the display holds.</translation>
    </message>
    <message>
        <source>Gesichert: %1</source>
        <translation>Backed up: %1</translation>
    </message>
    <message>
        <source>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID.</source>
        <translation>The first %1 bytes have already been written: the display now holds an incomplete EDID.</translation>
    </message>
    <message>
        <source>Von der vorherigen EDID gibt es keine Sicherung.</source>
        <translation>There is no backup of the previous EDID.</translation>
    </message>
    <message>
        <source>Die vorherige EDID liegt in %1.</source>
        <translation>The previous EDID is in %1.</translation>
    </message>
    <message>
        <source>Zum Wiederherstellen: Datei → Sicherungen…, die Sicherung wählen, zurückschreiben.</source>
        <translation>To restore it: File → Backups…, choose the backup, write it back.</translation>
    </message>
</context>
<context>
    <name>timingdescriptor</name>
    <message>
        <source>Pixeltakt %1 MHz über 655,35 MHz: nur als Videoformat (VIC) möglich</source>
        <translation>pixel clock %1 MHz above 655.35 MHz: only possible as a video format (VIC)</translation>
    </message>
    <message>
        <source>Pixeltakt unter 10 kHz</source>
        <translation>pixel clock below 10 kHz</translation>
    </message>
    <message>
        <source>Zeilensprung mit ungerader Zeilenzahl %1</source>
        <translation>interlaced with an odd number of lines, %1</translation>
    </message>
    <message>
        <source>Horizontale Pixel</source>
        <translation>horizontal pixels</translation>
    </message>
    <message>
        <source>Horizontale Austastung</source>
        <translation>horizontal blanking</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter</source>
        <translation>horizontal front porch</translation>
    </message>
    <message>
        <source>Horizontaler Sync</source>
        <translation>horizontal sync</translation>
    </message>
    <message>
        <source>Horizontale hintere Schwarzschulter</source>
        <translation>horizontal back porch</translation>
    </message>
    <message>
        <source>Vertikale Zeilen</source>
        <translation>vertical lines</translation>
    </message>
    <message>
        <source>Vertikale Austastung</source>
        <translation>vertical blanking</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter</source>
        <translation>vertical front porch</translation>
    </message>
    <message>
        <source>Vertikaler Sync</source>
        <translation>vertical sync</translation>
    </message>
    <message>
        <source>Vertikale hintere Schwarzschulter</source>
        <translation>vertical back porch</translation>
    </message>
    <message>
        <source>Bildbreite (mm)</source>
        <translation>image width (mm)</translation>
    </message>
    <message>
        <source>Bildhöhe (mm)</source>
        <translation>image height (mm)</translation>
    </message>
    <message>
        <source>%1: %2 ist negativ</source>
        <translation>%1: %2 is negative</translation>
    </message>
    <message>
        <source>%1: %2 passt nicht in %3 Bit (höchstens %4)</source>
        <translation>%1: %2 does not fit in %3 bits (at most %4)</translation>
    </message>
    <message>
        <source>Keine sichtbaren Pixel oder Zeilen</source>
        <translation>no addressable pixels or lines</translation>
    </message>
</context>
<context>
    <name>timingdialog</name>
    <message>
        <source>Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Breite (Pixel)</source>
        <translation>Width (pixels)</translation>
    </message>
    <message>
        <source>Höhe (Zeilen)</source>
        <translation>Height (lines)</translation>
    </message>
    <message>
        <source>Bildwiederholrate (Hz)</source>
        <translation>Refresh rate (Hz)</translation>
    </message>
    <message>
        <source>Horizontale Austastung (80 bis 200 Pixel)</source>
        <translation>Horizontal blanking (80 to 200 pixels)</translation>
    </message>
    <message>
        <source>DMT-ID</source>
        <translation>DMT ID</translation>
    </message>
    <message>
        <source>VIC</source>
        <translation>VIC</translation>
    </message>
    <message>
        <source>Pixeltakt (MHz)</source>
        <translation>Pixel clock (MHz)</translation>
    </message>
    <message>
        <source>Horizontale Austastung (Pixel)</source>
        <translation>Horizontal blanking (pixels)</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter (Pixel)</source>
        <translation>Horizontal front porch (pixels)</translation>
    </message>
    <message>
        <source>Horizontaler Sync (Pixel)</source>
        <translation>Horizontal sync (pixels)</translation>
    </message>
    <message>
        <source>Vertikale Austastung (Zeilen je Halbbild)</source>
        <translation>Vertical blanking (lines per field)</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter (Zeilen)</source>
        <translation>Vertical front porch (lines)</translation>
    </message>
    <message>
        <source>Vertikaler Sync (Zeilen)</source>
        <translation>Vertical sync (lines)</translation>
    </message>
    <message>
        <source>Pixeltakt</source>
        <translation>Pixel clock</translation>
    </message>
    <message>
        <source>Im Deskriptor</source>
        <translation>In the descriptor</translation>
    </message>
    <message>
        <source>Horizontal (Pixel)</source>
        <translation>Horizontal (pixels)</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Addressable</translation>
    </message>
    <message>
        <source>Vordere Schwarzschulter</source>
        <translation>Front porch</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Hintere Schwarzschulter</source>
        <translation>Back porch</translation>
    </message>
    <message>
        <source>Austastung</source>
        <translation>Blanking</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Sync-Polarität</source>
        <translation>Sync polarity</translation>
    </message>
    <message>
        <source>Abtastung</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Zeilenfrequenz</source>
        <translation>Line rate</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>CVT 1.2 (normale Austastung)</source>
        <translation>CVT 1.2 (normal blanking)</translation>
    </message>
    <message>
        <source>CVT-RB v1 (verkürzte Austastung)</source>
        <translation>CVT-RB v1 (reduced blanking)</translation>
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
        <translation>By hand</translation>
    </message>
    <message>
        <source>Zeilensprung</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Rate × 1000/1001 (z. B. 59,94 statt 60 Hz)</source>
        <translation>Rate × 1000/1001 (e.g. 59.94 instead of 60 Hz)</translation>
    </message>
    <message>
        <source>Früher VSync (in der Mitte der Austastung)</source>
        <translation>Early vsync (in the middle of the blanking)</translation>
    </message>
    <message>
        <source>Sekundäre Kurve</source>
        <translation>Secondary curve</translation>
    </message>
    <message>
        <source>Nach DMT-ID statt nach Größe und Rate</source>
        <translation>By DMT ID instead of size and rate</translation>
    </message>
    <message>
        <source>Horizontaler Sync positiv</source>
        <translation>Horizontal sync positive</translation>
    </message>
    <message>
        <source>Vertikaler Sync positiv</source>
        <translation>Vertical sync positive</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Horizontale Austastung</source>
        <translation>Horizontal blanking</translation>
    </message>
    <message>
        <source>Horizontale vordere Schwarzschulter</source>
        <translation>Horizontal front porch</translation>
    </message>
    <message>
        <source>Horizontaler Sync</source>
        <translation>Horizontal sync</translation>
    </message>
    <message>
        <source>Vertikale Austastung</source>
        <translation>Vertical blanking</translation>
    </message>
    <message>
        <source>Vertikale vordere Schwarzschulter</source>
        <translation>Vertical front porch</translation>
    </message>
    <message>
        <source>Vertikaler Sync</source>
        <translation>Vertical sync</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Vordere Schwarzschulter und Sync füllen die horizontale Austastung: keine hintere Schwarzschulter.</source>
        <translation>Front porch and sync fill the horizontal blanking: no back porch.</translation>
    </message>
    <message>
        <source>Vordere Schwarzschulter und Sync füllen die vertikale Austastung: keine hintere Schwarzschulter.</source>
        <translation>Front porch and sync fill the vertical blanking: no back porch.</translation>
    </message>
    <message>
        <source>%1 ergibt für diese Angaben kein Timing.</source>
        <translation>%1 gives no timing for these values.</translation>
    </message>
    <message>
        <source>DMT-ID %1 ist nicht vergeben.</source>
        <translation>DMT ID %1 is not assigned.</translation>
    </message>
    <message>
        <source>Die DMT-Liste hat kein Timing %1.</source>
        <translation>The DMT list has no timing %1.</translation>
    </message>
    <message>
        <source>VIC %1 ist reserviert.</source>
        <translation>VIC %1 is reserved.</translation>
    </message>
    <message>
        <source>reserviert</source>
        <translation>reserved</translation>
    </message>
    <message>
        <source>Vertikal (Zeilen, Austastung je Halbbild)</source>
        <translation>Vertical (lines, blanking per field)</translation>
    </message>
    <message>
        <source>Vertikal (Zeilen)</source>
        <translation>Vertical (lines)</translation>
    </message>
    <message>
        <source>Halbbildfrequenz</source>
        <translation>Field rate</translation>
    </message>
    <message>
        <source>Bildfrequenz</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>positiv</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>negativ</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>progressiv</source>
        <translation>progressive</translation>
    </message>
</context>
<context>
    <name>velquin</name>
    <message>
        <source>Öffne existierende EDID Information</source>
        <translation>Open existing EDID information</translation>
    </message>
    <message>
        <source>EDID Files (*.bin)</source>
        <translation>EDID Files (*.bin)</translation>
    </message>
    <message>
        <source>%1 konnte zum Lesen nicht geöffnet werden.</source>
        <translation>%1 could not be opened for reading.</translation>
    </message>
    <message>
        <source>Entweder ist kein lesender Zugriff auf die Datei erlaubt, oder im Dateipfad befinden sich ungültige Zeichen.</source>
        <translation>Either reading the file is not permitted, or the file path holds invalid characters.</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <source>Entweder beinhaltet die Datei keine EDID Information, oder es handelt sich um ein Formatierungsproblem.</source>
        <translation>Either the file holds no EDID information, or its format is not as expected.</translation>
    </message>
    <message>
        <source>Datei : %1</source>
        <translation>File : %1</translation>
    </message>
    <message>
        <source>Einlesen abgebrochen</source>
        <translation>Loading cancelled</translation>
    </message>
    <message>
        <source>EDID eingelesen</source>
        <translation>EDID loaded</translation>
    </message>
    <message>
        <source>Speichere aktuelle EDID Information</source>
        <translation>Save current EDID information</translation>
    </message>
    <message>
        <source>EDID File (*.bin);;EDID Report (*.txt)</source>
        <translation>EDID File (*.bin);;EDID Report (*.txt)</translation>
    </message>
    <message>
        <source>%1 konnte zum Schreiben nicht geöffnet werden.</source>
        <translation>%1 could not be opened for writing.</translation>
    </message>
    <message>
        <source>Möglicherweise ist kein schreibender Zugriff auf die Datei erlaubt.</source>
        <translation>Writing to the file may not be permitted.</translation>
    </message>
    <message>
        <source>Speichern abgebrochen</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>Datei gespeichert</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).</source>
        <translation>The file could not be opened (only .bin files can be read).</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geöffnet werden (nur .bin Dateien lesbar).</source>
        <translation>One file could not be opened (only .bin files can be read).</translation>
    </message>
    <message>
        <source>Mehrere Dateien konnten nicht geöffnet werden (nur .bin Dateien lesbar).</source>
        <translation>Several files could not be opened (only .bin files can be read).</translation>
    </message>
    <message>
        <source>Es können nur .bin Dateien geöffnet werden.</source>
        <translation>Only .bin files can be opened.</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Sprache geändert.</source>
        <translation>Language changed.</translation>
    </message>
    <message>
        <source>Monitore</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>Rohdaten</source>
        <translation>Raw data</translation>
    </message>
    <message>
        <source>Erweiterte Optionen</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liste erweitern</source>
        <translation>Expand list</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>EDID senden</source>
        <translation>Send EDID</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Läd den Inhalt einer EDID .bin Datei in das Listenfeld</source>
        <translation>Loads the content of an EDID .bin file into the list</translation>
    </message>
    <message>
        <source>Maximiert bzw. minimiert die gesamte Baumstruktur</source>
        <translation>Expands or collapses the whole tree</translation>
    </message>
    <message>
        <source>Speichert die aktuelle EDID Information als .txt, oder als .bin Datei ab</source>
        <translation>Saves the current EDID information as a .txt or a .bin file</translation>
    </message>
    <message>
        <source>Sendet die aktuelle EDID Information an einen, oder an mehrere angeschlossene Monitore</source>
        <translation>Sends the current EDID information to one or more connected monitors</translation>
    </message>
    <message>
        <source>Über Velquin Writer</source>
        <translation>About Velquin Writer</translation>
    </message>
    <message>
        <source>Beendet die Anwendung</source>
        <translation>Quits the application</translation>
    </message>
    <message>
        <source>Checksumstatus der EDID</source>
        <translation>Checksum state of the EDID</translation>
    </message>
    <message>
        <source>Checksumstatus der Erweiterung</source>
        <translation>Checksum state of the extension</translation>
    </message>
    <message>
        <source>Erlaubt Änderungen der EDID Rohdaten</source>
        <translation>Allows changes to the EDID raw data</translation>
    </message>
    <message>
        <source>Bereinigt und aktualisiert die Monitorliste</source>
        <translation>Clears and refreshes the monitor list</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Erweiterungsblock löschen</source>
        <translation>Remove extension block</translation>
    </message>
    <message>
        <source>Entfernt den Erweiterungsblock</source>
        <translation>Removes the extension block</translation>
    </message>
    <message>
        <source>Extender-Anpassung der EDID Information</source>
        <translation>Adapt the EDID information to the extender</translation>
    </message>
    <message>
        <source>Passt die EDID Information an die unterstützten Modi des Extenders an</source>
        <translation>Adapts the EDID information to the modes the extender supports</translation>
    </message>
    <message>
        <source>EDID anpassen</source>
        <translation>Adapt EDID</translation>
    </message>
    <message>
        <source>Anzeige %1 : </source>
        <translation>Display %1 : </translation>
    </message>
    <message>
        <source>Maximal unterstützte Monitoranzahl erreicht.</source>
        <translation>Largest supported number of monitors reached.</translation>
    </message>
    <message>
        <source>Es können nur EDID Informationen von bis zu 256 Monitoren aufgenommen werden.</source>
        <translation>EDID information can be read from at most 256 monitors.</translation>
    </message>
    <message>
        <source>Liste aktualisiert.</source>
        <translation>List refreshed.</translation>
    </message>
    <message>
        <source>Block %1 fehlt: mit Nullen aufgefüllt</source>
        <translation>Block %1 missing: padded with zeros</translation>
    </message>
    <message>
        <source>Blöcke %1 bis %2 fehlen: mit Nullen aufgefüllt</source>
        <translation>Blocks %1 to %2 missing: padded with zeros</translation>
    </message>
    <message>
        <source>%1 Bytes hinter der EDID nicht übernommen</source>
        <translation>%1 bytes after the EDID not taken</translation>
    </message>
    <message>
        <source>Anzeige %1: Block %2 und folgende nicht lesbar, mit Nullen aufgefüllt.</source>
        <translation>Display %1: block %2 and beyond not readable, padded with zeros.</translation>
    </message>
    <message>
        <source>Nur die angegebenen Blöcke übernommen: %1.</source>
        <translation>Only the declared blocks taken: %1.</translation>
    </message>
    <message>
        <source>Block %1 fehlt: die Quelle enthielt ihn nicht, an seiner Stelle stehen Nullen. Trotzdem senden?</source>
        <translation>Block %1 is missing: the source did not hold it, zeros stand in its place. Send anyway?</translation>
    </message>
    <message>
        <source>Diese EDID hat %1 Blöcke. Die Blöcke 2 bis %2 kann dieses Programm nicht über DDC in eine Anzeige schreiben; es schreibt keine gekürzte EDID.</source>
        <translation>This EDID has %1 blocks. This program cannot write blocks 2 to %2 into a display over DDC; it writes no shortened EDID.</translation>
    </message>
    <message>
        <source>Soll das System diese EDID stattdessen für eine Anzeige verwenden (ohne deren EEPROM zu beschreiben)?</source>
        <translation>Should the system use this EDID for a display instead (without writing its EEPROM)?</translation>
    </message>
    <message>
        <source>Lesen der EDID Information abgebrochen.</source>
        <translation>Reading the EDID information cancelled.</translation>
    </message>
    <message>
        <source>Prüfsumme gültig</source>
        <translation>Checksum valid</translation>
    </message>
    <message>
        <source>Prüfsumme ungültig</source>
        <translation>Checksum invalid</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>not present</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Änderungen verwerfen?</source>
        <translation>Discard changes?</translation>
    </message>
    <message>
        <source>Einige EDID Daten wurden noch nicht gespeichert und gehen verloren.</source>
        <translation>Some EDID data have not been saved yet and will be lost.</translation>
    </message>
    <message>
        <source>Es sind keine Änderungen an der EDID Information nötig.</source>
        <translation>No changes to the EDID information are needed.</translation>
    </message>
    <message>
        <source>EDID Information wurde geändert.</source>
        <translation>The EDID information was changed.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine lesbare EDID Information.</source>
        <translation>The clipboard holds no readable EDID information.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keinen Text.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>Grund: %1.</source>
        <translation>Reason: %1.</translation>
    </message>
    <message>
        <source>Zwischenablage %1</source>
        <translation>Clipboard %1</translation>
    </message>
    <message>
        <source>Nur die ersten %1 von %2 EDIDs übernommen.</source>
        <translation>Only the first %1 of %2 EDIDs taken.</translation>
    </message>
    <message>
        <source>Ein weiterer Teil wurde nicht gelesen: %1.</source>
        <translation>A further part was not read: %1.</translation>
    </message>
    <message>
        <source>Nicht alles aus der Zwischenablage wurde übernommen.</source>
        <translation>Not everything on the clipboard was taken.</translation>
    </message>
    <message>
        <source>EDID in die Zwischenablage kopiert</source>
        <translation>EDID copied to the clipboard</translation>
    </message>
    <message>
        <source>EDID einfügen</source>
        <translation>Paste EDID</translation>
    </message>
    <message>
        <source>EDID kopieren</source>
        <translation>Copy EDID</translation>
    </message>
    <message>
        <source>Fügt jede EDID aus dem Text der Zwischenablage als neuen Eintrag in das Listenfeld ein</source>
        <translation>Adds every EDID in the clipboard&apos;s text to the list as a new entry</translation>
    </message>
    <message>
        <source>Kopiert die aktuelle EDID Information als Hex-Text in die Zwischenablage</source>
        <translation>Copies the current EDID information to the clipboard as hex text</translation>
    </message>
    <message>
        <source>Sicherungen…</source>
        <translation>Backups…</translation>
    </message>
    <message>
        <source>Öffnet eine Sicherung, die vor dem Senden von einer Anzeige gemacht wurde</source>
        <translation>Opens a backup taken from a display before sending</translation>
    </message>
    <message>
        <source>Anzeige %1</source>
        <translation>Display %1</translation>
    </message>
    <message>
        <source>Freie Software, ohne jede Gewährleistung.</source>
        <translation>Free software, without any warranty.</translation>
    </message>
    <message>
        <source>EDID-Werkzeug für Linux</source>
        <translation>EDID tool for Linux</translation>
    </message>
    <message>
        <source>Der Text in der Zwischenablage ist zu lang.</source>
        <translation>The text in the clipboard is too long.</translation>
    </message>
    <message>
        <source>Gelesen werden höchstens %1 Zeichen (%2 MiB).</source>
        <translation>At most %1 characters (%2 MiB) are read.</translation>
    </message>
    <message>
        <source>Als System-EDID verwenden…</source>
        <translation>Use as system EDID…</translation>
    </message>
    <message>
        <source>Lässt das System die aktuelle EDID Information für eine Anzeige verwenden, ohne deren EEPROM zu beschreiben</source>
        <translation>Lets the system use the current EDID information for a display without writing its EEPROM</translation>
    </message>
    <message>
        <source>Anzeige %1 (System) : %2</source>
        <translation>Display %1 (system) : %2</translation>
    </message>
    <message>
        <source>Das System verwendet für Anzeige %1 eine andere EDID, als die Anzeige enthält.</source>
        <translation>The system uses another EDID for display %1 than the display holds.</translation>
    </message>
    <message>
        <source>Dekodiert die CTA-861 Erweiterung nach CTA-861-H statt nach der klassischen Dekodierung</source>
        <translation>Decodes the CTA-861 extension as CTA-861-H defines it instead of the classic decoding</translation>
    </message>
    <message>
        <source>CTA-861-H Dekodierung</source>
        <translation>CTA-861-H decoding</translation>
    </message>
    <message>
        <source>CTA-861-H Dekodierung eingeschaltet.</source>
        <translation>CTA-861-H decoding switched on.</translation>
    </message>
    <message>
        <source>Klassische Dekodierung eingeschaltet.</source>
        <translation>Classic decoding switched on.</translation>
    </message>
    <message>
        <source>%1 ist keine Sicherung von 256 Bytes.</source>
        <translation>%1 is no backup of 256 bytes.</translation>
    </message>
    <message>
        <source>Zurückschreiben?</source>
        <translation>Write back?</translation>
    </message>
    <message>
        <source>An %1 hängt jetzt %2, die Sicherung stammt von %3. Trotzdem dorthin zurückschreiben?</source>
        <translation>%1 now has %2 connected, the backup comes from %3. Write it back there anyway?</translation>
    </message>
    <message>
        <source>einer unbekannten Anzeige</source>
        <translation>an unknown display</translation>
    </message>
    <message>
        <source>Keine angeschlossene Anzeige passt zu der Sicherung %1.</source>
        <translation>No connected display matches the backup %1.</translation>
    </message>
    <message>
        <source>Die Sicherung stammt von %1 an %2.</source>
        <translation>The backup comes from %1 on %2.</translation>
    </message>
    <message>
        <source>einem unbekannten Anschluss</source>
        <translation>an unknown connector</translation>
    </message>
    <message>
        <source>Die Sicherung stammt von %1 an %2; dieselbe Anzeige hängt jetzt als %3 an %4. Dorthin zurückschreiben?</source>
        <translation>The backup comes from %1 on %2; the same display is now connected as %3 on %4. Write it back there?</translation>
    </message>
    <message>
        <source>Sicherung : %1</source>
        <translation>Backup : %1</translation>
    </message>
    <message>
        <source>Anzeige %1 : nicht lesbar</source>
        <translation>Display %1 : not readable</translation>
    </message>
    <message>
        <source>Anzeige %1 konnte nicht gelesen werden: %2.</source>
        <translation>Display %1 could not be read: %2.</translation>
    </message>
    <message>
        <source>Die EDID, die der Kernel für Anzeige %1 verwendet; sie unterscheidet sich von der EEPROM-EDID.</source>
        <translation>The EDID the kernel uses for display %1; it differs from the EDID in the display&apos;s EEPROM.</translation>
    </message>
    <message>
        <source>Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem senden?</source>
        <translation>The EDID has 1 error (Check shows it). Send anyway?</translation>
    </message>
    <message>
        <source>Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem senden?</source>
        <translation>The EDID has %1 errors (Check shows them). Send anyway?</translation>
    </message>
    <message>
        <source>Die EDID hat 1 Fehler (Prüfen zeigt ihn). Trotzdem verwenden?</source>
        <translation>The EDID has 1 error (Check shows it). Use it anyway?</translation>
    </message>
    <message>
        <source>Die EDID hat %1 Fehler (Prüfen zeigt sie). Trotzdem verwenden?</source>
        <translation>The EDID has %1 errors (Check shows them). Use it anyway?</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Listet, was in der aktuellen EDID gegen den Standard verstößt</source>
        <translation>Lists what breaks the standard in the current EDID</translation>
    </message>
    <message>
        <source>Ergebnis der Prüfung der EDID; „Prüfen“ listet die Befunde</source>
        <translation>Result of the EDID&apos;s check; “Check” lists the findings</translation>
    </message>
    <message>
        <source>Alle Änderungen verwerfen</source>
        <translation>Discard all changes</translation>
    </message>
    <message>
        <source>Alle Änderungen verworfen.</source>
        <translation>All changes discarded.</translation>
    </message>
    <message>
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>Byte %1: nur zwei Hexadezimalziffern (00 bis FF) möglich.</source>
        <translation>Byte %1: only two hexadecimal digits (00 to FF) possible.</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Alle Änderungen &amp;verwerfen</source>
        <translation>&amp;Discard all changes</translation>
    </message>
    <message>
        <source>Nimmt die letzte Änderung der aktuellen EDID Information zurück</source>
        <translation>Takes back the last change of the current EDID information</translation>
    </message>
    <message>
        <source>Führt die zuletzt zurückgenommene Änderung wieder aus</source>
        <translation>Makes the change taken back last again</translation>
    </message>
    <message>
        <source>Setzt die aktuelle EDID Information auf ihre ursprünglichen Bytes zurück</source>
        <translation>Sets the current EDID information back to its original bytes</translation>
    </message>
</context>
<context>
    <name>audioformats</name>
    <message>
        <source>Die Lautsprecherbelegung hat 24 Bits.</source>
        <translation>The speaker allocation has 24 bits.</translation>
    </message>
</context>
<context>
    <name>ctablocks</name>
    <message>
        <source>Hier liegt keine CTA-861-Erweiterung.</source>
        <translation>There is no CTA-861 extension here.</translation>
    </message>
    <message>
        <source>Eine CTA-861-Erweiterung vor Revision 3 hat keine Datenblöcke.</source>
        <translation>A CTA-861 extension before revision 3 has no data blocks.</translation>
    </message>
    <message>
        <source>Der Versatz der Detailed Timings (Byte 2 der Erweiterung) ist ungültig.</source>
        <translation>The offset of the detailed timings (byte 2 of the extension) is invalid.</translation>
    </message>
    <message>
        <source>Ein Datenblock reicht über den Beginn der Detailed Timings hinaus.</source>
        <translation>A data block runs past the start of the detailed timings.</translation>
    </message>
    <message>
        <source>Ein Datenblock hat 0 bis 31 Bytes Inhalt.</source>
        <translation>A data block holds 0 to 31 bytes.</translation>
    </message>
    <message>
        <source>Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.</source>
        <translation>That does not fit into the 128 bytes of the extension: %1 bytes are missing.</translation>
    </message>
    <message>
        <source>Diesen Datenblock gibt es nicht.</source>
        <translation>There is no such data block.</translation>
    </message>
</context>
<context>
    <name>recipes</name>
    <message>
        <source>Nur 1080p (4K-Formate entfernen)</source>
        <translation>1080p only (remove 4K formats)</translation>
    </message>
    <message>
        <source>Nur Stereo-PCM</source>
        <translation>Stereo PCM only</translation>
    </message>
    <message>
        <source>Ohne HDR</source>
        <translation>Without HDR</translation>
    </message>
    <message>
        <source>Nur RGB</source>
        <translation>RGB only</translation>
    </message>
    <message>
        <source>DVI (ohne Audio)</source>
        <translation>DVI (without audio)</translation>
    </message>
    <message>
        <source>Dieses Rezept gibt es nicht: %1</source>
        <translation>There is no such recipe: %1</translation>
    </message>
</context>
<context>
    <name>videoformats</name>
    <message>
        <source>VIC %1 gibt es nicht.</source>
        <translation>VIC %1 does not exist.</translation>
    </message>
    <message>
        <source>VIC %1 steht zweimal in der Liste.</source>
        <translation>VIC %1 is in the list twice.</translation>
    </message>
    <message>
        <source>Nur VIC 1 bis 64 können als nativ markiert werden.</source>
        <translation>Only VIC 1 to 64 can be marked native.</translation>
    </message>
</context>
<context>
    <name>timingplacement</name>
    <message>
        <source>Im Basisblock ist kein Deskriptor frei.</source>
        <translation>No descriptor of the base block is free.</translation>
    </message>
    <message>
        <source>Das passt nicht in die 128 Bytes der Erweiterung: es fehlen %1 Bytes.</source>
        <translation>That does not fit into the 128 bytes of the extension: %1 bytes are missing.</translation>
    </message>
    <message>
        <source>EDID 1.0 kennt in den Deskriptoren nur Detailed Timings.</source>
        <translation>EDID 1.0 knows only detailed timings in its descriptors.</translation>
    </message>
    <message>
        <source>Ab EDID 1.3 muss der erste Deskriptor ein Detailed Timing sein.</source>
        <translation>From EDID 1.3 on the first descriptor must be a detailed timing.</translation>
    </message>
    <message>
        <source>Hier liegt kein Detailed Timing.</source>
        <translation>There is no detailed timing here.</translation>
    </message>
    <message>
        <source>Dieses Timing lässt sich nicht weiter verschieben.</source>
        <translation>This timing cannot be moved further.</translation>
    </message>
    <message>
        <source>Das Timing (%1 kHz, %2 Hz, %3 MHz) liegt außerhalb der Bereichsgrenzen (%4-%5 kHz, %6-%7 Hz, %8 MHz).</source>
        <translation>The timing (%1 kHz, %2 Hz, %3 MHz) lies outside the range limits (%4-%5 kHz, %6-%7 Hz, %8 MHz).</translation>
    </message>
    <message>
        <source>Die EDID hat keine Bereichsgrenzen.</source>
        <translation>The EDID has no range limits.</translation>
    </message>
    <message>
        <source>Die Bereichsgrenzen können diese Werte nicht aufnehmen.</source>
        <translation>The range limits cannot hold these values.</translation>
    </message>
</context>
</TS>
