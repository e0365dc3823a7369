// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_diagrams.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolTip>

#include "drawing_painter.h"
#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanDiagrams)
};

// A paint event is no place for a box: a diagram that cannot be drawn says
// so where it would have been, and the next change draws it again.
void PaintOrSayWhy(QPainter& painter, const QRect& area, const QPalette& palette, const std::function<void()>& paint)
{
    try {
        paint();
    } catch (const std::exception&) {
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Texts::tr("The diagram cannot be drawn."));
    }
}

}  // namespace

void DiagramView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QWidget::changeEvent(event);
}

TimingCircleView::TimingCircleView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                                   QWidget* parent)
    : DiagramView(parent), document_(document), separator_(std::move(separator))
{
    setMinimumSize(240, 240);
    Retranslate();
}

void TimingCircleView::Retranslate() { setAccessibleName(Texts::tr("Timing diagram")); }

plan::Drawing TimingCircleView::Layout() const
{
    const std::vector<plan::AreaSample> none;
    const plan::Reader reader = WindowReader(separator_());
    return plan::TimingCircle(width(), height(), {document_.Figures(), none, ghosts ? ghosts() : Ghosts(), reader});
}

void TimingCircleView::Describe()
{
    QStringList said;
    for (const plan::DrawingPart& part : Layout().parts) {
        if (part.id != "background") {
            said.push_back(ShownText(part.title));
        }
    }
    setAccessibleDescription(said.join(QLatin1Char('\n')));
}

void TimingCircleView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintOrSayWhy(painter, rect(), palette(),
                  [&] { PaintDrawing(painter, Layout(), rect(), palette().color(QPalette::WindowText), false); });
}

AreaCurveView::AreaCurveView(const PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                             QWidget* parent)
    : DiagramView(parent), document_(document), separator_(std::move(separator))
{
    setMinimumSize(320, 220);
    setMouseTracking(true);
    Retranslate();
}

void AreaCurveView::Retranslate() { setAccessibleName(Texts::tr("Open area against crank angle")); }

void AreaCurveView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintOrSayWhy(painter, rect(), palette(), [&] {
        PaintAreaCurve(painter, rect(), document_.Curve(), document_.Figures(), palette(), separator_(),
                       ghosts ? ghosts() : Ghosts());
    });
}

void AreaCurveView::mouseMoveEvent(QMouseEvent* event)
{
    const plan::AngleSpan span = plan::OpenSpan(document_.Figures(), ghosts ? ghosts() : Ghosts());
    const double deg = plan::AngleAt(event->position().x(), width(), height(), span);
    QToolTip::showText(event->globalPosition().toPoint(),
                       SaidText(plan::AreaReadOut(deg, plan::AreaAt(document_.Plan(), deg), separator_())), this);
}

}  // namespace portcalc::planwin
