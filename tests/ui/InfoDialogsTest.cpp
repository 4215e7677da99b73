// SPDX-License-Identifier: GPL-3.0-or-later
// The About and donation dialogs: their design, pictures and links, and how
// they are built, shown modally, freed and their slots emptied.
#include "About.h"
#include "Deployment.h"
#include "Designer.h"
#include "DonationForm.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "LinkTestSupport.h"
#include "ModalDialog.h"
#include "Pictures.h"
#include "Placement.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "WebLinks.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << "QSize(" << s.width() << " x " << s.height() << ')';
}
QT_END_NAMESPACE

namespace {

using namespace quendrix;
using quendrix::test::ErrorCapture;
using quendrix::test::PageRecorder;

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Purple(128, 0, 128);

// Replaces the modal runner for the life of the object.
class RunnerOverride {
public:
    // Installs the given runner and keeps the one that setModalRunner hands back, so the
    // destructor puts that earlier runner back even when an assertion leaves the test early.
    // Copying is deleted so the restore happens exactly once.
    explicit RunnerOverride(ModalRunner runner) : previous_(setModalRunner(std::move(runner))) {}
    ~RunnerOverride() { setModalRunner(std::move(previous_)); }
    RunnerOverride(const RunnerOverride&) = delete;
    RunnerOverride& operator=(const RunnerOverride&) = delete;

private:
    ModalRunner previous_;
};

// -- design ---------------------------------------------------------------

struct LabelDesign {
    // The expected state of one label: the widget itself, its object name, position, text, font
    // pixel size, text colour and whether it wraps.
    QLabel* label;
    const char* name;
    QPoint place;
    QString text;
    int pixelSize;
    QColor color;
    bool wrapping;
};

// Checks each label against its design row. Every label must be bold, non-underlined MS Sans Serif
// plain text that takes no focus and has no tooltip; SCOPED_TRACE tags each failure with the
// label's name.
void expectLabels(const std::vector<LabelDesign>& labels) {
    for (const LabelDesign& d : labels) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.label->objectName(), d.name);
        EXPECT_EQ(d.label->pos(), d.place);
        EXPECT_EQ(d.label->text(), d.text);
        EXPECT_EQ(d.label->font().family(), "MS Sans Serif");
        EXPECT_EQ(d.label->font().pixelSize(), d.pixelSize);
        EXPECT_TRUE(d.label->font().bold());
        EXPECT_FALSE(d.label->font().underline());
        EXPECT_EQ(fontColor(d.label), d.color);
        // A blank text paints no pixels, so the drawn-colour check is skipped for blank labels;
        // ProductName, whose text is empty, is one of them.
        if (!d.text.trimmed().isEmpty()) {
            EXPECT_TRUE(test::drawnIn(d.label, d.color));
        }
        EXPECT_EQ(d.label->wordWrap(), d.wrapping);
        EXPECT_EQ(d.label->textFormat(), Qt::PlainText);
        EXPECT_EQ(d.label->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(d.label->toolTip().isEmpty());
    }
}

TEST(AboutBoxDesign, WindowPanelAndButton) {
    TAboutBox box(nullptr);
    EXPECT_EQ(box.windowTitle(), "About");
    // Size, minimum and maximum are all 827 x 606, which fixes the window size; the size grip is
    // off to match.
    EXPECT_EQ(box.size(), QSize(827, 606));
    EXPECT_EQ(box.minimumSize(), QSize(827, 606));
    EXPECT_EQ(box.maximumSize(), QSize(827, 606));
    EXPECT_FALSE(box.isSizeGripEnabled());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(box.font().family(), "MS Sans Serif");
    EXPECT_EQ(box.font().pixelSize(), 11);
    EXPECT_FALSE(box.font().bold());

    // The panel is a direct child of the dialog, and the OK button sits below it: the panel ends
    // at y 8 + 561 = 569 and the button starts at 575.
    EXPECT_EQ(box.Panel1->parentWidget(), &box);
    EXPECT_EQ(box.Panel1->geometry(), QRect(10, 8, 809, 561));
    // Lowered outer bevel around a raised inner one, a pixel each.
    EXPECT_EQ(box.Panel1->frameShape(), QFrame::Box);
    EXPECT_EQ(box.Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(box.Panel1->frameWidth(), 2);

    EXPECT_EQ(box.OKButton->parentWidget(), &box);
    EXPECT_EQ(box.OKButton->geometry(), QRect(375, 575, 76, 25));
    EXPECT_EQ(box.OKButton->text(), "OK");
    EXPECT_EQ(box.OKButton->font(), box.font());
    // As the default button, OK is pressed by Enter; the life-cycle test below relies on this to
    // close the box with Return.
    EXPECT_TRUE(box.OKButton->isDefault());
    // The button is the only control that takes the focus.
    for (const QWidget* w : box.findChildren<QWidget*>())
        if (w != box.OKButton) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
        }
    // findChildren returns every descendant, so requiring each one's parent to be Panel1 rules out
    // any nested container inside the panel.
    for (QWidget* w : box.Panel1->findChildren<QWidget*>())
        EXPECT_EQ(w->parentWidget(), box.Panel1) << w->objectName().toStdString();
}

TEST(AboutBoxDesign, LabelsTextsFontsAndColours) {
    TAboutBox box(nullptr);
    // The host is fetched once and used for lbl9's text, which is the host followed by " !!! ".
    const QString host = HomeHost();
    // clang-format off
    expectLabels({
        {box.lbl1, "lbl1", {155, 32}, u8("Quendrix              "), 16, Black, false},
        {box.lbl3, "lbl3", {155, 67}, u8("Version: 1.0  "), 12, Black, false},
        {box.lbl4, "lbl4", {155, 90}, u8("Developer :        "), 12, Black, false},
        {box.lbl17, "lbl17", {227, 90}, u8(deployment::MakerFullName), 12, Navy, false},
        {box.Comments, "Comments", {155, 109},
         u8("E-mail : ") + u8(deployment::MakerEmail) + u8("   "), 12, Black, true},
        {box.lbl8, "lbl8", {155, 132}, u8("QQ : ") + u8(deployment::MakerQQ), 12, Black, false},
        {box.lbl7, "lbl7", {155, 155}, u8("Website (网站) : "), 12, Black, true},
        {box.lbl6, "lbl6", {262, 155}, HomePage(), 12, Black, true},
        {box.lbl13, "lbl13", {155, 178}, u8("软件盒子 :    "), 12, Black, true},
        {box.lbl14, "lbl14", {262, 178}, SoftwareBoxPage(), 12, Black, true},
        {box.lbl10, "lbl10", {155, 201}, u8("Donation (捐助) :    "), 12, Black, true},
        {box.lbl11, "lbl11", {262, 201}, DonationPage(), 12, Black, true},
        {box.lbl12, "lbl12", {155, 224},
         u8("WeChat Subscription (微信订阅号): ") + u8(deployment::MakerWeChatAccount) +
             QString(22, u' '),
         12, Black, true},
        {box.lbl5, "lbl5", {155, 487}, u8("欢迎关注：      "), 12, Purple, false},
        {box.lbl9, "lbl9", {231, 487}, host + u8(" !!! "), 12, Purple, false},
        {box.ProductName, "ProductName", {99, -36}, QString(), 16, Black, false},
    });
    // clang-format on
    EXPECT_EQ(box.ProductName->size(), QSize(6, 20));
    // A wrapping label keeps at least its design width; a long address
    // widens it instead of being broken inside.
    EXPECT_GE(box.lbl6->width(), 124);
    // The height must equal heightForWidth at the current width, so the label is exactly as tall
    // as its wrapped text needs.
    EXPECT_EQ(box.lbl6->height(), box.lbl6->heightForWidth(box.lbl6->width()));
    // A height below two line spacings means the address fits on one line; a long address must
    // widen the label rather than wrap.
    EXPECT_LT(box.lbl6->height(), 2 * QFontMetrics(box.lbl6->font()).lineSpacing());
}

TEST(DonationBoxDesign, WindowPanelsButtonAndLabels) {
    TDonationBox box(nullptr);
    EXPECT_EQ(box.windowTitle(), u8("Donation (捐助)"));
    EXPECT_EQ(box.size(), QSize(651, 463));
    // Equal minimum and maximum sizes fix the window size, here 651 x 463.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    // The donation window offers a close box but no minimise or maximise buttons, unlike the About
    // box.
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(box.font().family(), "Tahoma");
    EXPECT_EQ(box.font().pixelSize(), 11);

    // Both picture panels share a one-pixel raised frame and are 300 x 300; they sit side by side
    // at x 20 and x 341.
    for (QFrame* panel : {box.pnl1, box.pnl2}) {
        EXPECT_EQ(panel->frameShape(), QFrame::Panel);
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
        EXPECT_EQ(panel->frameWidth(), 1);
        EXPECT_EQ(panel->size(), QSize(300, 300));
    }
    EXPECT_EQ(box.pnl1->pos(), QPoint(20, 80));
    EXPECT_EQ(box.pnl2->pos(), QPoint(341, 80));
    EXPECT_EQ(box.img1->parentWidget(), box.pnl1);
    EXPECT_EQ(box.img3->parentWidget(), box.pnl2);
    // With a one-pixel frame, a 300 x 300 panel has contentsRect (1, 1, 298, 298), which is the
    // box the picture table below expects for the payment codes.
    EXPECT_EQ(box.img1->geometry(), box.pnl1->contentsRect());
    EXPECT_EQ(box.img3->geometry(), box.pnl2->contentsRect());

    EXPECT_EQ(box.btn1->geometry(), QRect(288, 426, 75, 25));
    EXPECT_EQ(box.btn1->text(), "Close");
    EXPECT_EQ(box.btn1->font(), box.font());
    // Neither default nor auto-default, so Enter never presses Close; the life-cycle test checks
    // that Return leaves the dialog open.
    EXPECT_FALSE(box.btn1->isDefault());
    EXPECT_FALSE(box.btn1->autoDefault());
    for (const QWidget* w : box.findChildren<QWidget*>())
        if (w != box.btn1) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
        }

    // clang-format off
    expectLabels({
        {box.lbl10, "lbl10", {21, 389}, u8("Donation (捐助) :    "), 12, Black, true},
        {box.lbl11, "lbl11", {21, 407}, DonationPage(), 12, Black, true},
    });
    // clang-format on
}

// -- pictures -------------------------------------------------------------

struct PictureDesign {
    // One picture label: its object name, the resource it loads, the resource's own pixel size,
    // the label's geometry, and its expected tooltip.
    const char* name;
    const char* resource;
    QSize picture;
    QRect box;
    QString hint;
};

// The mean colour of each cell of a grid over an image, over the given
// background.
std::vector<QColor> cellMeans(const QImage& source, const QColor& background, int cells) {
    // An opaque RGB32 image is filled with the background first, so transparent pixels of the
    // source count as the background colour, which is what a label shows through them.
    QImage image(source.size(), QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, source);
    }
    std::vector<QColor> means;
    for (int cy = 0; cy < cells; ++cy)
        for (int cx = 0; cx < cells; ++cx) {
            // Integer bounds split the image evenly. For example, a width of 100 in 6 cells gives
            // column edges 0, 16, 33, 50, 66, 83 and 100, so every pixel falls into exactly one
            // cell.
            const int x0 = cx * image.width() / cells, x1 = (cx + 1) * image.width() / cells;
            const int y0 = cy * image.height() / cells, y1 = (cy + 1) * image.height() / cells;
            long r = 0, g = 0, b = 0, n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = image.pixel(x, y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++n;
                }
            // Each mean is truncated by integer division. n stays positive while the image is at
            // least `cells` pixels in each dimension, which every box tested here meets; the
            // smallest is 42 pixels high.
            means.emplace_back(int(r / n), int(g / n), int(b / n));
        }
    return means;
}

// The resource's own PNG header: 8 bits a channel, RGBA, not interlaced.
void expectRgbaPng(const char* resource) {
    // The file is checked before it is decoded, because QImage would load a paletted or 16-bit PNG
    // just as well. The header's own bytes are the only way to tell the format.
    QFile file(QString::fromLatin1(resource));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << resource;
    // 29 bytes reach the end of the IHDR fields. These are the eight-byte signature, the chunk
    // length, the "IHDR" tag at offset 12, width and height, then bit depth at 24, colour type at
    // 25 and interlace at 28.
    const QByteArray head = file.read(29);
    // A short file stops the helper here, before the byte checks would index past the end.
    ASSERT_EQ(head.size(), 29);
    EXPECT_EQ(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(head.mid(12, 4), "IHDR");
    EXPECT_EQ(int(head[24]), 8) << "bit depth";
    EXPECT_EQ(int(head[25]), 6) << "colour type (RGBA)";
    EXPECT_EQ(int(head[28]), 0) << "interlace method";
}

void expectPictures(QDialog& dialog, const std::vector<PictureDesign>& pictures) {
    // Polishing applies the style and palette before the background role is read and the label is
    // grabbed.
    dialog.ensurePolished();
    for (const PictureDesign& d : pictures) {
        SCOPED_TRACE(d.name);
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(d.name));
        ASSERT_NE(label, nullptr);
        expectRgbaPng(d.resource);
        const QImage source(QString::fromLatin1(d.resource));
        ASSERT_FALSE(source.isNull());
        EXPECT_EQ(source.size(), d.picture);
        EXPECT_TRUE(source.hasAlphaChannel());
        // The label keeps the pixmap at the source size, for example 128 x 128 for the logo, and
        // stretches it only when painting because scaledContents is on.
        EXPECT_EQ(label->pixmap().size(), d.picture);
        EXPECT_EQ(label->geometry(), d.box);
        EXPECT_TRUE(label->hasScaledContents());
        EXPECT_EQ(label->toolTip(), d.hint);

        // Drawn, the picture fills its box stretched: every cell of the box
        // shows the matching cell of the picture.
        const QColor background = label->palette().color(label->backgroundRole());
        const QImage shown = label->grab().toImage();
        ASSERT_EQ(shown.size(), d.box.size());
        // The reference stretches the source to the box while ignoring its aspect ratio. For
        // example, the 993 x 193 thanks picture becomes 246 x 42.
        const QImage stretched =
            source.scaled(d.box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A 6 x 6 grid gives 36 cell means. A tolerance of 12 out of 255 per channel absorbs
        // differences between the label's scaling and the smooth reference scaling.
        const auto got = cellMeans(shown, background, 6);
        const auto want = cellMeans(stretched, background, 6);
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].red(), want[i].red(), 12) << "cell " << i;
            EXPECT_NEAR(got[i].green(), want[i].green(), 12) << "cell " << i;
            EXPECT_NEAR(got[i].blue(), want[i].blue(), 12) << "cell " << i;
        }
    }
}

TEST(Pictures, AboutPicturesLoadWithTheirSizesAndFillTheirBoxes) {
    TAboutBox box(nullptr);
    // clang-format off
    expectPictures(box, {
        {"img1", pictures::Logo, {128, 128}, {26, 20, 100, 100}, {}},
        {"img2", pictures::FollowCode, {395, 396}, {227, 251, 185, 177},
         u8("扫描二维码关注微信公众号")},
        {"img3", pictures::Thanks, {993, 193}, {155, 434, 246, 42}, {}},
    });
    // clang-format on
}

// The donation pictures reuse the hint from the deployment settings as the tooltip of both payment
// codes. That hint must name the home host.
TEST(Pictures, DonationPicturesLoadWithTheirSizesAndFillTheirBoxes) {
    TDonationBox box(nullptr);
    const QString hint = u8(deployment::DonationHint);
    EXPECT_TRUE(hint.contains(HomeHost()));
    // clang-format off
    expectPictures(box, {
        {"img2", pictures::AlipayBadge, {370, 130}, {81, 13, 162, 57}, {}},
        {"img4", pictures::WeChatPayBadge, {609, 188}, {396, 13, 177, 57}, {}},
        {"img1", pictures::AlipayCode, {464, 464}, {1, 1, 298, 298}, hint},
        {"img3", pictures::WeChatPayCode, {677, 683}, {1, 1, 298, 298}, hint},
    });
    // clang-format on
}

TEST(Pictures, IconSetHasEverySizeAsRgbaPng) {
    // Each size must exist as its own RGBA PNG resource, be square at that size, and be listed
    // among the icon's available sizes.
    const QIcon icon = pictures::applicationIcon();
    for (const int s : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/icons/quendrix-%1.png").arg(s);
        expectRgbaPng(path.toLatin1().constData());
        EXPECT_EQ(QImage(path).size(), QSize(s, s));
        EXPECT_TRUE(icon.availableSizes().contains(QSize(s, s))) << s;
    }
}

TEST(Pictures, AMissingPictureFailsTheBuild) {
    QWidget parent;
    // A missing resource must raise quendrix::Exception, and the check after it confirms that no
    // QLabel is left behind under the parent.
    EXPECT_THROW(pictures::makePicture(&parent, "img9", ":/no/such.png", {0, 0, 10, 10}),
                 quendrix::Exception);
    EXPECT_TRUE(parent.findChildren<QLabel*>().isEmpty());
}

// -- links ----------------------------------------------------------------

struct LinkDesign {
    // One link label: its object name, the address a click must request, and the text colour it
    // shows when not hovered.
    const char* name;
    QString address;
    QColor normal;
};

// Builds one dialog of the given type and, for each link in the table, walks the pointer over it,
// clicks it and then leaves it. The recorder's request list and the captured errors are read
// across the whole walk.
template <typename Dialog> void expectLinks(const std::vector<LinkDesign>& links) {
    const PageRecorder recorder;
    ErrorCapture errors;
    Dialog dialog(nullptr);
    for (const LinkDesign& d : links) {
        SCOPED_TRACE(d.name);
        auto* link = dialog.template findChild<HoverLabel*>(QString::fromLatin1(d.name));
        ASSERT_NE(link, nullptr);
        // The normal look depends on the link's own colour, while the hover look is the same for
        // every link and is drawn in pure blue.
        const auto normal = test::normalLook(d.normal, "MS Sans Serif", 12);
        const auto hover = test::hoverLook("MS Sans Serif", 12);
        EXPECT_EQ(test::lookOf(link), normal);
        // The cursor stays an arrow over the links; only the look changes on hover.
        EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);

        test::moveOver(link);
        EXPECT_EQ(test::lookOf(link), hover);
        EXPECT_TRUE(test::drawnIn(link, QColor(0, 0, 255)));
        // Further moves inside the label must keep the hover look rather than toggle it.
        test::moveOver(link, {9, 4});
        test::moveOver(link, {20, 6});
        EXPECT_EQ(test::lookOf(link), hover);

        // The request count is taken before the click so the check below can demand exactly one
        // new request for each click.
        const qsizetype before = recorder.requests().size();
        test::click(link);
        EXPECT_EQ(test::lookOf(link), hover);
        ASSERT_EQ(recorder.requests().size(), before + 1);
        const WebPageRequest& r = recorder.requests().back();
        // The request names the dialog as its window and carries both the address as written and
        // the URL that webAddress derives from it.
        EXPECT_EQ(r.window, &dialog);
        EXPECT_EQ(r.address, d.address);
        EXPECT_EQ(r.url, webAddress(d.address));

        // Leaving restores both the normal look and the normal colour, so a hovered link does not
        // stay blue.
        test::leave(link);
        EXPECT_EQ(test::lookOf(link), normal);
        EXPECT_TRUE(test::drawnIn(link, d.normal));
    }
    // Every link label of the dialog is in the table.
    EXPECT_EQ(dialog.template findChildren<HoverLabel*>().size(), qsizetype(links.size()));
    EXPECT_TRUE(errors.messages().isEmpty());
}

TEST(DialogLinks, AboutLinksOpenTheirAddressesAndSwitchStyles) {
    // lbl6 shows the full address of the home page but opens the host name.
    expectLinks<TAboutBox>({
        {"lbl6", HomeHost(), Black},
        {"lbl14", SoftwareBoxPage(), Black},
        {"lbl11", DonationPage(), Black},
        {"lbl9", HomeHost(), Purple},
    });
}

TEST(DialogLinks, DonationLinkOpensTheDonationPage) {
    expectLinks<TDonationBox>({{"lbl11", DonationPage(), Black}});
}

// -- life cycle -----------------------------------------------------------

TEST(DialogPlacement, CentredOnTheOwnerAndKeptOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        QRect owner;
        QSize frame;
        QPoint expected;
    };
    // Each expected point follows the same sum. For the first case, x = 373 + (1173 - 827) / 2 =
    // 546 and y = 240 + (600 - 606) / 2 = 237; odd differences round down (347 / 2 gives 173). A
    // frame that would cross the right or bottom edge is pulled back to 1920 - 827 = 1093 and 1080
    // - 606 = 474. A negative position, or a frame larger than the screen, ends at 0.
    const Case cases[] = {
        {{373, 240, 1173, 600}, {827, 606}, {546, 237}},  // centred
        {{374, 241, 1174, 601}, {827, 607}, {547, 238}},  // odd sizes: rounded down
        {{1500, 900, 400, 300}, {827, 606}, {1093, 474}}, // kept inside at the bottom right
        {{-300, -200, 400, 300}, {651, 463}, {0, 0}},     // kept inside at the top left
        {{0, 0, 1920, 1080}, {2000, 1200}, {0, 0}},       // larger than the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredOn(c.owner, c.frame, screen), c.expected)
            << c.owner.x() << ',' << c.owner.y();
}

class DialogLifeCycle : public test::MainWindowTest {
protected:
    // After the base teardown, both global dialog slots must be empty, so every test in this
    // fixture must leave AboutBox and DonationBox null.
    void TearDown() override {
        MainWindowTest::TearDown();
        EXPECT_EQ(AboutBox, nullptr);
        EXPECT_EQ(DonationBox, nullptr);
    }

    PageRecorder recorder;
};

TEST_F(DialogLifeCycle, AboutShowsModallyCentredOnTheMainWindowWithOkFocusedAndEnterCloses) {
    EXPECT_EQ(AboutBox, nullptr);
    // A QPointer becomes null once its widget is deleted, so it shows after the showing whether
    // the dialog was freed.
    QPointer<QWidget> seen;
    bool shown = false;
    bool closedByEnter = false;
    test::handleNextModal([&](QWidget* modal) {
        seen = modal;
        shown = true;
        EXPECT_EQ(modal, AboutBox);
        ASSERT_NE(AboutBox, nullptr);
        EXPECT_EQ(AboutBox->parentWidget(), form);
        EXPECT_TRUE(AboutBox->isModal());
        // A Manhattan distance of at most one pixel allows for the rounding down seen in the
        // placement cases.
        EXPECT_LE(
            (AboutBox->frameGeometry().center() - form->frameGeometry().center()).manhattanLength(),
            1);
        // Focus arrives only once the shown window is active, so the check polls for up to 1000
        // ms.
        EXPECT_TRUE(QTest::qWaitFor([] { return AboutBox->OKButton->hasFocus(); }, 1000));
        // Escape is no cancel button: the dialog stays.
        QTest::keyClick(AboutBox->OKButton, Qt::Key_Escape);
        EXPECT_TRUE(AboutBox->isVisible());
        QTest::keyClick(AboutBox->OKButton, Qt::Key_Return);
        // The result is read inside the handler because once trigger returns, the dialog no longer
        // exists.
        closedByEnter = !AboutBox->isVisible();
    });
    // Triggering the menu item runs the whole showing, including the handler above, before it
    // returns.
    form->mniAbout2->trigger();
    EXPECT_TRUE(closedByEnter);
    EXPECT_TRUE(shown) << "the dialog was not shown";
    EXPECT_EQ(seen, nullptr) << "the dialog was not freed";
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_TRUE(errors.messages().isEmpty());
}

TEST_F(DialogLifeCycle, DonationShowsModallyWithCloseFocusedAndCloseEndsIt) {
    QPointer<QWidget> seen;
    bool shown = false;
    bool closed = false;
    test::handleNextModal([&](QWidget* modal) {
        seen = modal;
        shown = true;
        EXPECT_EQ(modal, DonationBox);
        ASSERT_NE(DonationBox, nullptr);
        EXPECT_EQ(DonationBox->parentWidget(), form);
        EXPECT_LE((DonationBox->frameGeometry().center() - form->frameGeometry().center())
                      .manhattanLength(),
                  1);
        EXPECT_TRUE(QTest::qWaitFor([] { return DonationBox->btn1->hasFocus(); }, 1000));
        // Neither default nor cancel button: Enter and Escape do nothing.
        QTest::keyClick(DonationBox->btn1, Qt::Key_Return);
        QTest::keyClick(DonationBox->btn1, Qt::Key_Escape);
        EXPECT_TRUE(DonationBox->isVisible());
        // Only an actual click on Close ends the showing.
        QTest::mouseClick(DonationBox->btn1, Qt::LeftButton);
        closed = !DonationBox->isVisible();
    });
    form->mniDonation1->trigger();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(shown) << "the dialog was not shown";
    EXPECT_EQ(seen, nullptr) << "the dialog was not freed";
    EXPECT_EQ(DonationBox, nullptr);
}

TEST_F(DialogLifeCycle, TheCloseBoxEndsTheShowing) {
    for (QAction* item : {form->mniAbout2, form->mniDonation1}) {
        bool closed = false;
        test::handleNextModal([&](QWidget* modal) {
            // The result is taken inside the handler for the same reason as above: after trigger
            // the dialog is gone.
            modal->close(); // what the window's close box does
            closed = !modal->isVisible();
        });
        item->trigger();
        EXPECT_TRUE(closed) << item->objectName().toStdString();
    }
}

// Two showings of a dialog through its menu item: two dialogs, the slot
// empty between and after them; a link left in hover style is normal again
// at the next showing.
template <typename Dialog>
void expectFreshDialogEachShowing(QAction* item, Dialog*& slot, HoverLabel* Dialog::*link,
                                  const QColor& normal) {
    // These hold the dialog of each showing and the look its link had before hovering. The item
    // and slot are passed in so one routine serves both dialog types, and the link is given as a
    // pointer to member.
    std::vector<QPointer<QWidget>> dialogs;
    std::vector<test::LinkLook> looks;
    for (int showing = 0; showing < 2; ++showing) {
        ASSERT_EQ(slot, nullptr);
        test::handleNextModal([&](QWidget* modal) {
            // The modal widget must be the dialog currently held in the slot.
            ASSERT_EQ(modal, slot);
            // Every dialog from an earlier showing must already be freed by the time the next one
            // is shown.
            for (const auto& earlier : dialogs)
                EXPECT_EQ(earlier, nullptr);
            dialogs.emplace_back(modal);
            // The look is recorded before hovering. The loop at the end checks that every showing,
            // including the second, starts in the normal look.
            looks.push_back(test::lookOf(slot->*link));
            // Leave the pointer on the link and close with the keyboard.
            test::moveOver(slot->*link);
            ASSERT_EQ(test::lookOf(slot->*link), test::hoverLook("MS Sans Serif", 12));
            // Closing while the link is still hovered is what would carry a stale hover look into
            // the next showing if the dialog were reused.
            slot->close();
        });
        item->trigger();
        ASSERT_EQ(dialogs.size(), std::size_t(showing + 1));
        EXPECT_EQ(dialogs.back(), nullptr);
        EXPECT_EQ(slot, nullptr);
    }
    for (const auto& look : looks)
        EXPECT_EQ(look, test::normalLook(normal, "MS Sans Serif", 12));
}

TEST_F(DialogLifeCycle, EveryShowingBuildsAFreshAboutBox) {
    // Two calls make four About showings in all, checking the purple lbl9 and then the black lbl6.
    expectFreshDialogEachShowing(form->mniAbout2, AboutBox, &TAboutBox::lbl9, Purple);
    expectFreshDialogEachShowing(form->mniAbout2, AboutBox, &TAboutBox::lbl6, Black);
}

TEST_F(DialogLifeCycle, EveryShowingBuildsAFreshDonationBox) {
    expectFreshDialogEachShowing(form->mniDonation1, DonationBox, &TDonationBox::lbl11, Black);
}

TEST_F(DialogLifeCycle, AFailingShowFreesTheDialogEmptiesTheSlotAndIsReported) {
    std::vector<QPointer<QDialog>> shown;
    // The failing runner replaces the modal showing for the whole test. It records each dialog it
    // is handed and throws at once, so the dialog is never shown.
    const RunnerOverride failing([&](QDialog& dialog) {
        shown.emplace_back(&dialog);
        EXPECT_TRUE(&dialog == AboutBox || &dialog == DonationBox);
        throw quendrix::Exception("The dialog could not be shown");
    });
    // Called directly the failure goes on to the caller ...
    EXPECT_THROW(ShowAbout(form), quendrix::Exception);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_THROW(ShowDonation(form), quendrix::Exception);
    EXPECT_EQ(DonationBox, nullptr);
    // ... and from the menu it reaches the error report.
    form->mniAbout2->trigger();
    EXPECT_EQ(AboutBox, nullptr);
    form->mniDonation1->trigger();
    EXPECT_EQ(DonationBox, nullptr);
    // There are four failed showings: two direct calls and two menu triggers. Every one of those
    // dialogs must have been freed.
    ASSERT_EQ(shown.size(), 4u);
    for (const auto& dialog : shown)
        EXPECT_EQ(dialog, nullptr) << "a dialog was not freed";
    EXPECT_EQ(errors.messages(), QStringList({u8("The dialog could not be shown."),
                                              u8("The dialog could not be shown.")}));
    // After the failures the main window is still visible and no modal widget is left active.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DialogLifeCycle, AShowingAfterAFailedOneWorks) {
    {
        // The inner block limits the failing runner, so the previous runner is back in place
        // before the second showing.
        const RunnerOverride failing(
            [](QDialog&) { throw quendrix::Exception("The dialog could not be shown"); });
        form->mniAbout2->trigger();
    }
    bool shown = false;
    test::handleNextModal([&](QWidget* modal) { shown = modal == AboutBox; });
    // The showing after the failed one must reach the handler with the new dialog and again leave
    // the slot empty.
    form->mniAbout2->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(AboutBox, nullptr);
}

} // namespace
