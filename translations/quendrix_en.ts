<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Deployment</name>
    <message>
        <source>Please support quendrix.example with a donation: the site keeps sharing knowledge and free software.</source>
        <translation>Please support quendrix.example with a donation: the site keeps sharing knowledge and free software.</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Cexp = %1, %2 → %3</source>
        <translation>Cexp = %1, %2 → %3</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Exporting to Excel…</source>
        <translation>Exporting to Excel…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>E-mail : %1   </source>
        <translation>E-mail: %1   </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Developer :        </source>
        <translation>Developer:        </translation>
    </message>
    <message>
        <source>Website (网站) : </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>QQ : %1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Donation (捐助) :    </source>
        <translation>Donation:    </translation>
    </message>
    <message>
        <source>Version: %1  </source>
        <translation>Version: %1  </translation>
    </message>
    <message>
        <source>WeChat Subscription (微信订阅号): %1</source>
        <translation>WeChat account: %1</translation>
    </message>
    <message>
        <source>扫描二维码关注微信公众号</source>
        <translation>Scan the QR code to follow the WeChat account</translation>
    </message>
    <message>
        <source>欢迎关注：      </source>
        <translation>Follow us:      </translation>
    </message>
    <message>
        <source>软件盒子 :    </source>
        <translation>Software:    </translation>
    </message>
</context>
<context>
    <name>TDonationBox</name>
    <message>
        <source>Donation (捐助)</source>
        <translation>Donation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Donation (捐助) :    </source>
        <translation>Donation:    </translation>
    </message>
</context>
<context>
    <name>TExportOptionForm</name>
    <message>
        <source>Export Options</source>
        <translation>Export options</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Same as Plot Panel</source>
        <translation>Same as plot panel</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Line Weight</source>
        <translation>Line weight</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Line color</translation>
    </message>
    <message>
        <source>Show Maker</source>
        <translation>Show markers</translation>
    </message>
    <message>
        <source>Maker Style</source>
        <translation>Marker style</translation>
    </message>
    <message>
        <source>Maker Size</source>
        <translation>Marker size</translation>
    </message>
    <message>
        <source>Maker Color</source>
        <translation>Marker color</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Show Axis Title</source>
        <translation>Show axis titles</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>X axis title</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y Axis Title</source>
        <translation>Y axis title</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Show Axis Line</source>
        <translation>Show axis lines</translation>
    </message>
    <message>
        <source>X Axis Position</source>
        <translation>X axis position</translation>
    </message>
    <message>
        <source>Y Axis Position</source>
        <translation>Y axis position</translation>
    </message>
    <message>
        <source>Ticklabel Font Size</source>
        <translation>Tick label size</translation>
    </message>
    <message>
        <source>Lengend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Show Lengend</source>
        <translation>Show legend</translation>
    </message>
    <message>
        <source>IncludeInLayout</source>
        <translation>Include in layout</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Show Graph Title</source>
        <translation>Show chart title</translation>
    </message>
    <message>
        <source>Graph Title</source>
        <translation>Chart title</translation>
    </message>
    <message>
        <source>Plot Area</source>
        <translation>Plot area</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Show Plot Area Line</source>
        <translation>Show plot area border</translation>
    </message>
    <message>
        <source>Export Mode</source>
        <translation>Export mode</translation>
    </message>
    <message>
        <source>Single Output</source>
        <translation>Single output</translation>
    </message>
    <message>
        <source>Combined Output</source>
        <translation>Combined output</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No export options record is attached to the dialog</source>
        <translation>No export options record is attached to the dialog</translation>
    </message>
    <message>
        <source>The export uses the settings shown here.</source>
        <translation>The export uses the settings shown here.</translation>
    </message>
    <message>
        <source>The export uses other settings than those shown here: press Update to use these.</source>
        <translation>The export uses other settings than those shown here: press Update to use these.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Donation(捐助)</source>
        <translation>Donation</translation>
    </message>
    <message>
        <source>访问 %1</source>
        <translation>Visit %1</translation>
    </message>
    <message>
        <source>使用帮助 How to use?</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>软件盒子(%1)</source>
        <translation>Software (%1)</translation>
    </message>
    <message>
        <source>单点计算</source>
        <translation>Single-point conversion</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Damping coefficient</source>
        <translation>Damping coefficient</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>Length unit</translation>
    </message>
    <message>
        <source>Force Unit</source>
        <translation>Force unit</translation>
    </message>
    <message>
        <source>OutPut</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Damping Exponent (Cexp)</source>
        <translation>Damping exponent (Cexp)</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>参数曲线</source>
        <translation>Parameter curve</translation>
    </message>
    <message>
        <source>Damping Exponent  (Cexp)</source>
        <translation>Damping exponent (Cexp)</translation>
    </message>
    <message>
        <source>Damping coefficients</source>
        <translation>Damping coefficients</translation>
    </message>
    <message>
        <source>绘制参数曲线</source>
        <translation>Draw parameter curve</translation>
    </message>
    <message>
        <source>  Welcome to my Website :      </source>
        <translation>  Welcome to my website:      </translation>
    </message>
    <message>
        <source>Single-point damping exponent (Cexp)</source>
        <translation>Single-point damping exponent (Cexp)</translation>
    </message>
    <message>
        <source>Input damping coefficient</source>
        <translation>Input damping coefficient</translation>
    </message>
    <message>
        <source>Input length unit</source>
        <translation>Input length unit</translation>
    </message>
    <message>
        <source>Input force unit</source>
        <translation>Input force unit</translation>
    </message>
    <message>
        <source>Result: converted damping coefficient</source>
        <translation>Result: converted damping coefficient</translation>
    </message>
    <message>
        <source>Output length unit</source>
        <translation>Output length unit</translation>
    </message>
    <message>
        <source>Output force unit</source>
        <translation>Output force unit</translation>
    </message>
    <message>
        <source>Curve damping exponent (Cexp)</source>
        <translation>Curve damping exponent (Cexp)</translation>
    </message>
    <message>
        <source>Curve damping coefficient range, start:step:end</source>
        <translation>Curve damping coefficient range, start:step:end</translation>
    </message>
    <message>
        <source>Curve input length unit</source>
        <translation>Curve input length unit</translation>
    </message>
    <message>
        <source>Curve input force unit</source>
        <translation>Curve input force unit</translation>
    </message>
    <message>
        <source>Curve output length unit</source>
        <translation>Curve output length unit</translation>
    </message>
    <message>
        <source>Curve output force unit</source>
        <translation>Curve output force unit</translation>
    </message>
    <message>
        <source>Single-point conversion</source>
        <translation>Single-point conversion</translation>
    </message>
    <message>
        <source>Parameter curve</source>
        <translation>Parameter curve</translation>
    </message>
    <message>
        <source>Plot parameter curve</source>
        <translation>Draw parameter curve</translation>
    </message>
    <message>
        <source>Parameter curve chart</source>
        <translation>Parameter curve chart</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Opens the home page in the web browser</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV files</translation>
    </message>
    <message>
        <source>TXT(*txt)</source>
        <translation>Text files (*txt)</translation>
    </message>
    <message>
        <source>Excel 97-2003 工作簿(*.xls)</source>
        <translation>Excel 97-2003 workbooks (*.xls)</translation>
    </message>
    <message>
        <source>Word 97-2003 工作簿(*.doc)</source>
        <translation>Word 97-2003 documents (*.doc)</translation>
    </message>
    <message>
        <source>Export to Excel…</source>
        <translation>Export to Excel…</translation>
    </message>
    <message>
        <source>Export options…</source>
        <translation>Export options…</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>A combined workbook holds at most %1 curves and %2 points, so the oldest were left out: %3</source>
        <translation>A combined workbook holds at most %1 curves and %2 points, so the oldest were left out: %3</translation>
    </message>
    <message>
        <source>This export uses the settings last applied with Update, not those the Export Options dialog shows.</source>
        <translation>This export uses the settings last applied with Update, not those the Export options dialog shows.</translation>
    </message>
</context>
<context>
    <name>quendrix::ChartExport</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>quendrix::ChartView</name>
    <message>
        <source>The only point is INF, not drawn</source>
        <translation>The only point is INF, not drawn</translation>
    </message>
    <message>
        <source>The only point is -INF, not drawn</source>
        <translation>The only point is -INF, not drawn</translation>
    </message>
    <message>
        <source>All %1 points are INF, not drawn</source>
        <translation>All %1 points are INF, not drawn</translation>
    </message>
    <message>
        <source>All %1 points are -INF, not drawn</source>
        <translation>All %1 points are -INF, not drawn</translation>
    </message>
    <message>
        <source>All %1 points are INF or -INF (%2 INF, %3 -INF), not drawn</source>
        <translation>All %1 points are INF or -INF (%2 INF, %3 -INF), not drawn</translation>
    </message>
    <message>
        <source>%1 point is INF, not drawn</source>
        <translation>%1 point is INF, not drawn</translation>
    </message>
    <message>
        <source>%1 points are INF, not drawn</source>
        <translation>%1 points are INF, not drawn</translation>
    </message>
    <message>
        <source>%1 point is -INF, not drawn</source>
        <translation>%1 point is -INF, not drawn</translation>
    </message>
    <message>
        <source>%1 points are -INF, not drawn</source>
        <translation>%1 points are -INF, not drawn</translation>
    </message>
    <message>
        <source>%1 point is INF and %2 is -INF, not drawn</source>
        <translation>%1 point is INF and %2 is -INF, not drawn</translation>
    </message>
    <message>
        <source>%1 point is INF and %2 are -INF, not drawn</source>
        <translation>%1 point is INF and %2 are -INF, not drawn</translation>
    </message>
    <message>
        <source>%1 points are INF and %2 is -INF, not drawn</source>
        <translation>%1 points are INF and %2 is -INF, not drawn</translation>
    </message>
    <message>
        <source>%1 points are INF and %2 are -INF, not drawn</source>
        <translation>%1 points are INF and %2 are -INF, not drawn</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>X AXIS</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y AXIS</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>%1 (%2) from %3 to %4.</source>
        <translation>%1 (%2) from %3 to %4.</translation>
    </message>
    <message>
        <source>No points. x: %1, y: %2.</source>
        <translation>No points. x: %1, y: %2.</translation>
    </message>
    <message>
        <source>1 point. </source>
        <translation>1 point. </translation>
    </message>
    <message>
        <source>%1 points. </source>
        <translation>%1 points. </translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>x (%1): no finite value.</source>
        <translation>x (%1): no finite value.</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>y (%1): no finite value.</source>
        <translation>y (%1): no finite value.</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>curve.csv</source>
        <translation>curve.csv</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>curve.png</source>
        <translation>curve.png</translation>
    </message>
    <message>
        <source>x = %1
y = %2</source>
        <translation>x = %1
y = %2</translation>
    </message>
    <message>
        <source>Series: %1. </source>
        <translation>Series: %1. </translation>
    </message>
</context>
<context>
    <name>quendrix::Engine</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>The range start:step:end would give more than %1 points; choose a larger step or a shorter range</source>
        <translation>The range start:step:end would give more than %1 points; choose a larger step or a shorter range</translation>
    </message>
    <message>
        <source>The range start:step:end never reaches its end: its step must be greater than 0; a curve has at most %1 points</source>
        <translation>The range start:step:end never reaches its end: its step must be greater than 0; a curve has at most %1 points</translation>
    </message>
    <message>
        <source>Length unit index out of range (%1)</source>
        <translation>Length unit index out of range (%1)</translation>
    </message>
    <message>
        <source>Force unit index out of range (%1)</source>
        <translation>Force unit index out of range (%1)</translation>
    </message>
</context>
<context>
    <name>quendrix::ErrorReport</name>
    <message>
        <source>

The text between the quotes has %1 characters; the whole message is under Show Details.</source>
        <translation>

The text between the quotes has %1 characters; the whole message is under Show Details.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message with the report&apos;s full stop</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>quendrix::FieldLimit</name>
    <message>
        <source>A field holds at most 32767 characters: the text beyond them was not taken</source>
        <translation>A field holds at most 32767 characters: the text beyond them was not taken</translation>
    </message>
</context>
<context>
    <name>quendrix::FullPrecisionField</name>
    <message>
        <source>Copy full precision</source>
        <translation>Copy full precision</translation>
    </message>
</context>
<context>
    <name>quendrix::Pictures</name>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>Cannot load the picture %1</translation>
    </message>
</context>
</TS>
