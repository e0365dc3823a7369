// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_window.h"

#include "port_map.h"

#include <QPushButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "dispatch.h"
#include "errors.h"
#include "number_format.h"
#include "plan_columns.h"
#include "pane_view.h"
#include "plan_messages.h"
#include "port_map_view.h"
#include "port_table_view.h"
#include "readable_label.h"
#include "totals_pane.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

QString Translated(const plan::Words& words)
{
    return words.source ? QCoreApplication::translate(words.context, words.source) : QString();
}

// "bore" for bore_mm, "gasket" for gasket_change_mm: what tests and
// stylesheets find the field by.
QString ObjectName(const plan::Field& field)
{
    const std::string key = field.key;
    return QString::fromStdString(key.substr(0, key.find('_')));
}

// Alt+Down and Alt+Up open a list where one has the focus, as everywhere;
// the window's Move down/up must not take them from it.
class ListKeysStayWithTheList : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::AltModifier && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The kind of a port is one of two words: chosen, not typed.
class KindDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        for (const plan::PortKind kind : plan::kPortKinds) {
            box->addItem(PortTableModel::KindName(kind));
        }
        // The list is as wide as its words, however narrow the column.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + box->view()->frameWidth() * 2 + 8);
        box->installEventFilter(new ListKeysStayWithTheList(box));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

const QString kGeometryKey = QStringLiteral("geometry");
const QString kHiddenColumnsKey = QStringLiteral("hiddenColumns");

void MarkInvalid(QLineEdit* field, bool invalid)
{
    field->setProperty(PlanWindow::kRefusedProperty, invalid);
    field->setStyleSheet(invalid ? QStringLiteral("QLineEdit { border: 2px solid #d64530; }") : QString());
}

}  // namespace

PlanWindow::PlanWindow(std::function<calc::DecimalSeparator()> separator, Prompts prompts)
    : separator_(std::move(separator)), prompts_(std::move(prompts)), model_(document_, separator_)
{
    setObjectName(QStringLiteral("PlanWindow"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* top = new QHBoxLayout();
    auto* fieldsBox = new QWidget(central);
    BuildEngineFields(fieldsBox);
    top->addWidget(fieldsBox);
    totals_ = new QLabel(central);
    totals_->setObjectName(QStringLiteral("totals"));
    totals_->setTextFormat(Qt::PlainText);
    Translate([this] { totals_->setAccessibleName(WordText(plan::ShownWord::Totals)); });
    totals_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A line of bench work names a port and its dimensions: it wraps rather
    // than taking the preview's room.
    totals_->setWordWrap(true);
    top->addWidget(totals_, 1);
    auto* right = new QVBoxLayout();
    BuildChangePanel(central, right);
    right->addStretch(1);
    top->addLayout(right, 1);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    table_ = new PortTableView(splitter);
    table_->setObjectName(QStringLiteral("ports"));
    Translate([this] { table_->setAccessibleName(Texts::tr("Ports")); });
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Two lines where a change from the baseline is shown under a value.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setItemDelegateForColumn(PortTableModel::ColumnOf(plan::ColumnId::Kind), new KindDelegate(table_));
    pages_ = new QTabWidget(splitter);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* diagrams = new QSplitter(Qt::Horizontal, pages_);
    circle_ = new TimingCircleView(document_, separator_, diagrams);
    circle_->setObjectName(QStringLiteral("timingCircle"));
    curve_ = new AreaCurveView(document_, separator_, diagrams);
    curve_->setObjectName(QStringLiteral("areaCurve"));
    diagrams->setStretchFactor(1, 2);
    circle_->ghosts = [this] { return CurrentGhosts(); };
    curve_->ghosts = [this] { return CurrentGhosts(); };
    map_ = new PortMapView(document_, separator_, pages_);
    map_->setObjectName(QStringLiteral("portMap"));
    map_->dispatch = [this](const std::function<void()>& handler) { Run(handler); };
    map_->onRefused = [this](const QString& message) { statusBar()->showMessage(message, 8000); };
    map_->onSelect = [this](std::size_t row) {
        table_->setCurrentIndex(model_.index(static_cast<int>(row), std::max(0, table_->currentIndex().column())));
    };
    pages_->addTab(diagrams, QString());
    pages_->addTab(map_, QString());
    pages_->addTab(BuildReferencePage(pages_), QString());
    engineParts_ = new EnginePartsPage(document_, separator_, pages_);
    engineParts_->dispatch = [this](const std::function<void()>& handler) { Run(handler); };
    engineParts_->onRefused = [this](const QString& message) { statusBar()->showMessage(message, 8000); };
    for (QLineEdit* field : engineParts_->Fields()) {
        field->installEventFilter(this);  // Ctrl+Z undoes the plan's step, not the field's typing
    }
    pages_->addTab(engineParts_, QString());
    Translate([this] {
        pages_->setTabText(0, WordText(plan::ShownWord::Diagrams));
        pages_->setTabText(1, WordText(plan::ShownWord::PortMap));
        pages_->setTabText(2, Texts::tr("Reference"));
        pages_->setTabText(3, WordText(plan::ShownWord::HeadAndPipe));
        engineParts_->Retranslate();
    });
    // Spare height goes to the diagrams; the table keeps what its rows need.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setObjectName(QStringLiteral("tableAndDiagrams"));
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    BuildColumnMenu();

    model_.dispatch = [this](const std::function<void()>& handler) { Run(handler); };
    model_.onRefused = [this](const QString& message) { statusBar()->showMessage(message, 8000); };
    QObject::connect(&document_, &PlanDocument::portsChanged, this, [this] { Refresh(); });
    QObject::connect(&document_, &PlanDocument::wasReset, this, [this] { Refresh(); });
    QObject::connect(&document_, &PlanDocument::fileChanged, this, [this] { Refresh(); });
    QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        Run([this] {
            RefreshChange();
            map_->SetSelected(CurrentRow() < 0 ? std::nullopt : std::optional<std::size_t>(CurrentRow()));
        });
    });
    BuildActions();
    Refresh();
    if (!restoreGeometry(QSettings().value(kGeometryKey).toByteArray())) {
        resize(1360, 820);
    }
}

void PlanWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only now are the window's frame and its screen known.
    if (!fitted_) {
        fitted_ = true;
        // Room for six ports whatever the desktop's font: the table is where
        // the plan is typed, and the diagrams give way to it.
        constexpr int kPortsAlwaysShown = 6;
        const int row = std::max(table_->verticalHeader()->defaultSectionSize(),
                                 static_cast<const QAbstractItemView*>(table_)->sizeHintForRow(0));
        table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() + kPortsAlwaysShown * row +
                                 2 * table_->frameWidth());
        FitToScreen();
    }
}

void PlanWindow::FitToScreen()
{
    // Where the user left it, or a size that suits a plan; on a small screen
    // (a 1366×768 laptop) never more than the screen has room for.
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // The frame takes a little beyond the window's own size.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize most = room.size() - frame;
    if (width() > most.width() || height() > most.height()) {
        resize(std::min(width(), most.width()), std::min(height(), most.height()));
    }
    if (!room.contains(frameGeometry())) {
        move(room.topLeft() + QPoint(std::max(0, (room.width() - frameGeometry().width()) / 2),
                                     std::max(0, (room.height() - frameGeometry().height()) / 2)));
    }
}

void PlanWindow::BuildColumnMenu()
{
    // The header's context menu hides and shows columns; the choice is kept.
    QHeaderView* header = table_->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    const QStringList hidden = QSettings().value(kHiddenColumnsKey).toStringList();
    for (int column = 0; column < PortTableModel::ColumnCount(); ++column) {
        table_->setColumnHidden(column, column != PortTableModel::ColumnOf(plan::ColumnId::Name) && hidden.contains(QString::number(column)));
    }
    QObject::connect(header, &QHeaderView::customContextMenuRequested, this, [this, header](const QPoint& at) {
        Run([this, header, at] {
            QMenu menu(this);
            for (int column = 0; column < PortTableModel::ColumnCount(); ++column) {
                QAction* action = menu.addAction(model_.Header(column));
                action->setCheckable(true);
                action->setChecked(!table_->isColumnHidden(column));
                // The name says which row is which: it stays.
                action->setEnabled(column != PortTableModel::ColumnOf(plan::ColumnId::Name));
                QObject::connect(action, &QAction::toggled, this, [this, column](bool shown) { ShowColumn(column, shown); });
            }
            menu.exec(header->mapToGlobal(at));
        });
    });
}

void PlanWindow::SeparatorChanged()
{
    model_.AllCellsChanged();
    Refresh();
}

void PlanWindow::ShowColumn(int column, bool shown)
{
    table_->setColumnHidden(column, !shown);
    QStringList hidden;
    for (int c = 0; c < PortTableModel::ColumnCount(); ++c) {
        if (table_->isColumnHidden(c)) {
            hidden.push_back(QString::number(c));
        }
    }
    QSettings().setValue(kHiddenColumnsKey, hidden);
}

PlanWindow::~PlanWindow()
{
    // The document outlives nothing here: its undo stack, cleared as it goes,
    // would otherwise call back into a window already half taken down.
    QObject::disconnect(&document_, nullptr, this, nullptr);
    // A field of the head and pipe losing the focus as the window goes
    // would commit into it.
    engineParts_->Detach();
}

void PlanWindow::BuildEngineFields(QWidget* parent)
{
    // The engine's fields in two columns of label, field and unit, set close:
    // one column of eight is taller than a 768-pixel laptop leaves beside the
    // table and both diagrams, with any desktop's font.
    auto* form = new QGridLayout(parent);
    form->setVerticalSpacing(2);
    form->setContentsMargins(0, 0, 0, 0);
    std::vector<const plan::Field*> engineFields;
    for (const plan::Field& described : plan::Fields()) {
        if (described.owner == plan::FieldOwner::Plan || described.owner == plan::FieldOwner::Engine) {
            engineFields.push_back(&described);
        }
    }
    const int rows = static_cast<int>(engineFields.size() + 1) / 2;
    for (std::size_t index = 0; index < engineFields.size(); ++index) {
        const plan::Field& described = *engineFields[index];
        const int row = static_cast<int>(index) % rows;
        const int column = static_cast<int>(index) / rows * 4;  // label, field, unit, a gap
        auto* field = new QLineEdit(parent);
        field->installEventFilter(this);
        auto* label = new QLabel(parent);
        label->setBuddy(field);
        QLabel* unit = described.unit.source ? new QLabel(parent) : nullptr;
        Translate([this, field, label, unit, &described] {
            label->setText(Translated(described.label));
            if (unit) {
                ShowUnit(described, unit);
            }
            field->setToolTip(Translated(described.definition));
            field->setAccessibleName(
                QString::fromStdString(plan::LabelText(described, WindowTranslator(), document_.Plan().lengthUnit)));
        });
        if (unit) {
            unitLabels_.push_back({&described, unit});
        }
        form->addWidget(label, row, column);
        form->addWidget(field, row, column + 1);
        if (unit) {
            form->addWidget(unit, row, column + 2);
        }
        // The plan's name titles the report and the exports.
        field->setObjectName(described.id == plan::FieldId::PlanName ? QStringLiteral("planName") : ObjectName(described));
        const plan::FieldId id = described.id;
        QObject::connect(field, &QLineEdit::textEdited, this, [this, id] { Run([this, id] { FieldEdited(id); }); });
        fields_.push_back({id, field});
    }
    form->setColumnMinimumWidth(3, 12);
    form->setRowStretch(rows, 1);
}

QLineEdit* PlanWindow::EngineField(const char* name) const
{
    for (const auto& [id, field] : fields_) {
        if (field->objectName() == QLatin1String(name)) {
            return field;
        }
    }
    return nullptr;
}

void PlanWindow::FieldEdited(plan::FieldId id)
{
    QLineEdit* field = EngineField(id);
    typingIn_ = field;
    const auto done = qScopeGuard([this] { typingIn_ = nullptr; });
    // The field took only the first maxLength characters of what was pasted:
    // a number cut short is another number, never to be taken.
    if (field->text().size() >= field->maxLength()) {
        MarkInvalid(field, true);
        statusBar()->showMessage(
            Texts::tr("More than %1 characters were pasted; the rest was cut, so the entry is not taken.")
                .arg(field->maxLength()));
        return;
    }
    // The last valid plan stays on screen while the field is marked.
    if (auto problem = document_.Edit(id, std::nullopt, field->text(), separator_(), plan::Typing::Keystroke)) {
        MarkInvalid(field, true);
        statusBar()->showMessage(*problem);
        return;
    }
    MarkInvalid(field, false);
    statusBar()->clearMessage();
}

QLineEdit* PlanWindow::EngineField(plan::FieldId id) const
{
    for (const auto& [fieldId, field] : fields_) {
        if (fieldId == id) {
            return field;
        }
    }
    return nullptr;
}

void PlanWindow::Translate(std::function<void()> apply)
{
    apply();
    translations_.push_back(std::move(apply));
}

void PlanWindow::Retranslate()
{
    for (const auto& apply : translations_) {
        apply();
    }
    model_.Retranslate();
    Refresh();
}

void PlanWindow::UseLanguage(LanguageChoice choice)
{
    StoreLanguageChoice(choice);
    InstallTranslations(choice);
    // Qt posts the change to every widget; deliver it now, so the window
    // speaks the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void PlanWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QMainWindow::changeEvent(event);
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event)
{
    // An engine field would take Ctrl+Z for its own text history, and its
    // text would then differ from the plan. The plan's undo answers instead.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void PlanWindow::UpdateUndoActions()
{
    // What is undone is named after the field; a '&' in it is no access key.
    auto named = [](const QString& step) { return QString(step).replace(QLatin1Char('&'), QLatin1String("&&")); };
    auto words = [](const plan::Words& w) { return QCoreApplication::translate(w.context, w.source); };
    const plan::Command& undo = plan::CommandOf(plan::CommandId::Undo);
    const plan::Command& redo = plan::CommandOf(plan::CommandId::Redo);
    RefreshEnabled();
    undo_->setText(document_.CanUndo() ? words(undo.withStep).arg(named(document_.UndoText())) : words(undo.words));
    redo_->setText(document_.CanRedo() ? words(redo.withStep).arg(named(document_.RedoText())) : words(redo.words));
}

void PlanWindow::RefreshEnabled()
{
    const std::optional<std::size_t> row =
        CurrentRow() < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(CurrentRow()));
    for (const auto& [id, action] : actions_) {
        action->setEnabled(plan::CommandOf(id).explainsWhenIdle || plan::CommandEnabled(id, document_.Session(), row));
    }
    if (apply_ != nullptr) {
        apply_->setEnabled(plan::CommandEnabled(plan::CommandId::ApplyPreview, document_.Session(), row));
    }
}

void PlanWindow::Run(const std::function<void()>& handler)
{
    Dispatch(handler, [this](const QString& text) { prompts_.showError(this, text); });
}

int PlanWindow::CurrentRow() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PlanWindow::ChangePorts(const std::function<std::optional<QString>(std::optional<std::size_t> row)>& edit)
{
    const int column = std::max(0, table_->currentIndex().column());
    const int row = CurrentRow();
    const std::size_t steps = document_.StepCount();
    const bool couldRedo = document_.CanRedo();
    if (auto problem = edit(row < 0 ? std::nullopt : std::optional<std::size_t>(row))) {
        statusBar()->showMessage(*problem, 8000);
        return;
    }
    if (document_.StepCount() == steps && !couldRedo) {
        return;  // nothing to do (a move past the end)
    }
    // The port just added, copied or moved is the current one.
    using Kind = plan::PortsEdit::Kind;
    const plan::PortsEdit done = document_.LastRows();
    const std::size_t current = done.kind == Kind::Move     ? done.to
                                : done.kind == Kind::Remove ? std::min(done.row, document_.Plan().ports.size() - 1)
                                                            : done.row;
    table_->setCurrentIndex(model_.index(static_cast<int>(current), column));
}

void PlanWindow::ShowUnit(const plan::Field& field, QLabel* unit) const
{
    unit->setText(QString::fromStdString(plan::UnitText(field, WindowTranslator(), document_.Plan().lengthUnit)));
}

void PlanWindow::Refresh()
{
    for (const auto& [id, field] : fields_) {
        if (field != typingIn_) {
            field->setText(QString::fromStdString(document_.Session().Text(id, std::nullopt, separator_())));
            MarkInvalid(field, false);
        }
    }

    for (const auto& [described, unit] : unitLabels_) {
        ShowUnit(*described, unit);
    }
    ShowLengthUnit();
    engineParts_->Refresh();
    // The totals label bears their name; before and after follow under theirs.
    const plan::Reader reader = WindowReader(separator_(), document_.Plan().lengthUnit);
    std::vector<plan::Pane> totals = {plan::TotalsPane(document_.Session(), reader)};
    if (plan::Pane comparison = plan::ComparisonPane(document_.Session(), reader); !comparison.blocks.empty()) {
        totals.push_back(std::move(comparison));
    }
    ShowPanes(*totals_, totals, false);
    RefreshChange();
    RefreshReference();

    const QString name = document_.Path().empty() ? WordText(plan::ShownWord::Untitled)
                                                  : QFileInfo(ShownPath(document_.Path())).fileName();
    setWindowTitle(name + QStringLiteral("[*] — portcalc-plan"));
    setWindowModified(document_.Modified());
    circle_->Describe();
    circle_->update();
    curve_->update();
    map_->update();
}

}  // namespace portcalc::planwin
