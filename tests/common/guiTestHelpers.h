#pragma once

// Helpers for widget and GL tests.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtOpenGL/qgl.h>
#include <QtTest>

#include <cstdlib>
#include <functional>

// Fails the running test on any "QObject::connect" warning while it lives.
class ConnectWarningGuard
{
public:
    ConnectWarningGuard() { s_previous = qInstallMessageHandler(&handler); }
    ~ConnectWarningGuard() { qInstallMessageHandler(s_previous); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.contains(QLatin1String("QObject::connect")))
            QTest::qFail(qPrintable(text), context.file ? context.file : __FILE__, context.line);
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// Waits for a shown window to be exposed; Xvfb on a loaded machine can take
// longer than Qt's default five seconds.
inline bool waitExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, 30000);
}

// Answers the next modal dialog with done(result) once it is open; polls
// every interval milliseconds from the event loop. prepare, when given,
// first sees the dialog (to read its texts or set its choice). The returned
// timer stops after one answer; delete it when no dialog is to come.
inline QTimer* answerNextModalDialog(int result, std::function<void(QDialog*)> prepare, int interval = 10)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, result, prepare] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            if (prepare)
                prepare(dialog);
            dialog->done(result);
        }
    });
    timer->start();
    return timer;
}

inline void answerNextModalDialog(int result, int interval = 10)
{
    answerNextModalDialog(result, nullptr, interval);
}

// Clicks a button of the next message box and hands over its text.
inline void clickInNextMessageBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    answerNextModalDialog(QDialog::Rejected, [button, text](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

// Collects the title and text of every message box that opens while it
// lives, answering each with OK.
class BoxWatch
{
public:
    BoxWatch() { arm(); }
    ~BoxWatch() { delete m_timer; }
    QStringList texts;

private:
    void arm()
    {
        m_timer = answerNextModalDialog(QDialog::Accepted, [this](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            texts << (box ? box->windowTitle() + QLatin1Char('|') + box->text() : QStringLiteral("?"));
            QTimer::singleShot(0, &m_context, [this] { arm(); });
        });
    }
    QObject m_context;
    QPointer<QTimer> m_timer;
};

// The colour of one pixel of the current GL read buffer, x and y from the
// bottom-left corner.
inline QColor readGLPixel(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

// Whether the colours' red, green and blue differ by at most tolerance.
inline bool colourNear(const QColor& a, const QColor& b, int tolerance = 4)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

#define COMPARE_PIXEL(actual, expected, tolerance)                                                                     \
    do {                                                                                                               \
        const QColor a_ = (actual), e_ = (expected);                                                                   \
        if (!colourNear(a_, e_, tolerance))                                                                            \
            QFAIL(qPrintable(QString("pixel %1 differs from %2").arg(a_.name(), e_.name())));                          \
    } while (false)
