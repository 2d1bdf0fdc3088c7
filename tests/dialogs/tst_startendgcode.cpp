/*
 * Drives the start/end G-code editor with simulated key, mouse and input method events, and checks
 * both its list of templates and the colours its highlighter gives the text. The tests fill the
 * form with setAll, act through an Editor, then compare the list, the text and the recorded
 * GCodeChanged signals. Colours are read back from the text layouts and compared either with
 * letters spelled out in the test or with a fresh Document holding the same text. The tests on
 * long templates first let the highlighter's idle pass finish, then edit, look at which lines are
 * out of date, and wait for the pass once more.
 */
#include "dialogs/CStartEndGCodeForm.h"
#include "dialogs/CSyntaxHighlighter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Change = QList<QVariant>;

// One recorded GCodeChanged emission, in the signal's argument order. Type 0 is a start template
// and 1 an end template; extruder counts from 0. The list row is 2 * extruder + type, so {1, 1,
// ...} belongs to row 3.
Change change(int type, int extruder, const QString& text)
{
    return {type, extruder, text};
}

// The editor with its list and a spy on its one signal.
struct Editor
{
    // Showing the form gives its widgets a real geometry, which the simulated clicks and the
    // checks on visible lines depend on.
    Editor() : spy(&form, &CStartEndGCodeForm::GCodeChanged) { form.show(); }
    QListWidget* list() const { return form.findChild<QListWidget*>("listViewStartEndGCode"); }
    QTextEdit* edit() const { return form.findChild<QTextEdit*>("textEditStartEndGCode"); }
    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    QList<bool> shown() const
    {
        QList<bool> rows;
        for (int i = 0; i < list()->count(); ++i)
            rows << !list()->item(i)->isHidden();
        return rows;
    }
    void click(int row)
    {
        QListWidget* l = list();
        // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not
        // to the list itself. The row must not be hidden, as there would be nothing to hit.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    void type(const QString& keys)
    {
        // Keys go after the existing text, so the expected result is simply the template plus the
        // keys.
        edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit(), keys);
    }
    CSyntaxHighlighter* highlighter() const { return edit()->document()->findChild<CSyntaxHighlighter*>(); }
    // Puts the cursor at the start of the line.
    void toLine(int line) { edit()->setTextCursor(QTextCursor(edit()->document()->findBlockByNumber(line))); }

    // Must stay declared before spy: members are built in declaration order, and the spy connects
    // to the form in its constructor.
    CStartEndGCodeForm form{nullptr};
    QSignalSpy spy;
};

// The second template in both lists has two lines, so the tests that use it also show that line
// breaks survive the list, the editor and the signal.
const QStringList kStart{"G28 ; one", "G28\nG1 Z5 ; two"};
const QStringList kEnd{"M104 S0 ; one", "M104 T0 S0\nM104 T1 S0 ; two"};

// A document highlighted as the editor's is: with a layout, edits reach
// the highlighter as they happen.
struct Document : QTextDocument
{
    Document()
    {
        // A QTextDocument creates its layout on first request, so the call alone is enough and its
        // result can be dropped.
        documentLayout();
        new CSyntaxHighlighter(this);
    }
};

// One letter per character: '.' default, 'G' dark green, 'B' blue.
QString colours(const QTextBlock& block)
{
    // length() also counts the block separator, hence one letter less. A range with another
    // colour, or with no foreground set, shows as '?', so an unexpected format fails a comparison
    // instead of passing for default text.
    QString letters(block.length() - 1, QLatin1Char('.'));
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange& range : ranges) {
        const QColor colour = range.format.foreground().color();
        const QChar letter = colour == Qt::blue ? 'B' : colour == Qt::darkGreen ? 'G' : '?';
        for (int i = range.start; i < range.start + range.length; ++i)
            letters[i] = letter;
    }
    return letters;
}

// The lines whose colours or state differ from a full highlight of the text.
QList<int> staleLines(const QTextDocument* document)
{
    // No event loop turn runs between setPlainText and the comparison, so the reference relies on
    // the highlighter finishing a document without a view inside that call.
    Document full;
    full.setPlainText(document->toPlainText());
    QList<int> stale;
    for (QTextBlock block = document->begin(), expected = full.begin(); block.isValid();
         block = block.next(), expected = expected.next()) {
        // The state is compared as well because a line can look right and still hand the wrong
        // state to the next one; an empty line has no colours at all to differ in.
        if (colours(block) != colours(expected) || block.userState() != expected.userState())
            stale << block.blockNumber();
    }
    return stale;
}

// A few placeholders, one over two lines, at the start and at the end and
// none between: a brace typed between changes every line down to the end.
QString longText(int lines)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString("G1 X%1 Y%2 ; line %3").arg(i % 200).arg(i % 180).arg(i);
    text[0] = "M104 S{temp} ; {heat}";
    text[1] = "M109 {wait";
    text[2] = "} G28";
    text[lines - 2] = "M140 S{bed";
    text[lines - 1] = "} ; {end}";
    return text.join('\n');
}

// Waits for the idle pass to colour the last line.
bool passDone(QSignalSpy& done)
{
    // wait() reports only a signal that arrives after the call, so the pass must still be
    // unfinished here. Otherwise the call sits out its 30 seconds and returns false.
    return done.wait(30000);
}

using Steps = std::function<void(Editor&)>;

} // namespace

// Lets QFETCH carry a Steps value through QVariant. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class tst_startendgcode : public QObject
{
    Q_OBJECT
private slots:
    void asBuilt();
    void captions_data();
    void captions();
    void longLinesShownWhole_data();
    void longLinesShownWhole();
    void extruderCountAndTyping();
    void countWithoutPairHidesAll();
    void reloadKeepsExtruderCount();
    void editWithoutTemplatesEmitsNothing();
    void highlighting_data();
    void highlighting();
    void openingBraceRehighlightsFollowingLines();
    void braceColoursTheViewAtOnceAndTheRestWhenIdle();
    void editsDuringTheIdlePass_data();
    void editsDuringTheIdlePass();
    void idlePassKeepsTheTextBeingComposed();
};

void tst_startendgcode::asBuilt()
{
    Editor editor;
    QCOMPARE(editor.form.objectName(), QString("startEndGCodeForm"));
    QCOMPARE(editor.form.windowTitle(), QString("Start/End G-Code"));
    QVERIFY(!editor.edit()->acceptRichText());
    QVERIFY(editor.edit()->document()->findChild<CSyntaxHighlighter*>());
    auto* splitter = editor.form.findChild<QSplitter*>("splitter");
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), editor.edit());
    QCOMPARE(splitter->widget(1), editor.list());
}

void tst_startendgcode::longLinesShownWhole_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("long comment")
        << ";Basic settings: Layer height: {layer_height} Walls: {wall_thickness} Fill: {fill_density} "
           "Speed: {print_speed} Support: {support} Adhesion: {adhesion}";
    // 200 letters without a space: wrapping at word boundaries alone could not keep this line
    // inside the editor.
    QTest::newRow("one long word") << "M117" + QString(" ") + QString("X").repeated(200);
}

// Every character of a line longer than the pop-up is shown inside the editor.
void tst_startendgcode::longLinesShownWhole()
{
    QFETCH(QString, line);
    Editor editor;
    editor.form.setAll({"G28\n" + line + "\nG1 Z5\n"}, {"M104 S0\n"});
    QVERIFY(QTest::qWaitForWindowExposed(&editor.form));
    QTextEdit* edit = editor.edit();
    // Guards the test itself: if the line fitted the viewport unwrapped, the loop below would
    // prove nothing.
    QVERIFY(edit->fontMetrics().horizontalAdvance(line) > edit->viewport()->width());

    QTextCursor cursor(edit->document()->findBlockByNumber(1));
    // Runs up to and including size(), the position after the last character. That position is
    // still in the same block, so cursor.block() keeps giving the line under test.
    for (int i = 0; i <= line.size(); ++i) {
        cursor.setPosition(cursor.block().position() + i);
        const QRect shown = edit->cursorRect(cursor);
        QVERIFY2(
            shown.left() >= 0 && shown.right() <= edit->viewport()->width(),
            qPrintable(QString("character %1 at x %2 of %3").arg(i).arg(shown.left()).arg(edit->viewport()->width())));
    }
}

void tst_startendgcode::captions_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("end");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("one pair, no suffix") << QStringList(kStart.mid(0, 1)) << QStringList(kEnd.mid(0, 1))
                                         << QStringList{"Start G-code", "End G-code"};
    const QStringList both{"Start G-code_1", "End G-code_1", "Start G-code_2", "End G-code_2"};
    QTest::newRow("two pairs") << kStart << kEnd << both;
    // Only complete pairs get rows: 3 start and 2 end templates give 4 rows, 2 and 0 give none.
    // The suffix follows the number of pairs, so 1 start and 2 end templates give captions without
    // one.
    QTest::newRow("more start templates") << QStringList(kStart + QStringList{"G0"}) << kEnd << both;
    QTest::newRow("more end templates") << QStringList(kStart.mid(0, 1)) << kEnd
                                        << QStringList{"Start G-code", "End G-code"};
    QTest::newRow("no end template") << kStart << QStringList() << QStringList();
}

void tst_startendgcode::captions()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, end);
    QFETCH(QStringList, captions);
    Editor editor;
    // Gives the editor other text first, so that the comparison below shows setAll replaced it,
    // and the empty spy shows that replacing it is not announced.
    editor.edit()->setPlainText("before");

    editor.form.setAll(start, end);

    QCOMPARE(editor.captions(), captions);
    if (!captions.isEmpty()) {
        QCOMPARE(editor.list()->currentRow(), 0);
        QCOMPARE(editor.edit()->toPlainText(), start[0]);
        QCOMPARE(editor.list()->item(1)->data(Qt::UserRole).toString(), end[0]);
    }
    QCOMPARE(editor.spy.count(), 0);
}

void tst_startendgcode::extruderCountAndTyping()
{
    Editor editor;
    editor.form.setAll(kStart, kEnd);

    editor.form.setExtruderCount(2);
    // A count of 2 selects the second pair, rows 2 and 3, rather than showing the first two pairs.
    // The selection moves to the start template of that pair.
    QCOMPARE(editor.shown(), QList<bool>({false, false, true, true}));
    QCOMPARE(editor.list()->currentRow(), 2);
    QCOMPARE(editor.edit()->toPlainText(), kStart[1]);
    QCOMPARE(editor.spy.count(), 0);

    editor.type("X");
    editor.type("Y");
    QCOMPARE(editor.spy.count(), 2);
    QCOMPARE(editor.spy.at(0), change(0, 1, kStart[1] + "X"));
    QCOMPARE(editor.spy.at(1), change(0, 1, kStart[1] + "XY"));
    // The item's user data follows the typing. It is what lets the edited text come back when the
    // row is selected again further down.
    QCOMPARE(editor.list()->item(2)->data(Qt::UserRole).toString(), kStart[1] + "XY");

    editor.click(3);
    QCOMPARE(editor.edit()->toPlainText(), kEnd[1]);
    QCOMPARE(editor.spy.count(), 2);
    editor.type("Z");
    QCOMPARE(editor.spy.last(), change(1, 1, kEnd[1] + "Z"));

    editor.click(2);
    QCOMPARE(editor.edit()->toPlainText(), kStart[1] + "XY");
    // Still the three typed characters: switching rows changes the editor's text without a signal.
    QCOMPARE(editor.spy.count(), 3);
}

void tst_startendgcode::countWithoutPairHidesAll()
{
    Editor editor;
    editor.form.setAll(kStart, kEnd);

    editor.form.setExtruderCount(3);

    QCOMPARE(editor.shown(), QList<bool>({false, false, false, false}));
    // With no pair to show, the editor keeps the text it had instead of being cleared.
    QCOMPARE(editor.edit()->toPlainText(), kStart[0]);
    QCOMPARE(editor.spy.count(), 0);
}

void tst_startendgcode::reloadKeepsExtruderCount()
{
    Editor editor;
    editor.form.setAll(kStart, kEnd);
    editor.form.setExtruderCount(2);
    const QStringList loaded{"G28 ; loaded one", "G28 ; loaded two"};

    editor.form.setAll(loaded, kEnd);

    QCOMPARE(editor.shown(), QList<bool>({false, false, true, true}));
    QCOMPARE(editor.list()->currentRow(), 2);
    QCOMPARE(editor.edit()->toPlainText(), loaded[1]);
    QCOMPARE(editor.spy.count(), 0);
    editor.type("X");
    // Typing after the reload is still reported for extruder 1, so the rows and the reported index
    // agree again.
    QCOMPARE(editor.spy.last(), change(0, 1, loaded[1] + "X"));
}

void tst_startendgcode::editWithoutTemplatesEmitsNothing()
{
    Editor editor;
    editor.form.setAll(kStart, kEnd);
    // Loading real templates first makes this the case of a list that was emptied, not one that
    // was never filled.
    editor.form.setAll({}, {});

    editor.type("G1");

    QCOMPARE(editor.list()->count(), 0);
    QCOMPARE(editor.spy.count(), 0);
}

void tst_startendgcode::highlighting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QList<int>>("states");

    QTest::newRow("command, then a comment holding a placeholder")
        << "G28 ;home {x} y" << QStringList{"....GGGGGGBBBGG"} << QList<int>{0};
    // The line that opens a placeholder without closing it is green from the brace on; the next
    // line is blue up to and including the closing brace. State 1 marks a line that ends inside a
    // placeholder, 0 one that ends outside.
    QTest::newRow("placeholder across two lines")
        << "M104 {temp\nS0} ;c\nG1" << QStringList{".....GGGGG", "BBB.GG", ".."} << QList<int>{1, 0, 0};
    // -1 is Qt's value for a block whose state was never set. Without a brace in the text, both
    // lines keep it.
    QTest::newRow("first block without state") << "G28\nG1" << QStringList{"...", ".."} << QList<int>{-1, -1};
    QTest::newRow("';' inside an open placeholder") << "{a;b} c" << QStringList{"BBBBB.."} << QList<int>{0};
    QTest::newRow("placeholder opened in a comment") << "; {x\ny}" << QStringList{"GGGG", "BB"} << QList<int>{1, 0};
}

void tst_startendgcode::highlighting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colours);
    QFETCH(QList<int>, states);
    Document document;

    document.setPlainText(text);

    QStringList shown;
    QList<int> blockStates;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The fetched column named colours hides the function, hence the leading ::.
        shown << ::colours(block);
        blockStates << block.userState();
    }
    QCOMPARE(shown, colours);
    QCOMPARE(blockStates, states);
}

void tst_startendgcode::openingBraceRehighlightsFollowingLines()
{
    Document document;
    document.setPlainText("G1\nX}\nG0");

    QTextCursor(&document).insertText("{");

    QCOMPARE(colours(document.findBlockByNumber(0)), QString("GGG"));
    QCOMPARE(colours(document.findBlockByNumber(1)), QString("BB"));
    // Only the first line was edited. The state 0 here shows that the change was carried on past
    // the line that closes the placeholder.
    QCOMPARE(document.findBlockByNumber(2).userState(), 0);
}

void tst_startendgcode::braceColoursTheViewAtOnceAndTheRestWhenIdle()
{
    Editor editor;
    editor.highlighter()->setIdlePass(16, 0);
    QSignalSpy done(editor.highlighter(), &CSyntaxHighlighter::highlightingDone);
    const QString text = longText(2000);
    editor.form.setAll({text}, {"M104 S0"});
    QVERIFY(passDone(done));
    QCOMPARE(staleLines(editor.edit()->document()), QList<int>());

    editor.toLine(3);
    QTest::keyClick(editor.edit(), Qt::Key_BraceLeft);

    // Every visible line is right at once, the end of the template not yet.
    const QTextDocument* document = editor.edit()->document();
    const int lastShown =
        editor.edit()->cursorForPosition(editor.edit()->viewport()->rect().bottomLeft()).blockNumber();
    QVERIFY(lastShown > 5);
    const QList<int> stale = staleLines(document);
    QVERIFY(!stale.isEmpty());
    // staleLines lists lines in ascending order, so checking the first one covers the whole view.
    QVERIFY2(stale.first() > lastShown, qPrintable(QString::number(stale.first())));
    QVERIFY(stale.contains(1998));

    // Scrolled to the end, the lines there get their colours from the pass.
    QScrollBar* bar = editor.edit()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(passDone(done));
    QCOMPARE(staleLines(document), QList<int>());
    // Colouring is not a text change: one keystroke, one announcement.
    QCOMPARE(editor.spy.count(), 1);
    QCOMPARE(editor.spy.last().at(2).toString(), editor.edit()->toPlainText());
}

void tst_startendgcode::editsDuringTheIdlePass_data()
{
    QTest::addColumn<Steps>("steps");

    const auto typeAt = [](Editor& editor, int line, const QString& keys) {
        editor.toLine(line);
        QTest::keyClicks(editor.edit(), keys);
    };
    // Handles the pending events once, which gives the idle pass a chance to advance without
    // letting it run to its end.
    const auto turn = [] { QCoreApplication::processEvents(); };

    // The steps run after this function has returned, so they capture the helpers by value.
    QTest::newRow("brace typed twice") << Steps([=](Editor& e) {
        typeAt(e, 3, "{");
        turn();
        typeAt(e, 1200, "{");
    });
    QTest::newRow("brace closed further down") << Steps([=](Editor& e) {
        typeAt(e, 3, "{");
        turn();
        turn();
        typeAt(e, 300, "}");
    });
    QTest::newRow("brace undone") << Steps([=](Editor& e) {
        typeAt(e, 3, "{");
        turn();
        // Undo brings back the text, but lines the pass has recoloured by then have to be coloured
        // back as well.
        QTest::keyClick(e.edit(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.edit()->toPlainText(), longText(2000));
    });
    QTest::newRow("many lines pasted") << Steps([=](Editor& e) {
        typeAt(e, 3, "{");
        turn();
        QGuiApplication::clipboard()->setText(longText(700));
        e.toLine(10);
        QTest::keyClick(e.edit(), Qt::Key_V, Qt::ControlModifier);
    });
    const auto removeLines = [](Editor& editor, int from, int to) {
        QTextCursor cursor(editor.edit()->document()->findBlockByNumber(from));
        // The selection ends at the start of line "to", which therefore stays: 4 and 400 remove
        // the 396 lines from 4 to 399.
        cursor.setPosition(editor.edit()->document()->findBlockByNumber(to).position(), QTextCursor::KeepAnchor);
        editor.edit()->setTextCursor(cursor);
        QTest::keyClick(editor.edit(), Qt::Key_Delete);
    };
    QTest::newRow("lines removed, changing the rest") << Steps([=](Editor& e) {
        typeAt(e, 3, ";{");
        for (int i = 0; i < 3; ++i)
            turn();
        removeLines(e, 4, 400);
    });
    // The first line the pass has not reached yet.
    const auto passReached = [=](Editor& editor, int line) {
        // Advances the pass until the first out-of-date line is at or after the given one. The
        // result is -1 if the pass finished first, which the callers reject.
        QList<int> stale;
        while (!(stale = staleLines(editor.edit()->document())).isEmpty() && stale.first() < line)
            turn();
        return stale.isEmpty() ? -1 : stale.first();
    };
    // The lines the pass has not reached move up before its position.
    QTest::newRow("lines removed behind the pass, the rest unchanged") << Steps([=](Editor& e) {
        typeAt(e, 3, "{");
        const int pass = passReached(e, 100);
        QVERIFY(pass > 0);
        removeLines(e, pass - 40, pass - 10);
    });
    QTest::newRow("lines typed behind the pass, the rest unchanged") << Steps([=](Editor& e) {
        typeAt(e, 3, "{");
        const int pass = passReached(e, 100);
        QVERIFY(pass > 0);
        e.toLine(pass - 40);
        for (const char* line : {"G1 X1", "G1 X2"}) {
            QTest::keyClicks(e.edit(), line);
            QTest::keyClick(e.edit(), Qt::Key_Return);
        }
    });
}

// However edits and pass turns interleave, the pass ends with the colours
// of a full highlight.
void tst_startendgcode::editsDuringTheIdlePass()
{
    QFETCH(Steps, steps);
    Editor editor;
    editor.highlighter()->setIdlePass(16, 0);
    QSignalSpy done(editor.highlighter(), &CSyntaxHighlighter::highlightingDone);
    editor.form.setAll({longText(2000)}, {"M104 S0"});
    QVERIFY(passDone(done));
    done.clear();

    steps(editor);

    // Shows that the edits left work for the pass; without it there would be no later signal for
    // passDone to catch.
    QVERIFY(!staleLines(editor.edit()->document()).isEmpty());
    QVERIFY(passDone(done));
    QCOMPARE(staleLines(editor.edit()->document()), QList<int>());
    QCOMPARE(editor.spy.last().at(2).toString(), editor.edit()->toPlainText());
}

// An edit away from the cursor is coloured by the pass, which passes over
// the line where an input method is composing without dropping its formats.
void tst_startendgcode::idlePassKeepsTheTextBeingComposed()
{
    Editor editor;
    editor.highlighter()->setIdlePass(16, 0);
    QSignalSpy done(editor.highlighter(), &CSyntaxHighlighter::highlightingDone);
    editor.form.setAll({longText(2000)}, {"M104 S0"});
    QVERIFY(passDone(done));
    editor.toLine(1500);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // Two composed letters, underlined from offset 0 over length 2. Text being composed lives in
    // the line's layout and is not part of the document's text.
    QInputMethodEvent composing("ab", {{QInputMethodEvent::TextFormat, 0, 2, underline}});
    QCoreApplication::sendEvent(editor.edit(), &composing);

    QTextCursor(editor.edit()->document()->findBlockByNumber(3)).insertText("{");

    QVERIFY(staleLines(editor.edit()->document()).contains(3));
    QVERIFY(passDone(done));
    const QTextLayout* layout = editor.edit()->document()->findBlockByNumber(1500).layout();
    QCOMPARE(layout->preeditAreaText(), QString("ab"));
    const QVector<QTextLayout::FormatRange> formats = layout->formats();
    const auto has = [&formats](const std::function<bool(const QTextCharFormat&)>& test) {
        return std::any_of(formats.begin(), formats.end(),
                           [&test](const QTextLayout::FormatRange& range) { return test(range.format); });
    };
    QVERIFY(has([](const QTextCharFormat& format) { return format.fontUnderline(); }));
    QVERIFY(has([](const QTextCharFormat& format) { return format.foreground().color() == Qt::darkGreen; }));
    // The state did move on to "inside a placeholder", so the lines below are coloured correctly
    // even though this one kept its old colours.
    QCOMPARE(editor.edit()->document()->findBlockByNumber(1500).userState(), 1);
}

// Q_OBJECT is used in a .cpp file, so the code moc generates for the class has to be included at
// the end of it.
QTEST_MAIN(tst_startendgcode)
#include "tst_startendgcode.moc"
