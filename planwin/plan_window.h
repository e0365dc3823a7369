// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <QTableView>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "change_preview.h"
#include "commands.h"
#include "engine_parts_page.h"
#include "language.h"
#include "number_text.h"
#include "fields.h"
#include "plan_diagrams.h"
#include "plan_document.h"
#include "port_table_model.h"
#include "prompts.h"
#include "reference.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace portcalc::planwin {

// The port plan's document window: engine fields, the port table, totals,
// the timing circle and the open-area diagram, files and undo.
class PlanWindow : public QMainWindow {
public:
    // Set on an engine field while it shows what the plan refused.
    static constexpr const char* kRefusedProperty = "refused";

    PlanWindow(std::function<calc::DecimalSeparator()> separator, Prompts prompts);
    ~PlanWindow() override;

    PlanDocument& Document() { return document_; }
    PortTableModel& Table() { return model_; }

    // Opens a profile; a bad one is shown and changes nothing. False then.
    bool OpenFile(const QString& path);
    // The same by the file system's bytes, which a name that is no UTF-8
    // keeps only here (from the command line).
    bool OpenPath(const std::string& path);
    // Saves to the document's file, asking for one if it has none.
    bool Save();
    bool SaveAs();

    // The files opened or saved last, newest first (kept in the settings).
    QStringList RecentFiles() const;

    // A field of the plan by name ("planName", "bore", "stroke", "rod",
    // "deck", "rpm", "gasket"), or by what it holds.
    QLineEdit* EngineField(const char* name) const;
    QLineEdit* EngineField(plan::FieldId id) const;

    // Puts a language in force, remembers it, and says everything in it.
    void UseLanguage(LanguageChoice choice);

    // The decimal separator in force changed: every number is shown again.
    void SeparatorChanged();

    // Hides or shows a column of the port table, and remembers it.
    void ShowColumn(int column, bool shown);

    // Before and after: the plan as it is becomes the baseline, or a file's
    // plan does; each is one step.
    void SetBaseline();
    bool CompareWithFile(const QString& path);
    void ClearBaseline();
    // The change previewed (the gasket's, or the selected port's wanted
    // timing) made, as one step; false when there is none.
    bool ApplyPreview();
    const std::optional<ChangePreview>& Preview() const { return preview_; }
    // The figures to hold the plan against: the handbook bands shipped with
    // portcalc, or a file (a profile or a reference set).
    void UseJenningsReference();
    bool UseReferenceFile(const QString& path);
    void UseStaUnit(plan::StaUnit unit);
    // The View menu's length unit checked as the plan has it (after an undo too).
    void ShowLengthUnit();
    // An engine field's unit as the plan has lengths ("mm", "in", "rpm").
    void ShowUnit(const plan::Field& field, QLabel* unit) const;
    void EditNotes();
    // The bottom pages: the diagrams, the port map, the reference figures.
    enum class Page { Diagrams, PortMap, Reference, EngineParts };
    void ShowPage(Page page);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildEngineFields(QWidget* parent);
    void BuildActions();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildLanguageMenu();
    void BuildHelpMenu();
    void BuildViewMenu();
    void BuildChangeActions(QMenu* edit);
    void BuildChangePanel(QWidget* parent, QBoxLayout* into);
    QWidget* BuildReferencePage(QWidget* parent);
    void RefreshChange();
    void RefreshReference();
    Ghosts CurrentGhosts() const;
    QMenu* AddMenu(QMenu* parent, const char* title);
    // The command as the core's table words it, with its keys unless
    // `withKeys` is false.
    QAction* AddAction(QMenu* menu, plan::CommandId id, const std::function<void()>& run, bool withKeys = true);
    // Sets a text now and again whenever the language changes.
    void Translate(std::function<void()> apply);
    void Retranslate();
    void UpdateUndoActions();
    // Greys out what the core says has nothing to do.
    void RefreshEnabled();
    // The one dispatch point of the window's handlers.
    void Run(const std::function<void()>& handler);
    void FieldEdited(plan::FieldId field);
    void Refresh();
    bool MaybeSave();
    int CurrentRow() const;
    void Remember(const QString& path);
    void RebuildRecentMenu();
    // Changes the port list at the current row (none without one); the
    // port added, copied or moved becomes the current one.
    void ChangePorts(const std::function<std::optional<QString>(std::optional<std::size_t> row)>& edit);
    // Asks where to export, suggesting a name from the plan's; a name typed
    // without one of `suffixes` gets the first.
    QString ChooseExport(const QString& title, const QString& filter, const char* part, const QStringList& suffixes);
    // Whether a file may be written at `path`: a FIFO or a device never, a
    // read-only file when the user says so (`readOnly` then says Replace).
    bool MayWrite(const std::string& path, plan::ReadOnly& readOnly);
    // A cell or field that shows what the plan refused would be saved as the
    // plan's old value: saving stops with a box naming it, and it gets the
    // focus. False where every entry is the plan's.
    bool RefusedEntryStopsSaving();
    // An export to `path` (none when the choice was cancelled); its problem
    // said in a box.
    void Export(const QString& path, const std::function<QString(plan::ReadOnly readOnly)>& write);
    void FitToScreen();
    void BuildColumnMenu();

    std::function<calc::DecimalSeparator()> separator_;
    Prompts prompts_;
    PlanDocument document_;
    PortTableModel model_;
    QTableView* table_ = nullptr;
    QLabel* totals_ = nullptr;
    TimingCircleView* circle_ = nullptr;
    AreaCurveView* curve_ = nullptr;
    // The plan's name and engine fields, in the order of the plan's fields.
    std::vector<std::pair<plan::FieldId, QLineEdit*>> fields_;
    // The field whose typing is being applied: it keeps what is typed.
    QLineEdit* typingIn_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    bool fitted_ = false;
    std::vector<std::function<void()>> translations_;
    // Every command's action, as the core's table names them.
    std::vector<std::pair<plan::CommandId, QAction*>> actions_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QTabWidget* pages_ = nullptr;
    class PortMapView* map_ = nullptr;
    QLabel* change_ = nullptr;
    QPushButton* apply_ = nullptr;
    QLabel* reference_ = nullptr;
    EnginePartsPage* engineParts_ = nullptr;
    std::optional<ChangePreview> preview_;
    plan::StaUnit unit_ = plan::StaUnit::SecondsPerMetre;
    std::vector<std::pair<plan::LengthUnit, QAction*>> lengthActions_;
    std::vector<std::pair<const plan::Field*, QLabel*>> unitLabels_;
    std::optional<plan::Reference> referenceFile_;  // none: Jennings' bands
    // The factors this printer needs, kept in the settings.
    plan::PrinterScale printerScale_;
    plan::WheelOptions wheelOptions_;              // the last wheel's diameter and ignition
};

}  // namespace portcalc::planwin
