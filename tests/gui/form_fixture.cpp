#include "form_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QTest>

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
