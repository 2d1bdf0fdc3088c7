// The translation files against the code: every text the code and forms mark
// for translation is in each file, translated, with its placeholders and its
// accelerator kept.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a translation file, as readTs() collects it and faults() judges it.
struct tsMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one entry, or one per plural form
    bool unfinished = false;

    // Context, source and comment together identify a message, since the same source text may
    // occur in several contexts. Compared between a file and its updated copy.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    // For reports only: the source is cut to 60 characters and the comment is left out, so two
    // messages may share a label.
    QString label() const { return context + QStringLiteral(": ") + source.left(60); }
};

// Reads the file as a stream, element by element. A file that cannot be opened gives an empty
// list, so callers must treat an empty result as a failure and not as a file without faults.
QVector<tsMessage> readTs(const QString& path)
{
    QVector<tsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    tsMessage current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            // The name comes once, ahead of the messages of its context, and holds for them until
            // the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh, so that a message without a comment does not inherit the one before
            // it.
            current = tsMessage();
            current.context = context;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            current.unfinished = type == QLatin1String("unfinished");
            QString text;
            // Runs to the closing tag and collects either plain text, which may arrive in pieces,
            // or one entry per plural form. White space between plural forms lands in the text,
            // which is then ignored. The test for the end stops the loop on a file that breaks off
            // here.
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                   && !xml.atEnd()) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.translations << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            // Without plural forms the text becomes the only entry, even when empty. The list
            // therefore has at least one entry, and an empty string marks a missing translation.
            if (current.translations.isEmpty())
                current.translations << text;
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                messages << current;
        }
    }
    return messages;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:\\d+|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    // Sorted because a translation may change the order: "%2 of %1" matches "%1 of %2". Repeats
    // are kept, so dropping one of two equal placeholders still shows.
    found.sort();
    return found;
}

int accelerators(QString text)
{
    // A doubled ampersand stands for a visible one and is no accelerator: "Save && &Close" counts
    // 1.
    text.remove(QStringLiteral("&&"));
    return text.count(QLatin1Char('&'));
}

// How many of each bracket the text holds: ( ) [ ].
QVector<int> brackets(const QString& text)
{
    return {int(text.count(QLatin1Char('('))), int(text.count(QLatin1Char(')'))), int(text.count(QLatin1Char('['))),
            int(text.count(QLatin1Char(']')))};
}

// A bracket left open or closed twice; a text ending in its only open
// bracket is the head of one the code completes.
bool bracketsUnbalanced(const QString& text)
{
    const QVector<int> n = brackets(text);
    // "Speed (" has one opening and no closing bracket and ends in the opening one, so it passes;
    // "Speed (mm/s" does not.
    const bool openHead = text.endsWith(QLatin1Char('(')) && n[0] == n[1] + 1;
    return (n[0] != n[1] && !openHead) || n[2] != n[3];
}

// What is wrong with each message of a file: not translated, a placeholder
// added or dropped, the accelerator lost, or brackets left unbalanced.
QStringList faults(const QVector<tsMessage>& messages)
{
    QStringList found;
    for (const tsMessage& m : messages) {
        // The source is judged first and on its own, so a message can be reported for its source
        // and again for its translation.
        if (bracketsUnbalanced(m.source))
            found << QStringLiteral("brackets: ") + m.label();
        // An empty string equals the null QString, so one empty plural form is enough to call the
        // message unfinished. Going on would only report its missing placeholders as well.
        if (m.unfinished || m.translations.contains(QString())) {
            found << QStringLiteral("unfinished: ") + m.label();
            continue;
        }
        // Plural forms are judged one by one, and each is reported for its first fault only.
        // Brackets in a translation count only if the source is balanced, as the fault otherwise
        // lies in the source.
        for (const QString& t : m.translations) {
            if (placeholders(t) != placeholders(m.source))
                found << QStringLiteral("placeholders: ") + m.label();
            else if (accelerators(t) != accelerators(m.source))
                found << QStringLiteral("accelerator: ") + m.label();
            else if (bracketsUnbalanced(t) && !bracketsUnbalanced(m.source))
                found << QStringLiteral("brackets: ") + m.label();
        }
    }
    return found;
}

QStringList translationFiles()
{
    const QDir dir(QStringLiteral(KORV_TRANSLATION_SOURCES));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void checkFindsFaults()
    {
        // Runs the checker on a file with known faults, so that a checker that finds nothing
        // cannot let the real files pass.
        const QStringList found = faults(readTs(QStringLiteral(KORV_TEST_DATA_DIR "/tscheck/broken_de.ts")));
        // The order is that of the messages in the file. The bracket fault with "(mm/s" lies in
        // the source text itself, the last one in a translation whose source is balanced.
        const QStringList expected = {"unfinished: Sample: Close",
                                      "placeholders: Sample: Error writing to %1\n%2",
                                      "accelerator: Sample: &Undo",
                                      "placeholders: Sample: %n parts",
                                      "brackets: Sample: Outer shell speed (mm/s",
                                      "brackets: Sample: Travel speed (mm/s)"};
        QCOMPARE(found, expected);
    }

    void filesAreTranslated_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : translationFiles())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void filesAreTranslated()
    {
        QFETCH(QString, path);
        const QVector<tsMessage> messages = readTs(path);
        // An unreadable file gives no messages and so no faults; without this check it would pass.
        QVERIFY(!messages.isEmpty());
        const QStringList found = faults(messages);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // lupdate over the code and forms, run on copies, finds no text the files lack.
    void codeAddsNoMessage()
    {
        // lupdate rewrites the files it is given, so it works on copies and the real ones stay
        // untouched.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList files = translationFiles();
        QVERIFY(!files.isEmpty());
        QStringList copies;
        for (const QString& path : files) {
            copies << dir.filePath(QFileInfo(path).fileName());
            QVERIFY(QFile::copy(path, copies.last()));
        }
        const QString root = QStringLiteral(KORV_SOURCE_DIR);
        QProcess lupdate;
        // Puts error output into the same stream, so the failure message below shows it.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // What follows "-ts" is taken as a file to update, so the copies must come last, after the
        // source folders.
        lupdate.start(QStringLiteral(KORV_LUPDATE),
                      QStringList{"-silent", "-no-obsolete", root + "/src", root + "/forms", "-ts"} + copies);
        // Also false when the program cannot be started, not only after the two minutes.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        for (int i = 0; i < files.size(); ++i) {
            // Files and copies were filled in the same order, so one index pairs them. A message
            // in the copy whose key the original lacks is new to that file; a source text changed
            // in the code counts as new as well, because its key changes with it.
            QSet<QString> known;
            for (const tsMessage& m : readTs(files[i]))
                known.insert(m.key());
            QStringList added;
            for (const tsMessage& m : readTs(copies[i])) {
                if (!known.contains(m.key()))
                    added << m.label();
            }
            QVERIFY2(added.isEmpty(), qPrintable(QFileInfo(files[i]).fileName() + QStringLiteral(" lacks:\n")
                                                 + added.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
