// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_words.h"

#include <stdexcept>

namespace portcalc::plan {
namespace {

// Each filed where its front end has always filed it: the window's, its
// Head and pipe page's, the printed sheet's.
constexpr const char* kWindow = "PlanWindow";
constexpr const char* kParts = "portcalc::planwin::EnginePartsPage";
constexpr const char* kSheet = "PlanExport";

}  // namespace

const std::vector<Shown>& ShownWords()
{
    using S = ShownWord;
    static const std::vector<Shown> words = {
        {S::PortPlan, "portPlan", {kSheet, QT_TRANSLATE_NOOP("PlanExport", "Port plan")}},
        {S::EditMenu, "editMenu", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "&Edit")}},
        {S::Untitled, "untitled", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Untitled")}},
        {S::Totals, "totals", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Totals")}},
        {S::BeforeAndAfter, "beforeAndAfter", {kSheet, QT_TRANSLATE_NOOP("PlanExport", "Before and after")}},
        {S::BeforeNamedAndAfter, "beforeNamedAndAfter", {kSheet, QT_TRANSLATE_NOOP("PlanExport", "Before (%1) and after")}},
        {S::Notes, "notes", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Notes for the workshop")}},
        {S::Diagrams, "diagrams", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Diagrams")}},
        {S::PortMap, "portMap", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Port map")}},
        {S::PortMapHint,
         "portMapHint",
         {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Click a port to select its row; drag it to move it around the bore")}},
        {S::ReferenceFigures, "referenceFigures", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Reference figures")}},
        {S::HeadAndPipe, "headAndPipe", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Head and pipe")}},
        {S::Head, "head", {kParts, QT_TRANSLATE_NOOP("portcalc::planwin::EnginePartsPage", "Head")}},
        {S::TunedPipe, "tunedPipe", {kParts, QT_TRANSLATE_NOOP("portcalc::planwin::EnginePartsPage", "Tuned pipe")}},
        {S::TunedPipeHalfAngles,
         "tunedPipeHalfAngles",
         {kParts, QT_TRANSLATE_NOOP("portcalc::planwin::EnginePartsPage", "Tuned pipe (angles are half-angles)")}},
        {S::HeadWanted,
         "headWanted",
         {kParts, QT_TRANSLATE_NOOP("portcalc::planwin::EnginePartsPage",
                                    "Head: give its volume (or the trapped CR) for the compression figures.")}},
        {S::PipeWanted,
         "pipeWanted",
         {kParts, QT_TRANSLATE_NOOP("portcalc::planwin::EnginePartsPage",
                                    "Tuned pipe: type into any of its fields to lay one out for these ports and this "
                                    "speed.")}},
        {S::Opened, "opened", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Opened %1")}},
        {S::Preview, "preview", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Preview: %1")}},
        {S::NothingToApply,
         "nothingToApply",
         {kWindow, QT_TRANSLATE_NOOP("PlanWindow",
                                     "Nothing to apply: select a port with a wanted timing, or type a base gasket change.")}},
        {S::Done, "done", {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "Done: %1. Undo takes it back.")}},
        {S::BaselineSet,
         "baselineSet",
         {kWindow, QT_TRANSLATE_NOOP("PlanWindow", "The plan as it is now is the baseline: changes are shown against it.")}},
    };
    return words;
}

const Words& WordsOf(ShownWord id)
{
    for (const Shown& shown : ShownWords()) {
        if (shown.id == id) {
            return shown.words;
        }
    }
    throw std::logic_error("a word missing from the table");
}

}  // namespace portcalc::plan
