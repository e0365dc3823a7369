// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "number_format.h"
#include "paper.h"
#include "soft_functions.h"

namespace portcalc::plan {
namespace {

// Two decimals of a pixel: far below what a screen or a print shows, and
// the same digits on every processor (the sines are the core's own).
std::string N(double value) { return Fixed(value, 2, U'.'); }

std::string ColourText(const Colour& c)
{
    // Ink is written as black whatever its red, green and blue hold.
    if (c.ink) {
        return "#000000";
    }
    // Room for "#", six digits and the closing null. The masks hold each channel to two digits, so
    // the text fits exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red & 0xff, c.green & 0xff, c.blue & 0xff);
    return text;
}

std::string Opacity(const char* attribute, const Colour& c)
{
    // Left out when opaque, which is SVG's default. The leading space lets callers append it
    // directly to the attribute before it.
    return c.alpha < 1 ? std::string(" ") + attribute + "=\"" + N(c.alpha) + "\"" : std::string();
}

std::string StrokeText(const Pen& pen)
{
    std::string text = " stroke=\"" + ColourText(pen.colour) + "\" stroke-width=\"" + N(pen.width) +
                       "\"" + Opacity("stroke-opacity", pen.colour);
    // Dashes scale with the pen, so the pattern looks alike at any width: a pen of 2 gives dashes
    // of 8 with gaps of 4, or dots of 2 with gaps of 4.
    if (pen.style == LineStyle::Dashed) {
        text += " stroke-dasharray=\"" + N(pen.width * 4) + " " + N(pen.width * 2) + "\"";
    } else if (pen.style == LineStyle::Dotted) {
        text += " stroke-dasharray=\"" + N(pen.width) + " " + N(pen.width * 2) + "\"";
    }
    // A square cap lengthens every dash by half the width at both ends, so it also narrows the
    // gaps of a broken line by one width.
    if (!pen.flatCap) {
        text += " stroke-linecap=\"square\"";
    }
    return text;
}

// The fill has to be turned off by name: SVG fills shapes black by default, open arcs and curves
// included.
std::string PenText(const Pen& pen) { return " fill=\"none\"" + StrokeText(pen); }

// The visitor for a Shape: std::visit does not compile unless every alternative can be handled, so
// a new shape needs an operator here. Only a reference to the stream is held, which is why const
// operators can write to it.
struct Writer {
    std::ostringstream& svg;

    void operator()(const Line& l) const
    {
        svg << "<line x1=\"" << N(l.from.x) << "\" y1=\"" << N(l.from.y) << "\" x2=\"" << N(l.to.x) << "\" y2=\""
            << N(l.to.y) << "\"" << PenText(l.pen) << "/>\n";
    }
    void operator()(const Circle& c) const
    {
        svg << "<circle cx=\"" << N(c.centre.x) << "\" cy=\"" << N(c.centre.y) << "\" r=\"" << N(c.radius) << "\""
            << PenText(c.pen) << "/>\n";
    }
    void operator()(const CrankArc& a) const
    {
        // In two halves, each under 180°: an arc of nearly the whole turn
        // would start and end at one printed point, and SVG draws nothing
        // between a point and itself.
        const double middle = (a.fromDeg + a.toDeg) / 2;
        const Point from = OnCrankCircle(a.centre, a.radius, a.fromDeg);
        svg << "<path d=\"M " << N(from.x) << " " << N(from.y);
        // The flags 0 and 1 ask for the shorter arc, clockwise as seen. That holds only while
        // toDeg is not below fromDeg and at most one turn on: 80° to 280° goes by way of 180°.
        for (const double end : {middle, a.toDeg}) {
            const Point to = OnCrankCircle(a.centre, a.radius, end);
            svg << " A " << N(a.radius) << " " << N(a.radius) << " 0 0 1 " << N(to.x) << " " << N(to.y);
        }
        svg << "\"" << PenText(a.pen) << "/>\n";
    }
    void operator()(const Polyline& p) const
    {
        // A curve may have no sample in its span, and a path needs a first point to move to.
        if (p.points.empty()) {
            return;
        }
        svg << "<path d=\"M " << N(p.points.front().x) << " " << N(p.points.front().y);
        for (std::size_t i = 1; i < p.points.size(); ++i) {
            svg << " L " << N(p.points[i].x) << " " << N(p.points[i].y);
        }
        // A filled outline is closed and gets no stroke; its pen is ignored.
        if (p.filled) {
            svg << " Z\" fill=\"" << ColourText(p.fill) << "\"" << Opacity("fill-opacity", p.fill) << " stroke=\"none\"";
        } else {
            svg << "\"" << PenText(p.pen);
        }
        svg << "/>\n";
    }
    void operator()(const Path& p) const
    {
        svg << "<path d=\"M " << N(p.start.x) << " " << N(p.start.y);
        for (const PathStep& step : p.steps) {
            // A step that is not a point is taken to be an arc. Both start where the step before
            // ended, so that end must lie on the arc at its fromDeg.
            if (const auto* to = std::get_if<Point>(&step)) {
                svg << " L " << N(to->x) << " " << N(to->y);
            } else {
                const ArcTo& arc = std::get<ArcTo>(step);
                // In two halves, as a crank arc is; SVG's sweep flag 1 turns
                // clockwise as seen (y down).
                const ArcTo half{arc.centre, arc.radius, arc.fromDeg, arc.sweepDeg / 2};
                // From 90° with a sweep of −180° the halves end at 0° and −90°: from the top by
                // way of the right to the bottom, which is clockwise and needs flag 1.
                for (const Point end : {ArcEnd(half), ArcEnd(arc)}) {
                    svg << " A " << N(arc.radius) << " " << N(arc.radius) << " 0 0 " << (arc.sweepDeg < 0 ? 1 : 0)
                        << " " << N(end.x) << " " << N(end.y);
                }
            }
        }
        svg << (p.closed ? " Z\"" : "\"");
        if (p.fill) {
            svg << " fill=\"" << ColourText(*p.fill) << "\"" << Opacity("fill-opacity", *p.fill);
        }
        // Fill and pen are both optional, and each absence is spelled out, so nothing is left to
        // SVG's defaults or an enclosing group.
        if (!p.fill) {
            svg << " fill=\"none\"";
        }
        svg << (p.pen ? StrokeText(*p.pen) : std::string(" stroke=\"none\""));
        svg << "/>\n";
    }
    void operator()(const Box& b) const
    {
        svg << "<rect x=\"" << N(b.topLeft.x) << "\" y=\"" << N(b.topLeft.y) << "\" width=\"" << N(b.width)
            << "\" height=\"" << N(b.height) << "\" fill=\"" << ColourText(b.fill) << "\"" << Opacity("fill-opacity", b.fill)
            << "/>\n";
    }
    void operator()(const Text& t) const
    {
        // Indexed by the enum's value, so this order must follow that of TextAnchor.
        static const char* const kAnchors[] = {"start", "middle", "end"};
        // The middle line: a third of the size below it is the baseline of
        // ordinary text, in every viewer (dominant-baseline is not).
        svg << "<text x=\"" << N(t.at.x) << "\" y=\"" << N(t.at.y + t.size * 0.35) << "\" font-size=\"" << N(t.size)
            << "\" text-anchor=\"" << kAnchors[static_cast<int>(t.anchor)] << "\" fill=\"" << ColourText(t.colour) << "\""
            << (t.bold ? " font-weight=\"bold\"" : "") << ">" << XmlText(t.text) << "</text>\n";
    }
};

}  // namespace

// Measures here are millimetres of the drawing. The caption is raised by 0.35 of its size because
// the SVG writer lowers it by as much: at 4 mm it is placed 3.6 mm below the bar and its baseline
// comes out at 5 mm.
DrawingPart ScaleBarPart(Point left, const std::string& caption, double textMm)
{
    const Pen pen{Colour::Ink(), 0.3};
    DrawingPart bar{"scale-bar", caption, {}};
    bar.shapes.push_back(Line{left, {left.x + kScaleBarMm, left.y}, pen});
    for (int mm = 0; mm <= static_cast<int>(kScaleBarMm); mm += 10) {
        // Longer ticks at 0, 50, 100 and so on; all stand upwards, clear of the caption.
        const double tick = mm % 50 == 0 ? 3 : 1.5;
        bar.shapes.push_back(Line{{left.x + mm, left.y - tick}, {left.x + mm, left.y}, pen});
    }
    // The caption's baseline 5 mm below the bar; a text is placed by its middle line.
    bar.shapes.push_back(Text{{left.x, left.y + 5 - 0.35 * textMm}, caption, textMm, Colour::Ink()});
    return bar;
}

Point OnCrankCircle(Point centre, double radius, double crankDeg)
{
    // Zero is at the top and angles grow clockwise, so the sine goes to x and the cosine to y. At
    // 90° with radius 100 the point lies 100 to the right of the centre.
    const double a = crankDeg * std::numbers::pi / 180.0;
    const double sin = calc::portable::Sin(a);
    const double cos = calc::portable::Sin(a + std::numbers::pi / 2);
    return {centre.x + radius * sin, centre.y - radius * cos};
}

Point ArcEnd(const ArcTo& arc)
{
    // Unlike a crank angle, zero is to the right here and angles grow anticlockwise. From 90° with
    // a sweep of −90° the arc ends at 0°, level with the centre on its right.
    const double a = (arc.fromDeg + arc.sweepDeg) * std::numbers::pi / 180.0;
    // Screen angles: up is −y.
    return {arc.centre.x + arc.radius * calc::portable::Sin(a + std::numbers::pi / 2),
            arc.centre.y - arc.radius * calc::portable::Sin(a)};
}

namespace {

// Tab, line feed and carriage return do not count as controls; DEL and the range 0x80 to 0x9F do.
bool IsControl(char32_t c) { return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || (c >= 0x7F && c <= 0x9F); }

// The marks that embed, override or isolate a direction, and the two
// direction marks.
bool SteersDirection(char32_t c)
{
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
}

template <typename Keep>
std::string EachCharacter(const std::string& text, Keep keep)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = calc::DecodeUtf8(std::string_view(text).substr(i), c);
        // A broken byte is handed on as U+FFFD, so the callback gets well-formed UTF-8 only. The
        // view points into the text or a literal and should be copied, not kept.
        keep(out, length == 0 ? std::string_view("\xEF\xBF\xBD") : std::string_view(text).substr(i, length),
             length == 0 ? char32_t{0xFFFD} : c);
        i += length == 0 ? 1 : length;
    }
    return out;
}

}  // namespace

std::string IsolatedName(const std::string& text)
{
    // Controls are replaced one for one, not dropped, so a reader sees that something stood there.
    // A name has to be shortened before this call, or the cut could take the closing mark.
    return "\u2068" + EachCharacter(text, [](std::string& out, std::string_view bytes, char32_t c) {
               out += IsControl(c) ? std::string_view("\xEF\xBF\xBD") : bytes;
           }) + "\u2069";
}

std::string MetadataText(const std::string& text)
{
    // Here controls and direction marks vanish without a trace, while the U+FFFD that stands for a
    // broken byte is kept.
    return EachCharacter(text, [](std::string& out, std::string_view bytes, char32_t c) {
        if (!IsControl(c) && !SteersDirection(c)) {
            out += bytes;
        }
    });
}

std::string XmlText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = calc::DecodeUtf8(std::string_view(text).substr(i), c);
        // A failed decode is tested first, so c is not relied on then. Characters that XML 1.0
        // does not allow become U+FFFD, since even one would make the whole file unreadable to a
        // parser.
        const bool forbidden = length == 0 || (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE ||
                               c == 0xFFFF;
        if (forbidden) {
            out += "\xEF\xBF\xBD";
        } else if (c == '&') {
            // Each character is escaped once as it is copied, so the ampersands of the entities
            // written here are not escaped again.
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            // Needed because the result also goes inside quoted attributes, such as aria-label and
            // the group ids.
            out += "&quot;";
        } else {
            out.append(text, i, length);
        }
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::string DrawingSvg(const Drawing& drawing)
{
    std::ostringstream svg;
    // Escaped once and used twice, in the attribute and in the title element.
    const std::string title = XmlText(drawing.title);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << N(drawing.width) << drawing.unit
        << "\" height=\"" << N(drawing.height) << drawing.unit << "\" viewBox=\"0 0 " << N(drawing.width) << " " << N(drawing.height)
        << "\" role=\"img\" aria-label=\"" << title << "\" font-family=\"Liberation Sans, Arial, sans-serif\">\n"
        << "<title>" << title << "</title>\n";
    // SVG paints in document order, so a later part covers an earlier one. The viewBox has the
    // same numbers as the size, which makes one coordinate one of the drawing's units.
    for (const DrawingPart& part : drawing.parts) {
        svg << "<g id=\"" << XmlText(part.id) << "\">\n<title>" << XmlText(part.title) << "</title>\n";
        for (const Shape& shape : part.shapes) {
            std::visit(Writer{svg}, shape);
        }
        svg << "</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace portcalc::plan
