// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QTest>

namespace portcalc::test {

void FormTest::SetUp()
{
    application = std::make_unique<vcl::TApplication>("/opt/tools/PORTCALC.EXE");
    separatorInForce_ = std::make_unique<app::SeparatorInForce>([this] { return separator; });
    separatorInForce_->FollowChangesOf(*application);
    mathErrorDisplay_.emplace(&calc::SetMathErrorDisplay, calc::MathErrorDisplay{});
    app::ShowMathErrorsInBoxes(application->ExeName());
    application->CreateForm(form, separatorInForce_->Source());
    form->Show();
    QApplication::processEvents();
}

void FormTest::TearDown()
{
    form = nullptr;
    application.reset();
    ui::Form1 = nullptr;
    separatorInForce_.reset();
    mathErrorDisplay_.reset();
}

void FormTest::Calculate(const std::string& hub, const std::string& pleul, const std::string& steuer,
                         const std::string& squish)
{
    form->edtHub->SetText(hub);
    form->edtPleul->SetText(pleul);
    form->edtSteuer->SetText(steuer);
    form->edtSquish->SetText(squish);
    Click("btnBerechnen");
}

QWidget* FormTest::Find(const char* objectName) const
{
    return form->Window()->findChild<QWidget*>(QString::fromLatin1(objectName));
}

void FormTest::Click(const char* objectName)
{
    if (auto* button = form->Window()->findChild<QAbstractButton*>(QString::fromLatin1(objectName))) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    auto* action = form->Window()->findChild<QAction*>(QString::fromLatin1(objectName));
    ASSERT_NE(action, nullptr) << objectName;
    action->trigger();
}

void FormTest::ClickRadio(const char* objectName)
{
    QWidget* radio = Find(objectName);
    ASSERT_NE(radio, nullptr) << objectName;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, 8));  // on the round mark
}

void FormTest::AnnounceSettingChange()
{
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
}

}  // namespace portcalc::test
