// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "form1.h"

namespace portcalc::ui {
namespace {

QLabel* LabelOf(const vcl::TControl* control) { return static_cast<QLabel*>(control->Widget()); }

// The result label read with its caption, both as they read now.
class ResultAccessible : public QAccessibleWidget {
public:
    ResultAccessible(QLabel* result, QLabel* caption)
        : QAccessibleWidget(result, QAccessible::StaticText), caption_(caption)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString value = static_cast<QLabel*>(widget())->text();
        if (t == QAccessible::Name) {
            return caption_ ? (caption_->text() + QLatin1Char(' ') + value).trimmed() : value;
        }
        return QAccessibleWidget::text(t);
    }

private:
    QPointer<QLabel> caption_;
};

const char* const kResultName = "lblErgebnis";
const char* const kResultCaptionName = "lblY";

QAccessibleInterface* ResultFactory(const QString& className, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (className != QLatin1String("QLabel") || label == nullptr ||
        label->objectName() != QLatin1String(kResultName) || label->parentWidget() == nullptr) {
        return nullptr;
    }
    return new ResultAccessible(label, label->parentWidget()->findChild<QLabel*>(QLatin1String(kResultCaptionName),
                                                                                Qt::FindDirectChildrenOnly));
}

}  // namespace

void DescribeForAssistiveTools(TForm1& form)
{
    // A label with a buddy and no '&' in its caption looks as before; Qt names
    // the buddy after the label's text whenever it is asked.
    LabelOf(form.lblHub)->setBuddy(form.edtHub->Widget());
    LabelOf(form.lblPleul)->setBuddy(form.edtPleul->Widget());
    LabelOf(form.lblX)->setBuddy(form.edtSteuer->Widget());
    LabelOf(form.lblSquish)->setBuddy(form.edtSquish->Widget());

    QWidget* logo = form.imgLogo->Widget();
    logo->setAccessibleName(QStringLiteral("portcalc"));
    logo->setAccessibleDescription(QStringLiteral("Logo: a cylinder in section with its port and piston"));

    static const bool installed = [] {
        QAccessible::installFactory(ResultFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace portcalc::ui
