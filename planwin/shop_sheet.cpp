// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop_sheet.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

#include "drawing_painter.h"
#include "plan_messages.h"
#include "shop_sheet_report.h"
#include "version.h"

namespace portcalc::planwin {
namespace {

constexpr int kDotsPerInch = plan::kSheetDotsPerInch;
constexpr double kMarginMm = plan::kSheetMarginMm;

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

QString Shown(const std::string& text) { return ShownText(text); }

std::vector<QStringList> Rows(const plan::ReportTable& table)
{
    std::vector<QStringList> rows;
    for (const std::vector<std::string>& row : table.rows) {
        QStringList cells;
        for (const std::string& cell : row) {
            cells.push_back(Shown(cell));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The core's blocks set on the sheet's paper, in its fonts.
void SetBlocks(Sheet& sheet, const plan::Report& report, const QFont& title)
{
    for (const plan::ReportBlock& block : report.blocks) {
        if (const auto* paragraph = std::get_if<plan::ReportParagraph>(&block)) {
            const QString text = Shown(paragraph->text);
            switch (paragraph->style) {
            case plan::TextStyle::Title: sheet.Paragraph(text, title, paragraph->gapAfterEm); break;
            case plan::TextStyle::Heading: sheet.Heading(text, sheet.Bold(), paragraph->gapAfterEm); break;
            case plan::TextStyle::Plain: sheet.Paragraph(text, sheet.Plain(), paragraph->gapAfterEm); break;
            case plan::TextStyle::Strong: sheet.Paragraph(text, sheet.Bold(), paragraph->gapAfterEm); break;
            }
        } else if (const auto* table = std::get_if<plan::ReportTable>(&block)) {
            sheet.Table(Rows(*table), static_cast<int>(table->leftAligned));
        } else if (const auto* figure = std::get_if<plan::ReportFigure>(&block)) {
            // The page's foot keeps two lines free.
            const plan::FigureSize size =
                plan::SizeOnPage(*figure, sheet.Width(), sheet.Height(), sheet.Y(), sheet.Em() * 2);
            const double height = size.height;
            const double drawnWidth = size.width;
            // The pages are painted after the report is gone: each keeps its figure.
            sheet.Picture(height, [figure = *figure, drawnWidth](QPainter& painter, const QRectF& area) {
                const QRectF drawn(area.center().x() - drawnWidth / 2, area.top(), drawnWidth, area.height());
                PaintDrawing(painter, figure.draw(drawn.width(), drawn.height()), drawn, Qt::black,
                             figure.whiteGround);
            });
        } else {
            sheet.NewPage();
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

plan::Report ShopSheetReport(const plan::PlanSession& session, calc::DecimalSeparator separator)
{
    return plan::ShopSheet(session, session.ReaderOf(WindowTranslator(), separator),
                           QDate::currentDate().toString(Qt::ISODate).toStdString(), PORTCALC_VERSION);
}

std::vector<SheetPage> LayOutShopSheet(const plan::Report& report, QPagedPaintDevice& device)
{
    // 9 pt text, the table a size smaller if its columns need the room.
    const double pixelsPerPoint = kDotsPerInch / 72.0;
    Sheet sheet(device, 9 * pixelsPerPoint);
    QFont title = sheet.Bold();
    title.setPixelSize(static_cast<int>(14 * pixelsPerPoint));
    SetBlocks(sheet, report, title);
    std::vector<SheetPage> pages = std::move(sheet).Pages();
    // Every page says which it is, so loose sheets go back in order.
    const int count = static_cast<int>(pages.size());
    QFont small;
    small.setPixelSize(static_cast<int>(7 * pixelsPerPoint));
    const double footer = QFontMetricsF(small, &device).height() * 1.2;
    for (int i = 0; i < count; ++i) {
        pages[static_cast<std::size_t>(i)].texts.push_back(
            {QRectF(0, device.height() - footer, device.width(), footer),
             Shown(plan::FillMarks(report.footer, {report.footerName, std::to_string(i + 1), std::to_string(count)})),
             small, Qt::AlignRight | Qt::AlignVCenter});
    }
    return pages;
}

std::vector<SheetPage> LayOutShopSheet(const plan::PlanSession& session, calc::DecimalSeparator separator,
                                       QPagedPaintDevice& device)
{
    return LayOutShopSheet(ShopSheetReport(session, separator), device);
}

QByteArray ShopSheetPdf(const plan::PlanSession& session, calc::DecimalSeparator separator, PaperSize paper)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    const plan::Report report = ShopSheetReport(session, separator);
    pdf.setTitle(QString::fromStdString(report.documentTitle));
    SetUpSheetPaper(pdf, paper);
    const std::vector<SheetPage> pages = LayOutShopSheet(report, pdf);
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
