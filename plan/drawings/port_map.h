// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing.h"
#include "paper.h"
#include "number_text.h"
#include "plan.h"
#include "plan_columns.h"
#include "reader.h"

// The cylinder wall unrolled: the bore's circumference across (developed
// along the wall, the middle of the exhaust side in the middle), depth from
// the cylinder's top face down, every port window at its place. All lengths
// in mm, so that a drawing at 1:1 can be laid on the cylinder.
//
// Widths are drawn as chords, as calipers measure them across the bore and
// as the open areas are computed; only the places are developed along the
// wall.

namespace portcalc::plan {

struct MapWindow {
    std::size_t port;      // index into Plan::ports
    bool mirrored;         // the second of a pair, at −place
    double placeDeg;       // the centre's angle from the exhaust side
    double centreMm;       // along the wall from the exhaust side's middle
    double halfWidthMm;    // half the chord
    double cornerRadiusMm;      // at the edge that opens first
    double lowerCornerRadiusMm = 0;  // at the far edge, where there is one
    double bridgeMm = 0;        // down the middle: two windows
    double topMm;                    // the upper edge below the top face
    std::optional<double> bottomMm;  // none: below anything the crown uncovers
    // An inlet: opened from its lower edge (`bottomMm`, its corners
    // rounded) by the skirt; `topMm` is its upper edge, or where the skirt
    // stands at TDC when none is given (`openTop`).
    bool fromBelow = false;
    bool openTop = false;
};

struct CrownLine {
    enum class At { Tdc, ExhaustOpens, TransferOpens, Bdc } at;
    double depthMm;
};

struct PortMap {
    double circumferenceMm;
    double wallDepthMm;  // from the top face to below the crown at BDC and every lower edge
    // Where the wall is drawn from: the top face, or the crown at TDC where
    // it stands above the face (a negative deck); ≤ 0.
    double wallTopMm;
    std::vector<MapWindow> windows;
    std::vector<CrownLine> crown;
    bool defaultLayout;  // some port has no place of its own
    // The seam is at the back (±180°). A window across it would be cut in
    // two on paper: the wall goes on this far past each end of the seam, so
    // such a window is drawn whole on both sides. 0 where none crosses.
    double overlapMm = 0;
};

// Whether a window runs across the seam at the back.
bool AcrossSeam(const PortMap& map, const MapWindow& window);

// Each port's place: its own, or a layout by kind: the exhaust at 0°, further
// exhausts beside it, a single transfer (a boost port) at 180°, the paired
// transfers spread evenly between.
std::vector<double> PlacesOf(const Plan& plan);

PortMap MapOf(const Plan& plan, const PlanFigures& figures);

// The port whose window holds the point (mm across from the exhaust side's
// middle, mm down from the top face), with whether it is the mirrored one of
// a pair; none where the wall is.
struct MapHit {
    std::size_t port;
    bool mirrored;
};
std::optional<MapHit> PortAt(const PortMap& map, double acrossMm, double downMm);

// The place a port is dragged to: `acrossMm` along the wall from where it
// was (the mirrored one of a pair moves the other way), kept within ±180°.
double DraggedPlace(const PortMap& map, const MapWindow& window, double acrossMm);

// The map drawn at 1:1 (view units are mm), each window a part with the id
// "port-N" (N its row from 0, "port-N-mirrored" for the second of a pair)
// titled with the port's name and figures; words in the translator's
// language.
struct MapDrawingOptions {
    // Its labels' language, separator and unit; the map itself is in mm.
    Reader reader;
    // The cylinder as it stands, where the plan has a baseline: each port's
    // window then is drawn dashed under the plan's, the metal to remove
    // shaded. Ports pair up by name.
    const Plan* baseline = nullptr;
    const PlanFigures* baselineFigures = nullptr;
};
Drawing MapDrawing(const Plan& plan, const PlanFigures& figures, const MapDrawingOptions& options = {});
std::string MapSvg(const Plan& plan, const PlanFigures& figures, const MapDrawingOptions& options = {});

// The SVG page's size in mm and where the wall starts on it: its left end
// and the top face.
struct MapPage {
    double widthMm;
    double heightMm;
    double wallLeftMm;
    double wallTopMm;
};
MapPage MapPageOf(const PortMap& map);


// A drawing on paper at 1:1: on one sheet, else one large sheet, else on
// sheets to be joined, `columns` × `rows`. Landscape, but portrait for a
// drawing higher than wide (the degree wheel).
enum class MapPaper { Sheet, LargeSheet, Sheets };
struct MapSheets {
    MapPaper paper;
    int columns;
    int rows;
    bool portrait = false;
    Paper size = kA4;  // of each sheet
};
MapSheets SheetsOf(const Drawing& map, PaperFamily family = PaperFamily::Iso);

// What a browser prints at 100 % on whichever of A4 and Letter its print
// dialog has: the room both papers leave inside the printer's margin in
// landscape (Letter's length, A4's width), less a band for the sheet's
// caption. A drawing in no more room is never shrunk to fit by either.
inline constexpr double kBrowserSheetWidthMm = kLetter.longMm - 2 * kPrinterMarginMm;
inline constexpr double kBrowserCaptionMm = 8;
inline constexpr double kBrowserSheetHeightMm = kA4.shortMm - 2 * kPrinterMarginMm - kBrowserCaptionMm;
// One sheet of such a print: the part of the drawing it holds, in the
// drawing's mm, and what the sheet says of its place among the others
// (nothing where one sheet holds the whole drawing).
struct PrintSheet {
    double x, y, width, height;
    std::optional<Phrase> caption;
};
// Left to right, then down; none where it would take more than
// kMaxMapSheets sheets (MapTooLarge says why).
std::vector<PrintSheet> BrowserPrintSheets(const Drawing& drawing);
std::optional<Phrase> TooLargeForBrowserPrint(const Drawing& drawing);

// A map PNG has 10 pixels a mm; beyond these the files would take minutes
// and gigabytes, and a tuner would rather have the SVG.
inline constexpr double kMapPngPixelsPerMm = 10;
inline constexpr double kMaxMapPngPixels = 50e6;
inline constexpr int kMaxMapSheets = 100;
enum class MapFile { Png, Pdf };
// Why the map is not written in that form; none when it is.
std::optional<Phrase> MapTooLarge(const Drawing& map, MapFile file, PaperFamily family = PaperFamily::Iso);

// What a machinist is warned of before marking a cylinder from the map:
// two windows that overlap on the wall at their places (the two of a pair
// too), and a port wider than a share of the bore.
struct MapWarning {
    enum class Kind { Overlap, WiderThanShare } kind;
    std::size_t port;
    std::size_t other;  // the port it overlaps (itself for the two of a pair)
    double share;       // width over bore, for WiderThanShare
};

// Gordon Jennings, Two-Stroke Tuner's Handbook (1973): an exhaust window
// wider than 70 % of the bore risks the rings; he would begin at 62 %.
inline constexpr double kWidthShareLimit = 0.70;

std::vector<MapWarning> MapWarnings(const Plan& plan, const PortMap& map, double widthShareLimit = kWidthShareLimit);
// The warnings of a plan's map as sentences, naming the ports as `shown`
// gives them (isolated, for a window or paper; escaped, for a terminal).
std::vector<Phrase> MapWarningWords(const Plan& plan, const PlanFigures& figures, calc::DecimalSeparator separator,
                                    const std::function<std::string(const std::string&)>& shown = IsolatedName);

}  // namespace portcalc::plan
