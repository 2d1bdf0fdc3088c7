#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QtTest>

#include <clocale>

// True in the second run of a test binary started by rerunUnderCommaLocale().
inline bool isCommaLocaleRun()
{
    return qEnvironmentVariableIsSet("KORV_COMMA_LOCALE_RUN");
}

// Runs every test of this binary again with LC_ALL=de_DE.UTF-8, where the
// C library and Qt's system locale both write a decimal comma. In that run
// it only checks that the comma locale took effect.
inline void rerunUnderCommaLocale()
{
    if (isCommaLocaleRun()) {
        QCOMPARE(QLocale::system().decimalPoint(), QLatin1Char(','));
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("KORV_COMMA_LOCALE_RUN"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(child.waitForFinished(240000), "the run under the comma locale did not finish");
    const QByteArray output = child.readAll();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qWarning().noquote() << QString::fromUtf8(output);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}
