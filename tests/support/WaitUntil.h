#pragma once
#include <QElapsedTimer>
#include <QTest>

// Runs the event loop until done() holds or ms pass; what done() says last. Qt's QTRY_ macros
// report through QtTest's own result log, which a gtest case never reads, so they cannot fail one.
template <class Done> bool WaitUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return done();
        QTest::qWait(10);
    }
    return true;
}
