// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A drawing as a list of what to draw, in view units (y down): lines,
// circles, arcs of the crank circle, polylines, paths, boxes and text. The core
// lays a diagram out once; SVG is written from the list here, and a window
// paints the same list (screen, PNG, PDF, print).

namespace portcalc::plan {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;
    // The medium's text colour (black on paper, the palette's on a screen).
    bool ink = false;
    static Colour Ink() { return {0, 0, 0, 1, true}; }
};

enum class LineStyle { Solid, Dashed, Dotted };

struct Pen {
    Colour colour;
    double width = 1;
    LineStyle style = LineStyle::Solid;
    bool flatCap = false;  // ends cut square at the end point (arcs meet the ticks exactly)
};

struct Point {
    double x = 0;
    double y = 0;
};

struct Line {
    Point from;
    Point to;
    Pen pen;
};

struct Circle {
    Point centre;
    double radius = 0;
    Pen pen;
};

// Part of the crank circle from one crank angle to a later one: TDC at the
// top, turning clockwise.
struct CrankArc {
    Point centre;
    double radius = 0;
    double fromDeg = 0;
    double toDeg = 0;
    Pen pen;
};

// Stroked along its points, or closed and filled.
struct Polyline {
    std::vector<Point> points;
    Pen pen;
    bool filled = false;
    Colour fill;
};

// An arc of a circle, from one angle to another: 0° points right, angles
// grow anticlockwise as seen (a negative sweep turns clockwise). The path's
// current point is the arc's start.
struct ArcTo {
    Point centre;
    double radius = 0;
    double fromDeg = 0;
    double sweepDeg = 0;
};

// A straight line to a point, or an arc.
using PathStep = std::variant<Point, ArcTo>;

// An outline from `start` through its steps, filled, stroked or both.
struct Path {
    Point start;
    std::vector<PathStep> steps;
    bool closed = false;
    std::optional<Colour> fill;
    std::optional<Pen> pen;
};

struct Box {
    Point topLeft;
    double width = 0;
    double height = 0;
    Colour fill;
};

enum class TextAnchor { Start, Middle, End };

// Text whose middle line runs through `at`, starting, centred or ending there.
struct Text {
    Point at;
    std::string text;
    double size = 10;  // the font's pixel size
    Colour colour;
    TextAnchor anchor = TextAnchor::Start;
    bool bold = false;
};

using Shape = std::variant<Line, Circle, CrankArc, Polyline, Path, Box, Text>;

// A named part: SVG gives each its own group with the id and a title that
// says in words and figures what it shows.
struct DrawingPart {
    std::string id;     // an XML name, never made from what a user typed
    std::string title;  // in the reader's language
    std::vector<Shape> shapes;
};

struct Drawing {
    double width = 0;
    double height = 0;
    std::string title;
    std::vector<DrawingPart> parts;
    // What a view unit is on paper: none (a pixel), or "mm" for a drawing
    // that is printed at 1:1.
    std::string unit;
};

// The point at a crank angle on a circle, TDC at the top, clockwise.
Point OnCrankCircle(Point centre, double radius, double crankDeg);
// Where an arc ends.
Point ArcEnd(const ArcTo& arc);

// A 100 mm bar with a tick every 10 mm and its caption below, starting at
// `left`: a printer that scaled the page shows here.
DrawingPart ScaleBarPart(Point left, const std::string& caption, double textMm);

// The drawing as an SVG file (UTF-8, view units as pixels); every text in
// it, titles included, is plain text, never markup.
std::string DrawingSvg(const Drawing& drawing);

// A name as a line of a drawing or a sheet shows it: controls (C0 but tab
// and line breaks, C1) as U+FFFD, the whole set apart by a first-strong
// isolate, so that a right-to-left override in it turns none of the text
// around it (a name ending in an override keeps its neighbours where they were).
std::string IsolatedName(const std::string& text);

// Text for a file's metadata (a PDF's title), which no reader lays out
// with care: controls and the invisible marks that steer the direction of
// text are left out.
std::string MetadataText(const std::string& text);

// Text for XML: what XML 1.0 forbids (C0 controls but tab and line breaks,
// U+FFFE, U+FFFF, bytes that are no UTF-8) becomes U+FFFD; markup is escaped.
std::string XmlText(const std::string& text);

}  // namespace portcalc::plan
