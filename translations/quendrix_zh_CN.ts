<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Deployment</name>
    <message>
        <source>Please support quendrix.example with a donation: the site keeps sharing knowledge and free software.</source>
        <translation>请捐助支持 quendrix.example：本站将持续分享知识和免费软件。</translation>
    </message>
</context>
<context>
    <name>ExcelExport</name>
    <message>
        <source>Cexp = %1, %2 → %3</source>
        <translation>Cexp = %1，%2 → %3</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Exporting to Excel…</source>
        <translation>正在导出到 Excel…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>导出到 Excel</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>E-mail : %1   </source>
        <translation>邮箱 : %1   </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Developer :        </source>
        <translation>开发者 :        </translation>
    </message>
    <message>
        <source>Website (网站) : </source>
        <translation>网站 : </translation>
    </message>
    <message>
        <source>QQ : %1</source>
        <translation>QQ号 : %1</translation>
    </message>
    <message>
        <source>Donation (捐助) :    </source>
        <translation>捐助 :    </translation>
    </message>
    <message>
        <source>Version: %1  </source>
        <translation>版本 : %1  </translation>
    </message>
    <message>
        <source>WeChat Subscription (微信订阅号): %1</source>
        <translation>微信订阅号 : %1</translation>
    </message>
    <message>
        <source>扫描二维码关注微信公众号</source>
        <translation>扫描二维码关注微信公众号</translation>
    </message>
    <message>
        <source>欢迎关注：      </source>
        <translation>欢迎关注：      </translation>
    </message>
    <message>
        <source>软件盒子 :    </source>
        <translation>软件盒子 :    </translation>
    </message>
</context>
<context>
    <name>TDonationBox</name>
    <message>
        <source>Donation (捐助)</source>
        <translation>捐助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Donation (捐助) :    </source>
        <translation>捐助 :    </translation>
    </message>
</context>
<context>
    <name>TExportOptionForm</name>
    <message>
        <source>Export Options</source>
        <translation>导出选项</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Same as Plot Panel</source>
        <translation>与绘图区相同</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>数据系列</translation>
    </message>
    <message>
        <source>Line Weight</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Show Maker</source>
        <translation>显示标记</translation>
    </message>
    <message>
        <source>Maker Style</source>
        <translation>标记样式</translation>
    </message>
    <message>
        <source>Maker Size</source>
        <translation>标记大小</translation>
    </message>
    <message>
        <source>Maker Color</source>
        <translation>标记颜色</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Show Axis Title</source>
        <translation>显示坐标轴标题</translation>
    </message>
    <message>
        <source>X Axis Title</source>
        <translation>X 轴标题</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y Axis Title</source>
        <translation>Y 轴标题</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Show Axis Line</source>
        <translation>显示坐标轴线</translation>
    </message>
    <message>
        <source>X Axis Position</source>
        <translation>X 轴位置</translation>
    </message>
    <message>
        <source>Y Axis Position</source>
        <translation>Y 轴位置</translation>
    </message>
    <message>
        <source>Ticklabel Font Size</source>
        <translation>刻度标签字号</translation>
    </message>
    <message>
        <source>Lengend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Show Lengend</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>IncludeInLayout</source>
        <translation>图例计入布局</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Show Graph Title</source>
        <translation>显示图表标题</translation>
    </message>
    <message>
        <source>Graph Title</source>
        <translation>图表标题</translation>
    </message>
    <message>
        <source>Plot Area</source>
        <translation>绘图区</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Show Plot Area Line</source>
        <translation>显示绘图区边框</translation>
    </message>
    <message>
        <source>Export Mode</source>
        <translation>导出方式</translation>
    </message>
    <message>
        <source>Single Output</source>
        <translation>分别输出</translation>
    </message>
    <message>
        <source>Combined Output</source>
        <translation>合并输出</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No export options record is attached to the dialog</source>
        <translation>导出选项对话框没有关联的选项记录</translation>
    </message>
    <message>
        <source>The export uses the settings shown here.</source>
        <translation>导出使用此处显示的设置。</translation>
    </message>
    <message>
        <source>The export uses other settings than those shown here: press Update to use these.</source>
        <translation>导出使用的设置与此处显示的不同：按“更新”即可使用这些设置。</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Donation(捐助)</source>
        <translation>捐助</translation>
    </message>
    <message>
        <source>访问 %1</source>
        <translation>访问 %1</translation>
    </message>
    <message>
        <source>使用帮助 How to use?</source>
        <translation>使用帮助</translation>
    </message>
    <message>
        <source>软件盒子(%1)</source>
        <translation>软件盒子(%1)</translation>
    </message>
    <message>
        <source>单点计算</source>
        <translation>单点计算</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Damping coefficient</source>
        <translation>阻尼系数</translation>
    </message>
    <message>
        <source>Length Unit</source>
        <translation>长度单位</translation>
    </message>
    <message>
        <source>Force Unit</source>
        <translation>力单位</translation>
    </message>
    <message>
        <source>OutPut</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Damping Exponent (Cexp)</source>
        <translation>阻尼指数 (Cexp)</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>参数曲线</source>
        <translation>参数曲线</translation>
    </message>
    <message>
        <source>Damping Exponent  (Cexp)</source>
        <translation>阻尼指数 (Cexp)</translation>
    </message>
    <message>
        <source>Damping coefficients</source>
        <translation>阻尼系数范围</translation>
    </message>
    <message>
        <source>绘制参数曲线</source>
        <translation>绘制参数曲线</translation>
    </message>
    <message>
        <source>  Welcome to my Website :      </source>
        <translation>  欢迎访问我的网站 :      </translation>
    </message>
    <message>
        <source>Single-point damping exponent (Cexp)</source>
        <translation>单点计算的阻尼指数 (Cexp)</translation>
    </message>
    <message>
        <source>Input damping coefficient</source>
        <translation>输入的阻尼系数</translation>
    </message>
    <message>
        <source>Input length unit</source>
        <translation>输入的长度单位</translation>
    </message>
    <message>
        <source>Input force unit</source>
        <translation>输入的力单位</translation>
    </message>
    <message>
        <source>Result: converted damping coefficient</source>
        <translation>结果：转换后的阻尼系数</translation>
    </message>
    <message>
        <source>Output length unit</source>
        <translation>输出的长度单位</translation>
    </message>
    <message>
        <source>Output force unit</source>
        <translation>输出的力单位</translation>
    </message>
    <message>
        <source>Curve damping exponent (Cexp)</source>
        <translation>参数曲线的阻尼指数 (Cexp)</translation>
    </message>
    <message>
        <source>Curve damping coefficient range, start:step:end</source>
        <translation>参数曲线的阻尼系数范围，起点:步长:终点</translation>
    </message>
    <message>
        <source>Curve input length unit</source>
        <translation>参数曲线输入的长度单位</translation>
    </message>
    <message>
        <source>Curve input force unit</source>
        <translation>参数曲线输入的力单位</translation>
    </message>
    <message>
        <source>Curve output length unit</source>
        <translation>参数曲线输出的长度单位</translation>
    </message>
    <message>
        <source>Curve output force unit</source>
        <translation>参数曲线输出的力单位</translation>
    </message>
    <message>
        <source>Single-point conversion</source>
        <translation>单点计算：一个阻尼系数的单位转换</translation>
    </message>
    <message>
        <source>Parameter curve</source>
        <translation>参数曲线：一组阻尼系数转换后绘成曲线</translation>
    </message>
    <message>
        <source>Plot parameter curve</source>
        <translation>绘制参数曲线</translation>
    </message>
    <message>
        <source>Parameter curve chart</source>
        <translation>参数曲线图</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>在网页浏览器中打开主页</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>TXT(*txt)</source>
        <translation>文本文件(*txt)</translation>
    </message>
    <message>
        <source>Excel 97-2003 工作簿(*.xls)</source>
        <translation>Excel 97-2003 工作簿(*.xls)</translation>
    </message>
    <message>
        <source>Word 97-2003 工作簿(*.doc)</source>
        <translation>Word 97-2003 文档(*.doc)</translation>
    </message>
    <message>
        <source>Export to Excel…</source>
        <translation>导出到 Excel…</translation>
    </message>
    <message>
        <source>Export options…</source>
        <translation>导出选项…</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel 工作簿 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>导出到 Excel</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>A combined workbook holds at most %1 curves and %2 points, so the oldest were left out: %3</source>
        <translation>合并的工作簿最多容纳 %1 条曲线和 %2 个点，因此最早的曲线未写入：%3</translation>
    </message>
    <message>
        <source>This export uses the settings last applied with Update, not those the Export Options dialog shows.</source>
        <translation>此次导出使用的是上次按“更新”应用的设置，而不是“导出选项”对话框中显示的设置。</translation>
    </message>
</context>
<context>
    <name>quendrix::ChartExport</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>quendrix::ChartView</name>
    <message>
        <source>The only point is INF, not drawn</source>
        <translation>唯一的点为 INF，未绘制</translation>
    </message>
    <message>
        <source>The only point is -INF, not drawn</source>
        <translation>唯一的点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>All %1 points are INF, not drawn</source>
        <translation>全部 %1 个点均为 INF，未绘制</translation>
    </message>
    <message>
        <source>All %1 points are -INF, not drawn</source>
        <translation>全部 %1 个点均为 -INF，未绘制</translation>
    </message>
    <message>
        <source>All %1 points are INF or -INF (%2 INF, %3 -INF), not drawn</source>
        <translation>全部 %1 个点均为 INF 或 -INF（%2 个 INF，%3 个 -INF），未绘制</translation>
    </message>
    <message>
        <source>%1 point is INF, not drawn</source>
        <translation>%1 个点为 INF，未绘制</translation>
    </message>
    <message>
        <source>%1 points are INF, not drawn</source>
        <translation>%1 个点为 INF，未绘制</translation>
    </message>
    <message>
        <source>%1 point is -INF, not drawn</source>
        <translation>%1 个点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>%1 points are -INF, not drawn</source>
        <translation>%1 个点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>%1 point is INF and %2 is -INF, not drawn</source>
        <translation>%1 个点为 INF，%2 个点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>%1 point is INF and %2 are -INF, not drawn</source>
        <translation>%1 个点为 INF，%2 个点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>%1 points are INF and %2 is -INF, not drawn</source>
        <translation>%1 个点为 INF，%2 个点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>%1 points are INF and %2 are -INF, not drawn</source>
        <translation>%1 个点为 INF，%2 个点为 -INF，未绘制</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>X AXIS</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y AXIS</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>%1 (%2) from %3 to %4.</source>
        <translation>%1 (%2) 从 %3 到 %4。</translation>
    </message>
    <message>
        <source>No points. x: %1, y: %2.</source>
        <translation>没有数据点。x：%1，y：%2。</translation>
    </message>
    <message>
        <source>1 point. </source>
        <translation>1 个点。</translation>
    </message>
    <message>
        <source>%1 points. </source>
        <translation>%1 个点。</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>x (%1): no finite value.</source>
        <translation>x (%1)：没有有限值。</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>y (%1): no finite value.</source>
        <translation>y (%1)：没有有限值。</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>复制数据</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>保存数据…</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>保存图像…</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>curve.csv</source>
        <translation>曲线.csv</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>curve.png</source>
        <translation>曲线.png</translation>
    </message>
    <message>
        <source>x = %1
y = %2</source>
        <translation>x = %1
y = %2</translation>
    </message>
    <message>
        <source>Series: %1. </source>
        <translation>系列：%1。</translation>
    </message>
</context>
<context>
    <name>quendrix::Engine</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; 不是有效的数值</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; 不是有效的整数</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮点运算溢出</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>无效的浮点运算</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点运算除以零</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>列表索引越界 (%1)</translation>
    </message>
    <message>
        <source>The range start:step:end would give more than %1 points; choose a larger step or a shorter range</source>
        <translation>范围 起点:步长:终点 将得到超过 %1 个点；请选择更大的步长或更短的范围</translation>
    </message>
    <message>
        <source>The range start:step:end never reaches its end: its step must be greater than 0; a curve has at most %1 points</source>
        <translation>范围 起点:步长:终点 永远到不了终点：步长必须大于 0；一条曲线最多 %1 个点</translation>
    </message>
    <message>
        <source>Length unit index out of range (%1)</source>
        <translation>长度单位索引超出范围 (%1)</translation>
    </message>
    <message>
        <source>Force unit index out of range (%1)</source>
        <translation>力单位索引超出范围 (%1)</translation>
    </message>
</context>
<context>
    <name>quendrix::ErrorReport</name>
    <message>
        <source>

The text between the quotes has %1 characters; the whole message is under Show Details.</source>
        <translation>

引号之间的文本共 %1 个字符；完整的消息见“显示详情...”。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message with the report&apos;s full stop</comment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>quendrix::FieldLimit</name>
    <message>
        <source>A field holds at most 32767 characters: the text beyond them was not taken</source>
        <translation>输入框最多容纳 32767 个字符：超出的文本未被接受</translation>
    </message>
</context>
<context>
    <name>quendrix::FullPrecisionField</name>
    <message>
        <source>Copy full precision</source>
        <translation>复制全精度数值</translation>
    </message>
</context>
<context>
    <name>quendrix::Pictures</name>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>无法加载图片 %1</translation>
    </message>
</context>
</TS>
