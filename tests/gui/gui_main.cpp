// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>


#if defined(__SANITIZE_ADDRESS__)
// A small quarantine, so the monkey test's memory bound measures growth and
// not the sanitizer's hold on freed memory.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

namespace {

// A view that is told of an editor it no longer has lost the user's typing:
// its model was reset under it. That fails the test it happens in.
QtMessageHandler previous = nullptr;

void FailOnLostEditors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("called with an editor that does not belong to this view"))) {
        ADD_FAILURE() << message.toStdString();
    }
    if (previous != nullptr) {
        previous(type, context, message);
    }
}

}  // namespace

// GUI tests run real widgets without a screen.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    previous = qInstallMessageHandler(FailOnLostEditors);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
