#include "CStartEndGCodeForm.h"
#include "CSyntaxHighlighter.h"

#include <QListWidget>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

namespace {

using Change = QList<QVariant>;

Change change(int type, int extruder, const QString& text)
{
    return {type, extruder, text};
}

// The editor with its list and a spy on its one signal.
struct Editor
{
    Editor() : spy(&form, &CStartEndGCodeForm::GCodeChanged)
    {
        form.show();
    }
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
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    void type(const QString& keys)
    {
        edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit(), keys);
    }

    CStartEndGCodeForm form{nullptr};
    QSignalSpy spy;
};

const QStringList kStart{"G28 ; one", "G28\nG1 Z5 ; two"};
const QStringList kEnd{"M104 S0 ; one", "M104 T0 S0\nM104 T1 S0 ; two"};

// A document highlighted as the editor's is: with a layout, edits reach
// the highlighter as they happen.
struct Document : QTextDocument
{
    Document()
    {
        documentLayout();
        new CSyntaxHighlighter(this);
    }
};

// One letter per character: '.' default, 'G' dark green, 'B' blue.
QString colours(const QTextBlock& block)
{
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

} // namespace

class tst_startendgcode : public QObject
{
    Q_OBJECT
private slots:
    void asBuilt();
    void captions_data();
    void captions();
    void extruderCountAndTyping();
    void countWithoutPairHidesAll();
    void reloadKeepsExtruderCount();
    void editWithoutTemplatesEmitsNothing();
    void highlighting_data();
    void highlighting();
    void openingBraceRehighlightsFollowingLines();
};

void tst_startendgcode::asBuilt()
{
    Editor editor;
    QCOMPARE(editor.form.objectName(), QString("startEndGCodeForm"));
    QCOMPARE(editor.form.windowTitle(), QString("Start/End G-Code"));
    QCOMPARE(editor.edit()->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(!editor.edit()->acceptRichText());
    QVERIFY(editor.edit()->document()->findChild<CSyntaxHighlighter*>());
    auto* splitter = editor.form.findChild<QSplitter*>("splitter");
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), editor.edit());
    QCOMPARE(splitter->widget(1), editor.list());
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
    QTest::newRow("more start templates") << QStringList(kStart + QStringList{"G0"}) << kEnd << both;
    QTest::newRow("more end templates") << QStringList(kStart.mid(0, 1)) << kEnd << QStringList{"Start G-code", "End G-code"};
    QTest::newRow("no end template") << kStart << QStringList() << QStringList();
}

void tst_startendgcode::captions()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, end);
    QFETCH(QStringList, captions);
    Editor editor;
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
    QCOMPARE(editor.shown(), QList<bool>({false, false, true, true}));
    QCOMPARE(editor.list()->currentRow(), 2);
    QCOMPARE(editor.edit()->toPlainText(), kStart[1]);
    QCOMPARE(editor.spy.count(), 0);

    editor.type("X");
    editor.type("Y");
    QCOMPARE(editor.spy.count(), 2);
    QCOMPARE(editor.spy.at(0), change(0, 1, kStart[1] + "X"));
    QCOMPARE(editor.spy.at(1), change(0, 1, kStart[1] + "XY"));
    QCOMPARE(editor.list()->item(2)->data(Qt::UserRole).toString(), kStart[1] + "XY");

    editor.click(3);
    QCOMPARE(editor.edit()->toPlainText(), kEnd[1]);
    QCOMPARE(editor.spy.count(), 2);
    editor.type("Z");
    QCOMPARE(editor.spy.last(), change(1, 1, kEnd[1] + "Z"));

    editor.click(2);
    QCOMPARE(editor.edit()->toPlainText(), kStart[1] + "XY");
    QCOMPARE(editor.spy.count(), 3);
}

void tst_startendgcode::countWithoutPairHidesAll()
{
    Editor editor;
    editor.form.setAll(kStart, kEnd);

    editor.form.setExtruderCount(3);

    QCOMPARE(editor.shown(), QList<bool>({false, false, false, false}));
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
    QCOMPARE(editor.spy.last(), change(0, 1, loaded[1] + "X"));
}

void tst_startendgcode::editWithoutTemplatesEmitsNothing()
{
    Editor editor;
    editor.form.setAll(kStart, kEnd);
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
    QTest::newRow("placeholder across two lines")
        << "M104 {temp\nS0} ;c\nG1" << QStringList{".....GGGGG", "BBB.GG", ".."} << QList<int>{1, 0, 0};
    QTest::newRow("first block without state") << "G28\nG1" << QStringList{"...", ".."} << QList<int>{-1, -1};
    QTest::newRow("';' inside an open placeholder") << "{a;b} c" << QStringList{"BBBBB.."} << QList<int>{0};
    QTest::newRow("placeholder opened in a comment")
        << "; {x\ny}" << QStringList{"GGGG", "BB"} << QList<int>{1, 0};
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
    QCOMPARE(document.findBlockByNumber(2).userState(), 0);
}

QTEST_MAIN(tst_startendgcode)
#include "tst_startendgcode.moc"
