// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_texts.h"

#include <QCoreApplication>

#include "version.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

}  // namespace

QString GuideText()
{
    return Texts::tr(
        "The engine: bore, stroke and con-rod in mm (or inches: View ▸ Lengths in inches); the deck height is from the cylinder's top face down to the "
        "piston crown at TDC (negative when the crown stands above it); the engine speed in rpm.\n\n"
        "Each port: its timing (crank degrees it stays open, symmetric about BDC) or its upper edge in mm below "
        "the top face; editing one moves the other. Width is chordal, across the bore; the corner radius rounds the "
        "top corners; count is how many identical ports (2 for a pair); the lower edge is optional. The shape as cut: "
        "Lower R rounds the corners at the lower edge (it needs one), Bridge splits the window into two with the "
        "same corners, and Upsweep (below 90°) counts the open area times its cosine, the area square to the gas's "
        "path.\n\n"
        "An inlet is a piston-port intake: the skirt opens it before TDC and closes it after, symmetric about TDC. "
        "Its timing places its lower edge; its edge is that lower edge in mm below the skirt's lower edge with the "
        "piston at TDC, and its lower-edge column holds its upper edge in the same measure. Filing its lower edge "
        "down (positive File mm) lengthens the timing. The intake STA is given beside the exhaust's and the "
        "transfers'; the port map draws inlets where the skirt length (crown to the skirt's lower edge) is given. "
        "Disc valves and reeds are not modelled.\n\n"
        "Opens and closes are crank degrees after TDC. Angle-area is the open area integrated over the crank angle "
        "while the port is open (mm²·°); time-area is the same over time at the engine speed (mm²·s); STA is the "
        "time-area per swept volume (s/m). Blowdown is the angle from the first exhaust opening to the first "
        "transfer opening.\n\n"
        "Wanted timing: the timing you aim at. File mm says how far to move the upper edge for it: negative moves "
        "the edge up, metal comes off; positive moves it down, metal must be added, or a base gasket that much "
        "thinner gives the same timing. The base gasket change shows every port's timing with a gasket that much "
        "thicker (positive) or thinner (negative).\n\n"
        "STA is the port's open area integrated over its whole open period (the blowdown's from exhaust opening to "
        "transfer opening), times the time of one degree, divided by the swept volume. View ▸ Reference figures "
        "holds it against Jennings' bands shipped with portcalc (from his Cycle magazine article; the plan's "
        "figures are then taken as he took them: each port's area open half-way in crank angle between its "
        "opening and BDC, times its whole open time, divided by the swept volume) or against a saved cylinder: "
        "their ratio, the engine speed at which this plan's ports give the reference's figure (at each end of the "
        "band and at its middle), and whether the plan is below, within or above the band.\n\n"
        "Before and after: Edit ▸ Set as baseline (Ctrl+B) keeps the plan as it is; every change is then shown "
        "beside the value, in the totals (blowdown 32° → 33°) and as a dashed ghost on both diagrams. Edit ▸ "
        "Compare with file takes a saved plan as the baseline. The baseline is saved with the plan.\n\n"
        "A change previewed: select a port with a wanted timing, or type a base gasket change; the panel says what "
        "to do at the bench and the diagrams show the result dotted. F9 applies it as one step.\n\n"
        "The port map (View ▸ Port map, Ctrl+2) shows the wall unrolled, each port at its place around the bore "
        "(the Place column, degrees from the middle of the exhaust side; a pair at ±). Click a port to select its "
        "row, drag it to move it. File ▸ Export ▸ Port map (Ctrl+Shift+P) writes it at 1:1 for marking the cylinder; "
        "measure the 100 mm bar on the print. Ctrl+P writes the shop sheet.\n\n"
        "Head and pipe (View ▸ Head and pipe, Ctrl+4): type the head volume you measured (to the plug hole, squish "
        "gap included) or the trapped CR you want, the squish band's area ratio and clearance, and the crankcase "
        "volume at BDC; the geometric, trapped and crankcase compression ratios, the squish velocity (Blair's "
        "method) and its energy follow, trapped from the exhaust that closes last. The tuned pipe follows "
        "Jennings from the exhaust timing and the engine speed, or the wave speed of a gas temperature you give; "
        "cone angles are half-angles, and an empty header diameter is sized by the exhaust ports. File ▸ Export "
        "writes the cones flat at 1:1 and a degree wheel of the diameter and ignition you give, as portcalc-cli pipe --patterns and portcalc-cli wheel "
        "do.\n\n"
        "Lengths: View ▸ Lengths in mm or in inches chooses the unit every length is typed and shown in: the "
        "engine, the ports' edges, widths and radii, what to file, the head and the pipe, the port map's labels. "
        "It is saved with the plan; it is how the plan is read, not a change of it, so Undo leaves it as it is. "
        "The file keeps millimetres, and the drawings stay "
        "at 1:1 with their 100 mm bar.\n\n"
        "Keys: typing edits the current cell, Tab and Shift+Tab move to the next cell, Enter commits and moves "
        "down, Escape cancels, Delete clears the cell; Ctrl+Delete removes the port. Ctrl+1 to Ctrl+4 show the diagrams, the port map, the reference figures and the "
        "head and pipe. Numbers use the decimal separator of your regional settings.");
}

QString AboutText()
{
    return Texts::tr("portcalc-plan %1\n\nThe port plan of a two-stroke cylinder: every port's timing, areas and "
                     "blowdown.\n\nCopyright 2026 The portcalc developers. Licensed under the GNU General Public "
                     "License, version 3 or later; there is no warranty.")
        .arg(QStringLiteral(PORTCALC_VERSION));
}

}  // namespace portcalc::planwin
