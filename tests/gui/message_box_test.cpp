// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "scoped_hook.h"
#include "vcl/message_box.h"

using namespace portcalc;

namespace {

// Shows a real Qt box with these flags and reads its modality while it is open.
Qt::WindowModality ModalityOfBox(unsigned flags, bool ownedByApplication)
{
    const calc::ScopedHook<vcl::MessageBoxSink> realBoxes(&vcl::SetMessageBoxSink, vcl::MessageBoxSink{});
    Qt::WindowModality seen = Qt::WindowModal;  // neither of the two expected
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = box->windowModality();
                box->accept();
            }
        }
    });
    vcl::ShowMessageBox({"text", "caption", flags, ownedByApplication});
    return seen;
}

// The math error box has no owner and is task-modal: every window of the
// program waits for it. A box with no owner and without that flag would not.
TEST(MessageBoxes, TaskModalIsHonoured)
{
    EXPECT_EQ(ModalityOfBox(vcl::MB_ICONSTOP | vcl::MB_TASKMODAL, false), Qt::ApplicationModal);
    EXPECT_EQ(ModalityOfBox(vcl::MB_ICONSTOP, false), Qt::NonModal);
    EXPECT_EQ(ModalityOfBox(vcl::MB_ICONINFORMATION, true), Qt::ApplicationModal);
}

}  // namespace
