// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

#include "bench_work.h"
#include "compare.h"
#include "engine_part_list.h"
#include "engine_parts.h"
#include "number_format.h"
#include "plan_columns.h"
#include "diagram_paint.h"
#include "drawing_painter.h"
#include "plan_messages.h"
#include "port_map.h"
#include "squish_guidance.h"
#include "preview.h"
#include "problem_words.h"
#include "reference.h"
#include "version.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanExport)
};

constexpr int kDotsPerInch = 300;
constexpr double kMarginMm = 15;
constexpr double kMmPerInch = 25.4;

QString Header(plan::ColumnId id, plan::LengthUnit unit)
{
    return QString::fromStdString(plan::HeaderText(plan::Column(id), unit, WindowTranslator()));
}

QString Symbol(plan::LengthUnit unit) { return QString::fromUtf8(plan::UnitSymbol(unit)); }

// Lays text out top to bottom, page after page.
class Sheet {
public:
    Sheet(QPagedPaintDevice& device, double fontPixels) : device_(device), em_(fontPixels)
    {
        pages_.emplace_back();
        plain_.setPixelSize(static_cast<int>(em_));
        bold_ = plain_;
        bold_.setBold(true);
    }

    double Width() const { return device_.width(); }
    double Height() const { return device_.height(); }
    double Em() const { return em_; }
    double Y() const { return y_; }
    const QFont& Plain() const { return plain_; }
    const QFont& Bold() const { return bold_; }

    // The text broken into lines that fit `width`: at spaces where it can,
    // inside a word only where the word alone is wider than the line, so a
    // long name or a pasted path never runs off the paper.
    QStringList Lines(const QString& text, const QFont& font, double width) const
    {
        QStringList lines;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            if (paragraph.isEmpty()) {
                lines.push_back(QString());
                continue;
            }
            QTextLayout layout(paragraph, font, &device_);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed());
            }
            layout.endLayout();
        }
        return lines;
    }

    double LineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).lineSpacing(); }

    void NewPage()
    {
        pages_.emplace_back();
        y_ = 0;
    }

    // Room for `height` on this page, or a new one.
    void Need(double height)
    {
        if (y_ + height > Height() - em_ * 2 && y_ > 0) {
            NewPage();
        }
    }

    // Line by line, so a paragraph longer than a page goes on to the next.
    void Paragraph(const QString& text, const QFont& font, double gapAfter = 0.4)
    {
        for (const QString& words : Lines(text, font, Width())) {
            // As high as the line is painted: a mark around a name may come
            // from a fallback font taller than the sheet's own.
            const double line = std::max(LineHeight(font), QFontMetricsF(font, &device_)
                                                               .boundingRect(QRectF(0, 0, Width(), 1e6), 0, words)
                                                               .height());
            Need(line);
            Add({QRectF(0, y_, Width(), line), words, font, Qt::AlignLeft | Qt::AlignTop});
            y_ += line;
        }
        y_ += em_ * gapAfter;
    }

    // A heading stays on the page of what it heads: with room for three
    // lines after it, or on the next page.
    void Heading(const QString& text, const QFont& font, double gapAfter = 0.2)
    {
        Need(LineHeight(font) + LineHeight(plain_) * 4);
        Paragraph(text, font, gapAfter);
    }

    // Columns as wide as their widest text (a header may wrap at its
    // spaces); the last takes the rest and wraps. Rows grow to hold their
    // tallest cell. Where the columns need more than the page, the table's
    // text is made smaller until they fit.
    void Table(const std::vector<QStringList>& rows, int leftAligned)
    {
        QFont plain = plain_;
        QFont bold = bold_;
        std::vector<double> widths;
        double pad = 0;
        for (double size = em_; size >= em_ * 0.55; size *= 0.93) {
            plain.setPixelSize(static_cast<int>(size));
            bold.setPixelSize(static_cast<int>(size));
            pad = size * 0.5;
            widths = ColumnWidths(rows, plain, bold, pad);
            // No column but the last takes more than a third of the page: a
            // long name is broken inside it.
            for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
                widths[c] = std::min(widths[c], Width() / 3);
            }
            if (std::accumulate(widths.begin(), widths.end() - 1, 0.0) + size * 12 <= Width()) {
                break;
            }
        }
        const std::size_t columns = widths.size();
        widths.back() = std::max(Width() - std::accumulate(widths.begin(), widths.end() - 1, 0.0), em_ * 4);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const QFont& font = r == 0 ? bold : plain;
            std::vector<QString> cells;
            double height = QFontMetricsF(font, &device_).height() + pad;
            for (std::size_t c = 0; c < columns; ++c) {
                cells.push_back(Lines(rows[r][static_cast<qsizetype>(c)], font, widths[c] - pad * 2).join(QLatin1Char('\n')));
                const QRectF needed = QFontMetricsF(font, &device_).boundingRect(QRectF(0, 0, widths[c], 1e6), 0, cells.back());
                height = std::max(height, needed.height() + pad);
            }
            Need(height);
            double x = 0;
            for (std::size_t c = 0; c < columns; ++c) {
                const int align = static_cast<int>(c) < leftAligned || c + 1 == columns ? Qt::AlignLeft : Qt::AlignRight;
                Add({QRectF(x + pad, y_ + pad / 2, widths[c] - pad * 2, height - pad), cells[c], font,
                     align | Qt::AlignVCenter});
                x += widths[c];
            }
            const double lineY = y_ + height;
            const double right = x;
            pages_.back().drawings.push_back([lineY, right, header = r == 0](QPainter& painter) {
                painter.setPen(QPen(header ? Qt::black : Qt::gray, header ? 3 : 1));
                painter.drawLine(QPointF(0, lineY), QPointF(right, lineY));
            });
            y_ += height;
        }
        y_ += em_;
    }

    // A picture across the page, of this height.
    void Picture(double height, std::function<void(QPainter&, const QRectF&)> paint)
    {
        Need(height);
        const QRectF area(0, y_, Width(), height);
        pages_.back().drawings.push_back([area, paint](QPainter& painter) { paint(painter, area); });
        y_ += height + em_;
    }

    std::vector<SheetPage> Pages() && { return std::move(pages_); }

private:
    void Add(SheetText text) { pages_.back().texts.push_back(std::move(text)); }

    std::vector<double> ColumnWidths(const std::vector<QStringList>& rows, const QFont& plain, const QFont& bold,
                                     double pad) const
    {
        const std::size_t columns = static_cast<std::size_t>(rows.front().size());
        std::vector<double> widths(columns, 0.0);
        const QFontMetricsF headerMetrics(bold, &device_);
        const QFontMetricsF metrics(plain, &device_);
        for (std::size_t c = 0; c < columns; ++c) {
            for (const QString& word : rows[0][static_cast<qsizetype>(c)].split(QLatin1Char(' '))) {
                widths[c] = std::max(widths[c], headerMetrics.horizontalAdvance(word) + pad * 2 + 1);
            }
            for (std::size_t r = 1; r < rows.size(); ++r) {
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(rows[r][static_cast<qsizetype>(c)]) + pad * 2 + 1);
            }
        }
        return widths;
    }

    QPagedPaintDevice& device_;
    double em_;
    QFont plain_;
    QFont bold_;
    double y_ = 0;
    std::vector<SheetPage> pages_;
};

QString Figure(double value, int decimals, calc::DecimalSeparator separator)
{
    return QString::fromStdString(plan::Fixed(value, decimals, separator));
}

std::vector<QStringList> PortRows(const plan::PlanSession& session, calc::DecimalSeparator separator)
{
    using plan::ColumnId;
    const ColumnId ids[] = {ColumnId::Name,   ColumnId::Kind,         ColumnId::Timing, ColumnId::Edge,
                            ColumnId::Width,  ColumnId::CornerRadius, ColumnId::Count,  ColumnId::Bottom,
                            ColumnId::WantedTiming, ColumnId::Sta};
    std::vector<QStringList> rows(1);
    for (const ColumnId id : ids) {
        rows[0].push_back(Header(id, session.Current().lengthUnit));
    }
    rows[0].push_back(Texts::tr("At the bench"));
    const plan::Plan& p = session.Current();
    const plan::PlanFigures& f = session.Figures();
    // Beside each port what the bench does to it: the way to its wanted
    // timing, else the work from the baseline (the cylinder as it stands).
    std::vector<plan::PortWork> work;
    if (const std::optional<plan::EvaluatedPlan>& baseline = session.Baseline()) {
        work = plan::BenchWork(baseline->plan, baseline->figures, p, f, separator);
    }
    const auto workOf = [&work](const std::string& name) {
        QStringList said;
        for (const plan::PortWork& port : work) {
            if (port.name == name && port.status == plan::PortWork::Status::Changed) {
                for (const plan::Sentence& sentence : port.instructions) {
                    said.push_back(SentenceText(sentence));
                }
            }
        }
        return said.join(QLatin1Char('\n'));
    };
    for (std::size_t i = 0; i < p.ports.size(); ++i) {
        QStringList cells;
        for (const ColumnId id : ids) {
            cells.push_back(id == ColumnId::Name   ? PaperText(p.ports[i].name)
                            : id == ColumnId::Kind ? QCoreApplication::translate("PlanColumns", plan::KindKey(p.ports[i].kind))
                                                   : QString::fromStdString(plan::CellText(
                                                         plan::Column(id), p.ports[i], f.ports[i], separator, p.lengthUnit)));
        }
        cells.push_back(f.ports[i].fileMm ? SentenceText(plan::FileWords(*f.ports[i].fileMm, p.ports[i].kind, separator, p.lengthUnit))
                                          : workOf(p.ports[i].name));
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QStringList> ComparisonRows(const plan::PlanComparison& c, calc::DecimalSeparator separator,
                                        plan::LengthUnit unit)
{
    std::vector<QStringList> rows = {{Header(plan::ColumnId::Name, unit), Texts::tr("Timing ° before → after"),
                                      Texts::tr("Edge %1 before → after").arg(Symbol(unit)),
                                      Texts::tr("STA s/m before → after")}};
    auto pair = [&](const std::optional<plan::PortFigures>& before, const std::optional<plan::PortFigures>& after,
                    double plan::PortFigures::*field, int decimals, plan::LengthUnit shownIn) {
        const auto shown = [&](double value) {
            return Figure(plan::ToUnit(value, shownIn), plan::LengthDecimals(decimals, shownIn), separator);
        };
        const QString was = before ? shown((*before).*field) : Texts::tr("new");
        const QString now = after ? shown((*after).*field) : Texts::tr("gone");
        return was + QStringLiteral(" → ") + now;
    };
    constexpr plan::LengthUnit kNoLength = plan::LengthUnit::Mm;
    for (const plan::PortChange& p : c.ports) {
        rows.push_back({PaperText(p.name), pair(p.before, p.after, &plan::PortFigures::timingDeg, 2, kNoLength),
                        pair(p.before, p.after, &plan::PortFigures::edgeMm, 3, unit),
                        pair(p.before, p.after, &plan::PortFigures::staSPerM, 6, kNoLength)});
    }
    return rows;
}

// Each port the bench must work on: what changes, before → after, and what
// to do, a line each.
std::vector<QStringList> BenchRows(const std::vector<plan::PortWork>& work, plan::LengthUnit unit)
{
    std::vector<QStringList> rows = {{Header(plan::ColumnId::Name, unit), Texts::tr("Before → after"), Texts::tr("What to do")}};
    const plan::Translator translate = WindowTranslator();
    for (const plan::PortWork& port : work) {
        QStringList dimensions;
        for (const plan::DimensionChange& d : port.dimensions) {
            const QString label = QString::fromStdString(plan::LabelText(plan::FieldOf(d.field), translate, unit));
            const QString was = d.before.empty() ? QStringLiteral("–") : QString::fromStdString(d.before);
            const QString now = d.after.empty() ? QStringLiteral("–") : QString::fromStdString(d.after);
            dimensions.push_back(label + QStringLiteral(" ") + was + QStringLiteral(" → ") + now);
        }
        QStringList instructions;
        for (const plan::Sentence& sentence : port.instructions) {
            instructions.push_back(SentenceText(sentence));
        }
        rows.push_back({PaperText(port.name), dimensions.join(QLatin1Char('\n')), instructions.join(QLatin1Char('\n'))});
    }
    return rows;
}

// The head's or the pipe's figures: a row each, the words, the figure, its unit.
std::vector<QStringList> PartRows(const std::vector<plan::PartFigure>& list, calc::DecimalSeparator separator)
{
    std::vector<QStringList> rows = {{Texts::tr("Figure"), Texts::tr("Value"), Texts::tr("Unit")}};
    for (const plan::PartFigure& f : list) {
        rows.push_back({QCoreApplication::translate(f.label.context, f.label.source), Figure(f.value, f.decimals, separator),
                        QString::fromStdString(f.unit)});
    }
    return rows;
}

// The head and the pipe where the plan has them, or why they have no figures.
void HeadAndPipe(Sheet& sheet, const plan::Plan& p, calc::DecimalSeparator separator)
{
    const plan::EnginePartFigures parts = plan::EvaluateEngineParts(p);
    if (parts.head || parts.headProblem) {
        sheet.Heading(Texts::tr("Head"), sheet.Bold(), 0.4);
        if (parts.head) {
            sheet.Table(PartRows(plan::HeadFigureList(*parts.head, p.lengthUnit), separator), 1);
            if (const std::optional<plan::Sentence> guidance = plan::SquishGuidanceWords(*parts.head, separator)) {
                sheet.Paragraph(SentenceText(*guidance), sheet.Plain(), 1);
            }
        } else {
            sheet.Paragraph(SaidText(plan::Explained(*parts.headProblem)), sheet.Plain(), 1);
        }
    }
    if (parts.pipe || parts.pipeProblem) {
        sheet.Heading(Texts::tr("Tuned pipe (angles are half-angles)"), sheet.Bold(), 0.4);
        if (parts.pipe) {
            sheet.Table(PartRows(plan::PipeFigureList(*parts.pipe, p.lengthUnit), separator), 1);
        } else {
            sheet.Paragraph(SaidText(plan::Explained(*parts.pipeProblem)), sheet.Plain(), 1);
        }
    }
}

}  // namespace

void SetUpSheetPaper(QPdfWriter& pdf, PaperSize paper)
{
    pdf.setPageSize(QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    pdf.setResolution(kDotsPerInch);
}

std::vector<SheetPage> LayOutShopSheet(const plan::PlanSession& session, calc::DecimalSeparator separator,
                                       QPagedPaintDevice& device)
{
    const plan::Plan& p = session.Current();
    const plan::PlanFigures& f = session.Figures();
    // 9 pt text, the table a size smaller if its columns need the room.
    const double pixelsPerPoint = kDotsPerInch / 72.0;
    Sheet sheet(device, 9 * pixelsPerPoint);
    QFont title = sheet.Bold();
    title.setPixelSize(static_cast<int>(14 * pixelsPerPoint));
    sheet.Paragraph(p.name.empty() ? Texts::tr("Port plan") : PaperText(p.name), title, 0.2);
    sheet.Paragraph(Texts::tr("Shop sheet of %1, portcalc-plan %2")
                        .arg(QDate::currentDate().toString(Qt::ISODate), QStringLiteral(PORTCALC_VERSION)),
                    sheet.Plain());
    const auto length = [&](double mm) {
        return Figure(plan::ToUnit(mm, p.lengthUnit), plan::LengthDecimals(2, p.lengthUnit), separator);
    };
    sheet.Paragraph(Texts::tr("Bore %1 %7, stroke %2 %7, con-rod %3 %7, deck height %4 %7, %5 rpm; swept volume %6 cm³")
                        .arg(length(p.engine.bore), length(p.engine.stroke), length(p.engine.rod),
                             length(p.engine.deck), Figure(p.engine.rpm, 0, separator),
                             Figure(f.sweptVolumeCm3, 3, separator), Symbol(p.lengthUnit)),
                    sheet.Plain(), 1);
    if (!p.notes.empty()) {
        sheet.Heading(Texts::tr("Notes"), sheet.Bold());
        sheet.Paragraph(PaperText(p.notes), sheet.Plain(), 1);
    }
    sheet.Table(PortRows(session, separator), 2);
    for (const plan::Sentence& sentence : plan::Totals(f, separator, p.lengthUnit)) {
        sheet.Paragraph(SentenceText(sentence), sheet.Plain(), 0.2);
    }
    for (const plan::Sentence& sentence : plan::MapWarningWords(p, f, separator)) {
        sheet.Paragraph(SentenceText(sentence), sheet.Bold(), 0.2);
    }
    for (const plan::Sentence& sentence : plan::GasketForEveryPort(p, f, separator)) {
        sheet.Paragraph(SentenceText(sentence), sheet.Plain(), 0.2);
    }
    sheet.Paragraph(QCoreApplication::translate("PlanColumns", plan::kStaDefinition), sheet.Plain(), 1);
    HeadAndPipe(sheet, p, separator);
    if (const auto& comparison = session.Comparison()) {
        const std::string& was = session.Baseline()->plan.name;
        sheet.Heading(was.empty() ? Texts::tr("Before and after")
                                  : Texts::tr("Before (%1) and after").arg(PaperText(was)),
                      sheet.Bold(), 0.4);
        for (const plan::Sentence& sentence : plan::EngineChangeLines(*comparison, separator, p.lengthUnit)) {
            sheet.Paragraph(SentenceText(sentence), sheet.Plain(), 0.2);
        }
        sheet.Table(ComparisonRows(*comparison, separator, p.lengthUnit), 1);
        for (const plan::Sentence& sentence : plan::ComparisonTotals(*comparison, separator)) {
            sheet.Paragraph(SentenceText(sentence), sheet.Plain(), 0.2);
        }
        // The baseline is the cylinder as it stands: every change made in the
        // plan since, applied or typed, is work for the bench.
        const plan::EvaluatedPlan& baseline = *session.Baseline();
        const std::vector<plan::PortWork> work = plan::BenchWork(baseline.plan, baseline.figures, p, f, separator);
        sheet.Heading(Texts::tr("At the bench: from the baseline to this plan"), sheet.Bold(), 0.4);
        if (work.empty()) {
            sheet.Paragraph(Texts::tr("No port differs from the baseline."), sheet.Plain(), 1);
        } else {
            sheet.Table(BenchRows(work, p.lengthUnit), 3);  // lines of words: all left
        }
    }
    // The diagrams on a page of their own, the baseline drawn under the plan.
    sheet.NewPage();
    const Ghosts ghosts = session.BaselineGhosts();
    const double circle = std::min(sheet.Width(), sheet.Height() * 0.45);
    sheet.Picture(circle, [&session, separator, ghosts, circle](QPainter& painter, const QRectF& area) {
        PaintTimingCircle(painter, QRectF(area.center().x() - circle / 2, area.top(), circle, circle),
                          session.Figures(), PrintPalette(), separator, ghosts);
    });
    sheet.Picture(sheet.Height() - sheet.Y() - sheet.Em() * 2,
                  [&session, separator, ghosts](QPainter& painter, const QRectF& area) {
                      PaintAreaCurve(painter, area, session.Curve(), session.Figures(), PrintPalette(), separator,
                                     ghosts);
                  });
    // The port map, scaled to the page: the export draws it at 1:1.
    sheet.NewPage();
    sheet.Paragraph(Texts::tr("Port map, scaled to the page. To mark the cylinder, export the port map as PDF and "
                              "print it at 100 %: it is drawn at 1:1."),
                    sheet.Plain(), 0.6);
    const plan::Drawing map = session.Map(WindowTranslator(), separator);
    const double height = sheet.Width() * map.height / map.width;
    sheet.Picture(height, [map](QPainter& painter, const QRectF& area) {
        PaintDrawing(painter, map, area, Qt::black, true);
    });
    std::vector<SheetPage> pages = std::move(sheet).Pages();
    // Every page says which it is, so loose sheets go back in order.
    const int count = static_cast<int>(pages.size());
    QFont small;
    small.setPixelSize(static_cast<int>(7 * pixelsPerPoint));
    const double footer = QFontMetricsF(small, &device).height() * 1.2;
    for (int i = 0; i < count; ++i) {
        pages[static_cast<std::size_t>(i)].texts.push_back(
            {QRectF(0, device.height() - footer, device.width(), footer),
             Texts::tr("%1 — page %2 of %3").arg(p.name.empty() ? Texts::tr("Port plan") : PaperText(p.name)).arg(i + 1).arg(count),
             small, Qt::AlignRight | Qt::AlignVCenter});
    }
    return pages;
}

QByteArray ShopSheetPdf(const plan::PlanSession& session, calc::DecimalSeparator separator, PaperSize paper)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    pdf.setTitle(Texts::tr("Port plan %1").arg(QString::fromStdString(plan::MetadataText(session.Current().name))));
    SetUpSheetPaper(pdf, paper);
    const std::vector<SheetPage> pages = LayOutShopSheet(session, separator, pdf);
    QPainter painter(&pdf);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            pdf.newPage();
        }
        for (const auto& draw : pages[i].drawings) {
            painter.save();
            draw(painter);
            painter.restore();
        }
        painter.setPen(Qt::black);
        for (const SheetText& text : pages[i].texts) {
            painter.setFont(text.font);
            painter.drawText(text.box, text.flags, text.text);
        }
    }
    if (!painter.end()) {
        return {};
    }
    file.close();
    return bytes;
}

}  // namespace portcalc::planwin
