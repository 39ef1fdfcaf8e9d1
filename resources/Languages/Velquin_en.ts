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
        <source>    Format Dependent Value	%1	%2,1</source>
        <translation>    Format Dependent Value	%1	%2,1</translation>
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
        <source>  Vendor-Specific Data Block (HDMI Forum)</source>
        <translation>  Vendor-Specific Data Block (HDMI Forum)</translation>
    </message>
    <message>
        <source>  Vendor-Specific Data Block (HDMI)</source>
        <translation>  Vendor-Specific Data Block (HDMI)</translation>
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
        <source>  Vendor-Specific Data Block (AMD)</source>
        <translation>  Vendor-Specific Data Block (AMD)</translation>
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
        <source>  Vendor-Specific Video Data Block (HDR10+)</source>
        <translation>  Vendor-Specific Video Data Block (HDR10+)</translation>
    </message>
    <message>
        <source>  Vendor-Specific Video Data Block (Dolby Vision)</source>
        <translation>  Vendor-Specific Video Data Block (Dolby Vision)</translation>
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
        <source>   Video Format %1	%2	%3,1</source>
        <translation>   Video Format %1	%2	%3,1</translation>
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
        <source>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID. Von der vorherigen EDID gibt es keine Sicherung.</source>
        <translation>The first %1 bytes have already been written: the display now holds an incomplete EDID. There is no backup of the previous EDID.</translation>
    </message>
    <message>
        <source>Die ersten %1 Bytes wurden bereits geschrieben: die Anzeige enthält jetzt eine unvollständige EDID. Die vorherige EDID liegt in %2.</source>
        <translation>The first %1 bytes have already been written: the display now holds an incomplete EDID. The previous EDID is in %2.</translation>
    </message>
    <message>
        <source>Die aktuelle EDID von %1 konnte nicht gesichert werden (%2). Trotzdem senden?</source>
        <translation>The current EDID of %1 could not be backed up (%2). Send anyway?</translation>
    </message>
    <message>
        <source>Anzeige %1 enthält nicht mehr die EDID aus der Liste (andere Anzeige angeschlossen?). Trotzdem senden?</source>
        <translation>Display %1 no longer holds the EDID from the list (another display connected?). Send anyway?</translation>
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
        <source>Nur die ersten 256 Bytes übernommen: %1.</source>
        <translation>Only the first 256 bytes taken: %1.</translation>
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
        <source>Der Ordner der Sicherungen %1 kann nicht angelegt werden.</source>
        <translation>The backups folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Öffne eine Sicherung der EDID einer Anzeige</source>
        <translation>Open a backup of a display&apos;s EDID</translation>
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
</TS>
