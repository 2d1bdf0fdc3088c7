/*
 * Pins down both directions of JsonCodec: the exact bytes toJson() gives for a QVariant, and the
 * value and type fromJson() gives for a text. Most tests come in pairs, where a _data() function
 * fills a table and Qt Test runs the function of the same name once per row. The success flag
 * starts at the opposite of the expected outcome, so the codec has to set it itself. The reader is
 * more lenient than the writer, and the tables record that leniency as behaviour to keep. The last
 * tests cover the nesting limit and a full round trip.
 */
#include "printer/JsonCodec.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(QMetaType::Type)

class TestJsonCodec : public QObject
{
    Q_OBJECT
private slots:
    void writes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("invalid") << QVariant() << QByteArray("null");
        // A null QString still has the string type, so it becomes an empty string; an invalid
        // QVariant, as above, becomes null.
        QTest::newRow("null string") << QVariant(QString()) << QByteArray("\"\"");
        QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{  }");
        QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[  ]");
        // QVariantMap sorts its keys, so b inserted first still comes out after a.
        QTest::newRow("key order") << QVariant(QVariantMap{{"b", 1}, {"a", true}})
                                   << QByteArray("{ \"a\" : true, \"b\" : 1 }");
        QTest::newRow("nested") << QVariant(QVariantList{QVariantMap{{"x", QVariantList{}}}, QStringList{"s"}})
                                << QByteArray("[ { \"x\" : [  ] }, [ \"s\" ] ]");
        // A whole double keeps its ".0". Written as plain 3 it would read back as an unsigned
        // integer, because the reader picks the type from the form of the text.
        QTest::newRow("3.0") << QVariant(3.0) << QByteArray("3.0");
        QTest::newRow("2.5") << QVariant(2.5) << QByteArray("2.5");
        QTest::newRow("1e20") << QVariant(1e20) << QByteArray("1e+20");
        // Doubles carry six significant digits, so 1234567.0 is rounded to 1.23457e+06 and does
        // not survive a round trip.
        QTest::newRow("1234567.0") << QVariant(1234567.0) << QByteArray("1.23457e+06");
        // Widened to double, 0.4f is about 0.400000006; six digits hide that tail.
        QTest::newRow("float 0.4") << QVariant(0.4f) << QByteArray("0.4");
        QTest::newRow("float 12") << QVariant(12.0f) << QByteArray("12.0");
        QTest::newRow("-7") << QVariant(-7) << QByteArray("-7");
        // 4000000000 is above the int maximum of 2147483647, so a detour through int would change
        // it.
        QTest::newRow("uint") << QVariant(4000000000u) << QByteArray("4000000000");
        QTest::newRow("largest qulonglong")
            << QVariant(std::numeric_limits<qulonglong>::max()) << QByteArray("18446744073709551615");
        QTest::newRow("qlonglong") << QVariant(Q_INT64_C(-9999999999)) << QByteArray("-9999999999");
        QTest::newRow("bool") << QVariant(false) << QByteArray("false");
        QTest::newRow("escapes") << QVariant(QString("\t\"\\\b\f\n\r")) << QByteArray("\"\\t\\\"\\\\\\b\\f\\n\\r\"");
        // Only the characters of the row above are escaped; other control characters, the slash
        // and non-ASCII text go out as plain UTF-8.
        QTest::newRow("raw characters") << QVariant(QString::fromUtf8("\x01/\xc3\xa9"))
                                        << QByteArray("\"\x01/\xc3\xa9\"");
        QTest::newRow("byte array") << QVariant(QByteArray("a\"b")) << QByteArray("\"a\\\"b\"");
        // A single entry keeps the expected text independent of QHash's unspecified order.
        QTest::newRow("hash") << QVariant(QVariantHash{{"k", 1}}) << QByteArray("{ \"k\" : 1 }");
        // A QChar is written as its numeric code, not as a string.
        QTest::newRow("char") << QVariant(QChar('A')) << QByteArray("65");
        QTest::newRow("url") << QVariant(QUrl("http://127.0.0.1/")) << QByteArray("\"http://127.0.0.1/\"");
    }
    void writes()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, text);
        bool success = false;
        QCOMPARE(JsonCodec::toJson(value, success), text);
        QVERIFY(success);
    }

    // One unwritable value at any depth voids the whole text: the valid 1 before the infinity must
    // not leave a partial list behind.
    void writingFailsAsAWhole_data()
    {
        QTest::addColumn<QVariant>("value");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("nan") << QVariant(nan);
        QTest::newRow("infinity in a list") << QVariant(QVariantList{1, std::numeric_limits<double>::infinity()});
        QTest::newRow("nan in a map") << QVariant(QVariantMap{{"a", 1}, {"b", QVariantMap{{"c", nan}}}});
        QTest::newRow("float nan") << QVariant(std::numeric_limits<float>::quiet_NaN());
        QTest::newRow("unwritable type") << QVariant(QVariantList{QVariant(QSize(1, 2))});
    }
    void writingFailsAsAWhole()
    {
        QFETCH(QVariant, value);
        bool success = true;
        QVERIFY(JsonCodec::toJson(value, success).isNull());
        QVERIFY(!success);
        // Without the flag, the null byte array is the caller's sign of failure.
        QVERIFY(JsonCodec::toJson(value).isNull());
    }

    void datesUseTheTextForm()
    {
        const QDate date(2024, 3, 5);
        QCOMPARE(JsonCodec::toJson(date), "\"" + date.toString(Qt::TextDate).toUtf8() + "\"");
    }

    // The text decides the type: no sign gives UInt, a minus gives Int, a dot gives Double.
    // Integers too large for 32 bits move to the 64-bit types, as 4294967296 is one above the uint
    // maximum. With an exponent and no dot, 1e3 stays a string.
    void readsNumbersByTheirForm()
    {
        bool success = false;
        const QVariantList list = JsonCodec::fromJson("[1, -2, 3.5, 4294967296, -9999999999, 1e3]", success).toList();
        QVERIFY(success);
        QCOMPARE(list.size(), 6);
        const QList<int> types{QMetaType::UInt,      QMetaType::Int,      QMetaType::Double,
                               QMetaType::ULongLong, QMetaType::LongLong, QMetaType::QString};
        // Types are compared on their own because QVariant equality converts between numeric
        // types, so 1 and 1u would pass as equal.
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(list.at(i).userType(), types.at(i));
        QCOMPARE(list, (QVariantList{1u, -2, 3.5, Q_UINT64_C(4294967296), Q_INT64_C(-9999999999), "1e3"}));
    }

    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        const QVariantMap ab{{"a", 1u}, {"b", 2u}};
        QTest::newRow("commas anywhere") << "{ , \"a\" : 1,, \"b\" : 2 , }" << QVariant(ab);
        QTest::newRow("no commas") << "{\"a\":1 \"b\":2}" << QVariant(ab);
        QTest::newRow("[1 2]") << "[1 2]" << QVariant(QVariantList{1u, 2u});
        QTest::newRow("--5") << "--5" << QVariant("--5");
        // Text that looks like a double but cannot be converted gives 0.0 and still counts as
        // success.
        QTest::newRow("1.2.3") << "1.2.3" << QVariant(0.0);
        // Reading stops after the first complete value; what follows is ignored, also when it is
        // glued on as in the next row.
        QTest::newRow("true false") << "true false" << QVariant(true);
        QTest::newRow("keyword glued") << "nullx" << QVariant();
        QTest::newRow("empty string") << "\"\"" << QVariant(QString(""));
        QTest::newRow("white space") << " \t\r\n[ ]" << QVariant(QVariantList());
        QTest::newRow("later member wins") << "{\"a\":1,\"a\":false}" << QVariant(QVariantMap{{"a", false}});
        QTest::newRow("escapes") << "\"\\\"\\/\\\\\\b\\f\\n\\r\\t\"" << QVariant(QString("\"/\\\b\f\n\r\t"));
        // An unknown escape loses both the backslash and its letter, so a\xb becomes ab.
        QTest::newRow("dropped \\x") << "\"a\\xb\"" << QVariant("ab");
        QTest::newRow("\\u non-hex") << "\"\\uzzzz\"" << QVariant(QString(QChar(0)));
        QTest::newRow("surrogate pair") << "\"\\ud83d\\ude00\"" << QVariant(QString::fromUtf8("\xf0\x9f\x98\x80"));
        QTest::newRow("raw control") << "\"\x01\"" << QVariant(QString("\x01"));
        // The character in the place of a member name's opening quote is skipped unchecked, here a
        // bracket.
        QTest::newRow("member quote unchecked") << "{[a\":1}" << QVariant(QVariantMap{{"a", 1u}});
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        bool success = false;
        const QVariant read = JsonCodec::fromJson(text, success);
        QVERIFY(success);
        QCOMPARE(read, value);
        QCOMPARE(read.userType(), value.userType());
        QCOMPARE(read.isNull(), value.isNull());
    }

    // A failure inside a container returns an empty container of the outermost kind, without the
    // members read so far; a failure outside one returns an invalid QVariant.
    void readingFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("+5") << "+5" << QVariant();
        QTest::newRow("no colon") << "{\"a\" 1}" << QVariant(QVariantMap());
        QTest::newRow("member value fails") << "{\"a\" : 1, \"b\" : x}" << QVariant(QVariantMap());
        QTest::newRow("unclosed") << "[1, 2" << QVariant(QVariantList());
        QTest::newRow("outermost decides") << "[1, {\"a\" : x}]" << QVariant(QVariantList());
        QTest::newRow("short \\u") << "\"\\u12\"" << QVariant();
        QTest::newRow("backslash at end") << "\"\\" << QVariant();
        QTest::newRow("unclosed string") << "\"abc" << QVariant();
        QTest::newRow("close first") << "]" << QVariant();
    }
    void readingFails()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        bool success = true;
        const QVariant read = JsonCodec::fromJson(text, success);
        QVERIFY(!success);
        QCOMPARE(read, value);
        QCOMPARE(read.userType(), value.userType());
    }

    // A null QString reads as null with success, while the empty but non-null text in the table
    // above fails.
    void nullStringReadsAsNull()
    {
        bool success = false;
        QVERIFY(!JsonCodec::fromJson(QString(), success).isValid());
        QVERIFY(success);
    }

    // Very deep input has to fail cleanly instead of exhausting the stack. Exactly kMaxDepth
    // nested lists are accepted and one more is refused.
    void nestingIsLimited()
    {
        bool success = true;
        const QString deep = QString(100000, '[') + QString(100000, ']');
        QCOMPARE(JsonCodec::fromJson(deep, success), QVariant(QVariantList()));
        QVERIFY(!success);
        const QString deepObjects = QString("{\"a\":").repeated(100000);
        QCOMPARE(JsonCodec::fromJson(deepObjects, success), QVariant(QVariantMap()));
        QVERIFY(!success);

        const int allowed = JsonCodec::kMaxDepth;
        const QString limit = QString(allowed, '[') + QString(allowed, ']');
        JsonCodec::fromJson(limit, success);
        QVERIFY(success);
        JsonCodec::fromJson("[" + limit + "]", success);
        QVERIFY(!success);
    }

    // The numbers have forms that keep their type on the way back: unsigned 1, negative -2, and
    // 2.5 with its dot.
    void roundTrip()
    {
        const QVariantMap tree{{"list", QVariantList{1u, -2, 2.5, "t\"\\\n", true, QVariant()}},
                               {"map", QVariantMap{{"z", QString::fromUtf8("\xc3\xa9")}, {"a", QVariantMap()}}}};
        bool success = false;
        QCOMPARE(JsonCodec::fromJson(QString::fromUtf8(JsonCodec::toJson(tree)), success), QVariant(tree));
        QVERIFY(success);
    }
};

QTEST_GUILESS_MAIN(TestJsonCodec)
#include "tst_jsoncodec.moc"
