// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in its three languages: the language the desktop asks for,
// every text a person can see going through translation, the Chinese and
// English texts complete, the engine's messages translated with what they
// quote kept exactly, and every caption fitting its place in each language.
#include "About.h"
#include "ChartExport.h"
#include "Deployment.h"
#include "Dispatch.h"
#include "DonationForm.h"
#include "EngineText.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "ExportOptions.h"
#include "Pictures.h"
#include "ResultField.h"
#include "StatusBar.h"
#include "Translations.h"
#include "UiTestSupport.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quendrix {

// Names a language in the tests' messages.
std::ostream& operator<<(std::ostream& out, UiLanguage language) {
    switch (language) {
    case UiLanguage::Design:
        return out << "design";
    case UiLanguage::Chinese:
        return out << "Chinese";
    case UiLanguage::English:
        return out << "English";
    }
    return out;
}

} // namespace quendrix

namespace {

using quendrix::UiLanguage;
using quendrix::test::ErrorCapture;

// -- which language --------------------------------------------------------------

TEST(UiLanguageChoice, TheFirstChineseOrEnglishLanguageUnlessCComesFirst) {
    struct Case {
        QStringList uiLanguages;
        UiLanguage expected;
    };
    const Case cases[] = {
        {{"zh-CN", "zh-Hans-CN", "zh"}, UiLanguage::Chinese},
        {{"zh-SG"}, UiLanguage::Chinese},
        {{"zh-TW", "zh-Hant-TW"}, UiLanguage::Chinese}, // Traditional: the Simplified texts
        {{"en-US", "en-Latn-US", "en"}, UiLanguage::English},
        {{"en-GB"}, UiLanguage::English},
        {{"de", "de-Latn-DE", "de-DE"}, UiLanguage::Design},
        {{"de", "de-DE", "en", "en-US"}, UiLanguage::English}, // LANGUAGE=de:en
        {{"fr-FR", "zh-CN"}, UiLanguage::Chinese},
        {{"ja-JP"}, UiLanguage::Design},
        {{"C"}, UiLanguage::Design},
        {{"POSIX"}, UiLanguage::Design},
        {{"C", "en-US"}, UiLanguage::Design},
        {{}, UiLanguage::Design},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quendrix::chooseUiLanguage(c.uiLanguages), c.expected)
            << c.uiLanguages.join(u',').toStdString();
}

// -- the texts a person can see ----------------------------------------------------

// Wraps every text that goes through translation in markers: a text seen
// without them never went through translation.
constexpr char16_t Open = 0x27e6;  // ⟦
constexpr char16_t Close = 0x27e7; // ⟧

class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0')
            return {};
        return QChar(Open) + QString::fromUtf8(source) + QChar(Close);
    }
};

// Installed before the translations, and so asked last: records the
// program's texts that no translation had.
class MissRecorder : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString where = QString::fromUtf8(context);
        if (where.startsWith(QLatin1String("quendrix::")) || where.startsWith(u'T') ||
            where == QLatin1String("Deployment"))
            misses.insert(where + QStringLiteral(": ") + QString::fromUtf8(source));
        return {};
    }
    mutable QSet<QString> misses;
};

// A language installed for the life of the object; the design's texts
// afterwards.
class LanguageInstalled {
public:
    explicit LanguageInstalled(UiLanguage language) {
        EXPECT_TRUE(quendrix::installTranslations(language)) << language;
    }
    ~LanguageInstalled() { quendrix::installTranslations(UiLanguage::Design); }
    LanguageInstalled(const LanguageInstalled&) = delete;
    LanguageInstalled& operator=(const LanguageInstalled&) = delete;
};

class TranslatorInstalled {
public:
    explicit TranslatorInstalled(QTranslator& translator) : translator_(translator) {
        QCoreApplication::installTranslator(&translator_);
    }
    ~TranslatorInstalled() { QCoreApplication::removeTranslator(&translator_); }
    TranslatorInstalled(const TranslatorInstalled&) = delete;
    TranslatorInstalled& operator=(const TranslatorInstalled&) = delete;

private:
    QTranslator& translator_;
};

struct SeenText {
    QString where;
    QString text;
};

void addWidgetTexts(std::vector<SeenText>& seen, QWidget* top) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        const QString where =
            QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        const auto add = [&](const QString& what, const QString& text) {
            seen.push_back({where + u' ' + what, text});
        };
        if (w->isWindow())
            add(QStringLiteral("title"), w->windowTitle());
        add(QStringLiteral("tool tip"), w->toolTip());
        add(QStringLiteral("accessible name"), w->accessibleName());
        add(QStringLiteral("accessible description"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(QStringLiteral("text"), button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(QStringLiteral("title"), group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(QStringLiteral("text"), edit->text());
        if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(QStringLiteral("entry"), list->itemText(i));
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            add(QStringLiteral("text"), box->text());
            add(QStringLiteral("details"), box->detailedText());
        }
    }
}

void addMenuTexts(std::vector<SeenText>& seen, const QString& where,
                  const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        seen.push_back({where + u' ' + action->objectName(), action->text()});
        if (QMenu* sub = action->menu())
            addMenuTexts(seen, where + u' ' + sub->objectName(), sub->actions());
    }
}

// Opens every window, menu, dialog, context menu and error path, and gathers
// the texts a person can see there.
std::vector<SeenText> everyVisibleText() {
    std::vector<SeenText> seen;
    ErrorCapture errors;
    quendrix::ApplicationForms forms;
    TForm1& form = forms.mainWindow();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));

    // The window before anything is done, the menu bar and the chart's menu.
    addWidgetTexts(seen, &form);
    addMenuTexts(seen, QStringLiteral("menu"), form.mm1->actions());
    for (const QString& filter : form.dlgSave1->nameFilters())
        seen.push_back({QStringLiteral("file dialog filter"), filter});
    seen.push_back({QStringLiteral("chart x axis"), form.cht1->xAxis->label()});
    seen.push_back({QStringLiteral("chart y axis"), form.cht1->yAxis->label()});
    seen.push_back({QStringLiteral("chart series"), form.lnsrsSeries1->title()});
    seen.push_back({QStringLiteral("empty chart"), form.cht1->describe()});

    // A conversion, its result's menu, a curve, the read-out and the chart's
    // menu with data.
    form.btn1->click();
    seen.push_back({QStringLiteral("result tool tip"), form.edt3->toolTip()});
    {
        auto* field = form.edt3->findChild<quendrix::FullPrecisionField*>();
        EXPECT_NE(field, nullptr);
        if (field != nullptr) {
            std::unique_ptr<QMenu> menu(field->createContextMenu());
            addMenuTexts(seen, QStringLiteral("result menu"), menu->actions());
        }
    }
    form.btn2->click();
    seen.push_back({QStringLiteral("chart"), form.cht1->accessibleDescription()});
    const quendrix::ChartPoint first = form.lnsrsSeries1->point(0);
    form.cht1->readOutAt(
        QPointF(form.cht1->xAxis->coordToPixel(first.x), form.cht1->yAxis->coordToPixel(first.y)));
    EXPECT_TRUE(form.cht1->readOutIndex().has_value());
    seen.push_back({QStringLiteral("read-out"), form.cht1->readOutText()});
    {
        std::unique_ptr<QMenu> menu(form.cht1->createContextMenu(nullptr));
        addMenuTexts(seen, QStringLiteral("chart menu"), menu->actions());
    }
    for (const auto& [total, positive, negative] : {std::tuple{1, 1, 0},
                                                    {1, 0, 1},
                                                    {5, 5, 0},
                                                    {5, 0, 5},
                                                    {5, 2, 3},
                                                    {9, 1, 0},
                                                    {9, 4, 0},
                                                    {9, 0, 1},
                                                    {9, 0, 4},
                                                    {9, 1, 1},
                                                    {9, 1, 2},
                                                    {9, 2, 1},
                                                    {9, 2, 2}})
        seen.push_back({QStringLiteral("INF note"),
                        quendrix::infiniteNote(static_cast<std::size_t>(total),
                                               static_cast<std::size_t>(positive),
                                               static_cast<std::size_t>(negative))});

    // The save dialogs as they are asked for.
    const auto previousChooser =
        quendrix::setSaveFileChooser([&seen](QWidget*, const quendrix::SaveFileRequest& request)
                                         -> std::optional<quendrix::SaveFileChoice> {
            seen.push_back({QStringLiteral("save dialog caption"), request.caption});
            seen.push_back({QStringLiteral("save dialog file"), request.fileName});
            for (const QString& filter : request.nameFilters)
                seen.push_back({QStringLiteral("save dialog filter"), filter});
            return std::nullopt;
        });
    form.cht1->saveData();
    form.cht1->saveImage();
    quendrix::setSaveFileChooser(previousChooser);

    // Every error the window reports.
    const auto fail = [&form](const char* alpha, const char* c, int from, int to) {
        form.edt1->setText(QString::fromLatin1(alpha));
        form.edt2->setText(QString::fromLatin1(c));
        form.cbb1->setCurrentIndex(from);
        form.cbb3->setCurrentIndex(to);
        form.btn1->click();
    };
    fail("0.4", "abc", 0, 2);
    fail("0.4", "1e400", 0, 2);
    fail("200", "0", 2, 0);
    fail("-200", "2000", 0, 2);
    for (const char* range : {"2000:500", "1:0:2", "0:1e-300:1"}) {
        form.edt4->setText(QString::fromLatin1(range));
        form.btn2->click();
    }
    emit form.edt2->inputRejected();
    QCoreApplication::processEvents();

    // The export options dialog, without and with a record.
    TExportOptionForm& options = forms.exportOptions();
    addWidgetTexts(seen, &options);
    options.btn1->click();
    quendrix::ExcelOp record{};
    options.setOptions(&record);
    options.edt4->clear();
    options.btn1->click();
    options.setOptions(nullptr);

    // Failures of the kit: a file that cannot be written, a missing picture.
    const auto messageOf = [](const auto& action) {
        try {
            action();
        } catch (...) {
            return quendrix::reportText(quendrix::messageOf(std::current_exception()));
        }
        return QString();
    };
    const QString unwritable = QStringLiteral("/nonexistent/curve.csv");
    QString writeError = messageOf([&unwritable] {
        quendrix::writeFileAtomically(unwritable, [](QIODevice&) { return true; });
    });
#ifdef Q_OS_WIN
    // There the reason is Windows' own text in Windows' language (under Wine,
    // Wine's English), as every program shows it, and the path is in
    // Windows' form: the system's words, not the program's.
    QSaveFile probe(unwritable);
    probe.setDirectWriteFallback(false);
    if (!probe.open(QIODevice::WriteOnly))
        writeError.remove(probe.errorString());
    writeError.remove(QDir::toNativeSeparators(unwritable));
#endif
    seen.push_back({QStringLiteral("write error"), writeError});
    seen.push_back({QStringLiteral("picture error"), messageOf([&form] {
                        delete quendrix::pictures::makePicture(&form, "missing", ":/missing.png",
                                                               {0, 0, 1, 1});
                    })});

    for (const QString& message : errors.messages())
        seen.push_back({QStringLiteral("error report"), message});
    EXPECT_GE(errors.messages().size(), 10);

    // The error box, with a text too long to show whole.
    const quendrix::ReportedError longText = quendrix::reportedError(
        quendrix::EngineFailure{quendrix::FailureCode::NotAFloat, {std::string(300, '7')}});
    std::unique_ptr<QMessageBox> box(quendrix::createErrorBox(longText, nullptr));
    addWidgetTexts(seen, box.get());
    EXPECT_FALSE(box->detailedText().isEmpty());

    // Both information dialogs.
    TAboutBox about(&form);
    addWidgetTexts(seen, &about);
    TDonationBox donation(&form);
    addWidgetTexts(seen, &donation);
    return seen;
}

// What never goes through translation: the maker's names and addresses,
// the product's name, unit symbols and unit texts, numbers, INF, Cexp.
QString withoutLiterals(QString text) {
    for (const char* name :
         {quendrix::deployment::MakerFullName, quendrix::deployment::MakerShortName,
          quendrix::deployment::MakerEmail, quendrix::deployment::MakerWeChatAccount})
        text.remove(QString::fromUtf8(name));
    text.remove(quendrix::applicationTitle());
    static const QRegularExpression literals(QStringLiteral(
        R"((https?://)?quendrix\.example\S*|\bQuendrix\b|(N|KN)\*\(s/(m|cm|mm)\)\^Cexp|)"
        R"(\b(m|cm|mm|N|KN|Cexp|INF)\b|!!!|[-+]?\d[\d.,:]*(E[-+]?\d+)?)"));
    text.remove(literals);
    // What a person typed or chose: quoted texts and file paths; file name
    // patterns; and the shortcut column of Qt's own menus.
    static const QRegularExpression typed(
        QStringLiteral(R"('[^']*'|:?(/[\w.-]+)+|\(\*\.?\w+\)|\t.*$)"));
    text.remove(typed);
    return text;
}

bool isLiteral(const QString& text) {
    static const QRegularExpression nothingToRead(QStringLiteral(R"(^[\s\p{P}\p{S}]*$)"));
    return nothingToRead.match(withoutLiterals(text)).hasMatch();
}

// Takes the marked parts out, innermost first.
QString withoutMarked(QString text) {
    static const QRegularExpression innermost(QStringLiteral(u"\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (;;) {
        const QString before = text;
        text.remove(innermost);
        if (text == before)
            return text;
    }
}

TEST(Translation, EveryVisibleTextGoesThroughTranslation) {
    MarkingTranslator marking;
    const TranslatorInstalled installed(marking);
    for (const SeenText& seen : everyVisibleText()) {
        EXPECT_TRUE(isLiteral(withoutMarked(seen.text)))
            << seen.where.toStdString() << ": \"" << seen.text.toStdString() << '"';
    }
}

bool hasHan(const QString& text) {
    static const QRegularExpression han(QStringLiteral(R"(\p{Han})"));
    return han.match(text).hasMatch();
}

TEST(Translation, UnderChineseEveryTextIsChineseAndTranslated) {
    ASSERT_TRUE(QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                  .filePath(QStringLiteral("qtbase_zh_CN.qm"))))
        << "Qt's own translations are missing (Debian: qt6-translations-l10n)";
    MissRecorder recorder;
    const TranslatorInstalled recording(recorder); // asked last
    const LanguageInstalled chinese(UiLanguage::Chinese);
    // Words that stay in Latin letters: format names and the axis letters.
    static const QRegularExpression latinWords(
        QStringLiteral(R"(\b(CSV|PNG|PDF|Excel|Word|QQ|csv|png|pdf|xls|doc|txt|[xyXY])\b|&[A-Z])"));
    for (const SeenText& seen : everyVisibleText()) {
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        EXPECT_FALSE(withoutLiterals(seen.text).remove(latinWords).contains(latin))
            << seen.where.toStdString() << ": \"" << seen.text.toStdString() << '"';
    }
    EXPECT_TRUE(recorder.misses.isEmpty()) << recorder.misses.values().join(u'\n').toStdString();
}

TEST(Translation, UnderEnglishNoTextIsChinese) {
    const LanguageInstalled english(UiLanguage::English);
    for (const SeenText& seen : everyVisibleText())
        EXPECT_FALSE(hasHan(withoutLiterals(seen.text)))
            << seen.where.toStdString() << ": \"" << seen.text.toStdString() << '"';
}

// -- the engine's messages ---------------------------------------------------------

TEST(Translation, EngineMessagesKeepWhatTheyQuoteAndStandAsTheyAreInTheDesign) {
    const auto failure = [](quendrix::FailureCode code, std::string argument) {
        return std::make_exception_ptr(
            quendrix::Exception(quendrix::EngineFailure{code, {argument}}));
    };
    using quendrix::FailureCode;
    struct Case {
        std::exception_ptr thrown;
        const char* engine;
        const char* chinese;
    };
    const Case cases[] = {
        {failure(FailureCode::NotAFloat, "abc"), "'abc' is not a valid floating point value",
         "'abc' 不是有效的数值"},
        // A quoted text that holds the message's own words and quotes.
        {failure(FailureCode::NotAFloat, "x' is not a valid floating point value"),
         "'x' is not a valid floating point value' is not a valid floating point value",
         "'x' is not a valid floating point value' 不是有效的数值"},
        {failure(FailureCode::NotAFloat, ""), "'' is not a valid floating point value",
         "'' 不是有效的数值"},
        {failure(FailureCode::NotAnInteger, "4.5"), "''4.5'' is not a valid integer value",
         "''4.5'' 不是有效的整数"},
        {failure(FailureCode::NotAFloat, "%1 %2"), "'%1 %2' is not a valid floating point value",
         "'%1 %2' 不是有效的数值"},
        {std::make_exception_ptr(quendrix::EOverflow()), "Floating point overflow", "浮点运算溢出"},
        {std::make_exception_ptr(quendrix::EListError(2)), "List index out of bounds (2)",
         "列表索引越界 (2)"},
        {std::make_exception_ptr(quendrix::Exception("Something the translations do not know")),
         "Something the translations do not know", "Something the translations do not know"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quendrix::messageOf(c.thrown), QString::fromUtf8(c.engine)) << c.engine;
        const LanguageInstalled chinese(UiLanguage::Chinese);
        EXPECT_EQ(quendrix::messageOf(c.thrown), QString::fromUtf8(c.chinese)) << c.engine;
    }
    // The report's full stop is the language's own.
    const LanguageInstalled chinese(UiLanguage::Chinese);
    EXPECT_EQ(quendrix::reportText(QString::fromUtf8("浮点运算溢出")),
              QString::fromUtf8("浮点运算溢出。"));
    EXPECT_EQ(quendrix::reportText(QStringLiteral("(2)")), QStringLiteral("(2)"));
}

// Every failure of the engine as the report shows it under the design's
// texts (the C locale), English and Chinese: the wording of its code in the
// language, its arguments as they stand, the language's full stop. The rows
// show today's codes; below them every code of the table, row or not, must
// have its Chinese wording and keep its arguments in it.
TEST(Translation, EveryFailureIsReportedInEachLanguage) {
    using quendrix::FailureCode;
    const auto reported = [](const quendrix::EngineFailure& failure) {
        ErrorCapture errors;
        quendrix::dispatch([&failure] { throw quendrix::Exception(failure); });
        return errors.messages().value(0);
    };
    struct Case {
        quendrix::EngineFailure failure;
        const char* design; // and English
        const char* chinese;
    };
    // clang-format off
    const Case cases[] = {
        {{FailureCode::NotAFloat, {std::string("2 000")}},
         "'2 000' is not a valid floating point value.", "'2 000' 不是有效的数值。"},
        {{FailureCode::NotAnInteger, {std::string("")}},
         "'''' is not a valid integer value.", "'''' 不是有效的整数。"},
        {{FailureCode::Overflow, {}}, "Floating point overflow.", "浮点运算溢出。"},
        {{FailureCode::InvalidOp, {}}, "Invalid floating point operation.", "无效的浮点运算。"},
        {{FailureCode::ZeroDivide, {}}, "Floating point division by zero.", "浮点运算除以零。"},
        {{FailureCode::ListIndex, {std::int64_t{0}}},
         "List index out of bounds (0)", "列表索引越界 (0)"},
        {{FailureCode::SweepTooLong, {std::int64_t{1'000'000}}},
         "The range start:step:end would give more than 1000000 points; choose a larger step or a "
         "shorter range.",
         "范围 起点:步长:终点 将得到超过 1000000 个点；请选择更大的步长或更短的范围。"},
        {{FailureCode::SweepNeverEnds, {std::int64_t{1'000'000}}},
         "The range start:step:end never reaches its end: its step must be greater than 0; a "
         "curve has at most 1000000 points.",
         "范围 起点:步长:终点 永远到不了终点：步长必须大于 0；一条曲线最多 1000000 个点。"},
        {{FailureCode::LengthUnitIndex, {std::int64_t{3}}},
         "Length unit index out of range (3)", "长度单位索引超出范围 (3)"},
        {{FailureCode::ForceUnitIndex, {std::int64_t{-1}}},
         "Force unit index out of range (-1)", "力单位索引超出范围 (-1)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(quendrix::failureWording(c.failure.code).name));
        EXPECT_EQ(reported(c.failure), QString::fromUtf8(c.design));
        {
            const LanguageInstalled english(UiLanguage::English);
            EXPECT_EQ(reported(c.failure), QString::fromUtf8(c.design));
        }
        const LanguageInstalled chinese(UiLanguage::Chinese);
        EXPECT_EQ(reported(c.failure), QString::fromUtf8(c.chinese));
    }

    for (const quendrix::FailureWording& row : quendrix::FailureWordings) {
        SCOPED_TRACE(std::string(row.name));
        // An argument that stands out for each placeholder of the wording.
        quendrix::EngineFailure failure{row.code, {}};
        std::vector<std::string> arguments;
        while (row.english.find('%' + std::to_string(arguments.size() + 1)) !=
               std::string_view::npos) {
            arguments.push_back(std::to_string(9001 + arguments.size()));
            failure.arguments.emplace_back(std::int64_t{9001} +
                                           static_cast<std::int64_t>(failure.arguments.size()));
        }
        const QString english = quendrix::reportText(
            QString::fromStdString(quendrix::fillWording(row.english, arguments)));
        EXPECT_EQ(reported(failure), english);
        {
            const LanguageInstalled englishInstalled(UiLanguage::English);
            EXPECT_EQ(reported(failure), english);
        }
        MissRecorder recorder;
        const TranslatorInstalled recording(recorder); // asked last
        const LanguageInstalled chinese(UiLanguage::Chinese);
        const QString shown =
            quendrix::messageOf(std::make_exception_ptr(quendrix::Exception(failure)));
        EXPECT_TRUE(recorder.misses.isEmpty())
            << recorder.misses.values().join(u'\n').toStdString();
        EXPECT_TRUE(hasHan(shown)) << shown.toStdString();
        for (const std::string& argument : arguments)
            EXPECT_TRUE(shown.contains(QString::fromStdString(argument)))
                << argument << " in " << shown.toStdString();
    }
}

TEST(Translation, ALongQuotedTextIsShortenedInChineseToo) {
    const LanguageInstalled chinese(UiLanguage::Chinese);
    const QString quoted = QString(100, u'1') + u'5' + QString(100, u'9');
    const quendrix::ReportedError report = quendrix::reportedError(
        quendrix::EngineFailure{quendrix::FailureCode::NotAFloat, {quoted.toStdString()}});
    const quendrix::ErrorBoxText box = quendrix::errorBoxText(report);
    EXPECT_EQ(box.text, u'\'' + QString(100, u'1') + QChar(0x2026) + QString(100, u'9') +
                            QString::fromUtf8("' 不是有效的数值。\n\n引号之间的文本共 201 "
                                              "个字符；完整的消息见“显示详情...”。"));
    EXPECT_EQ(box.details, report.text);
}

// -- the layout ----------------------------------------------------------------------

// Where a widget's text is drawn, in its parent's coordinates: a label's
// text without its trailing blanks, a button's or check box's whole face.
QRect inkRect(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QString kept = label->text();
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        if (kept.trimmed().isEmpty())
            return {};
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) // the lines as they break within the label's width
            return {label->pos(),
                    metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, kept)
                        .size()};
        return {label->pos(), QSize(metrics.horizontalAdvance(kept), label->height())};
    }
    return w->geometry();
}

class LayoutFits : public ::testing::TestWithParam<UiLanguage> {};

// No caption is clipped and no text runs into another widget, at the design
// size, with the fonts the package depends on.
void expectFits(QWidget* top) {
    QList<QWidget*> parents = top->findChildren<QWidget*>();
    parents.append(top);
    for (QWidget* parent : parents) {
        QList<QWidget*> children;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
                children.append(w);
        const QRect inside = parent->contentsRect();
        for (QWidget* w : children) {
            const std::string name = (parent->objectName() + u'/' + w->objectName()).toStdString();
            const QRect ink = inkRect(w);
            if (ink.isEmpty())
                continue;
            if (qobject_cast<QLabel*>(w) && w->y() >= 0) { // ProductName lies above its panel
                EXPECT_TRUE(inside.contains(ink)) << name << " leaves its parent";
            }
            // The text within its own widget.
            if (auto* label = qobject_cast<QLabel*>(w)) {
                const QSize needed =
                    label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                      : label->sizeHint();
                EXPECT_LE(needed.height(), label->height()) << name << " clipped";
                EXPECT_LE(ink.width(), label->width()) << name << " clipped";
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                EXPECT_LE(check->sizeHint().width(), check->width()) << name << " clipped";
            } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                EXPECT_LE(radio->sizeHint().width(), radio->width()) << name << " clipped";
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
                EXPECT_LE(text + 8, button->width()) << name << " clipped";
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                const int title = QFontMetrics(group->font()).horizontalAdvance(group->title());
                EXPECT_LE(title + 16, group->width()) << name << " title clipped";
            } else if (auto* pane = qobject_cast<quendrix::StatusPane*>(w)) {
                const int text =
                    QFontMetrics(pane->font()).horizontalAdvance(pane->text().trimmed());
                EXPECT_LE(text, pane->width()) << name << " clipped";
            }
            // Nothing else in the way of the text.
            for (QWidget* other : children) {
                if (other == w || qobject_cast<QGroupBox*>(other) != nullptr)
                    continue;
                const QRect otherInk = inkRect(other);
                EXPECT_FALSE(ink.intersects(otherInk))
                    << name << " " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                    << ink.height() << " runs into " << other->objectName().toStdString() << " "
                    << otherInk.x() << "," << otherInk.y() << " " << otherInk.width() << "x"
                    << otherInk.height();
            }
        }
    }
}

TEST_P(LayoutFits, EveryCaptionFitsItsPlace) {
    const LanguageInstalled language(GetParam());
    quendrix::ApplicationForms forms;
    TForm1& form = forms.mainWindow();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.btn2->click(); // the axis titles and the note
    expectFits(form.clientArea());

    TAboutBox about(&form);
    about.show();
    expectFits(&about);
    TDonationBox donation(&form);
    donation.show();
    expectFits(&donation);
    TExportOptionForm& options = forms.exportOptions();
    options.show();
    expectFits(&options);
    options.hide();

    // The shots of the three modes, when asked for.
    const QString shots = qEnvironmentVariable("QUENDRIX_TEST_SHOTS");
    if (!shots.isEmpty()) {
        const QString mode = GetParam() == UiLanguage::Chinese   ? QStringLiteral("zh_CN")
                             : GetParam() == UiLanguage::English ? QStringLiteral("en")
                                                                 : QStringLiteral("design");
        QDir().mkpath(shots);
        form.grab().save(shots + QStringLiteral("/main-%1.png").arg(mode));
        about.grab().save(shots + QStringLiteral("/about-%1.png").arg(mode));
        donation.grab().save(shots + QStringLiteral("/donation-%1.png").arg(mode));
        options.grab().save(shots + QStringLiteral("/export-options-%1.png").arg(mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFits,
                         ::testing::Values(UiLanguage::Design, UiLanguage::Chinese,
                                           UiLanguage::English),
                         [](const ::testing::TestParamInfo<UiLanguage>& language) {
                             std::ostringstream name;
                             name << language.param;
                             return name.str();
                         });

} // namespace
