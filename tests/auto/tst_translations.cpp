// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The windows in every language of the catalogues in translations/: a whole pass in each
// language, every text in its box with no word broken at a hyphen, each language written right to
// left (Arabic first) mirrored with its lines flush with the right edge, every letter in the
// program's own fonts, Qt's own texts in the program's language, each language chosen in its own
// country and in another, the README naming every language, and a pseudo-translation that marks
// every text the program shows.

#include "common/fontstandins.h"
#include "content/statements.h"
#include "designs/designs.h"
#include "desktop/language.h"
#include "flow/sequence.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Every catalogue as the one reader of the catalogues (translations/catalogues.py) gives it
// while the test is built, by language.
const QJsonObject &Catalogues()
{
    static const QJsonObject catalogues = [] {
        QFile file(QStringLiteral(":/catalogues.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the catalogues' JSON is not in the resources");
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return catalogues;
}

// The languages the program is translated into: every catalogue in translations/ but English's.
const QStringList &Languages()
{
    static const QStringList languages = [] {
        QStringList found = Catalogues().keys();
        found.removeAll(QStringLiteral("en"));
        return found;
    }();
    return languages;
}

// The languages written right to left, as their catalogues' QT_LAYOUT_DIRECTION says.
const QStringList &RightToLeftLanguages()
{
    static const QStringList languages = [] {
        QStringList found;
        for (const QString &language : Languages()) {
            if (Catalogues()
                    .value(language)
                    .toObject()
                    .value(QLatin1String("rightToLeft"))
                    .toBool())
                found << language;
        }
        return found;
    }();
    return languages;
}

bool HasCatalogue(const QString &name)
{
    return Catalogues().contains(name);
}

// Whether a catalogue of the language is there, whatever its region ("pt" for pt_BR).
bool SpeaksLanguage(const QString &language)
{
    for (const QString &name : Catalogues().keys()) {
        if (name.section(QLatin1Char('_'), 0, 0) == language)
            return true;
    }
    return false;
}

// A row for each language written right to left and each of the nine windows.
void AddRightToLeftFormRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("form");
    for (const QString &language : RightToLeftLanguages()) {
        for (int form = 0; form <= 8; ++form)
            QTest::addRow("%s Form%d", qPrintable(language), form) << language << form;
    }
}

// The translations of one catalogue as its .ts file in the source tree holds them, by context
// and source text; untranslated texts are left out.
class Catalogue
{
public:
    explicit Catalogue(const QString &language)
    {
        const QJsonArray messages
            = Catalogues().value(language).toObject().value(QLatin1String("messages")).toArray();
        for (const QJsonValue &entry : messages) {
            const QJsonObject message = entry.toObject();
            const QString kind = message.value(QLatin1String("kind")).toString();
            if (kind == QLatin1String("vanished") || kind == QLatin1String("obsolete"))
                continue;
            const QString translation = message.value(QLatin1String("translation")).toString();
            m_sources << message.value(QLatin1String("context")).toString() + QLatin1Char('\n')
                    + message.value(QLatin1String("source")).toString();
            if (!translation.isEmpty())
                m_texts.insert(m_sources.last(), translation);
        }
    }

    bool isEmpty() const { return m_texts.isEmpty(); }

    // What a window should show for a source text: its translation, or the English text itself
    // where the catalogue has none yet.
    QString operator()(const char *context, const char *source) const
    {
        return (*this)(context, QString::fromUtf8(source));
    }

    QString operator()(const char *context, const QString &english) const
    {
        return m_texts.value(QLatin1String(context) + QLatin1Char('\n') + english, english);
    }

    QStringList untranslated() const
    {
        QStringList missing;
        for (const QString &key : m_sources) {
            if (!m_texts.contains(key))
                missing << key.section(QLatin1Char('\n'), 1);
        }
        return missing;
    }

private:
    QStringList m_sources;
    QHash<QString, QString> m_texts;
};

// Where a control stands and what it is drawn in, by object name.
struct Shape
{
    QRect geometry;
    QFont font;
    Qt::Alignment alignment;
};

QHash<QString, Shape> ShapesOf(QWidget *window)
{
    QHash<QString, Shape> shapes;
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        Qt::Alignment alignment;
        if (auto *label = qobject_cast<QLabel *>(control))
            alignment = label->alignment();
        else if (auto *box = qobject_cast<QLineEdit *>(control))
            alignment = box->alignment();
        shapes.insert(control->objectName(), {control->geometry(), control->font(), alignment});
    }
    return shapes;
}

QHash<QString, Shape> EnglishShapesOf(int form)
{
    RemoveTranslations();
    QWidget *window = OpenForm(form);
    const QHash<QString, Shape> shapes = window ? ShapesOf(window) : QHash<QString, Shape>();
    DiscardWindows();
    return shapes;
}

// The family that the program's design of a window names for one of its controls (a control
// whose design names none has the window's).
const char *DesignFamilyOf(int form, const QWidget *control)
{
    for (const ControlDesign &designed : DesignOf(static_cast<Window>(form)).controls) {
        if (control->objectName() == QLatin1String(designed.name))
            return designed.font.family;
    }
    return kDefaultFont.family;
}

// Why a push button's caption does not show whole within its frame, or an empty string.
QString CaptionThatDoesNotFit(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = button->fontMetrics().horizontalAdvance(button->text());
    if (needed <= room.width() && button->fontMetrics().height() <= room.height())
        return QString();
    return QStringLiteral("%1 needs %2 px of its %3: %4")
        .arg(button->objectName())
        .arg(needed)
        .arg(room.width())
        .arg(button->text());
}

// Every text of a window that a person sees or a screen reader says, with where it comes from.
QList<QPair<QString, QString>> TextsOf(QWidget *window)
{
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts.append({where, text});
    };
    add(window->objectName() + QLatin1String(" title"), window->windowTitle());
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (auto *label = qobject_cast<QLabel *>(control))
            add(name, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(name, button->text());
        add(name + QLatin1String(" tool tip"), control->toolTip());
        add(name + QLatin1String(" accessible name"), control->accessibleName());
        add(name + QLatin1String(" accessible description"), control->accessibleDescription());
    }
    // What the screen reader is told, names given by buddies and roles' defaults included.
    QList<QAccessibleInterface *> pending = {QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        const QString where = node->object() ? node->object()->objectName() : QString();
        add(where + QLatin1String(" (screen reader)"), node->text(QAccessible::Name));
        add(where + QLatin1String(" (screen reader description)"),
            node->text(QAccessible::Description));
        for (int child = 0; child < node->childCount(); ++child)
            pending.append(node->child(child));
    }
    return texts;
}

// Whether Qt itself is translated into a language: it has no Hindi, for one.
bool ToolkitSpeaks(const QString &language)
{
    QTranslator toolkit;
    return toolkit.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool HasLetterOf(QChar::Script script, const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [script](QChar c) { return c.script() == script && c.isLetter(); });
}

// A letter of a script written right to left: Arabic's, Hebrew's.
bool HasRightToLeftLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isLetter() && (c.direction() == QChar::DirR || c.direction() == QChar::DirAL);
    });
}

// A label's text as it shows: a doubled "&" shows as one.
QString ShownText(const QLabel *label)
{
    return QString(label->text()).replace(QLatin1String("&&"), QLatin1String("&"));
}

// The lines a word-wrapped label breaks its text into, within its width.
QStringList LinesOf(const QLabel *label)
{
    const QString text = ShownText(label);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Where a label's text breaks inside a word, after a hyphen at the end of a line, or an empty
// string.
QString WordBrokenAtAHyphen(const QLabel *label)
{
    const QStringList lines = LinesOf(label);
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        const QString end = lines[line].trimmed();
        const QChar next = lines[line + 1].isEmpty() ? QChar() : lines[line + 1].front();
        if (end.size() >= 2 && end.back().category() == QChar::Punctuation_Dash
            && end[end.size() - 2].isLetter() && next.isLetter())
            return QStringLiteral("%1 breaks \"%2|%3\"")
                .arg(label->objectName(), end.section(QLatin1Char(' '), -1),
                     lines[line + 1].section(QLatin1Char(' '), 0, 0));
    }
    return QString();
}

// The short words of a language that no line may end on (its articles, short prepositions and
// conjunctions), as its list beside the catalogues has them; none where it has no list.
QStringList ShortWordsOf(const QString &language)
{
    QFile file(QStringLiteral(":/short-words/%1.txt").arg(language));
    QStringList words;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words << word.toLower();
    }
    return words;
}

// Each line of a label's text, but its last, that ends on one of the words given, as
// "Label5: ... le|pays ...", or none. A word bound to the next by a no-break space, and an
// elided article ("d'un"), count by their last part.
QStringList LinesEndingOnAWordOf(const QLabel *label, const QStringList &words)
{
    const QStringList lines = LinesOf(label);
    QStringList found;
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        QString last = lines[line].trimmed().section(QLatin1Char(' '), -1);
        last = last.section(QChar(0x00A0), -1)
                   .section(QLatin1Char('\''), -1)
                   .section(QChar(0x2019), -1);
        while (!last.isEmpty() && !last.back().isLetter())
            last.chop(1);
        if (words.contains(last.toLower()))
            found << QStringLiteral("%1: ...%2|%3...")
                         .arg(label->objectName(), lines[line].trimmed().right(24),
                              lines[line + 1].left(16));
    }
    return found;
}

// For each line of a label's text as the window shows it, the column (in logical pixels, from
// the window's left edge) just right of its rightmost dark pixel.
QList<qreal> RightEdgesOfLines(const QImage &window, const QLabel *label)
{
    const qreal ratio = window.devicePixelRatio();
    const QRect box = label->geometry();
    const int spacing = label->fontMetrics().lineSpacing();
    QList<qreal> edges;
    for (qsizetype line = 0; line < LinesOf(label).size(); ++line) {
        const int top = qRound((box.top() + line * spacing) * ratio);
        const int bottom
            = qMin(qRound((box.top() + (line + 1) * spacing) * ratio), window.height());
        int right = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = qRound((box.right() + 1) * ratio) - 1; x > right; --x) {
                if (qGray(window.pixel(x, y)) < 128) {
                    right = x;
                    break;
                }
            }
        }
        edges << (right + 1) / ratio;
    }
    return edges;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void catalogueIsComplete_data();
    void catalogueIsComplete();
    void passInEachLanguage_data();
    void passInEachLanguage();
    void toolkitTextsFollowTheProgramsLanguage();
    void everyTextFitsItsDesign_data();
    void everyTextFitsItsDesign();
    void noWordBreaksAtAHyphen_data();
    void noWordBreaksAtAHyphen();
    void noLineEndsOnAShortWord_data();
    void noLineEndsOnAShortWord();
    void linesBreakByTheLanguagesRules_data();
    void linesBreakByTheLanguagesRules();
    void levelReadsAsInEnglish_data();
    void levelReadsAsInEnglish();
    void arabicIsMirrored_data();
    void arabicIsMirrored();
    void arabicLinesAreFlushRight_data();
    void arabicLinesAreFlushRight();
    void arabicFocusOrderIsUnchanged_data();
    void arabicFocusOrderIsUnchanged();
    void drawnFromTheProgramsFonts_data();
    void drawnFromTheProgramsFonts();
    void conjunctsAreShaped_data();
    void conjunctsAreShaped();
    void arabicScreenReaderNames_data();
    void arabicScreenReaderNames();
    void pseudoTranslationMarksEveryText_data();
    void pseudoTranslationMarksEveryText();
    void readmeNamesEveryLanguage();
};

void TranslationsTest::cleanup()
{
    VerifyNoWindowLeftOpen();
    RemoveTranslations();
}

void TranslationsTest::languageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QStringList added;
    const auto row = [&added](const QString &name, const QString &locale, const QString &language) {
        if (added.contains(locale))
            return;
        added << locale;
        QTest::newRow(qPrintable(name))
            << locale << language
            << (RightToLeftLanguages().contains(language) ? Qt::RightToLeft : Qt::LeftToRight);
    };
    // Each language in its own country and in another, as the catalogues' reader names them
    // (nl_NL, nl_AW), and in further regions.
    for (const QString &language : Languages()) {
        for (const QJsonValue &locale :
             Catalogues().value(language).toObject().value(QLatin1String("locales")).toArray())
            row(locale.toString(), locale.toString(), language);
    }
    for (const char *locale :
         {"de_DE", "de_AT", "fr_CA", "es_MX", "ar_EG", "ar_MA", "ja_JP", "ko_KR", "it_IT", "it_CH",
          "pl_PL", "ru_RU", "ru_KZ", "uk_UA", "tr_TR", "tr_CY", "hi_IN"}) {
        const QString language = QString::fromLatin1(locale).section(QLatin1Char('_'), 0, 0);
        if (HasCatalogue(language))
            row(QString::fromLatin1(locale), QString::fromLatin1(locale), language);
    }
    // European Portuguese and the regions that follow its norm read its own catalogue where
    // there is one, else the Brazilian one; Brazil and plain pt read the Brazilian one where
    // there is one. Traditional Chinese, another script, reads only its own.
    const auto either = [](const char *first, const char *second) {
        return QString::fromLatin1(HasCatalogue(QLatin1String(first))        ? first
                                       : HasCatalogue(QLatin1String(second)) ? second
                                                                             : "");
    };
    for (const char *locale : {"pt_PT", "pt_AO", "pt_MZ"})
        row(QString::fromLatin1(locale), QString::fromLatin1(locale), either("pt_PT", "pt_BR"));
    for (const char *locale : {"pt_BR", "pt"})
        row(QString::fromLatin1(locale), QString::fromLatin1(locale), either("pt_BR", "pt_PT"));
    for (const char *locale : {"zh_TW", "zh_HK", "zh_MO"})
        row(QString::fromLatin1(locale), QString::fromLatin1(locale), either("zh_TW", ""));
    for (const char *locale : {"zh_CN", "zh_SG", "zh"})
        row(QString::fromLatin1(locale), QString::fromLatin1(locale), either("zh_CN", ""));
    row(QStringLiteral("C"), QStringLiteral("C"), QString());
    row(QStringLiteral("en_US"), QStringLiteral("en_US"), QStringLiteral("en"));
    row(QStringLiteral("no translation"), QStringLiteral("sw_TZ"), QString());
    // Qt itself is translated into a language written right to left that the program is not
    // (Hebrew, or Persian where the program speaks Hebrew).
    for (const char *locale : {"he_IL", "fa_IR"}) {
        const QString language = QString::fromLatin1(locale).section(QLatin1Char('_'), 0, 0);
        if (!SpeaksLanguage(language) && ToolkitSpeaks(language)) {
            row(QStringLiteral("Qt's own only"), QString::fromLatin1(locale), QString());
            break;
        }
    }
}

void TranslationsTest::languageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);

    QCOMPARE(InstallTranslations(QLocale(locale)), language);
    QCOMPARE(QApplication::layoutDirection(), direction);
    // Qt's own texts, such as the level box's menu, in the same language, or in English where
    // the program speaks English or Qt does not speak the language (Hindi).
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    QCOMPARE(undo == QLatin1String("&Undo"),
             language.isEmpty() || language == QLatin1String("en") || !ToolkitSpeaks(language));

    RemoveTranslations();
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

// Run under a list of desktop languages whose first is one that Qt is translated into and the
// program is not (see CMakeLists.txt): the program takes the first language of the list that it
// speaks, and the level box's menu, Qt's own, speaks that language too.
void TranslationsTest::toolkitTextsFollowTheProgramsLanguage()
{
    const QString expected = qEnvironmentVariable("SELF_RATING_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("runs under a list of desktop languages of its own");
    RemoveTranslations();
    QCOMPARE(InstallTranslations(), expected);
    // Where Qt does not speak the program's language (Hindi), its texts stay English rather than
    // follow the desktop's first language.
    QTranslator toolkit;
    const bool translated
        = toolkit.load(QLocale(expected), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    QWidget *window = OpenForm(8);
    QVERIFY(window);
    const std::unique_ptr<QMenu> menu(
        Find<QLineEdit>(window, "Text1")->createStandardContextMenu());
    QStringList shown;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            shown << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    for (const char *source :
         {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        const QString translation
            = translated ? toolkit.translate("QLineEdit", source) : QString::fromLatin1(source);
        QVERIFY2(!translation.isEmpty(), source);
        QVERIFY2(shown.contains(translation),
                 qPrintable(QStringLiteral("\"%1\" is not among %2")
                                .arg(translation, shown.join(QLatin1String(", ")))));
    }
    CloseFromTitleBar(window);
}

void TranslationsTest::catalogueIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::catalogueIsComplete()
{
    QFETCH(QString, language);
    const Catalogue catalogue(language);
    if (catalogue.isEmpty())
        QSKIP("not translated yet");
    const QStringList missing = catalogue.untranslated();
    QVERIFY2(missing.isEmpty(), qPrintable("untranslated: " + missing.join(QLatin1String(" | "))));
}

void TranslationsTest::passInEachLanguage_data()
{
    catalogueIsComplete_data();
}

void TranslationsTest::passInEachLanguage()
{
    QFETCH(QString, language);
    const Catalogue text(language);
    if (text.isEmpty())
        QSKIP("not translated yet");
    QCOMPARE(InstallTranslations(QLocale(language)), language);

    StartUp();
    QWidget *window = TheOpenWindow();
    QVERIFY(window);
    // Each text as the record of the design gives it in English, in the catalogue's words.
    const auto designed = [&text](int form, const char *control) {
        const char *context = form == 0 ? "StartWindow"
            : form == 8                 ? "ResultWindow"
                                        : "ChecklistPage";
        return text(context,
                    control ? DesignOfControl(form, control).text : DesignOfWindow(form).title);
    };
    QCOMPARE(window->windowTitle(), designed(0, nullptr));
    QCOMPARE(Find<QLabel>(window, "Label7")->text(),
             text("StartWindow", "For learners everywhere"));
    auto *getStarted = Find<QPushButton>(window, "Command1");
    QCOMPARE(getStarted->text(), designed(0, "Command1"));
    ClickOn(getStarted);

    for (int page = 1; page <= 7; ++page) {
        window = TheOpenWindow();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("Form%1").arg(page));
        QCOMPARE(window->windowTitle(), designed(page, nullptr));
        QCOMPARE(Find<QLabel>(window, "Label1")->text(), designed(page, "Label1"));
        const std::span<const char *const> statements = PageStatements(page);
        const QString last = text("ChecklistPage", statements.back());
        QCOMPARE(Find<QLabel>(window, "Label2")->text(), text("ChecklistPage", statements.front()));
        // What a screen reader is told for the last box: its statement, through its label.
        QCOMPARE(QAccessible::queryAccessibleInterface(
                     Find<QCheckBox>(window,
                                     qPrintable(QStringLiteral("Check%1").arg(statements.size()))))
                     ->text(QAccessible::Name),
                 last);
        auto *next = Find<QPushButton>(window, "Cmd1");
        QCOMPARE(next->text(), designed(page, "Cmd1"));
        TickBoxes(window, StatementCount(page));
        ClickOn(next);
    }

    window = TheOpenWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Form8"));
    QCOMPARE(window->windowTitle(), designed(8, nullptr));
    QCOMPARE(Find<QLabel>(window, "Label2")->text(), designed(8, "Label2"));
    QCOMPARE(Find<QLineEdit>(window, "Text1")->text(), QStringLiteral("5"));
    QCOMPARE(Find<QLabel>(window, "Label3")->text(), designed(8, "Label3"));
    QCOMPARE(Find<QPushButton>(window, "Cmd2")->text(), designed(8, "Cmd2"));
    QCOMPARE(Find<QPushButton>(window, "Cmd1")->text(), designed(8, "Cmd1"));
    CloseFromTitleBar(window);
}

void TranslationsTest::everyTextFitsItsDesign_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("form");
    for (const QString &language : Languages()) {
        for (int form = 0; form <= 8; ++form)
            QTest::addRow("%s Form%d", qPrintable(language), form) << language << form;
    }
}

// At every scale (QT_SCALE_FACTOR): every label and caption whole in the box it has in the
// English design, no box widened, no font shrunk.
void TranslationsTest::everyTextFitsItsDesign()
{
    QFETCH(QString, language);
    QFETCH(int, form);
    if (Catalogue(language).isEmpty())
        QSKIP("not translated yet");
    const QHash<QString, Shape> english = EnglishShapesOf(form);
    QVERIFY(!english.isEmpty());

    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    QStringList unfit;
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const Shape &design = english.value(control->objectName());
        QCOMPARE(control->geometry().size(), design.geometry.size());
        // The same font as in English but for its families, which name the faces of the
        // language's script; and it draws in the face that the toolkit itself finds for the
        // design's own family in that language, through the stand-ins given to the family.
        QFont font = design.font;
        font.setFamilies(control->font().families());
        QCOMPARE(control->font(), font);
        QFont byItsFamily = control->font();
        byItsFamily.setFamilies({QString::fromLatin1(DesignFamilyOf(form, control))});
        QCOMPARE(QFontInfo(control->font()).family(), QFontInfo(byItsFamily).family());
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty())
            unfit << TextThatDoesNotFit(label);
        if (auto *button = qobject_cast<QPushButton *>(control))
            unfit << CaptionThatDoesNotFit(button);
    }
    unfit.removeAll(QString());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
    CloseFromTitleBar(window);
}

void TranslationsTest::noWordBreaksAtAHyphen_data()
{
    everyTextFitsItsDesign_data();
}

// A word with a hyphen in it stays whole on its line, at every scale.
void TranslationsTest::noWordBreaksAtAHyphen()
{
    QFETCH(QString, language);
    QFETCH(int, form);
    if (Catalogue(language).isEmpty())
        QSKIP("not translated yet");
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    QStringList broken;
    for (const QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            broken << WordBrokenAtAHyphen(label);
    }
    broken.removeAll(QString());
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    CloseFromTitleBar(window);
}

void TranslationsTest::noLineEndsOnAShortWord_data()
{
    everyTextFitsItsDesign_data();
}

// At every scale, no line of a label ends on an article, a short preposition or a conjunction of
// its language, where a no-break space can bind the word to the next.
void TranslationsTest::noLineEndsOnAShortWord()
{
    QFETCH(QString, language);
    QFETCH(int, form);
    const QStringList words = ShortWordsOf(language);
    if (Catalogue(language).isEmpty() || words.isEmpty())
        QSKIP("no list of short words for this language");
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        found << LinesEndingOnAWordOf(label, words);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    CloseFromTitleBar(window);
}

void TranslationsTest::linesBreakByTheLanguagesRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("form");
    for (const char *language : {"ja", "ko"}) {
        for (int form = 0; form <= 8; ++form)
            QTest::addRow("%s Form%d", language, form) << QString::fromLatin1(language) << form;
    }
}

// At every scale, each label's lines as the window breaks them: no Japanese line starts with
// 。、」 or another closing mark, a small kana or the prolonged sound mark, and Korean breaks
// only between words, never between two syllables of one.
void TranslationsTest::linesBreakByTheLanguagesRules()
{
    QFETCH(QString, language);
    QFETCH(int, form);
    if (Catalogue(language).isEmpty())
        QSKIP("not translated yet");
    const QString noLineStart = QStringLiteral("。、」』）】〕〉》！？，．：；ぁぃぅぇぉっゃゅょゎ"
                                               "ゕゖァィゥェォッャュョヮヵヶー々ゝゞヽヾ・");
    const auto partOfAWord = [](QChar c) {
        return c.script() == QChar::Script_Hangul || c.script() == QChar::Script_Han
            || c.isLetterOrNumber();
    };
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    QStringList broken;
    for (const QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QStringList lines = LinesOf(label);
        // Each line without what shows as nothing at its ends (a zero-width space).
        const auto shown = [](QString line) {
            while (!line.isEmpty() && line.back().category() == QChar::Other_Format)
                line.chop(1);
            while (!line.isEmpty() && line.front().category() == QChar::Other_Format)
                line.remove(0, 1);
            return line;
        };
        for (qsizetype line = 1; line < lines.size(); ++line) {
            const QString before = shown(lines[line - 1]), after = shown(lines[line]);
            if (after.isEmpty() || before.isEmpty())
                continue;
            const QChar first = after.front(), last = before.back();
            if (language == QLatin1String("ja") && noLineStart.contains(first))
                broken << QStringLiteral("%1: a line starts with %2: %3|%4")
                              .arg(label->objectName(), first, before, after);
            if (language == QLatin1String("ko") && partOfAWord(last) && partOfAWord(first)
                && (last.script() == QChar::Script_Hangul
                    || first.script() == QChar::Script_Hangul))
                broken << QStringLiteral("%1: a word is split: %2|%3")
                              .arg(label->objectName(), before, after);
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    CloseFromTitleBar(window);
}

void TranslationsTest::levelReadsAsInEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : RightToLeftLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// In a language written right to left the level box shows a plus level as in English, "3+"
// with its plus after the digit, drawn pixel for pixel alike.
void TranslationsTest::levelReadsAsInEnglish()
{
    QFETCH(QString, language);
    RemoveTranslations();
    QWidget *window = OpenForm(8);
    QVERIFY(window);
    const QImage english = Find<QLineEdit>(window, "Text1")->grab().toImage();
    DiscardWindows();

    QCOMPARE(InstallTranslations(QLocale(language)), language);
    window = OpenForm(8);
    QVERIFY(window);
    auto *level = Find<QLineEdit>(window, "Text1");
    QCOMPARE(level->text(), QStringLiteral("3+"));
    QVERIFY2(level->grab().toImage() == english, "the level is not drawn as in English");
    CloseFromTitleBar(window);
}

void TranslationsTest::arabicIsMirrored_data()
{
    AddRightToLeftFormRows();
}

// Arabic, and every other language written right to left.
void TranslationsTest::arabicIsMirrored()
{
    QFETCH(QString, language);
    QFETCH(int, form);
    const QHash<QString, Shape> english = EnglishShapesOf(form);
    QVERIFY(!english.isEmpty());
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    const QRect englishPlace = window->geometry();
    DiscardWindows();

    QCOMPARE(InstallTranslations(QLocale(language)), language);
    window = OpenForm(form);
    QVERIFY(window);
    // The window itself opens where the design puts it, at the size it has.
    QCOMPARE(window->geometry(), englishPlace);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);

    const int width = window->width();
    const QHash<QString, Shape> arabic = ShapesOf(window);
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), english.size());
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        QVERIFY2(english.contains(name), qPrintable(name));
        const QRect design = english.value(name).geometry;
        const QRect mirrored(width - design.x() - design.width(), design.y(), design.width(),
                             design.height());
        QVERIFY2(control->geometry() == mirrored,
                 qPrintable(QStringLiteral("%1 at %2,%3 instead of %4,%5")
                                .arg(name)
                                .arg(control->x())
                                .arg(control->y())
                                .arg(mirrored.x())
                                .arg(mirrored.y())));
        // Text that begins at the left edge in English begins at the right edge in Arabic;
        // centred text stays centred.
        const Qt::Alignment across = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
        const Qt::Alignment designed = english.value(name).alignment & across;
        const Qt::Alignment shown
            = QStyle::visualAlignment(control->layoutDirection(), arabic.value(name).alignment)
            & across;
        if (!designed)
            continue;
        if (designed == Qt::AlignLeft)
            QCOMPARE(shown, Qt::Alignment(Qt::AlignRight));
        else
            QCOMPARE(shown, designed);
    }

    // On a page, each tick box stands to the right of its statement.
    for (int row = 1; form >= 1 && form <= 7 && row <= StatementCount(form); ++row) {
        auto *box = Find<QCheckBox>(window, qPrintable(QStringLiteral("Check%1").arg(row)));
        QVERIFY(box);
        auto *statement = Find<QLabel>(window, qPrintable(QStringLiteral("Label%1").arg(row + 1)));
        QVERIFY(statement);
        QVERIFY2(box->geometry().left() > statement->geometry().right(),
                 qPrintable(box->objectName()));
        QCOMPARE(box->y(), statement->y());
    }
    CloseFromTitleBar(window);
}

void TranslationsTest::arabicLinesAreFlushRight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    for (const QString &language : RightToLeftLanguages()) {
        for (int page = 1; page <= 7; ++page)
            QTest::addRow("%s page %d", qPrintable(language), page) << language << page;
    }
}

// Every line of every statement on a page, the first lines of those that wrap as well as their
// last, ends at the one right edge that the statements share, at every scale.
void TranslationsTest::arabicLinesAreFlushRight()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenPage(page);
    QVERIFY(window);
    const QImage image = window->grab().toImage();
    qreal edge = 0;
    QList<QPair<QString, qreal>> lines;
    for (int row = 1; row <= StatementCount(page); ++row) {
        const auto *statement
            = Find<QLabel>(window, qPrintable(QStringLiteral("Label%1").arg(row + 1)));
        QVERIFY(statement);
        QCOMPARE(statement->geometry().right(),
                 window->width() - 1 - DesignPixels(0, 0, 480, 0).width());
        const QList<qreal> edges = RightEdgesOfLines(image, statement);
        for (qsizetype line = 0; line < edges.size(); ++line) {
            lines.append({QStringLiteral("row %1, line %2").arg(row).arg(line + 1), edges[line]});
            edge = qMax(edge, edges[line]);
        }
    }
    // The first letters of lines stand off the edge by their own small margins; a line set a
    // space's width short is what shows.
    const qreal slack
        = Find<QLabel>(window, "Label2")->fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2.0;
    QStringList ragged;
    for (const auto &[where, right] : lines) {
        if (right < edge - slack)
            ragged
                << QStringLiteral("%1 ends %2 px short of the others").arg(where).arg(edge - right);
    }
    QVERIFY2(ragged.isEmpty(), qPrintable(ragged.join(QLatin1Char('\n'))));
    CloseFromTitleBar(window);
}

void TranslationsTest::arabicFocusOrderIsUnchanged_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : RightToLeftLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::arabicFocusOrderIsUnchanged()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(0);
    QVERIFY(window);
    CheckTabCycle(window, DesignOfWindow(0).tabOrder);
    CloseFromTitleBar(window);

    // On every page, first statement down to Next, though the boxes stand at the right edge.
    for (int number = 1; number <= 7; ++number) {
        QWidget *page = OpenPage(number);
        QVERIFY(page);
        CheckTabCycle(page, DesignOfPage(number).tabOrder);
        CloseFromTitleBar(page);
        DiscardWindows();
    }

    window = OpenForm(8);
    QVERIFY(window);
    CheckTabCycle(window, DesignOfWindow(8).tabOrder);
    CloseFromTitleBar(window);
}

void TranslationsTest::drawnFromTheProgramsFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("script");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<int>("form");
    // The designs' own faces for Latin, Greek and Cyrillic, which every language may draw from.
    QStringList latin;
    for (const FontStandIn &standIn : AllFontStandIns()) {
        for (const char *face : FontFaces(standIn.family, "Latn")) {
            if (!latin.contains(QLatin1String(face)))
                latin << QString::fromLatin1(face);
        }
    }
    for (const QString &language : Languages()) {
        // Beside them, the face of the core's table of scripts to faces for the script of the
        // catalogue's language, as the toolkit's locale data has it.
        const std::string code = QLocale::scriptToCode(QLocale(language).script()).toStdString();
        QStringList faces = latin;
        for (const ScriptFace &row : ScriptFaces()) {
            if (row.face && !faces.contains(QLatin1String(row.face))
                && std::find(row.scripts.begin(), row.scripts.end(), code) != row.scripts.end())
                faces << QString::fromLatin1(row.face);
        }
        // A row for each script whose letters the catalogue's texts have, named by its first
        // letter found.
        QMap<int, char16_t> scripts;
        for (const QJsonValue &entry :
             Catalogues().value(language).toObject().value(QLatin1String("messages")).toArray()) {
            const QJsonObject message = entry.toObject();
            const QString kind = message.value(QLatin1String("kind")).toString();
            if (kind == QLatin1String("vanished") || kind == QLatin1String("obsolete")
                || message.value(QLatin1String("source")).toString()
                    == QLatin1String("QT_LAYOUT_DIRECTION"))
                continue;
            for (QChar c : message.value(QLatin1String("translation")).toString()) {
                if (c.isLetter() && !scripts.contains(c.script()))
                    scripts.insert(c.script(), c.unicode());
            }
        }
        for (auto script = scripts.cbegin(); script != scripts.cend(); ++script) {
            for (int form = 0; form <= 8; ++form)
                QTest::addRow("%s U+%04X Form%d", qPrintable(language), unsigned(script.value()),
                              form)
                    << language << script.key() << faces << form;
        }
    }
}

// Every letter of every language is drawn from the faces the program names for it, the designs'
// own and the one of its script in the core's table of scripts to faces: Liberation Sans and
// DejaVu Sans draw Latin, Greek, Cyrillic and Hebrew, DejaVu Sans Arabic and the Vietnamese
// letters Liberation Sans lacks (ơ, ư, ế, ạ, ...); WenQuanYi Micro Hei, which the program
// recommends, every Chinese character with its punctuation, the Japanese kana and kanji and the
// Korean Hangul, Noto Sans Devanagari the Hindi letters and Noto Sans Bengali the Bengali ones.
// No other font is needed, and no letter is missing.
void TranslationsTest::drawnFromTheProgramsFonts()
{
    QFETCH(QString, language);
    QFETCH(int, script);
    QFETCH(QStringList, faces);
    QFETCH(int, form);
    if (Catalogue(language).isEmpty())
        QSKIP("not translated yet");
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(control))
            text = button->text();
        if (!HasLetterOf(QChar::Script(script), text))
            continue;
        QTextLayout layout(text, control->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            QVERIFY2(faces.contains(family, Qt::CaseInsensitive),
                     qPrintable(control->objectName() + QLatin1String(" drawn in ") + family));
            QVERIFY2(!run.glyphIndexes().contains(0),
                     qPrintable(control->objectName() + QLatin1String(": a letter is missing")));
        }
    }
    CloseFromTitleBar(window);
}

void TranslationsTest::conjunctsAreShaped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face");
    // The sign that joins two consonants (virama, hasanta), a consonant ka and the vowel sign i.
    QTest::addColumn<QString>("virama");
    QTest::addColumn<QString>("ka");
    QTest::addColumn<QString>("i");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    const QString devanagari = QStringLiteral("Noto Sans Devanagari");
    const QString bengali = QStringLiteral("Noto Sans Bengali");
    // A conjunct: ksa, a half ka joined to ssa, with no virama shown.
    QTest::newRow("hi conjunct") << "hi" << devanagari << QStringLiteral("\u094D")
                                 << QStringLiteral("\u0915") << QStringLiteral("\u093F")
                                 << QStringLiteral("\u0915\u094D\u0937")
                                 << QStringList {QStringLiteral("\u0915\u094D"),
                                                 QStringLiteral("\u0937")};
    // A conjunct with a vowel sign: tra, ra become a stroke under ta.
    QTest::newRow("hi conjunct and vowel sign")
        << "hi" << devanagari << QStringLiteral("\u094D") << QStringLiteral("\u0915")
        << QStringLiteral("\u093F") << QStringLiteral("\u0924\u094D\u0930\u093F")
        << QStringList {QStringLiteral("\u0924\u094D"), QStringLiteral("\u0930\u093F")};
    // Bengali's ksa (khiyo), as in "পক্ষে".
    QTest::newRow("bn conjunct") << "bn" << bengali << QStringLiteral("\u09CD")
                                 << QStringLiteral("\u0995") << QStringLiteral("\u09BF")
                                 << QStringLiteral("\u0995\u09CD\u09B7")
                                 << QStringList {QStringLiteral("\u0995\u09CD"),
                                                 QStringLiteral("\u09B7")};
    // Bengali's sko with the vowel sign ri under it, as in "সংস্কৃতি".
    QTest::newRow("bn conjunct and vowel sign")
        << "bn" << bengali << QStringLiteral("\u09CD") << QStringLiteral("\u0995")
        << QStringLiteral("\u09BF") << QStringLiteral("\u09B8\u09CD\u0995\u09C3")
        << QStringList {QStringLiteral("\u09B8\u09CD"), QStringLiteral("\u0995\u09C3")};
}

// Hindi and Bengali as the statements show them: from their own face, a conjunct drawn as one
// shape, narrower than its parts drawn apart, and the vowel sign i, written after its consonant,
// drawn before it, to its left.
void TranslationsTest::conjunctsAreShaped()
{
    QFETCH(QString, language);
    QFETCH(QString, face);
    QFETCH(QString, virama);
    QFETCH(QString, ka);
    QFETCH(QString, i);
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    if (Catalogue(language).isEmpty())
        QSKIP("not translated yet");
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenPage(1);
    QVERIFY(window);
    const QFont font = Find<QLabel>(window, "Label2")->font();
    CloseFromTitleBar(window);

    const auto shaped = [&font](const QString &piece) {
        QTextLayout layout(piece, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000);
        const qreal width = line.naturalTextWidth();
        layout.endLayout();
        return std::pair {layout.glyphRuns(), width};
    };
    const auto [runs, width] = shaped(text);
    QCOMPARE(runs.size(), 1);
    const QGlyphRun &run = runs.front();
    QCOMPARE(run.rawFont().familyName().toLower(), face.toLower());
    QVERIFY(!run.glyphIndexes().contains(0));
    // The virama that joins the two consonants is not drawn: the face made one shape of them.
    const QList<quint32> joiner = run.rawFont().glyphIndexesForString(virama);
    QVERIFY(!run.glyphIndexes().contains(joiner.front()));
    QVERIFY(run.glyphIndexes().size() < text.size());
    qreal apart = 0;
    for (const QString &part : parts)
        apart += shaped(part).second;
    QVERIFY2(width < apart, qPrintable(QStringLiteral("%1 px, apart %2 px").arg(width).arg(apart)));

    // The vowel sign i, written after its consonant, stands to its left.
    const QGlyphRun ki = shaped(ka + i).first.front();
    QCOMPARE(ki.rawFont().familyName().toLower(), face.toLower());
    const quint32 consonant = ki.rawFont().glyphIndexesForString(ka).front();
    QCOMPARE(ki.glyphIndexes().size(), 2);
    const qsizetype at = ki.glyphIndexes().indexOf(consonant);
    QVERIFY2(at >= 0, "ka is not drawn as itself");
    QVERIFY(ki.positions()[1 - at].x() < ki.positions()[at].x());
}

void TranslationsTest::arabicScreenReaderNames_data()
{
    AddRightToLeftFormRows();
}

void TranslationsTest::arabicScreenReaderNames()
{
    QFETCH(QString, language);
    QFETCH(int, form);
    const Catalogue text(language);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QWidget *window = OpenForm(form);
    QVERIFY(window);

    QAccessibleInterface *windowInterface = QAccessible::queryAccessibleInterface(window);
    QCOMPARE(windowInterface->text(QAccessible::Name),
             form == 8 ? text("ResultWindow", "Your result")
                       : text(form == 0 ? "StartWindow" : "ChecklistPage", "Evaluate yourself"));
    for (int child = 0; child < windowInterface->childCount(); ++child) {
        QAccessibleInterface *control = windowInterface->child(child);
        const QString name = control->text(QAccessible::Name);
        const QString where = control->object()->objectName();
        // The level itself stays "0" to "5" in every language.
        if (where == QLatin1String("Text1"))
            QCOMPARE(control->text(QAccessible::Value), QStringLiteral("3+"));
        QVERIFY2(HasRightToLeftLetter(name), qPrintable(where + QLatin1String(": ") + name));
    }
    if (form >= 1 && form <= 7) {
        const std::span<const char *const> statements = PageStatements(form);
        for (std::size_t row = 0; row < statements.size(); ++row) {
            auto *box = Find<QCheckBox>(window, qPrintable(QStringLiteral("Check%1").arg(row + 1)));
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                     text("ChecklistPage", statements[row]));
        }
    }
    CloseFromTitleBar(window);
}

void TranslationsTest::pseudoTranslationMarksEveryText_data()
{
    AddFormRows();
}

// The pseudo-translation puts every text of the catalogue in brackets: a text that shows up
// unmarked skipped translation, or is missing from the catalogue.
void TranslationsTest::pseudoTranslationMarksEveryText()
{
    QFETCH(int, form);
    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(":/pseudo/self-rating_pseudo.qm")));
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    QWidget *window = OpenForm(form);
    QVERIFY(window);

    QStringList unmarked;
    for (const auto &[where, text] : TextsOf(window)) {
        // The level itself stays "0" to "5" in every language.
        if (where.startsWith(QLatin1String("Text1")) && text == QLatin1String("3+"))
            continue;
        if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
            unmarked << where + QLatin1String(": ") + text;
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    CloseFromTitleBar(window);
}

// The README's list of languages (the first sentence under "Languages", which tools/lint --fix
// writes from the catalogues) names each language of the catalogues, by its English name, once
// for each of its catalogues, and no other.
void TranslationsTest::readmeNamesEveryLanguage()
{
    QFile file(QStringLiteral(":/README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString readme = QString::fromUtf8(file.readAll());
    const QString heading = QStringLiteral("\n## Languages\n");
    QVERIFY2(readme.contains(heading), "the README has no Languages");
    QString list = readme.mid(readme.indexOf(heading) + heading.size()).trimmed();
    // After the comment that says who writes it.
    if (list.startsWith(QLatin1String("<!--")))
        list = list.mid(list.indexOf(QLatin1String("-->")) + 3).trimmed();
    list = list.left(list.indexOf(QLatin1String(". "))).simplified();
    const QStringList named = list.split(QRegularExpression(QStringLiteral(", | and ")));

    // Qt's English names, but where the usual English name is another.
    const auto englishName = [](const QString &catalogue) {
        const QString name = QLocale::languageToString(QLocale(catalogue).language());
        return name == QLatin1String("Bangla") ? QStringLiteral("Bengali") : name;
    };
    QMap<QString, QStringList> catalogues;
    for (const QString &catalogue : Catalogues().keys())
        catalogues[englishName(catalogue)] << catalogue;
    QStringList faults;
    QStringList matched;
    for (auto it = catalogues.cbegin(); it != catalogues.cend(); ++it) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(it.key()));
        const QStringList naming = named.filter(word);
        matched << naming;
        if (naming.size() != it.value().size())
            faults << QStringLiteral("the README's list of languages names %1 %2 time(s), but "
                                     "its catalogues are %3 (%4): run tools/lint --fix, "
                                     "which writes the list from the catalogues")
                          .arg(it.key())
                          .arg(naming.size())
                          .arg(it.value().size())
                          .arg(it.value().join(QLatin1String(", ")));
    }
    for (const QString &name : named) {
        if (!matched.contains(name))
            faults << QStringLiteral("the README's list of languages names %1, of which there is "
                                     "no catalogue: run tools/lint --fix, which writes the list "
                                     "from the catalogues")
                          .arg(name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

WINDOW_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
